< The Verrin sleeper has been stuck in a drift since eleven. At midnight, somebody screams in first class.
> El coche cama de Verrin lleva atascado en un ventisquero desde las once. A medianoche, alguien grita en primera clase.

< Sorry, Inspector. I know it’s your night off. It’s a violin, and it’s worth more than the train.
> Perdone que le moleste en su noche libre. Es un violín, y vale más que el tren.

< Gone from the Countess’s compartment. The case is still there. Three passengers, and no tracks in the snow.
> Ha desaparecido del compartimento de la condesa. El estuche sigue allí. Tres pasajeros, y ni una huella en la nieve.

< Question the dealer
> Interrogar al marchante

< Question the Countess
> Interrogar a la condesa

< Question the pupil
> Interrogar al alumno

< The sergeant’s notes are brief, and smell of cocoa.
> Las notas del sargento son breves y huelen a cacao.

< I took a powder at ten and slept like a bishop. I heard nothing.
> Me tomé unos polvos a las diez y dormí como un bendito. No oí nada.

< A pity. I was to value it in Verrin for the insurance. She has put me off three times.
> Una lástima. Tenía que tasarlo en Verrin para el seguro. Me ha dado largas tres veces.

< His slippers are wet, and there is a corkscrew in his dressing gown.
> Tiene las zapatillas mojadas y un sacacorchos en el batín.

< The sergeant has underlined her title twice.
> El sargento ha subrayado su título dos veces.

< I sat here in the dining car from nine, by the stove. I have not stirred.
> Estuve aquí sentada, en el vagón restaurante, desde las nueve, junto a la estufa. No me he movido.

< It was my husband’s. I would sooner sell my teeth.
> Era de mi marido. Antes vendería mis dientes.

< Her pearls are paste. There is soot on her glove, and a curl of thin wire caught in her shawl.
> Sus perlas son de bisutería. Tiene hollín en el guante y un rizo de alambre fino enganchado en el chal.

< Under “occupation”, the sergeant has written “thin”.
> En «profesión», el sargento ha escrito «flaco».

< I haven’t touched it since spring. She stopped letting me. She pays my fees, so I don’t ask.
> No lo toco desde la primavera. Dejó de permitírmelo. Ella me paga las clases, así que no pregunto.

< There is a fresh red mark under his jaw, just where a violin would rest.
> Tiene una marca roja reciente bajo la mandíbula, justo donde se apoyaría un violín.

< There’s time to look at one thing before the plough gets here. The guard’s van is locked.
> Hay tiempo para mirar una sola cosa antes de que llegue la quitanieves. El furgón de equipajes está cerrado.

< Unlock the guard’s van
> Abrir el furgón de equipajes

< Rake out the dining-car stove
> Rebuscar en la estufa del vagón restaurante

< Clues
> Pistas

< One crate of claret, one bottle short, and slipper prints. So much for Mr Lisle’s sleeping powder.
> Una caja de clarete con una botella de menos, y huellas de zapatillas. Menudos polvos para dormir los del señor Lisle.

< And in the Countess’s trunk, a pawn ticket, dated April. <i>One violin.</i> She has paid the conservatory ever since.
> Y en el baúl de la condesa, una papeleta de empeño con fecha de abril. <i>Un violín.</i> Desde entonces ha pagado el conservatorio.

< Four little metal tuners, and a flake of orange varnish. It’s the kind they use in factories.
> Cuatro afinadores metálicos diminutos y una escama de barniz naranja. Del que usan en las fábricas.

< The train shudders and begins to move. Verrin is forty minutes away.
> El tren se estremece y se pone en marcha. Verrin está a cuarenta minutos.
