// The Borrowed Moon, episode 3: Moonrise.
// Three questions solve the case. Each wrong answer counts in `slips`, which decides who gets the credit.
@set SentLoadTime()
@resetInsightStats
@loadPrefab Hairpin
@set wit = G_Moon_Wit_2; nerve = G_Moon_Nerve_2; theo = G_Moon_Theo_2; idris = G_Moon_Idris_2; noor = G_Moon_Noor_2
@if not VariableExists("G_Moon_Outfit")
    @set G_Moon_Name = "Wren"; G_Moon_Skin = "Tan"; G_Moon_Hair = "Waves"; G_Moon_Outfit = "Rose"
@end
@char Heroine look:Skin>{G_Moon_Skin},Hair>{G_Moon_Hair},Outfit>{G_Moon_Outfit},Face>Neutral visible:false time:0
@music Clockwork volume:0.6 time:2
@background lobby time:0.8
Twenty to six. You have rung the breakfast gong, and the Halcyon has come down in its dressing gowns.
Only Pell is dressed. His cases stand by the door, and he is folding tissue paper for the glass dome.
@char Noor look:Neutral pos:75,0 facing:left time:0.3
Noor: The police are on the causeway. You have about ten minutes, and the floor.
@if G_Moon_ToldNoor
    @set noor += 1
    @statIncrease statType:Noor statAmount:1 text:Noor grows closer hideAfter:2
    Noor (Smile): You trusted me with your stranger. So, for ten minutes, I’m trusting you.
@end
Your mouth is dry. You look for one face to say it to.
@choice Theo goto:face_theo
@choice Idris goto:face_idris
@choice Noor goto:face_noor
@choice Your own, in the lobby mirror goto:face_nobody
@stop

== face_theo
@set theo += 1
@statIncrease statType:Theo statAmount:1 text:Theo grows closer hideAfter:2
@hide Noor time:0.2
@char Theo look:Smile pos:75,0 facing:left time:0.3
Theo: Take it slowly. If you lose your place, I’ll faint and cause a diversion.
@goto after_anchor

== face_idris
@set idris += 1
@statIncrease statType:Idris statAmount:1 text:Idris grows closer hideAfter:2
@hide Noor time:0.2
@char Idris look:Smile pos:75,0 facing:left time:0.3
Idris: You’ve crossed worse. I was there.
@goto after_anchor

== face_noor
@set noor += 1
@statIncrease statType:Noor statAmount:1 text:Noor grows closer hideAfter:2
She caps her pen and puts it away. You have never been paid such a compliment.
@goto after_anchor

== face_nobody
@set nerve += 1
@statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
She has oil on her chin and has not slept. She looks as though she knows what she’s doing.

== after_anchor
@char Heroine look:Face>Neutral pos:25,0 time:0.3
Heroine: There are two keys. The second was copied in wax by somebody who handled the first.
Heroine (Face>Neutral): That person climbed the tower at a quarter past ten. And at midnight, they made a mistake.
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave
@if wit >= 4
    @notice text:Your wit sharpens the memory. hideAfter:2.5
    You can see it exactly. A locked case, a bare cradle, nothing else. And somebody describing what wasn’t there.
@end

== name_thief
@choice “It was Theo.” goto:blame_theo if:not blamedTheo
@choice “It was Idris.” goto:blame_idris if:not blamedIdris
@choice “It was Mr Pell.” goto:blame_pell
@stop

== blame_theo
@set blamedTheo = true; slips += 1
@set theo = Max(0, theo - 2)
@statIncrease statType:Theo statAmount:-2 text:Theo is hurt hideAfter:2
@hide Idris,Noor time:0.2
@char Theo look:Sad pos:75,0 facing:left time:0.3
Theo: I was in the pantry with a dentist. I told you that. I haven’t told anyone else.
He doesn’t even sound angry. You would give a great deal to have the last ten seconds back.
@goto name_thief

== blame_idris
@set blamedIdris = true; slips += 1
@set idris = Max(0, idris - 2)
@statIncrease statType:Idris statAmount:-2 text:Idris is hurt hideAfter:2
@hide Noor,Theo time:0.2
@char Idris look:Stern pos:75,0 facing:left time:0.3
Idris: And then I ran down ninety-one steps and dropped it on my own shoulder.
He looks away, out to sea. Think. Who <i>knew</i> something?
@goto name_thief

== blame_pell
@hide Idris,Noor,Theo time:0.2
@char Pell look:Smile pos:75,0 facing:left time:0.3
Pell: How thrilling. The mechanic has a theory. Has she, by any chance, a reason?

== give_reason
@choice “You had the key for a day.” goto:proof_key if:not triedKey
@choice “You knew about the duster.” goto:proof_duster
@choice “You knew what it was worth.” goto:proof_price if:not triedPrice
@stop

== proof_key
@set triedKey = true; slips += 1
Pell (Smile): And young Varenne for a week, and the boatman for an afternoon. Do go on.
@goto give_reason

== proof_duster
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
Heroine (Face>Smirk): “Left under a duster, like a budgerigar.” It was a good line. I’ve been thinking about it all night.
@goto after_proof

== proof_price
@set triedPrice = true; slips += 1
Pell (Smile): It is on the cover of the catalogue, madam.
@goto give_reason

== after_proof
Heroine (Face>Neutral): I covered the moon when I was alone. I told nobody. By midnight that duster was down in the boathouse.
Heroine (Face>Angry): Only two people ever saw it there, Mr Pell. I’m the other one.
@hide Pell time:0.2
@char Noor look:Smile pos:75,0 facing:left time:0.3
Noor: Oh, that’s <i>lovely</i>.
@hide Noor time:0.2
@char Pell look:Stern pos:75,0 facing:left time:0.3
Pell: A figure of speech. I have been searched to the skin. If I took it, where is it?
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave

== find_moon
@choice “In the piano.” goto:in_piano if:not triedPiano
@choice “You threw it down to a boat.” goto:in_sea if:not triedSea
@choice “You’re about to wrap it in tissue paper.” goto:in_dome
@stop

== in_piano
@set triedPiano = true; slips += 1
@hide Idris,Pell time:0.2
@char Noor look:Stern pos:75,0 facing:left time:0.3
Noor: I looked. One hairpin and a very old sandwich. Think about what was on that slipway.
@goto find_moon

== in_sea
@set triedSea = true; slips += 1
@hide Noor,Pell time:0.2
@char Idris look:Neutral pos:75,0 facing:left time:0.3
Idris: In that sea? All that came down was glass.
@goto find_moon

== in_dome
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
Heroine (Face>Smirk): Your copy is lying in the boathouse in fifty pieces. So what is <i>that</i>?

You pull the cord of the great curtains. The first light of Sunday crosses the lobby and touches the dome.
@sound Sparkle
@spawn Sparkles
The whole ceiling catches green fire.
@hide Idris,Noor,Pell time:0.2
@char Odile look:Smile pos:75,0 facing:left time:0.3
Odile: There you are, my dear.
@despawn Sparkles
@hide Odile time:0.2
@char Noor look:Stern pos:75,0 facing:left time:0.3
Noor: The one thing in the building he could carry out under my nose. It’s even on his receipt.
@hide Noor time:0.2
@char Pell look:Sad pos:75,0 facing:left time:0.3
Pell: Thirty years of selling lovely things to people who cannot tell them from glass.
Pell (Stern): Well. If I am not to have it…
He sweeps the dome off its stand. The moon goes up, turning, over forty feet of marble.
@choice Dive for it goto:dive
@choice Kick a bucket under it goto:bucket
@stop

== dive
@if nerve >= 3
    @notice text:Your nerve holds. hideAfter:2.5
    You are moving before you have decided to. You slide the last two yards on your ribs, arm out.
    It lands in your palm as if it had been wound up and set to.
@else
    You hesitate for one tick, and it glances off your fingertips, sideways, into the nearest bucket.
    @hide Pell time:0.2
    @char Theo look:Smile pos:75,0 facing:left time:0.3
    Theo: I have always said those were well placed.
@end
@set nerve += 1
@statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
@goto after_falling

== bucket
@if wit >= 5
    @notice text:Your wit finds the spot. hideAfter:2.5
    A falling weight is only a pendulum with no string. You know where it will be before it does.
    <i>Plunk.</i>
@else
    You are a foot out. Odile, without rising from her chair, extends her shawl and fields it like an egg.
    @hide Pell time:0.2
    @char Odile look:Smile pos:75,0 facing:left time:0.3
    Odile: Convent cricket. One never loses it.
@end
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2

== after_falling
Pell makes it through the door and twenty yards down the causeway, where he meets the police coming the other way.
@if slips == 0
    @hide Odile,Pell,Theo time:0.2
    @char Noor look:Smile pos:75,0 facing:left time:0.3
    Noor: Not one wrong step. There’s a reward on those other three sales, and I’m putting your name on it.
@else
    @hide Odile,Pell,Theo time:0.2
    @char Noor look:Neutral pos:75,0 facing:left time:0.3
    Noor: You took the scenic route, but you got there. We’ll call the reward half yours.
@end
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave

// The letter
@hide time:0.3 wait:false
@background clockroom time:0.8
@music Tide volume:0.7 time:2
Odile climbs all ninety-one steps to watch you put the moon back. You wait until she has sat down.
@char Heroine look:Face>Sad pos:25,0 time:0.3
Heroine: I found what stopped it. It’s addressed to you.
@if G_Moon_ReadLetter
    @choice “I read it. I’m sorry.” goto:own_up
    @choice Say nothing about the seal goto:keep_quiet
    @stop

== own_up
    @set nerve += 1
    @statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
    @char Odile look:Neutral pos:75,0 facing:left time:0.3
    Odile: Then you have known my business two hours longer than I have. Is it good?
    Heroine (Face>Smile): It’s very good.
    @goto after_confess

== keep_quiet
    @char Odile look:Stern pos:75,0 facing:left time:0.3
    Odile: You mend clocks better than you mend envelopes, child. Never mind.

== after_confess
@else
    @char Odile look:Sad pos:75,0 facing:left time:0.3
    Odile: Still sealed. You might have cleared your name with this, and you left it sealed.
    She touches your cheek. Then she breaks the wax.
@end
@hide time:0.3 wait:false
@background card_2_3_2 time:1.2
She reads it twice. It is only two lines long.
Odile: I looked in that drawer every day for a year. I never thought to look behind it.
Odile: Oh, the <i>stupid</i> man. Where did he go? Australia, I always imagined.
@background clockroom time:0.8
@char Heroine look:Face>Smile pos:25,0 time:0.3
Heroine: The white cottage by the sign. He has a telescope.
@char Odile look:Sad pos:75,0 facing:left time:0.3
Odile: Forty years. What on earth does one say?
@choice “Say yes. Start the clock, and he’ll know.” goto:say_yes
@choice “Say what happened. It was only a wheel.” goto:say_truth
@stop

== say_yes
@insightProgress choiceId:1 variantId:1 add:1
Odile (Smile): With the whole coast listening? How vulgar. Show me what to push.
@insightProgress hide:true
@customSave
@goto after_advice

== say_truth
@insightProgress choiceId:1 variantId:2 add:1
Odile (Smile): Only a wheel. Yes. I find I can forgive a wheel. Show me what to push.
@insightProgress hide:true
@customSave

== after_advice
You put her hand on the pendulum, and take yours away.
@sound Tick
@s 0.4
Tick.
@sound Chime
The dial turns. The moon swings up into the morning, and the bell strikes six across the water.
On the far shore a very small figure comes out of a white cottage, without a hat, and starts to run.
Odile (Smile): He gave me this pin the summer he built it. I shan’t be needing a keepsake now. Hold still.
@char Heroine look:Face>Smile,Extras/Hairpin+ pos:25,0 time:0.3
Heroine (Face>Smile): Go. You have ninety-one steps, and he has a mile.
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave

// The terrace
@hide time:0.3 wait:false
@background terrace time:0.8
By seven the sale is off, since the moon turns out to be on loan, and every bidder wants a room for the wedding.
It won’t pay for the whole roof. Your reward would cover the rest.
@choice Put it into the Halcyon goto:give
@choice Open a workshop of your own goto:keep
@stop

== give
@set partner = true
Odile makes you a partner on the back of a menu. Your share is the tower and one bucket. The piano stays.
@goto after_reward

== keep
There’s an empty shop by the shore, with a north light. The roof can wait a summer, and Elias wants a job.

== after_reward
You take your coffee to the balustrade. The road is dry until noon. Nothing is keeping you here.
@if Max(theo, Max(idris, noor)) >= 3
    Behind you, the terrace door opens. You know who you hope it is.
@else
    It has been a night for mysteries rather than hearts. You find you don’t mind at all.
@end
@choice Theo goto:with_theo if:theo >= 3
@choice Idris goto:with_idris if:idris >= 3
@choice Noor goto:with_noor if:noor >= 3
@choice Enjoy the morning by yourself goto:alone
@stop

== with_theo
@set beloved = "Theo"
@char Theo look:Neutral pos:75,0 facing:left time:0.3
Theo: I’ve written to Vienna. Nine years late, which in this family counts as hasty.
Theo (Sad): It’s only a term. And I find I don’t want to go unless there’s someone to be insufferable to when I get back.
@char Heroine look:Face>Smile pos:25,0 time:0.3
Heroine: Don’t put it in a letter.
Theo (Smile): God, no. I’m saying it out loud, in daylight. I’m yours, if you’ll have me. I come with damp.
@goto after_heart

== with_idris
@set beloved = "Idris"
@char Idris look:Neutral pos:75,0 facing:left time:0.3
Idris: Road’s safe till noon. I thought I’d tell you in person, since you don’t read signs.
@char Heroine look:Face>Smirk pos:25,0 time:0.3
Heroine: And if I’m eleven minutes late?
Idris (Smile): Then I’ll be there with the boat. Any tide, {G_Moon_Name}. That’s me asking, by the way.
Idris (Smile): I’d like the answer in under forty years.
@goto after_heart

== with_noor
@set beloved = "Noor"
@char Noor look:Neutral pos:75,0 facing:left time:0.3
Noor: I’ve closed your file. You are no longer a person of interest.
@char Heroine look:Face>Sad pos:25,0 time:0.3
Heroine: Oh.
Noor (Smile): Professionally. I had to close it, you see. There’s a rule about dinner.
Noor (Sad): I haven’t checked this. I haven’t any evidence at all. I just believe it, and it’s terrifying.
@goto after_heart

== alone
@char Heroine look:Face>Smile pos:25,0 time:0.3
Heroine: Listen to her. Not a second out.
Some people get a love story. You got to mend one, and it is keeping perfect time.
@goto epilogue

== after_heart
@choice Answer with a kiss goto:kiss set:MoonKiss_1 = true costType:1 costAmount:20 buyType:1 buyAmount:20
@choice Say yes, and watch the sun come up goto:hand
@stop

== kiss
@romanticScene
You set down the cup. You take hold of a lapel, as carefully as you have ever handled anything.
@hide time:0.3 wait:false
@background card_2_3_1 time:1.2
@if beloved == "Theo"
    He starts to say something clever. You feel the exact moment when he forgets what it was.
@elseif beloved == "Idris"
    He tastes of salt. He holds you as he holds a boat against the current, as if he could do it all day.
@else
    She keeps her eyes open for one second, out of habit. Then she closes them.
@end
@sound Chime
Overhead the clock strikes the quarter, and then, quite soon it seems, the half.
For the first time in your life, you have no idea what time it is.
@background terrace time:0.8
@goto after_answer

== hand
@romanticScene
Heroine (Face>Smile): Yes. There. That took one second.
{beloved}’s hand finds yours on the warm stone, and stays.

== after_answer

== epilogue
@hide time:0.3
@set G_AvatarTopAuthorId = "Juno"
@printer Phone choiceBubbleType:default
@sound Message
@print woke up to 0 messages. assume you had a quiet night author:Juno reset:true
@if partner
    Caught a jewel thief. I own part of a hotel.
@else
    Caught a jewel thief. I’m opening a shop.
@end
@if beloved
    Also there’s someone called {beloved}.
    Juno: I AM GETTING MY SWIMSUIT
@else
    Juno: I LEAVE YOU ALONE FOR ONE TIDE
@end
@set G_AvatarTopAuthorId = "Unknown"
@sound Message
@print SHE SAID YES author:Unknown reset:true
Unknown: YOU HAVE SET THE THIRD WHEEL A LITTLE TIGHT
Unknown: THANK YOU
@hide Phone
@unloadPrefab Hairpin
@stageInsightStats
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@hide Dialogue
@showUI FinalStoryUI
@stop
