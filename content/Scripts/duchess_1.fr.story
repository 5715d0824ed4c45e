< The Duchess of Marle receives forty invitations a week and accepts none. You are the reason she is thought so witty.
> La duchesse de Marle reçoit quarante invitations par semaine et n’en accepte aucune. C’est grâce à vous qu’on la trouve si spirituelle.

< Lord Ashby again. That is twelve times he has asked to see my ferns. I have no ferns.
> Encore lord Ashby. Voilà douze fois qu’il demande à voir mes fougères. Je n’ai pas de fougères.

< Refuse him, Miss Finch. And do it so that it takes.
> Refusez, miss Finch. Et faites en sorte que cela porte.

< “The ferns are not at home.”
> « Les fougères ne reçoivent pas. »

< “No.”
> « Non. »

< Eloquence
> Éloquence

< You add that they are in mourning for a geranium. His answer comes within the hour, with a wreath.
> Vous ajoutez qu’elles portent le deuil d’un géranium. Sa réponse arrive dans l’heure, avec une couronne mortuaire.

< His answer comes within the hour. <i>“Your shortest yet, and I have read it nine times. Are you unwell?”</i>
> Sa réponse arrive dans l’heure. <i>« Votre plus courte à ce jour, et je l’ai lue neuf fois. Êtes-vous souffrante ? »</i>

< You put it with the others, in the drawer where you are not keeping them.
> Vous la rangez avec les autres, dans le tiroir où vous ne les gardez pas.

< Lord Ashby, miss. I told him that Her Grace was out, and he said “Oh, good.”
> Lord Ashby, miss. Je lui ai dit que Sa Grâce était sortie, et il a répondu : « Ah, tant mieux. »

< Forgive me. I sat beside the Duchess at dinner on Tuesday, and quoted her own letter to her.
> Pardonnez-moi. J’étais assis près de la duchesse au dîner de mardi, et je lui ai cité sa propre lettre.

< She asked if it was Latin. So I have come to find who it is that I’ve been in love with since Easter.
> Elle m’a demandé si c’était du latin. Alors je suis venu découvrir de qui je suis amoureux depuis Pâques.

< There is ink on your second finger. He is taking great care not to look at it.
> Vous avez de l’encre sur le majeur. Il prend grand soin de ne pas la regarder.

< “I only sharpen the pens, my lord.”
> « Je ne fais que tailler les plumes, milord. »

< “You keep spelling fern with two Rs.”
> « Vous écrivez toujours fougère avec deux R. »

< Then they are the sharpest in England, and I have the scars.
> Alors ce sont les plus acérées d’Angleterre, et j’en porte les cicatrices.

< Only since I found that you would write back to correct it.
> Seulement depuis que j’ai compris que vous me répondriez pour me corriger.

< I have thirty pounds a year and no family. You would be laughed at.
> J’ai trente livres par an et pas de famille. On se moquerait de vous.

< By you, I hoped. Daily.
> Vous, j’espérais. Tous les jours.

< Write him one letter in your own name
> Lui écrire une lettre en votre propre nom

< “You may ask a thirteenth time.”
> « Vous pouvez demander une treizième fois. »

< You sit down, and he stands at the window with his hat. For the first time in your life you cannot think of a word.
> Vous vous asseyez, et il se tient à la fenêtre, son chapeau à la main. Pour la première fois de votre vie, aucun mot ne vous vient.

< <i>“Miss Finch regrets nothing.”</i> You blot it, and carry it the four steps yourself.
> <i>« Miss Finch ne regrette rien. »</i> Vous passez le buvard, et vous portez la lettre vous-même, à quatre pas de là.

< He reads it once. He turns out to have nothing clever to say either, and there is a better use for the silence.
> Il la lit une fois. Lui non plus, il s’avère, n’a rien de spirituel à dire, et il y a mieux à faire de ce silence.

< I shall go home and do it at once. No, I have a pencil. May I lean on your desk?
> Je rentre chez moi le faire sur-le-champ. Non, j’ai un crayon. Puis-je m’appuyer sur votre bureau ?

< At last. Do you know how tiresome it is, pretending to mistake English for Latin?
> Enfin. Savez-vous combien il est fastidieux de faire semblant de prendre l’anglais pour du latin ?

< For a wedding present, she sends ferns.
> En cadeau de mariage, elle envoie des fougères.
