< Five stars. There has been a queue for nine days, and you have called Sam “darling” four hundred times.
> Beş yıldız. Dokuz gündür kuyruk var ve Sam’e dört yüz kez “sevgilim” dedin.

< So when’s the break-up? I want to book the day off.
> Eee, ayrılık ne zaman? O gün izin alacağım.

< Tonight. We’re drafting a statement.
> Bu akşam. Bir açıklama taslağı hazırlıyoruz.

< On the roof. At sunset. With the fairy lights he put up this morning. For the statement.
> Çatıda. Gün batımında. Bu sabah astığı minik ışıklarla. Açıklama için.

< “We remain close, and ask for privacy and exact change.” Then we need a reason.
> “Yakınlığımızı koruyoruz; mahremiyetimize saygı göstermenizi ve bozuk paranızı hazır bulundurmanızı rica ediyoruz.” Şimdi bir sebep lazım.

< “Say that I sing flat.”
> “Detone şarkı söylediğimi yaz.”

< “Say that it was never real.”
> “Hiçbir zaman gerçek olmadığını yaz.”

< Spark
> Kıvılcım

< Nobody would believe I’d leave over that.
> Bunun yüzünden ayrılacağıma kimse inanmaz.

< I tried. The pen wouldn’t do it. It’s a bad pen.
> Denedim. Kalem yazmadı. Kötü bir kalem.

< There is a cake tin behind his chair. He is trying to hide it with one foot.
> Sandalyesinin arkasında bir kek kutusu var. Bir ayağıyla saklamaya çalışıyor.

< Ask what’s in the tin
> Kutuda ne olduğunu sor

< Pretend you haven’t seen it
> Görmemiş gibi yap

< It is a lemon tart. It has the look of something recovered from a shipwreck.
> Bir limonlu tart. Bir gemi enkazından kurtarılmış gibi görünüyor.

< Sixth attempt. I wanted to know why you get up so early. It’s <i>hard</i>. You make it look like nothing.
> Altıncı deneme. Neden o kadar erken kalktığını öğrenmek istedim. <i>Zor</i> bu. Sen hiçbir şeymiş gibi gösteriyorsun.

< It is a cardamom bun, tied in a knot that would hold a trawler.
> Bir kakuleli çörek, bir balıkçı teknesini tutacak sıkılıkta düğümlenmiş.

< I ground the spice in my best grinder. I’ll never get it out. Every cup I make is going to taste of you.
> Baharatı en iyi değirmenimde öğüttüm. Kokusu hiç çıkmayacak. Yaptığım her fincan senin tadında olacak.

< You eat all of it. It is the worst and best thing you have ever been given.
> Hepsini yiyorsun. Sana verilmiş en kötü ve en güzel şey bu.

< Thank you. It isn’t ready. It may never be legal.
> Teşekkürler. Hazır değil. Belki hiçbir zaman yasal olmayacak.

< You take the statement, turn it over, and write <i>The paper was right</i>.
> Açıklamayı alıp ters çeviriyorsun ve <i>Gazete haklıydı</i> yazıyorsun.

< They’ll be unbearable about it.
> Bu konuda çekilmez olacaklar.

< You kiss him anyway. In the spring, you take down the wall.
> Yine de onu öpüyorsun. İlkbaharda duvarı yıkıyorsunuz.

< It would be bad for business to split up before Christmas.
> Noelden önce ayrılmak işlere kötü gelir.

< Terrible. We should discuss it over dinner. Weekly.
> Berbat olur. Bunu bir akşam yemeğinde konuşmalıyız. Haftada bir.

< It isn’t a love story yet. But the dough is somewhere warm, and you know how to wait.
> Henüz bir aşk hikâyesi değil. Ama hamur ılık bir yerde duruyor ve sen beklemeyi biliyorsun.
