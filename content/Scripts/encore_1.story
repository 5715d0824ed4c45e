// One More Song: the trailer. It plays by itself, so no line waits for a tap and every choice presses its own button.
@set SentLoadTime()
@music Starfall volume:0.8 time:1
@trailerProgress timer:32 time:0.3
@background card_9_1_1 time:0.8
@print Nine thousand people know every word. waitInput:false
@wait 2.5
@background stage time:0.8 wait:false
@char Lyra look:Smile pos:50,0
@print Only two know who wrote them. waitInput:false
@wait 2.5
@hide Lyra time:0.3

@print Choose who you’ll be tonight. waitInput:false
@wait 1.5
@hide Dialogue
@set EncoreLook = "Work"

== parade
@char Heroine look:Skin>Deep,Hair>Curls,Outfit>{EncoreLook},Face>Smirk pos:50,0 time:0.2
@choice Crew set:EncoreLook = "Work" handler:ListPicker goto:parade
@choice Afterparty set:EncoreLook = "Rose" handler:ListPicker goto:parade
@choice Headliner set:EncoreLook = "Midnight" handler:ListPicker goto:parade
@choice Continue handler:ListPicker goto:rooftop ScrollForward:2 selectedDelay:1 selectedDuration:1.2 pressed:true
@stop

== rooftop
@hide time:0.3 wait:false
@background card_9_1_2 time:0.8
@print Six years, and you never once picked up. author:Lyra waitInput:false
@wait 2
@background rooftop time:0.8 wait:false
@char Lyra look:Sad pos:50,0
@choice Walk away trailerChoice:true selected:true selectedDelay:0.5 selectedDuration:0.8 goto:choices
@choice Let her explain trailerChoice:true goto:choices
@wait 2.5
@choice Let her explain trailerChoice:true pressed:true selectedDelay:0.3 selectedDuration:0.8 goto:choices
@stop

== choices
@hide Dialogue
@hide time:0.3 wait:false
@background stage time:0.8
@choicesScroll text:Every choice changes the song ChoicesList:Cut her microphone,Tell the press,Keep the secret,Take the credit,Take the stage,Write the last verse,Miss the tour bus,Forgive her,Kiss her,Start again hideAfter:4 time:0.3
@wait 6
@print <b>One More Song.</b> The tour starts now. waitInput:false
@wait 3
@hide Dialogue
@showUI FinalStoryUI
@stop
