<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl – 1–3 oyuncu için zar oyunu.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Sürüm %1 – Kullerzahl ekibi, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>“Kullerzahl” hakkında</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n nokta</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Zar resmi yüklenemiyor: “%1”.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>%1. tur bitti: Herkes 21&apos;i aştı, kazanan yok.</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>%1. tur bitti: %n noktayla kazanan %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>%1. tur bitti: Kazananlar %2, her biri %n noktayla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>21&apos;i aşan: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Puanlar: %1.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>İki atışta tam 21: Yine de üçüncü atış gerekiyordu.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>Sıra: %1. “%2” düğmesine bas.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n nokta, tam 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n nokta, yine de üçüncü atış gerekli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n nokta, 21&apos;in üstünde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n nokta</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>tam 21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – yine de üçüncü atış gerekli</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>21&apos;in üstünde</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>21&apos;e %n kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>%1. tur.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>%1. atış: %2 = %3; toplam %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%%1</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n puan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>one sentence after another</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two parts of a text, each closed by its own mark (a full stop, a colon)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the throws of a turn, one after another: 5, 6, 3; 4, 6</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list, one after another: the faces of a throw, each player&apos;s points</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Das Programm &quot;Kullerzahl&quot; ist ein freies Würfelspiel für 1 bis 3 Spieler (wer allein spielt, spielt gegen den Computer). Ziel des Spiels ist es, mit der Summe der gewürfelten Augen die Zahl 21 zu erreichen oder ihr so nahe wie möglich zu kommen.

Das Spiel ist vor allem für Kinder gedacht. Deshalb kann man statt mit den Würfeln des Programms auch mit echten Würfeln spielen; die gewürfelten Augen werden dann in das Programm eingetippt. Das Zusammenzählen der Würfe und die Auswertung der Runden (das Verteilen der Punkte) übernimmt immer das Programm.

Menü &quot;Spiel&quot;.
=============

Neu.
----
&quot;Neu&quot; beginnt ein neues Spiel &quot;Kullerzahl&quot; und setzt die Punkte aller Spieler auf null zurück. Wird im Menü &quot;Einstellungen &gt; Anzahl der Spieler&quot; die Zahl der Spieler oder &quot;Computer spielt&quot; geändert, beginnt ebenfalls von selbst ein neues Spiel.

Verlassen.
----------
&quot;Verlassen&quot; beendet das Programm. Die Punkte werden nicht gespeichert.

Menü &quot;Einstellungen&quot;.
=====================

Anzahl der Spieler.
-------------------
Hier wählt man, ob 2 oder 3 Spieler mitspielen. Spielt eine Person allein, spielt sie gegen den Computer, der immer Spieler 1 ist. Bei 2 Personen kann der Computer mitspielen (&quot;Computer spielt&quot; angehakt) oder nicht. Spielen 3 Personen, schaltet man &quot;Computer spielt&quot; aus, damit auch Spieler 1 ein Mensch ist.

Würfelmethode.
--------------
Die Würfelmethode legt fest, wie die Spieler würfeln:
  - Anwendung:    Das Programm würfelt, und die Würfel bleiben von selbst stehen.
  - Interaktiv:   Das Programm würfelt, und der Spieler hält die rollenden Würfel mit &quot;Stopp&quot; an.
  - Echte Würfel: Gewürfelt wird mit echten Würfeln, und der Spieler tippt die Augen ins Programm ein.
Ist &quot;1. Wurf automatisch&quot; angehakt, wird der erste Wurf gemacht, sobald sich das Würfelfenster öffnet, ohne dass man auf &quot;Würfeln&quot; drücken muss. Für echte Würfel gilt diese Einstellung nicht.

Runden-Wertung.
---------------
Die Runden-Wertung legt fest, wie viele Punkte es am Ende einer Runde gibt:
 - 1 0 [0]:   Der Gewinner bekommt 1 Punkt, die anderen Spieler bekommen keinen.
 - 1/2 0 [0]: Wie oben, aber für genau 21 gibt es 2 Punkte.
 - 2 1 0:     Der Gewinner bekommt 2 Punkte, der Zweite 1 Punkt, der Letzte keinen.
 - 2/3 1 0:   Wie oben, aber für genau 21 gibt es 3 Punkte.
Wer mehr als 21 gewürfelt hat, bekommt nie einen Punkt. Haben mehrere Spieler gleich viel, teilen sie sich den Platz. Die Wertungen &quot;2 1 0&quot; und &quot;2/3 1 0&quot; gibt es nur bei 3 Spielern.

Menü &quot;Hilfe&quot;.
=============

Hilfe.
------
&quot;Hilfe&quot; zeigt diese Hilfe zur Bedienung des Programms; wählt man es noch einmal, wird die Hilfe wieder geschlossen.

Über.
-----
&quot;Über&quot; zeigt die Version, den Autor und das Datum des Programms.

&quot;Kullerzahl&quot; spielen.
=====================

Zu Beginn wählt man, ob 2 oder 3 Spieler mitspielen und ob der Computer mitspielt. Die Spieler können ihre Namen in die Namensfelder neben &quot;Spieler 1&quot;, &quot;Spieler 2&quot; und &quot;Spieler 3&quot; eintragen. Danach würfeln die Spieler in jeder Runde nacheinander; wer an der Reihe ist, erkennt man daran, dass nur sein Würfel-Knopf gedrückt werden kann. Eine Runde beginnt immer mit Spieler 2, und der Computer würfelt, wenn er mitspielt, immer als Letzter.
Mit der Würfelmethode &quot;Anwendung&quot; oder &quot;Interaktiv&quot; öffnet sich das Würfelfenster, und der Spieler würfelt mit dem Knopf &quot;Würfeln&quot;. Bei &quot;Anwendung&quot; rollen die Würfel eine Weile und bleiben von selbst stehen, bei &quot;Interaktiv&quot; rollen sie, bis der Spieler &quot;Stopp&quot; drückt. Der erste Wurf wird immer mit 3 Würfeln gemacht, danach entscheidet der Spieler, ob er mit einem, zwei oder drei Würfeln weiterwürfelt. Es muss mindestens dreimal gewürfelt werden, ein vierter Wurf ist erlaubt. Wer über 21 kommt, scheidet in dieser Runde aus und ist sofort fertig. Mit &quot;Fertig&quot; endet der Zug. Unter jeder Wahl &quot; 1 Würfel&quot;, &quot; 2 Würfel&quot; und &quot; 3 Würfel&quot; steht nach jedem Wurf die Chance, mit so vielen Würfeln bei 21 oder darunter zu bleiben, und neben der Summe steht, wie viel noch bis 21 fehlt. Achtung: Wer schon nach einem oder zwei Würfen genau 21 hat, muss trotzdem ein drittes Mal würfeln und kommt damit über 21. Das Würfelfenster sagt es dann: &quot;21 – ein dritter Wurf muss noch sein&quot;.
Mit &quot;Echte Würfel&quot; öffnet sich das Eingabefenster, und der Spieler tippt für jeden der 3 (oder 4) Würfe die Augen der einzelnen Würfel ein; angenommen werden nur die Zahlen 1 bis 6. Das Fenster zählt die Augen mit und zeigt nach dem ersten Wurf die Chance, mit 1, 2 oder 3 Würfeln bei 21 oder darunter zu bleiben. Mit &quot;Fertig&quot; endet der Zug.
Wenn alle Spieler gewürfelt haben, ist die Runde vorbei: Das Programm ermittelt den Gewinner und verteilt die Punkte nach der gewählten Runden-Wertung. Die Punkte werden zusammengezählt, bis ein neues Spiel beginnt.

Viel Glück beim Würfeln und viel Spaß mit &quot;Kullerzahl&quot;!</source>
        <translation>“Kullerzahl” programı, 1 ila 3 oyuncu için özgür bir zar oyunudur (tek başına oynayan, bilgisayara karşı oynar). Oyunun amacı, atılan noktaların toplamıyla 21 sayısına ulaşmak ya da ona olabildiğince yaklaşmaktır.

Oyun her şeyden önce çocuklar için düşünülmüştür. Bu yüzden programın zarları yerine gerçek zarlarla da oynanabilir; atılan noktalar o zaman programa yazılır. Atışları toplamak ve turları değerlendirmek (puanları dağıtmak) her zaman programın işidir.

“Oyun” menüsü.
==============

Yeni oyun.
----------
“Yeni oyun”, yeni bir “Kullerzahl” oyunu başlatır ve tüm oyuncuların puanlarını sıfırlar. “Ayarlar &gt; Oyuncu sayısı” menüsünde oyuncu sayısı ya da “Bilgisayar oynar” değiştirilirse de kendiliğinden yeni bir oyun başlar.

Çıkış.
------
“Çıkış” programı kapatır. Puanlar kaydedilmez.

“Ayarlar” menüsü.
=================

Oyuncu sayısı.
--------------
Burada oyunun 2 mi yoksa 3 oyuncuyla mı oynanacağı seçilir. Tek başına oynayan kişi, her zaman Oyuncu 1 olan bilgisayara karşı oynar. 2 kişiyle oynanırken bilgisayar da oynayabilir (“Bilgisayar oynar” işaretli) ya da oynamayabilir. 3 kişi oynuyorsa, Oyuncu 1 de bir insan olsun diye “Bilgisayar oynar” kapatılır.

Zar atma yöntemi.
-----------------
Zar atma yöntemi, oyuncuların nasıl zar atacağını belirler:
  - Animasyonlu zarlar:     Zarı program atar ve zarlar kendiliğinden durur.
  - Elle durdurulan zarlar: Zarı program atar ve oyuncu yuvarlanan zarları “Dur” düğmesiyle durdurur.
  - Gerçek zarlar:          Gerçek zarlar atılır ve oyuncu noktaları programa yazar.
“1. atış otomatik” işaretliyse ilk atış, “Zar at” düğmesine basmaya gerek kalmadan, zar penceresi açılır açılmaz yapılır. Bu ayar gerçek zarlar için geçerli değildir.

Tur puanlaması.
---------------
Tur puanlaması, bir turun sonunda kaç puan verileceğini belirler:
 - 1 0 [0]:   Kazanan 1 puan alır, diğer oyuncular puan almaz.
 - 1/2 0 [0]: Yukarıdaki gibi, ama tam 21 için 2 puan verilir.
 - 2 1 0:     Kazanan 2 puan, ikinci 1 puan alır; sonuncu puan almaz.
 - 2/3 1 0:   Yukarıdaki gibi, ama tam 21 için 3 puan verilir.
21&apos;den fazla atan hiçbir zaman puan alamaz. Birden çok oyuncunun toplamı eşitse, aynı dereceyi paylaşırlar. “2 1 0” ve “2/3 1 0” puanlamaları yalnızca 3 oyuncuyla kullanılabilir.

“Yardım” menüsü.
================

Yardım.
-------
“Yardım”, programın kullanımıyla ilgili bu yardımı gösterir; yeniden seçilirse yardım kapanır.

Hakkında.
---------
“Hakkında”, programın sürümünü, yazarını ve tarihini gösterir.

“Kullerzahl” nasıl oynanır.
===========================

Başlangıçta oyunun 2 mi yoksa 3 oyuncuyla mı oynanacağı ve bilgisayarın oynayıp oynamayacağı seçilir. Oyuncular adlarını “Oyuncu 1”, “Oyuncu 2” ve “Oyuncu 3” yanındaki ad kutularına yazabilir. Ardından oyuncular her turda sırayla zar atar; sıranın kimde olduğu, yalnızca onun zar düğmesine basılabilmesinden anlaşılır. Bir tur her zaman Oyuncu 2 ile başlar; bilgisayar oynuyorsa her zaman en son o atar.
“Animasyonlu zarlar” ya da “Elle durdurulan zarlar” yönteminde zar penceresi açılır ve oyuncu “Zar at” düğmesiyle zar atar. “Animasyonlu zarlar” seçiliyken zarlar bir süre yuvarlanır ve kendiliğinden durur; “Elle durdurulan zarlar” seçiliyken zarlar, oyuncu “Dur” düğmesine basana kadar yuvarlanır. İlk atış her zaman 3 zarla yapılır; sonra oyuncu bir, iki ya da üç zarla devam edeceğine karar verir. En az üç kez atmak gerekir, dördüncü bir atışa izin verilir. 21&apos;i aşan, o turda elenir ve sırası hemen biter. “Bitti” sırayı bitirir. “1 zar”, “2 zar” ve “3 zar” seçeneklerinin her birinin altında, her atıştan sonra o kadar zarla 21&apos;i aşmama şansı, toplamın yanında da 21&apos;e ne kadar kaldığı görünür. Dikkat: Bir ya da iki atıştan sonra zaten tam 21&apos;e ulaşan oyuncu yine de üçüncü kez atmak zorundadır ve böylece 21&apos;i aşar. Zar penceresi bunu şöyle bildirir: “21 – yine de üçüncü atış gerekli”.
“Gerçek zarlar” seçiliyken giriş penceresi açılır ve oyuncu 3 (ya da 4) atışın her biri için tek tek zarların noktalarını yazar; yalnızca 1&apos;den 6&apos;ya kadar sayılar kabul edilir. Pencere noktaları toplar ve ilk atıştan sonra 1, 2 ya da 3 zarla 21&apos;i aşmama şansını gösterir. “Bitti” sırayı bitirir.
Tüm oyuncular zar attığında tur biter: Program kazananı belirler ve puanları seçilen tur puanlamasına göre dağıtır. Puanlar, yeni bir oyun başlayana kadar toplanır.

Zar atarken bol şans, “Kullerzahl” ile iyi eğlenceler!</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written right to left (Hebrew, Arabic), &quot;LTR&quot; in every other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SeatColumn</name>
    <message>
        <source>Gewinner der Runde</source>
        <translation>Turun kazananı</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Oyuncu %1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>%1. oyuncunun adı</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>%1. oyuncunun bu turdaki noktaları</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>%1. oyuncunun puanları</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Oyuncu %1, %2. atış, %3. zar</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>%1: bu turdaki noktalar</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>%1: bu oyundaki puanlar</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Ad boş olamaz.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>“%1” zaten %2. oyuncunun adı.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>“Computer” adı bilgisayara ayrılmıştır.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>“%1”, %2. oyuncunun varsayılan adı.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>İki oyuncu: Oyuncu 2, sonra Oyuncu 1 ya da bilgisayar. Yeni bir oyun başlar.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Üç oyuncu: Oyuncu 2, Oyuncu 3, sonra Oyuncu 1 ya da bilgisayar. Yeni bir oyun başlar.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>Bilgisayar Oyuncu 1 olarak oynar ve en son atar. Yeni bir oyun başlar.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Zarı program atar: Zarlar kısa bir süre yuvarlanır ve kendiliğinden durur.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Zarı program atar: Zarlar, “Dur” düğmesine basılana kadar yuvarlanır.</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Gerçek zarlarla oyna ve her atışın noktalarını yaz.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>Her sıranın ilk atışı, zar penceresi açılır açılmaz kendiliğinden başlar.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>Kazanan 1 puan alır, diğerleri puan almaz.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>Kazanan 1 puan alır, tam 21 yaptıysa 2 puan; diğerleri puan almaz.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>Kazanan 2 puan, ikinci 1 puan alır; sonuncu puan almaz.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>Kazanan 2 puan alır, tam 21 yaptıysa 3 puan; ikinci 1 puan alır, sonuncu puan almaz.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>21&apos;i aşan hiçbir zaman puan alamaz.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Yalnızca 3 oyuncuyla: “Oyuncu sayısı” menüsünden “3 oyuncu” seçeneğini seç.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>“%1” kapalı. Oyuncu 1 bir insandır ve zarını kendisi atar. Yeni bir oyun başlar.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>“%1” kapalı. Her atış ancak “Zar at” düğmesine basınca başlar.</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>“%1” açık.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: “%2”.</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>%1. oyuncu için geçersiz ad</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>Ad “%1” olarak kalıyor.</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl – Zar atma</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Zar atılıyor...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Sonraki atış:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 zar</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 zar</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 zar</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Zar at</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Bir atıştan sonra toplam:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>%1. zar</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Bu atışın noktaları</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Tüm atışların noktaları</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Şans: %1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Zarlar hâlâ yuvarlanıyor.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>“Bitti” ancak en az üç atıştan sonra.</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>21&apos;i aşmama şansı: %1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>%1 atıştan sonra toplam:</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>“Dur” düğmesi yuvarlanan zarları durdurur; şu anda hiçbir zar yuvarlanmıyor.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>Sıra “Bitti” düğmesiyle biter.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>Sıra, üç atış yapıldığında ya da toplam 21&apos;i aştığında “Bitti” düğmesiyle biter.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl – Zar atma</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Gerçek zarlarla oynanıyor...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Lütfen 3 (ya da 4) atışın her biri için her zarda gelen nokta sayısını yaz.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1. atış</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2. atış</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3. atış</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4. atış</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Toplam:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Sonraki atışta 21&apos;i aşmama şansı: 1 zar %1, 2 zar %2, 3 zar %3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>%1. atış, %2. zar</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>%1. atışın toplamı</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Tüm atışların noktaları</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Yalnızca 1&apos;den 6&apos;ya kadar: Bir zar bu kadar nokta gösterir.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Önce soldaki zarları ve önceki atışları gir.</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 geçersiz. %2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>İlk atışta 3 zarın hepsi kullanılmalı</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>En az 3 atış yapılmalı</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Giriş hatası</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Yine de üçüncü atış dahil kalan atışları gir, sonra “Bitti” düğmesine bas</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>Sıra, en az üç atış girildiğinde “Bitti” düğmesiyle biter.</translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>The input error box&apos;s message and the mark that closes it, as the language writes it.</extracomment>
        <translation>%1!</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Kullerzahl</source>
        <translation>Kullerzahl</translation>
    </message>
    <message>
        <source>&quot;Kullerzahl&quot; Hilfe.</source>
        <translation>“Kullerzahl” yardımı.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Yardım</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Kılavuz</translation>
    </message>
</context>
<context>
    <name>TfKuz</name>
    <message>
        <source>Kullerzahl</source>
        <translation>Kullerzahl</translation>
    </message>
    <message>
        <source>Kullerzahl.</source>
        <translation>Kullerzahl.</translation>
    </message>
    <message>
        <source>Kullerzahl wird mit 3 Würfeln gespielt. Ziel ist es, mit 3 Würfen die Zahl 21 zu erreichen. Wer nach dem ersten Wurf schon nahe daran ist, würfelt danach nur noch mit einem oder zwei Würfeln.
Jeder Spieler muss dreimal würfeln und darf, wenn es nötig ist, ein viertes Mal sein Glück versuchen. Wer über 21 kommt, scheidet aus. Gewonnen hat, wer nach 3 (oder 4) Würfen genau 21 erreicht hat oder, wenn das niemandem gelingt, am nächsten an 21 herangekommen ist.</source>
        <translation>Kullerzahl 3 zarla oynanır. Amaç, 3 atışta 21&apos;e ulaşmaktır. İlk atışta 21&apos;e epey yaklaşan, sonraki atışlarda yalnızca bir ya da iki zar kullanır.
Her oyuncu üç kez atmak zorundadır ve gerekirse dördüncü kez şansını deneyebilir. 21&apos;i aşan o turda elenir. 3 (ya da 4) atıştan sonra tam 21&apos;e ulaşan ya da, bunu kimse başaramazsa, 21&apos;e en çok yaklaşan kazanır.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Atıyor...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Zar at!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Oyuncu sayısı</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Zar atma yöntemi</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Tur puanlaması</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Yeni oyun</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 oyuncu</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 oyuncu</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Bilgisayar oynar</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;Animasyonlu zarlar</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Elle durdurulan zarlar</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Gerçek zarlar</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;1. atış otomatik</translation>
    </message>
    <message>
        <source>1 0 [0]</source>
        <translation>1 0 [0]</translation>
    </message>
    <message>
        <source>1/2 0 [0}</source>
        <translation>1/2 0 [0}</translation>
    </message>
    <message>
        <source>2 1 0</source>
        <translation>2 1 0</translation>
    </message>
    <message>
        <source>2/3 1 0</source>
        <translation>2/3 1 0</translation>
    </message>
    <message>
        <source>Ü&amp;ber</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Oyuncu %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Oyun durumu</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>%1. turu kazandı</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Oyun kuralları</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Yeni oyun.</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>Zar atan: %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Giriş hatası</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Sıra: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Yeni oyun ancak bu sıra bittikten sonra başlatılabilir.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Oyunun menüsü ancak bu sıra bittikten sonra açılabilir.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: iki ya da üç oyunculu bir zar oyunu. Üç zarı üç ya da dört kez at ve 21&apos;i aşmadan 21&apos;e ulaşmaya çalış.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Aynı N ile zarlar hep aynı gelir: bir oyunu yeniden oynamak, bir hatayı bildirmek ya da test etmek için.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed için 0 ile %1 arasında bir tam sayı gerekli.</translation>
    </message>
</context>
</TS>
