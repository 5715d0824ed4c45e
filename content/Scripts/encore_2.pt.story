< The agency said one night, good money, some singer. You are plugging in the last cable when some singer walks on.
> A agência falou em uma noite, bom cachê, uma cantora qualquer. Você está ligando o último cabo quando a cantora qualquer entra no palco.

< One, two. Can I have a little more of myself in the monitor?
> Um, dois. Dá para pôr um pouco mais de mim no retorno?

< You always did want that.
> Você sempre quis isso.

< Her hand closes round the microphone. You hear it, forty feet wide.
> A mão dela se fecha em volta do microfone. Você ouve o som, com doze metros de largura.

< Oh. Hello, you.
> Ah. Oi, você.

< Is there a problem with the help? We open with “Kitchen Floor”, and I want it loud.
> Algum problema com a equipe? Vamos abrir com “Chão da Cozinha”, e eu quero alto.

< You wrote “Kitchen Floor” on hers, at twenty-two. It has one name on the label.
> Você escreveu “Chão da Cozinha” no chão da cozinha dela, aos vinte e dois anos. Há um só nome no selo.

< Give her the best sound of her life
> Dar a ela o melhor som da vida dela

< Take off every effect, and let her hear herself
> Tirar todos os efeitos e deixar que ela se ouça

< Harmony
> Harmonia

< You know where her voice is thin and where it catches. You lift it like something asleep. She notices.
> Você sabe onde a voz dela fica fina e onde falha. Você a ergue como se fosse algo adormecido. Ela percebe.

< Old wounds
> Velhas feridas

< Bare, she sounds twenty-two. She gets as far as the second line.
> Sem nada, ela soa como aos vinte e dois anos. Consegue chegar até o segundo verso.

< She finds you on the roof, an hour before the doors.
> Ela encontra você no terraço, uma hora antes de abrirem as portas.

< Marsh said your name would go on the second pressing. Then the third. Then I was too ashamed to ask.
> Marsh disse que o seu nome entraria na segunda tiragem. Depois, na terceira. Depois, eu fiquei com vergonha demais de perguntar.

< I’ve never spent your half. It’s in an account called Sorry. It’s got rather large.
> Nunca gastei a sua metade. Está numa conta chamada Desculpa. Ela cresceu bastante.

< Sing her the verse she never heard
> Cantar para ela o verso que ela nunca ouviu

< “I don’t want the money. I want you to say it.”
> “Não quero o dinheiro. Quero que você diga.”

< You wrote it the night she left. Your voice is nothing much, and the traffic takes half of it.
> Você o escreveu na noite em que ela foi embora. Sua voz não é grande coisa, e o trânsito leva metade dela.

< By the last line she has found the harmony. She is standing so close that you feel it in your own ribs.
> No último verso, ela já encontrou a harmonia. Está tão perto que você a sente nas próprias costelas.

< He’d drop me by morning.
> Ele me dispensaria até de manhã.

< Yes.
> Sim.

< Nine o’clock. The lights go down, and she does not start.
> Nove horas. As luzes se apagam, e ela não começa.

< I didn’t write this song. The person who did is at the back, in the dark, making me sound good. As usual.
> Eu não escrevi esta música. Quem escreveu está lá no fundo, no escuro, fazendo a minha voz soar bem. Como sempre.

< There’s a third verse. I only heard it today, and I can’t do it alone.
> Existe um terceiro verso. Só ouvi hoje, e não consigo cantar sozinha.

< Marsh is running towards your desk, drawing a finger across his throat.
> Marsh vem correndo na direção da sua mesa de som, passando um dedo pela garganta.

< You put your hand on the fader, and push it <i>up</i>.
> Você põe a mão no fader e o empurra para <i>cima</i>.
