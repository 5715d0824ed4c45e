< Lisle was up and about. The boy’s been playing. Her ladyship has soot on her gloves. They all lied.
> Lisle war auf den Beinen. Der Junge hat gespielt. Die gnädige Frau hat Ruß an den Handschuhen. Sie haben alle gelogen.

< Two of them lied about a bad habit. Who couldn’t let that violin reach Verrin?
> Zwei von ihnen haben wegen einer schlechten Angewohnheit gelogen. Wer durfte diese Geige nicht nach Verrin kommen lassen?

< Lisle, the dealer
> Lisle, der Händler

< Anton, the pupil
> Anton, der Schüler

< The Countess
> Die Gräfin

< Very well! I stole a bottle of claret. But I earn nothing unless I value the thing.
> Also gut! Ich habe eine Flasche Bordeaux gestohlen. Aber ich verdiene nichts, wenn ich das Ding nicht schätze.

< I played it tonight while she dined. Just once. It sounded like a drawer. I thought I’d lost my gift.
> Ich habe heute Abend darauf gespielt, während sie speiste. Nur einmal. Sie klang wie eine Schublade. Ich dachte, ich hätte meine Gabe verloren.

< Clues
> Hinweise

< You sold the real one in the spring. Tomorrow Lisle would have seen the copy. So you put it in the stove.
> Sie haben die echte im Frühling verkauft. Morgen hätte Lisle die Kopie gesehen. Also haben Sie sie in den Ofen gesteckt.

< She waits until you are alone on the platform.
> Sie wartet, bis du allein auf dem Bahnsteig bist.

< It paid for three years of lessons. If he knew, he would give them up. He is that sort of fool.
> Sie hat drei Jahre Unterricht bezahlt. Wüsste er es, würde er aufhören. So ein Narr ist er.

< I shall make no claim, Inspector. I only wanted it to be nobody’s fault.
> Ich werde keine Ansprüche stellen, Inspector. Ich wollte nur, dass niemand schuld ist.

< “Then there has been no crime.”
> „Dann hat es kein Verbrechen gegeben.“

< “He deserves to know what it cost.”
> „Er hat verdient zu wissen, was es gekostet hat.“

< One may burn one’s own firewood. But tell him it was a copy. He thinks it was his playing.
> Man darf sein eigenes Brennholz verfeuern. Aber sagen Sie ihm, dass es eine Kopie war. Er glaubt, es lag an seinem Spiel.

< Does he? Oh, the poor child. Yes. At once.
> Tatsächlich? Oh, das arme Kind. Ja. Sofort.

< She tells him under the station clock. He says nothing at all. Then he takes off his coat and puts it round her.
> Sie sagt es ihm unter der Bahnhofsuhr. Er sagt gar nichts. Dann zieht er seinen Mantel aus und legt ihn ihr um.

< You still have the pawn ticket. It runs until Friday, and Mr Lisle would do a great deal to keep that claret quiet.
> Du hast den Pfandschein noch. Er gilt bis Freitag, und Mr Lisle würde einiges tun, damit die Sache mit dem Bordeaux unter uns bleibt.

< What do I put in the report?
> Was schreibe ich in den Bericht?

< Delayed by snow.
> Verspätung wegen Schnee.
