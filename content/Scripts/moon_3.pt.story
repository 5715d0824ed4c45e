< Hairpin
> Hairpin

< Twenty to six. You have rung the breakfast gong, and the Halcyon has come down in its dressing gowns.
> Vinte para as seis. Você tocou o gongo do café da manhã, e o Halcyon desceu de roupão.

< Only Pell is dressed. His cases stand by the door, and he is folding tissue paper for the glass dome.
> Só Pell está vestido. As malas dele esperam junto à porta, e ele dobra papel de seda para a redoma de vidro.

< The police are on the causeway. You have about ten minutes, and the floor.
> A polícia já está no caminho de pedra. Você tem uns dez minutos, e a palavra.

< Noor grows closer
> Noor se aproxima

< You trusted me with your stranger. So, for ten minutes, I’m trusting you.
> Você me confiou o seu desconhecido. Então, por dez minutos, eu confio em você.

< Your mouth is dry. You look for one face to say it to.
> Sua boca está seca. Você procura um rosto para quem dizer tudo.

< Theo
> Theo

< Idris
> Idris

< Noor
> Noor

< Your own, in the lobby mirror
> O seu, no espelho do saguão

< Theo grows closer
> Theo se aproxima

< Take it slowly. If you lose your place, I’ll faint and cause a diversion.
> Vá com calma. Se você se perder, eu desmaio e crio uma distração.

< Idris grows closer
> Idris se aproxima

< You’ve crossed worse. I was there.
> Você já atravessou coisa pior. Eu estava lá.

< She caps her pen and puts it away. You have never been paid such a compliment.
> Ela tampa a caneta e a guarda. Ninguém nunca lhe fez um elogio desses.

< Nerve
> Ousadia

< She has oil on her chin and has not slept. She looks as though she knows what she’s doing.
> Ela tem graxa no queixo e não dormiu. Parece alguém que sabe o que está fazendo.

< There are two keys. The second was copied in wax by somebody who handled the first.
> Existem duas chaves. A segunda foi copiada em cera por alguém que manuseou a primeira.

< That person climbed the tower at a quarter past ten. And at midnight, they made a mistake.
> Essa pessoa subiu a torre às dez e quinze. E, à meia-noite, cometeu um erro.

< Your wit sharpens the memory.
> Sua astúcia aguça a memória.

< You can see it exactly. A locked case, a bare cradle, nothing else. And somebody describing what wasn’t there.
> Você vê a cena com exatidão. Uma caixa trancada, um berço vazio, mais nada. E alguém descrevendo o que não estava lá.

< “It was Theo.”
> “Foi o Theo.”

< “It was Idris.”
> “Foi o Idris.”

< “It was Mr Pell.”
> “Foi o sr. Pell.”

< Theo is hurt
> Theo está magoado

< I was in the pantry with a dentist. I told you that. I haven’t told anyone else.
> Eu estava na copa com um dentista. Eu contei isso a você. Não contei para mais ninguém.

< He doesn’t even sound angry. You would give a great deal to have the last ten seconds back.
> Ele nem parece zangado. Você daria muita coisa para ter esses últimos dez segundos de volta.

< Idris is hurt
> Idris está magoado

< And then I ran down ninety-one steps and dropped it on my own shoulder.
> E depois eu desci noventa e um degraus correndo e deixei cair no meu próprio ombro.

< He looks away, out to sea. Think. Who <i>knew</i> something?
> Ele desvia o olhar, para o mar. Pense. Quem <i>sabia</i> de alguma coisa?

< How thrilling. The mechanic has a theory. Has she, by any chance, a reason?
> Que emocionante. A mecânica tem uma teoria. Teria ela, por acaso, um motivo?

< “You had the key for a day.”
> “O senhor ficou com a chave por um dia.”

< “You knew about the duster.”
> “O senhor sabia do espanador.”

< “You knew what it was worth.”
> “O senhor sabia quanto ela valia.”

< And young Varenne for a week, and the boatman for an afternoon. Do go on.
> E o jovem Varenne, por uma semana, e o barqueiro, por uma tarde. Prossiga, por favor.

< Wit
> Astúcia

< “Left under a duster, like a budgerigar.” It was a good line. I’ve been thinking about it all night.
> “Largados debaixo de um espanador feito um periquito.” Foi uma bela frase. Passei a noite inteira pensando nela.

< It is on the cover of the catalogue, madam.
> Está na capa do catálogo, madame.

< I covered the moon when I was alone. I told nobody. By midnight that duster was down in the boathouse.
> Eu cobri a lua quando estava sozinha. Não contei a ninguém. À meia-noite, aquele espanador já estava lá embaixo, na casa dos barcos.

< Only two people ever saw it there, Mr Pell. I’m the other one.
> Só duas pessoas o viram lá, sr. Pell. A outra sou eu.

< Oh, that’s <i>lovely</i>.
> Ah, isso é <i>adorável</i>.

< A figure of speech. I have been searched to the skin. If I took it, where is it?
> Força de expressão. Fui revistado até a pele. Se eu peguei, onde é que está?

< “In the piano.”
> “No piano.”

< “You threw it down to a boat.”
> “O senhor jogou para um barco lá embaixo.”

< “You’re about to wrap it in tissue paper.”
> “O senhor ia embrulhá-la em papel de seda.”

< I looked. One hairpin and a very old sandwich. Think about what was on that slipway.
> Eu olhei. Um grampo de cabelo e um sanduíche muito antigo. Pense no que havia naquela rampa.

< In that sea? All that came down was glass.
> Naquele mar? A única coisa que caiu foi vidro.

< Your copy is lying in the boathouse in fifty pieces. So what is <i>that</i>?
> A sua cópia está na casa dos barcos, em cinquenta pedaços. Então o que é <i>aquilo</i>?

< You pull the cord of the great curtains. The first light of Sunday crosses the lobby and touches the dome.
> Você puxa o cordão das grandes cortinas. A primeira luz do domingo atravessa o saguão e toca a redoma.

< The whole ceiling catches green fire.
> O teto inteiro se incendeia de verde.

< There you are, my dear.
> Aí está você, minha querida.

< The one thing in the building he could carry out under my nose. It’s even on his receipt.
> A única coisa do prédio que ele podia levar embora debaixo do meu nariz. Está até no recibo dele.

< Thirty years of selling lovely things to people who cannot tell them from glass.
> Trinta anos vendendo coisas lindas para gente que não sabe distingui-las do vidro.

< Well. If I am not to have it…
> Bem. Se não for para ser minha…

< He sweeps the dome off its stand. The moon goes up, turning, over forty feet of marble.
> Ele arranca a redoma do pedestal. A lua sobe, girando, sobre doze metros de mármore.

< Dive for it
> Mergulhar para pegá-la

< Kick a bucket under it
> Chutar um balde para baixo dela

< Your nerve holds.
> Sua ousadia não falha.

< You are moving before you have decided to. You slide the last two yards on your ribs, arm out.
> Você se move antes de decidir. Desliza os últimos dois metros de barriga, com o braço esticado.

< It lands in your palm as if it had been wound up and set to.
> Ela cai na sua palma como se tivessem dado corda e acertado a hora.

< You hesitate for one tick, and it glances off your fingertips, sideways, into the nearest bucket.
> Você hesita por um tique, e ela resvala nas pontas dos seus dedos e cai de lado no balde mais próximo.

< I have always said those were well placed.
> Eu sempre disse que eles estavam bem posicionados.

< Your wit finds the spot.
> Sua astúcia encontra o lugar certo.

< A falling weight is only a pendulum with no string. You know where it will be before it does.
> Um peso que cai não passa de um pêndulo sem fio. Você sabe onde ele vai estar antes dele mesmo.

< <i>Plunk.</i>
> <i>Plop.</i>

< You are a foot out. Odile, without rising from her chair, extends her shawl and fields it like an egg.
> Você erra por um palmo. Odile, sem se levantar da poltrona, estende o xale e a apanha como se fosse um ovo.

< Convent cricket. One never loses it.
> Críquete no colégio de freiras. A gente nunca perde o jeito.

< Pell makes it through the door and twenty yards down the causeway, where he meets the police coming the other way.
> Pell consegue passar pela porta e avançar vinte metros pelo caminho de pedra, onde dá de cara com a polícia vindo no sentido contrário.

< Not one wrong step. There’s a reward on those other three sales, and I’m putting your name on it.
> Nenhum passo errado. Há uma recompensa pelos outros três leilões, e vou pôr o seu nome nela.

< You took the scenic route, but you got there. We’ll call the reward half yours.
> Você pegou o caminho mais longo, mas chegou lá. Vamos dizer que metade da recompensa é sua.

< Odile climbs all ninety-one steps to watch you put the moon back. You wait until she has sat down.
> Odile sobe todos os noventa e um degraus para ver você pôr a lua de volta. Você espera até ela se sentar.

< I found what stopped it. It’s addressed to you.
> Encontrei o que fez o relógio parar. Está endereçado à senhora.

< “I read it. I’m sorry.”
> “Eu li. Me desculpe.”

< Say nothing about the seal
> Não dizer nada sobre o lacre

< Then you have known my business two hours longer than I have. Is it good?
> Então você conhece meus assuntos há duas horas a mais do que eu. É boa?

< It’s very good.
> É muito boa.

< You mend clocks better than you mend envelopes, child. Never mind.
> Você conserta relógios melhor do que conserta envelopes, menina. Não faz mal.

< Still sealed. You might have cleared your name with this, and you left it sealed.
> Ainda lacrada. Você podia ter limpado o seu nome com isto, e a deixou lacrada.

< She touches your cheek. Then she breaks the wax.
> Ela toca o seu rosto. Depois, rompe a cera.

< She reads it twice. It is only two lines long.
> Ela lê duas vezes. São só duas linhas.

< I looked in that drawer every day for a year. I never thought to look behind it.
> Olhei naquela gaveta todos os dias durante um ano. Nunca pensei em olhar atrás dela.

< Oh, the <i>stupid</i> man. Where did he go? Australia, I always imagined.
> Ah, que homem <i>tolo</i>. Para onde ele foi? Sempre imaginei que para a Austrália.

< The white cottage by the sign. He has a telescope.
> Para o chalé branco perto da placa. Ele tem um telescópio.

< Forty years. What on earth does one say?
> Quarenta anos. O que é que se diz numa hora dessas?

< “Say yes. Start the clock, and he’ll know.”
> “Diga sim. Faça o relógio andar, e ele saberá.”

< “Say what happened. It was only a wheel.”
> “Conte o que aconteceu. Foi só uma roda.”

< With the whole coast listening? How vulgar. Show me what to push.
> Com a costa inteira escutando? Que vulgar. Mostre-me onde empurrar.

< Only a wheel. Yes. I find I can forgive a wheel. Show me what to push.
> Só uma roda. Sim. Descubro que consigo perdoar uma roda. Mostre-me onde empurrar.

< You put her hand on the pendulum, and take yours away.
> Você põe a mão dela no pêndulo e retira a sua.

< Tick.
> Tique.

< The dial turns. The moon swings up into the morning, and the bell strikes six across the water.
> O mostrador gira. A lua sobe para a manhã, e o sino bate seis horas por cima da água.

< On the far shore a very small figure comes out of a white cottage, without a hat, and starts to run.
> Na outra margem, uma figura bem pequena sai de um chalé branco, sem chapéu, e começa a correr.

< He gave me this pin the summer he built it. I shan’t be needing a keepsake now. Hold still.
> Ele me deu este grampo no verão em que o construiu. Não vou mais precisar de lembrança. Fique quietinha.

< Go. You have ninety-one steps, and he has a mile.
> Vá. A senhora tem noventa e um degraus, e ele tem um quilômetro e meio.

< By seven the sale is off, since the moon turns out to be on loan, and every bidder wants a room for the wedding.
> Às sete, o leilão está cancelado, já que a lua era emprestada, e todos os licitantes querem um quarto para o casamento.

< It won’t pay for the whole roof. Your reward would cover the rest.
> Não vai dar para o telhado inteiro. A sua recompensa cobriria o resto.

< Put it into the Halcyon
> Investir no Halcyon

< Open a workshop of your own
> Abrir uma oficina só sua

< Odile makes you a partner on the back of a menu. Your share is the tower and one bucket. The piano stays.
> Odile faz de você sócia no verso de um cardápio. Sua parte é a torre e um balde. O piano fica.

< There’s an empty shop by the shore, with a north light. The roof can wait a summer, and Elias wants a job.
> Há uma loja vazia perto da praia, com luz do norte. O telhado pode esperar um verão, e Elias quer um emprego.

< You take your coffee to the balustrade. The road is dry until noon. Nothing is keeping you here.
> Você leva seu café até a balaustrada. A estrada está seca até o meio-dia. Nada prende você aqui.

< Behind you, the terrace door opens. You know who you hope it is.
> Atrás de você, a porta do terraço se abre. Você sabe quem espera que seja.

< It has been a night for mysteries rather than hearts. You find you don’t mind at all.
> Foi uma noite mais de mistérios do que de corações. Você descobre que não se importa nem um pouco.

< Enjoy the morning by yourself
> Aproveitar a manhã sozinha

< I’ve written to Vienna. Nine years late, which in this family counts as hasty.
> Escrevi para Viena. Com nove anos de atraso, o que nesta família conta como pressa.

< It’s only a term. And I find I don’t want to go unless there’s someone to be insufferable to when I get back.
> É só um semestre. E descobri que não quero ir se não houver alguém para eu infernizar quando voltar.

< Don’t put it in a letter.
> Não ponha isso numa carta.

< God, no. I’m saying it out loud, in daylight. I’m yours, if you’ll have me. I come with damp.
> Deus me livre. Estou dizendo em voz alta, à luz do dia. Sou seu, se você me quiser. Venho com umidade.

< Road’s safe till noon. I thought I’d tell you in person, since you don’t read signs.
> A estrada está livre até o meio-dia. Achei melhor avisar pessoalmente, já que você não lê placas.

< And if I’m eleven minutes late?
> E se eu me atrasar onze minutos?

< Then I’ll be there with the boat. Any tide, {G_Moon_Name}. That’s me asking, by the way.
> Então vou estar lá com o barco. Com qualquer maré, {G_Moon_Name}. Isso é um pedido, aliás.

< I’d like the answer in under forty years.
> Gostaria da resposta em menos de quarenta anos.

< I’ve closed your file. You are no longer a person of interest.
> Encerrei a sua ficha. Você não é mais uma pessoa de interesse.

< Oh.
> Ah.

< Professionally. I had to close it, you see. There’s a rule about dinner.
> Profissionalmente. Eu precisava encerrar, entende? Existe uma regra sobre jantares.

< I haven’t checked this. I haven’t any evidence at all. I just believe it, and it’s terrifying.
> Não conferi isto. Não tenho prova nenhuma. Eu simplesmente acredito, e é apavorante.

< Listen to her. Not a second out.
> Escute só. Nem um segundo fora do lugar.

< Some people get a love story. You got to mend one, and it is keeping perfect time.
> Algumas pessoas ganham uma história de amor. Você consertou uma, e ela está marcando o tempo com perfeição.

< Answer with a kiss
> Responder com um beijo

< Say yes, and watch the sun come up
> Dizer sim e ver o sol nascer

< You set down the cup. You take hold of a lapel, as carefully as you have ever handled anything.
> Você pousa a xícara. Segura uma lapela, com todo o cuidado com que já segurou qualquer coisa.

< He starts to say something clever. You feel the exact moment when he forgets what it was.
> Ele começa a dizer algo espirituoso. Você sente o instante exato em que ele esquece o quê.

< He tastes of salt. He holds you as he holds a boat against the current, as if he could do it all day.
> Ele tem gosto de sal. Ele segura você como segura um barco contra a correnteza, como se pudesse fazer isso o dia inteiro.

< She keeps her eyes open for one second, out of habit. Then she closes them.
> Ela mantém os olhos abertos por um segundo, por hábito. Depois os fecha.

< Overhead the clock strikes the quarter, and then, quite soon it seems, the half.
> Lá em cima, o relógio bate o quarto de hora e, logo depois, ao que parece, a meia hora.

< For the first time in your life, you have no idea what time it is.
> Pela primeira vez na vida, você não faz ideia de que horas são.

< Yes. There. That took one second.
> Sim. Pronto. Levou um segundo.

< {beloved}’s hand finds yours on the warm stone, and stays.
> A mão de {beloved} encontra a sua na pedra morna, e fica.

< woke up to 0 messages. assume you had a quiet night
> acordei com 0 mensagens. imagino que você teve uma noite tranquila

< Caught a jewel thief. I own part of a hotel.
> Peguei um ladrão de joias. Agora sou dona de parte de um hotel.

< Caught a jewel thief. I’m opening a shop.
> Peguei um ladrão de joias. Vou abrir uma loja.

< Also there’s someone called {beloved}.
> Ah, e tem alguém que se chama {beloved}.

< I AM GETTING MY SWIMSUIT
> VOU PEGAR MEU MAIÔ

< I LEAVE YOU ALONE FOR ONE TIDE
> DEIXO VOCÊ SOZINHA POR UMA MARÉ

< SHE SAID YES
> ELA DISSE SIM

< YOU HAVE SET THE THIRD WHEEL A LITTLE TIGHT
> VOCÊ APERTOU UM POUCO DEMAIS A TERCEIRA RODA

< THANK YOU
> OBRIGADO
