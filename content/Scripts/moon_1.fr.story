< The letter came on a Tuesday, and it was heavier than a letter ought to be.
> La lettre arriva un mardi, et elle pesait plus lourd qu’une lettre ne l’aurait dû.

< Break the seal
> Briser le sceau

< <i>“My clock has been stopped for forty years. On Sunday I must sell it. I should like to hear it once more.”</i>
> <i>« Mon horloge est arrêtée depuis quarante ans. Dimanche, je dois la vendre. J’aimerais l’entendre une fois encore. »</i>

< <i>“I enclose the only key. Odile Varenne, Hotel Halcyon.”</i>
> <i>« Je vous joins l’unique clé. Odile Varenne, Hôtel Halcyon. »</i>

< You pick a crumb of soft green wax from the key’s teeth, hang it round your neck, and consult the mirror.
> Vous retirez des dents de la clé une miette de cire verte et tendre, vous la pendez à votre cou et vous consultez le miroir.

< Golden
> Doré

< Fair
> Clair

< Deep
> Foncé

< Continue
> Continuer

< Chestnut waves
> Ondulations châtain

< A sharp black bob
> Un carré noir impeccable

< Copper curls
> Boucles cuivrées

< What name is painted on your toolbox?
> Quel nom est peint sur votre caisse à outils ?

< {G_Moon_Name}, restorer of clocks. Punctual in theory.
> {G_Moon_Name}, restauratrice d’horloges. Ponctuelle, en théorie.

< Saturday, dusk. The Halcyon stands on its rock at the end of a mile of wet stone.
> Samedi, au crépuscule. Le Halcyon se dresse sur son rocher, au bout d’un mille de pierre mouillée.

< You are halfway across when you notice that the road is getting narrower.
> Vous êtes à mi-chemin quand vous remarquez que la route rétrécit.

< There’s a sign, you know. Back on the shore. Quite a big one.
> Il y a un panneau, vous savez. Là-bas, sur le rivage. Un assez grand.

< A man is rowing along beside you, in what was recently a field of sand.
> Un homme rame à côté de vous, sur ce qui était, il y a peu, une étendue de sable.

< It said the road was safe until seven.
> Il disait que la route était sûre jusqu’à sept heures.

< It’s eleven minutes past. What is it you do?
> Il est sept heures onze. Et vous faites quoi, dans la vie ?

< I would rather not say.
> Je préférerais ne pas le dire.

< Take his hand and climb aboard
> Prendre sa main et monter à bord

< Do the sums, and race the tide
> Faire le calcul et devancer la marée

< Idris grows closer
> Idris se rapproche

< His hand is warm and rough. He lifts your toolbox in first, as if he knew which of you to rescue.
> Sa main est chaude et rugueuse. Il hisse d’abord votre caisse à outils, comme s’il savait laquelle de vous deux sauver.

< Clocks. It’s written on the lid. I won’t tell anyone.
> Des horloges. C’est écrit sur le couvercle. Je ne le dirai à personne.

< Nerve
> Audace

< Six hundred yards, an inch a minute. Mind my toolbox.
> Six cents mètres, un pouce à la minute. Attention à ma caisse à outils.

< You win by one shoe. He fishes it out and hands it back with something close to respect.
> Vous gagnez d’une chaussure. Il la repêche et vous la rend avec quelque chose qui ressemble à du respect.

< Idris. I do the boats, the post, and the guests who can’t read signs.
> Idris. Je m’occupe des bateaux, du courrier, et des clients qui ne savent pas lire les panneaux.

< So she’s really selling the moon.
> Alors elle vend vraiment la lune.

< You don’t approve?
> Vous désapprouvez ?

< I think people should only sell what’s theirs. Mind the step.
> Je pense qu’on ne devrait vendre que ce qui nous appartient. Attention à la marche.

< The lobby has forty feet of marble, six palms, and three buckets catching drips.
> Le hall compte douze mètres de marbre, six palmiers et trois seaux qui recueillent les gouttes.

< Welcome to the Halcyon. The buckets are original.
> Bienvenue au Halcyon. Les seaux sont d’époque.

< Theo Varenne. Heir, pianist and, since Thursday, the plumber.
> Theo Varenne. Héritier, pianiste et, depuis jeudi, plombier.

< “They’re dripping in three-four time.”
> « Les gouttes tombent à trois temps. »

< “How bad are the debts?”
> « Où en sont les dettes, au juste ? »

< Theo grows closer
> Theo se rapproche

< <i>Thank</i> you. I spent an hour arranging them and nobody noticed.
> <i>Merci</i>. J’ai passé une heure à les placer, et personne n’a rien remarqué.

< He looks at you properly. Under the charm, he has not slept in a week.
> Il vous regarde vraiment, cette fois. Sous le charme, il n’a pas dormi depuis une semaine.

< Wit
> Esprit

< Pale squares on the walls. You’ve sold the paintings already.
> Des carrés pâles sur les murs. Vous avez déjà vendu les tableaux.

< We tell the guests they’re away being cleaned. I would do almost anything to keep this place.
> Nous disons aux clients qu’ils sont partis au nettoyage. Je ferais presque n’importe quoi pour garder cette maison.

< By the stairs, under a glass dome, sits a white ball the size of an apple. It has all the fire of a boiled egg.
> Près de l’escalier, sous une cloche de verre, trône une boule blanche de la taille d’une pomme. Elle a tout l’éclat d’un œuf dur.

< A copy, madam, for the bidders. Glass. Kindly do not breathe on it.
> Une copie, madame, pour les enchérisseurs. En verre. Ayez l’obligeance de ne pas respirer dessus.

< Crispin Pell, of Pell and Pell. I am both. And you must be the mechanic.
> Crispin Pell, de l’étude Pell et Pell. Je suis les deux. Et vous devez être la mécanicienne.

< She is the <i>surgeon</i>, Mr Pell. You are merely the undertaker.
> C’est la <i>chirurgienne</i>, monsieur Pell. Vous n’êtes que le croque-mort.

< Come here, child. It is a zodiac clock, and it has opinions. What is your sign?
> Approchez, mon enfant. C’est une horloge zodiacale, et elle a ses opinions. Quel est votre signe ?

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

< I thought as much. It will like you.
> Je m’en doutais. Elle vous aimera bien.

< “Why did you never have it mended?”
> « Pourquoi ne l’avez-vous jamais fait réparer ? »

< “What happened just before it stopped?”
> « Que s’est-il passé juste avant qu’elle s’arrête ? »

< The man who built it went away. It stopped that same night. I thought that showed loyalty.
> L’homme qui l’a construite est parti. Elle s’est arrêtée le soir même. J’y ai vu une preuve de fidélité.

< She says it lightly, the way people carry things they have carried a long time.
> Elle le dit d’un ton léger, comme on porte ce qu’on porte depuis très longtemps.

< Nothing. I was expecting a letter from the man who built it, and nothing happened at all.
> Rien. J’attendais une lettre de l’homme qui l’avait construite, et il ne s’est rien passé du tout.

< Good clocks do not stop for nothing. You file that away.
> Une bonne horloge ne s’arrête pas pour rien. Vous gardez cela dans un coin de votre tête.

< We go up at midnight, all of us, to say goodbye to it. Until then the tower is yours.
> Nous monterons tous à minuit, pour lui dire adieu. D’ici là, la tour est à vous.

< Ninety-one steps up, you unlock a glass case as tall as a door, and forget to breathe.
> Quatre-vingt-onze marches plus haut, vous ouvrez une vitrine aussi haute qu’une porte, et vous oubliez de respirer.

< The real moon is nothing like the copy. At the least touch of light it throws green fire across the ceiling.
> La vraie lune ne ressemble en rien à la copie. À la moindre caresse de lumière, elle jette un feu vert sur tout le plafond.

< Hello, you. Now, where does it hurt?
> Bonjour, toi. Alors, où as-tu mal ?

< Put your ear to the frame and listen
> Coller l’oreille au bâti et écouter

< Climb out along the beam for a look
> Grimper sur la poutre pour voir de plus près

< You lean on the great wheel. Deep inside, something rustles. Brass does not rustle.
> Vous vous appuyez contre la grande roue. Tout au fond, quelque chose bruisse. Le laiton ne bruisse pas.

< High over the stairwell, you spot a pale corner caught behind the wheels, just out of reach.
> Très haut au-dessus de la cage d’escalier, vous apercevez un coin pâle coincé derrière les rouages, juste hors de portée.

< That will mean taking half the works apart. For now you tighten the moon’s loose cradle until it fits like a skin.
> Il faudra démonter la moitié du mécanisme. Pour l’instant, vous resserrez le berceau branlant de la lune jusqu’à ce qu’il l’épouse comme une peau.

< It seems rude to leave her staring. You drape your yellow duster over her, lock the case, and go down.
> Il serait impoli de la laisser vous dévisager. Vous la couvrez de votre chiffon jaune, verrouillez la vitrine et redescendez.

< You meet nobody on the stairs.
> Vous ne croisez personne dans l’escalier.

< Your attic has a leak, a view, and the only bar of signal on the island.
> Votre mansarde a une fuite, une vue, et la seule barre de réseau de toute l’île.

< are you alive. is it haunted. is anyone handsome
> t’es en vie. c’est hanté. y a des beaux gosses

< Yes, probably, and I’m here to work.
> Oui, sans doute, et je suis là pour travailler.

< so TWO of them
> donc ils sont DEUX

< There’s a ball. Madame Varenne has sent up dresses.
> Il y a un bal. Madame Varenne m’a fait monter des robes.

< {ToLower(G_Moon_Name)} if you go in the waistcoat i will swim there
> {ToLower(G_Moon_Name)} si tu y vas en gilet je viens à la nage

< Dusty rose
> Vieux rose

< The midnight gown
> La robe bleu nuit

< Make an entrance
> Une entrée remarquée

< The waistcoat, and let her swim
> Le gilet, et qu’elle vienne à la nage

< By ten, a storm has the island by the collar, and sixty bidders are pretending not to price the chandeliers.
> À dix heures, une tempête tient l’île au collet, et soixante enchérisseurs font semblant de ne pas estimer les lustres.

< You come down the stairs wearing the night sky. The talk stops one table at a time.
> Vous descendez l’escalier vêtue du ciel nocturne. Les conversations s’éteignent, une table après l’autre.

< At the piano, Theo turns to stare. The waltz, oddly, does not miss a note.
> Au piano, Theo se retourne pour vous regarder. La valse, curieusement, ne rate pas une note.

< Two people hand you their empty glasses. You keep the olives.
> Deux personnes vous tendent leur verre vide. Vous gardez les olives.

< The rose silk smells of cedar and remembers how to dance better than you do.
> La soie rose sent le cèdre et se souvient mieux que vous de la façon de danser.

< You’ve touched that key eleven times since you came in. A thief would thank you for the directions.
> Vous avez touché cette clé onze fois depuis votre arrivée. Un voleur vous remercierait de lui indiquer le chemin.

< Noor Haddad. I’m with the insurers. I go to parties and expect the worst.
> Noor Haddad. Je travaille pour les assureurs. Je vais aux réceptions en m’attendant au pire.

< “You watched me long enough to count?”
> « Vous m’avez observée au point de compter ? »

< “Insurers don’t come out in storms for nothing.”
> « Les assureurs ne sortent pas par la tempête pour rien. »

< Noor grows closer
> Noor se rapproche

< It’s my job. I don’t usually enjoy it this much.
> C’est mon métier. D’habitude, je n’y prends pas autant de plaisir.

< Three country sales in two years. Each time the best piece turned out, afterwards, to be a fake.
> Trois ventes de demeures en deux ans. Chaque fois, la plus belle pièce s’est révélée, après coup, être un faux.

< The next waltz begins. Theo lifts an eyebrow at you. Beyond the glass, Idris is fighting a shutter in the rain.
> La valse suivante commence. Theo hausse un sourcil vers vous. Derrière la vitre, Idris se bat avec un volet sous la pluie.

< Steal the pianist for one dance
> Voler le pianiste le temps d’une danse

< Bring Theo a drink
> Apporter un verre à Theo

< Help Idris with the shutter
> Aider Idris avec le volet

< Watch the room with Noor
> Observer la salle avec Noor

< Can the band spare you?
> L’orchestre peut-il se passer de vous ?

< Keep a secret?
> Vous savez garder un secret ?

< He stands up. The keys go on playing without him.
> Il se lève. Les touches continuent de jouer sans lui.

< He dances the way he talks, lightly and half a beat from disaster. Then he stops talking.
> Il danse comme il parle, avec légèreté, à un demi-temps de la catastrophe. Puis il cesse de parler.

< I’ve been saying goodbye to this room all week. It’s very inconvenient to be happy in it.
> Toute la semaine, j’ai fait mes adieux à cette salle. C’est très malcommode d’y être heureux.

< His hand tightens at your back. For three minutes, nothing in the world is for sale.
> Sa main se resserre dans votre dos. Pendant trois minutes, plus rien au monde n’est à vendre.

< Then he glances at his watch, kisses your knuckles, and slips out by the side door.
> Puis il jette un œil à sa montre, vous baise la main et s’éclipse par la porte de côté.

< An angel. Stand just there, would you? You improve the view and hide the damp.
> Un ange. Restez juste là, voulez-vous ? Vous embellissez la vue et vous cachez l’humidité.

< A little later the stool is empty. Strangely, the music has not stopped.
> Un peu plus tard, le tabouret est vide. Curieusement, la musique ne s’est pas arrêtée.

< You put your shoulder next to his, and the bolt shoots home.
> Vous mettez votre épaule contre la sienne, et le verrou claque en place.

< That’s twice you’ve got wet in front of me. Go in. I’ve something to see to.
> Ça fait deux fois que vous vous faites tremper devant moi. Rentrez. J’ai quelque chose à régler.

< He takes his lantern and goes, towards the foot of the tower.
> Il prend sa lanterne et s’en va, vers le pied de la tour.

< Two bankrupts, one bigamist, and a bishop with a spoon in his sock. Your turn.
> Deux banqueroutiers, un bigame et un évêque avec une cuillère dans la chaussette. À vous.

< No pianist, no boatman, no auctioneer. And it’s only a quarter past ten.
> Pas de pianiste, pas de batelier, pas de commissaire-priseur. Et il n’est que dix heures et quart.

< At midnight Odile leads the way up, on Theo’s arm. You go ahead with the key.
> À minuit, Odile ouvre la marche, au bras de Theo. Vous passez devant avec la clé.

< The case is locked, just as you left it.
> La vitrine est fermée à clé, exactement comme vous l’avez laissée.

< There is nothing in it but a bare brass cradle.
> Il n’y a plus rien dedans qu’un berceau de laiton nu.

< No. No, she was right <i>there</i>.
> Non. Non, elle était juste <i>là</i>.

< Nobody move. The lock isn’t scratched. How many keys are there?
> Que personne ne bouge. La serrure n’est pas rayée. Combien de clés y a-t-il ?

< One. There has only ever been one.
> Une seule. Il n’y en a jamais eu qu’une.

< Everybody is careful not to look at your neck.
> Tout le monde prend soin de ne pas regarder votre cou.

< Two million in opal, left under a duster like a budgerigar! She is either a fool or a thief.
> Deux millions en opale, laissés sous un chiffon comme une perruche ! C’est une sotte ou une voleuse.

< That’s enough, Pell.
> Ça suffit, Pell.

< “Search me. Then apologise.”
> « Fouillez-moi. Ensuite, excusez-vous. »

< “Would a thief lock up, and keep the key?”
> « Un voleur refermerait-il en gardant la clé ? »

< I have had my hands inside clocks worth more than this island. I have never kept so much as a screw.
> J’ai eu les mains dans des horloges qui valaient plus que cette île. Je n’ai jamais gardé ne serait-ce qu’une vis.

< Your voice shakes. You let it. Odile gives you the smallest nod.
> Votre voix tremble. Vous la laissez trembler. Odile vous adresse un infime signe de tête.

< I’d have broken the glass. Then it could have been anyone.
> J’aurais brisé la vitre. Là, ç’aurait pu être n’importe qui.

< Noor writes something down. You think she underlines it.
> Noor note quelque chose. Vous croyez qu’elle le souligne.

< No boat can land in this. The road clears at six, and the police will be on it.
> Aucun bateau ne peut accoster par ce temps. La route sera dégagée à six heures, et la police la prendra aussitôt.

< I’ll have to give them a name. At present I only have yours.
> Je devrai leur donner un nom. Pour l’instant, je n’ai que le vôtre.

< Six hours. You sit on the bed in the dark and listen to the leak keep time.
> Six heures. Vous vous asseyez sur le lit, dans le noir, et vous écoutez la fuite battre la mesure.

< I KNOW YOU DID NOT TAKE IT
> JE SAIS QUE CE N’EST PAS VOUS QUI L’AVEZ PRISE

< Who is this?
> Qui est-ce ?

< SOMEONE WHO WAS WATCHING THE TOWER
> QUELQU’UN QUI SURVEILLAIT LA TOUR

< ALSO IT WAS NEVER HERS TO SELL
> ET PUIS ELLE N’AVAIT PAS LE DROIT DE LA VENDRE
