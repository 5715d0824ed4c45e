< Hairpin
> Hairpin

< Twenty to six. You have rung the breakfast gong, and the Halcyon has come down in its dressing gowns.
> Altıya yirmi var. Kahvaltı gongunu çaldın ve Halcyon sabahlıklarıyla aşağı indi.

< Only Pell is dressed. His cases stand by the door, and he is folding tissue paper for the glass dome.
> Bir tek Pell giyinik. Bavulları kapının yanında duruyor; cam fanus için pelür kâğıdı katlıyor.

< The police are on the causeway. You have about ten minutes, and the floor.
> Polis ıslak yolda. Yaklaşık on dakikan var, söz de sende.

< Noor grows closer
> Noor yakınlaşıyor

< You trusted me with your stranger. So, for ten minutes, I’m trusting you.
> Yabancını bana emanet ettin. Ben de on dakikalığına sana güveniyorum.

< Your mouth is dry. You look for one face to say it to.
> Ağzın kurumuş. Bunu söyleyebileceğin tek bir yüz arıyorsun.

< Theo
> Theo

< Idris
> Idris

< Noor
> Noor

< Your own, in the lobby mirror
> Kendi yüzün, lobideki aynada

< Theo grows closer
> Theo yakınlaşıyor

< Take it slowly. If you lose your place, I’ll faint and cause a diversion.
> Acele etme. Nerede kaldığını unutursan bayılıp dikkatleri dağıtırım.

< Idris grows closer
> Idris yakınlaşıyor

< You’ve crossed worse. I was there.
> Daha kötülerini geçtin. Oradaydım.

< She caps her pen and puts it away. You have never been paid such a compliment.
> Kaleminin kapağını kapatıp kaldırıyor. Hayatında hiç böyle bir iltifat almadın.

< Nerve
> Cüret

< She has oil on her chin and has not slept. She looks as though she knows what she’s doing.
> Çenesinde yağ var ve hiç uyumamış. Ne yaptığını biliyor gibi görünüyor.

< There are two keys. The second was copied in wax by somebody who handled the first.
> İki anahtar var. İkincisi, birinciyi elinde tutmuş biri tarafından mumla kopyalandı.

< That person climbed the tower at a quarter past ten. And at midnight, they made a mistake.
> O kişi kuleye onu çeyrek geçe çıktı. Ve gece yarısı bir hata yaptı.

< Your wit sharpens the memory.
> Zekân hatırayı keskinleştiriyor.

< You can see it exactly. A locked case, a bare cradle, nothing else. And somebody describing what wasn’t there.
> Her şeyi tam olarak görebiliyorsun. Kilitli bir kasa, boş bir yuva, başka hiçbir şey. Ve orada olmayan bir şeyi tarif eden biri.

< “It was Theo.”
> “Theo’ydu.”

< “It was Idris.”
> “Idris’ti.”

< “It was Mr Pell.”
> “Bay Pell’di.”

< Theo is hurt
> Theo kırıldı

< I was in the pantry with a dentist. I told you that. I haven’t told anyone else.
> Kilerde bir dişçiyleydim. Sana söyledim. Başka kimseye söylemedim.

< He doesn’t even sound angry. You would give a great deal to have the last ten seconds back.
> Sesi kızgın bile değil. Son on saniyeyi geri almak için çok şey verirdin.

< Idris is hurt
> Idris kırıldı

< And then I ran down ninety-one steps and dropped it on my own shoulder.
> Sonra da doksan bir basamak aşağı koşup onu kendi omzuma düşürdüm, öyle mi?

< He looks away, out to sea. Think. Who <i>knew</i> something?
> Başını çevirip denize bakıyor. Düşün. Kim bir şey <i>biliyordu</i>?

< How thrilling. The mechanic has a theory. Has she, by any chance, a reason?
> Ne heyecan verici. Tamircinin bir teorisi var. Acaba bir de gerekçesi var mı?

< “You had the key for a day.”
> “Anahtar bir gün sizdeydi.”

< “You knew about the duster.”
> “Toz bezini biliyordunuz.”

< “You knew what it was worth.”
> “Değerini biliyordunuz.”

< And young Varenne for a week, and the boatman for an afternoon. Do go on.
> Genç Varenne’de de bir hafta, kayıkçıda da bir öğleden sonra. Devam edin lütfen.

< Wit
> Zekâ

< “Left under a duster, like a budgerigar.” It was a good line. I’ve been thinking about it all night.
> “Muhabbet kuşu gibi bir toz bezinin altına bırakılmış.” Güzel bir laftı. Bütün gece onu düşündüm.

< It is on the cover of the catalogue, madam.
> Kataloğun kapağında yazıyor, hanımefendi.

< I covered the moon when I was alone. I told nobody. By midnight that duster was down in the boathouse.
> Ayı örttüğümde yalnızdım. Kimseye söylemedim. Gece yarısı o toz bezi çoktan aşağıda, kayıkhanedeydi.

< Only two people ever saw it there, Mr Pell. I’m the other one.
> Onu orada gören yalnızca iki kişi oldu, Bay Pell. Öbürü benim.

< Oh, that’s <i>lovely</i>.
> Ah, bu <i>harika</i>.

< A figure of speech. I have been searched to the skin. If I took it, where is it?
> Söz gelişi. Derime kadar arandım. Aldıysam nerede?

< “In the piano.”
> “Piyanoda.”

< “You threw it down to a boat.”
> “Aşağıda bekleyen bir tekneye attınız.”

< “You’re about to wrap it in tissue paper.”
> “Birazdan pelür kâğıdına saracaksınız.”

< I looked. One hairpin and a very old sandwich. Think about what was on that slipway.
> Baktım. Bir firkete ve çok eski bir sandviç. Kızakta ne olduğunu düşün.

< In that sea? All that came down was glass.
> O denize mi? Aşağı düşen tek şey camdı.

< Your copy is lying in the boathouse in fifty pieces. So what is <i>that</i>?
> Kopyanız elli parça hâlinde kayıkhanede yatıyor. O zaman <i>bu</i> ne?

< You pull the cord of the great curtains. The first light of Sunday crosses the lobby and touches the dome.
> Büyük perdelerin ipini çekiyorsun. Pazarın ilk ışığı lobiyi geçip fanusa dokunuyor.

< The whole ceiling catches green fire.
> Bütün tavan yeşil ateşle tutuşuyor.

< There you are, my dear.
> İşte buradasın, canım.

< The one thing in the building he could carry out under my nose. It’s even on his receipt.
> Binada burnumun dibinden çıkarabileceği tek şey. Faturasında bile yazıyor.

< Thirty years of selling lovely things to people who cannot tell them from glass.
> Otuz yıl boyunca güzel şeyleri onları camdan ayıramayan insanlara sattım.

< Well. If I am not to have it…
> Peki. Madem bana kalmayacak…

< He sweeps the dome off its stand. The moon goes up, turning, over forty feet of marble.
> Fanusu kaidesinden süpürüyor. Ay, dönerek, on iki metrelik mermerin üstünde havalanıyor.

< Dive for it
> Onu yakalamak için atıl

< Kick a bucket under it
> Altına bir kova it

< Your nerve holds.
> Cüretin seni bırakmıyor.

< You are moving before you have decided to. You slide the last two yards on your ribs, arm out.
> Karar vermeden hareket ediyorsun. Son iki metreyi kolun uzanmış, kaburgalarının üstünde kayarak geçiyorsun.

< It lands in your palm as if it had been wound up and set to.
> Avucuna, sanki kurulup ayarlanmış gibi konuyor.

< You hesitate for one tick, and it glances off your fingertips, sideways, into the nearest bucket.
> Bir tik kadar duraksıyorsun; parmak uçlarından sekip yan tarafa, en yakındaki kovaya düşüyor.

< I have always said those were well placed.
> Hep söylerdim, çok iyi yerleştirilmişler.

< Your wit finds the spot.
> Zekân yeri buluyor.

< A falling weight is only a pendulum with no string. You know where it will be before it does.
> Düşen bir ağırlık, ipi olmayan bir sarkaçtan ibarettir. Nereye ineceğini o inmeden biliyorsun.

< <i>Plunk.</i>
> <i>Cup.</i>

< You are a foot out. Odile, without rising from her chair, extends her shawl and fields it like an egg.
> Otuz santim ıskalıyorsun. Odile koltuğundan kalkmadan şalını uzatıp onu bir yumurta gibi yakalıyor.

< Convent cricket. One never loses it.
> Manastır okulunda kriket. İnsan unutmuyor.

< Pell makes it through the door and twenty yards down the causeway, where he meets the police coming the other way.
> Pell kapıdan çıkıp ıslak yolda yirmi metre kadar ilerliyor; orada karşıdan gelen polisle burun buruna geliyor.

< Not one wrong step. There’s a reward on those other three sales, and I’m putting your name on it.
> Tek bir yanlış adım yok. Diğer üç satış için bir ödül var, üstüne senin adını yazıyorum.

< You took the scenic route, but you got there. We’ll call the reward half yours.
> Biraz dolambaçlı yoldan geldin ama vardın. Ödülün yarısı senin sayılır.

< Odile climbs all ninety-one steps to watch you put the moon back. You wait until she has sat down.
> Odile ayı yerine takmanı izlemek için doksan bir basamağın hepsini çıkıyor. Oturmasını bekliyorsun.

< I found what stopped it. It’s addressed to you.
> Onu neyin durdurduğunu buldum. Size yazılmış.

< “I read it. I’m sorry.”
> “Okudum. Özür dilerim.”

< Say nothing about the seal
> Mühür hakkında bir şey söyleme

< Then you have known my business two hours longer than I have. Is it good?
> O hâlde benim işimi benden iki saat önce öğrenmişsin. İyi mi?

< It’s very good.
> Çok iyi.

< You mend clocks better than you mend envelopes, child. Never mind.
> Saat tamirinde zarf tamirinden iyisin, yavrum. Boş ver.

< Still sealed. You might have cleared your name with this, and you left it sealed.
> Hâlâ mühürlü. Bununla adını temize çıkarabilirdin ama mühürlü bıraktın.

< She touches your cheek. Then she breaks the wax.
> Yanağına dokunuyor. Sonra mumu kırıyor.

< She reads it twice. It is only two lines long.
> İki kez okuyor. Yalnızca iki satır.

< I looked in that drawer every day for a year. I never thought to look behind it.
> Bir yıl boyunca her gün o çekmeceye baktım. Arkasına bakmak hiç aklıma gelmedi.

< Oh, the <i>stupid</i> man. Where did he go? Australia, I always imagined.
> Ah, <i>aptal</i> adam. Nereye gitti? Hep Avustralya’ya gittiğini düşünmüştüm.

< The white cottage by the sign. He has a telescope.
> Tabelanın yanındaki beyaz kulübe. Bir teleskobu var.

< Forty years. What on earth does one say?
> Kırk yıl. İnsan ne söyler ki?

< “Say yes. Start the clock, and he’ll know.”
> “Evet deyin. Saati çalıştırın, o anlar.”

< “Say what happened. It was only a wheel.”
> “Ne olduğunu söyleyin. Yalnızca bir çarktı.”

< With the whole coast listening? How vulgar. Show me what to push.
> Bütün kıyı dinlerken mi? Ne kaba. Neye basacağımı göster bana.

< Only a wheel. Yes. I find I can forgive a wheel. Show me what to push.
> Yalnızca bir çark. Evet. Bir çarkı affedebileceğimi görüyorum. Neye basacağımı göster bana.

< You put her hand on the pendulum, and take yours away.
> Elini sarkacın üstüne koyuyor, kendi elini çekiyorsun.

< Tick.
> Tik.

< The dial turns. The moon swings up into the morning, and the bell strikes six across the water.
> Kadran dönüyor. Ay sabaha doğru yükseliyor ve çan suyun üzerinden altıyı vuruyor.

< On the far shore a very small figure comes out of a white cottage, without a hat, and starts to run.
> Karşı kıyıda çok küçük bir siluet, şapkasız, beyaz bir kulübeden çıkıp koşmaya başlıyor.

< He gave me this pin the summer he built it. I shan’t be needing a keepsake now. Hold still.
> Bu tokayı bana saati yaptığı yaz vermişti. Artık bir hatıraya ihtiyacım olmayacak. Kıpırdama.

< Go. You have ninety-one steps, and he has a mile.
> Gidin. Sizin doksan bir basamağınız var, onun bir buçuk kilometresi.

< By seven the sale is off, since the moon turns out to be on loan, and every bidder wants a room for the wedding.
> Saat yediye doğru satış iptal ediliyor, çünkü ayın emanet olduğu anlaşılıyor; alıcıların hepsi de düğün için oda istiyor.

< It won’t pay for the whole roof. Your reward would cover the rest.
> Bütün çatıya yetmez. Ödülün gerisini karşılardı.

< Put it into the Halcyon
> Halcyon’a yatır

< Open a workshop of your own
> Kendi atölyeni aç

< Odile makes you a partner on the back of a menu. Your share is the tower and one bucket. The piano stays.
> Odile bir menünün arkasında seni ortak yapıyor. Payın kule ve bir kova. Piyano kalıyor.

< There’s an empty shop by the shore, with a north light. The roof can wait a summer, and Elias wants a job.
> Kıyıda, kuzeyden ışık alan boş bir dükkân var. Çatı bir yaz bekleyebilir, Elias da iş istiyor.

< You take your coffee to the balustrade. The road is dry until noon. Nothing is keeping you here.
> Kahveni korkuluğa götürüyorsun. Yol öğlene kadar kuru. Seni burada tutan hiçbir şey yok.

< Behind you, the terrace door opens. You know who you hope it is.
> Arkanda teras kapısı açılıyor. Kim olmasını umduğunu biliyorsun.

< It has been a night for mysteries rather than hearts. You find you don’t mind at all.
> Kalplerden çok gizemlerin gecesiydi. Hiç de dert etmediğini fark ediyorsun.

< Enjoy the morning by yourself
> Sabahın tadını tek başına çıkar

< I’ve written to Vienna. Nine years late, which in this family counts as hasty.
> Viyana’ya yazdım. Dokuz yıl gecikmeyle; bu ailede buna aceleci denir.

< It’s only a term. And I find I don’t want to go unless there’s someone to be insufferable to when I get back.
> Yalnızca bir dönem. Döndüğümde çekilmez olacağım biri yoksa gitmek istemediğimi fark ettim.

< Don’t put it in a letter.
> Bunu mektuba yazma.

< God, no. I’m saying it out loud, in daylight. I’m yours, if you’ll have me. I come with damp.
> Tanrım, hayır. Yüksek sesle, gün ışığında söylüyorum. Kabul edersen seninim. Rutubetiyle birlikte.

< Road’s safe till noon. I thought I’d tell you in person, since you don’t read signs.
> Yol öğlene kadar güvenli. Tabela okumadığın için bunu bizzat söyleyeyim dedim.

< And if I’m eleven minutes late?
> Ya on bir dakika geç kalırsam?

< Then I’ll be there with the boat. Any tide, {G_Moon_Name}. That’s me asking, by the way.
> O zaman tekneyle orada olurum. Her gelgitte, {G_Moon_Name}. Bu arada, bu bir teklif.

< I’d like the answer in under forty years.
> Cevabı kırk yıldan kısa sürede almak isterim.

< I’ve closed your file. You are no longer a person of interest.
> Dosyanı kapattım. Artık soruşturmanın ilgi odağı değilsin.

< Oh.
> Ah.

< Professionally. I had to close it, you see. There’s a rule about dinner.
> Mesleki açıdan. Kapatmam gerekiyordu, anlarsın. Akşam yemeğiyle ilgili bir kural var.

< I haven’t checked this. I haven’t any evidence at all. I just believe it, and it’s terrifying.
> Bunu kontrol etmedim. Elimde hiç delil yok. Sadece inanıyorum ve bu çok korkutucu.

< Listen to her. Not a second out.
> Dinle onu. Bir saniye bile şaşmıyor.

< Some people get a love story. You got to mend one, and it is keeping perfect time.
> Bazılarına bir aşk hikâyesi düşer. Sana birini tamir etmek düştü ve şimdi kusursuz işliyor.

< Answer with a kiss
> Bir öpücükle cevap ver

< Say yes, and watch the sun come up
> Evet de ve güneşin doğuşunu izle

< You set down the cup. You take hold of a lapel, as carefully as you have ever handled anything.
> Fincanı bırakıyorsun. Bir yakayı, hayatında tuttuğun her şeyden daha özenle kavrıyorsun.

< He starts to say something clever. You feel the exact moment when he forgets what it was.
> Zekice bir şey söylemeye başlıyor. Ne olduğunu unuttuğu anı tam olarak hissediyorsun.

< He tastes of salt. He holds you as he holds a boat against the current, as if he could do it all day.
> Tuz tadında. Seni akıntıya karşı bir tekneyi tuttuğu gibi tutuyor, bütün gün tutabilirmiş gibi.

< She keeps her eyes open for one second, out of habit. Then she closes them.
> Alışkanlıktan bir saniye gözlerini açık tutuyor. Sonra kapatıyor.

< Overhead the clock strikes the quarter, and then, quite soon it seems, the half.
> Yukarıda saat çeyreği vuruyor, sonra, pek çabuk gibi gelse de, buçuğu.

< For the first time in your life, you have no idea what time it is.
> Hayatında ilk kez saatin kaç olduğunu bilmiyorsun.

< Yes. There. That took one second.
> Evet. İşte. Bir saniye sürdü.

< {beloved}’s hand finds yours on the warm stone, and stays.
> {beloved} sıcak taşın üstünde elini buluyor ve bırakmıyor.

< woke up to 0 messages. assume you had a quiet night
> uyandım 0 mesaj. sakin bir gece geçirdin herhalde

< Caught a jewel thief. I own part of a hotel.
> Bir mücevher hırsızı yakaladım. Bir otelin bir kısmı benim.

< Caught a jewel thief. I’m opening a shop.
> Bir mücevher hırsızı yakaladım. Dükkân açıyorum.

< Also there’s someone called {beloved}.
> Bir de {beloved} diye biri var.

< I AM GETTING MY SWIMSUIT
> MAYOMU ALIYORUM

< I LEAVE YOU ALONE FOR ONE TIDE
> SENİ TEK BİR GELGİTLİK YALNIZ BIRAKTIM

< SHE SAID YES
> EVET DEDİ

< YOU HAVE SET THE THIRD WHEEL A LITTLE TIGHT
> ÜÇÜNCÜ ÇARKI BİRAZ SIKI AYARLAMIŞSIN

< THANK YOU
> TEŞEKKÜRLER
