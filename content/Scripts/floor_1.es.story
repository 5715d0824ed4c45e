< Marlowe Court has twelve floors. The stairs between six and seven take slightly too long. Nobody mentions it.
> Marlowe Court tiene doce plantas. La escalera entre la sexta y la séptima se hace un poco demasiado larga. Nadie lo menciona.

< It is your third night as porter. At three, the desk phone lights up.
> Es tu tercera noche de conserje. A las tres, se enciende el teléfono de recepción.

< Sorry to bother you. Could you send the lift up? It never stops here.
> Perdone la molestia. ¿Podría mandar el ascensor arriba? Aquí nunca para.

< Of course. Which floor?
> Claro. ¿Qué planta?

< Don’t answer
> No contestar

< Composure
> Temple

< The one above six.
> La que está encima de la sexta.

< Seven?
> ¿La séptima?

< No.
> No.

< I can see that you’ve read it.
> Veo que lo ha leído.

< The last porter left a note in the drawer. It says, “Do not tell her your name.”
> El último conserje dejó una nota en el cajón. Dice: «No le digas tu nombre».

< You’re new. You have a kind way of sitting. What should I call you?
> Acaba de llegar, ¿verdad? Tiene una manera muy amable de sentarse. ¿Cómo debo llamarle?

< Keep your name to yourself
> No decirle tu nombre

< Tell her
> Decírselo

< He left you a note, didn’t he.
> Le dejó una nota, ¿verdad?

< It’s on my badge, if you can see me.
> Lo pone en mi placa, si es que me ve.

< So it is. Thank you. Mine wore out.
> Es verdad. Gracias. El mío se borró.

< Never mind about sending it up. I’ve sent it down.
> No se moleste en mandarlo arriba. Ya lo he mandado yo abajo.

< At the end of the corridor, the doors slide open. You do not remember leaving the desk.
> Al fondo del pasillo, las puertas se abren. No recuerdas haberte levantado del mostrador.

< Between 6 and 7 there is a button you have polished three times and never seen.
> Entre el 6 y el 7 hay un botón que has pulido tres veces y nunca has visto.

< Press it
> Pulsarlo

< The doors open on your own corridor. Your own desk. Somebody is sitting at it, with her back to you.
> Las puertas se abren a tu propio pasillo. Tu propio mostrador. Hay alguien sentada en él, de espaldas a ti.

< I was the porter in 1974. I only came up to help someone. Would you mind the floor for a minute?
> Yo era la conserje en 1974. Solo subí para ayudar a alguien. ¿Le importaría vigilar la planta un minuto?

< Hold the door, and do not step out
> Sujetar la puerta y no salir

< Step out
> Salir

< I can’t leave the lift, madam. But there’s room for two.
> No puedo dejar el ascensor, señora. Pero hay sitio para dos.

< The carpet is warm, like something breathing.
> La moqueta está tibia, como algo que respira.

< She passes you in the doorway, pinning on your badge. It suits her. You try to think what it says.
> Se cruza contigo en la puerta mientras se prende tu placa. Le queda bien. Intentas recordar qué pone.

< It is very quiet here. After some years, you notice a phone on the desk.
> Aquí hay mucho silencio. Al cabo de unos años, te fijas en un teléfono sobre el mostrador.

< You type, <i>Sorry to bother you.</i>
> Escribes: <i>Perdone la molestia.</i>

< Nobody has ever offered. For a long moment, nothing moves. Then the lift dips, very slightly, as if a cat had got in.
> Nadie se lo había ofrecido nunca. Durante un largo instante, nada se mueve. Luego el ascensor se hunde un poco, apenas, como si hubiera entrado un gato.

< You ride down with your eyes on the numbers. At the ground floor, the street door opens and closes by itself.
> Bajas con los ojos fijos en los números. En la planta baja, la puerta de la calle se abre y se cierra sola.

< The stairs between six and seven take no time at all now. You still use the other ones.
> Ahora la escalera entre la sexta y la séptima no se hace nada larga. Tú sigues subiendo por la otra.
