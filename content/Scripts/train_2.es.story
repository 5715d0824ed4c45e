< Lisle was up and about. The boy’s been playing. Her ladyship has soot on her gloves. They all lied.
> Lisle anduvo levantado. El chico ha estado tocando. Su señoría tiene hollín en los guantes. Todos mintieron.

< Two of them lied about a bad habit. Who couldn’t let that violin reach Verrin?
> Dos mintieron para tapar un vicio. ¿Quién no podía dejar que ese violín llegara a Verrin?

< Lisle, the dealer
> Lisle, el marchante

< Anton, the pupil
> Anton, el alumno

< The Countess
> La condesa

< Very well! I stole a bottle of claret. But I earn nothing unless I value the thing.
> ¡Está bien! Robé una botella de clarete. Pero yo no gano nada si no taso la pieza.

< I played it tonight while she dined. Just once. It sounded like a drawer. I thought I’d lost my gift.
> Lo toqué esta noche, mientras ella cenaba. Solo una vez. Sonaba como un cajón. Creí que había perdido el don.

< Clues
> Pistas

< You sold the real one in the spring. Tomorrow Lisle would have seen the copy. So you put it in the stove.
> Usted vendió el auténtico en primavera. Mañana Lisle habría visto la copia. Así que la metió en la estufa.

< She waits until you are alone on the platform.
> Espera a que no quede nadie más en el andén.

< It paid for three years of lessons. If he knew, he would give them up. He is that sort of fool.
> Pagó tres años de clases. Si él lo supiera, las dejaría. Es de esa clase de tontos.

< I shall make no claim, Inspector. I only wanted it to be nobody’s fault.
> No presentaré ninguna denuncia. Solo quería que no fuera culpa de nadie.

< “Then there has been no crime.”
> «Entonces no ha habido delito».

< “He deserves to know what it cost.”
> «Merece saber lo que costó».

< One may burn one’s own firewood. But tell him it was a copy. He thinks it was his playing.
> Cada cual puede quemar su propia leña. Pero dígale que era una copia. Cree que la culpa era de cómo tocaba.

< Does he? Oh, the poor child. Yes. At once.
> ¿Eso cree? Ay, pobre criatura. Sí. Ahora mismo.

< She tells him under the station clock. He says nothing at all. Then he takes off his coat and puts it round her.
> Se lo cuenta bajo el reloj de la estación. Él no dice nada. Luego se quita el abrigo y se lo pone sobre los hombros.

< You still have the pawn ticket. It runs until Friday, and Mr Lisle would do a great deal to keep that claret quiet.
> Aún tienes la papeleta de empeño. Vence el viernes, y el señor Lisle haría lo que fuera para que lo del clarete no saliera a la luz.

< What do I put in the report?
> ¿Qué pongo en el informe?

< Delayed by snow.
> Retraso por nieve.
