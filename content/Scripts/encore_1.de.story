< Nine thousand people know every word.
> Neuntausend Menschen kennen jedes Wort.

< Only two know who wrote them.
> Nur zwei wissen, wer sie geschrieben hat.

< Choose who you’ll be tonight.
> Entscheide, wer du heute Abend bist.

< Crew
> Crew

< Afterparty
> Aftershow

< Headliner
> Headliner

< Continue
> Weiter

< Six years, and you never once picked up.
> Sechs Jahre, und du bist kein einziges Mal rangegangen.

< Walk away
> Gehen

< Let her explain
> Sie erklären lassen

< Every choice changes the song
> Jede Entscheidung verändert den Song

< Cut her microphone
> Ihr Mikro abdrehen

< Tell the press
> Es der Presse sagen

< Keep the secret
> Das Geheimnis bewahren

< Take the credit
> Den Ruhm einstreichen

< Take the stage
> Die Bühne erobern

< Write the last verse
> Die letzte Strophe schreiben

< Miss the tour bus
> Den Tourbus verpassen

< Forgive her
> Ihr verzeihen

< Kiss her
> Sie küssen

< Start again
> Neu anfangen

< <b>One More Song.</b> The tour starts now.
> <b>One More Song.</b> Die Tour beginnt jetzt.
