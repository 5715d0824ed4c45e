< The Duchess of Marle receives forty invitations a week and accepts none. You are the reason she is thought so witty.
> Die Herzogin von Marle erhält vierzig Einladungen pro Woche und nimmt keine an. Dass sie als so geistreich gilt, verdankt sie dir.

< Lord Ashby again. That is twelve times he has asked to see my ferns. I have no ferns.
> Schon wieder Lord Ashby. Das ist das zwölfte Mal, dass er meine Farne sehen möchte. Ich habe keine Farne.

< Refuse him, Miss Finch. And do it so that it takes.
> Weisen Sie ihn ab, Miss Finch. Und zwar so, dass es wirkt.

< “The ferns are not at home.”
> „Die Farne sind nicht zu Hause.“

< “No.”
> „Nein.“

< Eloquence
> Wortkunst

< You add that they are in mourning for a geranium. His answer comes within the hour, with a wreath.
> Du fügst hinzu, dass sie um eine Geranie trauern. Seine Antwort kommt binnen einer Stunde, mit einem Kranz.

< His answer comes within the hour. <i>“Your shortest yet, and I have read it nine times. Are you unwell?”</i>
> Seine Antwort kommt binnen einer Stunde. <i>„Ihr bisher kürzester, und ich habe ihn neunmal gelesen. Sind Sie unpässlich?“</i>

< You put it with the others, in the drawer where you are not keeping them.
> Du legst ihn zu den anderen, in die Schublade, in der du sie nicht aufbewahrst.

< Lord Ashby, miss. I told him that Her Grace was out, and he said “Oh, good.”
> Lord Ashby, Miss. Ich sagte ihm, Ihre Gnaden sei ausgegangen, und er sagte: „Oh, gut.“

< Forgive me. I sat beside the Duchess at dinner on Tuesday, and quoted her own letter to her.
> Verzeihen Sie. Ich saß am Dienstag beim Dinner neben der Herzogin und zitierte ihr ihren eigenen Brief.

< She asked if it was Latin. So I have come to find who it is that I’ve been in love with since Easter.
> Sie fragte, ob das Latein sei. Also bin ich gekommen, um herauszufinden, in wen ich seit Ostern verliebt bin.

< There is ink on your second finger. He is taking great care not to look at it.
> An deinem Mittelfinger ist Tinte. Er gibt sich große Mühe, nicht hinzusehen.

< “I only sharpen the pens, my lord.”
> „Ich spitze nur die Federn, Mylord.“

< “You keep spelling fern with two Rs.”
> „Sie schreiben Farn immer mit zwei R.“

< Then they are the sharpest in England, and I have the scars.
> Dann sind es die spitzesten in ganz England, und ich habe die Narben.

< Only since I found that you would write back to correct it.
> Erst seit ich weiß, dass Sie zurückschreiben, um es zu verbessern.

< I have thirty pounds a year and no family. You would be laughed at.
> Ich habe dreißig Pfund im Jahr und keine Familie. Man würde Sie auslachen.

< By you, I hoped. Daily.
> Von Ihnen, hoffte ich. Täglich.

< Write him one letter in your own name
> Ihm einen Brief in deinem Namen schreiben

< “You may ask a thirteenth time.”
> „Sie dürfen ein dreizehntes Mal fragen.“

< You sit down, and he stands at the window with his hat. For the first time in your life you cannot think of a word.
> Du setzt dich, und er steht mit seinem Hut am Fenster. Zum ersten Mal in deinem Leben fällt dir kein Wort ein.

< <i>“Miss Finch regrets nothing.”</i> You blot it, and carry it the four steps yourself.
> <i>„Miss Finch bedauert nichts.“</i> Du löschst die Tinte ab und trägst den Brief die vier Schritte selbst hinüber.

< He reads it once. He turns out to have nothing clever to say either, and there is a better use for the silence.
> Er liest ihn einmal. Auch ihm fällt nichts Geistreiches ein, und für die Stille gibt es eine bessere Verwendung.

< I shall go home and do it at once. No, I have a pencil. May I lean on your desk?
> Ich gehe nach Hause und tue es sofort. Nein, ich habe einen Bleistift. Darf ich mich auf Ihr Pult stützen?

< At last. Do you know how tiresome it is, pretending to mistake English for Latin?
> Endlich. Wissen Sie, wie ermüdend es ist, so zu tun, als hielte man Englisch für Latein?

< For a wedding present, she sends ferns.
> Als Hochzeitsgeschenk schickt sie Farne.
