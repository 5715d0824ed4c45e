< The agency said one night, good money, some singer. You are plugging in the last cable when some singer walks on.
> La agencia dijo: una noche, buen dinero, una cantante cualquiera. Estás enchufando el último cable cuando sale la cantante cualquiera.

< One, two. Can I have a little more of myself in the monitor?
> Uno, dos. ¿Me ponéis un poco más de mí misma en el monitor?

< You always did want that.
> Eso siempre lo has querido.

< Her hand closes round the microphone. You hear it, forty feet wide.
> Su mano se cierra en torno al micrófono. Lo oyes amplificado, de doce metros de ancho.

< Oh. Hello, you.
> Vaya. Hola, tú.

< Is there a problem with the help? We open with “Kitchen Floor”, and I want it loud.
> ¿Algún problema con el personal? Abrimos con «Kitchen Floor» y la quiero alta.

< You wrote “Kitchen Floor” on hers, at twenty-two. It has one name on the label.
> Escribiste «Kitchen Floor» en el suelo de su cocina, a los veintidós. En el disco solo aparece un nombre.

< Give her the best sound of her life
> Darle el mejor sonido de su vida

< Take off every effect, and let her hear herself
> Quitar todos los efectos y que se oiga tal cual

< Harmony
> Armonía

< You know where her voice is thin and where it catches. You lift it like something asleep. She notices.
> Sabes dónde se le adelgaza la voz y dónde se le quiebra. La levantas como a algo dormido. Ella lo nota.

< Old wounds
> Viejas heridas

< Bare, she sounds twenty-two. She gets as far as the second line.
> Al desnudo, suena como a los veintidós. Llega hasta el segundo verso.

< She finds you on the roof, an hour before the doors.
> Te encuentra en la azotea, una hora antes de que abran las puertas.

< Marsh said your name would go on the second pressing. Then the third. Then I was too ashamed to ask.
> Marsh dijo que tu nombre saldría en la segunda tirada. Luego, en la tercera. Luego me dio demasiada vergüenza preguntar.

< I’ve never spent your half. It’s in an account called Sorry. It’s got rather large.
> Nunca me he gastado tu mitad. Está en una cuenta que se llama Perdón. Ha crecido bastante.

< Sing her the verse she never heard
> Cantarle la estrofa que nunca oyó

< “I don’t want the money. I want you to say it.”
> «No quiero el dinero. Quiero que lo digas».

< You wrote it the night she left. Your voice is nothing much, and the traffic takes half of it.
> La escribiste la noche en que se fue. Tu voz no es gran cosa, y el tráfico se lleva la mitad.

< By the last line she has found the harmony. She is standing so close that you feel it in your own ribs.
> Al llegar al último verso, ella ha encontrado la armonía. Está tan cerca que la sientes en tus propias costillas.

< He’d drop me by morning.
> Me echaría antes del amanecer.

< Yes.
> Sí.

< Nine o’clock. The lights go down, and she does not start.
> Las nueve. Se apagan las luces, y ella no empieza.

< I didn’t write this song. The person who did is at the back, in the dark, making me sound good. As usual.
> Yo no escribí esta canción. Quien la escribió está al fondo, a oscuras, haciendo que yo suene bien. Como siempre.

< There’s a third verse. I only heard it today, and I can’t do it alone.
> Hay una tercera estrofa. La he oído hoy por primera vez, y no puedo cantarla sola.

< Marsh is running towards your desk, drawing a finger across his throat.
> Marsh corre hacia tu mesa de mezclas, pasándose un dedo por el cuello.

< You put your hand on the fader, and push it <i>up</i>.
> Pones la mano en el fader y lo <i>subes</i>.
