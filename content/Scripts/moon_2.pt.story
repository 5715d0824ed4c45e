< Ten to one. The opal is gone, the only key is yours, and a stranger is typing.
> Dez para a uma. A opala sumiu, a única chave é sua, e um desconhecido está digitando.

< It takes the stranger a very long time.
> O desconhecido demora muito, muito tempo.

< MY BATTERY SAYS 2. ASK QUICKLY
> MINHA BATERIA DIZ 2. PERGUNTE RÁPIDO

< What did you see?
> O que você viu?

< Tell me your name, or I show this to Noor.
> Diga seu nome, ou mostro isto para a Noor.

< Say nothing
> Não dizer nada

< Wit
> Astúcia

< A TORCH IN THE TOWER. QUARTER PAST TEN
> UMA LANTERNA NA TORRE. DEZ E QUINZE

< THEN THE WINDOW OPENED AND SOMETHING WAS THROWN OUT
> DEPOIS A JANELA ABRIU E JOGARAM ALGUMA COISA LÁ DE CIMA

< Nerve
> Ousadia

< YOU SOUND LIKE HER
> VOCÊ FALA IGUALZINHO A ELA

< NO. BUT THERE WAS A TORCH UP THERE AT QUARTER PAST TEN AND SOMETHING WENT OUT OF THE WINDOW
> NÃO. MAS TINHA UMA LANTERNA LÁ EM CIMA ÀS DEZ E QUINZE E ALGUMA COISA SAIU PELA JANELA

< HELLO. IS THIS ON
> ALÔ. ISTO ESTÁ FUNCIONANDO

< TORCH IN TOWER QUARTER PAST TEN. SOMETHING THROWN FROM WINDOW
> LANTERNA NA TORRE DEZ E QUINZE. ALGO JOGADO DA JANELA

< AND MIND THE THIRD WHEEL. SHE STICKS IN WET WEATHER
> E CUIDADO COM A TERCEIRA RODA. ELA EMPERRA COM TEMPO ÚMIDO

< How could you possibly know that?
> Como é que você pode saber disso?

< The message is not delivered.
> A mensagem não foi entregue.

< A quarter past ten. And a lock with no scratches.
> Dez e quinze. E uma fechadura sem nenhum arranhão.

< You turn the key over in the lamplight, and remember picking something out of its teeth.
> Você vira a chave à luz do lampião e se lembra de ter tirado alguma coisa dos dentes dela.

< Green wax. Oh, you idiot. Somebody took an impression.
> Cera verde. Ah, que burra. Alguém fez um molde.

< There is a second key. It was made before this one ever reached you.
> Existe uma segunda chave. Foi feita antes de esta aqui chegar às suas mãos.

< The lobby is black. As you cross it your torch brushes the glass dome, and a green spark skates over the ceiling.
> O saguão está um breu. Ao atravessá-lo, sua lanterna roça a redoma de vidro, e uma faísca verde desliza pelo teto.

< Suspects generally stay in their rooms. It’s considered good manners.
> Suspeitos costumam ficar no quarto. É considerado de bom-tom.

< She is sitting on the stairs with her shoes off, eating the hotel’s mints in order of size.
> Ela está sentada na escada, descalça, comendo as balas de menta do hotel por ordem de tamanho.

< There was wax in the key when it came. Who had it before me?
> Tinha cera na chave quando ela chegou. Quem estava com ela antes de mim?

< Now that is a good question. It left Madame’s jewel box a fortnight ago.
> Essa é uma boa pergunta. Ela saiu do porta-joias da madame há quinze dias.

< Pell had it a day, for the catalogue. Theo had it in his desk a week. Idris took it to the post.
> Pell ficou com ela um dia, para o catálogo. Theo a guardou na escrivaninha por uma semana. Idris a levou ao correio.

< And all three were out of the ballroom at a quarter past ten. Pell says a headache. The others won’t say.
> E os três estavam fora do salão às dez e quinze. Pell diz que foi uma dor de cabeça. Os outros não dizem nada.

< You’ve searched?
> Você já procurou?

< Every room, every trunk, and the bishop. It’s nowhere.
> Em todos os quartos, em todos os baús e no bispo. Não está em lugar nenhum.

< Show her the messages
> Mostrar as mensagens a ela

< Keep the stranger to yourself
> Guardar o desconhecido para você

< Noor grows closer
> Noor se aproxima

< You’ve just handed evidence to the woman building a case against you.
> Você acabou de entregar provas à mulher que está montando um caso contra você.

< I liked how you were building it.
> Gostei de como você estava montando.

< There’s something you aren’t telling me.
> Tem alguma coisa que você não está me contando.

< I never show a movement until it runs.
> Nunca mostro um mecanismo antes de ele funcionar.

< She moves her shoes off the step beside her. It may be the most reckless thing she has done all year.
> Ela tira os sapatos do degrau ao lado. Talvez seja a coisa mais imprudente que fez o ano inteiro.

< Sit with her in the dark
> Sentar com ela no escuro

< “I have a pianist to question.”
> “Tenho um pianista para interrogar.”

< The step is narrow. Her shoulder is warm through the coat.
> O degrau é estreito. O ombro dela está quente através do casaco.

< I believed someone once. Lovely eyes. She got away with a Dutch seascape and my good umbrella.
> Uma vez eu acreditei em alguém. Olhos lindos. Ela fugiu com uma marinha holandesa e meu guarda-chuva bom.

< So now I check. I’ve checked you four times tonight, and you keep coming out honest.
> Então agora eu confiro. Já conferi você quatro vezes esta noite, e você sempre sai honesta.

< You could check again.
> Pode conferir de novo.

< She takes your wrist and lays two fingers on the pulse. Neither of you mentions the result.
> Ela pega seu pulso e pousa dois dedos sobre a veia. Nenhuma das duas comenta o resultado.

< A tip, then. Liars rehearse what they did. They forget to rehearse what they <i>know</i>.
> Então, uma dica. Mentirosos ensaiam o que fizeram. Esquecem de ensaiar o que <i>sabem</i>.

< Five hours. I’d like very much to be wrong about you.
> Cinco horas. Eu adoraria estar errada sobre você.

< Theo is alone among the stacked chairs, playing with one finger. There is a luggage label tied to the piano.
> Theo está sozinho entre as cadeiras empilhadas, tocando com um dedo só. Há uma etiqueta de bagagem amarrada no piano.

< I dance with one woman all year, and she’s wanted by the police by midnight.
> Passo o ano inteiro dançando com uma única mulher, e à meia-noite ela já é procurada pela polícia.

< If you’ve come to confess, do it softly. I have a head like a bucket.
> Se veio confessar, fale baixinho. Estou com uma dor de cabeça do tamanho de um balde.

< It’s a pianola. It played, and you left. Where did you go, Theo?
> É uma pianola. Ela tocou, e você saiu. Aonde você foi, Theo?

< I’d rather be arrested.
> Prefiro ser preso.

< Read the label
> Ler a etiqueta

< Sit down, and play the other hand
> Sentar e tocar a outra mão

< “Then I’ll wake your grandmother.”
> “Então vou acordar sua avó.”

< “Sold. Collect Monday.” You were out meeting a buyer.
> “Vendido. Retirar segunda.” Você foi encontrar um comprador.

< Theo grows closer
> Theo se aproxima

< You know one tune, badly. He puts a bass line under it, and somewhere in the second verse he gives in.
> Você sabe uma música só, e mal. Ele acrescenta uma linha de baixo e, lá pela segunda estrofe, se entrega.

< You are a terrible person. Come back. Please.
> Você é uma pessoa horrível. Volte aqui. Por favor.

< I sold it to a dentist, in the pantry. The staff haven’t been paid since June.
> Vendi o piano para um dentista, na copa. Os funcionários não recebem desde junho.

< It was my mother’s. Grandmother thinks it’s going away to be tuned.
> Era da minha mãe. A vovó acha que ele vai ser afinado.

< I had an audition once, you know. Vienna. Then the roof went, and I thought, I’ll just stay until spring.
> Uma vez eu fiz um teste, sabia? Em Viena. Aí o telhado cedeu, e eu pensei: vou ficar só até a primavera.

< How long ago?
> Faz quanto tempo?

< Nine springs. They’ve all been very nice.
> Nove primaveras. Foram todas muito agradáveis.

< “You’re allowed to want something, Theo.”
> “Você pode querer alguma coisa, Theo.”

< “I’ll need the dentist’s name.”
> “Vou precisar do nome do dentista.”

< Am I? Then I had better warn you that I’ve started.
> Tenho? Então é melhor eu avisar que já comecei.

< He says it to the keys. The tips of his ears have gone red.
> Ele diz isso para as teclas. As pontas das orelhas dele ficaram vermelhas.

< Room twelve. You and Miss Haddad should go into business.
> Quarto doze. Você e a srta. Haddad deviam abrir um negócio juntas.

< The dentist, woken, confirms it with some force. You slide a note under Noor’s door.
> O dentista, acordado, confirma tudo com certa veemência. Você passa um bilhete por baixo da porta da Noor.

< Whatever fell from the tower fell on the seaward side. You go down two hundred steps in the rain.
> O que quer que tenha caído da torre caiu do lado do mar. Você desce duzentos degraus na chuva.

< Both shoes this time. You’re improving.
> Com os dois sapatos desta vez. Está melhorando.

< Do you ever go anywhere dry?
> Você alguma vez vai a algum lugar seco?

< If it’s about the thing that nearly brained me, it’s on the bench.
> Se é sobre a coisa que quase rachou minha cabeça, está na bancada.

< It is your yellow duster. Inside is a heap of curved white splinters.
> É o seu espanador amarelo. Dentro há um monte de lascas brancas e curvas.

< They’ve <i>smashed</i> it?
> Eles a <i>quebraram</i>?

< You hold a piece to the lantern. No fire, no colour. It’s as dull as an egg.
> Você ergue um caco contra a lanterna. Nenhum fogo, nenhuma cor. É sem graça como um ovo.

< No. This is glass. What were you doing under the tower at a quarter past ten?
> Não. Isto é vidro. O que você fazia embaixo da torre às dez e quinze?

< Signalling the shore. One flash for “she’s well”. I do it every night.
> Fazia sinal para a praia. Uma piscada para “ela está bem”. Faço isso toda noite.

< My grandfather has a telescope and no sense. Elias Maren. He built your clock. She doesn’t know I’m his.
> Meu avô tem um telescópio e nenhum juízo. Elias Maren. Foi ele que construiu o seu relógio. Ela não sabe que sou neto dele.

< Does he type in capitals?
> Ele digita em maiúsculas?

< I gave him the number on your toolbox. For <i>emergencies</i>.
> Dei a ele o número da sua caixa de ferramentas. Para <i>emergências</i>.

< The opal was his mother’s. He lent it to Odile until she had an answer for him. He asked in a letter.
> A opala era da mãe dele. Ele a emprestou a Odile até ela ter uma resposta para ele. Ele pediu numa carta.

< She never replied. So he moved one mile away and has been getting over it ever since.
> Ela nunca respondeu. Então ele se mudou para um quilômetro e meio daqui e passou a vida tentando esquecer.

< “You could have taken it. You didn’t.”
> “Você podia ter pegado. Não pegou.”

< “That’s a motive, Idris.”
> “Isso é um motivo, Idris.”

< Idris grows closer
> Idris se aproxima

< I thought about it. All the way to the post office. How do you know I didn’t?
> Pensei nisso. O caminho todo até o correio. Como você sabe que não peguei?

< You were careful with my toolbox.
> Você cuidou bem da minha caixa de ferramentas.

< It’s a good one. I’d suspect me.
> É um belo motivo. Eu suspeitaria de mim.

< But nobody can throw a thing from a tower and stand underneath it. The bruise on his shoulder is coming up nicely.
> Só que ninguém consegue jogar uma coisa de uma torre e estar lá embaixo ao mesmo tempo. O roxo no ombro dele está ficando bonito.

< A gust comes through the arch, and your teeth begin to chatter. He is already unbuttoning his coat.
> Uma rajada entra pelo arco, e seus dentes começam a bater. Ele já está desabotoando o casaco.

< Share the coat until the rain eases
> Dividir o casaco até a chuva passar

< Borrow it, and promise to bring it back
> Pegar emprestado e prometer devolver

< “No time. I know why the clock stopped.”
> “Sem tempo. Eu sei por que o relógio parou.”

< It smells of tar and oranges. There is room for two, provided that neither of you is sensible.
> Tem cheiro de piche e laranja. Cabem dois, desde que nenhum dos dois seja sensato.

< I always thought he was a fool. Forty years, over somebody he met on a causeway.
> Sempre achei que ele era um tolo. Quarenta anos, por causa de alguém que conheceu num caminho de pedra.

< And now?
> E agora?

< Now I think it might run in the family.
> Agora acho que pode ser de família.

< The rain eased some time ago. He is a man who notices weather, and he has not said a word.
> A chuva passou faz um tempo. Ele é um homem que repara no tempo, e não disse uma palavra.

< We’ve had bad luck lending things in my family. Take it anyway.
> Na minha família, emprestar coisas nunca deu sorte. Leve assim mesmo.

< A letter that never came. A clock that stopped that same night. You are already running.
> Uma carta que nunca chegou. Um relógio que parou naquela mesma noite. Você já está correndo.

< Four in the morning. You lay the wheels out on the floor in order, like a sentence.
> Quatro da manhã. Você dispõe as rodas no chão, em ordem, como uma frase.

< Behind the third there is a little brass drawer, with a slot on the stair side. A postbox for two.
> Atrás da terceira há uma gavetinha de latão, com uma fenda do lado da escada. Uma caixa de correio para dois.

< A whole summer of notes lies inside, tied in ribbon. One more was posted after them, in a man’s square hand.
> Lá dentro está um verão inteiro de bilhetes, amarrados com fita. Mais um foi postado depois deles, numa letra masculina e quadrada.

< That one slipped. It has been caught in the teeth of the third wheel for forty years, and it is still sealed.
> Esse escorregou. Está preso nos dentes da terceira roda há quarenta anos, e continua lacrado.

< Leave it sealed. It’s hers.
> Deixar lacrada. É dela.

< Read it. It may be evidence.
> Ler. Pode ser uma prova.

< You smooth the tooth marks with your thumb and put it away, next to the key.
> Você alisa as marcas dos dentes com o polegar e guarda a carta, junto com a chave.

< <i>“Marry me, or send back the moon. If I hear nothing, I shall understand, and not trouble you again.”</i>
> <i>“Case-se comigo, ou devolva a lua. Se eu não tiver notícia, entenderei, e não a incomodarei mais.”</i>

< It is proof of who owns the opal. It feels like having walked in on someone praying.
> É a prova de quem é a dona da opala. É como ter entrado de repente onde alguém estava rezando.

< You rebuild the works, and your hands think while you do it.
> Você remonta o mecanismo, e suas mãos pensam enquanto trabalham.

< A thief who brought glass to a clock meant to swap it. But you had tightened the cradle, and the glass would not fit.
> Um ladrão que leva vidro até um relógio pretendia fazer uma troca. Mas você tinha apertado o berço, e o vidro não encaixava.

< So out of the window it went, duster and all. Long before anybody else came up.
> Então foi tudo janela afora, espanador e tudo. Muito antes de qualquer outra pessoa subir.

< Wait. Then how did…
> Espere. Então como foi que…

< Something somebody said at midnight drops into place, with a click you can almost hear.
> Uma coisa que alguém disse à meia-noite se encaixa, com um clique que você quase consegue ouvir.

< Far below, the sea is letting go of the road. There are headlights on the shore.
> Lá embaixo, o mar está soltando a estrada. Há faróis acesos na praia.
