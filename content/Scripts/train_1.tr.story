< The Verrin sleeper has been stuck in a drift since eleven. At midnight, somebody screams in first class.
> Verrin yataklı treni saat on birden beri bir kar yığınına saplanmış durumda. Gece yarısı birinci mevkide biri çığlık atıyor.

< Sorry, Inspector. I know it’s your night off. It’s a violin, and it’s worth more than the train.
> Kusura bakmayın, Komiserim. Bu gece izinli olduğunuzu biliyorum. Bir keman söz konusu ve trenden daha değerli.

< Gone from the Countess’s compartment. The case is still there. Three passengers, and no tracks in the snow.
> Kontes’in kompartımanından kaybolmuş. Kutusu hâlâ orada. Üç yolcu var ve karda hiç iz yok.

< Question the dealer
> Tüccarı sorgula

< Question the Countess
> Kontes’i sorgula

< Question the pupil
> Öğrenciyi sorgula

< The sergeant’s notes are brief, and smell of cocoa.
> Çavuşun notları kısa ve kakao kokuyor.

< I took a powder at ten and slept like a bishop. I heard nothing.
> Saat onda bir toz ilaç alıp piskopos gibi uyudum. Hiçbir şey duymadım.

< A pity. I was to value it in Verrin for the insurance. She has put me off three times.
> Yazık. Sigorta için Verrin’de ona değer biçecektim. Beni üç kez erteledi.

< His slippers are wet, and there is a corkscrew in his dressing gown.
> Terlikleri ıslak ve sabahlığının cebinde bir tirbuşon var.

< The sergeant has underlined her title twice.
> Çavuş, kadının unvanının altını iki kez çizmiş.

< I sat here in the dining car from nine, by the stove. I have not stirred.
> Saat dokuzdan beri burada, yemekli vagonda, sobanın yanında oturdum. Yerimden kıpırdamadım.

< It was my husband’s. I would sooner sell my teeth.
> Kocamındı. Onu satacağıma dişlerimi satarım.

< Her pearls are paste. There is soot on her glove, and a curl of thin wire caught in her shawl.
> İncileri taklit. Eldiveninde is var, şalına da ince bir tel kıvrımı takılmış.

< Under “occupation”, the sergeant has written “thin”.
> Çavuş “meslek” hanesine “sıska” yazmış.

< I haven’t touched it since spring. She stopped letting me. She pays my fees, so I don’t ask.
> Bahardan beri elimi sürmedim. Artık izin vermiyor. Okul ücretimi o ödüyor, o yüzden soru sormuyorum.

< There is a fresh red mark under his jaw, just where a violin would rest.
> Çenesinin altında, tam kemanın yaslanacağı yerde taze, kırmızı bir iz var.

< There’s time to look at one thing before the plough gets here. The guard’s van is locked.
> Kar küreme aracı gelmeden tek bir şeye bakacak vakit var. Kondüktör vagonu kilitli.

< Unlock the guard’s van
> Kondüktör vagonunun kilidini aç

< Rake out the dining-car stove
> Yemekli vagonun sobasını karıştır

< Clues
> İpuçları

< One crate of claret, one bottle short, and slipper prints. So much for Mr Lisle’s sleeping powder.
> Bir kasa kırmızı şarap, bir şişesi eksik, bir de terlik izleri. Bay Lisle’ın uyku ilacı buymuş demek.

< And in the Countess’s trunk, a pawn ticket, dated April. <i>One violin.</i> She has paid the conservatory ever since.
> Kontes’in sandığında da nisan tarihli bir rehin makbuzu. <i>Bir keman.</i> O günden beri konservatuvarın parasını ödüyor.

< Four little metal tuners, and a flake of orange varnish. It’s the kind they use in factories.
> Dört küçük metal akort mandalı ve bir parça turuncu vernik. Fabrikalarda kullanılan türden.

< The train shudders and begins to move. Verrin is forty minutes away.
> Tren sarsılıp hareket etmeye başlıyor. Verrin’e kırk dakika var.
