< Lisle was up and about. The boy’s been playing. Her ladyship has soot on her gloves. They all lied.
> Lisle ayaktaymış. Oğlan çalıyormuş. Hanımefendinin eldivenlerinde is var. Hepsi yalan söyledi.

< Two of them lied about a bad habit. Who couldn’t let that violin reach Verrin?
> İkisi kötü bir alışkanlık hakkında yalan söyledi. O kemanın Verrin’e ulaşmasına kim izin veremezdi?

< Lisle, the dealer
> Tüccar Lisle

< Anton, the pupil
> Öğrenci Anton

< The Countess
> Kontes

< Very well! I stole a bottle of claret. But I earn nothing unless I value the thing.
> Pekâlâ! Bir şişe şarap çaldım. Ama o şeye değer biçmezsem tek kuruş kazanmam.

< I played it tonight while she dined. Just once. It sounded like a drawer. I thought I’d lost my gift.
> Bu gece o yemekteyken çaldım. Yalnızca bir kez. Çekmece gibi ses çıkardı. Yeteneğimi kaybettim sandım.

< Clues
> İpuçları

< You sold the real one in the spring. Tomorrow Lisle would have seen the copy. So you put it in the stove.
> Gerçeğini baharda sattınız. Yarın Lisle kopyayı görecekti. Siz de onu sobaya attınız.

< She waits until you are alone on the platform.
> Peronda yalnız kalana kadar bekliyor.

< It paid for three years of lessons. If he knew, he would give them up. He is that sort of fool.
> Üç yıllık derslerin parasını karşıladı. Bilse derslerden vazgeçerdi. O öyle bir aptaldır.

< I shall make no claim, Inspector. I only wanted it to be nobody’s fault.
> Hiçbir hak iddia etmeyeceğim, Komiser. Sadece bunun kimsenin suçu olmamasını istedim.

< “Then there has been no crime.”
> “O hâlde ortada bir suç yok.”

< “He deserves to know what it cost.”
> “Bunun neye mal olduğunu bilmeyi hak ediyor.”

< One may burn one’s own firewood. But tell him it was a copy. He thinks it was his playing.
> İnsan kendi odununu yakabilir. Ama ona bunun bir kopya olduğunu söyleyin. Kendi çalışından sanıyor.

< Does he? Oh, the poor child. Yes. At once.
> Öyle mi? Ah, zavallı çocuk. Evet. Hemen.

< She tells him under the station clock. He says nothing at all. Then he takes off his coat and puts it round her.
> Ona istasyon saatinin altında anlatıyor. Oğlan hiçbir şey söylemiyor. Sonra paltosunu çıkarıp kadının omuzlarına sarıyor.

< You still have the pawn ticket. It runs until Friday, and Mr Lisle would do a great deal to keep that claret quiet.
> Rehin makbuzu hâlâ sende. Cumaya kadar geçerli ve Bay Lisle o şarap meselesini örtbas etmek için çok şey yapar.

< What do I put in the report?
> Rapora ne yazayım?

< Delayed by snow.
> Kar nedeniyle gecikme.
