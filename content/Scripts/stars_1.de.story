< Third attempt at Practical Astronomy. All you have to do is count the falling stars, and not touch anything.
> Dritter Anlauf in Praktischer Astronomie. Du musst nur die Sternschnuppen zählen und nichts anfassen.

< Sign of birth, for the register. Do try to get this one right.
> Sternzeichen, für das Register. Versuchen Sie wenigstens, das richtig anzugeben.

< Aries
> Widder

< Taurus
> Stier

< Gemini
> Zwillinge

< Cancer
> Krebs

< Leo
> Löwe

< Virgo
> Jungfrau

< Libra
> Waage

< Scorpio
> Skorpion

< Sagittarius
> Schütze

< Capricorn
> Steinbock

< Aquarius
> Wassermann

< Pisces
> Fische

< Continue
> Weiter

< Every candidate draws a card. It does not affect the mark. It merely tells me how much to worry.
> Jeder Prüfling zieht eine Karte. Auf die Note hat sie keinen Einfluss. Sie sagt mir nur, wie viel Sorgen ich mir machen muss.

< Take the card that feels warm
> Die Karte nehmen, die sich warm anfühlt

< Take the one with the least worn edge
> Die mit dem am wenigsten abgegriffenen Rand nehmen

< It all but jumps into your hand.
> Sie springt dir beinahe in die Hand.

< Nobody ever picks it. That seems worth looking into.
> Die nimmt nie jemand. Das scheint einen näheren Blick wert.

< The card hangs in the air, face down, enjoying itself.
> Die Karte schwebt verdeckt in der Luft und amüsiert sich.

< It turns over. The Magistra looks at it, and quietly moves the good telescope away from you.
> Sie dreht sich um. Die Magistra betrachtet sie und schiebt das gute Teleskop still von dir weg.

< You have counted forty-one from the glade when the forty-second turns left.
> Du hast von der Lichtung aus einundvierzig gezählt, als die zweiundvierzigste nach links abbiegt.

< You put out your hands. It is only manners.
> Du streckst die Hände aus. Das gebietet schon der Anstand.

< It weighs nothing. It says, quite distinctly, “Ow.”
> Sie wiegt nichts. Sie sagt ganz deutlich: „Au.“

< Stardust clings to your fingers.\nYou have 5 Magic.
> Sternenstaub haftet an deinen Fingern.\nDu hast 5 Magie.

< The light spills out of your hands and stands up. It has copied its evening clothes from a poster.
> Das Licht fließt dir aus den Händen und steht auf. Seinen Abendanzug hat es von einem Plakat abgeschaut.

< Is this the ground? I’ve heard so much about it.
> Ist das der Boden? Ich habe schon so viel von ihm gehört.

< I leaned out to see who kept getting the count wrong. Three years running. You look up so hopefully.
> Ich habe mich hinausgelehnt, um zu sehen, wer sich ständig verzählt. Drei Jahre in Folge. Du schaust so hoffnungsvoll nach oben.

< He is shivering, and the edges of him are going out.
> Er zittert, und seine Ränder erlöschen.

< Weave him a coat of stardust
> Ihm einen Mantel aus Sternenstaub weben

< Give him your school scarf
> Ihm deinen Schulschal geben

< Starlight
> Sternenlicht

< It is the first spell you have ever cast without thinking of the mark. It is perfect.
> Es ist der erste Zauber, den du je gewirkt hast, ohne an die Note zu denken. Er ist perfekt.

< Who told you that you were bad at this?
> Wer hat dir erzählt, dass du das nicht kannst?

< It itches! Is it meant to? How wonderful.
> Er kratzt! Soll er das? Wie wunderbar.

< I should mention that we only last one night down here. By morning I’ll be a rather nice pebble.
> Ich sollte erwähnen, dass wir hier unten nur eine Nacht halten. Bis zum Morgen bin ich ein recht hübscher Kiesel.

< “I’ll get you home. I promise.”
> „Ich bringe dich nach Hause. Versprochen.“

< “How high, how fast, and how long have we got?”
> „Wie hoch, wie schnell, und wie viel Zeit haben wir?“

< You have no idea how. It has never felt less important.
> Du hast keine Ahnung, wie. Das war noch nie so unwichtig.

< You open your textbook. For the first time, it looks like it might be about something.
> Du schlägst dein Lehrbuch auf. Zum ersten Mal sieht es aus, als ginge es darin um etwas.
