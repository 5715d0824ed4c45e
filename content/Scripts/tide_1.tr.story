< You like the tide. It says what it’s going to do, a year ahead, in a small blue book. Then it does it.
> Gelgiti seversin. Ne yapacağını bir yıl önceden, küçük mavi bir kitapta söyler. Sonra da yapar.

< THERE IS A WOMAN ON THE CAUSEWAY
> ISLAK YOLDA BİR KADIN VAR

< It’s gone seven. Nobody’s that daft.
> Saat yediyi geçti. Kimse o kadar kafasız değildir.

< SHE HAS STOPPED TO LOOK AT THE CLOCK
> SAATE BAKMAK İÇİN DURDU

< I LIKE HER
> ONU SEVDİM

< You have fetched in thirty-four people from this road. They shout, or they cry, or they ask for the manager.
> Bu yoldan otuz dört kişiyi topladın. Ya bağırırlar ya ağlarlar ya da müdürü görmek isterler.

< Number thirty-five is ankle deep, holding her toolbox over her head, and frowning at the tower as if it had a cough.
> Otuz beşinci, ayak bileklerine kadar suda, alet çantasını başının üstünde tutmuş, kuleye öksürüyormuş gibi kaşlarını çatarak bakıyor.

< Say something about the sign
> Tabela hakkında bir şey söyle

< Ship the oars and just look, for a second
> Kürekleri çek ve bir saniye sadece bak

< Hesitancy
> Tereddüt

< You had four hundred yards to think of something, and that was it.
> Bir şey düşünmek için dört yüz adımın vardı ve bulabildiğin buydu.

< Courage
> Cesaret

< The sun is going down behind her. You lose a stroke. You have not lost a stroke since you were nine.
> Güneş arkasında batıyor. Bir kürek darbesini kaçırıyorsun. Dokuz yaşından beri hiç kürek darbesi kaçırmamıştın.

< Then you say something about the sign.
> Sonra tabela hakkında bir şey söylüyorsun.

< It said the road was safe until seven.
> Yolun yediye kadar güvenli olduğu yazıyordu.

< She hands you her toolbox and <i>runs</i>. You row alongside with her shoe, and your whole life feels slightly off course.
> Alet çantasını sana verip <i>koşuyor</i>. Elinde ayakkabısıyla yanında kürek çekiyorsun ve bütün hayatın biraz rotasından çıkmış gibi geliyor.

< She takes your hand. There are tiny scars on her fingertips. You think about them for the rest of the evening.
> Elini tutuyor. Parmak uçlarında minik yara izleri var. Akşamın geri kalanında onları düşünüyorsun.

< Later you find a brass screw in the bottom of the boat, no bigger than a seed.
> Sonra teknenin dibinde, bir tohumdan büyük olmayan pirinç bir vida buluyorsun.

< Take it up to her now
> Hemen yukarı, ona götür

< Keep it. You’ll need a reason tomorrow.
> Sakla. Yarın bir bahaneye ihtiyacın olacak.

< You get as far as the ninetieth step. She is talking to the clock, low and kind, the way you talk to the boat.
> Doksanıncı basamağa kadar çıkabiliyorsun. Saatle konuşuyor, alçak sesle ve şefkatle; senin tekneyle konuştuğun gibi.

< You leave the screw on the stair, and go down with your heart banging like a loose shutter.
> Vidayı basamağa bırakıp kalbin gevşek bir kepenk gibi çarparak aşağı iniyorsun.

< It goes into your top pocket. You are aware that this is how your grandfather started.
> Göğüs cebine giriyor. Dedenin de böyle başladığının farkındasın.

< You open the blue book at Saturday. High water, low water, sunset, moon.
> Mavi kitabı cumartesi sayfasından açıyorsun. Yüksek su, alçak su, gün batımı, ay.

< In the margin, in pencil, you add <i>7.11</i>.
> Kenar boşluğuna kurşun kalemle <i>7.11</i> ekliyorsun.
