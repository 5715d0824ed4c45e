< The agency said one night, good money, some singer. You are plugging in the last cable when some singer walks on.
> Ajans tek gece, iyi para, bir şarkıcı demişti. Son kabloyu takarken o bir şarkıcı sahneye çıkıyor.

< One, two. Can I have a little more of myself in the monitor?
> Bir, iki. Monitörde kendimi biraz daha fazla duyabilir miyim?

< You always did want that.
> Hep bunu isterdin zaten.

< Her hand closes round the microphone. You hear it, forty feet wide.
> Eli mikrofonu kavrıyor. Bunu on iki metre genişliğinde duyuyorsun.

< Oh. Hello, you.
> Ah. Merhaba, sen.

< Is there a problem with the help? We open with “Kitchen Floor”, and I want it loud.
> Yardımcılarla bir sorun mu var? “Mutfak Zemini” ile açıyoruz ve yüksek sesli istiyorum.

< You wrote “Kitchen Floor” on hers, at twenty-two. It has one name on the label.
> “Mutfak Zemini”ni onun mutfağının zemininde, yirmi iki yaşındayken sen yazdın. Plak etiketinde tek bir isim var.

< Give her the best sound of her life
> Ona hayatının en iyi sesini ver

< Take off every effect, and let her hear herself
> Bütün efektleri kaldır, kendini duysun

< Harmony
> Uyum

< You know where her voice is thin and where it catches. You lift it like something asleep. She notices.
> Sesinin nerede inceldiğini, nerede takıldığını biliyorsun. Onu uyuyan bir şey gibi kaldırıyorsun. Fark ediyor.

< Old wounds
> Eski yaralar

< Bare, she sounds twenty-two. She gets as far as the second line.
> Çıplak hâliyle yirmi iki yaşında gibi. İkinci dizeye kadar gidebiliyor.

< She finds you on the roof, an hour before the doors.
> Kapılar açılmadan bir saat önce seni çatıda buluyor.

< Marsh said your name would go on the second pressing. Then the third. Then I was too ashamed to ask.
> Marsh adının ikinci baskıya gireceğini söyledi. Sonra üçüncüye. Sonra sormaya utandım.

< I’ve never spent your half. It’s in an account called Sorry. It’s got rather large.
> Senin payına hiç dokunmadım. Adı Özür olan bir hesapta duruyor. Epey büyüdü.

< Sing her the verse she never heard
> Ona hiç duymadığı kıtayı söyle

< “I don’t want the money. I want you to say it.”
> “Parayı istemiyorum. Bunu söylemeni istiyorum.”

< You wrote it the night she left. Your voice is nothing much, and the traffic takes half of it.
> Onu gittiği gece yazdın. Sesin pek bir şey değil, yarısını da trafik yutuyor.

< By the last line she has found the harmony. She is standing so close that you feel it in your own ribs.
> Son dizeye geldiğinde armoniyi bulmuş. O kadar yakın duruyor ki bunu kendi kaburgalarında hissediyorsun.

< He’d drop me by morning.
> Sabaha beni kapı dışarı eder.

< Yes.
> Evet.

< Nine o’clock. The lights go down, and she does not start.
> Saat dokuz. Işıklar sönüyor ve o başlamıyor.

< I didn’t write this song. The person who did is at the back, in the dark, making me sound good. As usual.
> Bu şarkıyı ben yazmadım. Yazan kişi arkada, karanlıkta, beni iyi duyuruyor. Her zamanki gibi.

< There’s a third verse. I only heard it today, and I can’t do it alone.
> Bir üçüncü kıta var. Onu bugün duydum ve tek başıma söyleyemem.

< Marsh is running towards your desk, drawing a finger across his throat.
> Marsh parmağını boğazından geçirerek masana doğru koşuyor.

< You put your hand on the fader, and push it <i>up</i>.
> Elini fadere koyuyor ve <i>yukarı</i> itiyorsun.
