// The Floor Between: a story in one episode. When a countdown runs out, it takes the silent option.
@set SentLoadTime()
@music Hollow volume:0.7 time:3
@background corridor time:0.8
@showHeart 8
Marlowe Court has twelve floors. The stairs between six and seven take slightly too long. Nobody mentions it.
It is your third night as porter. At three, the desk phone lights up.
@printer Chat choiceTimer:10 defaultChoice:2 choiceBubbleType:default
@sound Message
@print Sorry to bother you. Could you send the lift up? It never stops here. author:Tenant reset:true
@choice Of course. Which floor? handler:ChatReply goto:which
@choice Don’t answer handler:ChatReply goto:silent
@stop

== which
Of course. Which floor?
@set composure += 1
@statIncrease statType:Composure statAmount:1 text:Composure hideAfter:2
Tenant: The one above six.
Seven?
Tenant: No.
@goto after_first

== silent
Tenant: I can see that you’ve read it.

== after_first
@printer Chat choiceBubbleType:thinkingRight
You: The last porter left a note in the drawer. It says, “Do not tell her your name.”
@printer Chat choiceTimer:8 defaultChoice:1 choiceBubbleType:default
Tenant: You’re new. You have a kind way of sitting. What should I call you?
@choice Keep your name to yourself handler:ChatReply goto:withhold
@choice Tell her handler:ChatReply goto:tell
@stop

== withhold
@set composure += 1
@statIncrease statType:Composure statAmount:1 text:Composure hideAfter:2
Tenant: He left you a note, didn’t he.
@goto after_second

== tell
@set toldName = true
It’s on my badge, if you can see me.
Tenant: So it is. Thank you. Mine wore out.

== after_second
@sound Lift
Tenant: Never mind about sending it up. I’ve sent it down.
@printer Dialogue
@set G_Floor_Composure = composure
@customSave
@showHeart 102
At the end of the corridor, the doors slide open. You do not remember leaving the desk.
Between 6 and 7 there is a button you have polished three times and never seen.
@hide Dialogue
@choice Press it handler:LiftButton
@stop
@sound Lift
@hideUI GameplayHeartHunt
@background corridor tint:#FF9A8A time:2
@s 0.5
The doors open on your own corridor. Your own desk. Somebody is sitting at it, with her back to you.
Tenant: I was the porter in 1974. I only came up to help someone. Would you mind the floor for a minute?
@choice Hold the door, and do not step out goto:refuse
@choice Step out goto:step
@stop

== refuse
@set composure += 1
@statIncrease statType:Composure statAmount:1 text:Composure hideAfter:2
You: I can’t leave the lift, madam. But there’s room for two.
@goto after_last

== step
@set steppedOut = true
The carpet is warm, like something breathing.

== after_last
@background black time:0.8
@unlockArt card_10_1_1
@if steppedOut or toldName
    She passes you in the doorway, pinning on your badge. It suits her. You try to think what it says.
    It is very quiet here. After some years, you notice a phone on the desk.
    You type, <i>Sorry to bother you.</i>
@else
    Nobody has ever offered. For a long moment, nothing moves. Then the lift dips, very slightly, as if a cat had got in.
    You ride down with your eyes on the numbers. At the ground floor, the street door opens and closes by itself.
    The stairs between six and seven take no time at all now. You still use the other ones.
@end
@set G_Floor_Composure = composure
@hide Dialogue
@showUI FinalStoryUI
@stop
