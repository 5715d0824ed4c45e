< The agency said one night, good money, some singer. You are plugging in the last cable when some singer walks on.
> Die Agentur sagte: ein Abend, gutes Geld, irgendeine Sängerin. Du steckst gerade das letzte Kabel ein, als irgendeine Sängerin die Bühne betritt.

< One, two. Can I have a little more of myself in the monitor?
> Eins, zwei. Kann ich ein bisschen mehr von mir auf dem Monitor haben?

< You always did want that.
> Das wolltest du schon immer.

< Her hand closes round the microphone. You hear it, forty feet wide.
> Ihre Hand schließt sich um das Mikrofon. Du hörst es, vierzig Fuß breit.

< Oh. Hello, you.
> Oh. Hallo, du.

< Is there a problem with the help? We open with “Kitchen Floor”, and I want it loud.
> Gibt es ein Problem mit dem Personal? Wir eröffnen mit „Kitchen Floor“, und ich will es laut.

< You wrote “Kitchen Floor” on hers, at twenty-two. It has one name on the label.
> Du hast „Kitchen Floor“ mit zweiundzwanzig geschrieben, auf ihrem Küchenboden. Auf dem Label steht ein einziger Name.

< Give her the best sound of her life
> Ihr den besten Sound ihres Lebens geben

< Take off every effect, and let her hear herself
> Alle Effekte rausnehmen und sie sich selbst hören lassen

< Harmony
> Harmonie

< You know where her voice is thin and where it catches. You lift it like something asleep. She notices.
> Du weißt, wo ihre Stimme dünn wird und wo sie hängen bleibt. Du hebst sie an wie etwas Schlafendes. Sie merkt es.

< Old wounds
> Alte Wunden

< Bare, she sounds twenty-two. She gets as far as the second line.
> Ungeschminkt klingt sie wie zweiundzwanzig. Sie kommt bis zur zweiten Zeile.

< She finds you on the roof, an hour before the doors.
> Sie findet dich auf dem Dach, eine Stunde vor Einlass.

< Marsh said your name would go on the second pressing. Then the third. Then I was too ashamed to ask.
> Marsh sagte, dein Name käme auf die zweite Pressung. Dann auf die dritte. Dann habe ich mich zu sehr geschämt, um zu fragen.

< I’ve never spent your half. It’s in an account called Sorry. It’s got rather large.
> Deine Hälfte habe ich nie angerührt. Sie liegt auf einem Konto namens Entschuldigung. Es ist ziemlich groß geworden.

< Sing her the verse she never heard
> Ihr die Strophe vorsingen, die sie nie gehört hat

< “I don’t want the money. I want you to say it.”
> „Ich will das Geld nicht. Ich will, dass du es sagst.“

< You wrote it the night she left. Your voice is nothing much, and the traffic takes half of it.
> Du hast sie in der Nacht geschrieben, als sie ging. Deine Stimme ist nichts Besonderes, und der Verkehr verschluckt die Hälfte.

< By the last line she has found the harmony. She is standing so close that you feel it in your own ribs.
> Bei der letzten Zeile hat sie die zweite Stimme gefunden. Sie steht so nah, dass du sie in deinen eigenen Rippen spürst.

< He’d drop me by morning.
> Er würde mich bis morgen früh fallen lassen.

< Yes.
> Ja.

< Nine o’clock. The lights go down, and she does not start.
> Neun Uhr. Die Lichter gehen aus, und sie fängt nicht an.

< I didn’t write this song. The person who did is at the back, in the dark, making me sound good. As usual.
> Ich habe diesen Song nicht geschrieben. Die Person, die es getan hat, sitzt hinten im Dunkeln und sorgt dafür, dass ich gut klinge. Wie immer.

< There’s a third verse. I only heard it today, and I can’t do it alone.
> Es gibt eine dritte Strophe. Ich habe sie erst heute gehört, und allein schaffe ich sie nicht.

< Marsh is running towards your desk, drawing a finger across his throat.
> Marsh rennt auf dein Pult zu und fährt sich mit dem Finger über die Kehle.

< You put your hand on the fader, and push it <i>up</i>.
> Du legst die Hand auf den Regler und schiebst ihn <i>hoch</i>.
