// The Borrowed Moon, episode 2: Dead of Night.
// Clues planted here: who handled the key, the green light in the lobby, the broken copy on the slipway.
@set SentLoadTime()
@resetInsightStats global:true
@set wit = G_Moon_Wit_1; nerve = G_Moon_Nerve_1; theo = G_Moon_Theo_1; idris = G_Moon_Idris_1; noor = G_Moon_Noor_1
@if not VariableExists("G_Moon_Outfit")
    @set G_Moon_Name = "Wren"; G_Moon_Skin = "Tan"; G_Moon_Hair = "Waves"; G_Moon_Outfit = "Rose"
@end
@char Heroine look:Skin>{G_Moon_Skin},Hair>{G_Moon_Hair},Outfit>{G_Moon_Outfit},Face>Neutral visible:false time:0
@music Clockwork volume:0.6 time:2
@background bedroom time:0.8
Ten to one. The opal is gone, the only key is yours, and a stranger is typing.
It takes the stranger a very long time.
@printer Chat choiceTimer:12 defaultChoice:3 choiceBubbleType:default
@sound Message
@print MY BATTERY SAYS 2. ASK QUICKLY author:Unknown reset:true
@choice What did you see? handler:ChatReply goto:ask_seen
@choice Tell me your name, or I show this to Noor. handler:ChatReply goto:ask_name
@choice Say nothing handler:ChatReply goto:say_nothing
@stop

== ask_seen
What did you see?
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
Unknown: A TORCH IN THE TOWER. QUARTER PAST TEN
Unknown: THEN THE WINDOW OPENED AND SOMETHING WAS THROWN OUT
@goto after_stranger

== ask_name
Tell me your name, or I show this to Noor.
@set nerve += 1
@statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
Unknown: YOU SOUND LIKE HER
Unknown: NO. BUT THERE WAS A TORCH UP THERE AT QUARTER PAST TEN AND SOMETHING WENT OUT OF THE WINDOW
@goto after_stranger

== say_nothing
Unknown: HELLO. IS THIS ON
Unknown: TORCH IN TOWER QUARTER PAST TEN. SOMETHING THROWN FROM WINDOW

== after_stranger
Unknown: AND MIND THE THIRD WHEEL. SHE STICKS IN WET WEATHER
How could you possibly know that?
@printer Chat choiceBubbleType:author
The message is not delivered.
@printer Dialogue
@char Heroine look:Face>Neutral pos:25,0 time:0.3
Heroine: A quarter past ten. And a lock with no scratches.
You turn the key over in the lamplight, and remember picking something out of its teeth.
Heroine (Face>Surprised): Green wax. Oh, you idiot. Somebody took an impression.
There is a second key. It was made before this one ever reached you.
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave

// Noor
@hide time:0.3 wait:false
@background lobby time:0.8
The lobby is black. As you cross it your torch brushes the glass dome, and a green spark skates over the ceiling.
@char Noor look:Stern pos:75,0 facing:left time:0.3
Noor: Suspects generally stay in their rooms. It’s considered good manners.
She is sitting on the stairs with her shoes off, eating the hotel’s mints in order of size.
@char Heroine look:Face>Neutral pos:25,0 time:0.3
Heroine: There was wax in the key when it came. Who had it before me?
Noor (Neutral): Now that is a good question. It left Madame’s jewel box a fortnight ago.
Noor (Neutral): Pell had it a day, for the catalogue. Theo had it in his desk a week. Idris took it to the post.
Noor (Sad): And all three were out of the ballroom at a quarter past ten. Pell says a headache. The others won’t say.
Heroine (Face>Neutral): You’ve searched?
Noor (Stern): Every room, every trunk, and the bishop. It’s nowhere.
@choice Show her the messages goto:trust_noor
@choice Keep the stranger to yourself goto:keep_back
@stop

== trust_noor
@set noor += 1
@statIncrease statType:Noor statAmount:1 text:Noor grows closer hideAfter:2
@set toldNoor = true
Noor (Smile): You’ve just handed evidence to the woman building a case against you.
@insightProgress choiceId:1 variantId:1 add:1
Heroine (Face>Smile): I liked how you were building it.
@insightProgress hide:true
@customSave
@goto after_confide

== keep_back
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
Noor (Neutral): There’s something you aren’t telling me.
@insightProgress choiceId:1 variantId:2 add:1
Heroine (Face>Smirk): I never show a movement until it runs.
@insightProgress hide:true
@customSave

== after_confide
She moves her shoes off the step beside her. It may be the most reckless thing she has done all year.
@choice Sit with her in the dark goto:sit_noor set:MoonStairs_1 = true costType:1 costAmount:12 buyType:1 buyAmount:12 statAlias:Noor
@choice “I have a pianist to question.” goto:leave_noor
@stop

== sit_noor
@romanticScene
The step is narrow. Her shoulder is warm through the coat.
Noor (Sad): I believed someone once. Lovely eyes. She got away with a Dutch seascape and my good umbrella.
Noor (Neutral): So now I check. I’ve checked you four times tonight, and you keep coming out honest.
Heroine (Face>Smirk): You could check again.
@set noor += 2
@statIncrease statType:Noor statAmount:2 text:Noor grows closer hideAfter:2
She takes your wrist and lays two fingers on the pulse. Neither of you mentions the result.
Noor (Smile): A tip, then. Liars rehearse what they did. They forget to rehearse what they <i>know</i>.
@goto after_stairs

== leave_noor
Noor (Neutral): Five hours. I’d like very much to be wrong about you.

== after_stairs

// Theo
@hide time:0.3 wait:false
@background ballroom time:0.8
@music Waltz volume:0.4 time:2
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave
Theo is alone among the stacked chairs, playing with one finger. There is a luggage label tied to the piano.
@if G_Moon_Waltzed
    @char Theo look:Sad pos:75,0 facing:left time:0.3
    Theo: I dance with one woman all year, and she’s wanted by the police by midnight.
@else
    @char Theo look:Sad pos:75,0 facing:left time:0.3
    Theo: If you’ve come to confess, do it softly. I have a head like a bucket.
@end
@char Heroine look:Face>Neutral pos:25,0 time:0.3
Heroine: It’s a pianola. It played, and you left. Where did you go, Theo?
Theo (Stern): I’d rather be arrested.
@choice Read the label goto:label
@choice Sit down, and play the other hand goto:wait_theo
@choice “Then I’ll wake your grandmother.” goto:bluff
@stop

== label
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
Heroine (Face>Neutral): “Sold. Collect Monday.” You were out meeting a buyer.
@goto after_press

== wait_theo
@set theo += 1
@statIncrease statType:Theo statAmount:1 text:Theo grows closer hideAfter:2
You know one tune, badly. He puts a bass line under it, and somewhere in the second verse he gives in.
@goto after_press

== bluff
@set nerve += 1
@statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
Theo (Sad): You are a terrible person. Come back. Please.

== after_press
Theo (Sad): I sold it to a dentist, in the pantry. The staff haven’t been paid since June.
Theo (Sad): It was my mother’s. Grandmother thinks it’s going away to be tuned.
Theo (Neutral): I had an audition once, you know. Vienna. Then the roof went, and I thought, I’ll just stay until spring.
Heroine (Face>Sad): How long ago?
Theo (Smile): Nine springs. They’ve all been very nice.
@choice “You’re allowed to want something, Theo.” goto:tell_theo
@choice “I’ll need the dentist’s name.” goto:check_theo
@stop

== tell_theo
@set theo += 1
@statIncrease statType:Theo statAmount:1 text:Theo grows closer hideAfter:2
Theo (Neutral): Am I? Then I had better warn you that I’ve started.
He says it to the keys. The tips of his ears have gone red.
@goto after_comfort

== check_theo
@set noor += 1
@statIncrease statType:Noor statAmount:1 text:Noor grows closer hideAfter:2
Theo (Smile): Room twelve. You and Miss Haddad should go into business.
The dentist, woken, confirms it with some force. You slide a note under Noor’s door.

== after_comfort

// Idris
@hide time:0.3 wait:false
@background boathouse time:0.8
@music Tide volume:0.6 time:2
@spawn Rain
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave
Whatever fell from the tower fell on the seaward side. You go down two hundred steps in the rain.
@despawn Rain
@if G_Moon_Raced
    @char Idris look:Neutral pos:75,0 facing:left time:0.3
    Idris: Both shoes this time. You’re improving.
@else
    @char Idris look:Neutral pos:75,0 facing:left time:0.3
    Idris: Do you ever go anywhere dry?
@end
Idris (Stern): If it’s about the thing that nearly brained me, it’s on the bench.
It is your yellow duster. Inside is a heap of curved white splinters.
@char Heroine look:Face>Surprised pos:25,0 time:0.3
Heroine: They’ve <i>smashed</i> it?
You hold a piece to the lantern. No fire, no colour. It’s as dull as an egg.
Heroine (Face>Neutral): No. This is glass. What were you doing under the tower at a quarter past ten?
Idris (Sad): Signalling the shore. One flash for “she’s well”. I do it every night.
Idris (Neutral): My grandfather has a telescope and no sense. Elias Maren. He built your clock. She doesn’t know I’m his.
Heroine (Face>Surprised): Does he type in capitals?
Idris (Stern): I gave him the number on your toolbox. For <i>emergencies</i>.
Idris (Sad): The opal was his mother’s. He lent it to Odile until she had an answer for him. He asked in a letter.
Idris (Sad): She never replied. So he moved one mile away and has been getting over it ever since.
@choice “You could have taken it. You didn’t.” goto:believe
@choice “That’s a motive, Idris.” goto:test
@stop

== believe
@set idris += 1
@statIncrease statType:Idris statAmount:1 text:Idris grows closer hideAfter:2
Idris (Neutral): I thought about it. All the way to the post office. How do you know I didn’t?
@insightProgress choiceId:1 variantId:1 add:1
Heroine (Face>Smile): You were careful with my toolbox.
@insightProgress hide:true
@customSave
@goto after_motive

== test
@set nerve += 1
@statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
Idris (Neutral): It’s a good one. I’d suspect me.
@insightProgress choiceId:1 variantId:2 add:1
But nobody can throw a thing from a tower and stand underneath it. The bruise on his shoulder is coming up nicely.
@insightProgress hide:true
@customSave

== after_motive
A gust comes through the arch, and your teeth begin to chatter. He is already unbuttoning his coat.
@choice Share the coat until the rain eases goto:stay_idris set:MoonLantern_1 = true costType:1 costAmount:12 buyType:1 buyAmount:12 statAlias:Idris
@choice Borrow it, and promise to bring it back goto:borrow
@choice “No time. I know why the clock stopped.” goto:hurry
@stop

== stay_idris
@romanticScene
@hide time:0.3 wait:false
@background card_2_2_2 time:1.2
It smells of tar and oranges. There is room for two, provided that neither of you is sensible.
Idris: I always thought he was a fool. Forty years, over somebody he met on a causeway.
Heroine: And now?
@set idris += 2
@statIncrease statType:Idris statAmount:2 text:Idris grows closer hideAfter:2
Idris: Now I think it might run in the family.
The rain eased some time ago. He is a man who notices weather, and he has not said a word.
@background boathouse time:0.8
@goto after_coat

== borrow
@set idris += 1
@statIncrease statType:Idris statAmount:1 text:Idris grows closer hideAfter:2
Idris (Smile): We’ve had bad luck lending things in my family. Take it anyway.
@goto after_coat

== hurry
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
A letter that never came. A clock that stopped that same night. You are already running.

== after_coat

// The letters
@hide time:0.3 wait:false
@background clockroom time:0.8
@music Clockwork volume:0.6 time:2
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave
@showHeart 101
Four in the morning. You lay the wheels out on the floor in order, like a sentence.
Behind the third there is a little brass drawer, with a slot on the stair side. A postbox for two.
@sound Sparkle
@background card_2_2_1 time:1.2
A whole summer of notes lies inside, tied in ribbon. One more was posted after them, in a man’s square hand.
That one slipped. It has been caught in the teeth of the third wheel for forty years, and it is still sealed.
@background clockroom time:0.8
@choice Leave it sealed. It’s hers. goto:leave_sealed
@choice Read it. It may be evidence. goto:read_letter
@stop

== leave_sealed
@insightProgress choiceId:1 variantId:1 add:1
You smooth the tooth marks with your thumb and put it away, next to the key.
@insightProgress hide:true
@customSave
@goto after_letter

== read_letter
@set readLetter = true
<i>“Marry me, or send back the moon. If I hear nothing, I shall understand, and not trouble you again.”</i>
@insightProgress choiceId:1 variantId:2 add:1
It is proof of who owns the opal. It feels like having walked in on someone praying.
@insightProgress hide:true
@customSave

== after_letter
You rebuild the works, and your hands think while you do it.
A thief who brought glass to a clock meant to swap it. But you had tightened the cradle, and the glass would not fit.
So out of the window it went, duster and all. Long before anybody else came up.
@char Heroine look:Face>Surprised pos:25,0 time:0.3
Heroine: Wait. Then how did…
@sound Chime
@s 0.5
Something somebody said at midnight drops into place, with a click you can almost hear.
Far below, the sea is letting go of the road. There are headlights on the shore.
@set G_Moon_ReadLetter = readLetter; G_Moon_ToldNoor = toldNoor
@stageInsightStats
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@set G_Moon_Wit_2 = wit; G_Moon_Nerve_2 = nerve; G_Moon_Theo_2 = theo; G_Moon_Idris_2 = idris; G_Moon_Noor_2 = noor
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
