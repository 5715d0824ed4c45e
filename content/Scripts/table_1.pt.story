< first_scene
> first_scene

< You run the bakery on Quay Street. Sam runs the coffee bar next door. You share a wall, an awning and a grudge.
> Você cuida da padaria da Quay Street. Sam cuida do café ao lado. Vocês dividem uma parede, um toldo e uma birra.

< have you seen the paper. DON’T look at the paper
> você viu o jornal. NÃO olhe o jornal

< “Mrs Crane will today review Quay Street’s sweethearts, whose two little shops beat as one”
> “A sra. Crane avalia hoje os pombinhos da Quay Street, cujas duas lojinhas batem como um só coração”

< Our two little WHAT
> Nossas duas lojinhas O QUÊ

< she’s closed four restaurants this year. but she LOVES love
> ela fechou quatro restaurantes este ano. mas ela AMA o amor

< I’ll ring them and correct it.
> Vou ligar para eles e corrigir.

< Is it too late to emigrate?
> Ainda dá tempo de emigrar?

< she just got off the bus babe
> ela acabou de descer do ônibus amiga

< I want it known that I would rather be closed down.
> Quero deixar registrado que eu preferia ver a minha loja fechada.

< Your rent’s gone up too, hasn’t it?
> O seu aluguel também subiu, não foi?

< …How long have we been together?
> …Há quanto tempo a gente está junto?

< “Two years. You cried at my brioche.”
> “Dois anos. Você chorou com o meu brioche.”

< “A week, and it’s going badly.”
> “Uma semana, e está indo mal.”

< Spark
> Faísca

< It was hay fever. It was one time. How do you even know about that?
> Foi rinite alérgica. Foi uma vez só. Como é que você sabe disso?

< Good. Stick close to the truth.
> Ótimo. Fique perto da verdade.

< I do not want a menu. Bring me the one thing that tastes of the two of you.
> Não quero cardápio. Tragam a única coisa que tenha o sabor de vocês dois.

< Lemon tart and black coffee
> Torta de limão e café preto

< A cardamom bun and a flat white
> Um pãozinho de cardamomo e um flat white

< Sharp, and bitter, and each makes the other bearable. Yes. I was married for thirty years.
> Ácida e amarga, e uma torna a outra suportável. Sim. Fui casada por trinta anos.

< Far softer than it looks. I suspect that goes for the young man too.
> Bem mais macio do que parece. Desconfio que o rapaz também seja assim.

< Now, sir. What did you first notice about her?
> Agora, meu senhor. O que o senhor notou primeiro nela?

< You brace yourself. He has a list. He has read you parts of it through the wall.
> Você se prepara. Ele tem uma lista. Já leu trechos dela para você através da parede.

< She sings at four in the morning, when she thinks the street’s empty. Flat. Always the same song.
> Ela canta às quatro da manhã, quando acha que a rua está vazia. Desafinada. Sempre a mesma música.

< I don’t need to open till seven. I’ve been coming in at four since March.
> Eu não preciso abrir antes das sete. Venho chegando às quatro desde março.

< Take his hand, for the critic
> Segurar a mão dele, para a crítica ver

< Whisper, “Nice touch.”
> Cochichar: “Belo toque.”

< His thumb moves over an old oven burn on your wrist, as though he already knew where it was.
> O polegar dele passa por uma velha queimadura de forno no seu pulso, como se já soubesse onde ela estava.

< Mrs Crane has been looking at her plate for some time. Neither of you lets go.
> Faz um tempo que a sra. Crane está olhando para o prato. Nenhum dos dois solta a mão.

< Yes. Made it up on the spot.
> É. Inventei na hora.

< That night, wiping down, you catch yourself humming. You stop.
> Naquela noite, limpando o balcão, você se pega cantarolando. E para.

< On the other side of the wall, very quietly, somebody finishes the line.
> Do outro lado da parede, bem baixinho, alguém termina o verso.
