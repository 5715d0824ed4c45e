< Marlowe Court has twelve floors. The stairs between six and seven take slightly too long. Nobody mentions it.
> Marlowe Court hat zwölf Stockwerke. Die Treppe zwischen dem sechsten und dem siebten dauert etwas zu lange. Niemand spricht darüber.

< It is your third night as porter. At three, the desk phone lights up.
> Es ist deine dritte Nacht als Portier. Um drei leuchtet das Telefon am Empfang auf.

< Sorry to bother you. Could you send the lift up? It never stops here.
> Entschuldigen Sie die Störung. Könnten Sie den Aufzug heraufschicken? Hier hält er nie.

< Of course. Which floor?
> Natürlich. Welches Stockwerk?

< Don’t answer
> Nicht antworten

< Composure
> Fassung

< The one above six.
> Das über dem sechsten.

< Seven?
> Das siebte?

< No.
> Nein.

< I can see that you’ve read it.
> Ich sehe, dass Sie es gelesen haben.

< The last porter left a note in the drawer. It says, “Do not tell her your name.”
> Der letzte Portier hat einen Zettel in der Schublade hinterlassen. Darauf steht: „Sag ihr nicht deinen Namen.“

< You’re new. You have a kind way of sitting. What should I call you?
> Sie sind neu. Sie sitzen so freundlich da. Wie soll ich Sie nennen?

< Keep your name to yourself
> Den Namen für sich behalten

< Tell her
> Ihn ihr sagen

< He left you a note, didn’t he.
> Er hat Ihnen einen Zettel hinterlassen, nicht wahr.

< It’s on my badge, if you can see me.
> Er steht auf meinem Namensschild, falls Sie mich sehen können.

< So it is. Thank you. Mine wore out.
> Tatsächlich. Danke. Meiner hat sich abgenutzt.

< Never mind about sending it up. I’ve sent it down.
> Sie brauchen ihn nicht mehr heraufzuschicken. Ich habe ihn hinuntergeschickt.

< At the end of the corridor, the doors slide open. You do not remember leaving the desk.
> Am Ende des Flurs gleiten die Türen auf. Du erinnerst dich nicht, den Empfang verlassen zu haben.

< Between 6 and 7 there is a button you have polished three times and never seen.
> Zwischen 6 und 7 ist ein Knopf, den du dreimal poliert und nie gesehen hast.

< Press it
> Ihn drücken

< The doors open on your own corridor. Your own desk. Somebody is sitting at it, with her back to you.
> Die Türen öffnen sich auf deinen eigenen Flur. Deinen eigenen Empfang. Dort sitzt jemand, mit dem Rücken zu dir.

< I was the porter in 1974. I only came up to help someone. Would you mind the floor for a minute?
> Ich war 1974 hier Portierin. Ich bin nur heraufgekommen, um jemandem zu helfen. Würden Sie kurz auf das Stockwerk aufpassen?

< Hold the door, and do not step out
> Die Tür aufhalten und nicht aussteigen

< Step out
> Aussteigen

< I can’t leave the lift, madam. But there’s room for two.
> Ich kann den Aufzug nicht verlassen, gnädige Frau. Aber hier ist Platz für zwei.

< The carpet is warm, like something breathing.
> Der Teppich ist warm, wie etwas, das atmet.

< She passes you in the doorway, pinning on your badge. It suits her. You try to think what it says.
> In der Tür geht sie an dir vorbei und steckt sich dein Namensschild an. Es steht ihr. Du versuchst dich zu erinnern, was darauf steht.

< It is very quiet here. After some years, you notice a phone on the desk.
> Es ist sehr still hier. Nach einigen Jahren bemerkst du ein Telefon auf dem Tresen.

< You type, <i>Sorry to bother you.</i>
> Du tippst: <i>Entschuldigen Sie die Störung.</i>

< Nobody has ever offered. For a long moment, nothing moves. Then the lift dips, very slightly, as if a cat had got in.
> Das hat ihr noch nie jemand angeboten. Einen langen Moment rührt sich nichts. Dann sinkt der Aufzug ganz leicht ein, als wäre eine Katze zugestiegen.

< You ride down with your eyes on the numbers. At the ground floor, the street door opens and closes by itself.
> Du fährst hinunter, den Blick auf den Zahlen. Im Erdgeschoss öffnet und schließt sich die Haustür von selbst.

< The stairs between six and seven take no time at all now. You still use the other ones.
> Die Treppe zwischen dem sechsten und dem siebten dauert jetzt gar keine Zeit mehr. Du nimmst trotzdem die andere.
