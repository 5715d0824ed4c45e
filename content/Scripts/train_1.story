// Night Train to Verrin, episode 1: Three Liars.
@set SentLoadTime()
@set SetVariables("heardDealer", 0, "heardCountess", 0, "heardPupil", 0)
@music Clockwork volume:0.6 time:2
@background carriage time:0.8
The Verrin sleeper has been stuck in a drift since eleven. At midnight, somebody screams in first class.
@char Sergeant look:Neutral pos:54,0 facing:left time:0.3
Sergeant: Sorry, Inspector. I know it’s your night off. It’s a violin, and it’s worth more than the train.
Sergeant (Stern): Gone from the Countess’s compartment. The case is still there. Three passengers, and no tracks in the snow.
@unlockArt card_4_1_1

== interviews
@if CompareThreeConditions(heardDealer == 1, heardCountess == 1, heardPupil == 1)
    @goto luggage_van
@end
@hide time:0.3
@choice Question the dealer goto:dealer if:heardDealer == 0
@choice Question the Countess goto:countess if:heardCountess == 0
@choice Question the pupil goto:pupil if:heardPupil == 0
@stop

== dealer
@set heardDealer = 1
@char Criminal_Card pos:50,55
@set UnrollZodiacCard("Criminal_Card"); SetZodiacVisual("Criminal_Card", "dealer"); SetZodiacDescription("Criminal_Card", "dealer")
@wait 0.6
@set RollZodiacCard("Criminal_Card")
The sergeant’s notes are brief, and smell of cocoa.
@hide Criminal_Card
@char Lisle look:Stern pos:54,0 facing:left time:0.3
Lisle: I took a powder at ten and slept like a bishop. I heard nothing.
Lisle (Neutral): A pity. I was to value it in Verrin for the insurance. She has put me off three times.
His slippers are wet, and there is a corkscrew in his dressing gown.
@goto interviews

== countess
@set heardCountess = 1
@char Criminal_Card pos:50,55
@set UnrollZodiacCard("Criminal_Card"); SetZodiacVisual("Criminal_Card", "countess"); SetZodiacDescription("Criminal_Card", "countess")
@wait 0.6
@set RollZodiacCard("Criminal_Card")
The sergeant has underlined her title twice.
@hide Criminal_Card
@char Countess look:Sad pos:54,0 facing:left time:0.3
Countess: I sat here in the dining car from nine, by the stove. I have not stirred.
Countess (Stern): It was my husband’s. I would sooner sell my teeth.
Her pearls are paste. There is soot on her glove, and a curl of thin wire caught in her shawl.
@goto interviews

== pupil
@set heardPupil = 1
@char Criminal_Card pos:50,55
@set UnrollZodiacCard("Criminal_Card"); SetZodiacVisual("Criminal_Card", "pupil"); SetZodiacDescription("Criminal_Card", "pupil")
@wait 0.6
@set RollZodiacCard("Criminal_Card")
Under “occupation”, the sergeant has written “thin”.
@hide Criminal_Card
@char Anton look:Sad pos:54,0 facing:left time:0.3
Anton: I haven’t touched it since spring. She stopped letting me. She pays my fees, so I don’t ask.
There is a fresh red mark under his jaw, just where a violin would rest.
@goto interviews

== luggage_van
@set G_Train_Clues = clues
@customSave
@hide Anton,Countess,Lisle time:0.2
@char Sergeant look:Neutral pos:54,0 facing:left time:0.3
Sergeant: There’s time to look at one thing before the plough gets here. The guard’s van is locked.
@choice Unlock the guard’s van goto:van set:TrainVan_1 = true costType:2 costAmount:1 buyType:2 buyAmount:1 statAlias:Clues
@choice Rake out the dining-car stove goto:stove
@stop

== van
@set clues += 2
@statIncrease statType:Clues statAmount:2 text:Clues hideAfter:2
One crate of claret, one bottle short, and slipper prints. So much for Mr Lisle’s sleeping powder.
And in the Countess’s trunk, a pawn ticket, dated April. <i>One violin.</i> She has paid the conservatory ever since.
@goto after_search

== stove
@set clues += 1
@statIncrease statType:Clues statAmount:1 text:Clues hideAfter:2
Four little metal tuners, and a flake of orange varnish. It’s the kind they use in factories.

== after_search
@sound Chime
The train shudders and begins to move. Verrin is forty minutes away.
@set G_Train_Clues = clues
@set G_Train_Clues_1 = clues
@hide time:0.3
@hide Dialogue
@showUI FinalStoryUI
@stop
