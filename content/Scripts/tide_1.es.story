< You like the tide. It says what it’s going to do, a year ahead, in a small blue book. Then it does it.
> Te gusta la marea. Avisa de lo que va a hacer con un año de antelación, en un librito azul. Y luego lo hace.

< THERE IS A WOMAN ON THE CAUSEWAY
> HAY UNA MUJER EN LA CALZADA

< It’s gone seven. Nobody’s that daft.
> Son más de las siete. Nadie es tan burro.

< SHE HAS STOPPED TO LOOK AT THE CLOCK
> SE HA PARADO A MIRAR EL RELOJ

< I LIKE HER
> ME GUSTA

< You have fetched in thirty-four people from this road. They shout, or they cry, or they ask for the manager.
> Has rescatado a treinta y cuatro personas de este camino. Gritan, o lloran, o piden hablar con el encargado.

< Number thirty-five is ankle deep, holding her toolbox over her head, and frowning at the tower as if it had a cough.
> La número treinta y cinco, con el agua por los tobillos, sostiene la caja de herramientas sobre la cabeza y mira ceñuda la torre, como si tuviera tos.

< Say something about the sign
> Decir algo del cartel

< Ship the oars and just look, for a second
> Recoger los remos y mirar, solo un segundo

< Hesitancy
> Titubeo

< You had four hundred yards to think of something, and that was it.
> Tenías cuatrocientos metros para pensar algo, y se te ha ocurrido eso.

< Courage
> Valor

< The sun is going down behind her. You lose a stroke. You have not lost a stroke since you were nine.
> El sol se pone detrás de ella. Pierdes una palada. No perdías una palada desde los nueve años.

< Then you say something about the sign.
> Luego dices algo del cartel.

< It said the road was safe until seven.
> Decía que se podía cruzar hasta las siete.

< She hands you her toolbox and <i>runs</i>. You row alongside with her shoe, and your whole life feels slightly off course.
> Te da la caja de herramientas y <i>echa a correr</i>. Remas a su lado con su zapato, y sientes que tu vida entera se ha desviado un poco del rumbo.

< She takes your hand. There are tiny scars on her fingertips. You think about them for the rest of the evening.
> Te coge la mano. Tiene cicatrices diminutas en las yemas de los dedos. Piensas en ellas el resto de la tarde.

< Later you find a brass screw in the bottom of the boat, no bigger than a seed.
> Más tarde encuentras en el fondo de la barca un tornillo de latón, no más grande que una semilla.

< Take it up to her now
> Subírselo ahora

< Keep it. You’ll need a reason tomorrow.
> Guardarlo. Mañana necesitarás una excusa.

< You get as far as the ninetieth step. She is talking to the clock, low and kind, the way you talk to the boat.
> Llegas hasta el escalón noventa. Ella le habla al reloj, bajito y con cariño, como tú le hablas a la barca.

< You leave the screw on the stair, and go down with your heart banging like a loose shutter.
> Dejas el tornillo en el escalón y bajas con el corazón dando golpes como un postigo suelto.

< It goes into your top pocket. You are aware that this is how your grandfather started.
> Va a parar al bolsillo de la camisa. Eres consciente de que así empezó tu abuelo.

< You open the blue book at Saturday. High water, low water, sunset, moon.
> Abres el librito azul por el sábado. Pleamar, bajamar, puesta de sol, luna.

< In the margin, in pencil, you add <i>7.11</i>.
> En el margen, a lápiz, añades <i>7:11</i>.
