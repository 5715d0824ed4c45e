< An hour before dawn, you smuggle a star into the observatory under your cloak. He reads the charts and laughs at the spelling.
> Uma hora antes do amanhecer, você contrabandeia uma estrela para o observatório, debaixo da capa. Ele lê as cartas celestes e ri da ortografia.

< Forty-two, candidate. The answer was forty-two. I see that you have brought one with you.
> Quarenta e duas. A resposta era quarenta e duas. Vejo que você trouxe uma consigo.

< I caught one myself, at your age. I thought I could keep her until breakfast.
> Eu mesma peguei uma, na sua idade. Achei que conseguiria ficar com ela até o café da manhã.

< She touches the grey pebble that she wears among her pearls. Then she holds out the cards.
> Ela toca a pedrinha cinzenta que usa entre as pérolas. Depois, estende as cartas.

< This time there is only one.
> Desta vez, há uma só.

< Stars cannot climb. They can only fall. You read the card twice, and think of the pool in the glade.
> Estrelas não sobem. Só caem. Você lê a carta duas vezes e pensa no lago da clareira.

< The whole sky is lying in the water, perfectly still.
> O céu inteiro está deitado na água, perfeitamente imóvel.

< You don’t have to go up. You only have to fall into <i>that</i> one.
> Você não precisa subir. Só precisa cair <i>naquele</i> ali.

< That’s brilliant. I was rather hoping you’d fail.
> Que genial. Eu estava meio que torcendo para você falhar.

< “I wish you could stay.”
> “Queria que você pudesse ficar.”

< “When does your orbit come round again?”
> “Quando a sua órbita passa por aqui de novo?”

< Starlight
> Luz estelar

< People wish on me all the time. That’s the first one I’ve wanted to grant.
> As pessoas fazem pedidos para mim o tempo todo. É o primeiro que eu quis realizar.

< The twelfth of August. You’re going to get it right, aren’t you? To the minute.
> Doze de agosto. Você vai acertar, não vai? No minuto exato.

< The east is turning grey. A breath of wind begins to wrinkle the pool.
> O leste está ficando cinzento. Um sopro de vento começa a enrugar o lago.

< Hold back the dawn for one dance
> Segurar o amanhecer por uma dança

< Shield the water with your cloak
> Proteger a água com a sua capa

< The wind stops with a leaf in its mouth. You dance on the water, between two skies, for a minute that lasts an hour.
> O vento para com uma folha na boca. Vocês dançam sobre a água, entre dois céus, por um minuto que dura uma hora.

< He kisses your forehead. It will glow faintly in the dark for the rest of your life.
> Ele beija a sua testa. Ela vai brilhar de leve no escuro pelo resto da sua vida.

< You kneel in the mud with your arms spread wide. It isn’t magic. It works.
> Você se ajoelha na lama, de braços bem abertos. Não é magia. Funciona.

< He steps off the bank and falls, and falls, getting smaller, until he is exactly where he belongs.
> Ele sai da margem e cai, e cai, cada vez menor, até estar exatamente onde deve estar.

< One star, low in the west, is blinking. It takes you a moment to realise that he is trying to wink.
> Uma estrela, baixa no oeste, está piscando. Você demora um instante para perceber que ele está tentando piscar para você.

< One star, low in the west, stays out a little later than the rest.
> Uma estrela, baixa no oeste, fica acesa um pouco mais que as outras.

< Forty-one fell, then, on balance. Your first answer was correct. You pass.
> Então caíram quarenta e uma, no fim das contas. Sua primeira resposta estava certa. Você passou.
