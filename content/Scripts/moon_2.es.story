< Ten to one. The opal is gone, the only key is yours, and a stranger is typing.
> La una menos diez. El ópalo ha desaparecido, la única llave es tuya y un desconocido está escribiendo.

< It takes the stranger a very long time.
> Y tarda una eternidad.

< MY BATTERY SAYS 2. ASK QUICKLY
> ME QUEDA UN 2 DE BATERÍA. PREGUNTA RÁPIDO

< What did you see?
> ¿Qué has visto?

< Tell me your name, or I show this to Noor.
> Dime cómo te llamas o se lo enseño a Noor.

< Say nothing
> No contestar

< Wit
> Ingenio

< A TORCH IN THE TOWER. QUARTER PAST TEN
> UNA LINTERNA EN LA TORRE. A LAS DIEZ Y CUARTO

< THEN THE WINDOW OPENED AND SOMETHING WAS THROWN OUT
> LUEGO SE ABRIÓ LA VENTANA Y TIRARON ALGO

< Nerve
> Audacia

< YOU SOUND LIKE HER
> HABLAS COMO ELLA

< NO. BUT THERE WAS A TORCH UP THERE AT QUARTER PAST TEN AND SOMETHING WENT OUT OF THE WINDOW
> NO. PERO A LAS DIEZ Y CUARTO HABÍA UNA LINTERNA ALLÍ ARRIBA Y ALGO SALIÓ POR LA VENTANA

< HELLO. IS THIS ON
> HOLA. ESTO VA

< TORCH IN TOWER QUARTER PAST TEN. SOMETHING THROWN FROM WINDOW
> LINTERNA EN TORRE DIEZ Y CUARTO. ALGO TIRADO POR VENTANA

< AND MIND THE THIRD WHEEL. SHE STICKS IN WET WEATHER
> Y OJO CON LA TERCERA RUEDA. CON HUMEDAD SE ATASCA

< How could you possibly know that?
> ¿Y tú cómo puedes saber eso?

< The message is not delivered.
> El mensaje no llega.

< A quarter past ten. And a lock with no scratches.
> Las diez y cuarto. Y una cerradura sin un rasguño.

< You turn the key over in the lamplight, and remember picking something out of its teeth.
> Le das vueltas a la llave a la luz de la lámpara y recuerdas que le quitaste algo de los dientes.

< Green wax. Oh, you idiot. Somebody took an impression.
> Cera verde. Seré tonta. Alguien sacó un molde.

< There is a second key. It was made before this one ever reached you.
> Hay una segunda llave. La hicieron antes de que esta llegara a tus manos.

< The lobby is black. As you cross it your torch brushes the glass dome, and a green spark skates over the ceiling.
> El vestíbulo está a oscuras. Al cruzarlo, tu linterna roza la campana de cristal y una chispa verde patina por el techo.

< Suspects generally stay in their rooms. It’s considered good manners.
> Los sospechosos suelen quedarse en su habitación. Se considera de buena educación.

< She is sitting on the stairs with her shoes off, eating the hotel’s mints in order of size.
> Está sentada en la escalera, descalza, comiéndose los caramelos de menta del hotel por orden de tamaño.

< There was wax in the key when it came. Who had it before me?
> La llave llegó con cera. ¿Quién la tuvo antes que yo?

< Now that is a good question. It left Madame’s jewel box a fortnight ago.
> Eso sí que es una buena pregunta. Salió del joyero de Madame hace quince días.

< Pell had it a day, for the catalogue. Theo had it in his desk a week. Idris took it to the post.
> Pell la tuvo un día, para el catálogo. Theo, una semana en su escritorio. Idris la llevó a correos.

< And all three were out of the ballroom at a quarter past ten. Pell says a headache. The others won’t say.
> Y los tres estaban fuera del salón a las diez y cuarto. Pell dice que por una jaqueca. Los otros no lo dicen.

< You’ve searched?
> ¿Lo has registrado todo?

< Every room, every trunk, and the bishop. It’s nowhere.
> Todas las habitaciones, todos los baúles y al obispo. No está en ninguna parte.

< Show her the messages
> Enseñarle los mensajes

< Keep the stranger to yourself
> No contarle lo del desconocido

< Noor grows closer
> Noor se acerca

< You’ve just handed evidence to the woman building a case against you.
> Acabas de darle pruebas a la mujer que está montando un caso contra ti.

< I liked how you were building it.
> Me gustaba cómo lo estabas montando.

< There’s something you aren’t telling me.
> Hay algo que no me estás contando.

< I never show a movement until it runs.
> Nunca enseño un mecanismo hasta que funciona.

< She moves her shoes off the step beside her. It may be the most reckless thing she has done all year.
> Aparta los zapatos del escalón de al lado. Puede que sea lo más temerario que ha hecho en todo el año.

< Sit with her in the dark
> Sentarte con ella a oscuras

< “I have a pianist to question.”
> «Tengo que interrogar a un pianista».

< The step is narrow. Her shoulder is warm through the coat.
> El escalón es estrecho. Su hombro está tibio a través del abrigo.

< I believed someone once. Lovely eyes. She got away with a Dutch seascape and my good umbrella.
> Una vez me fie de alguien. Unos ojos preciosos. Se largó con una marina holandesa y mi paraguas bueno.

< So now I check. I’ve checked you four times tonight, and you keep coming out honest.
> Así que ahora compruebo. Te he comprobado cuatro veces esta noche y sigues saliendo honrada.

< You could check again.
> Podrías comprobarlo otra vez.

< She takes your wrist and lays two fingers on the pulse. Neither of you mentions the result.
> Te toma la muñeca y te pone dos dedos en el pulso. Ninguna de las dos menciona el resultado.

< A tip, then. Liars rehearse what they did. They forget to rehearse what they <i>know</i>.
> Un consejo, entonces. Los mentirosos ensayan lo que hicieron. Se les olvida ensayar lo que <i>saben</i>.

< Five hours. I’d like very much to be wrong about you.
> Cinco horas. Me encantaría equivocarme contigo.

< Theo is alone among the stacked chairs, playing with one finger. There is a luggage label tied to the piano.
> Theo está solo entre las sillas apiladas, tocando con un dedo. Hay una etiqueta de equipaje atada al piano.

< I dance with one woman all year, and she’s wanted by the police by midnight.
> Bailo con una sola mujer en todo el año, y a medianoche ya la busca la policía.

< If you’ve come to confess, do it softly. I have a head like a bucket.
> Si vienes a confesar, hazlo bajito. Tengo la cabeza como un bombo.

< It’s a pianola. It played, and you left. Where did you go, Theo?
> Es una pianola. Tocaba sola y tú te fuiste. ¿Adónde fuiste, Theo?

< I’d rather be arrested.
> Prefiero que me detengan.

< Read the label
> Leer la etiqueta

< Sit down, and play the other hand
> Sentarte a tocar a cuatro manos

< “Then I’ll wake your grandmother.”
> «Pues despertaré a tu abuela».

< “Sold. Collect Monday.” You were out meeting a buyer.
> «Vendido. Recoger el lunes». Habías quedado con un comprador.

< Theo grows closer
> Theo se acerca

< You know one tune, badly. He puts a bass line under it, and somewhere in the second verse he gives in.
> Te sabes una canción, y mal. Él le pone un bajo y, hacia la segunda estrofa, se rinde.

< You are a terrible person. Come back. Please.
> Eres una persona horrible. Vuelve. Por favor.

< I sold it to a dentist, in the pantry. The staff haven’t been paid since June.
> Se lo vendí a un dentista, en la despensa. Al personal no se le paga desde junio.

< It was my mother’s. Grandmother thinks it’s going away to be tuned.
> Era de mi madre. La abuela cree que se lo llevan a afinar.

< I had an audition once, you know. Vienna. Then the roof went, and I thought, I’ll just stay until spring.
> Una vez tuve una audición, ¿sabes? En Viena. Luego se hundió el tejado y pensé: me quedo hasta la primavera.

< How long ago?
> ¿Hace cuánto?

< Nine springs. They’ve all been very nice.
> Nueve primaveras. Todas muy agradables.

< “You’re allowed to want something, Theo.”
> «Tienes derecho a querer algo, Theo».

< “I’ll need the dentist’s name.”
> «Necesitaré el nombre del dentista».

< Am I? Then I had better warn you that I’ve started.
> ¿Ah, sí? Entonces más vale que te avise: ya he empezado.

< He says it to the keys. The tips of his ears have gone red.
> Se lo dice a las teclas. Se le han puesto rojas las puntas de las orejas.

< Room twelve. You and Miss Haddad should go into business.
> Habitación doce. La señorita Haddad y tú deberíais montar un negocio.

< The dentist, woken, confirms it with some force. You slide a note under Noor’s door.
> El dentista, recién despertado, lo confirma con cierta vehemencia. Deslizas una nota bajo la puerta de Noor.

< Whatever fell from the tower fell on the seaward side. You go down two hundred steps in the rain.
> Lo que cayera de la torre cayó del lado del mar. Bajas doscientos escalones bajo la lluvia.

< Both shoes this time. You’re improving.
> Esta vez con los dos zapatos. Vas mejorando.

< Do you ever go anywhere dry?
> ¿Tú nunca vas a ningún sitio sin mojarte?

< If it’s about the thing that nearly brained me, it’s on the bench.
> Si es por lo que casi me abre la cabeza, está en el banco.

< It is your yellow duster. Inside is a heap of curved white splinters.
> Es tu gamuza amarilla. Dentro hay un montón de astillas blancas y curvas.

< They’ve <i>smashed</i> it?
> ¿La han <i>hecho añicos</i>?

< You hold a piece to the lantern. No fire, no colour. It’s as dull as an egg.
> Acercas un trozo al farol. Ni fuego ni color. Tan apagado como un huevo.

< No. This is glass. What were you doing under the tower at a quarter past ten?
> No. Esto es vidrio. ¿Qué hacías al pie de la torre a las diez y cuarto?

< Signalling the shore. One flash for “she’s well”. I do it every night.
> Hacer señales a la orilla. Un destello quiere decir «está bien». Lo hago todas las noches.

< My grandfather has a telescope and no sense. Elias Maren. He built your clock. She doesn’t know I’m his.
> Mi abuelo tiene un telescopio y ni pizca de sentido común. Elias Maren. Él construyó tu reloj. Ella no sabe que soy su nieto.

< Does he type in capitals?
> ¿Escribe en mayúsculas?

< I gave him the number on your toolbox. For <i>emergencies</i>.
> Le di el número de tu caja de herramientas. Para <i>emergencias</i>.

< The opal was his mother’s. He lent it to Odile until she had an answer for him. He asked in a letter.
> El ópalo era de su madre. Se lo prestó a Odile hasta que ella le diera una respuesta. Se lo pidió por carta.

< She never replied. So he moved one mile away and has been getting over it ever since.
> Ella nunca contestó. Así que él se fue a vivir a una milla de aquí y desde entonces lo está superando.

< “You could have taken it. You didn’t.”
> «Podías habértela llevado. No lo hiciste».

< “That’s a motive, Idris.”
> «Eso es un móvil, Idris».

< Idris grows closer
> Idris se acerca

< I thought about it. All the way to the post office. How do you know I didn’t?
> Lo pensé. Todo el camino hasta correos. ¿Cómo sabes que no lo hice?

< You were careful with my toolbox.
> Tuviste cuidado con mi caja de herramientas.

< It’s a good one. I’d suspect me.
> Y de los buenos. Yo sospecharía de mí.

< But nobody can throw a thing from a tower and stand underneath it. The bruise on his shoulder is coming up nicely.
> Pero nadie puede tirar algo desde una torre y estar debajo a la vez. El moratón de su hombro va cogiendo buen color.

< A gust comes through the arch, and your teeth begin to chatter. He is already unbuttoning his coat.
> Entra una ráfaga por el arco y te empiezan a castañetear los dientes. Él ya se está desabrochando el abrigo.

< Share the coat until the rain eases
> Compartir el abrigo hasta que amaine

< Borrow it, and promise to bring it back
> Pedírselo prestado y prometer devolverlo

< “No time. I know why the clock stopped.”
> «No hay tiempo. Sé por qué se paró el reloj».

< It smells of tar and oranges. There is room for two, provided that neither of you is sensible.
> Huele a brea y a naranjas. Hay sitio para dos, siempre que ninguno de los dos sea sensato.

< I always thought he was a fool. Forty years, over somebody he met on a causeway.
> Siempre pensé que era un tonto. Cuarenta años así, por alguien a quien conoció en una calzada.

< And now?
> ¿Y ahora?

< Now I think it might run in the family.
> Ahora creo que puede que sea cosa de familia.

< The rain eased some time ago. He is a man who notices weather, and he has not said a word.
> Hace rato que amainó. Es un hombre que se fija en el tiempo, y no ha dicho ni una palabra.

< We’ve had bad luck lending things in my family. Take it anyway.
> En mi familia no hemos tenido suerte prestando cosas. Llévatelo de todos modos.

< A letter that never came. A clock that stopped that same night. You are already running.
> Una carta que nunca llegó. Un reloj que se paró esa misma noche. Ya estás corriendo.

< Four in the morning. You lay the wheels out on the floor in order, like a sentence.
> Las cuatro de la madrugada. Colocas las ruedas en el suelo, en orden, como una frase.

< Behind the third there is a little brass drawer, with a slot on the stair side. A postbox for two.
> Detrás de la tercera hay un cajoncito de latón con una ranura del lado de la escalera. Un buzón para dos.

< A whole summer of notes lies inside, tied in ribbon. One more was posted after them, in a man’s square hand.
> Dentro hay todo un verano de notas atadas con una cinta. Después echaron una más, con una letra de hombre, cuadrada.

< That one slipped. It has been caught in the teeth of the third wheel for forty years, and it is still sealed.
> Esa se escurrió. Lleva cuarenta años atrapada entre los dientes de la tercera rueda y sigue cerrada.

< Leave it sealed. It’s hers.
> Dejarla cerrada. Es suya.

< Read it. It may be evidence.
> Leerla. Puede ser una prueba.

< You smooth the tooth marks with your thumb and put it away, next to the key.
> Alisas con el pulgar las marcas de los dientes y la guardas junto a la llave.

< <i>“Marry me, or send back the moon. If I hear nothing, I shall understand, and not trouble you again.”</i>
> <i>«Cásate conmigo o devuélveme la luna. Si no sé nada de ti, lo entenderé y no volveré a molestarte».</i>

< It is proof of who owns the opal. It feels like having walked in on someone praying.
> Es la prueba de a quién pertenece el ópalo. Te sientes como si hubieras sorprendido a alguien rezando.

< You rebuild the works, and your hands think while you do it.
> Vuelves a montar la maquinaria, y tus manos piensan mientras tanto.

< A thief who brought glass to a clock meant to swap it. But you had tightened the cradle, and the glass would not fit.
> Quien trae vidrio a un reloj piensa darle el cambiazo. Pero tú habías ajustado el soporte, y el vidrio no encajaba.

< So out of the window it went, duster and all. Long before anybody else came up.
> Así que salió por la ventana, con gamuza y todo. Mucho antes de que subiera nadie más.

< Wait. Then how did…
> Un momento. Entonces, ¿cómo…?

< Something somebody said at midnight drops into place, with a click you can almost hear.
> Algo que alguien dijo a medianoche encaja en su sitio, con un clic que casi se oye.

< Far below, the sea is letting go of the road. There are headlights on the shore.
> Muy abajo, el mar va soltando el camino. Hay faros en la orilla.
