< The agency said one night, good money, some singer. You are plugging in the last cable when some singer walks on.
> L’agence a dit : un soir, bien payé, une chanteuse quelconque. Vous branchez le dernier câble quand la chanteuse quelconque entre en scène.

< One, two. Can I have a little more of myself in the monitor?
> Un, deux. Je peux avoir un peu plus de moi dans le retour ?

< You always did want that.
> Tu as toujours voulu ça.

< Her hand closes round the microphone. You hear it, forty feet wide.
> Sa main se referme sur le micro. Vous l’entendez, sur douze mètres de large.

< Oh. Hello, you.
> Oh. Salut, toi.

< Is there a problem with the help? We open with “Kitchen Floor”, and I want it loud.
> Il y a un problème avec le personnel ? On ouvre avec « Kitchen Floor », et je veux que ça cogne.

< You wrote “Kitchen Floor” on hers, at twenty-two. It has one name on the label.
> Vous avez écrit « Kitchen Floor » par terre dans sa cuisine, à vingt-deux ans. Un seul nom figure sur le disque.

< Give her the best sound of her life
> Lui offrir le plus beau son de sa vie

< Take off every effect, and let her hear herself
> Couper tous les effets et la laisser s’entendre

< Harmony
> Harmonie

< You know where her voice is thin and where it catches. You lift it like something asleep. She notices.
> Vous savez où sa voix s’amincit et où elle accroche. Vous la soulevez comme on porte quelqu’un d’endormi. Elle le remarque.

< Old wounds
> Vieilles blessures

< Bare, she sounds twenty-two. She gets as far as the second line.
> À nu, elle a de nouveau vingt-deux ans. Elle tient jusqu’au deuxième vers.

< She finds you on the roof, an hour before the doors.
> Elle vous retrouve sur le toit, une heure avant l’ouverture des portes.

< Marsh said your name would go on the second pressing. Then the third. Then I was too ashamed to ask.
> Marsh avait dit que ton nom serait sur le deuxième pressage. Puis sur le troisième. Puis j’ai eu trop honte pour demander.

< I’ve never spent your half. It’s in an account called Sorry. It’s got rather large.
> Je n’ai jamais touché à ta moitié. Elle est sur un compte qui s’appelle Pardon. Il a pas mal grossi.

< Sing her the verse she never heard
> Lui chanter le couplet qu’elle n’a jamais entendu

< “I don’t want the money. I want you to say it.”
> « Je ne veux pas l’argent. Je veux que tu le dises. »

< You wrote it the night she left. Your voice is nothing much, and the traffic takes half of it.
> Vous l’avez écrit le soir de son départ. Votre voix n’a rien d’extraordinaire, et la circulation en avale la moitié.

< By the last line she has found the harmony. She is standing so close that you feel it in your own ribs.
> Au dernier vers, elle a trouvé l’harmonie. Elle est si près que vous la sentez vibrer dans vos propres côtes.

< He’d drop me by morning.
> Il me lâcherait avant demain matin.

< Yes.
> Oui.

< Nine o’clock. The lights go down, and she does not start.
> Vingt et une heures. Les lumières baissent, et elle ne commence pas.

< I didn’t write this song. The person who did is at the back, in the dark, making me sound good. As usual.
> Je n’ai pas écrit cette chanson. La personne qui l’a écrite est au fond, dans le noir, en train de me faire sonner juste. Comme toujours.

< There’s a third verse. I only heard it today, and I can’t do it alone.
> Il y a un troisième couplet. Je ne l’ai entendu qu’aujourd’hui, et je ne peux pas le chanter seule.

< Marsh is running towards your desk, drawing a finger across his throat.
> Marsh court vers votre console en se passant un doigt en travers de la gorge.

< You put your hand on the fader, and push it <i>up</i>.
> Vous posez la main sur le curseur, et vous le poussez vers le <i>haut</i>.
