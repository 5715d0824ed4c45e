< Nine thousand people know every word.
> Nueve mil personas se saben la letra entera.

< Only two know who wrote them.
> Solo dos saben quién la escribió.

< Choose who you’ll be tonight.
> Elige quién serás esta noche.

< Crew
> Técnica

< Afterparty
> Fiesta

< Headliner
> Cabeza de cartel

< Continue
> Continuar

< Six years, and you never once picked up.
> Seis años, y ni una sola vez me cogiste el teléfono.

< Walk away
> Marcharte

< Let her explain
> Dejar que se explique

< Every choice changes the song
> Cada decisión cambia la canción

< Cut her microphone
> Cortarle el micro

< Tell the press
> Contárselo a la prensa

< Keep the secret
> Guardar el secreto

< Take the credit
> Llevarte el mérito

< Take the stage
> Subir al escenario

< Write the last verse
> Escribir la última estrofa

< Miss the tour bus
> Perder el autobús de la gira

< Forgive her
> Perdonarla

< Kiss her
> Besarla

< Start again
> Empezar de cero

< <b>One More Song.</b> The tour starts now.
> <b>One More Song.</b> La gira empieza ya.
