< first_scene
> first_scene

< You run the bakery on Quay Street. Sam runs the coffee bar next door. You share a wall, an awning and a grudge.
> Quay Street’teki fırını sen işletiyorsun. Yan taraftaki kahve barını da Sam. Bir duvarı, bir tenteyi ve bir kini paylaşıyorsunuz.

< have you seen the paper. DON’T look at the paper
> gazeteyi gördün mü. gazeteye SAKIN bakma

< “Mrs Crane will today review Quay Street’s sweethearts, whose two little shops beat as one”
> “Bayan Crane bugün, iki küçük dükkânı tek yürek gibi atan Quay Street’in sevgililerini değerlendirecek”

< Our two little WHAT
> İki küçük NEYİMİZ

< she’s closed four restaurants this year. but she LOVES love
> bu yıl dört restoran kapattırdı. ama aşka BAYILIYOR

< I’ll ring them and correct it.
> Arayıp düzelttireceğim.

< Is it too late to emigrate?
> Yurt dışına kaçmak için çok mu geç?

< she just got off the bus babe
> otobüsten az önce indi canım

< I want it known that I would rather be closed down.
> Kayıtlara geçsin: dükkânımın kapanmasını yeğlerim.

< Your rent’s gone up too, hasn’t it?
> Senin de kiran arttı, değil mi?

< …How long have we been together?
> …Ne zamandır birlikteyiz?

< “Two years. You cried at my brioche.”
> “İki yıldır. Briyoşumu yerken ağlamıştın.”

< “A week, and it’s going badly.”
> “Bir haftadır ve hiç iyi gitmiyor.”

< Spark
> Kıvılcım

< It was hay fever. It was one time. How do you even know about that?
> Saman nezlesiydi. Bir kereydi. Sen bunu nereden biliyorsun?

< Good. Stick close to the truth.
> Güzel. Gerçeğe yakın dur.

< I do not want a menu. Bring me the one thing that tastes of the two of you.
> Menü istemiyorum. Bana ikinizin tadını taşıyan tek bir şey getirin.

< Lemon tart and black coffee
> Limonlu tart ve sade kahve

< A cardamom bun and a flat white
> Kakuleli çörek ve flat white

< Sharp, and bitter, and each makes the other bearable. Yes. I was married for thirty years.
> Keskin ve acı; biri ötekini katlanılır kılıyor. Evet. Otuz yıl evli kaldım.

< Far softer than it looks. I suspect that goes for the young man too.
> Göründüğünden çok daha yumuşak. Sanırım bu genç bey için de geçerli.

< Now, sir. What did you first notice about her?
> Şimdi, beyefendi. Onda ilk neyi fark ettiniz?

< You brace yourself. He has a list. He has read you parts of it through the wall.
> Kendini hazırlıyorsun. Bir listesi var. Bazı kısımlarını duvarın ardından sana okudu.

< She sings at four in the morning, when she thinks the street’s empty. Flat. Always the same song.
> Sabahın dördünde, sokağı boş sandığında şarkı söylüyor. Detone. Hep aynı şarkı.

< I don’t need to open till seven. I’ve been coming in at four since March.
> Yediden önce açmam gerekmiyor. Marttan beri saat dörtte geliyorum.

< Take his hand, for the critic
> Eleştirmen için elini tut

< Whisper, “Nice touch.”
> Fısılda: “Hoş dokunuş.”

< His thumb moves over an old oven burn on your wrist, as though he already knew where it was.
> Başparmağı bileğindeki eski bir fırın yanığının üstünde geziniyor, sanki yerini zaten biliyormuş gibi.

< Mrs Crane has been looking at her plate for some time. Neither of you lets go.
> Bayan Crane bir süredir tabağına bakıyor. İkiniz de elinizi çekmiyorsunuz.

< Yes. Made it up on the spot.
> Evet. Anında uydurdum.

< That night, wiping down, you catch yourself humming. You stop.
> O gece tezgâhı silerken kendini mırıldanırken yakalıyorsun. Susuyorsun.

< On the other side of the wall, very quietly, somebody finishes the line.
> Duvarın öbür tarafında, çok sessizce, biri dizeyi tamamlıyor.
