< You like the tide. It says what it’s going to do, a year ahead, in a small blue book. Then it does it.
> Você gosta da maré. Ela diz o que vai fazer com um ano de antecedência, num livrinho azul. E depois faz.

< THERE IS A WOMAN ON THE CAUSEWAY
> TEM UMA MULHER NO CAMINHO DE PEDRA

< It’s gone seven. Nobody’s that daft.
> Já passou das sete. Ninguém é tão maluco assim.

< SHE HAS STOPPED TO LOOK AT THE CLOCK
> ELA PAROU PARA OLHAR O RELÓGIO

< I LIKE HER
> GOSTEI DELA

< You have fetched in thirty-four people from this road. They shout, or they cry, or they ask for the manager.
> Você já resgatou trinta e quatro pessoas desta estrada. Elas gritam, ou choram, ou pedem para falar com o gerente.

< Number thirty-five is ankle deep, holding her toolbox over her head, and frowning at the tower as if it had a cough.
> A número trinta e cinco está com água pelos tornozelos, segurando a caixa de ferramentas acima da cabeça e olhando feio para a torre, como se ela estivesse tossindo.

< Say something about the sign
> Dizer alguma coisa sobre a placa

< Ship the oars and just look, for a second
> Recolher os remos e só olhar, por um segundo

< Hesitancy
> Hesitação

< You had four hundred yards to think of something, and that was it.
> Você teve quatrocentos metros para pensar em alguma coisa, e foi isso o que saiu.

< Courage
> Coragem

< The sun is going down behind her. You lose a stroke. You have not lost a stroke since you were nine.
> O sol está se pondo atrás dela. Você erra uma remada. Não errava uma remada desde os nove anos.

< Then you say something about the sign.
> Depois diz alguma coisa sobre a placa.

< It said the road was safe until seven.
> Dizia que dava para atravessar até as sete.

< She hands you her toolbox and <i>runs</i>. You row alongside with her shoe, and your whole life feels slightly off course.
> Ela entrega a caixa de ferramentas a você e <i>sai correndo</i>. Você rema ao lado, com o sapato dela na mão, e a sua vida inteira parece um pouco fora de rumo.

< She takes your hand. There are tiny scars on her fingertips. You think about them for the rest of the evening.
> Ela segura a sua mão. Há cicatrizes minúsculas nas pontas dos dedos dela. Você pensa nelas pelo resto da noite.

< Later you find a brass screw in the bottom of the boat, no bigger than a seed.
> Mais tarde, você encontra no fundo do barco um parafuso de latão não maior que uma semente.

< Take it up to her now
> Levar para ela agora

< Keep it. You’ll need a reason tomorrow.
> Guardar. Amanhã vai precisar de um pretexto.

< You get as far as the ninetieth step. She is talking to the clock, low and kind, the way you talk to the boat.
> Você chega até o nonagésimo degrau. Ela está conversando com o relógio, baixinho e com carinho, do jeito que você fala com o barco.

< You leave the screw on the stair, and go down with your heart banging like a loose shutter.
> Você deixa o parafuso na escada e desce com o coração batendo como uma veneziana solta.

< It goes into your top pocket. You are aware that this is how your grandfather started.
> Ele vai para o bolso da sua camisa. Você sabe muito bem que foi assim que o seu avô começou.

< You open the blue book at Saturday. High water, low water, sunset, moon.
> Você abre o livrinho azul no sábado. Maré alta, maré baixa, pôr do sol, lua.

< In the margin, in pencil, you add <i>7.11</i>.
> Na margem, a lápis, você acrescenta <i>7h11</i>.
