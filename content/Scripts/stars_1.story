// Spell for a Fallen Star, episode 1: Catch.
@set SentLoadTime()
@resetInsightStats global:true
@music Starfall volume:0.7 time:2
@background observatory time:0.8
Third attempt at Practical Astronomy. All you have to do is count the falling stars, and not touch anything.
@if not VariableExists("G_DezizSign")
    @char Magistra look:Neutral pos:54,0 facing:left time:0.3
    Magistra: Sign of birth, for the register. Do try to get this one right.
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
@end
@char Magistra look:Stern pos:54,0 facing:left time:0.3
Magistra: Every candidate draws a card. It does not affect the mark. It merely tells me how much to worry.
@choice Take the card that feels warm goto:warm_card
@choice Take the one with the least worn edge goto:worn_card
@stop

== warm_card
@set card = "sun"
@insightProgress choiceId:1 variantId:1 add:1
It all but jumps into your hand.
@insightProgress hide:true
@customSave
@goto after_draw

== worn_card
@set card = "moon"
@insightProgress choiceId:1 variantId:2 add:1
Nobody ever picks it. That seems worth looking into.
@insightProgress hide:true
@customSave

== after_draw
@hide time:0.3
@char Zodiac pos:50,55
@set SetZodiacVisual("Zodiac", card); SetZodiacDescription("Zodiac", card)
The card hangs in the air, face down, enjoying itself.
@sound Sparkle
@set RollZodiacCard("Zodiac")
It turns over. The Magistra looks at it, and quietly moves the good telescope away from you.
@hide Zodiac
@background forest time:0.8
@set G_Stars_Starlight = starlight
@customSave
You have counted forty-one from the glade when the forty-second turns left.
@spawn Sparkles
You put out your hands. It is only manners.
@background card_3_1_1 time:1.2
It weighs nothing. It says, quite distinctly, “Ow.”
@despawn Sparkles
@if not G_Stars_MagicGiven
    @set G_Glimmer_Magic += 5; G_Stars_MagicGiven = true
    @notice text:Stardust clings to your fingers.\nYou have 5 Magic. hideAfter:3 offsetY:40
@end
@background forest time:0.8
The light spills out of your hands and stands up. It has copied its evening clothes from a poster.
@char Vesper look:Smile pos:54,0 facing:left time:0.3
Vesper: Is this the ground? I’ve heard so much about it.
Vesper (Sad): I leaned out to see who kept getting the count wrong. Three years running. You look up so hopefully.
@showUI MagicDisplay
He is shivering, and the edges of him are going out.
@choice Weave him a coat of stardust goto:spell set:StarsCoat_1 = true costType:3 costAmount:2 buyType:3 buyAmount:2 statAlias:Starlight
@choice Give him your school scarf goto:scarf
@stop

== spell
@sound Sparkle
@set starlight += 2
@statIncrease statType:Starlight statAmount:2 text:Starlight hideAfter:2
It is the first spell you have ever cast without thinking of the mark. It is perfect.
Vesper (Smile): Who told you that you were bad at this?
@goto after_warm

== scarf
@set starlight += 1
@statIncrease statType:Starlight statAmount:1 text:Starlight hideAfter:2
Vesper (Smile): It itches! Is it meant to? How wonderful.

== after_warm
Vesper (Neutral): I should mention that we only last one night down here. By morning I’ll be a rather nice pebble.
@choice “I’ll get you home. I promise.” goto:swear
@choice “How high, how fast, and how long have we got?” goto:think
@stop

== swear
@insightProgress choiceId:1 variantId:1 add:1
You have no idea how. It has never felt less important.
@insightProgress hide:true
@customSave
@goto after_promise

== think
@insightProgress choiceId:1 variantId:2 add:1
You open your textbook. For the first time, it looks like it might be about something.
@insightProgress hide:true
@customSave

== after_promise
@stageInsightStats
@set G_Stars_Starlight = starlight
@set G_Stars_Starlight_1 = starlight
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
