< first_scene
> first_scene

< You run the bakery on Quay Street. Sam runs the coffee bar next door. You share a wall, an awning and a grudge.
> Du führst die Bäckerei in der Quay Street. Sam führt die Kaffeebar nebenan. Ihr teilt euch eine Wand, eine Markise und einen Groll.

< have you seen the paper. DON’T look at the paper
> hast du die zeitung gesehen. schau NICHT in die zeitung

< “Mrs Crane will today review Quay Street’s sweethearts, whose two little shops beat as one”
> „Mrs Crane bespricht heute das Liebespaar der Quay Street, dessen zwei kleine Läden im selben Takt schlagen“

< Our two little WHAT
> Unsere zwei kleinen WAS

< she’s closed four restaurants this year. but she LOVES love
> sie hat dieses jahr vier restaurants dichtgemacht. aber sie LIEBT die liebe

< I’ll ring them and correct it.
> Ich rufe an und lasse es richtigstellen.

< Is it too late to emigrate?
> Ist es zu spät zum Auswandern?

< she just got off the bus babe
> sie ist grad aus dem bus gestiegen schatz

< I want it known that I would rather be closed down.
> Nur damit es gesagt ist: Ich würde lieber dichtmachen.

< Your rent’s gone up too, hasn’t it?
> Deine Miete ist auch gestiegen, oder?

< …How long have we been together?
> …Wie lange sind wir schon zusammen?

< “Two years. You cried at my brioche.”
> „Zwei Jahre. Du hast bei meiner Brioche geweint.“

< “A week, and it’s going badly.”
> „Eine Woche, und es läuft schlecht.“

< Spark
> Knistern

< It was hay fever. It was one time. How do you even know about that?
> Das war Heuschnupfen. Das war ein einziges Mal. Woher weißt du das überhaupt?

< Good. Stick close to the truth.
> Gut. Bleib nah an der Wahrheit.

< I do not want a menu. Bring me the one thing that tastes of the two of you.
> Ich will keine Karte. Bringen Sie mir das eine, das nach Ihnen beiden schmeckt.

< Lemon tart and black coffee
> Zitronentarte und schwarzer Kaffee

< A cardamom bun and a flat white
> Eine Kardamomschnecke und ein Flat White

< Sharp, and bitter, and each makes the other bearable. Yes. I was married for thirty years.
> Sauer und bitter, und eins macht das andere erträglich. Ja. Ich war dreißig Jahre verheiratet.

< Far softer than it looks. I suspect that goes for the young man too.
> Viel weicher, als sie aussieht. Ich vermute, das gilt auch für den jungen Mann.

< Now, sir. What did you first notice about her?
> Nun, junger Mann. Was ist Ihnen als Erstes an ihr aufgefallen?

< You brace yourself. He has a list. He has read you parts of it through the wall.
> Du machst dich auf etwas gefasst. Er hat eine Liste. Teile davon hat er dir schon durch die Wand vorgelesen.

< She sings at four in the morning, when she thinks the street’s empty. Flat. Always the same song.
> Sie singt um vier Uhr morgens, wenn sie glaubt, die Straße sei leer. Zu tief. Immer dasselbe Lied.

< I don’t need to open till seven. I’ve been coming in at four since March.
> Ich muss erst um sieben aufmachen. Seit März komme ich um vier.

< Take his hand, for the critic
> Seine Hand nehmen, für die Kritikerin

< Whisper, “Nice touch.”
> Flüstern: „Netter Einfall.“

< His thumb moves over an old oven burn on your wrist, as though he already knew where it was.
> Sein Daumen streicht über eine alte Brandnarbe vom Ofen an deinem Handgelenk, als wüsste er längst, wo sie ist.

< Mrs Crane has been looking at her plate for some time. Neither of you lets go.
> Mrs Crane betrachtet schon eine ganze Weile ihren Teller. Keiner von euch lässt los.

< Yes. Made it up on the spot.
> Ja. Spontan ausgedacht.

< That night, wiping down, you catch yourself humming. You stop.
> Am Abend, beim Abwischen, ertappst du dich beim Summen. Du hörst auf.

< On the other side of the wall, very quietly, somebody finishes the line.
> Auf der anderen Seite der Wand singt jemand ganz leise die Zeile zu Ende.
