< The Duchess of Marle receives forty invitations a week and accepts none. You are the reason she is thought so witty.
> A duquesa de Marle recebe quarenta convites por semana e não aceita nenhum. É por sua causa que ela tem fama de espirituosa.

< Lord Ashby again. That is twelve times he has asked to see my ferns. I have no ferns.
> Lorde Ashby outra vez. É a décima segunda vez que ele pede para ver as minhas samambaias. Eu não tenho samambaias.

< Refuse him, Miss Finch. And do it so that it takes.
> Recuse, srta. Finch. E faça isso de um jeito que pegue.

< “The ferns are not at home.”
> “As samambaias não estão em casa.”

< “No.”
> “Não.”

< Eloquence
> Eloquência

< You add that they are in mourning for a geranium. His answer comes within the hour, with a wreath.
> Você acrescenta que elas estão de luto por um gerânio. A resposta dele chega em menos de uma hora, com uma coroa de flores.

< His answer comes within the hour. <i>“Your shortest yet, and I have read it nine times. Are you unwell?”</i>
> A resposta dele chega em menos de uma hora. <i>“A sua mais curta até hoje, e já a li nove vezes. Está indisposta?”</i>

< You put it with the others, in the drawer where you are not keeping them.
> Você a guarda com as outras, na gaveta onde você não as está guardando.

< Lord Ashby, miss. I told him that Her Grace was out, and he said “Oh, good.”
> Lorde Ashby, senhorita. Eu disse a ele que a senhora duquesa tinha saído, e ele respondeu: “Ah, ótimo.”

< Forgive me. I sat beside the Duchess at dinner on Tuesday, and quoted her own letter to her.
> Perdoe-me. Na terça, sentei ao lado da duquesa no jantar e citei para ela a sua própria carta.

< She asked if it was Latin. So I have come to find who it is that I’ve been in love with since Easter.
> Ela perguntou se era latim. Então vim descobrir por quem estou apaixonado desde a Páscoa.

< There is ink on your second finger. He is taking great care not to look at it.
> Há tinta no seu dedo médio. Ele toma muito cuidado para não olhar.

< “I only sharpen the pens, my lord.”
> “Eu só aponto as penas, milorde.”

< “You keep spelling fern with two Rs.”
> “O senhor escreve samambaia com dois Ms.”

< Then they are the sharpest in England, and I have the scars.
> Então são as mais afiadas da Inglaterra, e eu tenho as cicatrizes.

< Only since I found that you would write back to correct it.
> Só desde que descobri que a senhorita responderia para corrigir.

< I have thirty pounds a year and no family. You would be laughed at.
> Eu tenho trinta libras por ano e nenhuma família. Iam rir do senhor.

< By you, I hoped. Daily.
> Da senhorita, eu esperava. Todos os dias.

< Write him one letter in your own name
> Escrever a ele uma carta em seu próprio nome

< “You may ask a thirteenth time.”
> “Pode pedir uma décima terceira vez.”

< You sit down, and he stands at the window with his hat. For the first time in your life you cannot think of a word.
> Você se senta, e ele fica junto à janela, de chapéu na mão. Pela primeira vez na vida, você não consegue pensar em uma palavra.

< <i>“Miss Finch regrets nothing.”</i> You blot it, and carry it the four steps yourself.
> <i>“A srta. Finch não lamenta nada.”</i> Você passa o mata-borrão e leva a carta você mesma, os quatro passos.

< He reads it once. He turns out to have nothing clever to say either, and there is a better use for the silence.
> Ele lê uma vez. Descobre-se que ele também não tem nada de espirituoso a dizer, e há um uso melhor para o silêncio.

< I shall go home and do it at once. No, I have a pencil. May I lean on your desk?
> Vou para casa fazer isso agora mesmo. Não, eu tenho um lápis. Posso me apoiar na sua escrivaninha?

< At last. Do you know how tiresome it is, pretending to mistake English for Latin?
> Até que enfim. Você sabe como é cansativo fingir que confunde inglês com latim?

< For a wedding present, she sends ferns.
> Como presente de casamento, ela manda samambaias.
