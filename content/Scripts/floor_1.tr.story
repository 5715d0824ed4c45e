< Marlowe Court has twelve floors. The stairs between six and seven take slightly too long. Nobody mentions it.
> Marlowe Court on iki katlı. Altıyla yedi arasındaki merdivenler biraz fazla uzun sürüyor. Kimse bundan söz etmiyor.

< It is your third night as porter. At three, the desk phone lights up.
> Kapıcı olarak üçüncü gecen. Saat üçte masadaki telefonun ışığı yanıyor.

< Sorry to bother you. Could you send the lift up? It never stops here.
> Rahatsız ettiğim için kusura bakmayın. Asansörü yukarı gönderebilir misiniz? Burada hiç durmuyor.

< Of course. Which floor?
> Elbette. Hangi kat?

< Don’t answer
> Cevap verme

< Composure
> Soğukkanlılık

< The one above six.
> Altının bir üstü.

< Seven?
> Yedi mi?

< No.
> Hayır.

< I can see that you’ve read it.
> Okuduğunuzu görebiliyorum.

< The last porter left a note in the drawer. It says, “Do not tell her your name.”
> Önceki kapıcı çekmecede bir not bırakmış. Şöyle yazıyor: “Ona adını söyleme.”

< You’re new. You have a kind way of sitting. What should I call you?
> Yenisiniz. Oturuşunuzda bir incelik var. Size ne diye hitap edeyim?

< Keep your name to yourself
> Adını kendine sakla

< Tell her
> Söyle

< He left you a note, didn’t he.
> Size bir not bıraktı, değil mi.

< It’s on my badge, if you can see me.
> Yaka kartımda yazıyor, beni görebiliyorsanız.

< So it is. Thank you. Mine wore out.
> Öyleymiş. Teşekkürler. Benimki silindi.

< Never mind about sending it up. I’ve sent it down.
> Yukarı göndermeyi boş verin. Ben aşağı gönderdim.

< At the end of the corridor, the doors slide open. You do not remember leaving the desk.
> Koridorun sonunda kapılar kayarak açılıyor. Masadan kalktığını hatırlamıyorsun.

< Between 6 and 7 there is a button you have polished three times and never seen.
> 6 ile 7 arasında, üç kez parlattığın ama hiç görmediğin bir düğme var.

< Press it
> Bas

< The doors open on your own corridor. Your own desk. Somebody is sitting at it, with her back to you.
> Kapılar kendi koridoruna açılıyor. Kendi masana. Birisi sırtı sana dönük, orada oturuyor.

< I was the porter in 1974. I only came up to help someone. Would you mind the floor for a minute?
> 1974’te kapıcı bendim. Sadece birine yardım etmek için yukarı çıkmıştım. Bir dakikalığına bu kata göz kulak olur musunuz?

< Hold the door, and do not step out
> Kapıyı tut ve dışarı adım atma

< Step out
> Dışarı çık

< I can’t leave the lift, madam. But there’s room for two.
> Asansörden çıkamam, hanımefendi. Ama iki kişilik yer var.

< The carpet is warm, like something breathing.
> Halı sıcak, nefes alan bir şey gibi.

< She passes you in the doorway, pinning on your badge. It suits her. You try to think what it says.
> Kapıda yanından geçerken senin yaka kartını takıyor. Ona yakışıyor. Üstünde ne yazdığını hatırlamaya çalışıyorsun.

< It is very quiet here. After some years, you notice a phone on the desk.
> Burası çok sessiz. Birkaç yıl sonra masada bir telefon fark ediyorsun.

< You type, <i>Sorry to bother you.</i>
> Yazıyorsun: <i>Rahatsız ettiğim için kusura bakmayın.</i>

< Nobody has ever offered. For a long moment, nothing moves. Then the lift dips, very slightly, as if a cat had got in.
> Bunu daha önce kimse teklif etmemişti. Uzun bir süre hiçbir şey kıpırdamıyor. Sonra asansör, içine bir kedi girmiş gibi çok hafifçe iniyor.

< You ride down with your eyes on the numbers. At the ground floor, the street door opens and closes by itself.
> Gözlerin numaralarda, aşağı iniyorsun. Zemin katta sokak kapısı kendiliğinden açılıp kapanıyor.

< The stairs between six and seven take no time at all now. You still use the other ones.
> Altıyla yedi arasındaki merdivenler artık hiç zaman almıyor. Sen yine de ötekileri kullanıyorsun.
