< Five stars. There has been a queue for nine days, and you have called Sam “darling” four hundred times.
> Cinco estrellas. Lleváis nueve días con cola en la puerta, y has llamado a Sam «cariño» cuatrocientas veces.

< So when’s the break-up? I want to book the day off.
> ¿Y cuándo es la ruptura? Quiero pedirme el día libre.

< Tonight. We’re drafting a statement.
> Esta noche. Estamos redactando un comunicado.

< On the roof. At sunset. With the fairy lights he put up this morning. For the statement.
> En la azotea. Al atardecer. Con las guirnaldas de luces que ha colgado esta mañana. Para el comunicado.

< “We remain close, and ask for privacy and exact change.” Then we need a reason.
> «Seguimos muy unidos y pedimos respeto a nuestra intimidad, y el importe exacto». Ahora necesitamos un motivo.

< “Say that I sing flat.”
> «Di que desafino».

< “Say that it was never real.”
> «Di que nunca fue de verdad».

< Spark
> Chispa

< Nobody would believe I’d leave over that.
> Nadie se creería que te dejo por eso.

< I tried. The pen wouldn’t do it. It’s a bad pen.
> Lo he intentado. El boli se niega. Es un boli malo.

< There is a cake tin behind his chair. He is trying to hide it with one foot.
> Hay una lata de pasteles detrás de su silla. Intenta taparla con un pie.

< Ask what’s in the tin
> Preguntar qué hay en la lata

< Pretend you haven’t seen it
> Fingir que no la has visto

< It is a lemon tart. It has the look of something recovered from a shipwreck.
> Es una tarta de limón. Tiene pinta de haber sido rescatada de un naufragio.

< Sixth attempt. I wanted to know why you get up so early. It’s <i>hard</i>. You make it look like nothing.
> Sexto intento. Quería saber por qué madrugas tanto. Es <i>difícil</i>. Tú haces que parezca fácil.

< It is a cardamom bun, tied in a knot that would hold a trawler.
> Es un bollo de cardamomo, con un nudo capaz de amarrar un pesquero.

< I ground the spice in my best grinder. I’ll never get it out. Every cup I make is going to taste of you.
> Molí la especia en mi mejor molinillo. No habrá forma de quitarle el olor. Cada taza que haga va a saber a ti.

< You eat all of it. It is the worst and best thing you have ever been given.
> Te lo comes todo. Es lo peor y lo mejor que te han regalado nunca.

< Thank you. It isn’t ready. It may never be legal.
> Gracias. No está listo. Puede que nunca sea legal.

< You take the statement, turn it over, and write <i>The paper was right</i>.
> Coges el comunicado, le das la vuelta y escribes <i>El periódico tenía razón</i>.

< They’ll be unbearable about it.
> Se van a poner insoportables.

< You kiss him anyway. In the spring, you take down the wall.
> Lo besas de todos modos. En primavera, tiráis la pared.

< It would be bad for business to split up before Christmas.
> Sería malo para el negocio romper antes de Navidad.

< Terrible. We should discuss it over dinner. Weekly.
> Fatal. Deberíamos hablarlo cenando. Todas las semanas.

< It isn’t a love story yet. But the dough is somewhere warm, and you know how to wait.
> Todavía no es una historia de amor. Pero la masa reposa en un sitio templado, y tú sabes esperar.
