< The Verrin sleeper has been stuck in a drift since eleven. At midnight, somebody screams in first class.
> O noturno de Verrin está preso num monte de neve desde as onze. À meia-noite, alguém grita na primeira classe.

< Sorry, Inspector. I know it’s your night off. It’s a violin, and it’s worth more than the train.
> Desculpe, chefe. Sei que é a sua noite de folga. É um violino, e vale mais do que o trem.

< Gone from the Countess’s compartment. The case is still there. Three passengers, and no tracks in the snow.
> Sumiu da cabine da condessa. O estojo ainda está lá. Três passageiros, e nenhuma pegada na neve.

< Question the dealer
> Interrogar o negociante

< Question the Countess
> Interrogar a condessa

< Question the pupil
> Interrogar o aluno

< The sergeant’s notes are brief, and smell of cocoa.
> As anotações do sargento são curtas e cheiram a chocolate quente.

< I took a powder at ten and slept like a bishop. I heard nothing.
> Tomei um pó para dormir às dez e dormi como um bispo. Não ouvi nada.

< A pity. I was to value it in Verrin for the insurance. She has put me off three times.
> Uma pena. Eu ia avaliá-lo em Verrin, para o seguro. Ela já adiou três vezes.

< His slippers are wet, and there is a corkscrew in his dressing gown.
> Os chinelos dele estão molhados, e há um saca-rolhas no bolso do roupão.

< The sergeant has underlined her title twice.
> O sargento sublinhou o título dela duas vezes.

< I sat here in the dining car from nine, by the stove. I have not stirred.
> Fiquei sentada aqui no vagão-restaurante desde as nove, junto ao fogão. Não saí do lugar.

< It was my husband’s. I would sooner sell my teeth.
> Era do meu marido. Eu preferiria vender os meus dentes.

< Her pearls are paste. There is soot on her glove, and a curl of thin wire caught in her shawl.
> As pérolas dela são falsas. Há fuligem na luva, e um fiapo de arame fino preso no xale.

< Under “occupation”, the sergeant has written “thin”.
> No campo “profissão”, o sargento escreveu “magro”.

< I haven’t touched it since spring. She stopped letting me. She pays my fees, so I don’t ask.
> Não toco nele desde a primavera. Ela deixou de permitir. Ela paga os meus estudos, então não pergunto.

< There is a fresh red mark under his jaw, just where a violin would rest.
> Há uma marca vermelha recente sob o queixo dele, bem onde um violino se apoiaria.

< There’s time to look at one thing before the plough gets here. The guard’s van is locked.
> Dá tempo de olhar uma coisa antes de o limpa-neve chegar. O vagão de bagagens está trancado.

< Unlock the guard’s van
> Destrancar o vagão de bagagens

< Rake out the dining-car stove
> Revirar as cinzas do fogão

< Clues
> Pistas

< One crate of claret, one bottle short, and slipper prints. So much for Mr Lisle’s sleeping powder.
> Uma caixa de vinho tinto com uma garrafa a menos, e marcas de chinelo. Lá se vai o pó para dormir do sr. Lisle.

< And in the Countess’s trunk, a pawn ticket, dated April. <i>One violin.</i> She has paid the conservatory ever since.
> E no baú da condessa, uma cautela de penhor de abril. <i>Um violino.</i> Desde então, ela paga o conservatório.

< Four little metal tuners, and a flake of orange varnish. It’s the kind they use in factories.
> Quatro microafinadores de metal e uma lasca de verniz laranja. Do tipo que usam nas fábricas.

< The train shudders and begins to move. Verrin is forty minutes away.
> O trem estremece e começa a andar. Verrin fica a quarenta minutos.
