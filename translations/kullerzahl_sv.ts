<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl, tärningsspel för 1–3 spelare.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Version %1 – av Kullerzahl-teamet, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>Om ”Kullerzahl”</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n prick</numerusform>
            <numerusform>%n prickar</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Tärningsbilden ”%1” kan inte läsas in.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Omgång %1 slut: alla över 21, ingen vinner.</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Omgång %1 slut: %2 vinner med %n prick.</numerusform>
            <numerusform>Omgång %1 slut: %2 vinner med %n prickar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Omgång %1 slut: %2 vinner med %n prick var.</numerusform>
            <numerusform>Omgång %1 slut: %2 vinner med %n prickar var.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Över 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Poäng: %1.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Exakt 21 efter två kast: ett tredje kast krävdes ändå.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>Nu kastar %1: tryck på ”%2”.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n prick, exakt 21</numerusform>
            <numerusform>%n prickar, exakt 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n prick, ett tredje kast återstår</numerusform>
            <numerusform>%n prickar, ett tredje kast återstår</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n prick, över 21</numerusform>
            <numerusform>%n prickar, över 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n prick</numerusform>
            <numerusform>%n prickar</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>exakt 21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – ett tredje kast återstår</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>över 21</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>%n kvar till 21</numerusform>
            <numerusform>%n kvar till 21</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Omgång %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Kast %1: %2 = %3; totalt %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n poäng</numerusform>
            <numerusform>%n poäng</numerusform>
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
        <translation>Programmet ”Kullerzahl” är ett fritt tärningsspel för 1 till 3 spelare (den som är ensam spelar mot datorn). Målet med spelet är att få prickarna på tärningarna att tillsammans bli 21, eller komma så nära 21 som möjligt.

Spelet är främst tänkt för barn. Därför kan man också spela med riktiga tärningar i stället för programmets; prickarna skrivs då in i programmet. Att summera kasten och avgöra omgångarna (dela ut poängen) sköter alltid programmet.

Menyn ”Spel”.
=============

Nytt spel.
----------
”Nytt spel” startar ett nytt spel och nollställer alla spelares poäng. Ändrar du antalet spelare eller ”Datorn spelar” i menyn ”Inställningar &gt; Antal spelare”, börjar också ett nytt spel automatiskt.

Avsluta.
--------
”Avsluta” stänger programmet. Poängen sparas inte.

Menyn ”Inställningar”.
======================

Antal spelare.
--------------
Här väljer du om 2 eller 3 spelare ska vara med. Den som är ensam spelar mot datorn, som alltid är spelare 1. Med 2 personer kan datorn vara med (”Datorn spelar” markerat) eller inte. Spelar 3 personer, stänger du av ”Datorn spelar”, så att även spelare 1 är en människa.

Tärningsläge.
-------------
Tärningsläget bestämmer hur spelarna kastar:
  - Animerade tärningar:      Programmet kastar, och tärningarna stannar av sig själva.
  - Tärningar med stoppknapp: Programmet kastar, och spelaren stoppar de rullande tärningarna med ”Stopp”.
  - Riktiga tärningar:        Man kastar med riktiga tärningar, och spelaren skriver in prickarna i programmet.
Är ”Första kastet automatiskt” markerat, görs det första kastet så fort tärningsfönstret öppnas, utan att du behöver trycka på ”Kasta”. För riktiga tärningar gäller inte den här inställningen.

Poängräkning.
-------------
Poängräkningen bestämmer hur många poäng som delas ut i slutet av en omgång:
 - 1 0 [0]:   Vinnaren får 1 poäng, de andra spelarna får inget.
 - 1/2 0 [0]: Som ovan, men exakt 21 ger 2 poäng.
 - 2 1 0:     Vinnaren får 2 poäng, tvåan 1 poäng och trean inget.
 - 2/3 1 0:   Som ovan, men exakt 21 ger 3 poäng.
Den som har kastat mer än 21 får aldrig någon poäng. Har flera spelare lika många prickar, får de samma placering. Poängräkningarna ”2 1 0” och ”2/3 1 0” finns bara med 3 spelare.

Menyn ”Hjälp”.
==============

Hjälp.
------
”Hjälp” visar den här hjälpen om hur programmet används; väljer du det en gång till, stängs hjälpen igen.

Om Kullerzahl.
--------------
”Om” visar programmets version, upphovsperson och datum.

Så spelar du ”Kullerzahl”.
==========================

I början väljer du om 2 eller 3 spelare ska vara med och om datorn ska spela. Spelarna kan skriva in sina namn i namnfälten bredvid ”Spelare 1”, ”Spelare 2” och ”Spelare 3”. Sedan kastar spelarna i tur och ordning i varje omgång; vems tur det är ser du på att bara den spelarens kastknapp går att trycka på. En omgång börjar alltid med spelare 2, och datorn kastar, om den är med, alltid sist.
Med tärningsläget ”Animerade tärningar” eller ”Tärningar med stoppknapp” öppnas tärningsfönstret, och spelaren kastar med knappen ”Kasta”. Vid ”Animerade tärningar” rullar tärningarna en stund och stannar av sig själva; vid ”Tärningar med stoppknapp” rullar de tills spelaren trycker på ”Stopp”. Det första kastet görs alltid med 3 tärningar; sedan bestämmer spelaren om nästa kast ska göras med en, två eller tre tärningar. Spelaren måste kasta minst tre gånger och får kasta en fjärde gång. Den som kommer över 21 åker ut ur omgången, och turen tar slut direkt. ”Klar” avslutar turen. Under varje val ”1 tärning”, ”2 tärningar” och ”3 tärningar” visas efter varje kast chansen att inte gå över 21 med så många tärningar, och bredvid summan visas hur mycket som fattas till 21. Observera: den som redan har exakt 21 efter ett eller två kast måste ändå kasta en tredje gång och kommer då över 21. Tärningsfönstret påminner om det: ”21 – ett tredje kast återstår”.
Med ”Riktiga tärningar” öppnas inmatningsfönstret, och spelaren skriver för vart och ett av de 3 (eller 4) kasten in prickarna på varje tärning; bara talen 1 till 6 godtas. Fönstret räknar ihop prickarna och visar efter det första kastet chansen att inte gå över 21 med 1, 2 eller 3 tärningar. ”Klar” avslutar turen.
När alla spelare har kastat är omgången slut: programmet utser vinnaren och delar ut poängen enligt den valda poängräkningen. Poängen räknas ihop tills ett nytt spel börjar.

Lycka till med tärningarna och ha kul med ”Kullerzahl”!</translation>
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
        <translation>Omgångens vinnare</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Prickar</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Spelare %1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Namn på spelare %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Prickar för spelare %1 i den här omgången</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Poäng för spelare %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Spelare %1, kast %2, tärning %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Prickar för %1 i den här omgången</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Poäng för %1 i det här spelet</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Ett namn får inte vara tomt.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>”%1” är redan namnet på spelare %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>”Computer” är reserverat för datorn.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>”%1” är standardnamnet för spelare %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Två spelare: spelare 2, sedan spelare 1 eller datorn. Ett nytt spel börjar.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Tre spelare: spelare 2, spelare 3, sedan spelare 1 eller datorn. Ett nytt spel börjar.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>Datorn spelar som spelare 1 och kastar sist. Ett nytt spel börjar.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Programmet kastar: tärningarna rullar en kort stund och stannar av sig själva.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Programmet kastar: tärningarna rullar tills du trycker på ”Stopp”.</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Spela med riktiga tärningar och skriv in prickarna från varje kast.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>Första kastet i varje tur görs automatiskt så fort tärningsfönstret öppnas.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>Vinnaren får 1 poäng, alla andra inget.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>Vinnaren får 1 poäng, med exakt 21 till och med 2; alla andra inget.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>Vinnaren får 2 poäng, tvåan 1 och trean inget.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>Vinnaren får 2 poäng, med exakt 21 till och med 3; tvåan 1 och trean inget.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Den som kommer över 21 får aldrig någon poäng.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Bara med 3 spelare: välj ”3 spelare” under ”Antal spelare”.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>”%1” är av. Spelare 1 är en människa och kastar själv. Ett nytt spel börjar.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>”%1” är av. Varje kast börjar först när du trycker på ”Kasta”.</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>”%1” är på.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: ”%2”.</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Ogiltigt namn för spelare %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>Namnet förblir ”%1”.</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl – Tärningskast</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Kastar tärningarna...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Nästa kast med:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 tärning</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 tärningar</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 tärningar</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Kasta</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Totalt efter ett kast:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Tärning %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Prickar i det här kastet</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Prickar i alla kast</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Chans: %1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Tärningarna rullar fortfarande.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>”Klar” först efter minst tre kast.</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Chans att inte gå över 21: %1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Totalt efter %1 kast:</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>”Stopp” stoppar tärningarna medan de rullar; just nu rullar inga.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>Turen avslutas med ”Klar”.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>Turen avslutas med ”Klar” så snart tre kast är gjorda eller summan är över 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl – Tärningskast</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Spela med riktiga tärningar...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Skriv in prickarna på varje tärning för vart och ett av de 3 (eller 4) kasten.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>Kast 1</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>Kast 2</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>Kast 3</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>Kast 4</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Chans att inte gå över 21 med nästa kast: 1 tärning %1, 2 tärningar %2, 3 tärningar %3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Kast %1, tärning %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Summa för kast %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Anvisning</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Prickar i alla kast</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Bara 1 till 6: så många prickar kan en tärning visa.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Fyll först i tärningarna till vänster och de tidigare kasten.</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 räknas inte. %2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>Det första kastet måste göras med alla 3 tärningarna</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Du måste kasta minst 3 gånger</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Felaktig inmatning</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Fyll ändå i resten av kasten till och med det tredje och tryck sedan på ”Klar”</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>Turen avslutas med ”Klar” när minst tre kast är ifyllda.</translation>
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
        <translation>Hjälp för ”Kullerzahl”.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Hjälp</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Instruktioner</translation>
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
        <translation>Kullerzahl spelas med 3 tärningar. Målet är att nå 21 på 3 kast. Den som redan är nära efter första kastet kastar sedan bara med en eller två tärningar.
Varje spelare måste kasta tre gånger och får, om det behövs, pröva lyckan en fjärde gång. Den som kommer över 21 åker ut. Vinner gör den som efter 3 (eller 4) kast har nått exakt 21 eller, om ingen lyckas med det, har kommit närmast 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Kastar...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Kasta!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Antal spelare</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Tärningsläge</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Poängräkning</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 spelare</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 spelare</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Datorn spelar</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;Animerade tärningar</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Tärningar med stoppknapp</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Riktiga tärningar</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;Första kastet automatiskt</translation>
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
        <translation>&amp;Om Kullerzahl</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Spelare %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Spelläge</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Vann omgång %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Spelregler</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Nytt spel.</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>Kastknapp för %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Felaktig inmatning</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Nu kastar %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Ett nytt spel kan startas först när turen är slut.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Menyn går att öppna först när turen är slut.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: ett tärningsspel för två eller tre spelare. Kasta tre tärningar tre eller fyra gånger och försök nå 21 utan att gå över.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Ger samma tärningskast för samma N: för att spela ett spel igen, för en felrapport eller för ett test.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed kräver ett heltal från 0 till %1.</translation>
    </message>
</context>
</TS>
