< The Duchess of Marle receives forty invitations a week and accepts none. You are the reason she is thought so witty.
> La duquesa de Marle recibe cuarenta invitaciones a la semana y no acepta ninguna. Gracias a ti tiene fama de ingeniosa.

< Lord Ashby again. That is twelve times he has asked to see my ferns. I have no ferns.
> Otra vez lord Ashby. Ya van doce veces que pide ver mis helechos. No tengo helechos.

< Refuse him, Miss Finch. And do it so that it takes.
> Recháselo, señorita Finch. Y que esta vez surta efecto.

< “The ferns are not at home.”
> «Los helechos no están en casa».

< “No.”
> «No».

< Eloquence
> Elocuencia

< You add that they are in mourning for a geranium. His answer comes within the hour, with a wreath.
> Añades que están de luto por un geranio. Su respuesta llega antes de una hora, con una corona de flores.

< His answer comes within the hour. <i>“Your shortest yet, and I have read it nine times. Are you unwell?”</i>
> Su respuesta llega antes de una hora. <i>«La más breve hasta ahora, y la he leído nueve veces. ¿Se encuentra usted mal?»</i>

< You put it with the others, in the drawer where you are not keeping them.
> La guardas con las demás, en el cajón donde no las estás guardando.

< Lord Ashby, miss. I told him that Her Grace was out, and he said “Oh, good.”
> Lord Ashby, señorita. Le he dicho que la señora duquesa había salido, y ha contestado: «Ah, estupendo».

< Forgive me. I sat beside the Duchess at dinner on Tuesday, and quoted her own letter to her.
> Perdóneme. El martes me senté junto a la duquesa en la cena y le cité su propia carta.

< She asked if it was Latin. So I have come to find who it is that I’ve been in love with since Easter.
> Me preguntó si era latín. Así que he venido a averiguar de quién estoy enamorado desde Pascua.

< There is ink on your second finger. He is taking great care not to look at it.
> Tienes tinta en el dedo corazón. Él pone mucho cuidado en no mirarlo.

< “I only sharpen the pens, my lord.”
> «Yo solo afilo las plumas, milord».

< “You keep spelling fern with two Rs.”
> «Sigue escribiendo helecho sin hache».

< Then they are the sharpest in England, and I have the scars.
> Entonces son las más afiladas de Inglaterra, y tengo las cicatrices.

< Only since I found that you would write back to correct it.
> Solo desde que descubrí que usted me contestaría para corregirme.

< I have thirty pounds a year and no family. You would be laughed at.
> Tengo treinta libras al año y ninguna familia. Se reirían de usted.

< By you, I hoped. Daily.
> Usted, confiaba yo. Todos los días.

< Write him one letter in your own name
> Escribirle una carta con tu propio nombre

< “You may ask a thirteenth time.”
> «Puede pedirlo una decimotercera vez».

< You sit down, and he stands at the window with his hat. For the first time in your life you cannot think of a word.
> Te sientas, y él espera junto a la ventana con el sombrero. Por primera vez en tu vida, no se te ocurre ni una palabra.

< <i>“Miss Finch regrets nothing.”</i> You blot it, and carry it the four steps yourself.
> <i>«La señorita Finch no lamenta nada».</i> Pasas el secante y le llevas la nota tú misma, a cuatro pasos.

< He reads it once. He turns out to have nothing clever to say either, and there is a better use for the silence.
> La lee una vez. Resulta que él tampoco tiene nada ingenioso que decir, y hay un uso mejor para el silencio.

< I shall go home and do it at once. No, I have a pencil. May I lean on your desk?
> Me iré a casa y lo haré enseguida. No, tengo un lápiz. ¿Me permite apoyarme en su escritorio?

< At last. Do you know how tiresome it is, pretending to mistake English for Latin?
> Por fin. ¿Sabe lo agotador que es fingir que una confunde el inglés con el latín?

< For a wedding present, she sends ferns.
> Como regalo de boda, envía helechos.
