< Marlowe Court has twelve floors. The stairs between six and seven take slightly too long. Nobody mentions it.
> Marlowe Court compte douze étages. L’escalier entre le sixième et le septième prend un peu trop de temps. Personne n’en parle.

< It is your third night as porter. At three, the desk phone lights up.
> C’est votre troisième nuit de garde à la loge. À trois heures, le téléphone du comptoir s’allume.

< Sorry to bother you. Could you send the lift up? It never stops here.
> Pardon de vous déranger. Vous pourriez envoyer l’ascenseur ? Il ne s’arrête jamais ici.

< Of course. Which floor?
> Bien sûr. Quel étage ?

< Don’t answer
> Ne pas répondre

< Composure
> Sang-froid

< The one above six.
> Celui au-dessus du sixième.

< Seven?
> Le septième ?

< No.
> Non.

< I can see that you’ve read it.
> Je vois bien que vous l’avez lu.

< The last porter left a note in the drawer. It says, “Do not tell her your name.”
> Mon prédécesseur a laissé un mot dans le tiroir. Il dit : « Ne lui donnez pas votre nom. »

< You’re new. You have a kind way of sitting. What should I call you?
> Vous êtes là depuis peu. Vous avez une façon bienveillante de vous tenir. Comment dois-je vous appeler ?

< Keep your name to yourself
> Garder votre nom pour vous

< Tell her
> Le lui dire

< He left you a note, didn’t he.
> Il vous a laissé un mot, n’est-ce pas.

< It’s on my badge, if you can see me.
> Il est sur mon badge, si vous me voyez.

< So it is. Thank you. Mine wore out.
> C’est vrai. Merci. Le mien s’est effacé.

< Never mind about sending it up. I’ve sent it down.
> Ne vous donnez pas la peine de l’envoyer. Je l’ai fait descendre.

< At the end of the corridor, the doors slide open. You do not remember leaving the desk.
> Au bout du couloir, les portes s’ouvrent en glissant. Vous ne vous rappelez pas avoir quitté le comptoir.

< Between 6 and 7 there is a button you have polished three times and never seen.
> Entre le 6 et le 7, il y a un bouton que vous avez astiqué trois fois sans jamais le voir.

< Press it
> Appuyer dessus

< The doors open on your own corridor. Your own desk. Somebody is sitting at it, with her back to you.
> Les portes s’ouvrent sur votre propre couloir. Votre propre comptoir. Quelqu’un y est assis, de dos.

< I was the porter in 1974. I only came up to help someone. Would you mind the floor for a minute?
> J’étais la gardienne en 1974. Je suis seulement montée aider quelqu’un. Vous voulez bien garder l’étage une minute ?

< Hold the door, and do not step out
> Retenir la porte, sans sortir

< Step out
> Sortir

< I can’t leave the lift, madam. But there’s room for two.
> Je ne peux pas quitter l’ascenseur, madame. Mais il y a de la place pour deux.

< The carpet is warm, like something breathing.
> La moquette est tiède, comme une chose qui respire.

< She passes you in the doorway, pinning on your badge. It suits her. You try to think what it says.
> Elle vous croise dans l’encadrement de la porte en épinglant votre badge. Il lui va bien. Vous essayez de vous rappeler ce qu’il y a écrit dessus.

< It is very quiet here. After some years, you notice a phone on the desk.
> C’est très calme, ici. Au bout de quelques années, vous remarquez un téléphone sur le comptoir.

< You type, <i>Sorry to bother you.</i>
> Vous tapez : <i>Pardon de vous déranger.</i>

< Nobody has ever offered. For a long moment, nothing moves. Then the lift dips, very slightly, as if a cat had got in.
> Personne ne l’a jamais proposé. Un long moment, rien ne bouge. Puis l’ascenseur s’enfonce, très légèrement, comme si un chat était monté.

< You ride down with your eyes on the numbers. At the ground floor, the street door opens and closes by itself.
> Vous descendez, les yeux rivés sur les chiffres. Au rez-de-chaussée, la porte de la rue s’ouvre et se referme toute seule.

< The stairs between six and seven take no time at all now. You still use the other ones.
> L’escalier entre le sixième et le septième ne prend plus de temps du tout. Vous prenez quand même l’autre.
