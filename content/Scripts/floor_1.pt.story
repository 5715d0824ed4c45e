< Marlowe Court has twelve floors. The stairs between six and seven take slightly too long. Nobody mentions it.
> O Marlowe Court tem doze andares. A escada entre o sexto e o sétimo demora um pouco demais. Ninguém comenta.

< It is your third night as porter. At three, the desk phone lights up.
> É a sua terceira noite na portaria. Às três, o telefone do balcão acende.

< Sorry to bother you. Could you send the lift up? It never stops here.
> Desculpe incomodar. Você poderia mandar o elevador para cima? Ele nunca para aqui.

< Of course. Which floor?
> Claro. Qual andar?

< Don’t answer
> Não responder

< Composure
> Sangue-frio

< The one above six.
> O que fica acima do sexto.

< Seven?
> O sétimo?

< No.
> Não.

< I can see that you’ve read it.
> Estou vendo que você leu.

< The last porter left a note in the drawer. It says, “Do not tell her your name.”
> O porteiro anterior deixou um bilhete na gaveta. Diz: “Não diga a ela o seu nome.”

< You’re new. You have a kind way of sitting. What should I call you?
> Você chegou agora. Tem um jeito gentil de se sentar. Como devo chamar você?

< Keep your name to yourself
> Guardar seu nome para si

< Tell her
> Contar a ela

< He left you a note, didn’t he.
> Ele deixou um bilhete para você, não foi?

< It’s on my badge, if you can see me.
> Está no meu crachá, se você consegue me ver.

< So it is. Thank you. Mine wore out.
> É verdade. Obrigada. O meu se apagou.

< Never mind about sending it up. I’ve sent it down.
> Não precisa mais mandar para cima. Eu mandei para baixo.

< At the end of the corridor, the doors slide open. You do not remember leaving the desk.
> No fim do corredor, as portas se abrem. Você não se lembra de ter saído do balcão.

< Between 6 and 7 there is a button you have polished three times and never seen.
> Entre o 6 e o 7 há um botão que você já poliu três vezes e nunca viu.

< Press it
> Apertar

< The doors open on your own corridor. Your own desk. Somebody is sitting at it, with her back to you.
> As portas se abrem para o seu próprio corredor. O seu próprio balcão. Há alguém sentado nele, de costas para você.

< I was the porter in 1974. I only came up to help someone. Would you mind the floor for a minute?
> Eu trabalhava na portaria em 1974. Só subi para ajudar alguém. Você se importa de cuidar do andar por um minuto?

< Hold the door, and do not step out
> Segurar a porta e não sair

< Step out
> Sair

< I can’t leave the lift, madam. But there’s room for two.
> Não posso sair do elevador, senhora. Mas cabem duas pessoas.

< The carpet is warm, like something breathing.
> O carpete está morno, como algo que respira.

< She passes you in the doorway, pinning on your badge. It suits her. You try to think what it says.
> Ela passa por você na porta, prendendo o seu crachá no peito. Fica bem nela. Você tenta lembrar o que está escrito nele.

< It is very quiet here. After some years, you notice a phone on the desk.
> Está tudo muito quieto aqui. Depois de alguns anos, você repara num telefone sobre o balcão.

< You type, <i>Sorry to bother you.</i>
> Você digita: <i>Desculpe incomodar.</i>

< Nobody has ever offered. For a long moment, nothing moves. Then the lift dips, very slightly, as if a cat had got in.
> Ninguém nunca tinha oferecido. Por um longo momento, nada se mexe. Então o elevador baixa, bem de leve, como se um gato tivesse entrado.

< You ride down with your eyes on the numbers. At the ground floor, the street door opens and closes by itself.
> Você desce com os olhos nos números. No térreo, a porta da rua se abre e se fecha sozinha.

< The stairs between six and seven take no time at all now. You still use the other ones.
> A escada entre o sexto e o sétimo não demora mais nada. Mesmo assim, você continua usando as outras.
