< Nine thousand people know every word.
> Nove mil pessoas sabem cada palavra.

< Only two know who wrote them.
> Só duas sabem quem as escreveu.

< Choose who you’ll be tonight.
> Escolha quem você vai ser esta noite.

< Crew
> Roadie

< Afterparty
> After party

< Headliner
> Atração principal

< Continue
> Continuar

< Six years, and you never once picked up.
> Seis anos, e você nunca atendeu nem uma vez.

< Walk away
> Ir embora

< Let her explain
> Deixar que ela se explique

< Every choice changes the song
> Cada escolha muda a música

< Cut her microphone
> Cortar o microfone dela

< Tell the press
> Contar para a imprensa

< Keep the secret
> Guardar o segredo

< Take the credit
> Levar o crédito

< Take the stage
> Subir ao palco

< Write the last verse
> Escrever o último verso

< Miss the tour bus
> Perder o ônibus da turnê

< Forgive her
> Perdoá-la

< Kiss her
> Beijá-la

< Start again
> Recomeçar

< <b>One More Song.</b> The tour starts now.
> <b>One More Song.</b> A turnê começa agora.
