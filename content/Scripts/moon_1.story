// The Borrowed Moon, episode 1: High Water.
// Stats are counted in local variables and copied to the global ones at checkpoints, so loading a save never counts twice.
// Clues planted here: the wax in the key, the dull copy in the lobby, the duster that Pell cannot have seen.
@set SentLoadTime()
@resetInsightStats global:true
@set MoonSkin = "Tan"; MoonHair = "Waves"; MoonOutfit = "Work"
@music Tide volume:0.7 time:2
@background bedroom time:0.8
The letter came on a Tuesday, and it was heavier than a letter ought to be.
@hide Dialogue
@choice Break the seal handler:Invitation
@stop
<i>“My clock has been stopped for forty years. On Sunday I must sell it. I should like to hear it once more.”</i>
<i>“I enclose the only key. Odile Varenne, Hotel Halcyon.”</i>
You pick a crumb of soft green wax from the key’s teeth, hang it round your neck, and consult the mirror.

@customizationConfig reset:true
@characterDefaultPos pos:50,0
@hide Dialogue
@navigationViews views:skin,hair active:skin
@char Heroine look:Skin>{MoonSkin},Hair>{MoonHair},Outfit>Work,Face>Smile pos:50,0 time:0.3

== pick_skin
@char Heroine look:Skin>{MoonSkin} time:0
@choice Golden set:MoonSkin = "Tan" handler:LookPicker goto:pick_skin
@choice Fair set:MoonSkin = "Fair" handler:LookPicker goto:pick_skin
@choice Deep set:MoonSkin = "Deep" handler:LookPicker goto:pick_skin
@choice Continue handler:LookPicker goto:skin_picked
@stop

== skin_picked
@navigationViews active:hair
@wait 0.5

== pick_hair
@char Heroine look:Hair>{MoonHair} time:0
@choice Chestnut waves set:MoonHair = "Waves" handler:LookPicker goto:pick_hair
@choice A sharp black bob set:MoonHair = "Bob" handler:LookPicker goto:pick_hair
@choice Copper curls set:MoonHair = "Curls" handler:LookPicker goto:pick_hair
@choice Continue handler:LookPicker goto:hair_picked
@stop

== hair_picked
@input G_Moon_Name summary:What name is painted on your toolbox? value:Wren
@set G_Moon_Skin = MoonSkin; G_Moon_Hair = MoonHair
{G_Moon_Name}, restorer of clocks. Punctual in theory.
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave

// The causeway
@hide time:0.3 wait:false
@background card_2_1_1 time:1.2
Saturday, dusk. The Halcyon stands on its rock at the end of a mile of wet stone.
@background causeway time:0.8
@showHeart 2
You are halfway across when you notice that the road is getting narrower.
@char Idris look:Stern pos:75,0 facing:left time:0.3
Idris: There’s a sign, you know. Back on the shore. Quite a big one.
A man is rowing along beside you, in what was recently a field of sand.
@char Heroine look:Face>Neutral pos:25,0 time:0.3
Heroine: It said the road was safe until seven.
Idris (Neutral): It’s eleven minutes past. What is it you do?
Heroine (Face>Sad): I would rather not say.
@choice Take his hand and climb aboard goto:take_hand
@choice Do the sums, and race the tide goto:race_tide
@stop

== take_hand
@set idris += 1
@statIncrease statType:Idris statAmount:1 text:Idris grows closer hideAfter:2
His hand is warm and rough. He lifts your toolbox in first, as if he knew which of you to rescue.
@insightProgress choiceId:1 variantId:1 add:1
Idris (Smile): Clocks. It’s written on the lid. I won’t tell anyone.
@insightProgress hide:true
@customSave
@goto after_crossing

== race_tide
@set nerve += 1
@statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
@set racedTide = true
Heroine (Face>Smirk): Six hundred yards, an inch a minute. Mind my toolbox.
@insightProgress choiceId:1 variantId:2 add:1
You win by one shoe. He fishes it out and hands it back with something close to respect.
@insightProgress hide:true
@customSave

== after_crossing
Idris (Neutral): Idris. I do the boats, the post, and the guests who can’t read signs.
Idris (Sad): So she’s really selling the moon.
Heroine (Face>Neutral): You don’t approve?
Idris (Stern): I think people should only sell what’s theirs. Mind the step.

// The lobby
@hideUI GameplayHeartHunt
@hide time:0.3 wait:false
@background lobby time:0.8
The lobby has forty feet of marble, six palms, and three buckets catching drips.
@char Theo look:Smile pos:75,0 facing:left time:0.3
Theo: Welcome to the Halcyon. The buckets are original.
Theo (Neutral): Theo Varenne. Heir, pianist and, since Thursday, the plumber.
@choice “They’re dripping in three-four time.” goto:tease_theo
@choice “How bad are the debts?” goto:read_room
@stop

== tease_theo
@set theo += 1
@statIncrease statType:Theo statAmount:1 text:Theo grows closer hideAfter:2
Theo (Smile): <i>Thank</i> you. I spent an hour arranging them and nobody noticed.
He looks at you properly. Under the charm, he has not slept in a week.
@goto after_greeting

== read_room
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
@char Heroine look:Face>Neutral pos:25,0 time:0.3
Heroine: Pale squares on the walls. You’ve sold the paintings already.
Theo (Sad): We tell the guests they’re away being cleaned. I would do almost anything to keep this place.

== after_greeting
By the stairs, under a glass dome, sits a white ball the size of an apple. It has all the fire of a boiled egg.
@hide Theo time:0.2
@char Pell look:Stern pos:75,0 facing:left time:0.3
Pell: A copy, madam, for the bidders. Glass. Kindly do not breathe on it.
Pell (Smile): Crispin Pell, of Pell and Pell. I am both. And you must be the mechanic.
@hide Pell time:0.2
@char Odile look:Stern pos:75,0 facing:left time:0.3
Odile: She is the <i>surgeon</i>, Mr Pell. You are merely the undertaker.
Odile (Smile): Come here, child. It is a zodiac clock, and it has opinions. What is your sign?
@hide Dialogue
@set sign = "Aries"

== pick_sign
@choice Aries set:sign = "Aries" handler:ListPicker goto:pick_sign
@choice Taurus set:sign = "Taurus" handler:ListPicker goto:pick_sign
@choice Gemini set:sign = "Gemini" handler:ListPicker goto:pick_sign
@choice Cancer set:sign = "Cancer" handler:ListPicker goto:pick_sign
@choice Leo set:sign = "Leo" handler:ListPicker goto:pick_sign
@choice Virgo set:sign = "Virgo" handler:ListPicker goto:pick_sign
@choice Libra set:sign = "Libra" handler:ListPicker goto:pick_sign
@choice Scorpio set:sign = "Scorpio" handler:ListPicker goto:pick_sign
@choice Sagittarius set:sign = "Sagittarius" handler:ListPicker goto:pick_sign
@choice Capricorn set:sign = "Capricorn" handler:ListPicker goto:pick_sign
@choice Aquarius set:sign = "Aquarius" handler:ListPicker goto:pick_sign
@choice Pisces set:sign = "Pisces" handler:ListPicker goto:pick_sign
@choice Continue handler:ListPicker goto:sign_picked
@stop

== sign_picked
@set G_DezizSign = sign
Odile (Smile): I thought as much. It will like you.
@choice “Why did you never have it mended?” goto:ask_feeling
@choice “What happened just before it stopped?” goto:ask_facts
@stop

== ask_feeling
Odile (Sad): The man who built it went away. It stopped that same night. I thought that showed loyalty.
@insightProgress choiceId:1 variantId:1 add:1
She says it lightly, the way people carry things they have carried a long time.
@insightProgress hide:true
@customSave
@goto after_question

== ask_facts
Odile (Sad): Nothing. I was expecting a letter from the man who built it, and nothing happened at all.
@insightProgress choiceId:1 variantId:2 add:1
Good clocks do not stop for nothing. You file that away.
@insightProgress hide:true
@customSave

== after_question
Odile (Neutral): We go up at midnight, all of us, to say goodbye to it. Until then the tower is yours.
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave

// The clock
@hide time:0.3 wait:false
@background clockroom time:0.8
@music Clockwork volume:0.6 time:2
Ninety-one steps up, you unlock a glass case as tall as a door, and forget to breathe.
@sound Sparkle
@background card_2_1_2 time:1.2
The real moon is nothing like the copy. At the least touch of light it throws green fire across the ceiling.
@background clockroom time:0.8
@char Heroine look:Face>Smile pos:25,0 time:0.3
Heroine: Hello, you. Now, where does it hurt?
@choice Put your ear to the frame and listen goto:listen button:Moon/ClockPlate
@choice Climb out along the beam for a look goto:climb button:Moon/ClockPlate
@stop

== listen
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
You lean on the great wheel. Deep inside, something rustles. Brass does not rustle.
@goto after_examine

== climb
@set nerve += 1
@statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
High over the stairwell, you spot a pale corner caught behind the wheels, just out of reach.

== after_examine
That will mean taking half the works apart. For now you tighten the moon’s loose cradle until it fits like a skin.
It seems rude to leave her staring. You drape your yellow duster over her, lock the case, and go down.
You meet nobody on the stairs.

// Dressing for the ball
@hide time:0.3 wait:false
@background bedroom time:0.8
@music Tide volume:0.7 time:2
Your attic has a leak, a view, and the only bar of signal on the island.
@set G_AvatarTopAuthorId = "Juno"
@printer Phone choiceBubbleType:default
@sound Message
@print are you alive. is it haunted. is anyone handsome author:Juno reset:true
Yes, probably, and I’m here to work.
Juno: so TWO of them
There’s a ball. Madame Varenne has sent up dresses.
Juno: {ToLower(G_Moon_Name)} if you go in the waistcoat i will swim there
@hide Phone

@set MoonOutfit = "Rose"
@hide Dialogue
@navigationViews views:outfit active:outfit
@customizationConfig swipeDuration:0.25 leftOffset:20 rightOffset:80
@char Heroine look:Outfit>{MoonOutfit},Face>Smile pos:50,0 time:0.3

== pick_outfit
@char Heroine look:Outfit>{MoonOutfit} time:0
@choice Dusty rose set:MoonOutfit = "Rose" handler:LookPicker goto:pick_outfit
@choice The midnight gown set:MoonOutfit = "Midnight" handler:LookPicker goto:pick_outfit costType:1 costAmount:15 buyType:1 buyAmount:15 affectedStats:Nerve,Theo affectedStatsValues:1,1 affectedStatsText:Make an entrance
@choice The waistcoat, and let her swim set:MoonOutfit = "Work" handler:LookPicker goto:pick_outfit
@choice Continue handler:LookPicker goto:outfit_picked
@stop

== outfit_picked
@set G_Moon_Outfit = MoonOutfit
@printer Dialogue

// The ball
@hide time:0.3 wait:false
@background ballroom time:0.8
@music Waltz volume:0.7 time:2
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave
By ten, a storm has the island by the collar, and sixty bidders are pretending not to price the chandeliers.
@if MoonOutfit == "Midnight"
    @set nerve += 1
    @statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
    You come down the stairs wearing the night sky. The talk stops one table at a time.
    @set theo += 1
    @statIncrease statType:Theo statAmount:1 text:Theo grows closer hideAfter:2
    At the piano, Theo turns to stare. The waltz, oddly, does not miss a note.
@elseif MoonOutfit == "Work"
    Two people hand you their empty glasses. You keep the olives.
@else
    The rose silk smells of cedar and remembers how to dance better than you do.
@end
@char Noor look:Neutral pos:75,0 facing:left time:0.3
Noor: You’ve touched that key eleven times since you came in. A thief would thank you for the directions.
Noor (Smile): Noor Haddad. I’m with the insurers. I go to parties and expect the worst.
@choice “You watched me long enough to count?” goto:flirt_noor
@choice “Insurers don’t come out in storms for nothing.” goto:probe_noor
@stop

== flirt_noor
@set noor += 1
@statIncrease statType:Noor statAmount:1 text:Noor grows closer hideAfter:2
Noor (Smile): It’s my job. I don’t usually enjoy it this much.
@goto after_banter

== probe_noor
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
Noor (Stern): Three country sales in two years. Each time the best piece turned out, afterwards, to be a fake.

== after_banter
The next waltz begins. Theo lifts an eyebrow at you. Beyond the glass, Idris is fighting a shutter in the rain.
@choice Steal the pianist for one dance goto:waltz set:MoonWaltz_1 = true costType:1 costAmount:18 buyType:1 buyAmount:18 statAlias:Theo
@choice Bring Theo a drink goto:pages
@choice Help Idris with the shutter goto:shutter
@choice Watch the room with Noor goto:watch
@stop

== waltz
@char Heroine look:Face>Smirk pos:25,0 time:0.3
Heroine: Can the band spare you?
@hide Noor time:0.2
@char Theo look:Smile pos:75,0 facing:left time:0.3
Theo: Keep a secret?
He stands up. The keys go on playing without him.
@romanticScene
@hide time:0.3 wait:false
@background card_2_1_3 time:1.2
He dances the way he talks, lightly and half a beat from disaster. Then he stops talking.
Theo: I’ve been saying goodbye to this room all week. It’s very inconvenient to be happy in it.
@set theo += 2
@statIncrease statType:Theo statAmount:2 text:Theo grows closer hideAfter:2
His hand tightens at your back. For three minutes, nothing in the world is for sale.
@background ballroom time:0.8
Then he glances at his watch, kisses your knuckles, and slips out by the side door.
@goto after_partner

== pages
@set theo += 1
@statIncrease statType:Theo statAmount:1 text:Theo grows closer hideAfter:2
@hide Noor time:0.2
@char Theo look:Smile pos:75,0 facing:left time:0.3
Theo: An angel. Stand just there, would you? You improve the view and hide the damp.
A little later the stool is empty. Strangely, the music has not stopped.
@goto after_partner

== shutter
@set idris += 1
@statIncrease statType:Idris statAmount:1 text:Idris grows closer hideAfter:2
You put your shoulder next to his, and the bolt shoots home.
@hide Noor time:0.2
@char Idris look:Smile pos:75,0 facing:left time:0.3
Idris: That’s twice you’ve got wet in front of me. Go in. I’ve something to see to.
He takes his lantern and goes, towards the foot of the tower.
@goto after_partner

== watch
@set noor += 1
@statIncrease statType:Noor statAmount:1 text:Noor grows closer hideAfter:2
Noor (Smile): Two bankrupts, one bigamist, and a bishop with a spoon in his sock. Your turn.
@char Heroine look:Face>Neutral pos:25,0 time:0.3
Heroine: No pianist, no boatman, no auctioneer. And it’s only a quarter past ten.

== after_partner

// Midnight
@hide time:0.3 wait:false
@background clockroom time:0.8
@music Clockwork volume:0.7 time:1
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@customSave
At midnight Odile leads the way up, on Theo’s arm. You go ahead with the key.
The case is locked, just as you left it.
@sound Thunder
@s 0.4
There is nothing in it but a bare brass cradle.
@char Heroine look:Face>Surprised pos:25,0 time:0.3
Heroine: No. No, she was right <i>there</i>.
@char Noor look:Stern pos:75,0 facing:left time:0.3
Noor: Nobody move. The lock isn’t scratched. How many keys are there?
@hide Noor time:0.2
@char Odile look:Sad pos:75,0 facing:left time:0.3
Odile: One. There has only ever been one.
Everybody is careful not to look at your neck.
@hide Odile time:0.2
@char Pell look:Stern pos:75,0 facing:left time:0.3
Pell: Two million in opal, left under a duster like a budgerigar! She is either a fool or a thief.
@hide Pell time:0.2
@char Theo look:Stern pos:75,0 facing:left time:0.3
Theo: That’s enough, Pell.
@choice “Search me. Then apologise.” goto:defy
@choice “Would a thief lock up, and keep the key?” goto:reason
@stop

== defy
@set nerve += 1
@statIncrease statType:Nerve statAmount:1 text:Nerve hideAfter:2
Heroine (Face>Angry): I have had my hands inside clocks worth more than this island. I have never kept so much as a screw.
@insightProgress choiceId:1 variantId:1 add:1
Your voice shakes. You let it. Odile gives you the smallest nod.
@insightProgress hide:true
@customSave
@goto after_accused

== reason
@set wit += 1
@statIncrease statType:Wit statAmount:1 text:Wit hideAfter:2
Heroine (Face>Neutral): I’d have broken the glass. Then it could have been anyone.
@insightProgress choiceId:1 variantId:2 add:1
Noor writes something down. You think she underlines it.
@insightProgress hide:true
@customSave

== after_accused
@hide Theo time:0.2
@char Noor look:Neutral pos:75,0 facing:left time:0.3
Noor: No boat can land in this. The road clears at six, and the police will be on it.
Noor (Stern): I’ll have to give them a name. At present I only have yours.
@hide time:0.3 wait:false
@background bedroom time:0.8
Six hours. You sit on the bed in the dark and listen to the leak keep time.
@set G_AvatarTopAuthorId = "Unknown"
@printer Phone choiceBubbleType:default
@sound Message
@print I KNOW YOU DID NOT TAKE IT author:Unknown reset:true
Who is this?
Unknown: SOMEONE WHO WAS WATCHING THE TOWER
Unknown: ALSO IT WAS NEVER HERS TO SELL
@hide Phone
@set G_Moon_Raced = racedTide; G_Moon_Waltzed = MoonWaltz_1
@stageInsightStats
@set G_Moon_Wit = wit; G_Moon_Nerve = nerve; G_Moon_Theo = theo; G_Moon_Idris = idris; G_Moon_Noor = noor
@set G_Moon_Wit_1 = wit; G_Moon_Nerve_1 = nerve; G_Moon_Theo_1 = theo; G_Moon_Idris_1 = idris; G_Moon_Noor_1 = noor
@hide Dialogue
@showUI FinalStoryUI
@stop
