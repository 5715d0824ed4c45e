< Ten to one. The opal is gone, the only key is yours, and a stranger is typing.
> Une heure moins dix. L’opale a disparu, l’unique clé est la vôtre, et un inconnu est en train d’écrire.

< It takes the stranger a very long time.
> L’inconnu met très, très longtemps.

< MY BATTERY SAYS 2. ASK QUICKLY
> MA BATTERIE DIT 2. FAITES VITE

< What did you see?
> Qu’avez-vous vu ?

< Tell me your name, or I show this to Noor.
> Dites-moi votre nom, ou je montre ceci à Noor.

< Say nothing
> Ne rien dire

< Wit
> Esprit

< A TORCH IN THE TOWER. QUARTER PAST TEN
> UNE LAMPE DANS LA TOUR. DIX HEURES ET QUART

< THEN THE WINDOW OPENED AND SOMETHING WAS THROWN OUT
> PUIS LA FENÊTRE S’EST OUVERTE ET ON A JETÉ QUELQUE CHOSE

< Nerve
> Audace

< YOU SOUND LIKE HER
> VOUS PARLEZ COMME ELLE

< NO. BUT THERE WAS A TORCH UP THERE AT QUARTER PAST TEN AND SOMETHING WENT OUT OF THE WINDOW
> NON. MAIS IL Y AVAIT UNE LAMPE LÀ-HAUT À DIX HEURES ET QUART ET QUELQUE CHOSE EST SORTI PAR LA FENÊTRE

< HELLO. IS THIS ON
> ALLÔ. ÇA MARCHE

< TORCH IN TOWER QUARTER PAST TEN. SOMETHING THROWN FROM WINDOW
> LAMPE DANS TOUR DIX HEURES ET QUART. QUELQUE CHOSE JETÉ PAR FENÊTRE

< AND MIND THE THIRD WHEEL. SHE STICKS IN WET WEATHER
> ET ATTENTION À LA TROISIÈME ROUE. ELLE COINCE PAR TEMPS HUMIDE

< How could you possibly know that?
> Comment pouvez-vous savoir ça ?

< The message is not delivered.
> Le message n’est pas distribué.

< A quarter past ten. And a lock with no scratches.
> Dix heures et quart. Et une serrure sans la moindre rayure.

< You turn the key over in the lamplight, and remember picking something out of its teeth.
> Vous retournez la clé sous la lampe, et vous vous rappelez en avoir retiré quelque chose, entre les dents.

< Green wax. Oh, you idiot. Somebody took an impression.
> De la cire verte. Oh, quelle idiote. Quelqu’un a pris une empreinte.

< There is a second key. It was made before this one ever reached you.
> Il existe une deuxième clé. Elle a été faite avant même que celle-ci vous parvienne.

< The lobby is black. As you cross it your torch brushes the glass dome, and a green spark skates over the ceiling.
> Le hall est plongé dans le noir. En le traversant, votre lampe effleure la cloche de verre, et une étincelle verte file au plafond.

< Suspects generally stay in their rooms. It’s considered good manners.
> Les suspects restent généralement dans leur chambre. C’est une question de savoir-vivre.

< She is sitting on the stairs with her shoes off, eating the hotel’s mints in order of size.
> Elle est assise dans l’escalier, pieds nus, et mange les bonbons à la menthe de l’hôtel par ordre de taille.

< There was wax in the key when it came. Who had it before me?
> Il y avait de la cire dans la clé quand je l’ai reçue. Qui l’avait avant moi ?

< Now that is a good question. It left Madame’s jewel box a fortnight ago.
> Voilà une bonne question. Elle a quitté le coffret à bijoux de Madame il y a quinze jours.

< Pell had it a day, for the catalogue. Theo had it in his desk a week. Idris took it to the post.
> Pell l’a eue un jour, pour le catalogue. Theo l’a gardée une semaine dans son bureau. Idris l’a portée à la poste.

< And all three were out of the ballroom at a quarter past ten. Pell says a headache. The others won’t say.
> Et tous les trois étaient hors de la salle de bal à dix heures et quart. Pell parle d’une migraine. Les autres se taisent.

< You’ve searched?
> Vous avez fouillé ?

< Every room, every trunk, and the bishop. It’s nowhere.
> Chaque chambre, chaque malle, et l’évêque. Elle n’est nulle part.

< Show her the messages
> Lui montrer les messages

< Keep the stranger to yourself
> Garder l’inconnu pour vous

< Noor grows closer
> Noor se rapproche

< You’ve just handed evidence to the woman building a case against you.
> Vous venez de confier une preuve à la femme qui monte un dossier contre vous.

< I liked how you were building it.
> J’aimais bien la façon dont vous le montiez.

< There’s something you aren’t telling me.
> Il y a quelque chose que vous ne me dites pas.

< I never show a movement until it runs.
> Je ne montre jamais un mouvement tant qu’il ne marche pas.

< She moves her shoes off the step beside her. It may be the most reckless thing she has done all year.
> Elle retire ses chaussures de la marche à côté d’elle. C’est peut-être la chose la plus imprudente qu’elle ait faite de l’année.

< Sit with her in the dark
> S’asseoir près d’elle dans le noir

< “I have a pianist to question.”
> « J’ai un pianiste à interroger. »

< The step is narrow. Her shoulder is warm through the coat.
> La marche est étroite. Son épaule est chaude à travers le manteau.

< I believed someone once. Lovely eyes. She got away with a Dutch seascape and my good umbrella.
> J’ai cru quelqu’un, une fois. De beaux yeux. Elle est partie avec une marine hollandaise et mon bon parapluie.

< So now I check. I’ve checked you four times tonight, and you keep coming out honest.
> Alors maintenant, je vérifie. Je vous ai vérifiée quatre fois ce soir, et vous ressortez toujours honnête.

< You could check again.
> Vous pourriez vérifier encore.

< She takes your wrist and lays two fingers on the pulse. Neither of you mentions the result.
> Elle vous prend le poignet et pose deux doigts sur le pouls. Aucune de vous deux ne commente le résultat.

< A tip, then. Liars rehearse what they did. They forget to rehearse what they <i>know</i>.
> Un conseil, alors. Les menteurs répètent ce qu’ils ont fait. Ils oublient de répéter ce qu’ils <i>savent</i>.

< Five hours. I’d like very much to be wrong about you.
> Cinq heures. J’aimerais beaucoup m’être trompée sur vous.

< Theo is alone among the stacked chairs, playing with one finger. There is a luggage label tied to the piano.
> Theo est seul parmi les chaises empilées, il joue d’un seul doigt. Une étiquette de bagage est nouée au piano.

< I dance with one woman all year, and she’s wanted by the police by midnight.
> Je danse avec une seule femme de toute l’année, et à minuit la police la recherche.

< If you’ve come to confess, do it softly. I have a head like a bucket.
> Si vous venez avouer, faites-le doucement. J’ai la tête comme une citrouille.

< It’s a pianola. It played, and you left. Where did you go, Theo?
> C’est un pianola. Il jouait, et vous étiez parti. Où êtes-vous allé, Theo ?

< I’d rather be arrested.
> Je préférerais être arrêté.

< Read the label
> Lire l’étiquette

< Sit down, and play the other hand
> S’asseoir et jouer la main gauche

< “Then I’ll wake your grandmother.”
> « Alors je réveille votre grand-mère. »

< “Sold. Collect Monday.” You were out meeting a buyer.
> « Vendu. Enlèvement lundi. » Vous étiez sorti voir un acheteur.

< Theo grows closer
> Theo se rapproche

< You know one tune, badly. He puts a bass line under it, and somewhere in the second verse he gives in.
> Vous connaissez un air, mal. Il y glisse une ligne de basse, et quelque part au deuxième couplet, il cède.

< You are a terrible person. Come back. Please.
> Vous êtes une personne épouvantable. Revenez. Je vous en prie.

< I sold it to a dentist, in the pantry. The staff haven’t been paid since June.
> Je l’ai vendu à un dentiste, dans l’office. Le personnel n’est plus payé depuis juin.

< It was my mother’s. Grandmother thinks it’s going away to be tuned.
> C’était celui de ma mère. Grand-mère croit qu’il part se faire accorder.

< I had an audition once, you know. Vienna. Then the roof went, and I thought, I’ll just stay until spring.
> J’ai passé une audition, un jour, vous savez. À Vienne. Puis le toit a lâché, et je me suis dit : je reste jusqu’au printemps.

< How long ago?
> Il y a combien de temps ?

< Nine springs. They’ve all been very nice.
> Neuf printemps. Tous très agréables.

< “You’re allowed to want something, Theo.”
> « Vous avez le droit de désirer quelque chose, Theo. »

< “I’ll need the dentist’s name.”
> « Il me faudra le nom du dentiste. »

< Am I? Then I had better warn you that I’ve started.
> Vraiment ? Alors autant vous prévenir : j’ai commencé.

< He says it to the keys. The tips of his ears have gone red.
> Il le dit aux touches. Le bout de ses oreilles a rougi.

< Room twelve. You and Miss Haddad should go into business.
> Chambre douze. Vous et Mlle Haddad devriez vous associer.

< The dentist, woken, confirms it with some force. You slide a note under Noor’s door.
> Le dentiste, tiré du lit, le confirme avec une certaine vigueur. Vous glissez un mot sous la porte de Noor.

< Whatever fell from the tower fell on the seaward side. You go down two hundred steps in the rain.
> Ce qui est tombé de la tour est tombé côté mer. Vous descendez deux cents marches sous la pluie.

< Both shoes this time. You’re improving.
> Les deux chaussures, cette fois. Vous progressez.

< Do you ever go anywhere dry?
> Vous allez parfois quelque part au sec ?

< If it’s about the thing that nearly brained me, it’s on the bench.
> Si c’est pour le truc qui a failli m’assommer, il est sur l’établi.

< It is your yellow duster. Inside is a heap of curved white splinters.
> C’est votre chiffon jaune. Dedans, un tas d’éclats blancs et courbes.

< They’ve <i>smashed</i> it?
> Ils l’ont <i>fracassée</i> ?

< You hold a piece to the lantern. No fire, no colour. It’s as dull as an egg.
> Vous approchez un morceau de la lanterne. Ni feu, ni couleur. C’est aussi terne qu’un œuf.

< No. This is glass. What were you doing under the tower at a quarter past ten?
> Non. C’est du verre. Que faisiez-vous au pied de la tour à dix heures et quart ?

< Signalling the shore. One flash for “she’s well”. I do it every night.
> Je faisais des signaux vers la côte. Un éclat pour « elle va bien ». Je le fais tous les soirs.

< My grandfather has a telescope and no sense. Elias Maren. He built your clock. She doesn’t know I’m his.
> Mon grand-père a une longue-vue et pas un grain de bon sens. Elias Maren. C’est lui qui a construit votre horloge. Elle ne sait pas que je suis son petit-fils.

< Does he type in capitals?
> Il écrit en majuscules ?

< I gave him the number on your toolbox. For <i>emergencies</i>.
> Je lui ai donné le numéro sur votre caisse à outils. Pour les <i>urgences</i>.

< The opal was his mother’s. He lent it to Odile until she had an answer for him. He asked in a letter.
> L’opale était à sa mère. Il l’a prêtée à Odile en attendant sa réponse. Il lui avait fait sa demande par lettre.

< She never replied. So he moved one mile away and has been getting over it ever since.
> Elle n’a jamais répondu. Alors il s’est installé à un mille d’ici, et depuis, il s’en remet.

< “You could have taken it. You didn’t.”
> « Vous auriez pu la prendre. Vous ne l’avez pas fait. »

< “That’s a motive, Idris.”
> « Ça fait un mobile, Idris. »

< Idris grows closer
> Idris se rapproche

< I thought about it. All the way to the post office. How do you know I didn’t?
> J’y ai pensé. Tout le long du chemin jusqu’à la poste. Comment savez-vous que je ne l’ai pas fait ?

< You were careful with my toolbox.
> Vous avez pris soin de ma caisse à outils.

< It’s a good one. I’d suspect me.
> C’en est un bon. Moi, je me soupçonnerais.

< But nobody can throw a thing from a tower and stand underneath it. The bruise on his shoulder is coming up nicely.
> Mais personne ne peut jeter un objet du haut d’une tour et se tenir en dessous. Le bleu sur son épaule prend une belle couleur.

< A gust comes through the arch, and your teeth begin to chatter. He is already unbuttoning his coat.
> Une rafale passe sous l’arche, et vous claquez des dents. Il déboutonne déjà son manteau.

< Share the coat until the rain eases
> Partager le manteau jusqu’à l’accalmie

< Borrow it, and promise to bring it back
> L’emprunter et promettre de le rendre

< “No time. I know why the clock stopped.”
> « Pas le temps. Je sais ce qui a arrêté l’horloge. »

< It smells of tar and oranges. There is room for two, provided that neither of you is sensible.
> Il sent le goudron et l’orange. Il y a de la place pour deux, à condition qu’aucun de vous ne soit raisonnable.

< I always thought he was a fool. Forty years, over somebody he met on a causeway.
> J’ai toujours pensé que c’était un imbécile. Quarante ans, pour une femme croisée sur une chaussée.

< And now?
> Et maintenant ?

< Now I think it might run in the family.
> Maintenant, je crois que c’est de famille.

< The rain eased some time ago. He is a man who notices weather, and he has not said a word.
> La pluie s’est calmée depuis un moment. C’est un homme qui remarque le temps qu’il fait, et il n’a rien dit.

< We’ve had bad luck lending things in my family. Take it anyway.
> Dans ma famille, prêter nous a toujours porté malheur. Prenez-le quand même.

< A letter that never came. A clock that stopped that same night. You are already running.
> Une lettre jamais arrivée. Une horloge arrêtée le soir même. Vous courez déjà.

< Four in the morning. You lay the wheels out on the floor in order, like a sentence.
> Quatre heures du matin. Vous alignez les roues sur le plancher, dans l’ordre, comme une phrase.

< Behind the third there is a little brass drawer, with a slot on the stair side. A postbox for two.
> Derrière la troisième, il y a un petit tiroir de laiton, avec une fente côté escalier. Une boîte aux lettres pour deux.

< A whole summer of notes lies inside, tied in ribbon. One more was posted after them, in a man’s square hand.
> Tout un été de billets y dort, noué d’un ruban. Une dernière lettre a été postée après eux, d’une écriture d’homme, carrée.

< That one slipped. It has been caught in the teeth of the third wheel for forty years, and it is still sealed.
> Celle-là a glissé. Elle est prise entre les dents de la troisième roue depuis quarante ans, et elle est toujours cachetée.

< Leave it sealed. It’s hers.
> La laisser cachetée. Elle est à elle.

< Read it. It may be evidence.
> La lire. C’est peut-être une preuve.

< You smooth the tooth marks with your thumb and put it away, next to the key.
> Vous lissez du pouce les marques des dents et vous la rangez, à côté de la clé.

< <i>“Marry me, or send back the moon. If I hear nothing, I shall understand, and not trouble you again.”</i>
> <i>« Épousez-moi, ou renvoyez-moi la lune. Si je n’ai pas de nouvelles, je comprendrai, et ne vous importunerai plus. »</i>

< It is proof of who owns the opal. It feels like having walked in on someone praying.
> C’est la preuve de qui possède l’opale. On a l’impression d’avoir surpris quelqu’un en prière.

< You rebuild the works, and your hands think while you do it.
> Vous remontez le mécanisme, et vos mains réfléchissent pendant ce temps.

< A thief who brought glass to a clock meant to swap it. But you had tightened the cradle, and the glass would not fit.
> Un voleur qui apporte du verre à une horloge compte faire un échange. Mais vous aviez resserré le berceau, et le verre n’y entrait plus.

< So out of the window it went, duster and all. Long before anybody else came up.
> Alors tout est passé par la fenêtre, chiffon compris. Bien avant que quiconque monte.

< Wait. Then how did…
> Attendez. Mais alors, comment…

< Something somebody said at midnight drops into place, with a click you can almost hear.
> Une phrase dite à minuit se met en place, avec un déclic que vous entendez presque.

< Far below, the sea is letting go of the road. There are headlights on the shore.
> Tout en bas, la mer lâche la route. Il y a des phares sur le rivage.
