< Third attempt at Practical Astronomy. All you have to do is count the falling stars, and not touch anything.
> Tercer intento en Astronomía Práctica. Solo tienes que contar las estrellas fugaces y no tocar nada.

< Sign of birth, for the register. Do try to get this one right.
> Signo de nacimiento, para el registro. Procure acertar con este.

< Aries
> Aries

< Taurus
> Tauro

< Gemini
> Géminis

< Cancer
> Cáncer

< Leo
> Leo

< Virgo
> Virgo

< Libra
> Libra

< Scorpio
> Escorpio

< Sagittarius
> Sagitario

< Capricorn
> Capricornio

< Aquarius
> Acuario

< Pisces
> Piscis

< Continue
> Continuar

< Every candidate draws a card. It does not affect the mark. It merely tells me how much to worry.
> Cada aspirante saca una carta. No cuenta para la nota. Solo me indica cuánto debo preocuparme.

< Take the card that feels warm
> Coger la carta que se nota tibia

< Take the one with the least worn edge
> Coger la del borde menos gastado

< It all but jumps into your hand.
> Casi te salta a la mano.

< Nobody ever picks it. That seems worth looking into.
> Nadie la escoge nunca. Parece que vale la pena averiguar por qué.

< The card hangs in the air, face down, enjoying itself.
> La carta flota en el aire, boca abajo, divirtiéndose de lo lindo.

< It turns over. The Magistra looks at it, and quietly moves the good telescope away from you.
> Se da la vuelta. La Magistra la mira y, sin decir nada, aparta de ti el telescopio bueno.

< You have counted forty-one from the glade when the forty-second turns left.
> Llevas contadas cuarenta y una desde el claro cuando la cuadragésima segunda gira a la izquierda.

< You put out your hands. It is only manners.
> Extiendes las manos. Es pura educación.

< It weighs nothing. It says, quite distinctly, “Ow.”
> No pesa nada. Dice, con toda claridad: «Ay».

< Stardust clings to your fingers.\nYou have 5 Magic.
> Polvo de estrellas en tus dedos.\nTienes 5 de magia.

< The light spills out of your hands and stands up. It has copied its evening clothes from a poster.
> La luz se te derrama de las manos y se pone en pie. Ha copiado su traje de etiqueta de un cartel.

< Is this the ground? I’ve heard so much about it.
> ¿Esto es el suelo? Me han hablado tanto de él…

< I leaned out to see who kept getting the count wrong. Three years running. You look up so hopefully.
> Me asomé para ver quién se equivocaba siempre al contar. Tres años seguidos. Miras hacia arriba con tanta esperanza…

< He is shivering, and the edges of him are going out.
> Está tiritando, y los bordes se le están apagando.

< Weave him a coat of stardust
> Tejerle un abrigo de polvo de estrellas

< Give him your school scarf
> Darle tu bufanda de la academia

< Starlight
> Luz estelar

< It is the first spell you have ever cast without thinking of the mark. It is perfect.
> Es el primer hechizo que lanzas sin pensar en la nota. Y es perfecto.

< Who told you that you were bad at this?
> ¿Quién te dijo que esto se te daba mal?

< It itches! Is it meant to? How wonderful.
> ¡Pica! ¿Tiene que picar? ¡Qué maravilla!

< I should mention that we only last one night down here. By morning I’ll be a rather nice pebble.
> Debería mencionar que aquí abajo solo duramos una noche. Por la mañana seré un guijarro bastante mono.

< “I’ll get you home. I promise.”
> «Te llevaré a casa. Te lo prometo».

< “How high, how fast, and how long have we got?”
> «¿A qué altura, a qué velocidad y cuánto tiempo tenemos?»

< You have no idea how. It has never felt less important.
> No tienes ni idea de cómo. Nunca te ha parecido menos importante.

< You open your textbook. For the first time, it looks like it might be about something.
> Abres el libro de texto. Por primera vez, parece que podría tratar de algo.
