// Table for Two, Maybe, episode 1: The Misprint.
@set SentLoadTime()
@sendEventOnboarding first_scene
@music Daylight volume:0.6 time:1
@background cafe time:0.8
You run the bakery on Quay Street. Sam runs the coffee bar next door. You share a wall, an awning and a grudge.
@set G_AvatarTopAuthorId = "Bea"
@printer Phone choiceBubbleType:default
@sound Message
@print have you seen the paper. DON’T look at the paper author:Bea reset:true
Bea: “Mrs Crane will today review Quay Street’s sweethearts, whose two little shops beat as one”
Our two little WHAT
Bea: she’s closed four restaurants this year. but she LOVES love
@choice I’ll ring them and correct it. handler:ChatReply goto:deny
@choice Is it too late to emigrate? handler:ChatReply goto:panic
@stop

== deny
I’ll ring them and correct it.
@goto after_reply

== panic
Is it too late to emigrate?

== after_reply
Bea: she just got off the bus babe
@printer Dialogue
@char Sam look:Stern pos:54,0 facing:left time:0.3
Sam: I want it known that I would rather be closed down.
You: Your rent’s gone up too, hasn’t it?
Sam (Sad): …How long have we been together?
@choice “Two years. You cried at my brioche.” goto:two_years
@choice “A week, and it’s going badly.” goto:one_week
@stop

== two_years
@set spark += 1
@statIncrease statType:Spark statAmount:1 text:Spark hideAfter:2
Sam (Stern): It was hay fever. It was one time. How do you even know about that?
@goto after_history

== one_week
Sam (Smile): Good. Stick close to the truth.

== after_history
@hide Sam time:0.2
@char Crane look:Stern pos:54,0 facing:left time:0.3
Crane: I do not want a menu. Bring me the one thing that tastes of the two of you.
@choice Lemon tart and black coffee goto:tart
@choice A cardamom bun and a flat white goto:bun
@stop

== tart
@set G_Table_Dish = "Tart"
Crane (Neutral): Sharp, and bitter, and each makes the other bearable. Yes. I was married for thirty years.
@goto after_dish

== bun
@set G_Table_Dish = "Bun"
Crane (Neutral): Far softer than it looks. I suspect that goes for the young man too.

== after_dish
@set G_Table_Spark = spark
@customSave
Crane (Smile): Now, sir. What did you first notice about her?
You brace yourself. He has a list. He has read you parts of it through the wall.
@hide Crane time:0.2
@char Sam look:Neutral pos:54,0 facing:left time:0.3
Sam: She sings at four in the morning, when she thinks the street’s empty. Flat. Always the same song.
Sam (Sad): I don’t need to open till seven. I’ve been coming in at four since March.
@choice Take his hand, for the critic goto:hold set:TableHand_1 = true costType:1 costAmount:8 buyType:1 buyAmount:8 statAlias:Spark
@choice Whisper, “Nice touch.” goto:whisper
@stop

== hold
@romanticScene
@set spark += 2
@statIncrease statType:Spark statAmount:2 text:Spark hideAfter:2
His thumb moves over an old oven burn on your wrist, as though he already knew where it was.
Mrs Crane has been looking at her plate for some time. Neither of you lets go.
@goto after_moment

== whisper
@set spark += 1
@statIncrease statType:Spark statAmount:1 text:Spark hideAfter:2
Sam (Neutral): Yes. Made it up on the spot.

== after_moment
@unlockArt card_1_1_1
That night, wiping down, you catch yourself humming. You stop.
On the other side of the wall, very quietly, somebody finishes the line.
@set G_Table_Spark = spark
@set G_Table_Spark_1 = spark
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
