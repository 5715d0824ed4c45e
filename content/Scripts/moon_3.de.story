< Hairpin
> Hairpin

< Twenty to six. You have rung the breakfast gong, and the Halcyon has come down in its dressing gowns.
> Zwanzig vor sechs. Du hast den Frühstücksgong geschlagen, und das Halcyon ist im Morgenmantel heruntergekommen.

< Only Pell is dressed. His cases stand by the door, and he is folding tissue paper for the glass dome.
> Nur Pell ist angezogen. Seine Koffer stehen an der Tür, und er faltet Seidenpapier für die Glasglocke.

< The police are on the causeway. You have about ten minutes, and the floor.
> Die Polizei ist auf dem Damm. Du hast etwa zehn Minuten, und das Wort.

< Noor grows closer
> Noor kommt dir näher

< You trusted me with your stranger. So, for ten minutes, I’m trusting you.
> Du hast mir deinen Fremden anvertraut. Also vertraue ich dir, für zehn Minuten.

< Your mouth is dry. You look for one face to say it to.
> Dein Mund ist trocken. Du suchst ein Gesicht, dem du es sagen kannst.

< Theo
> Theo

< Idris
> Idris

< Noor
> Noor

< Your own, in the lobby mirror
> Dein eigenes, im Spiegel der Lobby

< Theo grows closer
> Theo kommt dir näher

< Take it slowly. If you lose your place, I’ll faint and cause a diversion.
> Lass dir Zeit. Wenn du den Faden verlierst, falle ich in Ohnmacht und sorge für Ablenkung.

< Idris grows closer
> Idris kommt dir näher

< You’ve crossed worse. I was there.
> Du hast schon Schlimmeres überquert. Ich war dabei.

< She caps her pen and puts it away. You have never been paid such a compliment.
> Sie schraubt ihren Stift zu und steckt ihn weg. Ein größeres Kompliment hat dir noch nie jemand gemacht.

< Nerve
> Wagemut

< She has oil on her chin and has not slept. She looks as though she knows what she’s doing.
> Sie hat Öl am Kinn und nicht geschlafen. Sie sieht aus, als wüsste sie, was sie tut.

< There are two keys. The second was copied in wax by somebody who handled the first.
> Es gibt zwei Schlüssel. Der zweite wurde in Wachs abgeformt, von jemandem, der den ersten in der Hand hatte.

< That person climbed the tower at a quarter past ten. And at midnight, they made a mistake.
> Diese Person stieg um Viertel nach zehn auf den Turm. Und um Mitternacht machte sie einen Fehler.

< Your wit sharpens the memory.
> Dein Scharfsinn schärft die Erinnerung.

< You can see it exactly. A locked case, a bare cradle, nothing else. And somebody describing what wasn’t there.
> Du siehst es genau vor dir. Ein verschlossener Kasten, eine leere Fassung, sonst nichts. Und jemand, der beschrieb, was nicht da war.

< “It was Theo.”
> „Es war Theo.“

< “It was Idris.”
> „Es war Idris.“

< “It was Mr Pell.”
> „Es war Mr Pell.“

< Theo is hurt
> Theo ist gekränkt

< I was in the pantry with a dentist. I told you that. I haven’t told anyone else.
> Ich war mit einem Zahnarzt in der Speisekammer. Das habe ich dir erzählt. Sonst niemandem.

< He doesn’t even sound angry. You would give a great deal to have the last ten seconds back.
> Er klingt nicht einmal wütend. Du würdest viel darum geben, die letzten zehn Sekunden zurückzuhaben.

< Idris is hurt
> Idris ist gekränkt

< And then I ran down ninety-one steps and dropped it on my own shoulder.
> Und dann bin ich einundneunzig Stufen hinuntergerannt und habe ihn mir selbst auf die Schulter fallen lassen.

< He looks away, out to sea. Think. Who <i>knew</i> something?
> Er sieht weg, hinaus aufs Meer. Denk nach. Wer <i>wusste</i> etwas?

< How thrilling. The mechanic has a theory. Has she, by any chance, a reason?
> Wie aufregend. Die Mechanikerin hat eine Theorie. Hat sie zufällig auch einen Grund?

< “You had the key for a day.”
> „Sie hatten den Schlüssel einen Tag lang.“

< “You knew about the duster.”
> „Sie wussten von dem Staubtuch.“

< “You knew what it was worth.”
> „Sie wussten, was er wert ist.“

< And young Varenne for a week, and the boatman for an afternoon. Do go on.
> Und der junge Varenne eine Woche und der Bootsmann einen Nachmittag. Fahren Sie nur fort.

< Wit
> Scharfsinn

< “Left under a duster, like a budgerigar.” It was a good line. I’ve been thinking about it all night.
> „Unter einem Staubtuch abgestellt wie ein Wellensittich.“ Das war ein guter Satz. Ich habe die ganze Nacht darüber nachgedacht.

< It is on the cover of the catalogue, madam.
> Das steht vorn auf dem Katalog, gnädige Frau.

< I covered the moon when I was alone. I told nobody. By midnight that duster was down in the boathouse.
> Ich habe den Mond zugedeckt, als ich allein war. Ich habe es niemandem erzählt. Um Mitternacht lag das Staubtuch schon unten im Bootshaus.

< Only two people ever saw it there, Mr Pell. I’m the other one.
> Nur zwei Menschen haben es je dort gesehen, Mr Pell. Der andere Mensch bin ich.

< Oh, that’s <i>lovely</i>.
> Oh, das ist <i>herrlich</i>.

< A figure of speech. I have been searched to the skin. If I took it, where is it?
> Eine Redewendung. Man hat mich bis auf die Haut durchsucht. Wenn ich ihn genommen habe, wo ist er dann?

< “In the piano.”
> „Im Flügel.“

< “You threw it down to a boat.”
> „Sie haben ihn in ein Boot hinuntergeworfen.“

< “You’re about to wrap it in tissue paper.”
> „Sie wollen ihn gerade in Seidenpapier wickeln.“

< I looked. One hairpin and a very old sandwich. Think about what was on that slipway.
> Ich habe nachgesehen. Eine Haarnadel und ein sehr altes Sandwich. Denk daran, was auf der Slipanlage lag.

< In that sea? All that came down was glass.
> Bei dem Seegang? Heruntergekommen ist nur Glas.

< Your copy is lying in the boathouse in fifty pieces. So what is <i>that</i>?
> Ihre Kopie liegt in fünfzig Stücken im Bootshaus. Was ist dann <i>das</i>?

< You pull the cord of the great curtains. The first light of Sunday crosses the lobby and touches the dome.
> Du ziehst an der Kordel der großen Vorhänge. Das erste Licht des Sonntags durchquert die Lobby und berührt die Glocke.

< The whole ceiling catches green fire.
> Die ganze Decke fängt grünes Feuer.

< There you are, my dear.
> Da bist du ja, mein Lieber.

< The one thing in the building he could carry out under my nose. It’s even on his receipt.
> Das Einzige im Haus, was er mir unter der Nase hinaustragen konnte. Es steht sogar auf seiner Quittung.

< Thirty years of selling lovely things to people who cannot tell them from glass.
> Dreißig Jahre lang schöne Dinge an Leute verkaufen, die sie nicht von Glas unterscheiden können.

< Well. If I am not to have it…
> Nun. Wenn ich ihn nicht haben soll…

< He sweeps the dome off its stand. The moon goes up, turning, over forty feet of marble.
> Er fegt die Glocke von ihrem Sockel. Der Mond fliegt hoch, sich drehend, über vierzig Fuß Marmor.

< Dive for it
> Danach hechten

< Kick a bucket under it
> Einen Eimer darunterkicken

< Your nerve holds.
> Dein Wagemut hält stand.

< You are moving before you have decided to. You slide the last two yards on your ribs, arm out.
> Du bewegst dich, bevor du dich entschieden hast. Die letzten zwei Yards rutschst du auf den Rippen, den Arm ausgestreckt.

< It lands in your palm as if it had been wound up and set to.
> Er landet in deiner Handfläche, als hätte ihn jemand aufgezogen und genau darauf eingestellt.

< You hesitate for one tick, and it glances off your fingertips, sideways, into the nearest bucket.
> Du zögerst einen Tick zu lange, und er prallt von deinen Fingerspitzen ab, seitwärts, in den nächsten Eimer.

< I have always said those were well placed.
> Ich habe immer gesagt, die stehen genau richtig.

< Your wit finds the spot.
> Dein Scharfsinn findet die Stelle.

< A falling weight is only a pendulum with no string. You know where it will be before it does.
> Ein fallendes Gewicht ist nur ein Pendel ohne Faden. Du weißt vor ihm, wo es landen wird.

< <i>Plunk.</i>
> <i>Plopp.</i>

< You are a foot out. Odile, without rising from her chair, extends her shawl and fields it like an egg.
> Du liegst einen Fuß daneben. Odile breitet, ohne sich von ihrem Stuhl zu erheben, ihren Schal aus und fängt ihn auf wie ein Ei.

< Convent cricket. One never loses it.
> Kricket im Kloster. Das verlernt man nie.

< Pell makes it through the door and twenty yards down the causeway, where he meets the police coming the other way.
> Pell schafft es durch die Tür und zwanzig Yards den Damm hinunter, wo ihm die Polizei entgegenkommt.

< Not one wrong step. There’s a reward on those other three sales, and I’m putting your name on it.
> Kein einziger falscher Schritt. Auf die anderen drei Auktionen ist eine Belohnung ausgesetzt, und ich schreibe deinen Namen darauf.

< You took the scenic route, but you got there. We’ll call the reward half yours.
> Du hast den Umweg genommen, aber du bist angekommen. Sagen wir, die Belohnung gehört zur Hälfte dir.

< Odile climbs all ninety-one steps to watch you put the moon back. You wait until she has sat down.
> Odile steigt alle einundneunzig Stufen hinauf, um zuzusehen, wie du den Mond zurücksetzt. Du wartest, bis sie sitzt.

< I found what stopped it. It’s addressed to you.
> Ich habe gefunden, was sie angehalten hat. Er ist an Sie adressiert.

< “I read it. I’m sorry.”
> „Ich habe ihn gelesen. Es tut mir leid.“

< Say nothing about the seal
> Nichts über das Siegel sagen

< Then you have known my business two hours longer than I have. Is it good?
> Dann kennen Sie meine Angelegenheiten zwei Stunden länger als ich. Ist er gut?

< It’s very good.
> Er ist sehr gut.

< You mend clocks better than you mend envelopes, child. Never mind.
> Sie reparieren Uhren besser als Umschläge, Kind. Macht nichts.

< Still sealed. You might have cleared your name with this, and you left it sealed.
> Noch versiegelt. Damit hätten Sie Ihren Namen reinwaschen können, und Sie haben ihn versiegelt gelassen.

< She touches your cheek. Then she breaks the wax.
> Sie berührt deine Wange. Dann bricht sie das Wachs.

< She reads it twice. It is only two lines long.
> Sie liest ihn zweimal. Er ist nur zwei Zeilen lang.

< I looked in that drawer every day for a year. I never thought to look behind it.
> Ein Jahr lang habe ich jeden Tag in diese Schublade gesehen. Dahinter nachzusehen, kam mir nie in den Sinn.

< Oh, the <i>stupid</i> man. Where did he go? Australia, I always imagined.
> Ach, dieser <i>dumme</i> Mann. Wohin ist er gegangen? Nach Australien, stellte ich mir immer vor.

< The white cottage by the sign. He has a telescope.
> Das weiße Häuschen beim Schild. Er hat ein Fernrohr.

< Forty years. What on earth does one say?
> Vierzig Jahre. Was um Himmels willen sagt man da?

< “Say yes. Start the clock, and he’ll know.”
> „Sagen Sie Ja. Setzen Sie die Uhr in Gang, dann weiß er es.“

< “Say what happened. It was only a wheel.”
> „Sagen Sie, was passiert ist. Es war nur ein Rad.“

< With the whole coast listening? How vulgar. Show me what to push.
> Während die ganze Küste zuhört? Wie vulgär. Zeigen Sie mir, wo ich drücken muss.

< Only a wheel. Yes. I find I can forgive a wheel. Show me what to push.
> Nur ein Rad. Ja. Einem Rad kann ich wohl verzeihen. Zeigen Sie mir, wo ich drücken muss.

< You put her hand on the pendulum, and take yours away.
> Du legst ihre Hand auf das Pendel und nimmst deine fort.

< Tick.
> Tick.

< The dial turns. The moon swings up into the morning, and the bell strikes six across the water.
> Das Zifferblatt dreht sich. Der Mond schwingt hinauf in den Morgen, und die Glocke schlägt sechs über das Wasser.

< On the far shore a very small figure comes out of a white cottage, without a hat, and starts to run.
> Am fernen Ufer tritt eine sehr kleine Gestalt aus einem weißen Häuschen, ohne Hut, und beginnt zu rennen.

< He gave me this pin the summer he built it. I shan’t be needing a keepsake now. Hold still.
> Diese Nadel schenkte er mir in dem Sommer, als er sie baute. Ein Andenken brauche ich jetzt nicht mehr. Halten Sie still.

< Go. You have ninety-one steps, and he has a mile.
> Gehen Sie. Sie haben einundneunzig Stufen, und er hat eine Meile.

< By seven the sale is off, since the moon turns out to be on loan, and every bidder wants a room for the wedding.
> Um sieben ist die Auktion abgesagt, denn der Mond ist bloß geliehen, und jeder Bieter will ein Zimmer für die Hochzeit.

< It won’t pay for the whole roof. Your reward would cover the rest.
> Für das ganze Dach reicht es nicht. Deine Belohnung würde den Rest decken.

< Put it into the Halcyon
> Sie ins Halcyon stecken

< Open a workshop of your own
> Eine eigene Werkstatt eröffnen

< Odile makes you a partner on the back of a menu. Your share is the tower and one bucket. The piano stays.
> Odile macht dich auf der Rückseite einer Speisekarte zur Teilhaberin. Dein Anteil sind der Turm und ein Eimer. Der Flügel bleibt.

< There’s an empty shop by the shore, with a north light. The roof can wait a summer, and Elias wants a job.
> Am Ufer steht ein leerer Laden mit Nordlicht. Das Dach kann einen Sommer warten, und Elias sucht Arbeit.

< You take your coffee to the balustrade. The road is dry until noon. Nothing is keeping you here.
> Du trägst deinen Kaffee zur Balustrade. Die Straße ist bis Mittag trocken. Nichts hält dich hier.

< Behind you, the terrace door opens. You know who you hope it is.
> Hinter dir geht die Terrassentür auf. Du weißt, wen du dir erhoffst.

< It has been a night for mysteries rather than hearts. You find you don’t mind at all.
> Es war eine Nacht der Rätsel, nicht der Herzen. Es macht dir überhaupt nichts aus.

< Enjoy the morning by yourself
> Den Morgen allein genießen

< I’ve written to Vienna. Nine years late, which in this family counts as hasty.
> Ich habe nach Wien geschrieben. Neun Jahre zu spät, was in dieser Familie als überstürzt gilt.

< It’s only a term. And I find I don’t want to go unless there’s someone to be insufferable to when I get back.
> Es ist nur ein Semester. Und ich merke, dass ich nur gehen will, wenn mich bei der Rückkehr jemand erwartet, dem ich unerträglich sein kann.

< Don’t put it in a letter.
> Schreib es bloß nicht in einen Brief.

< God, no. I’m saying it out loud, in daylight. I’m yours, if you’ll have me. I come with damp.
> Gott bewahre. Ich sage es laut, bei Tageslicht. Ich gehöre dir, wenn du mich willst. Feuchte Wände inklusive.

< Road’s safe till noon. I thought I’d tell you in person, since you don’t read signs.
> Die Straße ist bis Mittag sicher. Ich dachte, ich sag’s dir persönlich, weil du ja keine Schilder liest.

< And if I’m eleven minutes late?
> Und wenn ich elf Minuten zu spät bin?

< Then I’ll be there with the boat. Any tide, {G_Moon_Name}. That’s me asking, by the way.
> Dann bin ich mit dem Boot da. Bei jeder Flut, {G_Moon_Name}. Das war übrigens meine Frage.

< I’d like the answer in under forty years.
> Die Antwort hätte ich gern in weniger als vierzig Jahren.

< I’ve closed your file. You are no longer a person of interest.
> Ich habe deine Akte geschlossen. Du bist für mich nicht mehr von Interesse.

< Oh.
> Oh.

< Professionally. I had to close it, you see. There’s a rule about dinner.
> Beruflich. Ich musste sie schließen, verstehst du. Es gibt da eine Regel über Abendessen.

< I haven’t checked this. I haven’t any evidence at all. I just believe it, and it’s terrifying.
> Das hier habe ich nicht überprüft. Ich habe überhaupt keine Beweise. Ich glaube es einfach, und das ist beängstigend.

< Listen to her. Not a second out.
> Hör sie dir an. Keine Sekunde daneben.

< Some people get a love story. You got to mend one, and it is keeping perfect time.
> Manche bekommen eine Liebesgeschichte. Du durftest eine reparieren, und sie geht auf die Sekunde genau.

< Answer with a kiss
> Mit einem Kuss antworten

< Say yes, and watch the sun come up
> Ja sagen und zusehen, wie die Sonne aufgeht

< You set down the cup. You take hold of a lapel, as carefully as you have ever handled anything.
> Du stellst die Tasse ab. Du fasst ein Revers, so behutsam, wie du noch nie etwas angefasst hast.

< He starts to say something clever. You feel the exact moment when he forgets what it was.
> Er setzt zu etwas Geistreichem an. Du spürst den genauen Moment, in dem er vergisst, was es war.

< He tastes of salt. He holds you as he holds a boat against the current, as if he could do it all day.
> Er schmeckt nach Salz. Er hält dich, wie er ein Boot gegen die Strömung hält, als könnte er das den ganzen Tag.

< She keeps her eyes open for one second, out of habit. Then she closes them.
> Aus Gewohnheit lässt sie die Augen noch eine Sekunde offen. Dann schließt sie sie.

< Overhead the clock strikes the quarter, and then, quite soon it seems, the half.
> Über euch schlägt die Uhr Viertel und dann, wie es scheint sehr bald, halb.

< For the first time in your life, you have no idea what time it is.
> Zum ersten Mal in deinem Leben hast du keine Ahnung, wie spät es ist.

< Yes. There. That took one second.
> Ja. So. Das hat eine Sekunde gedauert.

< {beloved}’s hand finds yours on the warm stone, and stays.
> {beloved} findet deine Hand auf dem warmen Stein und lässt sie nicht mehr los.

< woke up to 0 messages. assume you had a quiet night
> aufgewacht mit 0 nachrichten. nehme an du hattest eine ruhige nacht

< Caught a jewel thief. I own part of a hotel.
> Einen Juwelendieb geschnappt. Mir gehört ein Stück von einem Hotel.

< Caught a jewel thief. I’m opening a shop.
> Einen Juwelendieb geschnappt. Ich eröffne einen Laden.

< Also there’s someone called {beloved}.
> Und es gibt da jemanden namens {beloved}.

< I AM GETTING MY SWIMSUIT
> ICH HOLE MEINEN BADEANZUG

< I LEAVE YOU ALONE FOR ONE TIDE
> ICH LASS DICH EINE FLUT LANG ALLEIN

< SHE SAID YES
> SIE HAT JA GESAGT

< YOU HAVE SET THE THIRD WHEEL A LITTLE TIGHT
> DU HAST DAS DRITTE RAD EIN BISSCHEN ZU FEST EINGESTELLT

< THANK YOU
> DANKE
