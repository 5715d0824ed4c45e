< The Duchess of Marle receives forty invitations a week and accepts none. You are the reason she is thought so witty.
> Marle Düşesi haftada kırk davet alır ve hiçbirini kabul etmez. Onun bu kadar nüktedan sanılmasının sebebi sensin.

< Lord Ashby again. That is twelve times he has asked to see my ferns. I have no ferns.
> Yine Lord Ashby. Eğrelti otlarımı görmek için on ikinci kez izin istiyor. Eğrelti otum yok benim.

< Refuse him, Miss Finch. And do it so that it takes.
> Onu reddedin, Bayan Finch. Hem de bir daha istemeyeceği şekilde.

< “The ferns are not at home.”
> “Eğrelti otları evde değiller.”

< “No.”
> “Hayır.”

< Eloquence
> Hitabet

< You add that they are in mourning for a geranium. His answer comes within the hour, with a wreath.
> Bir sardunya için yasta olduklarını da ekliyorsun. Cevabı bir saat içinde, bir çelenkle geliyor.

< His answer comes within the hour. <i>“Your shortest yet, and I have read it nine times. Are you unwell?”</i>
> Cevabı bir saat içinde geliyor. <i>“Bugüne kadarki en kısası ve dokuz kez okudum. Rahatsız mısınız?”</i>

< You put it with the others, in the drawer where you are not keeping them.
> Onu ötekilerin yanına, saklamadığın mektupların durduğu çekmeceye koyuyorsun.

< Lord Ashby, miss. I told him that Her Grace was out, and he said “Oh, good.”
> Lord Ashby, hanımım. Düşes Hazretleri’nin evde olmadığını söyledim, o da “Ah, ne güzel,” dedi.

< Forgive me. I sat beside the Duchess at dinner on Tuesday, and quoted her own letter to her.
> Bağışlayın. Salı akşamı yemekte Düşes’in yanında oturdum ve ona kendi mektubundan alıntı yaptım.

< She asked if it was Latin. So I have come to find who it is that I’ve been in love with since Easter.
> Latince mi olduğunu sordu. Ben de Paskalya’dan beri âşık olduğum kişinin kim olduğunu bulmaya geldim.

< There is ink on your second finger. He is taking great care not to look at it.
> Orta parmağında mürekkep var. Ona bakmamak için büyük özen gösteriyor.

< “I only sharpen the pens, my lord.”
> “Ben yalnızca kalemleri açarım, lordum.”

< “You keep spelling fern with two Rs.”
> “Eğreltiyi hep iki l’yle yazıyorsunuz.”

< Then they are the sharpest in England, and I have the scars.
> O hâlde İngiltere’nin en sivri kalemleri onlar, yara izleri de bende.

< Only since I found that you would write back to correct it.
> Yalnızca düzeltmek için cevap yazacağınızı fark ettiğimden beri.

< I have thirty pounds a year and no family. You would be laughed at.
> Yılda otuz sterlinim var ve ailem yok. Size gülerler.

< By you, I hoped. Daily.
> Sizin gülmenizi umuyordum. Her gün.

< Write him one letter in your own name
> Ona kendi adınla tek bir mektup yaz

< “You may ask a thirteenth time.”
> “On üçüncü kez sorabilirsiniz.”

< You sit down, and he stands at the window with his hat. For the first time in your life you cannot think of a word.
> Oturuyorsun, o da şapkası elinde pencerenin önünde duruyor. Hayatında ilk kez aklına tek kelime gelmiyor.

< <i>“Miss Finch regrets nothing.”</i> You blot it, and carry it the four steps yourself.
> <i>“Bayan Finch hiç mi hiç üzgün değildir.”</i> Mürekkebi kurutup dört adımı kendin taşıyorsun.

< He reads it once. He turns out to have nothing clever to say either, and there is a better use for the silence.
> Bir kez okuyor. Onun da söyleyecek zekice bir şeyi yokmuş meğer; sessizliği değerlendirmenin daha güzel bir yolu var.

< I shall go home and do it at once. No, I have a pencil. May I lean on your desk?
> Eve gidip hemen yapacağım. Hayır, kurşun kalemim var. Masanıza yaslanabilir miyim?

< At last. Do you know how tiresome it is, pretending to mistake English for Latin?
> Nihayet. İngilizceyi Latinceyle karıştırıyormuş gibi yapmanın ne kadar yorucu olduğunu biliyor musunuz?

< For a wedding present, she sends ferns.
> Düğün hediyesi olarak eğrelti otları gönderiyor.
