< Five stars. There has been a queue for nine days, and you have called Sam “darling” four hundred times.
> Cinq étoiles. La file d’attente dure depuis neuf jours, et vous avez appelé Sam « mon chéri » quatre cents fois.

< So when’s the break-up? I want to book the day off.
> Alors, c’est quand, la rupture ? Je veux poser ma journée.

< Tonight. We’re drafting a statement.
> Ce soir. On rédige un communiqué.

< On the roof. At sunset. With the fairy lights he put up this morning. For the statement.
> Sur le toit. Au coucher du soleil. Avec les guirlandes lumineuses qu’il a posées ce matin. Pour le communiqué.

< “We remain close, and ask for privacy and exact change.” Then we need a reason.
> « Nous restons proches, et demandons le respect de notre vie privée, ainsi que l’appoint. » Ensuite, il nous faut une raison.

< “Say that I sing flat.”
> « Dis que je chante faux. »

< “Say that it was never real.”
> « Dis que ce n’était jamais vrai. »

< Spark
> Étincelle

< Nobody would believe I’d leave over that.
> Personne ne croirait que je te quitte pour ça.

< I tried. The pen wouldn’t do it. It’s a bad pen.
> J’ai essayé. Le stylo a refusé. C’est un mauvais stylo.

< There is a cake tin behind his chair. He is trying to hide it with one foot.
> Il y a une boîte à gâteaux derrière sa chaise. Il essaie de la cacher avec un pied.

< Ask what’s in the tin
> Demander ce qu’il y a dans la boîte

< Pretend you haven’t seen it
> Faire comme si vous n’aviez rien vu

< It is a lemon tart. It has the look of something recovered from a shipwreck.
> C’est une tarte au citron. Elle a l’air d’avoir été repêchée d’un naufrage.

< Sixth attempt. I wanted to know why you get up so early. It’s <i>hard</i>. You make it look like nothing.
> Sixième essai. Je voulais savoir pourquoi tu te lèves si tôt. C’est <i>dur</i>. Toi, tu fais comme si de rien n’était.

< It is a cardamom bun, tied in a knot that would hold a trawler.
> C’est une brioche à la cardamome, nouée d’un nœud à retenir un chalutier.

< I ground the spice in my best grinder. I’ll never get it out. Every cup I make is going to taste of you.
> J’ai moulu l’épice dans mon meilleur moulin. Je ne l’en sortirai jamais. Chaque tasse que je ferai aura ton goût.

< You eat all of it. It is the worst and best thing you have ever been given.
> Vous mangez tout. C’est la pire et la plus belle chose qu’on vous ait jamais offerte.

< Thank you. It isn’t ready. It may never be legal.
> Merci. Ce n’est pas prêt. Ce ne sera peut-être jamais légal.

< You take the statement, turn it over, and write <i>The paper was right</i>.
> Vous prenez le communiqué, le retournez, et écrivez : <i>Le journal avait raison</i>.

< They’ll be unbearable about it.
> Ils vont être insupportables avec ça.

< You kiss him anyway. In the spring, you take down the wall.
> Vous l’embrassez quand même. Au printemps, vous abattez le mur.

< It would be bad for business to split up before Christmas.
> Ce serait mauvais pour les affaires de rompre avant Noël.

< Terrible. We should discuss it over dinner. Weekly.
> Terrible. Il faudrait en parler autour d’un dîner. Toutes les semaines.

< It isn’t a love story yet. But the dough is somewhere warm, and you know how to wait.
> Ce n’est pas encore une histoire d’amour. Mais la pâte lève dans un coin tiède, et vous savez attendre.
