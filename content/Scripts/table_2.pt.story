< Five stars. There has been a queue for nine days, and you have called Sam “darling” four hundred times.
> Cinco estrelas. Faz nove dias que tem fila na porta, e você já chamou Sam de “meu bem” umas quatrocentas vezes.

< So when’s the break-up? I want to book the day off.
> E quando é o término? Quero tirar o dia de folga.

< Tonight. We’re drafting a statement.
> Hoje à noite. Estamos redigindo um comunicado.

< On the roof. At sunset. With the fairy lights he put up this morning. For the statement.
> No terraço. Ao pôr do sol. Com os pisca-piscas que ele pendurou hoje de manhã. Para o comunicado.

< “We remain close, and ask for privacy and exact change.” Then we need a reason.
> “Continuamos próximos e pedimos privacidade e dinheiro trocado.” Agora precisamos de um motivo.

< “Say that I sing flat.”
> “Diga que eu canto desafinado.”

< “Say that it was never real.”
> “Diga que nunca foi de verdade.”

< Spark
> Faísca

< Nobody would believe I’d leave over that.
> Ninguém ia acreditar que eu terminaria por causa disso.

< I tried. The pen wouldn’t do it. It’s a bad pen.
> Eu tentei. A caneta não quis escrever. É uma caneta ruim.

< There is a cake tin behind his chair. He is trying to hide it with one foot.
> Há uma lata de bolo atrás da cadeira dele. Ele tenta escondê-la com um pé.

< Ask what’s in the tin
> Perguntar o que tem na lata

< Pretend you haven’t seen it
> Fingir que não viu

< It is a lemon tart. It has the look of something recovered from a shipwreck.
> É uma torta de limão. Tem cara de coisa resgatada de um naufrágio.

< Sixth attempt. I wanted to know why you get up so early. It’s <i>hard</i>. You make it look like nothing.
> Sexta tentativa. Eu queria entender por que você acorda tão cedo. É <i>difícil</i>. Você faz parecer que não é nada.

< It is a cardamom bun, tied in a knot that would hold a trawler.
> É um pãozinho de cardamomo, amarrado num nó capaz de segurar um barco pesqueiro.

< I ground the spice in my best grinder. I’ll never get it out. Every cup I make is going to taste of you.
> Moí a especiaria no meu melhor moedor. Nunca mais vou tirar o cheiro. Todo café que eu fizer vai ter o seu gosto.

< You eat all of it. It is the worst and best thing you have ever been given.
> Você come tudo. É a pior e a melhor coisa que já lhe deram.

< Thank you. It isn’t ready. It may never be legal.
> Obrigado. Ainda não está pronto. Talvez nunca chegue a ser comestível.

< You take the statement, turn it over, and write <i>The paper was right</i>.
> Você pega o comunicado, vira a folha e escreve <i>O jornal tinha razão</i>.

< They’ll be unbearable about it.
> Eles vão ficar insuportáveis com isso.

< You kiss him anyway. In the spring, you take down the wall.
> Você o beija mesmo assim. Na primavera, vocês derrubam a parede.

< It would be bad for business to split up before Christmas.
> Seria ruim para os negócios terminar antes do Natal.

< Terrible. We should discuss it over dinner. Weekly.
> Péssimo. Devíamos discutir isso num jantar. Toda semana.

< It isn’t a love story yet. But the dough is somewhere warm, and you know how to wait.
> Ainda não é uma história de amor. Mas a massa está num lugar quentinho, e você sabe esperar.
