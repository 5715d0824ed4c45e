< Lisle was up and about. The boy’s been playing. Her ladyship has soot on her gloves. They all lied.
> Lisle estava de pé e andando por aí. O rapaz andou tocando. A condessa tem fuligem nas luvas. Todos mentiram.

< Two of them lied about a bad habit. Who couldn’t let that violin reach Verrin?
> Dois deles mentiram sobre um mau hábito. Quem não podia deixar aquele violino chegar a Verrin?

< Lisle, the dealer
> Lisle, o negociante

< Anton, the pupil
> Anton, o aluno

< The Countess
> A condessa

< Very well! I stole a bottle of claret. But I earn nothing unless I value the thing.
> Está bem! Roubei uma garrafa de vinho. Mas não ganho nada se não avaliar a peça.

< I played it tonight while she dined. Just once. It sounded like a drawer. I thought I’d lost my gift.
> Toquei nele hoje à noite, enquanto ela jantava. Uma vez só. Soou como uma gaveta. Achei que tinha perdido o dom.

< Clues
> Pistas

< You sold the real one in the spring. Tomorrow Lisle would have seen the copy. So you put it in the stove.
> A senhora vendeu o verdadeiro na primavera. Amanhã, Lisle teria visto a cópia. Então a senhora a pôs no fogão.

< She waits until you are alone on the platform.
> Ela espera até você ficar só na plataforma.

< It paid for three years of lessons. If he knew, he would give them up. He is that sort of fool.
> Pagou três anos de aulas. Se ele soubesse, desistiria delas. Ele é esse tipo de tolo.

< I shall make no claim, Inspector. I only wanted it to be nobody’s fault.
> Não vou prestar queixa. Eu só queria que não fosse culpa de ninguém.

< “Then there has been no crime.”
> “Então não houve crime nenhum.”

< “He deserves to know what it cost.”
> “Ele merece saber quanto isso custou.”

< One may burn one’s own firewood. But tell him it was a copy. He thinks it was his playing.
> Cada um pode queimar a própria lenha. Mas diga a ele que era uma cópia. Ele acha que o problema era o jeito dele de tocar.

< Does he? Oh, the poor child. Yes. At once.
> Ele acha? Ah, pobrezinho. Sim. Agora mesmo.

< She tells him under the station clock. He says nothing at all. Then he takes off his coat and puts it round her.
> Ela conta a ele embaixo do relógio da estação. Ele não diz absolutamente nada. Depois tira o casaco e o põe nos ombros dela.

< You still have the pawn ticket. It runs until Friday, and Mr Lisle would do a great deal to keep that claret quiet.
> Você ainda tem a cautela de penhor. Vale até sexta, e o sr. Lisle faria muita coisa para aquele vinho ficar em segredo.

< What do I put in the report?
> O que eu ponho no relatório?

< Delayed by snow.
> Atrasado pela neve.
