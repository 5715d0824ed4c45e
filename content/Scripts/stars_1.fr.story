< Third attempt at Practical Astronomy. All you have to do is count the falling stars, and not touch anything.
> Troisième tentative d’astronomie pratique. Il suffit de compter les étoiles filantes, et de ne toucher à rien.

< Sign of birth, for the register. Do try to get this one right.
> Signe de naissance, pour le registre. Tâchez de ne pas vous tromper, cette fois.

< Aries
> Bélier

< Taurus
> Taureau

< Gemini
> Gémeaux

< Cancer
> Cancer

< Leo
> Lion

< Virgo
> Vierge

< Libra
> Balance

< Scorpio
> Scorpion

< Sagittarius
> Sagittaire

< Capricorn
> Capricorne

< Aquarius
> Verseau

< Pisces
> Poissons

< Continue
> Continuer

< Every candidate draws a card. It does not affect the mark. It merely tells me how much to worry.
> Chaque candidat tire une carte. Elle n’influe pas sur la note. Elle me dit seulement à quel point m’inquiéter.

< Take the card that feels warm
> Prendre la carte qui semble tiède

< Take the one with the least worn edge
> Prendre celle dont la tranche est la moins usée

< It all but jumps into your hand.
> Elle vous saute presque dans la main.

< Nobody ever picks it. That seems worth looking into.
> Personne ne la choisit jamais. Voilà qui mérite qu’on s’y intéresse.

< The card hangs in the air, face down, enjoying itself.
> La carte flotte dans les airs, face cachée, et s’amuse beaucoup.

< It turns over. The Magistra looks at it, and quietly moves the good telescope away from you.
> Elle se retourne. La magistra la regarde, et éloigne discrètement de vous le bon télescope.

< You have counted forty-one from the glade when the forty-second turns left.
> Depuis la clairière, vous en avez compté quarante et une quand la quarante-deuxième tourne à gauche.

< You put out your hands. It is only manners.
> Vous tendez les mains. C’est la moindre des politesses.

< It weighs nothing. It says, quite distinctly, “Ow.”
> Elle ne pèse rien. Elle dit, très distinctement : « Aïe. »

< Stardust clings to your fingers.\nYou have 5 Magic.
> La poussière d’étoile colle à vos doigts.\nVous avez 5 Magie.

< The light spills out of your hands and stands up. It has copied its evening clothes from a poster.
> La lumière déborde de vos mains et se met debout. Elle a copié sa tenue de soirée sur une affiche.

< Is this the ground? I’ve heard so much about it.
> C’est ça, le sol ? On m’en a tellement parlé.

< I leaned out to see who kept getting the count wrong. Three years running. You look up so hopefully.
> Je me suis penché pour voir qui se trompait toujours dans le compte. Trois ans de suite. Tu lèves les yeux avec tant d’espoir.

< He is shivering, and the edges of him are going out.
> Il frissonne, et ses contours commencent à s’éteindre.

< Weave him a coat of stardust
> Lui tisser un manteau de poussière d’étoile

< Give him your school scarf
> Lui donner votre écharpe d’école

< Starlight
> Lueur d’étoile

< It is the first spell you have ever cast without thinking of the mark. It is perfect.
> C’est le premier sort que vous lancez sans penser à la note. Il est parfait.

< Who told you that you were bad at this?
> Qui t’a dit que la magie n’était pas ton fort ?

< It itches! Is it meant to? How wonderful.
> Ça gratte ! C’est normal ? Comme c’est merveilleux.

< I should mention that we only last one night down here. By morning I’ll be a rather nice pebble.
> Je devrais préciser qu’on ne tient qu’une nuit, ici-bas. Au matin, je serai un très joli caillou.

< “I’ll get you home. I promise.”
> « Je te ramènerai chez toi. Promis. »

< “How high, how fast, and how long have we got?”
> « Quelle hauteur, quelle vitesse, et combien de temps ? »

< You have no idea how. It has never felt less important.
> Vous ne savez absolument pas comment. Cela ne vous a jamais paru moins important.

< You open your textbook. For the first time, it looks like it might be about something.
> Vous ouvrez votre manuel. Pour la première fois, on dirait qu’il parle de quelque chose.
