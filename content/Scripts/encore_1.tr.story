< Nine thousand people know every word.
> Dokuz bin kişi her kelimeyi biliyor.

< Only two know who wrote them.
> Onları kimin yazdığını yalnızca iki kişi biliyor.

< Choose who you’ll be tonight.
> Bu gece kim olacağını seç.

< Crew
> Sahne ekibi

< Afterparty
> After parti

< Headliner
> Baş yıldız

< Continue
> Devam et

< Six years, and you never once picked up.
> Altı yıl ve bir kez bile açmadın.

< Walk away
> Çekip git

< Let her explain
> Açıklamasına izin ver

< Every choice changes the song
> Her seçim şarkıyı değiştirir

< Cut her microphone
> Mikrofonunu kes

< Tell the press
> Basına anlat

< Keep the secret
> Sırrı sakla

< Take the credit
> Başarıyı üstlen

< Take the stage
> Sahneye çık

< Write the last verse
> Son kıtayı yaz

< Miss the tour bus
> Turne otobüsünü kaçır

< Forgive her
> Onu affet

< Kiss her
> Onu öp

< Start again
> Baştan başla

< <b>One More Song.</b> The tour starts now.
> <b>One More Song.</b> Turne şimdi başlıyor.
