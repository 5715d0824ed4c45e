< Lisle was up and about. The boy’s been playing. Her ladyship has soot on her gloves. They all lied.
> Lisle était debout. Le garçon a joué. Madame la comtesse a de la suie sur ses gants. Ils ont tous menti.

< Two of them lied about a bad habit. Who couldn’t let that violin reach Verrin?
> Deux d’entre eux ont menti pour cacher un vice. Qui ne pouvait pas laisser ce violon arriver à Verrin ?

< Lisle, the dealer
> Lisle, le marchand

< Anton, the pupil
> Anton, l’élève

< The Countess
> La comtesse

< Very well! I stole a bottle of claret. But I earn nothing unless I value the thing.
> Soit ! J’ai volé une bouteille de bordeaux. Mais je ne gagne rien si je n’expertise pas l’objet.

< I played it tonight while she dined. Just once. It sounded like a drawer. I thought I’d lost my gift.
> J’en ai joué ce soir, pendant qu’elle dînait. Une seule fois. On aurait dit un tiroir. J’ai cru avoir perdu mon don.

< Clues
> Indices

< You sold the real one in the spring. Tomorrow Lisle would have seen the copy. So you put it in the stove.
> Vous avez vendu le vrai au printemps. Demain, Lisle aurait vu la copie. Alors vous l’avez mise dans le poêle.

< She waits until you are alone on the platform.
> Elle attend d’être en tête-à-tête avec vous sur le quai.

< It paid for three years of lessons. If he knew, he would give them up. He is that sort of fool.
> Il a payé trois ans de leçons. S’il le savait, il y renoncerait. Il est ce genre d’idiot.

< I shall make no claim, Inspector. I only wanted it to be nobody’s fault.
> Je ne porterai pas plainte, commissaire. Je voulais seulement que ce ne soit la faute de personne.

< “Then there has been no crime.”
> « Alors, il n’y a pas eu de crime. »

< “He deserves to know what it cost.”
> « Il mérite de savoir ce que cela a coûté. »

< One may burn one’s own firewood. But tell him it was a copy. He thinks it was his playing.
> On a le droit de brûler son propre bois. Mais dites-lui que c’était une copie. Il croit que c’est sa façon de jouer.

< Does he? Oh, the poor child. Yes. At once.
> Vraiment ? Oh, le pauvre enfant. Oui. Tout de suite.

< She tells him under the station clock. He says nothing at all. Then he takes off his coat and puts it round her.
> Elle le lui dit sous l’horloge de la gare. Il ne dit rien du tout. Puis il ôte son manteau et le lui pose sur les épaules.

< You still have the pawn ticket. It runs until Friday, and Mr Lisle would do a great deal to keep that claret quiet.
> Vous avez toujours la reconnaissance du mont-de-piété. Elle court jusqu’à vendredi, et M. Lisle ferait beaucoup pour qu’on taise cette histoire de bordeaux.

< What do I put in the report?
> Qu’est-ce que je mets dans le rapport ?

< Delayed by snow.
> Retard dû à la neige.
