< You like the tide. It says what it’s going to do, a year ahead, in a small blue book. Then it does it.
> Du magst die Gezeiten. Sie sagen ein Jahr im Voraus, in einem kleinen blauen Buch, was sie tun werden. Und dann tun sie es.

< THERE IS A WOMAN ON THE CAUSEWAY
> AUF DEM DAMM IST EINE FRAU

< It’s gone seven. Nobody’s that daft.
> Es ist nach sieben. So bescheuert ist keiner.

< SHE HAS STOPPED TO LOOK AT THE CLOCK
> SIE IST STEHEN GEBLIEBEN UND SIEHT ZUR UHR

< I LIKE HER
> ICH MAG SIE

< You have fetched in thirty-four people from this road. They shout, or they cry, or they ask for the manager.
> Du hast vierunddreißig Leute von dieser Straße geholt. Sie schreien, oder sie weinen, oder sie verlangen den Geschäftsführer.

< Number thirty-five is ankle deep, holding her toolbox over her head, and frowning at the tower as if it had a cough.
> Nummer fünfunddreißig steht knöcheltief im Wasser, hält ihren Werkzeugkasten über den Kopf und runzelt die Stirn über den Turm, als hätte er Husten.

< Say something about the sign
> Etwas über das Schild sagen

< Ship the oars and just look, for a second
> Die Ruder einziehen und einfach schauen, nur kurz

< Hesitancy
> Zögern

< You had four hundred yards to think of something, and that was it.
> Du hattest vierhundert Yards, um dir etwas einfallen zu lassen, und das war es.

< Courage
> Mut

< The sun is going down behind her. You lose a stroke. You have not lost a stroke since you were nine.
> Hinter ihr geht die Sonne unter. Du kommst aus dem Takt. Das ist dir nicht mehr passiert, seit du neun warst.

< Then you say something about the sign.
> Dann sagst du etwas über das Schild.

< It said the road was safe until seven.
> Da stand, die Straße sei bis sieben sicher.

< She hands you her toolbox and <i>runs</i>. You row alongside with her shoe, and your whole life feels slightly off course.
> Sie reicht dir ihren Werkzeugkasten und <i>rennt</i>. Du ruderst mit ihrem Schuh nebenher, und dein ganzes Leben fühlt sich leicht vom Kurs ab an.

< She takes your hand. There are tiny scars on her fingertips. You think about them for the rest of the evening.
> Sie nimmt deine Hand. An ihren Fingerspitzen sind winzige Narben. Du denkst den ganzen Abend an sie.

< Later you find a brass screw in the bottom of the boat, no bigger than a seed.
> Später findest du auf dem Boden des Boots eine Messingschraube, nicht größer als ein Samenkorn.

< Take it up to her now
> Sie ihr jetzt hinaufbringen

< Keep it. You’ll need a reason tomorrow.
> Sie behalten. Morgen brauchst du einen Grund.

< You get as far as the ninetieth step. She is talking to the clock, low and kind, the way you talk to the boat.
> Du kommst bis zur neunzigsten Stufe. Sie spricht mit der Uhr, leise und freundlich, so wie du mit dem Boot sprichst.

< You leave the screw on the stair, and go down with your heart banging like a loose shutter.
> Du legst die Schraube auf die Stufe und gehst hinunter, das Herz schlägt dir wie ein loser Fensterladen.

< It goes into your top pocket. You are aware that this is how your grandfather started.
> Sie wandert in deine Brusttasche. Dir ist bewusst, dass es bei deinem Großvater genauso anfing.

< You open the blue book at Saturday. High water, low water, sunset, moon.
> Du schlägst das blaue Buch beim Samstag auf. Hochwasser, Niedrigwasser, Sonnenuntergang, Mond.

< In the margin, in pencil, you add <i>7.11</i>.
> Mit Bleistift schreibst du an den Rand: <i>19:11</i>.
