<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl – hra s kostkami pro 1–3 hráče.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Verze %1 – tým Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>O programu „Kullerzahl“</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n oko</numerusform>
            <numerusform>%n oka</numerusform>
            <numerusform>%n ok</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Obrázek kostky „%1“ nelze načíst.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Kolo %1 skončilo: všichni přesáhli 21, nikdo nevyhrává.</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Kolo %1 skončilo: vyhrává %2, má %n oko.</numerusform>
            <numerusform>Kolo %1 skončilo: vyhrává %2, má %n oka.</numerusform>
            <numerusform>Kolo %1 skončilo: vyhrává %2, má %n ok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Kolo %1 skončilo: vyhrávají %2, každý má %n oko.</numerusform>
            <numerusform>Kolo %1 skončilo: vyhrávají %2, každý má %n oka.</numerusform>
            <numerusform>Kolo %1 skončilo: vyhrávají %2, každý má %n ok.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Přes 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Body: %1.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Přesně 21 už po dvou hodech: třetí hod byl přesto povinný.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>Na tahu je %1: stiskni „%2“.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n oko, přesně 21</numerusform>
            <numerusform>%n oka, přesně 21</numerusform>
            <numerusform>%n ok, přesně 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n oko, ještě je nutný třetí hod</numerusform>
            <numerusform>%n oka, ještě je nutný třetí hod</numerusform>
            <numerusform>%n ok, ještě je nutný třetí hod</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n oko, přes 21</numerusform>
            <numerusform>%n oka, přes 21</numerusform>
            <numerusform>%n ok, přes 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n oko</numerusform>
            <numerusform>%n oka</numerusform>
            <numerusform>%n ok</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>přesně 21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – ještě je nutný třetí hod</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>přes 21</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>do 21 zbývá %n</numerusform>
            <numerusform>do 21 zbývají %n</numerusform>
            <numerusform>do 21 zbývá %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Kolo %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>%1. hod: %2 = %3; celkem %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n bod</numerusform>
            <numerusform>%n body</numerusform>
            <numerusform>%n bodů</numerusform>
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
        <translation>Program „Kullerzahl“ je svobodná hra s kostkami pro 1 až 3 hráče (kdo hraje sám, hraje proti počítači). Cílem hry je dosáhnout součtem hozených ok čísla 21, nebo se k němu co nejvíce přiblížit.

Hra je určena hlavně dětem. Proto lze hrát nejen s kostkami programu, ale i se skutečnými kostkami; hozená oka se pak zadávají do programu. Sčítání hodů a vyhodnocení kol (rozdělení bodů) má vždy na starosti program.

Nabídka „Hra“.
==============

Nová hra.
---------
„Nová hra“ začne novou hru „Kullerzahl“ a vynuluje body všech hráčů. Když v nabídce „Nastavení &gt; Počet hráčů“ změníš počet hráčů nebo volbu „Počítač hraje“, začne také automaticky nová hra.

Konec.
------
„Konec“ ukončí program. Body se neukládají.

Nabídka „Nastavení“.
====================

Počet hráčů.
------------
Tady zvolíš, zda hrají 2, nebo 3 hráči. Když někdo hraje sám, hraje proti počítači, který je vždy hráčem 1. Hrají-li 2 lidé, může s nimi hrát i počítač (zaškrtnutá volba „Počítač hraje“), ale nemusí. Hrají-li 3 lidé, vypni volbu „Počítač hraje“, aby i hráč 1 byl člověk.

Způsob házení.
--------------
Způsob házení určuje, jak hráči házejí:
  - Animované kostky:         Hází program a kostky se samy zastaví.
  - Ručně zastavované kostky: Hází program a hráč kutálející se kostky zastaví tlačítkem „Stop“.
  - Skutečné kostky:          Hází se skutečnými kostkami a hráč zadá oka do programu.
Je-li zaškrtnutá volba „1. hod automaticky“, proběhne první hod hned, jak se otevře okno s kostkami, a nemusíš stisknout tlačítko „Hodit“. Pro skutečné kostky toto nastavení neplatí.

Bodování kol.
-------------
Bodování kol určuje, kolik bodů se na konci kola rozdělí:
 - 1 0 [0]:   Vítěz dostane 1 bod, ostatní hráči nedostanou nic.
 - 1/2 0 [0]: Jako výše, ale za přesně 21 jsou 2 body.
 - 2 1 0:     Vítěz dostane 2 body, druhý 1 bod, poslední nic.
 - 2/3 1 0:   Jako výše, ale za přesně 21 jsou 3 body.
Kdo hodil víc než 21, nedostane nikdy žádný bod. Mají-li hráči stejný součet, dělí se o jedno místo. Bodování „2 1 0“ a „2/3 1 0“ lze použít jen se 3 hráči.

Nabídka „Nápověda“.
===================

Nápověda.
---------
„Nápověda“ zobrazí tuto nápovědu k ovládání programu; zvolíš-li ji znovu, nápověda se zase zavře.

O programu.
-----------
„O programu“ zobrazí verzi, autora a datum programu.

Jak hrát „Kullerzahl“.
======================

Na začátku zvolíš, zda hrají 2, nebo 3 hráči a zda hraje i počítač. Hráči mohou zapsat svá jména do polí vedle „Hráč 1“, „Hráč 2“ a „Hráč 3“. Potom hráči v každém kole házejí jeden po druhém; kdo je na tahu, poznáš podle toho, že lze stisknout jen jeho tlačítko pro hod. Kolo vždy začíná hráč 2, a pokud hraje počítač, hází vždy jako poslední.
Při způsobu házení „Animované kostky“ nebo „Ručně zastavované kostky“ se otevře okno s kostkami a hráč hází tlačítkem „Hodit“. U způsobu „Animované kostky“ se kostky chvíli kutálejí a samy se zastaví, u způsobu „Ručně zastavované kostky“ se kutálejí, dokud hráč nestiskne „Stop“. První hod se hází vždy 3 kostkami, potom hráč rozhoduje, zda bude dál házet jednou, dvěma, nebo třemi kostkami. Házet se musí nejméně třikrát, čtvrtý hod je povolen. Kdo přesáhne 21, v tomto kole vypadává a hned končí. Tlačítkem „Hotovo“ tah skončí. Pod každou volbou „1 kostka“, „2 kostky“ a „3 kostky“ se po každém hodu ukáže šance, že s tolika kostkami nepřekročíš 21, a vedle součtu, kolik ještě do 21 chybí. Pozor: kdo má přesně 21 už po jednom nebo dvou hodech, musí přesto hodit potřetí, a tím 21 přesáhne. Okno s kostkami to pak oznámí: „21 – ještě je nutný třetí hod“.
U způsobu „Skutečné kostky“ se otevře okno pro zadávání a hráč zadá pro každý ze 3 (nebo 4) hodů oka jednotlivých kostek; přijímají se jen čísla 1 až 6. Okno průběžně sčítá oka a po prvním hodu ukazuje šanci, že při hodu 1, 2 nebo 3 kostkami nepřekročíš 21. Tlačítkem „Hotovo“ tah skončí.
Když všichni hráči odehrají svůj tah, kolo skončí: program určí vítěze a rozdělí body podle zvoleného bodování kol. Body se sčítají, dokud nezačne nová hra.

Hodně štěstí při házení a hodně zábavy se hrou „Kullerzahl“!</translation>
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
        <translation>Vítěz kola</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Oka</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Jméno hráče %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Oka hráče %1 v tomto kole</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Body hráče %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Hráč %1, %2. hod, kostka %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Oka v tomto kole: %1</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Body v této hře: %1</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>„%1“ už je jméno hráče %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>Jméno „Computer“ je vyhrazeno počítači.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>„%1“ je výchozí jméno hráče %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Dva hráči: hráč 2, potom hráč 1 nebo počítač. Tím začne nová hra.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Tři hráči: hráč 2, hráč 3, potom hráč 1 nebo počítač. Tím začne nová hra.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>Počítač hraje jako hráč 1 a hází poslední. Tím začne nová hra.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Hází program: kostky se chvíli kutálejí a samy se zastaví.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Hází program: kostky se kutálejí, dokud nestiskneš „Stop“.</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Hraje se se skutečnými kostkami a oka každého hodu se zadávají do programu.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>První hod každého tahu začne sám, jakmile se otevře okno s kostkami.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>Vítěz dostane 1 bod, všichni ostatní nic.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>Vítěz dostane 1 bod, za přesně 21 dokonce 2; všichni ostatní nic.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>Vítěz dostane 2 body, druhý 1, poslední nic.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>Vítěz dostane 2 body, za přesně 21 dokonce 3; druhý 1, poslední nic.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Kdo přesáhne 21, nedostane nikdy žádný bod.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Jen se 3 hráči: zvol je v nabídce „Počet hráčů“.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>Volba „%1“ je vypnutá. Hráč 1 je člověk a hází sám. Začíná nová hra.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>Volba „%1“ je vypnutá. Každý hod začne až tlačítkem „Hodit“.</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>Volba „%1“ je zapnutá.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: „%2“.</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Neplatné jméno hráče %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>Jméno zůstává „%1“.</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl – házení kostkami</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Házení kostkami…</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Další hod:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 kostka</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 kostky</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 kostky</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Hodit</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Součet po jednom hodu:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Kostka %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Oka tohoto hodu</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Oka všech hodů</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Šance: %1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Kostky se ještě kutálejí.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>„Hotovo“ až po nejméně třech hodech.</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Šance, že nepřekročíš 21: %1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Součet po %1 hodech:</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>Tlačítko „Stop“ zastaví kutálející se kostky; teď se ale žádné nekutálejí.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>Tah ukončíš tlačítkem „Hotovo“.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>Tah ukončíš tlačítkem „Hotovo“, jakmile budeš mít za sebou tři hody nebo součet přesáhne 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl – házení kostkami</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Hra se skutečnými kostkami…</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Zadej prosím pro každý ze 3 (případně 4) hodů hozená oka jednotlivých kostek.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1. hod</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2. hod</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3. hod</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4. hod</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Celkem:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Šance, že dalším hodem nepřekročíš 21: 1 kostka %1, 2 kostky %2, 3 kostky %3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>%1. hod, kostka %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Součet %1. hodu</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Pokyn</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Oka všech hodů</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Jen 1 až 6: tolik ok může kostka ukázat.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Nejdřív vyplň kostky vlevo a předchozí hody.</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 neplatí. %2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>Při prvním hodu se musí použít všechny 3 kostky</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Házet se musí nejméně třikrát</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Chyba zadání</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Přesto zadej zbývající hody až do třetího a pak stiskni „Hotovo“</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>Tah ukončíš tlačítkem „Hotovo“, až budou zadány nejméně tři hody.</translation>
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
        <translation>Nápověda ke hře „Kullerzahl“.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – nápověda</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Návod</translation>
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
        <translation>Kullerzahl se hraje se 3 kostkami. Cílem je dosáhnout během 3 hodů čísla 21. Kdo je už po prvním hodu blízko, hází potom jen jednou nebo dvěma kostkami.
Každý hráč musí házet třikrát, a když je to potřeba, smí zkusit štěstí ještě počtvrté. Kdo přesáhne 21, vypadává. Vyhrává ten, kdo po 3 (nebo 4) hodech dosáhne přesně 21, nebo – když se to nikomu nepovede – ten, kdo se k 21 nejvíc přiblíží.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Hází…</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Házej!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Počet hráčů</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Způsob házení</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Bodování kol</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 hráči</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 hráči</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Počítač hraje</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;Animované kostky</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Ručně zastavované kostky</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Skutečné kostky</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;1. hod automaticky</translation>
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
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Stav hry</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Vítěz kola %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Pravidla hry</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Nová hra.</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>Hází: %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Chyba zadání</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Na tahu: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Novou hru můžeš začít až po skončení tohoto tahu.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Nabídku hry můžeš otevřít až po skončení tohoto tahu.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: hra s kostkami pro dva nebo tři hráče. Házej třemi kostkami třikrát nebo čtyřikrát a zkus dosáhnout 21, ale ne víc.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Se stejným N padnou kostky vždy stejně: k zopakování hry, k hlášení chyby nebo k testu.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed vyžaduje celé číslo od 0 do %1.</translation>
    </message>
</context>
</TS>
