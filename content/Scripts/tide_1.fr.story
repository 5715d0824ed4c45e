< You like the tide. It says what it’s going to do, a year ahead, in a small blue book. Then it does it.
> Vous aimez la marée. Elle annonce ce qu’elle va faire, un an à l’avance, dans un petit livre bleu. Et puis elle le fait.

< THERE IS A WOMAN ON THE CAUSEWAY
> IL Y A UNE FEMME SUR LA CHAUSSÉE

< It’s gone seven. Nobody’s that daft.
> Il est sept heures passées. Personne n’est bête à ce point.

< SHE HAS STOPPED TO LOOK AT THE CLOCK
> ELLE S’EST ARRÊTÉE POUR REGARDER L’HORLOGE

< I LIKE HER
> ELLE ME PLAÎT

< You have fetched in thirty-four people from this road. They shout, or they cry, or they ask for the manager.
> Vous avez repêché trente-quatre personnes sur cette route. Elles crient, ou elles pleurent, ou elles demandent à parler au directeur.

< Number thirty-five is ankle deep, holding her toolbox over her head, and frowning at the tower as if it had a cough.
> La numéro trente-cinq a de l’eau jusqu’aux chevilles, tient sa caisse à outils au-dessus de sa tête et fronce les sourcils vers la tour comme si elle toussait.

< Say something about the sign
> Dire quelque chose à propos du panneau

< Ship the oars and just look, for a second
> Lever les rames et juste regarder, une seconde

< Hesitancy
> Hésitation

< You had four hundred yards to think of something, and that was it.
> Vous aviez quatre cents mètres pour trouver quelque chose, et voilà tout ce qui vous est venu.

< Courage
> Courage

< The sun is going down behind her. You lose a stroke. You have not lost a stroke since you were nine.
> Le soleil se couche derrière elle. Vous ratez un coup de rame. Cela ne vous était pas arrivé depuis vos neuf ans.

< Then you say something about the sign.
> Puis vous dites quelque chose à propos du panneau.

< It said the road was safe until seven.
> Il disait que la route était sûre jusqu’à sept heures.

< She hands you her toolbox and <i>runs</i>. You row alongside with her shoe, and your whole life feels slightly off course.
> Elle vous tend sa caisse à outils et se met à <i>courir</i>. Vous ramez à côté d’elle avec sa chaussure, et votre vie entière vous semble légèrement déviée de son cap.

< She takes your hand. There are tiny scars on her fingertips. You think about them for the rest of the evening.
> Elle prend votre main. Elle a de minuscules cicatrices au bout des doigts. Vous y pensez tout le reste de la soirée.

< Later you find a brass screw in the bottom of the boat, no bigger than a seed.
> Plus tard, vous trouvez au fond du bateau une vis de laiton, pas plus grosse qu’une graine.

< Take it up to her now
> La lui monter tout de suite

< Keep it. You’ll need a reason tomorrow.
> La garder. Il vous faudra un prétexte demain.

< You get as far as the ninetieth step. She is talking to the clock, low and kind, the way you talk to the boat.
> Vous allez jusqu’à la quatre-vingt-dixième marche. Elle parle à l’horloge, à voix basse et tendre, comme vous parlez au bateau.

< You leave the screw on the stair, and go down with your heart banging like a loose shutter.
> Vous laissez la vis sur la marche, et vous redescendez, le cœur battant comme un volet mal fixé.

< It goes into your top pocket. You are aware that this is how your grandfather started.
> Elle finit dans votre poche de poitrine. Vous savez bien que c’est ainsi que votre grand-père a commencé.

< You open the blue book at Saturday. High water, low water, sunset, moon.
> Vous ouvrez le livre bleu à la page de samedi. Pleine mer, basse mer, coucher du soleil, lune.

< In the margin, in pencil, you add <i>7.11</i>.
> Dans la marge, au crayon, vous ajoutez <i>19 h 11</i>.
