< An hour before dawn, you smuggle a star into the observatory under your cloak. He reads the charts and laughs at the spelling.
> Şafaktan bir saat önce pelerininin altında bir yıldızı gözlemevine kaçırıyorsun. Haritaları okuyup yazım hatalarına gülüyor.

< Forty-two, candidate. The answer was forty-two. I see that you have brought one with you.
> Kırk iki, aday. Cevap kırk ikiydi. Görüyorum ki birini de yanında getirmişsin.

< I caught one myself, at your age. I thought I could keep her until breakfast.
> Ben de senin yaşındayken bir tane yakalamıştım. Onu kahvaltıya kadar tutabileceğimi sanmıştım.

< She touches the grey pebble that she wears among her pearls. Then she holds out the cards.
> İncilerinin arasında taktığı gri çakıl taşına dokunuyor. Sonra kartları uzatıyor.

< This time there is only one.
> Bu sefer yalnızca bir tane var.

< Stars cannot climb. They can only fall. You read the card twice, and think of the pool in the glade.
> Yıldızlar tırmanamaz. Yalnızca düşebilirler. Kartı iki kez okuyor ve açıklıktaki gölü düşünüyorsun.

< The whole sky is lying in the water, perfectly still.
> Bütün gökyüzü suyun içinde, kıpırtısız yatıyor.

< You don’t have to go up. You only have to fall into <i>that</i> one.
> Yukarı çıkmana gerek yok. Sadece <i>şuna</i> düşmen yeterli.

< That’s brilliant. I was rather hoping you’d fail.
> Bu harika. Açıkçası başaramamanı umuyordum.

< “I wish you could stay.”
> “Keşke kalabilsen.”

< “When does your orbit come round again?”
> “Yörüngen ne zaman yine buradan geçer?”

< Starlight
> Yıldız ışığı

< People wish on me all the time. That’s the first one I’ve wanted to grant.
> İnsanlar sürekli benden dilek diler. Yerine getirmek istediğim ilk dilek bu.

< The twelfth of August. You’re going to get it right, aren’t you? To the minute.
> On iki Ağustos. Bunu doğru tutturacaksın, değil mi? Dakikası dakikasına.

< The east is turning grey. A breath of wind begins to wrinkle the pool.
> Doğu griye dönüyor. Hafif bir rüzgâr gölü kırıştırmaya başlıyor.

< Hold back the dawn for one dance
> Bir dans için şafağı geciktir

< Shield the water with your cloak
> Pelerininle suyu koru

< The wind stops with a leaf in its mouth. You dance on the water, between two skies, for a minute that lasts an hour.
> Rüzgâr ağzında bir yaprakla duruyor. Suyun üstünde, iki gökyüzü arasında, bir saat süren bir dakika boyunca dans ediyorsunuz.

< He kisses your forehead. It will glow faintly in the dark for the rest of your life.
> Alnını öpüyor. Hayatının geri kalanında karanlıkta hafifçe parlayacak.

< You kneel in the mud with your arms spread wide. It isn’t magic. It works.
> Kollarını iki yana açıp çamura diz çöküyorsun. Bu büyü değil. Ama işe yarıyor.

< He steps off the bank and falls, and falls, getting smaller, until he is exactly where he belongs.
> Kıyıdan adım atıp düşüyor, düşüyor, küçülerek, tam ait olduğu yere varana kadar.

< One star, low in the west, is blinking. It takes you a moment to realise that he is trying to wink.
> Batıda, alçakta bir yıldız yanıp sönüyor. Göz kırpmaya çalıştığını anlaman biraz zaman alıyor.

< One star, low in the west, stays out a little later than the rest.
> Batıda, alçakta bir yıldız ötekilerden biraz daha geç saatlere kadar kalıyor.

< Forty-one fell, then, on balance. Your first answer was correct. You pass.
> O hâlde, her şey hesaba katılınca, kırk bir düştü. İlk cevabın doğruydu. Geçtin.
