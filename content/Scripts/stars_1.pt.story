< Third attempt at Practical Astronomy. All you have to do is count the falling stars, and not touch anything.
> Terceira tentativa em Astronomia Prática. Você só precisa contar as estrelas cadentes e não tocar em nada.

< Sign of birth, for the register. Do try to get this one right.
> Signo de nascimento, para o registro. Procure acertar pelo menos este.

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

< Continue
> Continuar

< Every candidate draws a card. It does not affect the mark. It merely tells me how much to worry.
> Cada candidato tira uma carta. Ela não afeta a nota. Só me diz o quanto devo me preocupar.

< Take the card that feels warm
> Pegar a carta que parece quente

< Take the one with the least worn edge
> Pegar a de borda menos gasta

< It all but jumps into your hand.
> Ela praticamente pula na sua mão.

< Nobody ever picks it. That seems worth looking into.
> Ninguém nunca escolhe essa. Parece que vale a pena investigar.

< The card hangs in the air, face down, enjoying itself.
> A carta fica suspensa no ar, virada para baixo, se divertindo.

< It turns over. The Magistra looks at it, and quietly moves the good telescope away from you.
> Ela se vira. A Magistra olha para ela e, discretamente, afasta de você o telescópio bom.

< You have counted forty-one from the glade when the forty-second turns left.
> Você já contou quarenta e uma da clareira quando a quadragésima segunda vira à esquerda.

< You put out your hands. It is only manners.
> Você estende as mãos. É só questão de educação.

< It weighs nothing. It says, quite distinctly, “Ow.”
> Não pesa nada. E diz, com toda a clareza: “Ai.”

< Stardust clings to your fingers.\nYou have 5 Magic.
> A poeira estelar gruda nos seus dedos.\nVocê tem 5 de Magia.

< The light spills out of your hands and stands up. It has copied its evening clothes from a poster.
> A luz transborda das suas mãos e se põe de pé. Copiou o traje de gala de um cartaz.

< Is this the ground? I’ve heard so much about it.
> Isto aqui é o chão? Já ouvi falar tanto dele.

< I leaned out to see who kept getting the count wrong. Three years running. You look up so hopefully.
> Eu me debrucei para ver quem vivia errando a conta. Três anos seguidos. Você olha para cima com tanta esperança.

< He is shivering, and the edges of him are going out.
> Ele está tremendo, e as bordas dele estão se apagando.

< Weave him a coat of stardust
> Tecer para ele um casaco de poeira estelar

< Give him your school scarf
> Dar a ele seu cachecol da escola

< Starlight
> Luz estelar

< It is the first spell you have ever cast without thinking of the mark. It is perfect.
> É o primeiro feitiço que você lança sem pensar na nota. Sai perfeito.

< Who told you that you were bad at this?
> Quem disse que você era ruim nisso?

< It itches! Is it meant to? How wonderful.
> Pinica! É para pinicar? Que maravilha.

< I should mention that we only last one night down here. By morning I’ll be a rather nice pebble.
> Devo avisar que só duramos uma noite aqui embaixo. De manhã, vou ser uma pedrinha bem simpática.

< “I’ll get you home. I promise.”
> “Eu vou levar você para casa. Prometo.”

< “How high, how fast, and how long have we got?”
> “Que altura, que velocidade e quanto tempo temos?”

< You have no idea how. It has never felt less important.
> Você não faz ideia de como. Nunca isso pareceu tão pouco importante.

< You open your textbook. For the first time, it looks like it might be about something.
> Você abre o livro didático. Pela primeira vez, parece que ele fala de alguma coisa.
