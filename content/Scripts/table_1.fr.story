< first_scene
> first_scene

< You run the bakery on Quay Street. Sam runs the coffee bar next door. You share a wall, an awning and a grudge.
> Vous tenez la boulangerie de Quay Street. Sam tient le café d’à côté. Vous partagez un mur, un auvent et une rancune.

< have you seen the paper. DON’T look at the paper
> t’as vu le journal. NE regarde PAS le journal

< “Mrs Crane will today review Quay Street’s sweethearts, whose two little shops beat as one”
> « Mme Crane critiquera aujourd’hui les amoureux de Quay Street, dont les deux petites boutiques battent d’un seul cœur »

< Our two little WHAT
> Nos deux petites QUOI

< she’s closed four restaurants this year. but she LOVES love
> elle a fait fermer quatre restaurants cette année. mais elle ADORE l’amour

< I’ll ring them and correct it.
> Je les appelle pour rectifier.

< Is it too late to emigrate?
> C’est trop tard pour émigrer ?

< she just got off the bus babe
> elle vient de descendre du bus ma belle

< I want it known that I would rather be closed down.
> Je tiens à ce qu’on sache que je préférerais fermer boutique.

< Your rent’s gone up too, hasn’t it?
> Ton loyer a augmenté aussi, hein ?

< …How long have we been together?
> …On est ensemble depuis combien de temps ?

< “Two years. You cried at my brioche.”
> « Deux ans. Tu as pleuré devant ma brioche. »

< “A week, and it’s going badly.”
> « Une semaine, et ça se passe mal. »

< Spark
> Étincelle

< It was hay fever. It was one time. How do you even know about that?
> C’était le rhume des foins. Une seule fois. Comment tu sais ça, d’abord ?

< Good. Stick close to the truth.
> Bien. Reste au plus près de la vérité.

< I do not want a menu. Bring me the one thing that tastes of the two of you.
> Je ne veux pas de carte. Apportez-moi la seule chose qui ait le goût de vous deux.

< Lemon tart and black coffee
> Tarte au citron et café noir

< A cardamom bun and a flat white
> Brioche à la cardamome et flat white

< Sharp, and bitter, and each makes the other bearable. Yes. I was married for thirty years.
> Acide, amère, et chacun rend l’autre supportable. Oui. J’ai été mariée trente ans.

< Far softer than it looks. I suspect that goes for the young man too.
> Bien plus tendre qu’elle n’en a l’air. Je soupçonne qu’il en va de même pour le jeune homme.

< Now, sir. What did you first notice about her?
> Alors, monsieur. Qu’avez-vous remarqué d’abord chez elle ?

< You brace yourself. He has a list. He has read you parts of it through the wall.
> Vous vous préparez au pire. Il a une liste. Il vous en a lu des passages à travers le mur.

< She sings at four in the morning, when she thinks the street’s empty. Flat. Always the same song.
> Elle chante à quatre heures du matin, quand elle croit la rue déserte. Faux. Toujours la même chanson.

< I don’t need to open till seven. I’ve been coming in at four since March.
> Je n’ai pas besoin d’ouvrir avant sept heures. Depuis mars, j’arrive à quatre.

< Take his hand, for the critic
> Lui prendre la main, pour la critique

< Whisper, “Nice touch.”
> Murmurer : « Joli détail. »

< His thumb moves over an old oven burn on your wrist, as though he already knew where it was.
> Son pouce passe sur une vieille brûlure de four à votre poignet, comme s’il savait déjà où elle était.

< Mrs Crane has been looking at her plate for some time. Neither of you lets go.
> Mme Crane regarde son assiette depuis un moment. Aucun de vous deux ne lâche prise.

< Yes. Made it up on the spot.
> Oui. Improvisé sur le moment.

< That night, wiping down, you catch yourself humming. You stop.
> Ce soir-là, en essuyant les comptoirs, vous vous surprenez à fredonner. Vous vous arrêtez.

< On the other side of the wall, very quietly, somebody finishes the line.
> De l’autre côté du mur, tout doucement, quelqu’un termine la phrase.
