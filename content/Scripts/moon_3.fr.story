< Hairpin
> Hairpin

< Twenty to six. You have rung the breakfast gong, and the Halcyon has come down in its dressing gowns.
> Six heures moins vingt. Vous avez sonné le gong du petit-déjeuner, et le Halcyon est descendu en robe de chambre.

< Only Pell is dressed. His cases stand by the door, and he is folding tissue paper for the glass dome.
> Seul Pell est habillé. Ses valises attendent près de la porte, et il plie du papier de soie pour la cloche de verre.

< The police are on the causeway. You have about ten minutes, and the floor.
> La police est sur la chaussée. Vous avez une dizaine de minutes, et la parole.

< Noor grows closer
> Noor se rapproche

< You trusted me with your stranger. So, for ten minutes, I’m trusting you.
> Vous m’avez confié votre inconnu. Alors, pendant dix minutes, c’est moi qui vous fais confiance.

< Your mouth is dry. You look for one face to say it to.
> Vous avez la bouche sèche. Vous cherchez un visage à qui le dire.

< Theo
> Theo

< Idris
> Idris

< Noor
> Noor

< Your own, in the lobby mirror
> Le vôtre, dans le miroir du hall

< Theo grows closer
> Theo se rapproche

< Take it slowly. If you lose your place, I’ll faint and cause a diversion.
> Prenez votre temps. Si vous perdez le fil, je m’évanouis pour faire diversion.

< Idris grows closer
> Idris se rapproche

< You’ve crossed worse. I was there.
> Vous avez traversé pire. J’y étais.

< She caps her pen and puts it away. You have never been paid such a compliment.
> Elle rebouche son stylo et le range. On ne vous a jamais fait un tel compliment.

< Nerve
> Audace

< She has oil on her chin and has not slept. She looks as though she knows what she’s doing.
> Elle a de l’huile sur le menton et n’a pas dormi. Elle a l’air de savoir ce qu’elle fait.

< There are two keys. The second was copied in wax by somebody who handled the first.
> Il y a deux clés. La seconde a été copiée dans la cire par quelqu’un qui a eu la première en main.

< That person climbed the tower at a quarter past ten. And at midnight, they made a mistake.
> Cette personne est montée dans la tour à dix heures et quart. Et à minuit, elle a commis une erreur.

< Your wit sharpens the memory.
> Votre esprit aiguise le souvenir.

< You can see it exactly. A locked case, a bare cradle, nothing else. And somebody describing what wasn’t there.
> Vous le revoyez parfaitement. Une vitrine fermée, un berceau vide, rien d’autre. Et quelqu’un qui décrivait ce qui n’y était pas.

< “It was Theo.”
> « C’était Theo. »

< “It was Idris.”
> « C’était Idris. »

< “It was Mr Pell.”
> « C’était M. Pell. »

< Theo is hurt
> Theo est blessé

< I was in the pantry with a dentist. I told you that. I haven’t told anyone else.
> J’étais dans l’office avec un dentiste. Je vous l’ai dit. Je ne l’ai dit à personne d’autre.

< He doesn’t even sound angry. You would give a great deal to have the last ten seconds back.
> Il n’a même pas l’air en colère. Vous donneriez cher pour effacer ces dix dernières secondes.

< Idris is hurt
> Idris est blessé

< And then I ran down ninety-one steps and dropped it on my own shoulder.
> Et ensuite j’ai dévalé quatre-vingt-onze marches pour me la faire tomber sur l’épaule.

< He looks away, out to sea. Think. Who <i>knew</i> something?
> Il détourne les yeux, vers la mer. Réfléchissez. Qui <i>savait</i> quelque chose ?

< How thrilling. The mechanic has a theory. Has she, by any chance, a reason?
> Comme c’est palpitant. La mécanicienne a une théorie. Aurait-elle, par hasard, une raison ?

< “You had the key for a day.”
> « Vous avez eu la clé pendant un jour. »

< “You knew about the duster.”
> « Vous saviez, pour le chiffon. »

< “You knew what it was worth.”
> « Vous saviez ce qu’elle valait. »

< And young Varenne for a week, and the boatman for an afternoon. Do go on.
> Et le jeune Varenne pendant une semaine, et le batelier tout un après-midi. Je vous en prie, continuez.

< Wit
> Esprit

< “Left under a duster, like a budgerigar.” It was a good line. I’ve been thinking about it all night.
> « Laissés sous un chiffon, comme une perruche. » La formule était bonne. J’y ai pensé toute la nuit.

< It is on the cover of the catalogue, madam.
> C’est en couverture du catalogue, madame.

< I covered the moon when I was alone. I told nobody. By midnight that duster was down in the boathouse.
> J’ai couvert la lune quand j’étais seule. Je ne l’ai dit à personne. À minuit, ce chiffon était déjà en bas, dans le hangar à bateaux.

< Only two people ever saw it there, Mr Pell. I’m the other one.
> Deux personnes seulement l’ont jamais vu là-haut, monsieur Pell. L’autre, c’est moi.

< Oh, that’s <i>lovely</i>.
> Oh, ça, c’est <i>charmant</i>.

< A figure of speech. I have been searched to the skin. If I took it, where is it?
> Une façon de parler. On m’a fouillé jusqu’à la peau. Si je l’ai prise, où est-elle ?

< “In the piano.”
> « Dans le piano. »

< “You threw it down to a boat.”
> « Vous l’avez jetée à un bateau. »

< “You’re about to wrap it in tissue paper.”
> « Vous allez l’emballer dans du papier de soie. »

< I looked. One hairpin and a very old sandwich. Think about what was on that slipway.
> J’ai regardé. Une épingle à cheveux et un très vieux sandwich. Pensez à ce qu’il y avait sur la cale.

< In that sea? All that came down was glass.
> Dans cette mer-là ? Tout ce qui est tombé, c’était du verre.

< Your copy is lying in the boathouse in fifty pieces. So what is <i>that</i>?
> Votre copie gît dans le hangar à bateaux en cinquante morceaux. Alors, qu’est-ce que c’est que <i>ça</i> ?

< You pull the cord of the great curtains. The first light of Sunday crosses the lobby and touches the dome.
> Vous tirez le cordon des grands rideaux. La première lumière du dimanche traverse le hall et touche la cloche.

< The whole ceiling catches green fire.
> Tout le plafond s’embrase de feu vert.

< There you are, my dear.
> Te voilà, ma chérie.

< The one thing in the building he could carry out under my nose. It’s even on his receipt.
> La seule chose de la maison qu’il pouvait emporter sous mon nez. Elle figure même sur son reçu.

< Thirty years of selling lovely things to people who cannot tell them from glass.
> Trente ans à vendre de belles choses à des gens incapables de les distinguer du verre.

< Well. If I am not to have it…
> Eh bien. Si je ne dois pas l’avoir…

< He sweeps the dome off its stand. The moon goes up, turning, over forty feet of marble.
> D’un revers, il chasse la cloche de son socle. La lune s’envole en tournoyant au-dessus de douze mètres de marbre.

< Dive for it
> Plonger pour la rattraper

< Kick a bucket under it
> Pousser un seau dessous du pied

< Your nerve holds.
> Votre audace tient bon.

< You are moving before you have decided to. You slide the last two yards on your ribs, arm out.
> Vous bougez avant d’avoir décidé de le faire. Vous glissez les deux derniers mètres sur les côtes, le bras tendu.

< It lands in your palm as if it had been wound up and set to.
> Elle atterrit dans votre paume comme si elle avait été remontée et réglée pour ça.

< You hesitate for one tick, and it glances off your fingertips, sideways, into the nearest bucket.
> Vous hésitez le temps d’un tic, et elle ricoche sur le bout de vos doigts, de côté, droit dans le seau le plus proche.

< I have always said those were well placed.
> J’ai toujours dit qu’ils étaient bien placés.

< Your wit finds the spot.
> Votre esprit trouve le point exact.

< A falling weight is only a pendulum with no string. You know where it will be before it does.
> Un poids qui tombe n’est qu’un pendule sans fil. Vous savez où il sera avant lui.

< <i>Plunk.</i>
> <i>Ploc.</i>

< You are a foot out. Odile, without rising from her chair, extends her shawl and fields it like an egg.
> Vous visez trente centimètres trop loin. Odile, sans quitter son fauteuil, tend son châle et la cueille comme un œuf.

< Convent cricket. One never loses it.
> Le cricket au couvent. Ça ne se perd jamais.

< Pell makes it through the door and twenty yards down the causeway, where he meets the police coming the other way.
> Pell franchit la porte et parcourt vingt mètres sur la chaussée, où il croise la police qui arrive en sens inverse.

< Not one wrong step. There’s a reward on those other three sales, and I’m putting your name on it.
> Pas un seul faux pas. Il y a une récompense sur ces trois autres ventes, et j’y mets votre nom.

< You took the scenic route, but you got there. We’ll call the reward half yours.
> Vous avez pris le chemin des écoliers, mais vous êtes arrivée. Disons que la récompense est à moitié à vous.

< Odile climbs all ninety-one steps to watch you put the moon back. You wait until she has sat down.
> Odile gravit les quatre-vingt-onze marches pour vous voir remettre la lune en place. Vous attendez qu’elle soit assise.

< I found what stopped it. It’s addressed to you.
> J’ai trouvé ce qui l’a arrêtée. C’est adressé à vous.

< “I read it. I’m sorry.”
> « Je l’ai lue. Je suis désolée. »

< Say nothing about the seal
> Ne rien dire du cachet

< Then you have known my business two hours longer than I have. Is it good?
> Alors vous connaissez mes affaires depuis deux heures de plus que moi. Elle est belle ?

< It’s very good.
> Elle est très belle.

< You mend clocks better than you mend envelopes, child. Never mind.
> Vous réparez mieux les horloges que les enveloppes, mon enfant. Peu importe.

< Still sealed. You might have cleared your name with this, and you left it sealed.
> Toujours cachetée. Vous auriez pu vous disculper avec ceci, et vous l’avez laissée fermée.

< She touches your cheek. Then she breaks the wax.
> Elle vous touche la joue. Puis elle brise la cire.

< She reads it twice. It is only two lines long.
> Elle la lit deux fois. Elle ne fait que deux lignes.

< I looked in that drawer every day for a year. I never thought to look behind it.
> J’ai regardé dans ce tiroir tous les jours pendant un an. Je n’ai jamais pensé à regarder derrière.

< Oh, the <i>stupid</i> man. Where did he go? Australia, I always imagined.
> Oh, l’<i>imbécile</i>. Où est-il allé ? En Australie, je l’ai toujours imaginé.

< The white cottage by the sign. He has a telescope.
> Dans la maisonnette blanche près du panneau. Il a une longue-vue.

< Forty years. What on earth does one say?
> Quarante ans. Que diable peut-on dire ?

< “Say yes. Start the clock, and he’ll know.”
> « Dites oui. Relancez l’horloge, et il saura. »

< “Say what happened. It was only a wheel.”
> « Dites ce qui s’est passé. Ce n’était qu’une roue. »

< With the whole coast listening? How vulgar. Show me what to push.
> Avec toute la côte qui écoute ? Quelle vulgarité. Montrez-moi sur quoi pousser.

< Only a wheel. Yes. I find I can forgive a wheel. Show me what to push.
> Rien qu’une roue. Oui. Je crois que je peux pardonner à une roue. Montrez-moi sur quoi pousser.

< You put her hand on the pendulum, and take yours away.
> Vous posez sa main sur le balancier, et vous retirez la vôtre.

< Tick.
> Tic.

< The dial turns. The moon swings up into the morning, and the bell strikes six across the water.
> Le cadran tourne. La lune monte dans le matin, et la cloche sonne six coups par-dessus l’eau.

< On the far shore a very small figure comes out of a white cottage, without a hat, and starts to run.
> Sur l’autre rive, une toute petite silhouette sort d’une maisonnette blanche, sans chapeau, et se met à courir.

< He gave me this pin the summer he built it. I shan’t be needing a keepsake now. Hold still.
> Il m’a offert cette épingle l’été où il l’a construite. Je n’aurai plus besoin de souvenir, désormais. Ne bougez pas.

< Go. You have ninety-one steps, and he has a mile.
> Allez-y. Vous avez quatre-vingt-onze marches, et lui un mille.

< By seven the sale is off, since the moon turns out to be on loan, and every bidder wants a room for the wedding.
> À sept heures, la vente est annulée, puisque la lune n’était que prêtée, et chaque enchérisseur veut une chambre pour le mariage.

< It won’t pay for the whole roof. Your reward would cover the rest.
> Cela ne paiera pas tout le toit. Votre récompense couvrirait le reste.

< Put it into the Halcyon
> La verser au Halcyon

< Open a workshop of your own
> Ouvrir votre propre atelier

< Odile makes you a partner on the back of a menu. Your share is the tower and one bucket. The piano stays.
> Odile fait de vous son associée au dos d’un menu. Votre part : la tour et un seau. Le piano reste.

< There’s an empty shop by the shore, with a north light. The roof can wait a summer, and Elias wants a job.
> Il y a une boutique vide près du rivage, exposée au nord. Le toit peut attendre un été, et Elias cherche du travail.

< You take your coffee to the balustrade. The road is dry until noon. Nothing is keeping you here.
> Vous emportez votre café jusqu’à la balustrade. La route est sèche jusqu’à midi. Rien ne vous retient ici.

< Behind you, the terrace door opens. You know who you hope it is.
> Derrière vous, la porte de la terrasse s’ouvre. Vous savez qui vous espérez voir.

< It has been a night for mysteries rather than hearts. You find you don’t mind at all.
> Cette nuit aura été faite de mystères plutôt que de cœurs. Vous découvrez que cela ne vous dérange pas du tout.

< Enjoy the morning by yourself
> Savourer le matin seule

< I’ve written to Vienna. Nine years late, which in this family counts as hasty.
> J’ai écrit à Vienne. Avec neuf ans de retard, ce qui, dans cette famille, passe pour de la précipitation.

< It’s only a term. And I find I don’t want to go unless there’s someone to be insufferable to when I get back.
> Ce n’est qu’un trimestre. Et je m’aperçois que je ne veux pas partir s’il n’y a personne à qui être insupportable à mon retour.

< Don’t put it in a letter.
> Ne le mettez pas dans une lettre.

< God, no. I’m saying it out loud, in daylight. I’m yours, if you’ll have me. I come with damp.
> Dieu, non. Je le dis à voix haute, en plein jour. Je suis à vous, si vous voulez de moi. L’humidité est fournie.

< Road’s safe till noon. I thought I’d tell you in person, since you don’t read signs.
> La route est sûre jusqu’à midi. Je voulais vous le dire en personne, vu que vous ne lisez pas les panneaux.

< And if I’m eleven minutes late?
> Et si j’ai onze minutes de retard ?

< Then I’ll be there with the boat. Any tide, {G_Moon_Name}. That’s me asking, by the way.
> Alors je serai là avec le bateau. À toute marée, {G_Moon_Name}. C’est une demande, au fait.

< I’d like the answer in under forty years.
> J’aimerais avoir la réponse en moins de quarante ans.

< I’ve closed your file. You are no longer a person of interest.
> J’ai classé votre dossier. Vous n’êtes plus une personne d’intérêt.

< Oh.
> Oh.

< Professionally. I had to close it, you see. There’s a rule about dinner.
> Professionnellement. Je devais le classer, voyez-vous. Le règlement interdit de dîner avec un dossier ouvert.

< I haven’t checked this. I haven’t any evidence at all. I just believe it, and it’s terrifying.
> Je n’ai pas vérifié ceci. Je n’ai aucune preuve. Je le crois, c’est tout, et c’est terrifiant.

< Listen to her. Not a second out.
> Écoutez-la. Pas une seconde d’écart.

< Some people get a love story. You got to mend one, and it is keeping perfect time.
> Certains ont droit à une histoire d’amour. Vous, vous en avez réparé une, et elle est parfaitement à l’heure.

< Answer with a kiss
> Répondre par un baiser

< Say yes, and watch the sun come up
> Dire oui, et regarder le soleil se lever

< You set down the cup. You take hold of a lapel, as carefully as you have ever handled anything.
> Vous posez la tasse. Vous saisissez un revers, avec autant de soin que tout ce que vous avez jamais manié.

< He starts to say something clever. You feel the exact moment when he forgets what it was.
> Il commence à dire quelque chose de spirituel. Vous sentez l’instant précis où il oublie quoi.

< He tastes of salt. He holds you as he holds a boat against the current, as if he could do it all day.
> Il a le goût du sel. Il vous tient comme il tient un bateau contre le courant, comme s’il pouvait le faire toute la journée.

< She keeps her eyes open for one second, out of habit. Then she closes them.
> Elle garde les yeux ouverts une seconde, par habitude. Puis elle les ferme.

< Overhead the clock strikes the quarter, and then, quite soon it seems, the half.
> Là-haut, l’horloge sonne le quart, puis, bien vite semble-t-il, la demie.

< For the first time in your life, you have no idea what time it is.
> Pour la première fois de votre vie, vous n’avez aucune idée de l’heure qu’il est.

< Yes. There. That took one second.
> Oui. Voilà. Ça a pris une seconde.

< {beloved}’s hand finds yours on the warm stone, and stays.
> La main de {beloved} trouve la vôtre sur la pierre tiède, et y reste.

< woke up to 0 messages. assume you had a quiet night
> réveillée avec 0 message. je suppose que t’as passé une nuit calme

< Caught a jewel thief. I own part of a hotel.
> Attrapé un voleur de bijoux. Je possède une part d’hôtel.

< Caught a jewel thief. I’m opening a shop.
> Attrapé un voleur de bijoux. J’ouvre une boutique.

< Also there’s someone called {beloved}.
> Et puis il y a quelqu’un qui s’appelle {beloved}.

< I AM GETTING MY SWIMSUIT
> JE SORS MON MAILLOT DE BAIN

< I LEAVE YOU ALONE FOR ONE TIDE
> JE TE LAISSE SEULE LE TEMPS D’UNE MARÉE

< SHE SAID YES
> ELLE A DIT OUI

< YOU HAVE SET THE THIRD WHEEL A LITTLE TIGHT
> VOUS AVEZ RÉGLÉ LA TROISIÈME ROUE UN PEU SERRÉE

< THANK YOU
> MERCI
