// Low Tide: the first evening of The Borrowed Moon, told by Idris.
@set SentLoadTime()
@if not VariableExists("G_Moon_Skin")
    @set G_Moon_Name = "Wren"; G_Moon_Skin = "Tan"; G_Moon_Hair = "Waves"
@end
@char Heroine look:Skin>{G_Moon_Skin},Hair>{G_Moon_Hair},Outfit>Work,Face>Neutral visible:false time:0
@music Tide volume:0.7 time:2
@background boathouse time:0.8
You like the tide. It says what it’s going to do, a year ahead, in a small blue book. Then it does it.
@set G_AvatarTopAuthorId = "Elias"
@printer Phone choiceBubbleType:default
@sound Message
@print THERE IS A WOMAN ON THE CAUSEWAY author:Elias reset:true
It’s gone seven. Nobody’s that daft.
Elias: SHE HAS STOPPED TO LOOK AT THE CLOCK
Elias: I LIKE HER
@printer Dialogue
@background causeway time:0.8
You have fetched in thirty-four people from this road. They shout, or they cry, or they ask for the manager.
Number thirty-five is ankle deep, holding her toolbox over her head, and frowning at the tower as if it had a cough.
@choice Say something about the sign goto:joke
@choice Ship the oars and just look, for a second goto:stare
@stop

== joke
@set hesitancy += 1
@statIncrease statType:Hesitancy statAmount:1 text:Hesitancy hideAfter:2
You had four hundred yards to think of something, and that was it.
@goto after_opening

== stare
@set courage += 1
@statIncrease statType:Courage statAmount:1 text:Courage hideAfter:2
The sun is going down behind her. You lose a stroke. You have not lost a stroke since you were nine.
Then you say something about the sign.

== after_opening
@char Heroine look:Face>Neutral pos:25,0 time:0.3
Heroine: It said the road was safe until seven.
@set G_Tide_Courage = courage; G_Tide_Hesitancy = hesitancy
@customSave
@if G_Moon_Raced
    She hands you her toolbox and <i>runs</i>. You row alongside with her shoe, and your whole life feels slightly off course.
@else
    She takes your hand. There are tiny scars on her fingertips. You think about them for the rest of the evening.
@end
@hide time:0.3 wait:false
@background boathouse time:0.8
Later you find a brass screw in the bottom of the boat, no bigger than a seed.
@choice Take it up to her now goto:return set:TideScrew_1 = true costType:1 costAmount:8 buyType:1 buyAmount:8 statAlias:Courage
@choice Keep it. You’ll need a reason tomorrow. goto:pocket
@stop

== return
@background clockroom time:0.8
@set courage += 2
@statIncrease statType:Courage statAmount:2 text:Courage hideAfter:2
You get as far as the ninetieth step. She is talking to the clock, low and kind, the way you talk to the boat.
You leave the screw on the stair, and go down with your heart banging like a loose shutter.
@background boathouse time:0.8
@goto after_screw

== pocket
@set courage += 1; hesitancy += 1
@statIncrease statType:Courage statAmount:1 text:Courage hideAfter:2
@statIncrease statType:Hesitancy statAmount:1 text:Hesitancy hideAfter:2
It goes into your top pocket. You are aware that this is how your grandfather started.

== after_screw
@unlockArt card_5_1_1
You open the blue book at Saturday. High water, low water, sunset, moon.
In the margin, in pencil, you add <i>7.11</i>.
@set G_Tide_Courage = courage; G_Tide_Hesitancy = hesitancy
@hide Dialogue
// A story read to its end is the moment to ask how it was.
@showUI SendRate
@stop
@showUI FinalStoryUI
@stop
