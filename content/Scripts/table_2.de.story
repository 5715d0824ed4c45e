< Five stars. There has been a queue for nine days, and you have called Sam “darling” four hundred times.
> Fünf Sterne. Seit neun Tagen steht eine Schlange vor der Tür, und du hast Sam vierhundertmal „Liebling“ genannt.

< So when’s the break-up? I want to book the day off.
> Und wann ist die Trennung? Ich will mir den Tag freinehmen.

< Tonight. We’re drafting a statement.
> Heute Abend. Wir setzen eine Erklärung auf.

< On the roof. At sunset. With the fairy lights he put up this morning. For the statement.
> Auf dem Dach. Bei Sonnenuntergang. Mit der Lichterkette, die er heute Morgen aufgehängt hat. Für die Erklärung.

< “We remain close, and ask for privacy and exact change.” Then we need a reason.
> „Wir bleiben einander verbunden und bitten um Diskretion und passendes Kleingeld.“ Dann brauchen wir einen Grund.

< “Say that I sing flat.”
> „Sag, dass ich schief singe.“

< “Say that it was never real.”
> „Sag, dass es nie echt war.“

< Spark
> Knistern

< Nobody would believe I’d leave over that.
> Niemand würde glauben, dass ich deswegen gehe.

< I tried. The pen wouldn’t do it. It’s a bad pen.
> Ich hab’s versucht. Der Stift wollte nicht. Das ist ein schlechter Stift.

< There is a cake tin behind his chair. He is trying to hide it with one foot.
> Hinter seinem Stuhl steht eine Kuchendose. Er versucht, sie mit einem Fuß zu verstecken.

< Ask what’s in the tin
> Fragen, was in der Dose ist

< Pretend you haven’t seen it
> So tun, als hättest du sie nicht gesehen

< It is a lemon tart. It has the look of something recovered from a shipwreck.
> Es ist eine Zitronentarte. Sie sieht aus wie etwas, das man aus einem Schiffswrack geborgen hat.

< Sixth attempt. I wanted to know why you get up so early. It’s <i>hard</i>. You make it look like nothing.
> Sechster Versuch. Ich wollte wissen, warum du so früh aufstehst. Es ist <i>schwer</i>. Bei dir sieht es nach nichts aus.

< It is a cardamom bun, tied in a knot that would hold a trawler.
> Es ist eine Kardamomschnecke, zu einem Knoten geschlungen, der einen Fischkutter halten würde.

< I ground the spice in my best grinder. I’ll never get it out. Every cup I make is going to taste of you.
> Ich habe das Gewürz in meiner besten Mühle gemahlen. Das kriege ich nie wieder raus. Jede Tasse, die ich mache, wird nach dir schmecken.

< You eat all of it. It is the worst and best thing you have ever been given.
> Du isst alles auf. Es ist das Schlechteste und Schönste, was dir je geschenkt wurde.

< Thank you. It isn’t ready. It may never be legal.
> Danke. Es ist noch nicht fertig. Vielleicht wird es nie legal.

< You take the statement, turn it over, and write <i>The paper was right</i>.
> Du nimmst die Erklärung, drehst sie um und schreibst: <i>Die Zeitung hatte recht</i>.

< They’ll be unbearable about it.
> Die werden unerträglich sein deswegen.

< You kiss him anyway. In the spring, you take down the wall.
> Du küsst ihn trotzdem. Im Frühling reißt ihr die Wand ein.

< It would be bad for business to split up before Christmas.
> Eine Trennung vor Weihnachten wäre schlecht fürs Geschäft.

< Terrible. We should discuss it over dinner. Weekly.
> Furchtbar. Wir sollten das beim Abendessen besprechen. Wöchentlich.

< It isn’t a love story yet. But the dough is somewhere warm, and you know how to wait.
> Noch ist es keine Liebesgeschichte. Aber der Teig steht an einem warmen Ort, und warten kannst du.
