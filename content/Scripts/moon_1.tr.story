< The letter came on a Tuesday, and it was heavier than a letter ought to be.
> Mektup bir salı günü geldi ve bir mektubun olması gerekenden ağırdı.

< Break the seal
> Mührü kır

< <i>“My clock has been stopped for forty years. On Sunday I must sell it. I should like to hear it once more.”</i>
> <i>“Saatim kırk yıldır durmuş vaziyette. Pazar günü onu satmak zorundayım. Bir kez daha çaldığını duymak isterdim.”</i>

< <i>“I enclose the only key. Odile Varenne, Hotel Halcyon.”</i>
> <i>“Tek anahtarı ekte gönderiyorum. Odile Varenne, Halcyon Oteli.”</i>

< You pick a crumb of soft green wax from the key’s teeth, hang it round your neck, and consult the mirror.
> Anahtarın dişlerinden yumuşak, yeşil bir mum kırıntısı ayıklıyor, anahtarı boynuna asıyor ve aynaya danışıyorsun.

< Golden
> Buğday

< Fair
> Açık

< Deep
> Esmer

< Continue
> Devam et

< Chestnut waves
> Kestane dalgalar

< A sharp black bob
> Keskin, siyah küt kesim

< Copper curls
> Bakır bukleler

< What name is painted on your toolbox?
> Alet çantanın üstünde hangi isim yazıyor?

< {G_Moon_Name}, restorer of clocks. Punctual in theory.
> {G_Moon_Name}, saat ustası. Teoride dakik.

< Saturday, dusk. The Halcyon stands on its rock at the end of a mile of wet stone.
> Cumartesi, alacakaranlık. Halcyon, bir buçuk kilometrelik ıslak taş yolun ucunda, kayasının üstünde duruyor.

< You are halfway across when you notice that the road is getting narrower.
> Yolu yarılamışken yolun daraldığını fark ediyorsun.

< There’s a sign, you know. Back on the shore. Quite a big one.
> Bir tabela var, biliyor musun? Kıyıda. Epey de büyük.

< A man is rowing along beside you, in what was recently a field of sand.
> Az önce kumsal olan yerde, bir adam yanı başında kürek çekiyor.

< It said the road was safe until seven.
> Yolun yediye kadar güvenli olduğu yazıyordu.

< It’s eleven minutes past. What is it you do?
> Yediyi on bir geçiyor. Sen ne iş yaparsın?

< I would rather not say.
> Söylemesem daha iyi.

< Take his hand and climb aboard
> Elini tut ve tekneye bin

< Do the sums, and race the tide
> Hesabını yap, gelgitle yarış

< Idris grows closer
> Idris yakınlaşıyor

< His hand is warm and rough. He lifts your toolbox in first, as if he knew which of you to rescue.
> Eli sıcak ve nasırlı. Önce alet çantanı alıyor, sanki hanginizi kurtarması gerektiğini biliyormuş gibi.

< Clocks. It’s written on the lid. I won’t tell anyone.
> Saatler. Kapağında yazıyor. Kimseye söylemem.

< Nerve
> Cüret

< Six hundred yards, an inch a minute. Mind my toolbox.
> Altı yüz adım, dakikada bir parmak. Alet çantama dikkat et.

< You win by one shoe. He fishes it out and hands it back with something close to respect.
> Bir ayakkabı farkıyla kazanıyorsun. Ayakkabıyı sudan çıkarıp saygıya yakın bir şeyle sana uzatıyor.

< Idris. I do the boats, the post, and the guests who can’t read signs.
> Idris. Teknelere, postaya ve tabela okuyamayan misafirlere ben bakarım.

< So she’s really selling the moon.
> Demek ayı gerçekten satıyor.

< You don’t approve?
> Onaylamıyor musun?

< I think people should only sell what’s theirs. Mind the step.
> Bence insan yalnızca kendine ait olanı satmalı. Basamağa dikkat.

< The lobby has forty feet of marble, six palms, and three buckets catching drips.
> Lobide on iki metrelik mermer, altı palmiye ve damlayan suyu toplayan üç kova var.

< Welcome to the Halcyon. The buckets are original.
> Halcyon’a hoş geldin. Kovalar orijinaldir.

< Theo Varenne. Heir, pianist and, since Thursday, the plumber.
> Theo Varenne. Varis, piyanist ve perşembeden beri tesisatçı.

< “They’re dripping in three-four time.”
> “Üç dörtlük ölçüyle damlıyorlar.”

< “How bad are the debts?”
> “Borçlar ne kadar kötü?”

< Theo grows closer
> Theo yakınlaşıyor

< <i>Thank</i> you. I spent an hour arranging them and nobody noticed.
> <i>Teşekkür</i> ederim. Onları dizmek için bir saat uğraştım, kimse fark etmedi.

< He looks at you properly. Under the charm, he has not slept in a week.
> Sana ilk kez dikkatle bakıyor. O çekiciliğin altında bir haftadır uyumamış biri var.

< Wit
> Zekâ

< Pale squares on the walls. You’ve sold the paintings already.
> Duvarlarda soluk kareler. Tabloları çoktan satmışsınız.

< We tell the guests they’re away being cleaned. I would do almost anything to keep this place.
> Misafirlere temizliğe gittiklerini söylüyoruz. Burayı elde tutmak için neredeyse her şeyi yaparım.

< By the stairs, under a glass dome, sits a white ball the size of an apple. It has all the fire of a boiled egg.
> Merdivenin yanında, cam bir fanusun altında elma büyüklüğünde beyaz bir top duruyor. Haşlanmış yumurta kadar ateşi var.

< A copy, madam, for the bidders. Glass. Kindly do not breathe on it.
> Bir kopya, hanımefendi, alıcılar için. Cam. Lütfen üstüne nefes vermeyin.

< Crispin Pell, of Pell and Pell. I am both. And you must be the mechanic.
> Crispin Pell, Pell ve Pell’den. İkisi de benim. Siz de tamirci olmalısınız.

< She is the <i>surgeon</i>, Mr Pell. You are merely the undertaker.
> O bir <i>cerrah</i>, Bay Pell. Siz ise yalnızca cenazecisiniz.

< Come here, child. It is a zodiac clock, and it has opinions. What is your sign?
> Gel buraya, yavrum. Bu bir burç saati ve kendi fikirleri var. Senin burcun ne?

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

< I thought as much. It will like you.
> Ben de öyle tahmin etmiştim. Seni sevecek.

< “Why did you never have it mended?”
> “Neden hiç tamir ettirmediniz?”

< “What happened just before it stopped?”
> “Durmadan hemen önce ne oldu?”

< The man who built it went away. It stopped that same night. I thought that showed loyalty.
> Onu yapan adam gitti. Saat de aynı gece durdu. Bunu bir vefa sanmıştım.

< She says it lightly, the way people carry things they have carried a long time.
> Bunu hafifçe söylüyor, insanın çok uzun zamandır taşıdığı yükleri taşıdığı gibi.

< Nothing. I was expecting a letter from the man who built it, and nothing happened at all.
> Hiçbir şey. Onu yapan adamdan bir mektup bekliyordum ve hiçbir şey olmadı.

< Good clocks do not stop for nothing. You file that away.
> İyi saatler boşuna durmaz. Bunu bir kenara not ediyorsun.

< We go up at midnight, all of us, to say goodbye to it. Until then the tower is yours.
> Gece yarısı hep birlikte ona veda etmek için yukarı çıkacağız. O zamana kadar kule senin.

< Ninety-one steps up, you unlock a glass case as tall as a door, and forget to breathe.
> Doksan bir basamak çıkınca kapı boyunda bir cam kasanın kilidini açıyor ve nefes almayı unutuyorsun.

< The real moon is nothing like the copy. At the least touch of light it throws green fire across the ceiling.
> Gerçek ay kopyaya hiç benzemiyor. En ufak ışıkta tavana yeşil ateşler saçıyor.

< Hello, you. Now, where does it hurt?
> Selam sana, güzelim. Söyle bakalım, neren ağrıyor?

< Put your ear to the frame and listen
> Kulağını gövdeye daya ve dinle

< Climb out along the beam for a look
> Bakmak için kirişin üstünde ilerle

< You lean on the great wheel. Deep inside, something rustles. Brass does not rustle.
> Büyük çarka yaslanıyorsun. Derinlerde bir şey hışırdıyor. Pirinç hışırdamaz.

< High over the stairwell, you spot a pale corner caught behind the wheels, just out of reach.
> Merdiven boşluğunun çok yukarısında, çarkların arkasına sıkışmış, uzanamayacağın kadar uzakta soluk bir köşe görüyorsun.

< That will mean taking half the works apart. For now you tighten the moon’s loose cradle until it fits like a skin.
> Bunun için mekanizmanın yarısını sökmek gerekecek. Şimdilik ayın gevşek yuvasını, bir ten gibi oturana dek sıkıştırıyorsun.

< It seems rude to leave her staring. You drape your yellow duster over her, lock the case, and go down.
> Onu öyle bakakalmış bırakmak kabalık olur. Sarı toz bezini üstüne örtüyor, kasayı kilitliyor ve aşağı iniyorsun.

< You meet nobody on the stairs.
> Merdivenlerde kimseyle karşılaşmıyorsun.

< Your attic has a leak, a view, and the only bar of signal on the island.
> Çatı katındaki odanda bir sızıntı, bir manzara ve adadaki tek çekim çizgisi var.

< are you alive. is it haunted. is anyone handsome
> hayatta mısın. perili mi. yakışıklı biri var mı

< Yes, probably, and I’m here to work.
> Evet, galiba ve ben buraya çalışmaya geldim.

< so TWO of them
> yani İKİ tane

< There’s a ball. Madame Varenne has sent up dresses.
> Bir balo var. Madam Varenne elbise göndermiş.

< {ToLower(G_Moon_Name)} if you go in the waistcoat i will swim there
> {ToLower(G_Moon_Name)} o yelekle gidersen yüzerek gelirim oraya

< Dusty rose
> Gül kurusu

< The midnight gown
> Gece mavisi tuvalet

< Make an entrance
> Gösterişli bir giriş

< The waistcoat, and let her swim
> Yelek olsun, Juno yüzsün

< By ten, a storm has the island by the collar, and sixty bidders are pretending not to price the chandeliers.
> Saat ona doğru bir fırtına adayı yakasından yakalamış; altmış alıcı da avizelere fiyat biçmiyormuş gibi yapıyor.

< You come down the stairs wearing the night sky. The talk stops one table at a time.
> Merdivenlerden gece göğünü giyinmiş olarak iniyorsun. Konuşmalar masa masa susuyor.

< At the piano, Theo turns to stare. The waltz, oddly, does not miss a note.
> Piyanonun başındaki Theo dönüp sana bakakalıyor. Vals, tuhaftır, tek notayı bile kaçırmıyor.

< Two people hand you their empty glasses. You keep the olives.
> İki kişi sana boş kadehlerini uzatıyor. Zeytinleri sen alıyorsun.

< The rose silk smells of cedar and remembers how to dance better than you do.
> Gül rengi ipek sedir kokuyor ve dans etmeyi senden iyi hatırlıyor.

< You’ve touched that key eleven times since you came in. A thief would thank you for the directions.
> İçeri girdiğinden beri o anahtara on bir kez dokundun. Bir hırsız yol tarifi için teşekkür ederdi.

< Noor Haddad. I’m with the insurers. I go to parties and expect the worst.
> Noor Haddad. Sigortacılardanım. Partilere gider, en kötüsünü beklerim.

< “You watched me long enough to count?”
> “Sayacak kadar uzun mu izledin beni?”

< “Insurers don’t come out in storms for nothing.”
> “Sigortacılar fırtınada boşuna yola çıkmaz.”

< Noor grows closer
> Noor yakınlaşıyor

< It’s my job. I don’t usually enjoy it this much.
> İşim bu. Genelde bu kadar hoşuma gitmez.

< Three country sales in two years. Each time the best piece turned out, afterwards, to be a fake.
> İki yılda üç konak satışı. Her seferinde en değerli parçanın sonradan sahte olduğu anlaşıldı.

< The next waltz begins. Theo lifts an eyebrow at you. Beyond the glass, Idris is fighting a shutter in the rain.
> Yeni bir vals başlıyor. Theo sana kaşını kaldırıyor. Camın ötesinde Idris yağmurun altında bir kepenkle boğuşuyor.

< Steal the pianist for one dance
> Piyanisti bir danslığına kaçır

< Bring Theo a drink
> Theo’ya bir içki götür

< Help Idris with the shutter
> Kepenk için Idris’e yardım et

< Watch the room with Noor
> Noor’la salonu gözle

< Can the band spare you?
> Orkestra sensiz idare edebilir mi?

< Keep a secret?
> Sır tutabilir misin?

< He stands up. The keys go on playing without him.
> Ayağa kalkıyor. Tuşlar onsuz çalmaya devam ediyor.

< He dances the way he talks, lightly and half a beat from disaster. Then he stops talking.
> Konuştuğu gibi dans ediyor: hafifçe ve felaketin yarım vuruş gerisinde. Sonra konuşmayı kesiyor.

< I’ve been saying goodbye to this room all week. It’s very inconvenient to be happy in it.
> Bütün hafta bu salona veda ettim. Burada mutlu olmanın hiç sırası değil.

< His hand tightens at your back. For three minutes, nothing in the world is for sale.
> Eli belinde sıkılaşıyor. Üç dakika boyunca dünyada satılık hiçbir şey yok.

< Then he glances at his watch, kisses your knuckles, and slips out by the side door.
> Sonra saatine bir göz atıyor, parmaklarını öpüyor ve yan kapıdan sıvışıyor.

< An angel. Stand just there, would you? You improve the view and hide the damp.
> Bir melek. Tam şurada dur, olur mu? Hem manzarayı güzelleştiriyorsun hem de rutubeti saklıyorsun.

< A little later the stool is empty. Strangely, the music has not stopped.
> Biraz sonra tabure boş. İşin tuhafı, müzik durmamış.

< You put your shoulder next to his, and the bolt shoots home.
> Omzunu onunkinin yanına dayıyorsun ve sürgü yerine oturuyor.

< That’s twice you’ve got wet in front of me. Go in. I’ve something to see to.
> Önümde ikinci kez ıslandın. İçeri gir. Halletmem gereken bir iş var.

< He takes his lantern and goes, towards the foot of the tower.
> Fenerini alıp kulenin dibine doğru gidiyor.

< Two bankrupts, one bigamist, and a bishop with a spoon in his sock. Your turn.
> İki müflis, bir çift eşli ve çorabında kaşık saklayan bir piskopos. Sıra sende.

< No pianist, no boatman, no auctioneer. And it’s only a quarter past ten.
> Ne piyanist var ne kayıkçı ne de mezatçı. Ve saat daha onu çeyrek geçiyor.

< At midnight Odile leads the way up, on Theo’s arm. You go ahead with the key.
> Gece yarısı Odile, Theo’nun koluna girmiş, yukarı çıkmaya öncülük ediyor. Sen anahtarla önden gidiyorsun.

< The case is locked, just as you left it.
> Kasa, bıraktığın gibi kilitli.

< There is nothing in it but a bare brass cradle.
> İçinde çıplak, pirinç bir yuvadan başka hiçbir şey yok.

< No. No, she was right <i>there</i>.
> Hayır. Hayır, tam <i>şuradaydı</i>.

< Nobody move. The lock isn’t scratched. How many keys are there?
> Kimse kıpırdamasın. Kilitte çizik yok. Kaç anahtar var?

< One. There has only ever been one.
> Bir. Hep bir taneydi.

< Everybody is careful not to look at your neck.
> Herkes senin boynuna bakmamaya özen gösteriyor.

< Two million in opal, left under a duster like a budgerigar! She is either a fool or a thief.
> İki milyonluk opal, muhabbet kuşu gibi bir toz bezinin altına bırakılmış! Bu kadın ya aptal ya da hırsız.

< That’s enough, Pell.
> Bu kadarı yeter, Pell.

< “Search me. Then apologise.”
> “Üstümü arayın. Sonra da özür dileyin.”

< “Would a thief lock up, and keep the key?”
> “Bir hırsız kilitleyip anahtarı üstünde mi tutar?”

< I have had my hands inside clocks worth more than this island. I have never kept so much as a screw.
> Bu adadan daha değerli saatlerin içine elimi soktum. Bir vida bile almadım.

< Your voice shakes. You let it. Odile gives you the smallest nod.
> Sesin titriyor. Bırakıyorsun, titresin. Odile sana belli belirsiz başını sallıyor.

< I’d have broken the glass. Then it could have been anyone.
> Camı kırardım. O zaman herkes yapmış olabilirdi.

< Noor writes something down. You think she underlines it.
> Noor bir şey not ediyor. Altını çizdiğini düşünüyorsun.

< No boat can land in this. The road clears at six, and the police will be on it.
> Bu havada hiçbir tekne yanaşamaz. Yol altıda açılır, polis de yolda olur.

< I’ll have to give them a name. At present I only have yours.
> Onlara bir isim vermem gerekecek. Şu an elimde yalnızca seninki var.

< Six hours. You sit on the bed in the dark and listen to the leak keep time.
> Altı saat. Karanlıkta yatağın kenarına oturup sızıntının tempo tutmasını dinliyorsun.

< I KNOW YOU DID NOT TAKE IT
> ONU SENİN ALMADIĞINI BİLİYORUM

< Who is this?
> Kimsin sen?

< SOMEONE WHO WAS WATCHING THE TOWER
> KULEYİ İZLEYEN BİRİ

< ALSO IT WAS NEVER HERS TO SELL
> AYRICA SATMAK ONUN HAKKI DEĞİLDİ HİÇ
