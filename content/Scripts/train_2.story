// Night Train to Verrin, episode 2: End of the Line.
@set SentLoadTime()
@set clues = G_Train_Clues_1
@music Clockwork volume:0.6 time:2
@background carriage time:0.8
@char Sergeant look:Neutral pos:54,0 facing:left time:0.3
Sergeant: Lisle was up and about. The boy’s been playing. Her ladyship has soot on her gloves. They all lied.
You: Two of them lied about a bad habit. Who couldn’t let that violin reach Verrin?

== accuse
@choice Lisle, the dealer goto:lisle if:not triedLisle
@choice Anton, the pupil goto:anton if:not triedAnton
@choice The Countess goto:orlo
@stop

== lisle
@set triedLisle = true
@hide Anton,Sergeant time:0.2
@char Lisle look:Sad pos:54,0 facing:left time:0.3
Lisle: Very well! I stole a bottle of claret. But I earn nothing unless I value the thing.
@goto accuse

== anton
@set triedAnton = true
@hide Lisle,Sergeant time:0.2
@char Anton look:Sad pos:54,0 facing:left time:0.3
Anton: I played it tonight while she dined. Just once. It sounded like a drawer. I thought I’d lost my gift.
@goto accuse

== orlo
@if not triedLisle and not triedAnton
    @set clues += 2
    @statIncrease statType:Clues statAmount:2 text:Clues hideAfter:2
@else
    @set clues += 1
    @statIncrease statType:Clues statAmount:1 text:Clues hideAfter:2
@end
@hide time:0.3 wait:false
@background card_4_2_1 time:1.2
You: You sold the real one in the spring. Tomorrow Lisle would have seen the copy. So you put it in the stove.

@hide time:0.3 wait:false
@background station time:0.8
@spawn Snow
@music Tide volume:0.6 time:2
@set G_Train_Clues = clues
@customSave
She waits until you are alone on the platform.
@char Countess look:Sad pos:54,0 facing:left time:0.3
Countess: It paid for three years of lessons. If he knew, he would give them up. He is that sort of fool.
Countess (Neutral): I shall make no claim, Inspector. I only wanted it to be nobody’s fault.
@choice “Then there has been no crime.” goto:mercy
@choice “He deserves to know what it cost.” goto:truth
@stop

== mercy
You: One may burn one’s own firewood. But tell him it was a copy. He thinks it was his playing.
Countess (Smile): Does he? Oh, the poor child. Yes. At once.
@goto after_verdict

== truth
@hide time:0.3 wait:false
@background card_4_2_2 time:1.2
She tells him under the station clock. He says nothing at all. Then he takes off his coat and puts it round her.
@background station time:0.8

== after_verdict
@if clues >= 4
    You still have the pawn ticket. It runs until Friday, and Mr Lisle would do a great deal to keep that claret quiet.
@end
@hide Countess time:0.2
@char Sergeant look:Smile pos:54,0 facing:left time:0.3
Sergeant: What do I put in the report?
You: Delayed by snow.
@despawn Snow
@set G_Train_Clues = clues
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
