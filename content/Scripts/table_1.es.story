< first_scene
> first_scene

< You run the bakery on Quay Street. Sam runs the coffee bar next door. You share a wall, an awning and a grudge.
> Llevas la panadería de Quay Street. Sam lleva la cafetería de al lado. Compartís una pared, un toldo y un rencor.

< have you seen the paper. DON’T look at the paper
> has visto el periódico. NO mires el periódico

< “Mrs Crane will today review Quay Street’s sweethearts, whose two little shops beat as one”
> «Hoy la señora Crane reseñará a los enamorados de Quay Street, cuyas dos tiendecitas laten como una sola»

< Our two little WHAT
> Nuestras dos QUÉ

< she’s closed four restaurants this year. but she LOVES love
> este año ha hecho cerrar cuatro restaurantes. pero le ENCANTA el amor

< I’ll ring them and correct it.
> Llamo y que lo rectifiquen.

< Is it too late to emigrate?
> ¿Es tarde para emigrar?

< she just got off the bus babe
> se acaba de bajar del autobús cari

< I want it known that I would rather be closed down.
> Que conste que prefiero que me cierren.

< Your rent’s gone up too, hasn’t it?
> A ti también te han subido el alquiler, ¿a que sí?

< …How long have we been together?
> …¿Cuánto tiempo llevamos juntos?

< “Two years. You cried at my brioche.”
> «Dos años. Lloraste con mi brioche».

< “A week, and it’s going badly.”
> «Una semana, y va fatal».

< Spark
> Chispa

< It was hay fever. It was one time. How do you even know about that?
> Era alergia al polen. Fue una sola vez. ¿Y tú cómo sabes eso?

< Good. Stick close to the truth.
> Bien. Cíñete a la verdad.

< I do not want a menu. Bring me the one thing that tastes of the two of you.
> No quiero la carta. Tráiganme lo único que sepa a los dos.

< Lemon tart and black coffee
> Tarta de limón y café solo

< A cardamom bun and a flat white
> Un bollo de cardamomo y un flat white

< Sharp, and bitter, and each makes the other bearable. Yes. I was married for thirty years.
> Ácida la una, amargo el otro, y cada uno hace soportable al otro. Sí. Yo estuve casada treinta años.

< Far softer than it looks. I suspect that goes for the young man too.
> Mucho más tierno de lo que parece. Sospecho que al joven le pasa lo mismo.

< Now, sir. What did you first notice about her?
> Y ahora, caballero. ¿En qué se fijó primero de ella?

< You brace yourself. He has a list. He has read you parts of it through the wall.
> Te preparas para lo peor. Él tiene una lista. Te ha leído trozos a través de la pared.

< She sings at four in the morning, when she thinks the street’s empty. Flat. Always the same song.
> Canta a las cuatro de la mañana, cuando cree que la calle está vacía. Desafinando. Siempre la misma canción.

< I don’t need to open till seven. I’ve been coming in at four since March.
> Yo no tengo que abrir hasta las siete. Llevo viniendo a las cuatro desde marzo.

< Take his hand, for the critic
> Cogerle la mano, de cara a la crítica

< Whisper, “Nice touch.”
> Susurrar: «Buen detalle».

< His thumb moves over an old oven burn on your wrist, as though he already knew where it was.
> Su pulgar recorre una vieja quemadura de horno en tu muñeca, como si ya supiera dónde estaba.

< Mrs Crane has been looking at her plate for some time. Neither of you lets go.
> La señora Crane lleva un buen rato mirando su plato. Ninguno de los dos se suelta.

< Yes. Made it up on the spot.
> Sí. Me lo he inventado sobre la marcha.

< That night, wiping down, you catch yourself humming. You stop.
> Esa noche, mientras limpias el mostrador, te sorprendes tarareando. Paras.

< On the other side of the wall, very quietly, somebody finishes the line.
> Al otro lado de la pared, muy bajito, alguien termina el verso.
