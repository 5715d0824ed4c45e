< The letter came on a Tuesday, and it was heavier than a letter ought to be.
> Der Brief kam an einem Dienstag, und er war schwerer, als ein Brief sein dürfte.

< Break the seal
> Das Siegel brechen

< <i>“My clock has been stopped for forty years. On Sunday I must sell it. I should like to hear it once more.”</i>
> <i>„Meine Uhr steht seit vierzig Jahren still. Am Sonntag muss ich sie verkaufen. Ich würde sie gern noch einmal hören.“</i>

< <i>“I enclose the only key. Odile Varenne, Hotel Halcyon.”</i>
> <i>„Anbei der einzige Schlüssel. Odile Varenne, Hotel Halcyon.“</i>

< You pick a crumb of soft green wax from the key’s teeth, hang it round your neck, and consult the mirror.
> Du kratzt ein Krümelchen weiches grünes Wachs aus dem Bart des Schlüssels, hängst ihn dir um den Hals und befragst den Spiegel.

< Golden
> Golden

< Fair
> Hell

< Deep
> Dunkel

< Continue
> Weiter

< Chestnut waves
> Kastanienbraune Wellen

< A sharp black bob
> Ein scharfer schwarzer Bob

< Copper curls
> Kupferne Locken

< What name is painted on your toolbox?
> Welcher Name steht auf deinem Werkzeugkasten?

< {G_Moon_Name}, restorer of clocks. Punctual in theory.
> {G_Moon_Name}, Uhrenrestauratorin. Pünktlich, zumindest in der Theorie.

< Saturday, dusk. The Halcyon stands on its rock at the end of a mile of wet stone.
> Samstag, Abenddämmerung. Das Halcyon steht auf seinem Felsen, am Ende einer Meile nassen Steins.

< You are halfway across when you notice that the road is getting narrower.
> Du bist auf halber Strecke, als dir auffällt, dass die Straße schmaler wird.

< There’s a sign, you know. Back on the shore. Quite a big one.
> Da steht übrigens ein Schild. Drüben am Ufer. Ein ziemlich großes.

< A man is rowing along beside you, in what was recently a field of sand.
> Neben dir rudert ein Mann, und zwar über etwas, das eben noch eine Sandfläche war.

< It said the road was safe until seven.
> Da stand, die Straße sei bis sieben sicher.

< It’s eleven minutes past. What is it you do?
> Es ist elf nach. Was machst du eigentlich beruflich?

< I would rather not say.
> Das sage ich lieber nicht.

< Take his hand and climb aboard
> Seine Hand nehmen und einsteigen

< Do the sums, and race the tide
> Kurz rechnen und mit der Flut um die Wette laufen

< Idris grows closer
> Idris kommt dir näher

< His hand is warm and rough. He lifts your toolbox in first, as if he knew which of you to rescue.
> Seine Hand ist warm und rau. Er hebt zuerst deinen Werkzeugkasten ins Boot, als wüsste er, wen von euch beiden er retten muss.

< Clocks. It’s written on the lid. I won’t tell anyone.
> Uhren. Steht auf dem Deckel. Ich verrate es niemandem.

< Nerve
> Wagemut

< Six hundred yards, an inch a minute. Mind my toolbox.
> Sechshundert Yards, ein Zoll pro Minute. Pass auf meinen Werkzeugkasten auf.

< You win by one shoe. He fishes it out and hands it back with something close to respect.
> Du gewinnst um einen Schuh. Er fischt ihn heraus und reicht ihn dir mit etwas, das beinahe Respekt ist.

< Idris. I do the boats, the post, and the guests who can’t read signs.
> Idris. Ich kümmere mich um die Boote, die Post und die Gäste, die keine Schilder lesen können.

< So she’s really selling the moon.
> Sie verkauft also wirklich den Mond.

< You don’t approve?
> Du hältst nichts davon?

< I think people should only sell what’s theirs. Mind the step.
> Ich finde, man sollte nur verkaufen, was einem gehört. Vorsicht, Stufe.

< The lobby has forty feet of marble, six palms, and three buckets catching drips.
> Die Lobby hat vierzig Fuß Marmor, sechs Palmen und drei Eimer, die Tropfen auffangen.

< Welcome to the Halcyon. The buckets are original.
> Willkommen im Halcyon. Die Eimer sind original.

< Theo Varenne. Heir, pianist and, since Thursday, the plumber.
> Theo Varenne. Erbe, Pianist und seit Donnerstag auch Klempner.

< “They’re dripping in three-four time.”
> „Sie tropfen im Dreivierteltakt.“

< “How bad are the debts?”
> „Wie schlimm sind die Schulden?“

< Theo grows closer
> Theo kommt dir näher

< <i>Thank</i> you. I spent an hour arranging them and nobody noticed.
> <i>Danke</i>. Ich habe eine Stunde gebraucht, sie aufzustellen, und keiner hat es gemerkt.

< He looks at you properly. Under the charm, he has not slept in a week.
> Jetzt sieht er dich richtig an. Unter dem Charme hat er seit einer Woche nicht geschlafen.

< Wit
> Scharfsinn

< Pale squares on the walls. You’ve sold the paintings already.
> Helle Rechtecke an den Wänden. Die Gemälde hast du schon verkauft.

< We tell the guests they’re away being cleaned. I would do almost anything to keep this place.
> Den Gästen erzählen wir, sie seien zur Reinigung. Ich würde fast alles tun, um dieses Haus zu halten.

< By the stairs, under a glass dome, sits a white ball the size of an apple. It has all the fire of a boiled egg.
> Neben der Treppe liegt unter einer Glasglocke eine weiße Kugel, so groß wie ein Apfel. Sie hat das Feuer eines gekochten Eis.

< A copy, madam, for the bidders. Glass. Kindly do not breathe on it.
> Eine Kopie, gnädige Frau, für die Bieter. Glas. Bitte hauchen Sie sie nicht an.

< Crispin Pell, of Pell and Pell. I am both. And you must be the mechanic.
> Crispin Pell, von Pell & Pell. Ich bin beide. Und Sie müssen die Mechanikerin sein.

< She is the <i>surgeon</i>, Mr Pell. You are merely the undertaker.
> Sie ist die <i>Chirurgin</i>, Mr Pell. Sie sind bloß der Bestatter.

< Come here, child. It is a zodiac clock, and it has opinions. What is your sign?
> Kommen Sie her, Kind. Es ist eine Tierkreisuhr, und sie hat ihre Ansichten. Welches Sternzeichen sind Sie?

< Aries
> Widder

< Taurus
> Stier

< Gemini
> Zwillinge

< Cancer
> Krebs

< Leo
> Löwe

< Virgo
> Jungfrau

< Libra
> Waage

< Scorpio
> Skorpion

< Sagittarius
> Schütze

< Capricorn
> Steinbock

< Aquarius
> Wassermann

< Pisces
> Fische

< I thought as much. It will like you.
> Das dachte ich mir. Sie wird Sie mögen.

< “Why did you never have it mended?”
> „Warum haben Sie sie nie reparieren lassen?“

< “What happened just before it stopped?”
> „Was geschah, kurz bevor sie stehen blieb?“

< The man who built it went away. It stopped that same night. I thought that showed loyalty.
> Der Mann, der sie gebaut hat, ging fort. In derselben Nacht blieb sie stehen. Ich hielt das für Treue.

< She says it lightly, the way people carry things they have carried a long time.
> Sie sagt es leichthin, so wie man Dinge trägt, die man schon sehr lange trägt.

< Nothing. I was expecting a letter from the man who built it, and nothing happened at all.
> Nichts. Ich erwartete einen Brief von dem Mann, der sie gebaut hat, und es geschah überhaupt nichts.

< Good clocks do not stop for nothing. You file that away.
> Gute Uhren bleiben nicht grundlos stehen. Du merkst es dir.

< We go up at midnight, all of us, to say goodbye to it. Until then the tower is yours.
> Um Mitternacht gehen wir alle hinauf, um Abschied von ihr zu nehmen. Bis dahin gehört der Turm Ihnen.

< Ninety-one steps up, you unlock a glass case as tall as a door, and forget to breathe.
> Einundneunzig Stufen weiter oben schließt du einen Glaskasten auf, so hoch wie eine Tür, und vergisst zu atmen.

< The real moon is nothing like the copy. At the least touch of light it throws green fire across the ceiling.
> Der echte Mond hat mit der Kopie nichts gemein. Beim leisesten Lichtstrahl wirft er grünes Feuer an die Decke.

< Hello, you. Now, where does it hurt?
> Hallo, du. Also, wo tut es weh?

< Put your ear to the frame and listen
> Das Ohr ans Gehäuse legen und lauschen

< Climb out along the beam for a look
> Auf den Balken klettern und nachsehen

< You lean on the great wheel. Deep inside, something rustles. Brass does not rustle.
> Du lehnst dich an das große Rad. Tief im Inneren raschelt etwas. Messing raschelt nicht.

< High over the stairwell, you spot a pale corner caught behind the wheels, just out of reach.
> Hoch über dem Treppenschacht entdeckst du eine helle Ecke, die hinter den Rädern klemmt, knapp außer Reichweite.

< That will mean taking half the works apart. For now you tighten the moon’s loose cradle until it fits like a skin.
> Dafür müsstest du das halbe Werk zerlegen. Vorerst ziehst du die lockere Fassung des Mondes nach, bis sie sitzt wie eine zweite Haut.

< It seems rude to leave her staring. You drape your yellow duster over her, lock the case, and go down.
> Es wäre unhöflich, ihn so starren zu lassen. Du legst dein gelbes Staubtuch über ihn, schließt den Kasten ab und gehst hinunter.

< You meet nobody on the stairs.
> Auf der Treppe begegnest du niemandem.

< Your attic has a leak, a view, and the only bar of signal on the island.
> Deine Dachkammer hat ein Leck, eine Aussicht und den einzigen Balken Empfang auf der ganzen Insel.

< are you alive. is it haunted. is anyone handsome
> lebst du. spukt es. ist da wer hübsch

< Yes, probably, and I’m here to work.
> Ja, vermutlich, und ich bin zum Arbeiten hier.

< so TWO of them
> also ZWEI

< There’s a ball. Madame Varenne has sent up dresses.
> Es gibt einen Ball. Madame Varenne hat Kleider heraufgeschickt.

< {ToLower(G_Moon_Name)} if you go in the waistcoat i will swim there
> {ToLower(G_Moon_Name)} wenn du in der weste gehst schwimm ich rüber

< Dusty rose
> Altrosa

< The midnight gown
> Das mitternachtsblaue Kleid

< Make an entrance
> Ein großer Auftritt

< The waistcoat, and let her swim
> Die Weste, und soll sie doch schwimmen

< By ten, a storm has the island by the collar, and sixty bidders are pretending not to price the chandeliers.
> Um zehn hat ein Sturm die Insel beim Kragen, und sechzig Bieter tun so, als schätzten sie nicht die Kronleuchter.

< You come down the stairs wearing the night sky. The talk stops one table at a time.
> Du kommst im Nachthimmel die Treppe herunter. Das Gespräch verstummt, Tisch für Tisch.

< At the piano, Theo turns to stare. The waltz, oddly, does not miss a note.
> Am Flügel dreht sich Theo um und starrt. Seltsamerweise verliert der Walzer keinen einzigen Ton.

< Two people hand you their empty glasses. You keep the olives.
> Zwei Leute drücken dir ihre leeren Gläser in die Hand. Die Oliven behältst du.

< The rose silk smells of cedar and remembers how to dance better than you do.
> Die rosa Seide duftet nach Zedernholz und weiß besser als du, wie man tanzt.

< You’ve touched that key eleven times since you came in. A thief would thank you for the directions.
> Du hast diesen Schlüssel elfmal angefasst, seit du hier bist. Ein Dieb wäre dir für die Wegbeschreibung dankbar.

< Noor Haddad. I’m with the insurers. I go to parties and expect the worst.
> Noor Haddad. Ich bin von der Versicherung. Ich gehe auf Feste und rechne mit dem Schlimmsten.

< “You watched me long enough to count?”
> „Du hast mich lange genug beobachtet, um mitzuzählen?“

< “Insurers don’t come out in storms for nothing.”
> „Versicherer kommen nicht ohne Grund bei Sturm.“

< Noor grows closer
> Noor kommt dir näher

< It’s my job. I don’t usually enjoy it this much.
> Das ist mein Beruf. Normalerweise macht er mir nicht so viel Spaß.

< Three country sales in two years. Each time the best piece turned out, afterwards, to be a fake.
> Drei Landhausauktionen in zwei Jahren. Jedes Mal stellte sich das beste Stück hinterher als Fälschung heraus.

< The next waltz begins. Theo lifts an eyebrow at you. Beyond the glass, Idris is fighting a shutter in the rain.
> Der nächste Walzer beginnt. Theo hebt eine Augenbraue in deine Richtung. Draußen im Regen kämpft Idris mit einem Fensterladen.

< Steal the pianist for one dance
> Dem Pianisten einen Tanz abluchsen

< Bring Theo a drink
> Theo etwas zu trinken bringen

< Help Idris with the shutter
> Idris mit dem Fensterladen helfen

< Watch the room with Noor
> Mit Noor den Saal beobachten

< Can the band spare you?
> Kann die Kapelle auf dich verzichten?

< Keep a secret?
> Kannst du ein Geheimnis bewahren?

< He stands up. The keys go on playing without him.
> Er steht auf. Die Tasten spielen ohne ihn weiter.

< He dances the way he talks, lightly and half a beat from disaster. Then he stops talking.
> Er tanzt, wie er redet: leichtfüßig und immer einen halben Takt vor der Katastrophe. Dann hört er auf zu reden.

< I’ve been saying goodbye to this room all week. It’s very inconvenient to be happy in it.
> Ich nehme seit einer Woche Abschied von diesem Saal. Es ist sehr ungünstig, ausgerechnet hier glücklich zu sein.

< His hand tightens at your back. For three minutes, nothing in the world is for sale.
> Seine Hand an deinem Rücken hält dich fester. Drei Minuten lang ist nichts auf der Welt zu verkaufen.

< Then he glances at his watch, kisses your knuckles, and slips out by the side door.
> Dann wirft er einen Blick auf die Uhr, küsst deine Fingerknöchel und schlüpft durch die Seitentür hinaus.

< An angel. Stand just there, would you? You improve the view and hide the damp.
> Ein Engel. Stell dich doch genau dorthin, ja? Du verschönerst die Aussicht und verdeckst den Wasserfleck.

< A little later the stool is empty. Strangely, the music has not stopped.
> Wenig später ist der Klavierhocker leer. Seltsamerweise spielt die Musik weiter.

< You put your shoulder next to his, and the bolt shoots home.
> Du stemmst deine Schulter neben seine, und der Riegel schnappt ein.

< That’s twice you’ve got wet in front of me. Go in. I’ve something to see to.
> Das ist das zweite Mal, dass du vor meinen Augen nass wirst. Geh rein. Ich muss mich um etwas kümmern.

< He takes his lantern and goes, towards the foot of the tower.
> Er nimmt seine Laterne und geht, in Richtung Turm.

< Two bankrupts, one bigamist, and a bishop with a spoon in his sock. Your turn.
> Zwei Bankrotteure, ein Bigamist und ein Bischof mit einem Löffel in der Socke. Du bist dran.

< No pianist, no boatman, no auctioneer. And it’s only a quarter past ten.
> Kein Pianist, kein Bootsmann, kein Auktionator. Und es ist erst Viertel nach zehn.

< At midnight Odile leads the way up, on Theo’s arm. You go ahead with the key.
> Um Mitternacht geht Odile an Theos Arm voran nach oben. Du gehst mit dem Schlüssel vorweg.

< The case is locked, just as you left it.
> Der Kasten ist verschlossen, genau wie du ihn verlassen hast.

< There is nothing in it but a bare brass cradle.
> Darin ist nichts als eine leere Messingfassung.

< No. No, she was right <i>there</i>.
> Nein. Nein, er war genau <i>da</i>.

< Nobody move. The lock isn’t scratched. How many keys are there?
> Keiner rührt sich. Das Schloss hat keinen Kratzer. Wie viele Schlüssel gibt es?

< One. There has only ever been one.
> Einen. Es gab immer nur einen.

< Everybody is careful not to look at your neck.
> Alle achten sorgfältig darauf, nicht auf deinen Hals zu sehen.

< Two million in opal, left under a duster like a budgerigar! She is either a fool or a thief.
> Zwei Millionen in Opal, unter einem Staubtuch abgestellt wie ein Wellensittich! Sie ist entweder eine Närrin oder eine Diebin.

< That’s enough, Pell.
> Das reicht, Pell.

< “Search me. Then apologise.”
> „Durchsuchen Sie mich. Und dann entschuldigen Sie sich.“

< “Would a thief lock up, and keep the key?”
> „Würde eine Diebin abschließen und den Schlüssel behalten?“

< I have had my hands inside clocks worth more than this island. I have never kept so much as a screw.
> Ich hatte die Hände in Uhren, die mehr wert sind als diese Insel. Ich habe nie auch nur eine Schraube behalten.

< Your voice shakes. You let it. Odile gives you the smallest nod.
> Deine Stimme zittert. Du lässt sie. Odile nickt dir kaum merklich zu.

< I’d have broken the glass. Then it could have been anyone.
> Ich hätte das Glas eingeschlagen. Dann hätte es jeder sein können.

< Noor writes something down. You think she underlines it.
> Noor notiert sich etwas. Du glaubst, sie unterstreicht es.

< No boat can land in this. The road clears at six, and the police will be on it.
> Bei diesem Wetter legt kein Boot an. Um sechs ist die Straße frei, und dann kommt die Polizei.

< I’ll have to give them a name. At present I only have yours.
> Ich werde ihnen einen Namen nennen müssen. Im Moment habe ich nur deinen.

< Six hours. You sit on the bed in the dark and listen to the leak keep time.
> Sechs Stunden. Du sitzt im Dunkeln auf dem Bett und hörst, wie das Leck den Takt hält.

< I KNOW YOU DID NOT TAKE IT
> ICH WEISS DASS DU IHN NICHT GENOMMEN HAST

< Who is this?
> Wer ist da?

< SOMEONE WHO WAS WATCHING THE TOWER
> JEMAND DER DEN TURM BEOBACHTET HAT

< ALSO IT WAS NEVER HERS TO SELL
> AUSSERDEM GEHÖRT ER IHR GAR NICHT
