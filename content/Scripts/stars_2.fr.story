< An hour before dawn, you smuggle a star into the observatory under your cloak. He reads the charts and laughs at the spelling.
> Une heure avant l’aube, vous faites entrer une étoile en douce dans l’observatoire, sous votre cape. Il lit les cartes du ciel et rit des fautes d’orthographe.

< Forty-two, candidate. The answer was forty-two. I see that you have brought one with you.
> Quarante-deux. La réponse était quarante-deux. Je vois que vous en avez ramené une.

< I caught one myself, at your age. I thought I could keep her until breakfast.
> J’en ai attrapé une, moi aussi, à votre âge. Je croyais pouvoir la garder jusqu’au petit-déjeuner.

< She touches the grey pebble that she wears among her pearls. Then she holds out the cards.
> Elle effleure le caillou gris qu’elle porte parmi ses perles. Puis elle présente les cartes.

< This time there is only one.
> Cette fois, il n’y en a qu’une.

< Stars cannot climb. They can only fall. You read the card twice, and think of the pool in the glade.
> Les étoiles ne savent pas monter. Elles savent seulement tomber. Vous lisez la carte deux fois, et vous pensez au bassin de la clairière.

< The whole sky is lying in the water, perfectly still.
> Le ciel entier est couché dans l’eau, parfaitement immobile.

< You don’t have to go up. You only have to fall into <i>that</i> one.
> Tu n’as pas besoin de remonter. Il te suffit de tomber dans <i>celui-là</i>.

< That’s brilliant. I was rather hoping you’d fail.
> C’est génial. J’espérais un peu que tu échouerais.

< “I wish you could stay.”
> « J’aimerais que tu puisses rester. »

< “When does your orbit come round again?”
> « Quand ton orbite repassera-t-elle par ici ? »

< Starlight
> Lueur d’étoile

< People wish on me all the time. That’s the first one I’ve wanted to grant.
> Les gens font des vœux sur moi tout le temps. C’est le premier que j’ai envie d’exaucer.

< The twelfth of August. You’re going to get it right, aren’t you? To the minute.
> Le douze août. Tu vas tomber juste, hein ? À la minute près.

< The east is turning grey. A breath of wind begins to wrinkle the pool.
> L’est grisonne. Un souffle de vent commence à rider le bassin.

< Hold back the dawn for one dance
> Retenir l’aube le temps d’une danse

< Shield the water with your cloak
> Protéger l’eau avec votre cape

< The wind stops with a leaf in its mouth. You dance on the water, between two skies, for a minute that lasts an hour.
> Le vent s’arrête, une feuille entre les dents. Vous dansez sur l’eau, entre deux ciels, pendant une minute qui dure une heure.

< He kisses your forehead. It will glow faintly in the dark for the rest of your life.
> Il vous embrasse sur le front. Il luira faiblement dans le noir jusqu’à la fin de votre vie.

< You kneel in the mud with your arms spread wide. It isn’t magic. It works.
> Vous vous agenouillez dans la boue, les bras grands ouverts. Ce n’est pas de la magie. Ça marche.

< He steps off the bank and falls, and falls, getting smaller, until he is exactly where he belongs.
> Il quitte la berge et tombe, tombe, de plus en plus petit, jusqu’à être exactement à sa place.

< One star, low in the west, is blinking. It takes you a moment to realise that he is trying to wink.
> Une étoile, basse à l’ouest, clignote. Il vous faut un moment pour comprendre qu’il essaie de vous faire un clin d’œil.

< One star, low in the west, stays out a little later than the rest.
> Une étoile, basse à l’ouest, reste allumée un peu plus tard que les autres.

< Forty-one fell, then, on balance. Your first answer was correct. You pass.
> Quarante et une sont tombées, donc, tout bien pesé. Votre première réponse était juste. L’examen est réussi.
