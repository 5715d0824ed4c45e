< Nine thousand people know every word.
> Neuf mille personnes connaissent chaque mot.

< Only two know who wrote them.
> Deux seulement savent qui les a écrits.

< Choose who you’ll be tonight.
> Choisissez qui vous serez ce soir.

< Crew
> Technique

< Afterparty
> After

< Headliner
> Tête d’affiche

< Continue
> Continuer

< Six years, and you never once picked up.
> Six ans, et tu n’as jamais décroché une seule fois.

< Walk away
> Partir

< Let her explain
> La laisser s’expliquer

< Every choice changes the song
> Chaque choix change la chanson

< Cut her microphone
> Couper son micro

< Tell the press
> Tout dire à la presse

< Keep the secret
> Garder le secret

< Take the credit
> S’attribuer le mérite

< Take the stage
> Monter sur scène

< Write the last verse
> Écrire le dernier couplet

< Miss the tour bus
> Rater le bus de la tournée

< Forgive her
> Lui pardonner

< Kiss her
> L’embrasser

< Start again
> Tout recommencer

< <b>One More Song.</b> The tour starts now.
> <b>One More Song.</b> La tournée commence maintenant.
