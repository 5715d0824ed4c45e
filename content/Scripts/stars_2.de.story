< An hour before dawn, you smuggle a star into the observatory under your cloak. He reads the charts and laughs at the spelling.
> Eine Stunde vor der Dämmerung schmuggelst du einen Stern unter deinem Umhang in die Sternwarte. Er liest die Sternkarten und lacht über die Rechtschreibung.

< Forty-two, candidate. The answer was forty-two. I see that you have brought one with you.
> Zweiundvierzig, Prüfling. Die Antwort war zweiundvierzig. Wie ich sehe, haben Sie einen mitgebracht.

< I caught one myself, at your age. I thought I could keep her until breakfast.
> Ich habe in Ihrem Alter selbst einen gefangen. Ich dachte, ich könnte sie bis zum Frühstück behalten.

< She touches the grey pebble that she wears among her pearls. Then she holds out the cards.
> Sie berührt den grauen Kiesel, den sie zwischen ihren Perlen trägt. Dann hält sie dir die Karten hin.

< This time there is only one.
> Diesmal gibt es nur eine.

< Stars cannot climb. They can only fall. You read the card twice, and think of the pool in the glade.
> Sterne können nicht klettern. Sie können nur fallen. Du liest die Karte zweimal und denkst an den Teich auf der Lichtung.

< The whole sky is lying in the water, perfectly still.
> Der ganze Himmel liegt im Wasser, vollkommen still.

< You don’t have to go up. You only have to fall into <i>that</i> one.
> Du musst nicht hinauf. Du musst nur in <i>den da</i> fallen.

< That’s brilliant. I was rather hoping you’d fail.
> Das ist genial. Ich hatte eigentlich gehofft, du würdest scheitern.

< “I wish you could stay.”
> „Ich wünschte, du könntest bleiben.“

< “When does your orbit come round again?”
> „Wann kommt deine Umlaufbahn wieder vorbei?“

< Starlight
> Sternenlicht

< People wish on me all the time. That’s the first one I’ve wanted to grant.
> Die Leute wünschen sich dauernd etwas von mir. Das ist der erste Wunsch, den ich erfüllen wollte.

< The twelfth of August. You’re going to get it right, aren’t you? To the minute.
> Am zwölften August. Du wirst es genau wissen, oder? Auf die Minute.

< The east is turning grey. A breath of wind begins to wrinkle the pool.
> Im Osten wird es grau. Ein Windhauch beginnt, den Teich zu kräuseln.

< Hold back the dawn for one dance
> Die Dämmerung für einen Tanz aufhalten

< Shield the water with your cloak
> Das Wasser mit dem Umhang abschirmen

< The wind stops with a leaf in its mouth. You dance on the water, between two skies, for a minute that lasts an hour.
> Der Wind hält inne, ein Blatt im Mund. Ihr tanzt auf dem Wasser, zwischen zwei Himmeln, eine Minute, die eine Stunde dauert.

< He kisses your forehead. It will glow faintly in the dark for the rest of your life.
> Er küsst dich auf die Stirn. Sie wird für den Rest deines Lebens im Dunkeln schwach leuchten.

< You kneel in the mud with your arms spread wide. It isn’t magic. It works.
> Du kniest mit weit ausgebreiteten Armen im Schlamm. Das ist keine Magie. Es funktioniert.

< He steps off the bank and falls, and falls, getting smaller, until he is exactly where he belongs.
> Er tritt vom Ufer und fällt und fällt, wird kleiner, bis er genau dort ist, wo er hingehört.

< One star, low in the west, is blinking. It takes you a moment to realise that he is trying to wink.
> Ein Stern tief im Westen blinkt. Du brauchst einen Moment, bis du merkst, dass er dir zuzwinkern will.

< One star, low in the west, stays out a little later than the rest.
> Ein Stern tief im Westen bleibt ein wenig länger am Himmel als die anderen.

< Forty-one fell, then, on balance. Your first answer was correct. You pass.
> Unterm Strich sind also einundvierzig gefallen. Ihre erste Antwort war richtig. Bestanden.
