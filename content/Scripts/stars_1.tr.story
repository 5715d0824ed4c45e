< Third attempt at Practical Astronomy. All you have to do is count the falling stars, and not touch anything.
> Uygulamalı Astronomi’de üçüncü denemen. Tek yapman gereken düşen yıldızları saymak ve hiçbir şeye dokunmamak.

< Sign of birth, for the register. Do try to get this one right.
> Doğum burcu, kayıt için. Bunu bari doğru yapmaya çalış.

< Aries
> Koç

< Taurus
> Boğa

< Gemini
> İkizler

< Cancer
> Yengeç

< Leo
> Aslan

< Virgo
> Başak

< Libra
> Terazi

< Scorpio
> Akrep

< Sagittarius
> Yay

< Capricorn
> Oğlak

< Aquarius
> Kova

< Pisces
> Balık

< Continue
> Devam et

< Every candidate draws a card. It does not affect the mark. It merely tells me how much to worry.
> Her aday bir kart çeker. Notu etkilemez. Yalnızca ne kadar endişelenmem gerektiğini söyler.

< Take the card that feels warm
> Sıcak gelen kartı al

< Take the one with the least worn edge
> Kenarı en az yıpranmış olanı al

< It all but jumps into your hand.
> Neredeyse eline atlıyor.

< Nobody ever picks it. That seems worth looking into.
> Onu kimse seçmiyor. Bu, üzerine düşmeye değer görünüyor.

< The card hangs in the air, face down, enjoying itself.
> Kart havada, yüzü aşağıda asılı duruyor ve keyfine bakıyor.

< It turns over. The Magistra looks at it, and quietly moves the good telescope away from you.
> Dönüyor. Magistra karta bakıyor ve iyi teleskobu sessizce senden uzaklaştırıyor.

< You have counted forty-one from the glade when the forty-second turns left.
> Açıklıktan kırk bir tane saymışken kırk ikinci sola dönüyor.

< You put out your hands. It is only manners.
> Ellerini uzatıyorsun. Sadece nezaketten.

< It weighs nothing. It says, quite distinctly, “Ow.”
> Hiç ağırlığı yok. Gayet net bir şekilde, “Ay,” diyor.

< Stardust clings to your fingers.\nYou have 5 Magic.
> Parmaklarına yıldız tozu yapışıyor.\n5 Büyü kazandın.

< The light spills out of your hands and stands up. It has copied its evening clothes from a poster.
> Işık ellerinden taşıp ayağa kalkıyor. Gece kıyafetini bir afişten kopyalamış.

< Is this the ground? I’ve heard so much about it.
> Burası yer mi? Hakkında çok şey duydum.

< I leaned out to see who kept getting the count wrong. Three years running. You look up so hopefully.
> Sayıyı hep kimin yanlış yaptığını görmek için eğilmiştim. Üç yıldır üst üste. Yukarı öyle umutla bakıyorsun ki.

< He is shivering, and the edges of him are going out.
> Titriyor ve kenarları sönmeye başlıyor.

< Weave him a coat of stardust
> Ona yıldız tozundan bir palto ör

< Give him your school scarf
> Ona okul atkını ver

< Starlight
> Yıldız ışığı

< It is the first spell you have ever cast without thinking of the mark. It is perfect.
> Not aklına gelmeden yaptığın ilk büyü bu. Kusursuz.

< Who told you that you were bad at this?
> Sana bu işte kötü olduğunu kim söyledi?

< It itches! Is it meant to? How wonderful.
> Kaşındırıyor! Öyle mi olması gerekiyor? Ne harika.

< I should mention that we only last one night down here. By morning I’ll be a rather nice pebble.
> Şunu söylemeliyim: burada aşağıda yalnızca bir gece dayanabiliyoruz. Sabaha epey hoş bir çakıl taşı olacağım.

< “I’ll get you home. I promise.”
> “Seni evine götüreceğim. Söz veriyorum.”

< “How high, how fast, and how long have we got?”
> “Ne kadar yüksek, ne kadar hızlı ve ne kadar vaktimiz var?”

< You have no idea how. It has never felt less important.
> Nasıl yapacağına dair hiçbir fikrin yok. Bu hiç bu kadar önemsiz gelmemişti.

< You open your textbook. For the first time, it looks like it might be about something.
> Ders kitabını açıyorsun. İlk kez bir şey hakkındaymış gibi görünüyor.
