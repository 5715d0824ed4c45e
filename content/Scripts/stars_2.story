// Spell for a Fallen Star, episode 2: Release.
@set SentLoadTime()
@resetInsightStats
@set starlight = G_Stars_Starlight_1
@music Starfall volume:0.7 time:2
@background observatory time:0.8
An hour before dawn, you smuggle a star into the observatory under your cloak. He reads the charts and laughs at the spelling.
@char Magistra look:Stern pos:54,0 facing:left time:0.3
Magistra: Forty-two, candidate. The answer was forty-two. I see that you have brought one with you.
Magistra (Sad): I caught one myself, at your age. I thought I could keep her until breakfast.
She touches the grey pebble that she wears among her pearls. Then she holds out the cards.
@hide time:0.3
@char Zodiac pos:50,55
@set UnrollZodiacCard("Zodiac"); SetZodiacVisual("Zodiac", "star"); SetZodiacDescription("Zodiac", "star")
This time there is only one.
@sound Sparkle
@set RollZodiacCard("Zodiac")
Stars cannot climb. They can only fall. You read the card twice, and think of the pool in the glade.
@hide Zodiac
@background forest time:0.8
@set G_Stars_Starlight = starlight
@customSave
@background card_3_2_1 time:1.2
The whole sky is lying in the water, perfectly still.
@background forest time:0.8
You: You don’t have to go up. You only have to fall into <i>that</i> one.
@char Vesper look:Sad pos:54,0 facing:left time:0.3
Vesper: That’s brilliant. I was rather hoping you’d fail.
@choice “I wish you could stay.” goto:ask_stay
@choice “When does your orbit come round again?” goto:ask_return
@stop

== ask_stay
@set starlight += 1
@statIncrease statType:Starlight statAmount:1 text:Starlight hideAfter:2
@insightProgress choiceId:1 variantId:1 add:1
Vesper (Smile): People wish on me all the time. That’s the first one I’ve wanted to grant.
@insightProgress hide:true
@customSave
@goto after_farewell

== ask_return
@set starlight += 1
@statIncrease statType:Starlight statAmount:1 text:Starlight hideAfter:2
@insightProgress choiceId:1 variantId:2 add:1
Vesper (Smile): The twelfth of August. You’re going to get it right, aren’t you? To the minute.
@insightProgress hide:true
@customSave

== after_farewell
@showUI MagicDisplay
The east is turning grey. A breath of wind begins to wrinkle the pool.
@choice Hold back the dawn for one dance goto:stop_time set:StarsDance_1 = true costType:3 costAmount:3 buyType:3 buyAmount:3 statAlias:Starlight
@choice Shield the water with your cloak goto:shield
@stop

== stop_time
@romanticScene
@hide time:0.3 wait:false
@background card_3_2_2 time:1.2
@spawn Sparkles
@set starlight += 2
@statIncrease statType:Starlight statAmount:2 text:Starlight hideAfter:2
The wind stops with a leaf in its mouth. You dance on the water, between two skies, for a minute that lasts an hour.
He kisses your forehead. It will glow faintly in the dark for the rest of your life.
@despawn Sparkles
@background forest time:0.8
@goto after_still

== shield
@set starlight += 1
@statIncrease statType:Starlight statAmount:1 text:Starlight hideAfter:2
You kneel in the mud with your arms spread wide. It isn’t magic. It works.

== after_still
@hide time:0.3
@sound Chime
He steps off the bank and falls, and falls, getting smaller, until he is exactly where he belongs.
@if starlight >= 5
    One star, low in the west, is blinking. It takes you a moment to realise that he is trying to wink.
@else
    One star, low in the west, stays out a little later than the rest.
@end
@char Magistra look:Smile pos:54,0 facing:left time:0.3
Magistra: Forty-one fell, then, on balance. Your first answer was correct. You pass.
@stageInsightStats
@set G_Stars_Starlight = starlight
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
