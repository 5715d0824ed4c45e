< Ten to one. The opal is gone, the only key is yours, and a stranger is typing.
> Zehn vor eins. Der Opal ist fort, der einzige Schlüssel gehört dir, und ein Fremder tippt.

< It takes the stranger a very long time.
> Der Fremde braucht dafür sehr lange.

< MY BATTERY SAYS 2. ASK QUICKLY
> MEIN AKKU SAGT 2. FRAG SCHNELL

< What did you see?
> Was hast du gesehen?

< Tell me your name, or I show this to Noor.
> Sag mir deinen Namen, oder ich zeige das Noor.

< Say nothing
> Nichts sagen

< Wit
> Scharfsinn

< A TORCH IN THE TOWER. QUARTER PAST TEN
> EINE TASCHENLAMPE IM TURM. VIERTEL NACH ZEHN

< THEN THE WINDOW OPENED AND SOMETHING WAS THROWN OUT
> DANN GING DAS FENSTER AUF UND ETWAS WURDE HINAUSGEWORFEN

< Nerve
> Wagemut

< YOU SOUND LIKE HER
> DU KLINGST WIE SIE

< NO. BUT THERE WAS A TORCH UP THERE AT QUARTER PAST TEN AND SOMETHING WENT OUT OF THE WINDOW
> NEIN. ABER UM VIERTEL NACH ZEHN WAR DA OBEN EINE TASCHENLAMPE UND ETWAS FLOG AUS DEM FENSTER

< HELLO. IS THIS ON
> HALLO. IST DAS AN

< TORCH IN TOWER QUARTER PAST TEN. SOMETHING THROWN FROM WINDOW
> LAMPE IM TURM VIERTEL NACH ZEHN. ETWAS AUS DEM FENSTER GEWORFEN

< AND MIND THE THIRD WHEEL. SHE STICKS IN WET WEATHER
> UND VORSICHT MIT DEM DRITTEN RAD. ES KLEMMT BEI NÄSSE

< How could you possibly know that?
> Woher kannst du das bitte wissen?

< The message is not delivered.
> Die Nachricht wird nicht zugestellt.

< A quarter past ten. And a lock with no scratches.
> Viertel nach zehn. Und ein Schloss ohne Kratzer.

< You turn the key over in the lamplight, and remember picking something out of its teeth.
> Du drehst den Schlüssel im Lampenlicht und erinnerst dich, dass du etwas aus seinem Bart gekratzt hast.

< Green wax. Oh, you idiot. Somebody took an impression.
> Grünes Wachs. Du Idiotin. Jemand hat einen Abdruck genommen.

< There is a second key. It was made before this one ever reached you.
> Es gibt einen zweiten Schlüssel. Er wurde gemacht, bevor dieser hier dich überhaupt erreichte.

< The lobby is black. As you cross it your torch brushes the glass dome, and a green spark skates over the ceiling.
> Die Lobby ist stockdunkel. Als du sie durchquerst, streift deine Taschenlampe die Glasglocke, und ein grüner Funke huscht über die Decke.

< Suspects generally stay in their rooms. It’s considered good manners.
> Verdächtige bleiben für gewöhnlich in ihren Zimmern. Das gilt als höflich.

< She is sitting on the stairs with her shoes off, eating the hotel’s mints in order of size.
> Sie sitzt ohne Schuhe auf der Treppe und isst die Pfefferminzbonbons des Hotels, der Größe nach.

< There was wax in the key when it came. Who had it before me?
> Als der Schlüssel kam, war Wachs darin. Wer hatte ihn vor mir?

< Now that is a good question. It left Madame’s jewel box a fortnight ago.
> Das ist eine gute Frage. Er hat Madames Schmuckkästchen vor zwei Wochen verlassen.

< Pell had it a day, for the catalogue. Theo had it in his desk a week. Idris took it to the post.
> Pell hatte ihn einen Tag, für den Katalog. Theo eine Woche lang in seinem Schreibtisch. Idris hat ihn zur Post gebracht.

< And all three were out of the ballroom at a quarter past ten. Pell says a headache. The others won’t say.
> Und alle drei waren um Viertel nach zehn nicht im Ballsaal. Pell sagt, Kopfschmerzen. Die anderen sagen nichts.

< You’ve searched?
> Du hast gesucht?

< Every room, every trunk, and the bishop. It’s nowhere.
> Jedes Zimmer, jeden Koffer und den Bischof. Er ist nirgends.

< Show her the messages
> Ihr die Nachrichten zeigen

< Keep the stranger to yourself
> Den Fremden für sich behalten

< Noor grows closer
> Noor kommt dir näher

< You’ve just handed evidence to the woman building a case against you.
> Du hast gerade der Frau Beweise gegeben, die eine Anklage gegen dich aufbaut.

< I liked how you were building it.
> Mir gefiel, wie du sie aufbaust.

< There’s something you aren’t telling me.
> Da ist etwas, das du mir nicht sagst.

< I never show a movement until it runs.
> Ich zeige ein Uhrwerk nie, bevor es läuft.

< She moves her shoes off the step beside her. It may be the most reckless thing she has done all year.
> Sie räumt ihre Schuhe von der Stufe neben sich. Vielleicht ist es das Leichtsinnigste, was sie dieses Jahr getan hat.

< Sit with her in the dark
> Sich im Dunkeln zu ihr setzen

< “I have a pianist to question.”
> „Ich muss einen Pianisten verhören.“

< The step is narrow. Her shoulder is warm through the coat.
> Die Stufe ist schmal. Ihre Schulter ist warm durch den Mantel.

< I believed someone once. Lovely eyes. She got away with a Dutch seascape and my good umbrella.
> Ich habe einmal jemandem geglaubt. Wunderschöne Augen. Sie ist mit einem holländischen Seestück und meinem guten Regenschirm verschwunden.

< So now I check. I’ve checked you four times tonight, and you keep coming out honest.
> Also prüfe ich jetzt nach. Ich habe dich heute Nacht viermal überprüft, und jedes Mal kommst du ehrlich heraus.

< You could check again.
> Du könntest noch mal prüfen.

< She takes your wrist and lays two fingers on the pulse. Neither of you mentions the result.
> Sie nimmt dein Handgelenk und legt zwei Finger auf den Puls. Keine von euch erwähnt das Ergebnis.

< A tip, then. Liars rehearse what they did. They forget to rehearse what they <i>know</i>.
> Dann ein Tipp. Lügner proben, was sie getan haben. Sie vergessen zu proben, was sie <i>wissen</i>.

< Five hours. I’d like very much to be wrong about you.
> Fünf Stunden. Ich würde mich sehr gern in dir irren.

< Theo is alone among the stacked chairs, playing with one finger. There is a luggage label tied to the piano.
> Theo sitzt allein zwischen gestapelten Stühlen und spielt mit einem Finger. Am Flügel hängt ein Gepäckanhänger.

< I dance with one woman all year, and she’s wanted by the police by midnight.
> Ich tanze das ganze Jahr mit einer einzigen Frau, und um Mitternacht sucht sie die Polizei.

< If you’ve come to confess, do it softly. I have a head like a bucket.
> Wenn du gestehen willst, dann bitte leise. Mein Kopf ist wie ein Eimer.

< It’s a pianola. It played, and you left. Where did you go, Theo?
> Das ist ein selbstspielendes Klavier. Es spielte, und du warst weg. Wo warst du, Theo?

< I’d rather be arrested.
> Da lasse ich mich lieber verhaften.

< Read the label
> Den Anhänger lesen

< Sit down, and play the other hand
> Sich dazusetzen und die andere Hand spielen

< “Then I’ll wake your grandmother.”
> „Dann wecke ich deine Großmutter.“

< “Sold. Collect Monday.” You were out meeting a buyer.
> „Verkauft. Abholung Montag.“ Du hast dich mit einem Käufer getroffen.

< Theo grows closer
> Theo kommt dir näher

< You know one tune, badly. He puts a bass line under it, and somewhere in the second verse he gives in.
> Du kannst eine Melodie, und die schlecht. Er legt eine Basslinie darunter, und irgendwo in der zweiten Strophe gibt er nach.

< You are a terrible person. Come back. Please.
> Du bist ein furchtbarer Mensch. Komm zurück. Bitte.

< I sold it to a dentist, in the pantry. The staff haven’t been paid since June.
> Ich habe ihn an einen Zahnarzt verkauft, in der Speisekammer. Das Personal hat seit Juni keinen Lohn bekommen.

< It was my mother’s. Grandmother thinks it’s going away to be tuned.
> Er gehörte meiner Mutter. Großmutter glaubt, er wird zum Stimmen abgeholt.

< I had an audition once, you know. Vienna. Then the roof went, and I thought, I’ll just stay until spring.
> Ich hatte mal ein Vorspiel, weißt du. In Wien. Dann war das Dach hin, und ich dachte, ich bleibe nur bis zum Frühling.

< How long ago?
> Wie lange ist das her?

< Nine springs. They’ve all been very nice.
> Neun Frühlinge. Sie waren alle sehr schön.

< “You’re allowed to want something, Theo.”
> „Du darfst etwas wollen, Theo.“

< “I’ll need the dentist’s name.”
> „Ich brauche den Namen des Zahnarztes.“

< Am I? Then I had better warn you that I’ve started.
> Darf ich? Dann sollte ich dich warnen, dass ich schon angefangen habe.

< He says it to the keys. The tips of his ears have gone red.
> Er sagt es zu den Tasten. Seine Ohrenspitzen sind rot geworden.

< Room twelve. You and Miss Haddad should go into business.
> Zimmer zwölf. Du und Miss Haddad, ihr solltet eine Firma gründen.

< The dentist, woken, confirms it with some force. You slide a note under Noor’s door.
> Der geweckte Zahnarzt bestätigt es mit einigem Nachdruck. Du schiebst Noor einen Zettel unter der Tür durch.

< Whatever fell from the tower fell on the seaward side. You go down two hundred steps in the rain.
> Was auch immer aus dem Turm fiel, fiel auf der Seeseite hinunter. Du steigst im Regen zweihundert Stufen hinab.

< Both shoes this time. You’re improving.
> Diesmal beide Schuhe. Du machst Fortschritte.

< Do you ever go anywhere dry?
> Bist du eigentlich je irgendwo trocken?

< If it’s about the thing that nearly brained me, it’s on the bench.
> Falls es um das Ding geht, das mich fast erschlagen hätte: Es liegt auf der Werkbank.

< It is your yellow duster. Inside is a heap of curved white splinters.
> Es ist dein gelbes Staubtuch. Darin liegt ein Haufen gewölbter weißer Splitter.

< They’ve <i>smashed</i> it?
> Sie haben ihn <i>zerschlagen</i>?

< You hold a piece to the lantern. No fire, no colour. It’s as dull as an egg.
> Du hältst ein Stück an die Laterne. Kein Feuer, keine Farbe. Stumpf wie ein Ei.

< No. This is glass. What were you doing under the tower at a quarter past ten?
> Nein. Das ist Glas. Was hast du um Viertel nach zehn unter dem Turm gemacht?

< Signalling the shore. One flash for “she’s well”. I do it every night.
> Dem Ufer Zeichen gegeben. Einmal Blinken heißt „es geht ihr gut“. Das mache ich jede Nacht.

< My grandfather has a telescope and no sense. Elias Maren. He built your clock. She doesn’t know I’m his.
> Mein Großvater hat ein Fernrohr und keinen Verstand. Elias Maren. Er hat deine Uhr gebaut. Sie weiß nicht, dass ich sein Enkel bin.

< Does he type in capitals?
> Tippt er in Großbuchstaben?

< I gave him the number on your toolbox. For <i>emergencies</i>.
> Ich habe ihm die Nummer auf deinem Werkzeugkasten gegeben. Für <i>Notfälle</i>.

< The opal was his mother’s. He lent it to Odile until she had an answer for him. He asked in a letter.
> Der Opal gehörte seiner Mutter. Er hat ihn Odile geliehen, bis sie ihm eine Antwort gäbe. Er hat in einem Brief gefragt.

< She never replied. So he moved one mile away and has been getting over it ever since.
> Sie hat nie geantwortet. Also zog er eine Meile weit weg und kommt seitdem darüber hinweg.

< “You could have taken it. You didn’t.”
> „Du hättest ihn nehmen können. Hast du aber nicht.“

< “That’s a motive, Idris.”
> „Das ist ein Motiv, Idris.“

< Idris grows closer
> Idris kommt dir näher

< I thought about it. All the way to the post office. How do you know I didn’t?
> Ich habe darüber nachgedacht. Den ganzen Weg bis zur Post. Woher weißt du, dass ich es nicht getan habe?

< You were careful with my toolbox.
> Du warst vorsichtig mit meinem Werkzeugkasten.

< It’s a good one. I’d suspect me.
> Ein gutes sogar. Ich würde mich verdächtigen.

< But nobody can throw a thing from a tower and stand underneath it. The bruise on his shoulder is coming up nicely.
> Aber niemand kann etwas von einem Turm werfen und gleichzeitig darunter stehen. Der blaue Fleck auf seiner Schulter macht sich prächtig.

< A gust comes through the arch, and your teeth begin to chatter. He is already unbuttoning his coat.
> Eine Bö fegt durch den Bogen, und deine Zähne fangen an zu klappern. Er knöpft schon seinen Mantel auf.

< Share the coat until the rain eases
> Den Mantel teilen, bis der Regen nachlässt

< Borrow it, and promise to bring it back
> Ihn leihen und versprechen, ihn zurückzubringen

< “No time. I know why the clock stopped.”
> „Keine Zeit. Ich weiß, warum die Uhr stehen blieb.“

< It smells of tar and oranges. There is room for two, provided that neither of you is sensible.
> Er riecht nach Teer und Orangen. Es ist Platz für zwei, vorausgesetzt, keiner von euch ist vernünftig.

< I always thought he was a fool. Forty years, over somebody he met on a causeway.
> Ich hielt ihn immer für einen Narren. Vierzig Jahre, wegen einer Frau, die er auf einem Damm getroffen hat.

< And now?
> Und jetzt?

< Now I think it might run in the family.
> Jetzt glaube ich, es liegt in der Familie.

< The rain eased some time ago. He is a man who notices weather, and he has not said a word.
> Der Regen hat schon vor einer Weile nachgelassen. Er ist ein Mann, dem Wetter auffällt, und er hat kein Wort gesagt.

< We’ve had bad luck lending things in my family. Take it anyway.
> In meiner Familie hatten wir nie Glück mit dem Verleihen. Nimm ihn trotzdem.

< A letter that never came. A clock that stopped that same night. You are already running.
> Ein Brief, der nie ankam. Eine Uhr, die in derselben Nacht stehen blieb. Du rennst schon.

< Four in the morning. You lay the wheels out on the floor in order, like a sentence.
> Vier Uhr morgens. Du legst die Räder der Reihe nach auf den Boden, wie einen Satz.

< Behind the third there is a little brass drawer, with a slot on the stair side. A postbox for two.
> Hinter dem dritten sitzt eine kleine Messingschublade mit einem Schlitz zur Treppe hin. Ein Briefkasten für zwei.

< A whole summer of notes lies inside, tied in ribbon. One more was posted after them, in a man’s square hand.
> Darin liegt ein ganzer Sommer voller Zettel, mit einem Band verschnürt. Danach wurde noch einer eingeworfen, in einer eckigen Männerhandschrift.

< That one slipped. It has been caught in the teeth of the third wheel for forty years, and it is still sealed.
> Der ist verrutscht. Seit vierzig Jahren klemmt er in den Zähnen des dritten Rads, und er ist noch versiegelt.

< Leave it sealed. It’s hers.
> Versiegelt lassen. Er gehört ihr.

< Read it. It may be evidence.
> Lesen. Er könnte ein Beweis sein.

< You smooth the tooth marks with your thumb and put it away, next to the key.
> Du streichst die Zahnabdrücke mit dem Daumen glatt und steckst ihn weg, neben den Schlüssel.

< <i>“Marry me, or send back the moon. If I hear nothing, I shall understand, and not trouble you again.”</i>
> <i>„Heirate mich, oder schick mir den Mond zurück. Höre ich nichts, werde ich verstehen und dich nicht wieder behelligen.“</i>

< It is proof of who owns the opal. It feels like having walked in on someone praying.
> Es ist der Beweis, wem der Opal gehört. Es fühlt sich an, als wärst du in ein Gebet hineingeplatzt.

< You rebuild the works, and your hands think while you do it.
> Du baust das Werk wieder zusammen, und dabei denken deine Hände.

< A thief who brought glass to a clock meant to swap it. But you had tightened the cradle, and the glass would not fit.
> Wer Glas zu einer Uhr mitbringt, will tauschen. Aber du hattest die Fassung nachgezogen, und das Glas passte nicht hinein.

< So out of the window it went, duster and all. Long before anybody else came up.
> Also flog es aus dem Fenster, samt Staubtuch. Lange bevor sonst jemand heraufkam.

< Wait. Then how did…
> Moment. Wie konnte dann…

< Something somebody said at midnight drops into place, with a click you can almost hear.
> Etwas, das jemand um Mitternacht gesagt hat, rastet ein, mit einem Klicken, das du fast hören kannst.

< Far below, the sea is letting go of the road. There are headlights on the shore.
> Tief unten gibt das Meer die Straße frei. Am Ufer leuchten Scheinwerfer.
