// The Duchess Regrets to Inform You: a story in one episode.
@set SentLoadTime()
@music Waltz volume:0.5 time:2
@background library time:0.8
The Duchess of Marle receives forty invitations a week and accepts none. You are the reason she is thought so witty.
@char Duchess look:Stern pos:54,0 facing:left time:0.3
Duchess: Lord Ashby again. That is twelve times he has asked to see my ferns. I have no ferns.
Duchess (Neutral): Refuse him, Miss Finch. And do it so that it takes.
@choice “The ferns are not at home.” goto:frost
@choice “No.” goto:plain
@stop

== frost
@set ink += 1
@statIncrease statType:Ink statAmount:1 text:Eloquence hideAfter:2
You add that they are in mourning for a geranium. His answer comes within the hour, with a wreath.
@goto after_refusal

== plain
His answer comes within the hour. <i>“Your shortest yet, and I have read it nine times. Are you unwell?”</i>

== after_refusal
You put it with the others, in the drawer where you are not keeping them.
@hide Duchess time:0.2
@char Bunce look:Stern pos:54,0 facing:left time:0.3
Bunce: Lord Ashby, miss. I told him that Her Grace was out, and he said “Oh, good.”
@set G_Duchess_Ink = ink
@customSave
@hide Bunce time:0.2
@char Ashby look:Smile pos:54,0 facing:left time:0.3
Ashby: Forgive me. I sat beside the Duchess at dinner on Tuesday, and quoted her own letter to her.
Ashby (Neutral): She asked if it was Latin. So I have come to find who it is that I’ve been in love with since Easter.
There is ink on your second finger. He is taking great care not to look at it.
@choice “I only sharpen the pens, my lord.” goto:hide
@choice “You keep spelling fern with two Rs.” goto:own
@stop

== hide
@set ink += 1
@statIncrease statType:Ink statAmount:1 text:Eloquence hideAfter:2
Ashby (Smile): Then they are the sharpest in England, and I have the scars.
@goto after_reply

== own
@set ink += 2
@statIncrease statType:Ink statAmount:2 text:Eloquence hideAfter:2
Ashby (Smile): Only since I found that you would write back to correct it.

== after_reply
You: I have thirty pounds a year and no family. You would be laughed at.
Ashby (Sad): By you, I hoped. Daily.
@choice Write him one letter in your own name goto:write set:DuchessLetter_1 = true costType:1 costAmount:10 buyType:1 buyAmount:10 statAlias:Ink
@choice “You may ask a thirteenth time.” goto:again
@stop

== write
@romanticScene
You sit down, and he stands at the window with his hat. For the first time in your life you cannot think of a word.
@set ink += 2
@statIncrease statType:Ink statAmount:2 text:Eloquence hideAfter:2
<i>“Miss Finch regrets nothing.”</i> You blot it, and carry it the four steps yourself.
He reads it once. He turns out to have nothing clever to say either, and there is a better use for the silence.
@goto after_letter

== again
@set ink += 1
@statIncrease statType:Ink statAmount:1 text:Eloquence hideAfter:2
Ashby (Smile): I shall go home and do it at once. No, I have a pencil. May I lean on your desk?

== after_letter
@hide Ashby time:0.2
@char Duchess look:Smile pos:54,0 facing:left time:0.3
Duchess: At last. Do you know how tiresome it is, pretending to mistake English for Latin?
@unlockArt card_6_1_1
For a wedding present, she sends ferns.
@set G_Duchess_Ink = ink
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
