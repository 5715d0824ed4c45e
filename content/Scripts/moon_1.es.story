< The letter came on a Tuesday, and it was heavier than a letter ought to be.
> La carta llegó un martes, y pesaba más de lo que debe pesar una carta.

< Break the seal
> Romper el sello

< <i>“My clock has been stopped for forty years. On Sunday I must sell it. I should like to hear it once more.”</i>
> <i>«Mi reloj lleva cuarenta años parado. El domingo debo venderlo. Me gustaría oírlo una vez más».</i>

< <i>“I enclose the only key. Odile Varenne, Hotel Halcyon.”</i>
> <i>«Le envío la única llave. Odile Varenne, Hotel Halcyon».</i>

< You pick a crumb of soft green wax from the key’s teeth, hang it round your neck, and consult the mirror.
> Quitas una miga de cera verde de los dientes de la llave, te la cuelgas al cuello y consultas al espejo.

< Golden
> Dorada

< Fair
> Clara

< Deep
> Oscura

< Continue
> Continuar

< Chestnut waves
> Ondas castañas

< A sharp black bob
> Melena corta y negra

< Copper curls
> Rizos cobrizos

< What name is painted on your toolbox?
> ¿Qué nombre lleva pintado tu caja de herramientas?

< {G_Moon_Name}, restorer of clocks. Punctual in theory.
> {G_Moon_Name}, restauradora de relojes. Puntual, en teoría.

< Saturday, dusk. The Halcyon stands on its rock at the end of a mile of wet stone.
> Sábado, al anochecer. El Halcyon se alza en su roca, al final de una milla de piedra mojada.

< You are halfway across when you notice that the road is getting narrower.
> Vas por la mitad cuando notas que el camino se está estrechando.

< There’s a sign, you know. Back on the shore. Quite a big one.
> Hay un cartel, ¿sabes? En la orilla. Bastante grande.

< A man is rowing along beside you, in what was recently a field of sand.
> Un hombre rema a tu lado, sobre lo que hace poco era un arenal.

< It said the road was safe until seven.
> Decía que se podía cruzar hasta las siete.

< It’s eleven minutes past. What is it you do?
> Son y once. ¿A qué te dedicas?

< I would rather not say.
> Preferiría no decirlo.

< Take his hand and climb aboard
> Darle la mano y subir a bordo

< His hand is warm and rough. He lifts your toolbox in first, as if he knew which of you to rescue.
> Su mano es cálida y áspera. Sube primero tu caja de herramientas, como si supiera a quién salvar antes.

< Clocks. It’s written on the lid. I won’t tell anyone.
> Relojes. Lo pone en la tapa. No se lo diré a nadie.

< Nerve
> Audacia

< Do the sums, and race the tide
> Echar cuentas y correr contra la marea

< Idris grows closer
> Idris se acerca

< Six hundred yards, an inch a minute. Mind my toolbox.
> Seiscientos metros, dos dedos por minuto. Cuídame la caja.

< You win by one shoe. He fishes it out and hands it back with something close to respect.
> Ganas por un zapato. Él lo pesca y te lo devuelve con algo parecido al respeto.

< Idris. I do the boats, the post, and the guests who can’t read signs.
> Idris. Me ocupo de las barcas, del correo y de los huéspedes que no leen carteles.

< So she’s really selling the moon.
> Así que de verdad va a vender la luna.

< You don’t approve?
> ¿No te parece bien?

< I think people should only sell what’s theirs. Mind the step.
> Creo que uno solo debería vender lo que es suyo. Cuidado con el escalón.

< The lobby has forty feet of marble, six palms, and three buckets catching drips.
> El vestíbulo tiene doce metros de mármol, seis palmeras y tres cubos para las goteras.

< Welcome to the Halcyon. The buckets are original.
> Bienvenida al Halcyon. Los cubos son de época.

< Theo Varenne. Heir, pianist and, since Thursday, the plumber.
> Theo Varenne. Heredero, pianista y, desde el jueves, fontanero.

< “They’re dripping in three-four time.”
> «Gotean a ritmo de vals».

< <i>Thank</i> you. I spent an hour arranging them and nobody noticed.
> <i>Gracias</i>. Pasé una hora colocándolos y nadie se había dado cuenta.

< He looks at you properly. Under the charm, he has not slept in a week.
> Te mira de verdad. Bajo el encanto, lleva una semana sin dormir.

< Wit
> Ingenio

< “How bad are the debts?”
> «¿Tan graves son las deudas?»

< Theo grows closer
> Theo se acerca

< Pale squares on the walls. You’ve sold the paintings already.
> Hay recuadros claros en las paredes. Ya habéis vendido los cuadros.

< We tell the guests they’re away being cleaned. I would do almost anything to keep this place.
> A los huéspedes les decimos que los están limpiando. Haría casi cualquier cosa por conservar este lugar.

< By the stairs, under a glass dome, sits a white ball the size of an apple. It has all the fire of a boiled egg.
> Junto a la escalera, bajo una campana de cristal, hay una bola blanca del tamaño de una manzana. Brilla lo mismo que un huevo duro.

< A copy, madam, for the bidders. Glass. Kindly do not breathe on it.
> Una copia, señora, para los postores. Vidrio. Tenga la bondad de no respirarle encima.

< Crispin Pell, of Pell and Pell. I am both. And you must be the mechanic.
> Crispin Pell, de Pell y Pell. Soy los dos. Y usted será la mecánica.

< She is the <i>surgeon</i>, Mr Pell. You are merely the undertaker.
> Es la <i>cirujana</i>, señor Pell. Usted solo es el enterrador.

< Come here, child. It is a zodiac clock, and it has opinions. What is your sign?
> Acércate, niña. Es un reloj zodiacal y tiene sus opiniones. ¿Cuál es tu signo?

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

< I thought as much. It will like you.
> Me lo figuraba. Le vas a gustar.

< “Why did you never have it mended?”
> «¿Por qué nunca lo mandó arreglar?»

< The man who built it went away. It stopped that same night. I thought that showed loyalty.
> El hombre que lo construyó se marchó. Se paró esa misma noche. Me pareció una muestra de lealtad.

< She says it lightly, the way people carry things they have carried a long time.
> Lo dice con ligereza, como se lleva lo que se ha llevado mucho tiempo.

< “What happened just before it stopped?”
> «¿Qué pasó justo antes de que se parara?»

< Nothing. I was expecting a letter from the man who built it, and nothing happened at all.
> Nada. Esperaba una carta del hombre que lo construyó, y no pasó absolutamente nada.

< Good clocks do not stop for nothing. You file that away.
> Los buenos relojes no se paran por nada. Tomas nota.

< We go up at midnight, all of us, to say goodbye to it. Until then the tower is yours.
> A medianoche subiremos todos a despedirnos. Hasta entonces, la torre es tuya.

< Ninety-one steps up, you unlock a glass case as tall as a door, and forget to breathe.
> Noventa y un escalones más arriba, abres una vitrina alta como una puerta y se te olvida respirar.

< The real moon is nothing like the copy. At the least touch of light it throws green fire across the ceiling.
> La luna de verdad no se parece a la copia. Al menor roce de luz, lanza fuego verde por el techo.

< Hello, you. Now, where does it hurt?
> Hola, preciosa. A ver, ¿dónde te duele?

< Put your ear to the frame and listen
> Pegar el oído al armazón y escuchar

< You lean on the great wheel. Deep inside, something rustles. Brass does not rustle.
> Te apoyas en la rueda mayor. Muy adentro, algo cruje como el papel. El latón no suena así.

< Climb out along the beam for a look
> Trepar por la viga para mirar

< High over the stairwell, you spot a pale corner caught behind the wheels, just out of reach.
> Sobre el hueco de la escalera, ves una esquina pálida atrapada tras las ruedas, fuera de tu alcance.

< That will mean taking half the works apart. For now you tighten the moon’s loose cradle until it fits like a skin.
> Habrá que desmontar media maquinaria. De momento, ajustas el soporte flojo de la luna hasta que le queda como un guante.

< It seems rude to leave her staring. You drape your yellow duster over her, lock the case, and go down.
> Da apuro dejarla ahí, mirando. La cubres con tu gamuza amarilla, cierras la vitrina y bajas.

< You meet nobody on the stairs.
> No te cruzas con nadie en la escalera.

< Your attic has a leak, a view, and the only bar of signal on the island.
> Tu buhardilla tiene una gotera, buenas vistas y la única raya de cobertura de la isla.

< are you alive. is it haunted. is anyone handsome
> sigues viva? hay fantasmas? hay alguien guapo?

< Yes, probably, and I’m here to work.
> Sí, seguramente, y he venido a trabajar.

< so TWO of them
> o sea que hay DOS

< There’s a ball. Madame Varenne has sent up dresses.
> Hay un baile. Madame Varenne me ha subido unos vestidos.

< {ToLower(G_Moon_Name)} if you go in the waistcoat i will swim there
> {ToLower(G_Moon_Name)} como vayas con el chaleco me planto allí nadando

< Dusty rose
> Rosa empolvado

< The midnight gown
> El vestido de medianoche

< Make an entrance
> Una gran entrada

< The waistcoat, and let her swim
> El chaleco, y que nade

< By ten, a storm has the island by the collar, and sixty bidders are pretending not to price the chandeliers.
> A las diez, la tormenta zarandea la isla y sesenta postores fingen no estar tasando las lámparas.

< You come down the stairs wearing the night sky. The talk stops one table at a time.
> Bajas la escalera vestida de cielo nocturno. Las conversaciones se apagan mesa por mesa.

< At the piano, Theo turns to stare. The waltz, oddly, does not miss a note.
> Al piano, Theo se vuelve a mirarte. El vals, curiosamente, no pierde ni una nota.

< Two people hand you their empty glasses. You keep the olives.
> Dos personas te entregan sus copas vacías. Te quedas con las aceitunas.

< The rose silk smells of cedar and remembers how to dance better than you do.
> La seda rosa huele a cedro y recuerda cómo se baila mejor que tú.

< You’ve touched that key eleven times since you came in. A thief would thank you for the directions.
> Has tocado esa llave once veces desde que entraste. Un ladrón te agradecería las indicaciones.

< Noor Haddad. I’m with the insurers. I go to parties and expect the worst.
> Noor Haddad, de la aseguradora. Voy a las fiestas a esperar lo peor.

< “You watched me long enough to count?”
> «¿Me has mirado tanto como para contarlas?»

< It’s my job. I don’t usually enjoy it this much.
> Es mi trabajo. No suelo disfrutarlo tanto.

< “Insurers don’t come out in storms for nothing.”
> «Una aseguradora no sale con tormenta porque sí».

< Noor grows closer
> Noor se acerca

< Three country sales in two years. Each time the best piece turned out, afterwards, to be a fake.
> Tres subastas en dos años. Y en cada una, la mejor pieza resultó después ser falsa.

< The next waltz begins. Theo lifts an eyebrow at you. Beyond the glass, Idris is fighting a shutter in the rain.
> Empieza otro vals. Theo te mira y alza una ceja. Tras el cristal, Idris pelea con un postigo bajo la lluvia.

< Steal the pianist for one dance
> Robarle un baile al pianista

< Can the band spare you?
> ¿Puede la orquesta prescindir de ti?

< Keep a secret?
> ¿Sabes guardar un secreto?

< He stands up. The keys go on playing without him.
> Se levanta. Las teclas siguen tocando sin él.

< He dances the way he talks, lightly and half a beat from disaster. Then he stops talking.
> Baila como habla, ligero y a medio compás del desastre. Luego deja de hablar.

< I’ve been saying goodbye to this room all week. It’s very inconvenient to be happy in it.
> Llevo toda la semana despidiéndome de este salón. Es muy inoportuno ser feliz en él.

< His hand tightens at your back. For three minutes, nothing in the world is for sale.
> Su mano se afirma en tu espalda. Durante tres minutos, nada en el mundo está en venta.

< Then he glances at his watch, kisses your knuckles, and slips out by the side door.
> Después mira su reloj, te besa los nudillos y se escabulle por la puerta lateral.

< Bring Theo a drink
> Llevarle una copa a Theo

< An angel. Stand just there, would you? You improve the view and hide the damp.
> Un ángel. Quédate justo ahí, ¿quieres? Mejoras la vista y tapas la humedad.

< A little later the stool is empty. Strangely, the music has not stopped.
> Poco después, la banqueta está vacía. Lo raro es que la música no ha parado.

< Help Idris with the shutter
> Ayudar a Idris con el postigo

< You put your shoulder next to his, and the bolt shoots home.
> Arrimas el hombro al suyo y el cerrojo entra de golpe.

< That’s twice you’ve got wet in front of me. Go in. I’ve something to see to.
> Ya van dos veces que te mojas delante de mí. Entra. Tengo algo que hacer.

< He takes his lantern and goes, towards the foot of the tower.
> Toma su farol y se aleja hacia el pie de la torre.

< Watch the room with Noor
> Observar la sala con Noor

< Two bankrupts, one bigamist, and a bishop with a spoon in his sock. Your turn.
> Dos arruinados, un bígamo y un obispo con una cuchara en el calcetín. Te toca.

< No pianist, no boatman, no auctioneer. And it’s only a quarter past ten.
> Ni pianista, ni barquero, ni subastador. Y solo son las diez y cuarto.

< At midnight Odile leads the way up, on Theo’s arm. You go ahead with the key.
> A medianoche, Odile abre la marcha del brazo de Theo. Tú te adelantas con la llave.

< The case is locked, just as you left it.
> La vitrina está cerrada, tal como la dejaste.

< There is nothing in it but a bare brass cradle.
> Dentro no hay más que un soporte de latón desnudo.

< No. No, she was right <i>there</i>.
> No. No, si estaba justo <i>ahí</i>.

< Nobody move. The lock isn’t scratched. How many keys are there?
> Que nadie se mueva. La cerradura no tiene ni un rasguño. ¿Cuántas llaves hay?

< One. There has only ever been one.
> Una. Nunca ha habido más que una.

< Everybody is careful not to look at your neck.
> Todos ponen mucho cuidado en no mirarte el cuello.

< Two million in opal, left under a duster like a budgerigar! She is either a fool or a thief.
> ¡Dos millones en ópalo, tapados con una gamuza como un periquito! O es tonta o es una ladrona.

< That’s enough, Pell.
> Ya basta, Pell.

< “Search me. Then apologise.”
> «Regístrenme. Y luego discúlpense».

< I have had my hands inside clocks worth more than this island. I have never kept so much as a screw.
> He metido las manos en relojes que valen más que esta isla. Jamás me he quedado ni un tornillo.

< Your voice shakes. You let it. Odile gives you the smallest nod.
> Te tiembla la voz, y la dejas temblar. Odile asiente apenas.

< “Would a thief lock up, and keep the key?”
> «¿Una ladrona cerraría y se quedaría la llave?»

< I’d have broken the glass. Then it could have been anyone.
> Yo habría roto el cristal. Así podría haber sido cualquiera.

< Noor writes something down. You think she underlines it.
> Noor apunta algo. Te parece que lo subraya.

< No boat can land in this. The road clears at six, and the police will be on it.
> Con este mar no atraca nadie. El camino se despeja a las seis, y por él vendrá la policía.

< I’ll have to give them a name. At present I only have yours.
> Tendré que darles un nombre. Por ahora solo tengo el tuyo.

< Six hours. You sit on the bed in the dark and listen to the leak keep time.
> Seis horas. Te sientas en la cama, a oscuras, y oyes a la gotera marcar el compás.

< I KNOW YOU DID NOT TAKE IT
> SÉ QUE NO TE LA LLEVASTE

< Who is this?
> ¿Quién eres?

< SOMEONE WHO WAS WATCHING THE TOWER
> ALGUIEN QUE VIGILABA LA TORRE

< ALSO IT WAS NEVER HERS TO SELL
> ADEMÁS NUNCA FUE SUYA
