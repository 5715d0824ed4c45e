< Hairpin
> Hairpin

< Twenty to six. You have rung the breakfast gong, and the Halcyon has come down in its dressing gowns.
> Las seis menos veinte. Has tocado el gong del desayuno y el Halcyon ha bajado en bata.

< Only Pell is dressed. His cases stand by the door, and he is folding tissue paper for the glass dome.
> Solo Pell está vestido. Tiene las maletas junto a la puerta y está doblando papel de seda para la campana de cristal.

< The police are on the causeway. You have about ten minutes, and the floor.
> La policía ya viene por la calzada. Tienes unos diez minutos, y la palabra.

< Noor grows closer
> Noor se acerca

< You trusted me with your stranger. So, for ten minutes, I’m trusting you.
> Me confiaste lo de tu desconocido. Así que, durante diez minutos, yo confío en ti.

< Your mouth is dry. You look for one face to say it to.
> Tienes la boca seca. Buscas una cara a la que decírselo.

< Theo
> Theo

< Idris
> Idris

< Noor
> Noor

< Your own, in the lobby mirror
> La tuya, en el espejo del vestíbulo

< Theo grows closer
> Theo se acerca

< Take it slowly. If you lose your place, I’ll faint and cause a diversion.
> Despacio. Si te pierdes, me desmayo y creo una distracción.

< Idris grows closer
> Idris se acerca

< You’ve crossed worse. I was there.
> Has cruzado cosas peores. Yo estaba allí.

< She caps her pen and puts it away. You have never been paid such a compliment.
> Tapa la pluma y la guarda. Nunca te han hecho un cumplido así.

< Nerve
> Audacia

< She has oil on her chin and has not slept. She looks as though she knows what she’s doing.
> Tiene grasa en la barbilla y no ha dormido. Parece que sabe lo que hace.

< There are two keys. The second was copied in wax by somebody who handled the first.
> Hay dos llaves. La segunda la copió en cera alguien que tuvo la primera en las manos.

< That person climbed the tower at a quarter past ten. And at midnight, they made a mistake.
> Esa persona subió a la torre a las diez y cuarto. Y a medianoche cometió un error.

< Your wit sharpens the memory.
> Tu ingenio aviva el recuerdo.

< You can see it exactly. A locked case, a bare cradle, nothing else. And somebody describing what wasn’t there.
> Lo ves con toda claridad. Una vitrina cerrada, un soporte desnudo, nada más. Y alguien describiendo lo que no estaba.

< “It was Theo.”
> «Fue Theo».

< “It was Idris.”
> «Fue Idris».

< “It was Mr Pell.”
> «Fue el señor Pell».

< Theo is hurt
> Theo está dolido

< I was in the pantry with a dentist. I told you that. I haven’t told anyone else.
> Estaba en la despensa con un dentista. Te lo conté. No se lo he contado a nadie más.

< He doesn’t even sound angry. You would give a great deal to have the last ten seconds back.
> Ni siquiera parece enfadado. Darías cualquier cosa por recuperar los últimos diez segundos.

< Idris is hurt
> Idris está dolido

< And then I ran down ninety-one steps and dropped it on my own shoulder.
> Y luego bajé corriendo noventa y un escalones y me lo dejé caer en el hombro.

< He looks away, out to sea. Think. Who <i>knew</i> something?
> Aparta la mirada, hacia el mar. Piensa. ¿Quién <i>sabía</i> algo?

< How thrilling. The mechanic has a theory. Has she, by any chance, a reason?
> Qué emocionante. La mecánica tiene una teoría. ¿Tendrá también, por casualidad, un motivo?

< “You had the key for a day.”
> «Usted tuvo la llave un día».

< “You knew about the duster.”
> «Usted sabía lo de la gamuza».

< “You knew what it was worth.”
> «Usted sabía lo que valía».

< And young Varenne for a week, and the boatman for an afternoon. Do go on.
> Y el joven Varenne, una semana, y el barquero, una tarde. Siga, siga.

< Wit
> Ingenio

< “Left under a duster, like a budgerigar.” It was a good line. I’ve been thinking about it all night.
> «Tapados con una gamuza, como un periquito». Una frase muy buena. Llevo toda la noche pensando en ella.

< It is on the cover of the catalogue, madam.
> Figura en la portada del catálogo, señora.

< I covered the moon when I was alone. I told nobody. By midnight that duster was down in the boathouse.
> Tapé la luna cuando estaba sola. No se lo dije a nadie. A medianoche, esa gamuza ya estaba abajo, en el cobertizo.

< Only two people ever saw it there, Mr Pell. I’m the other one.
> Solo dos personas la vieron allí, señor Pell. La otra soy yo.

< Oh, that’s <i>lovely</i>.
> Ay, qué <i>preciosidad</i>.

< A figure of speech. I have been searched to the skin. If I took it, where is it?
> Una forma de hablar. Me han registrado hasta la piel. Si me la llevé, ¿dónde está?

< “In the piano.”
> «En el piano».

< “You threw it down to a boat.”
> «La tiró a una barca».

< “You’re about to wrap it in tissue paper.”
> «Está a punto de envolverla en papel de seda».

< I looked. One hairpin and a very old sandwich. Think about what was on that slipway.
> Ya miré. Una horquilla y un bocadillo muy viejo. Piensa en lo que había en esa rampa.

< In that sea? All that came down was glass.
> ¿Con ese mar? Lo único que cayó fue vidrio.

< Your copy is lying in the boathouse in fifty pieces. So what is <i>that</i>?
> Su copia está en el cobertizo, hecha cincuenta pedazos. Entonces, ¿qué es <i>eso</i>?

< You pull the cord of the great curtains. The first light of Sunday crosses the lobby and touches the dome.
> Tiras del cordón de las grandes cortinas. La primera luz del domingo cruza el vestíbulo y toca la campana.

< The whole ceiling catches green fire.
> Todo el techo se prende de fuego verde.

< There you are, my dear.
> Ahí estás, querida.

< The one thing in the building he could carry out under my nose. It’s even on his receipt.
> Lo único del edificio que podía sacar delante de mis narices. Hasta figura en su recibo.

< Thirty years of selling lovely things to people who cannot tell them from glass.
> Treinta años vendiendo cosas preciosas a gente que no las distingue del vidrio.

< Well. If I am not to have it…
> En fin. Si no ha de ser para mí…

< He sweeps the dome off its stand. The moon goes up, turning, over forty feet of marble.
> Barre la campana de su pedestal. La luna sale volando, girando, sobre doce metros de mármol.

< Dive for it
> Lanzarte a por ella

< Kick a bucket under it
> Ponerle un cubo debajo de una patada

< Your nerve holds.
> Tu audacia no flaquea.

< You are moving before you have decided to. You slide the last two yards on your ribs, arm out.
> Te mueves antes de decidirlo. Te deslizas los dos últimos metros sobre las costillas, con el brazo estirado.

< It lands in your palm as if it had been wound up and set to.
> Te cae en la palma como si le hubieran dado cuerda para eso.

< You hesitate for one tick, and it glances off your fingertips, sideways, into the nearest bucket.
> Dudas un tic, y te rebota en la punta de los dedos y cae de lado en el cubo más cercano.

< I have always said those were well placed.
> Siempre he dicho que estaban bien puestos.

< Your wit finds the spot.
> Tu ingenio da con el sitio.

< A falling weight is only a pendulum with no string. You know where it will be before it does.
> Un peso que cae no es más que un péndulo sin cuerda. Sabes dónde va a estar antes que él.

< <i>Plunk.</i>
> <i>Plof.</i>

< You are a foot out. Odile, without rising from her chair, extends her shawl and fields it like an egg.
> Fallas por un palmo. Odile, sin levantarse de la silla, extiende el chal y la atrapa como si fuera un huevo.

< Convent cricket. One never loses it.
> Críquet de convento. Eso no se pierde nunca.

< Pell makes it through the door and twenty yards down the causeway, where he meets the police coming the other way.
> Pell logra cruzar la puerta y bajar veinte metros por la calzada, donde se topa con la policía, que viene en sentido contrario.

< Not one wrong step. There’s a reward on those other three sales, and I’m putting your name on it.
> Ni un paso en falso. Hay una recompensa por esas otras tres subastas, y voy a poner tu nombre en ella.

< You took the scenic route, but you got there. We’ll call the reward half yours.
> Has dado un rodeo, pero has llegado. Digamos que la mitad de la recompensa es tuya.

< Odile climbs all ninety-one steps to watch you put the moon back. You wait until she has sat down.
> Odile sube los noventa y un escalones para verte devolver la luna a su sitio. Esperas a que se haya sentado.

< I found what stopped it. It’s addressed to you.
> He encontrado lo que lo paró. Va dirigida a usted.

< “I read it. I’m sorry.”
> «La he leído. Lo siento».

< Say nothing about the seal
> No decir nada del sello

< Then you have known my business two hours longer than I have. Is it good?
> Entonces conoces mis asuntos desde dos horas antes que yo. ¿Es buena?

< It’s very good.
> Es muy buena.

< You mend clocks better than you mend envelopes, child. Never mind.
> Arreglas los relojes mejor que los sobres, niña. No importa.

< Still sealed. You might have cleared your name with this, and you left it sealed.
> Sigue cerrada. Podrías haber limpiado tu nombre con ella, y la dejaste cerrada.

< She touches your cheek. Then she breaks the wax.
> Te toca la mejilla. Luego rompe el lacre.

< She reads it twice. It is only two lines long.
> La lee dos veces. Solo tiene dos líneas.

< I looked in that drawer every day for a year. I never thought to look behind it.
> Miré en ese cajón todos los días durante un año. Nunca se me ocurrió mirar detrás.

< Oh, the <i>stupid</i> man. Where did he go? Australia, I always imagined.
> Ay, qué hombre más <i>tonto</i>. ¿Adónde se fue? Siempre me lo imaginé en Australia.

< The white cottage by the sign. He has a telescope.
> A la casita blanca junto al cartel. Tiene un telescopio.

< Forty years. What on earth does one say?
> Cuarenta años. ¿Qué demonios se dice en estos casos?

< “Say yes. Start the clock, and he’ll know.”
> «Dígale que sí. Ponga el reloj en marcha y lo sabrá».

< “Say what happened. It was only a wheel.”
> «Cuéntele lo que pasó. Solo fue una rueda».

< With the whole coast listening? How vulgar. Show me what to push.
> ¿Con toda la costa escuchando? Qué ordinariez. Enséñame qué hay que empujar.

< Only a wheel. Yes. I find I can forgive a wheel. Show me what to push.
> Solo una rueda. Sí. Veo que a una rueda puedo perdonarla. Enséñame qué hay que empujar.

< You put her hand on the pendulum, and take yours away.
> Le pones la mano en el péndulo y retiras la tuya.

< Tick.
> Tic.

< The dial turns. The moon swings up into the morning, and the bell strikes six across the water.
> La esfera gira. La luna asciende hacia la mañana y la campana da las seis sobre el agua.

< On the far shore a very small figure comes out of a white cottage, without a hat, and starts to run.
> En la otra orilla, una figura diminuta sale de una casita blanca, sin sombrero, y echa a correr.

< He gave me this pin the summer he built it. I shan’t be needing a keepsake now. Hold still.
> Me regaló esta horquilla el verano en que lo construyó. Ya no voy a necesitar recuerdos. Estate quieta.

< Go. You have ninety-one steps, and he has a mile.
> Vaya. Usted tiene noventa y un escalones, y él una milla.

< By seven the sale is off, since the moon turns out to be on loan, and every bidder wants a room for the wedding.
> A las siete se suspende la subasta, porque resulta que la luna es prestada, y todos los postores quieren habitación para la boda.

< It won’t pay for the whole roof. Your reward would cover the rest.
> No da para todo el tejado. Tu recompensa cubriría el resto.

< Put it into the Halcyon
> Invertirla en el Halcyon

< Open a workshop of your own
> Abrir tu propio taller

< Odile makes you a partner on the back of a menu. Your share is the tower and one bucket. The piano stays.
> Odile te hace socia en el reverso de un menú. Tu parte es la torre y un cubo. El piano se queda.

< There’s an empty shop by the shore, with a north light. The roof can wait a summer, and Elias wants a job.
> Junto a la orilla hay un local vacío, con luz del norte. El tejado puede esperar un verano, y Elias busca trabajo.

< You take your coffee to the balustrade. The road is dry until noon. Nothing is keeping you here.
> Te llevas el café a la balaustrada. El camino estará seco hasta mediodía. Nada te retiene aquí.

< Behind you, the terrace door opens. You know who you hope it is.
> A tu espalda se abre la puerta de la terraza. Sabes quién esperas que sea.

< It has been a night for mysteries rather than hearts. You find you don’t mind at all.
> Ha sido una noche de misterios más que de corazones. Y descubres que no te importa en absoluto.

< Enjoy the morning by yourself
> Disfrutar de la mañana a solas

< I’ve written to Vienna. Nine years late, which in this family counts as hasty.
> He escrito a Viena. Con nueve años de retraso, que en esta familia es ir con prisas.

< It’s only a term. And I find I don’t want to go unless there’s someone to be insufferable to when I get back.
> Es solo un trimestre. Y resulta que no quiero ir si no hay nadie con quien ponerme insoportable a la vuelta.

< Don’t put it in a letter.
> No lo pongas en una carta.

< God, no. I’m saying it out loud, in daylight. I’m yours, if you’ll have me. I come with damp.
> Dios, no. Te lo digo en voz alta y a plena luz del día. Soy tuyo, si me quieres. Vengo con humedades.

< Road’s safe till noon. I thought I’d tell you in person, since you don’t read signs.
> Se puede cruzar hasta mediodía. He pensado decírtelo en persona, ya que no lees los carteles.

< And if I’m eleven minutes late?
> ¿Y si llego once minutos tarde?

< Then I’ll be there with the boat. Any tide, {G_Moon_Name}. That’s me asking, by the way.
> Entonces estaré allí con la barca. Con cualquier marea, {G_Moon_Name}. Por cierto, te lo estoy pidiendo.

< I’d like the answer in under forty years.
> Me gustaría tener la respuesta en menos de cuarenta años.

< I’ve closed your file. You are no longer a person of interest.
> He cerrado tu expediente. Ya no eres sospechosa de nada.

< Oh.
> Ah.

< Professionally. I had to close it, you see. There’s a rule about dinner.
> Profesionalmente. Tenía que cerrarlo, ¿entiendes? Hay una norma sobre las cenas.

< I haven’t checked this. I haven’t any evidence at all. I just believe it, and it’s terrifying.
> Esto no lo he comprobado. No tengo ninguna prueba. Simplemente lo creo, y me aterra.

< Listen to her. Not a second out.
> Escúchala. Ni un segundo de desfase.

< Some people get a love story. You got to mend one, and it is keeping perfect time.
> A algunos les toca una historia de amor. A ti te ha tocado arreglar una, y marcha a la perfección.

< Answer with a kiss
> Responder con un beso

< Say yes, and watch the sun come up
> Decir que sí y ver salir el sol

< You set down the cup. You take hold of a lapel, as carefully as you have ever handled anything.
> Dejas la taza. Le coges la solapa con todo el cuidado con el que has tocado nunca nada.

< He starts to say something clever. You feel the exact moment when he forgets what it was.
> Empieza a decir algo ingenioso. Notas el momento exacto en que se le olvida qué era.

< He tastes of salt. He holds you as he holds a boat against the current, as if he could do it all day.
> Sabe a sal. Te sujeta como sujeta una barca contra la corriente, como si pudiera pasarse así el día entero.

< She keeps her eyes open for one second, out of habit. Then she closes them.
> Mantiene los ojos abiertos un segundo, por costumbre. Luego los cierra.

< Overhead the clock strikes the quarter, and then, quite soon it seems, the half.
> En lo alto, el reloj da el cuarto y luego, bastante pronto al parecer, la media.

< For the first time in your life, you have no idea what time it is.
> Por primera vez en tu vida, no tienes ni idea de qué hora es.

< Yes. There. That took one second.
> Sí. Ya está. Ha costado un segundo.

< {beloved}’s hand finds yours on the warm stone, and stays.
> La mano de {beloved} encuentra la tuya sobre la piedra tibia, y se queda.

< woke up to 0 messages. assume you had a quiet night
> me despierto con 0 mensajes. supongo que noche tranquila

< Caught a jewel thief. I own part of a hotel.
> He pillado a un ladrón de joyas. Soy dueña de parte de un hotel.

< Caught a jewel thief. I’m opening a shop.
> He pillado a un ladrón de joyas. Voy a abrir un taller.

< Also there’s someone called {beloved}.
> Y además hay alguien que se llama {beloved}.

< I AM GETTING MY SWIMSUIT
> VOY A POR EL BAÑADOR

< I LEAVE YOU ALONE FOR ONE TIDE
> TE DEJO SOLA UNA MAREA Y MIRA

< SHE SAID YES
> HA DICHO QUE SÍ

< YOU HAVE SET THE THIRD WHEEL A LITTLE TIGHT
> HAS DEJADO LA TERCERA RUEDA UN POCO APRETADA

< THANK YOU
> GRACIAS
