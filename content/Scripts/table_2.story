// Table for Two, Maybe, episode 2: The Correction.
// The paid choice is remembered for each value of G_Table_Dish, because each dish leads to a different scene.
@set SentLoadTime()
@set spark = G_Table_Spark_1
@music Daylight volume:0.6 time:1
@background cafe time:0.8
Five stars. There has been a queue for nine days, and you have called Sam “darling” four hundred times.
@char Bea look:Smile pos:54,0 facing:left time:0.3
Bea: So when’s the break-up? I want to book the day off.
You: Tonight. We’re drafting a statement.
Bea (Neutral): On the roof. At sunset. With the fairy lights he put up this morning. For the statement.
@hide time:0.3 wait:false
@background rooftop time:0.8
@music Tide volume:0.6 time:2
@set G_Table_Spark = spark
@customSave
@char Sam look:Neutral pos:54,0 facing:left time:0.3
Sam: “We remain close, and ask for privacy and exact change.” Then we need a reason.
@choice “Say that I sing flat.” goto:snore
@choice “Say that it was never real.” goto:honest
@stop

== snore
@set spark += 1
@statIncrease statType:Spark statAmount:1 text:Spark hideAfter:2
Sam (Sad): Nobody would believe I’d leave over that.
@goto after_reason

== honest
Sam (Sad): I tried. The pen wouldn’t do it. It’s a bad pen.

== after_reason
@hide time:0.3 wait:false
@background card_1_2_1 time:1.2
There is a cake tin behind his chair. He is trying to hide it with one foot.
@background rooftop time:0.8
@char Sam look:Sad pos:54,0 facing:left time:0.3
@choice Ask what’s in the tin goto:open set:TableTin_1 = true costType:1 costAmount:8 buyType:1 buyAmount:8 statAlias:Spark
@choice Pretend you haven’t seen it goto:pretend
@stop

== open
@if G_Table_Dish == "Tart"
    It is a lemon tart. It has the look of something recovered from a shipwreck.
    Sam (Sad): Sixth attempt. I wanted to know why you get up so early. It’s <i>hard</i>. You make it look like nothing.
@else
    It is a cardamom bun, tied in a knot that would hold a trawler.
    Sam (Sad): I ground the spice in my best grinder. I’ll never get it out. Every cup I make is going to taste of you.
@end
@set spark += 2
@statIncrease statType:Spark statAmount:2 text:Spark hideAfter:2
You eat all of it. It is the worst and best thing you have ever been given.
@goto after_tin

== pretend
@set spark += 1
@statIncrease statType:Spark statAmount:1 text:Spark hideAfter:2
Sam (Smile): Thank you. It isn’t ready. It may never be legal.

== after_tin
@if spark >= 4
    @romanticScene
    @hide time:0.3 wait:false
    @background card_1_2_2 time:1.2
    You take the statement, turn it over, and write <i>The paper was right</i>.
    Sam (Smile): They’ll be unbearable about it.
    You kiss him anyway. In the spring, you take down the wall.
@else
    You: It would be bad for business to split up before Christmas.
    Sam (Smile): Terrible. We should discuss it over dinner. Weekly.
    It isn’t a love story yet. But the dough is somewhere warm, and you know how to wait.
@end
@set G_Table_Spark = spark
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
