< The Verrin sleeper has been stuck in a drift since eleven. At midnight, somebody screams in first class.
> Le train de nuit pour Verrin est bloqué dans une congère depuis vingt-trois heures. À minuit, quelqu’un hurle en première classe.

< Sorry, Inspector. I know it’s your night off. It’s a violin, and it’s worth more than the train.
> Désolé, commissaire. Je sais que c’est votre soirée de repos. C’est un violon, et il vaut plus cher que le train.

< Gone from the Countess’s compartment. The case is still there. Three passengers, and no tracks in the snow.
> Disparu du compartiment de la comtesse. L’étui est toujours là. Trois passagers, et aucune trace dans la neige.

< Question the dealer
> Interroger le marchand

< Question the Countess
> Interroger la comtesse

< Question the pupil
> Interroger l’élève

< The sergeant’s notes are brief, and smell of cocoa.
> Les notes du sergent sont brèves, et sentent le chocolat chaud.

< I took a powder at ten and slept like a bishop. I heard nothing.
> J’ai pris une poudre à dix heures et j’ai dormi comme un évêque. Je n’ai rien entendu.

< A pity. I was to value it in Verrin for the insurance. She has put me off three times.
> Dommage. Je devais l’expertiser à Verrin pour l’assurance. Elle m’a fait reporter trois fois.

< His slippers are wet, and there is a corkscrew in his dressing gown.
> Ses pantoufles sont mouillées, et il y a un tire-bouchon dans la poche de sa robe de chambre.

< The sergeant has underlined her title twice.
> Le sergent a souligné son titre deux fois.

< I sat here in the dining car from nine, by the stove. I have not stirred.
> J’étais assise ici, dans le wagon-restaurant, depuis neuf heures, près du poêle. Je n’ai pas bougé.

< It was my husband’s. I would sooner sell my teeth.
> Il était à mon mari. Je vendrais mes dents plutôt que lui.

< Her pearls are paste. There is soot on her glove, and a curl of thin wire caught in her shawl.
> Ses perles sont fausses. Il y a de la suie sur son gant, et une boucle de fil métallique fin prise dans son châle.

< Under “occupation”, the sergeant has written “thin”.
> À la rubrique « profession », le sergent a écrit « maigre ».

< I haven’t touched it since spring. She stopped letting me. She pays my fees, so I don’t ask.
> Je n’y ai pas touché depuis le printemps. Elle ne me l’a plus permis. Elle paie mes études, alors je ne pose pas de questions.

< There is a fresh red mark under his jaw, just where a violin would rest.
> Il a une marque rouge toute fraîche sous la mâchoire, juste là où repose un violon.

< There’s time to look at one thing before the plough gets here. The guard’s van is locked.
> On a le temps d’examiner une seule chose avant l’arrivée du chasse-neige. Le fourgon à bagages est fermé à clé.

< Unlock the guard’s van
> Ouvrir le fourgon à bagages

< Rake out the dining-car stove
> Fouiller les cendres du poêle

< Clues
> Indices

< One crate of claret, one bottle short, and slipper prints. So much for Mr Lisle’s sleeping powder.
> Une caisse de bordeaux, moins une bouteille, et des traces de pantoufles. Voilà pour la poudre de M. Lisle.

< And in the Countess’s trunk, a pawn ticket, dated April. <i>One violin.</i> She has paid the conservatory ever since.
> Et dans la malle de la comtesse, une reconnaissance du mont-de-piété, datée d’avril. <i>Un violon.</i> Depuis, elle paie le conservatoire.

< Four little metal tuners, and a flake of orange varnish. It’s the kind they use in factories.
> Quatre petits tendeurs de métal, et une écaille de vernis orange. Le genre qu’on utilise en usine.

< The train shudders and begins to move. Verrin is forty minutes away.
> Le train tressaille et se met en marche. Verrin est à quarante minutes.
