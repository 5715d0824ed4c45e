< The Verrin sleeper has been stuck in a drift since eleven. At midnight, somebody screams in first class.
> Der Schlafwagenzug nach Verrin steckt seit elf in einer Schneewehe fest. Um Mitternacht schreit jemand in der ersten Klasse.

< Sorry, Inspector. I know it’s your night off. It’s a violin, and it’s worth more than the train.
> Verzeihung, Inspector. Ich weiß, Sie haben heute frei. Es geht um eine Geige, und die ist mehr wert als der Zug.

< Gone from the Countess’s compartment. The case is still there. Three passengers, and no tracks in the snow.
> Verschwunden aus dem Abteil der Gräfin. Der Kasten ist noch da. Drei Fahrgäste, und keine Spuren im Schnee.

< Question the dealer
> Den Händler befragen

< Question the Countess
> Die Gräfin befragen

< Question the pupil
> Den Schüler befragen

< The sergeant’s notes are brief, and smell of cocoa.
> Die Notizen des Sergeants sind knapp und riechen nach Kakao.

< I took a powder at ten and slept like a bishop. I heard nothing.
> Ich habe um zehn ein Pulver genommen und geschlafen wie ein Bischof. Ich habe nichts gehört.

< A pity. I was to value it in Verrin for the insurance. She has put me off three times.
> Ein Jammer. Ich sollte sie in Verrin für die Versicherung schätzen. Dreimal hat sie mich vertröstet.

< His slippers are wet, and there is a corkscrew in his dressing gown.
> Seine Pantoffeln sind nass, und in seinem Morgenmantel steckt ein Korkenzieher.

< The sergeant has underlined her title twice.
> Der Sergeant hat ihren Titel zweimal unterstrichen.

< I sat here in the dining car from nine, by the stove. I have not stirred.
> Ich saß ab neun hier im Speisewagen, am Ofen. Ich habe mich nicht gerührt.

< It was my husband’s. I would sooner sell my teeth.
> Sie gehörte meinem Mann. Eher verkaufe ich meine Zähne.

< Her pearls are paste. There is soot on her glove, and a curl of thin wire caught in her shawl.
> Ihre Perlen sind unecht. An ihrem Handschuh ist Ruß, und in ihrem Schal hängt ein Kringel dünnen Drahts.

< Under “occupation”, the sergeant has written “thin”.
> Unter „Beruf“ hat der Sergeant „dünn“ notiert.

< I haven’t touched it since spring. She stopped letting me. She pays my fees, so I don’t ask.
> Ich habe sie seit dem Frühling nicht angerührt. Sie lässt mich nicht mehr. Sie bezahlt mein Studium, also frage ich nicht.

< There is a fresh red mark under his jaw, just where a violin would rest.
> Unter seinem Kiefer ist ein frischer roter Abdruck, genau dort, wo eine Geige aufliegt.

< There’s time to look at one thing before the plough gets here. The guard’s van is locked.
> Bis der Schneepflug kommt, bleibt Zeit für eine Sache. Der Gepäckwagen ist verschlossen.

< Unlock the guard’s van
> Den Gepäckwagen aufschließen

< Rake out the dining-car stove
> Den Ofen im Speisewagen ausräumen

< Clues
> Hinweise

< One crate of claret, one bottle short, and slipper prints. So much for Mr Lisle’s sleeping powder.
> Eine Kiste Bordeaux, eine Flasche fehlt, und Pantoffelabdrücke. So viel zu Mr Lisles Schlafpulver.

< And in the Countess’s trunk, a pawn ticket, dated April. <i>One violin.</i> She has paid the conservatory ever since.
> Und im Koffer der Gräfin ein Pfandschein vom April. <i>Eine Geige.</i> Seitdem bezahlt sie das Konservatorium.

< Four little metal tuners, and a flake of orange varnish. It’s the kind they use in factories.
> Vier kleine Feinstimmer aus Metall und ein Splitter orangefarbener Lack. Die Sorte, die man in Fabriken verwendet.

< The train shudders and begins to move. Verrin is forty minutes away.
> Der Zug ruckt und setzt sich in Bewegung. Bis Verrin sind es vierzig Minuten.
