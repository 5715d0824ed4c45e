< An hour before dawn, you smuggle a star into the observatory under your cloak. He reads the charts and laughs at the spelling.
> Una hora antes del alba, metes a escondidas una estrella en el observatorio, bajo la capa. Él lee las cartas celestes y se ríe de las faltas de ortografía.

< Forty-two, candidate. The answer was forty-two. I see that you have brought one with you.
> Cuarenta y dos, aspirante. La respuesta era cuarenta y dos. Veo que se ha traído una consigo.

< I caught one myself, at your age. I thought I could keep her until breakfast.
> Yo también atrapé una, a su edad. Creí que podría quedármela hasta el desayuno.

< She touches the grey pebble that she wears among her pearls. Then she holds out the cards.
> Toca el guijarro gris que lleva entre las perlas. Luego te tiende las cartas.

< This time there is only one.
> Esta vez solo hay una.

< Stars cannot climb. They can only fall. You read the card twice, and think of the pool in the glade.
> Las estrellas no pueden trepar. Solo pueden caer. Lees la carta dos veces y piensas en el estanque del claro.

< The whole sky is lying in the water, perfectly still.
> El cielo entero yace en el agua, inmóvil.

< You don’t have to go up. You only have to fall into <i>that</i> one.
> No tienes que subir. Solo tienes que caer en <i>esa</i>.

< That’s brilliant. I was rather hoping you’d fail.
> Es genial. Yo casi esperaba que fallaras.

< “I wish you could stay.”
> «Ojalá pudieras quedarte».

< “When does your orbit come round again?”
> «¿Cuándo vuelve a pasar tu órbita por aquí?»

< Starlight
> Luz estelar

< People wish on me all the time. That’s the first one I’ve wanted to grant.
> La gente me pide deseos todo el rato. Es el primero que he querido conceder.

< The twelfth of August. You’re going to get it right, aren’t you? To the minute.
> El doce de agosto. Vas a acertar, ¿verdad? Al minuto.

< The east is turning grey. A breath of wind begins to wrinkle the pool.
> El este se vuelve gris. Un soplo de viento empieza a rizar el estanque.

< Hold back the dawn for one dance
> Detener el alba durante un baile

< Shield the water with your cloak
> Proteger el agua con tu capa

< The wind stops with a leaf in its mouth. You dance on the water, between two skies, for a minute that lasts an hour.
> El viento se detiene con una hoja en la boca. Bailáis sobre el agua, entre dos cielos, durante un minuto que dura una hora.

< He kisses your forehead. It will glow faintly in the dark for the rest of your life.
> Te besa la frente. Te brillará débilmente en la oscuridad el resto de tu vida.

< You kneel in the mud with your arms spread wide. It isn’t magic. It works.
> Te arrodillas en el barro con los brazos bien abiertos. No es magia. Funciona.

< He steps off the bank and falls, and falls, getting smaller, until he is exactly where he belongs.
> Baja de la orilla y cae, y cae, cada vez más pequeño, hasta quedar exactamente donde le corresponde.

< One star, low in the west, is blinking. It takes you a moment to realise that he is trying to wink.
> Una estrella, baja en el oeste, parpadea. Tardas un momento en darte cuenta de que intenta guiñarte un ojo.

< One star, low in the west, stays out a little later than the rest.
> Una estrella, baja en el oeste, se queda encendida un poco más que las demás.

< Forty-one fell, then, on balance. Your first answer was correct. You pass.
> Así que, a fin de cuentas, cayeron cuarenta y una. Su primera respuesta era correcta. Aprobado.
