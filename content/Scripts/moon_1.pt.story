< The letter came on a Tuesday, and it was heavier than a letter ought to be.
> A carta chegou numa terça-feira, e pesava mais do que uma carta deveria pesar.

< Break the seal
> Romper o lacre

< <i>“My clock has been stopped for forty years. On Sunday I must sell it. I should like to hear it once more.”</i>
> <i>“Meu relógio está parado há quarenta anos. No domingo, preciso vendê-lo. Gostaria de ouvi-lo mais uma vez.”</i>

< <i>“I enclose the only key. Odile Varenne, Hotel Halcyon.”</i>
> <i>“Envio junto a única chave. Odile Varenne, Hotel Halcyon.”</i>

< You pick a crumb of soft green wax from the key’s teeth, hang it round your neck, and consult the mirror.
> Você tira dos dentes da chave uma migalha de cera verde e macia, pendura a chave no pescoço e consulta o espelho.

< Golden
> Dourada

< Fair
> Clara

< Deep
> Escura

< Continue
> Continuar

< Chestnut waves
> Ondas castanhas

< A sharp black bob
> Um chanel preto e reto

< Copper curls
> Cachos acobreados

< What name is painted on your toolbox?
> Que nome está pintado na sua caixa de ferramentas?

< {G_Moon_Name}, restorer of clocks. Punctual in theory.
> {G_Moon_Name}, restauradora de relógios. Pontual, em teoria.

< Saturday, dusk. The Halcyon stands on its rock at the end of a mile of wet stone.
> Sábado, fim de tarde. O Halcyon se ergue em seu rochedo, no fim de um quilômetro e meio de pedra molhada.

< You are halfway across when you notice that the road is getting narrower.
> Você está no meio do caminho quando percebe que a estrada está ficando mais estreita.

< There’s a sign, you know. Back on the shore. Quite a big one.
> Tem uma placa, sabia? Lá na praia. Bem grandinha.

< A man is rowing along beside you, in what was recently a field of sand.
> Um homem vem remando ao seu lado, no que até pouco tempo atrás era um areal.

< It said the road was safe until seven.
> Dizia que dava para atravessar até as sete.

< It’s eleven minutes past. What is it you do?
> Já são sete e onze. Você faz o quê da vida?

< I would rather not say.
> Prefiro não dizer.

< Take his hand and climb aboard
> Segurar a mão dele e subir no barco

< Do the sums, and race the tide
> Fazer as contas e correr contra a maré

< Idris grows closer
> Idris se aproxima

< His hand is warm and rough. He lifts your toolbox in first, as if he knew which of you to rescue.
> A mão dele é quente e áspera. Ele põe sua caixa de ferramentas no barco primeiro, como se soubesse qual das duas salvar.

< Clocks. It’s written on the lid. I won’t tell anyone.
> Relógios. Está escrito na tampa. Não conto para ninguém.

< Nerve
> Ousadia

< Six hundred yards, an inch a minute. Mind my toolbox.
> Seiscentos metros, dois centímetros por minuto. Cuide da minha caixa.

< You win by one shoe. He fishes it out and hands it back with something close to respect.
> Você ganha por um sapato. Ele pesca o sapato e o devolve com algo bem parecido com respeito.

< Idris. I do the boats, the post, and the guests who can’t read signs.
> Idris. Eu cuido dos barcos, do correio e dos hóspedes que não sabem ler placas.

< So she’s really selling the moon.
> Então ela vai mesmo vender a lua.

< You don’t approve?
> Você não aprova?

< I think people should only sell what’s theirs. Mind the step.
> Acho que as pessoas só deviam vender o que é delas. Cuidado com o degrau.

< The lobby has forty feet of marble, six palms, and three buckets catching drips.
> O saguão tem doze metros de mármore, seis palmeiras e três baldes aparando goteiras.

< Welcome to the Halcyon. The buckets are original.
> Bem-vinda ao Halcyon. Os baldes são originais.

< Theo Varenne. Heir, pianist and, since Thursday, the plumber.
> Theo Varenne. Herdeiro, pianista e, desde quinta-feira, encanador.

< “They’re dripping in three-four time.”
> “Estão pingando em três por quatro.”

< “How bad are the debts?”
> “As dívidas estão muito feias?”

< Theo grows closer
> Theo se aproxima

< <i>Thank</i> you. I spent an hour arranging them and nobody noticed.
> <i>Obrigado</i>. Passei uma hora arrumando esses baldes e ninguém reparou.

< He looks at you properly. Under the charm, he has not slept in a week.
> Ele olha para você de verdade. Por baixo do charme, não dorme há uma semana.

< Wit
> Astúcia

< Pale squares on the walls. You’ve sold the paintings already.
> Quadrados desbotados nas paredes. Vocês já venderam os quadros.

< We tell the guests they’re away being cleaned. I would do almost anything to keep this place.
> Dizemos aos hóspedes que foram para a limpeza. Eu faria quase qualquer coisa para não perder este lugar.

< By the stairs, under a glass dome, sits a white ball the size of an apple. It has all the fire of a boiled egg.
> Junto da escada, sob uma redoma de vidro, há uma bola branca do tamanho de uma maçã. Tem todo o brilho de um ovo cozido.

< A copy, madam, for the bidders. Glass. Kindly do not breathe on it.
> Uma cópia, madame, para os licitantes. De vidro. Tenha a bondade de não respirar em cima dela.

< Crispin Pell, of Pell and Pell. I am both. And you must be the mechanic.
> Crispin Pell, da Pell & Pell. Sou os dois. E a senhorita deve ser a mecânica.

< She is the <i>surgeon</i>, Mr Pell. You are merely the undertaker.
> Ela é a <i>cirurgiã</i>, sr. Pell. O senhor é só o agente funerário.

< Come here, child. It is a zodiac clock, and it has opinions. What is your sign?
> Venha cá, menina. É um relógio zodiacal, e ele tem opinião própria. Qual é o seu signo?

< Aries
> Áries

< Taurus
> Touro

< Gemini
> Gêmeos

< Cancer
> Câncer

< Leo
> Leão

< Virgo
> Virgem

< Libra
> Libra

< Scorpio
> Escorpião

< Sagittarius
> Sagitário

< Capricorn
> Capricórnio

< Aquarius
> Aquário

< Pisces
> Peixes

< I thought as much. It will like you.
> Imaginei. Ele vai gostar de você.

< “Why did you never have it mended?”
> “Por que nunca mandou consertá-lo?”

< “What happened just before it stopped?”
> “O que aconteceu logo antes de ele parar?”

< The man who built it went away. It stopped that same night. I thought that showed loyalty.
> O homem que o construiu foi embora. Ele parou naquela mesma noite. Achei que era uma prova de lealdade.

< She says it lightly, the way people carry things they have carried a long time.
> Ela diz isso com leveza, do jeito que a gente carrega as coisas que carrega há muito tempo.

< Nothing. I was expecting a letter from the man who built it, and nothing happened at all.
> Nada. Eu esperava uma carta do homem que o construiu, e não aconteceu absolutamente nada.

< Good clocks do not stop for nothing. You file that away.
> Relógio bom não para por nada. Você guarda a informação.

< We go up at midnight, all of us, to say goodbye to it. Until then the tower is yours.
> Subimos à meia-noite, todos nós, para nos despedirmos dele. Até lá, a torre é sua.

< Ninety-one steps up, you unlock a glass case as tall as a door, and forget to breathe.
> Noventa e um degraus acima, você destranca uma caixa de vidro alta como uma porta e esquece de respirar.

< The real moon is nothing like the copy. At the least touch of light it throws green fire across the ceiling.
> A lua verdadeira não se parece em nada com a cópia. Ao menor toque de luz, ela lança um fogo verde pelo teto.

< Hello, you. Now, where does it hurt?
> Oi, você. Então, onde é que dói?

< Put your ear to the frame and listen
> Encostar o ouvido na estrutura e escutar

< Climb out along the beam for a look
> Subir na viga para dar uma olhada

< You lean on the great wheel. Deep inside, something rustles. Brass does not rustle.
> Você se apoia na grande roda. Lá no fundo, alguma coisa farfalha. Latão não farfalha.

< High over the stairwell, you spot a pale corner caught behind the wheels, just out of reach.
> Bem no alto, sobre o vão da escada, você avista um canto claro preso atrás das rodas, fora do seu alcance.

< That will mean taking half the works apart. For now you tighten the moon’s loose cradle until it fits like a skin.
> Isso vai exigir desmontar metade do mecanismo. Por ora, você aperta o berço frouxo da lua até ele se ajustar como uma luva.

< It seems rude to leave her staring. You drape your yellow duster over her, lock the case, and go down.
> Parece falta de educação deixá-la ali encarando. Você a cobre com seu espanador amarelo, tranca a caixa e desce.

< You meet nobody on the stairs.
> Você não cruza com ninguém na escada.

< Your attic has a leak, a view, and the only bar of signal on the island.
> Seu sótão tem uma goteira, uma vista e o único pauzinho de sinal da ilha.

< are you alive. is it haunted. is anyone handsome
> você tá viva. é assombrado. tem alguém bonito

< Yes, probably, and I’m here to work.
> Sim, provavelmente, e eu vim trabalhar.

< so TWO of them
> então são DOIS

< There’s a ball. Madame Varenne has sent up dresses.
> Vai ter um baile. Madame Varenne mandou uns vestidos para o quarto.

< {ToLower(G_Moon_Name)} if you go in the waistcoat i will swim there
> {ToLower(G_Moon_Name)} se você for de colete eu vou nadando até aí

< Dusty rose
> Rosa antigo

< The midnight gown
> O vestido cor da meia-noite

< Make an entrance
> Entrada triunfal

< The waistcoat, and let her swim
> O colete, e ela que venha nadando

< By ten, a storm has the island by the collar, and sixty bidders are pretending not to price the chandeliers.
> Às dez, uma tempestade agarra a ilha pelo colarinho, e sessenta licitantes fingem não estar avaliando os lustres.

< You come down the stairs wearing the night sky. The talk stops one table at a time.
> Você desce a escada vestindo o céu da noite. As conversas param, uma mesa de cada vez.

< At the piano, Theo turns to stare. The waltz, oddly, does not miss a note.
> Ao piano, Theo se vira para olhar. A valsa, curiosamente, não perde uma nota.

< Two people hand you their empty glasses. You keep the olives.
> Duas pessoas entregam a você suas taças vazias. Você fica com as azeitonas.

< The rose silk smells of cedar and remembers how to dance better than you do.
> A seda rosa cheira a cedro e se lembra de como dançar melhor do que você.

< You’ve touched that key eleven times since you came in. A thief would thank you for the directions.
> Você já tocou nessa chave onze vezes desde que entrou. Um ladrão agradeceria pelas indicações.

< Noor Haddad. I’m with the insurers. I go to parties and expect the worst.
> Noor Haddad. Trabalho para a seguradora. Vou a festas e espero o pior.

< “You watched me long enough to count?”
> “Você ficou me olhando a ponto de contar?”

< “Insurers don’t come out in storms for nothing.”
> “Seguradora não sai na tempestade à toa.”

< Noor grows closer
> Noor se aproxima

< It’s my job. I don’t usually enjoy it this much.
> É o meu trabalho. Não costumo gostar tanto dele.

< Three country sales in two years. Each time the best piece turned out, afterwards, to be a fake.
> Três leilões em casas de campo em dois anos. Em todos, a melhor peça se revelou, depois, uma falsificação.

< The next waltz begins. Theo lifts an eyebrow at you. Beyond the glass, Idris is fighting a shutter in the rain.
> Começa a valsa seguinte. Theo ergue uma sobrancelha para você. Do outro lado do vidro, Idris briga com uma veneziana na chuva.

< Steal the pianist for one dance
> Roubar o pianista para dançar

< Bring Theo a drink
> Levar uma bebida para o Theo

< Help Idris with the shutter
> Ajudar Idris com a veneziana

< Watch the room with Noor
> Observar o salão com Noor

< Can the band spare you?
> A banda pode dispensar você?

< Keep a secret?
> Sabe guardar segredo?

< He stands up. The keys go on playing without him.
> Ele se levanta. As teclas continuam tocando sem ele.

< He dances the way he talks, lightly and half a beat from disaster. Then he stops talking.
> Ele dança do jeito que fala: com leveza e a meio compasso do desastre. Depois, para de falar.

< I’ve been saying goodbye to this room all week. It’s very inconvenient to be happy in it.
> Passei a semana inteira me despedindo deste salão. É muito inconveniente ser feliz aqui.

< His hand tightens at your back. For three minutes, nothing in the world is for sale.
> A mão dele aperta suas costas. Por três minutos, nada no mundo está à venda.

< Then he glances at his watch, kisses your knuckles, and slips out by the side door.
> Então ele olha o relógio, beija os nós dos seus dedos e sai pela porta lateral.

< An angel. Stand just there, would you? You improve the view and hide the damp.
> Um anjo. Fique bem aí, por favor? Você melhora a vista e esconde a umidade.

< A little later the stool is empty. Strangely, the music has not stopped.
> Pouco depois, o banquinho está vazio. Estranhamente, a música não parou.

< You put your shoulder next to his, and the bolt shoots home.
> Você encosta o ombro ao lado do dele, e o ferrolho entra no lugar.

< That’s twice you’ve got wet in front of me. Go in. I’ve something to see to.
> É a segunda vez que você se molha na minha frente. Vá para dentro. Tenho uma coisa para resolver.

< He takes his lantern and goes, towards the foot of the tower.
> Ele pega a lanterna e vai embora, na direção do pé da torre.

< Two bankrupts, one bigamist, and a bishop with a spoon in his sock. Your turn.
> Dois falidos, um bígamo e um bispo com uma colher na meia. Sua vez.

< No pianist, no boatman, no auctioneer. And it’s only a quarter past ten.
> Nada de pianista, nada de barqueiro, nada de leiloeiro. E ainda são só dez e quinze.

< At midnight Odile leads the way up, on Theo’s arm. You go ahead with the key.
> À meia-noite, Odile vai na frente, de braço dado com Theo. Você sobe adiante com a chave.

< The case is locked, just as you left it.
> A caixa está trancada, do jeitinho que você deixou.

< There is nothing in it but a bare brass cradle.
> Não há nada dentro dela além de um berço de latão vazio.

< No. No, she was right <i>there</i>.
> Não. Não, ela estava bem <i>aqui</i>.

< Nobody move. The lock isn’t scratched. How many keys are there?
> Ninguém se mexe. A fechadura não está arranhada. Quantas chaves existem?

< One. There has only ever been one.
> Uma. Sempre existiu uma só.

< Everybody is careful not to look at your neck.
> Todo mundo toma muito cuidado para não olhar para o seu pescoço.

< Two million in opal, left under a duster like a budgerigar! She is either a fool or a thief.
> Dois milhões em opala, largados debaixo de um espanador feito um periquito! Ou ela é tola, ou é ladra.

< That’s enough, Pell.
> Chega, Pell.

< “Search me. Then apologise.”
> “Podem me revistar. Depois, se desculpem.”

< “Would a thief lock up, and keep the key?”
> “Uma ladra trancaria tudo e guardaria a chave?”

< I have had my hands inside clocks worth more than this island. I have never kept so much as a screw.
> Já pus as mãos dentro de relógios que valem mais do que esta ilha. Nunca fiquei nem com um parafuso.

< Your voice shakes. You let it. Odile gives you the smallest nod.
> Sua voz treme. Você deixa. Odile faz para você o menor dos acenos.

< I’d have broken the glass. Then it could have been anyone.
> Eu teria quebrado o vidro. Aí poderia ter sido qualquer um.

< Noor writes something down. You think she underlines it.
> Noor anota alguma coisa. Você acha que ela sublinha.

< No boat can land in this. The road clears at six, and the police will be on it.
> Nenhum barco atraca com esse tempo. A estrada fica livre às seis, e a polícia vai vir por ela.

< I’ll have to give them a name. At present I only have yours.
> Vou ter que dar um nome a eles. Por enquanto, só tenho o seu.

< Six hours. You sit on the bed in the dark and listen to the leak keep time.
> Seis horas. Você se senta na cama, no escuro, e escuta a goteira marcar o tempo.

< I KNOW YOU DID NOT TAKE IT
> EU SEI QUE NÃO FOI VOCÊ

< Who is this?
> Quem é?

< SOMEONE WHO WAS WATCHING THE TOWER
> ALGUÉM QUE ESTAVA VIGIANDO A TORRE

< ALSO IT WAS NEVER HERS TO SELL
> E TEM MAIS: A LUA NUNCA FOI DELA PRA VENDER
