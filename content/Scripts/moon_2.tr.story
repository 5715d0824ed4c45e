< Ten to one. The opal is gone, the only key is yours, and a stranger is typing.
> Biri ona on var. Opal kayıp, tek anahtar sende ve bir yabancı yazıyor.

< It takes the stranger a very long time.
> Yabancı bunu çok uzun sürede yazıyor.

< MY BATTERY SAYS 2. ASK QUICKLY
> ŞARJIM 2 DİYOR. ÇABUK SOR

< What did you see?
> Ne gördün?

< Tell me your name, or I show this to Noor.
> Adını söyle, yoksa bunu Noor’a gösteririm.

< Say nothing
> Hiçbir şey söyleme

< Wit
> Zekâ

< A TORCH IN THE TOWER. QUARTER PAST TEN
> KULEDE BİR FENER. ONU ÇEYREK GEÇE

< THEN THE WINDOW OPENED AND SOMETHING WAS THROWN OUT
> SONRA PENCERE AÇILDI VE DIŞARI BİR ŞEY ATILDI

< Nerve
> Cüret

< YOU SOUND LIKE HER
> ONUN GİBİ KONUŞUYORSUN

< NO. BUT THERE WAS A TORCH UP THERE AT QUARTER PAST TEN AND SOMETHING WENT OUT OF THE WINDOW
> HAYIR. AMA ONU ÇEYREK GEÇE YUKARIDA BİR FENER VARDI VE PENCEREDEN BİR ŞEY ÇIKTI

< HELLO. IS THIS ON
> ALO. BU AÇIK MI

< TORCH IN TOWER QUARTER PAST TEN. SOMETHING THROWN FROM WINDOW
> KULEDE FENER ONU ÇEYREK GEÇE. PENCEREDEN BİR ŞEY ATILDI

< AND MIND THE THIRD WHEEL. SHE STICKS IN WET WEATHER
> BİR DE ÜÇÜNCÜ ÇARKA DİKKAT ET. NEMLİ HAVADA TAKILIR

< How could you possibly know that?
> Bunu nereden bilebilirsin ki?

< The message is not delivered.
> Mesaj iletilmedi.

< A quarter past ten. And a lock with no scratches.
> Onu çeyrek geçe. Ve çiziksiz bir kilit.

< You turn the key over in the lamplight, and remember picking something out of its teeth.
> Anahtarı lamba ışığında evirip çeviriyorsun ve dişlerinden bir şey ayıkladığını hatırlıyorsun.

< Green wax. Oh, you idiot. Somebody took an impression.
> Yeşil mum. Ah, seni aptal. Biri kalıbını almış.

< There is a second key. It was made before this one ever reached you.
> İkinci bir anahtar var. Bu anahtar eline ulaşmadan önce yapılmış.

< The lobby is black. As you cross it your torch brushes the glass dome, and a green spark skates over the ceiling.
> Lobi kapkaranlık. Karşıya geçerken fenerinin ışığı cam fanusu yalıyor ve tavanda yeşil bir kıvılcım kayıyor.

< Suspects generally stay in their rooms. It’s considered good manners.
> Şüpheliler genelde odalarında kalır. Görgü kuralı sayılır.

< She is sitting on the stairs with her shoes off, eating the hotel’s mints in order of size.
> Ayakkabılarını çıkarmış, merdivende oturuyor ve otelin naneli şekerlerini büyüklük sırasına göre yiyor.

< There was wax in the key when it came. Who had it before me?
> Anahtar geldiğinde içinde mum vardı. Benden önce kimdeydi?

< Now that is a good question. It left Madame’s jewel box a fortnight ago.
> İşte bu iyi bir soru. İki hafta önce Madam’ın mücevher kutusundan çıktı.

< Pell had it a day, for the catalogue. Theo had it in his desk a week. Idris took it to the post.
> Bir gün katalog için Pell’deydi. Bir hafta Theo’nun masasında durdu. Postaya Idris götürdü.

< And all three were out of the ballroom at a quarter past ten. Pell says a headache. The others won’t say.
> Üçü de onu çeyrek geçe balo salonunda değildi. Pell baş ağrısı diyor. Ötekiler bir şey söylemiyor.

< You’ve searched?
> Aradın mı?

< Every room, every trunk, and the bishop. It’s nowhere.
> Her odayı, her sandığı, bir de piskoposu. Hiçbir yerde yok.

< Show her the messages
> Ona mesajları göster

< Keep the stranger to yourself
> Yabancıyı kendine sakla

< Noor grows closer
> Noor yakınlaşıyor

< You’ve just handed evidence to the woman building a case against you.
> Sana karşı dava kuran kadına az önce delil teslim ettin.

< I liked how you were building it.
> Kurma şeklini beğendim.

< There’s something you aren’t telling me.
> Bana söylemediğin bir şey var.

< I never show a movement until it runs.
> Bir mekanizmayı çalışmadan kimseye göstermem.

< She moves her shoes off the step beside her. It may be the most reckless thing she has done all year.
> Yanındaki basamaktan ayakkabılarını kaldırıyor. Bu, bütün yıl yaptığı en pervasız şey olabilir.

< Sit with her in the dark
> Karanlıkta yanına otur

< “I have a pianist to question.”
> “Sorgulamam gereken bir piyanist var.”

< The step is narrow. Her shoulder is warm through the coat.
> Basamak dar. Omzunun sıcaklığı paltonun içinden geliyor.

< I believed someone once. Lovely eyes. She got away with a Dutch seascape and my good umbrella.
> Bir zamanlar birine inanmıştım. Güzel gözleri vardı. Bir Hollanda deniz manzarası ve benim iyi şemsiyemle kaçtı.

< So now I check. I’ve checked you four times tonight, and you keep coming out honest.
> O yüzden artık kontrol ediyorum. Bu gece seni dört kez kontrol ettim, her seferinde dürüst çıkıyorsun.

< You could check again.
> Bir daha kontrol edebilirsin.

< She takes your wrist and lays two fingers on the pulse. Neither of you mentions the result.
> Bileğini tutup iki parmağını nabzına koyuyor. Sonuçtan ikiniz de söz etmiyorsunuz.

< A tip, then. Liars rehearse what they did. They forget to rehearse what they <i>know</i>.
> O zaman bir ipucu. Yalancılar ne yaptıklarını prova eder. Ne <i>bildiklerini</i> prova etmeyi unuturlar.

< Five hours. I’d like very much to be wrong about you.
> Beş saat. Senin hakkında yanılmayı çok isterdim.

< Theo is alone among the stacked chairs, playing with one finger. There is a luggage label tied to the piano.
> Theo üst üste konmuş sandalyelerin arasında yalnız, tek parmağıyla çalıyor. Piyanoya bir bagaj etiketi bağlanmış.

< I dance with one woman all year, and she’s wanted by the police by midnight.
> Bütün yıl tek bir kadınla dans ediyorum, o da gece yarısına kadar polisin aradığı biri oluyor.

< If you’ve come to confess, do it softly. I have a head like a bucket.
> İtiraf etmeye geldiysen yavaş sesle yap. Kafam kova gibi.

< It’s a pianola. It played, and you left. Where did you go, Theo?
> Bu bir pianola. Kendi kendine çaldı ve sen çıktın. Nereye gittin, Theo?

< I’d rather be arrested.
> Tutuklanmayı tercih ederim.

< Read the label
> Etiketi oku

< Sit down, and play the other hand
> Otur ve öbür eli sen çal

< “Then I’ll wake your grandmother.”
> “O zaman büyükanneni uyandırırım.”

< “Sold. Collect Monday.” You were out meeting a buyer.
> “Satıldı. Pazartesi teslim alınacak.” Bir alıcıyla buluşmaya çıkmıştın.

< Theo grows closer
> Theo yakınlaşıyor

< You know one tune, badly. He puts a bass line under it, and somewhere in the second verse he gives in.
> Tek bir şarkı biliyorsun, o da kötü. Altına bir bas partisi ekliyor ve ikinci kıtanın bir yerinde pes ediyor.

< You are a terrible person. Come back. Please.
> Berbat birisin. Geri gel. Lütfen.

< I sold it to a dentist, in the pantry. The staff haven’t been paid since June.
> Kilerde bir dişçiye sattım. Personel hazirandan beri maaş alamadı.

< It was my mother’s. Grandmother thinks it’s going away to be tuned.
> Annemindi. Büyükannem akort için gönderildiğini sanıyor.

< I had an audition once, you know. Vienna. Then the roof went, and I thought, I’ll just stay until spring.
> Bir zamanlar bir seçmem vardı, biliyor musun? Viyana’da. Sonra çatı çöktü ve dedim ki, bahara kadar kalırım.

< How long ago?
> Ne kadar oldu?

< Nine springs. They’ve all been very nice.
> Dokuz bahar. Hepsi çok güzeldi.

< “You’re allowed to want something, Theo.”
> “Bir şey istemek senin de hakkın, Theo.”

< “I’ll need the dentist’s name.”
> “Dişçinin adı lazım.”

< Am I? Then I had better warn you that I’ve started.
> Öyle mi? O zaman seni uyarsam iyi olur: başladım bile.

< He says it to the keys. The tips of his ears have gone red.
> Bunu tuşlara söylüyor. Kulaklarının ucu kızarmış.

< Room twelve. You and Miss Haddad should go into business.
> On iki numaralı oda. Sen ve Bayan Haddad ortaklık kurmalısınız.

< The dentist, woken, confirms it with some force. You slide a note under Noor’s door.
> Uyandırılan dişçi bunu epey sert bir dille doğruluyor. Noor’un kapısının altından bir not kaydırıyorsun.

< Whatever fell from the tower fell on the seaward side. You go down two hundred steps in the rain.
> Kuleden ne düştüyse deniz tarafına düştü. Yağmurda iki yüz basamak iniyorsun.

< Both shoes this time. You’re improving.
> Bu sefer iki ayakkabı da ayağında. Gelişiyorsun.

< Do you ever go anywhere dry?
> Hiç kuru bir yere gittiğin olur mu?

< If it’s about the thing that nearly brained me, it’s on the bench.
> Az kalsın kafamı yaran şey için geldiysen, tezgâhın üstünde.

< It is your yellow duster. Inside is a heap of curved white splinters.
> Bu senin sarı toz bezin. İçinde bir yığın kavisli beyaz kırık var.

< They’ve <i>smashed</i> it?
> <i>Parçalamışlar</i> mı?

< You hold a piece to the lantern. No fire, no colour. It’s as dull as an egg.
> Bir parçayı fenere tutuyorsun. Ne ateş var ne renk. Yumurta kadar donuk.

< No. This is glass. What were you doing under the tower at a quarter past ten?
> Hayır. Bu cam. Onu çeyrek geçe kulenin dibinde ne yapıyordun?

< Signalling the shore. One flash for “she’s well”. I do it every night.
> Kıyıya işaret veriyordum. “İyi” demek için tek bir yanıp sönme. Her gece yaparım.

< My grandfather has a telescope and no sense. Elias Maren. He built your clock. She doesn’t know I’m his.
> Dedemin bir teleskobu var ama aklı yok. Elias Maren. Saatini o yaptı. Onun torunu olduğumu bilmiyor.

< Does he type in capitals?
> Büyük harflerle mi yazıyor?

< I gave him the number on your toolbox. For <i>emergencies</i>.
> Alet çantandaki numarayı ona ben verdim. <i>Acil durumlar</i> için.

< The opal was his mother’s. He lent it to Odile until she had an answer for him. He asked in a letter.
> Opal onun annesinindi. Odile bir cevap verene dek ona emanet etti. Mektupla sormuştu.

< She never replied. So he moved one mile away and has been getting over it ever since.
> Hiç cevap vermedi. O da bir buçuk kilometre öteye taşındı ve o günden beri bunu atlatmaya çalışıyor.

< “You could have taken it. You didn’t.”
> “Onu alabilirdin. Almadın.”

< “That’s a motive, Idris.”
> “Bu bir sebep, Idris.”

< Idris grows closer
> Idris yakınlaşıyor

< I thought about it. All the way to the post office. How do you know I didn’t?
> Düşündüm. Postaneye kadar bütün yol boyunca. Almadığımı nereden biliyorsun?

< You were careful with my toolbox.
> Alet çantama özen gösterdin.

< It’s a good one. I’d suspect me.
> İyi bir sebep. Ben olsam kendimden şüphelenirdim.

< But nobody can throw a thing from a tower and stand underneath it. The bruise on his shoulder is coming up nicely.
> Ama kimse kuleden bir şey atıp aynı anda altında duramaz. Omzundaki morluk da güzelce belirmeye başlıyor.

< A gust comes through the arch, and your teeth begin to chatter. He is already unbuttoning his coat.
> Kemerin altından bir rüzgâr esiyor ve dişlerin takırdamaya başlıyor. O çoktan paltosunun düğmelerini çözüyor.

< Share the coat until the rain eases
> Yağmur dinene dek paltoyu paylaş

< Borrow it, and promise to bring it back
> Ödünç al, geri getireceğine söz ver

< “No time. I know why the clock stopped.”
> “Vakit yok. Saatin neden durduğunu biliyorum.”

< It smells of tar and oranges. There is room for two, provided that neither of you is sensible.
> Katran ve portakal kokuyor. İkinizden hiçbiri mantıklı davranmadığı sürece iki kişilik yer var.

< I always thought he was a fool. Forty years, over somebody he met on a causeway.
> Onu hep aptal sanmıştım. Kırk yıl, ıslak bir yolda tanıştığı biri yüzünden.

< And now?
> Ya şimdi?

< Now I think it might run in the family.
> Şimdi bunun ailede olabileceğini düşünüyorum.

< The rain eased some time ago. He is a man who notices weather, and he has not said a word.
> Yağmur bir süre önce dindi. Havayı fark eden bir adam o ve tek kelime etmedi.

< We’ve had bad luck lending things in my family. Take it anyway.
> Ailemde bir şeyleri ödünç vermek hep uğursuz geldi. Yine de al.

< A letter that never came. A clock that stopped that same night. You are already running.
> Hiç gelmeyen bir mektup. Aynı gece duran bir saat. Çoktan koşmaya başladın.

< Four in the morning. You lay the wheels out on the floor in order, like a sentence.
> Sabahın dördü. Çarkları yere sırayla diziyorsun, bir cümle gibi.

< Behind the third there is a little brass drawer, with a slot on the stair side. A postbox for two.
> Üçüncünün arkasında, merdiven tarafında yarığı olan küçük, pirinç bir çekmece var. İki kişilik bir posta kutusu.

< A whole summer of notes lies inside, tied in ribbon. One more was posted after them, in a man’s square hand.
> İçinde kurdeleyle bağlanmış, bütün bir yaz boyunca yazılmış notlar duruyor. Onlardan sonra, köşeli bir erkek eliyle bir tane daha atılmış.

< That one slipped. It has been caught in the teeth of the third wheel for forty years, and it is still sealed.
> O kaymış. Kırk yıldır üçüncü çarkın dişlerine takılı duruyor ve hâlâ mühürlü.

< Leave it sealed. It’s hers.
> Mühürlü kalsın. Onun.

< Read it. It may be evidence.
> Oku. Delil olabilir.

< You smooth the tooth marks with your thumb and put it away, next to the key.
> Diş izlerini başparmağınla düzeltip anahtarın yanına kaldırıyorsun.

< <i>“Marry me, or send back the moon. If I hear nothing, I shall understand, and not trouble you again.”</i>
> <i>“Ya benimle evlen ya da ayı geri gönder. Hiç ses çıkmazsa anlarım ve seni bir daha rahatsız etmem.”</i>

< It is proof of who owns the opal. It feels like having walked in on someone praying.
> Opalin kime ait olduğunun kanıtı bu. Dua eden birinin yanına habersizce girmiş gibi hissediyorsun.

< You rebuild the works, and your hands think while you do it.
> Mekanizmayı yeniden kuruyorsun ve sen çalışırken ellerin düşünüyor.

< A thief who brought glass to a clock meant to swap it. But you had tightened the cradle, and the glass would not fit.
> Bir saate cam getiren hırsız onu değiştirmeyi planlamıştı. Ama sen yuvayı sıkıştırmıştın ve cam oturmadı.

< So out of the window it went, duster and all. Long before anybody else came up.
> Böylece toz beziyle birlikte pencereden uçtu gitti. Başka herkes yukarı çıkmadan çok önce.

< Wait. Then how did…
> Dur. O zaman nasıl…

< Something somebody said at midnight drops into place, with a click you can almost hear.
> Gece yarısı birinin söylediği bir şey yerine oturuyor, neredeyse duyulacak bir tıkırtıyla.

< Far below, the sea is letting go of the road. There are headlights on the shore.
> Çok aşağıda deniz yolu bırakıyor. Kıyıda farlar var.
