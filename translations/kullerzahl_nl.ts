<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl, dobbelspel voor 1 tot 3 spelers.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Versie %1 – door het Kullerzahl-team, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>Over “Kullerzahl”</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>De dobbelsteenafbeelding “%1” kan niet worden geladen.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n oog</numerusform>
            <numerusform>%n ogen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Ronde %1 voorbij: iedereen boven 21, niemand wint.</translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Boven 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Punten: %1.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>%1 is aan de beurt: druk op “%2”.</translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>precies 21</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>boven 21</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Ronde %1 voorbij: %2 wint met %n oog.</numerusform>
            <numerusform>Ronde %1 voorbij: %2 wint met %n ogen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Ronde %1 voorbij: %2 winnen met elk %n oog.</numerusform>
            <numerusform>Ronde %1 voorbij: %2 winnen met elk %n ogen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Precies 21 na twee worpen: er moest toch nog een derde worp komen.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n oog, precies 21</numerusform>
            <numerusform>%n ogen, precies 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n oog, er moet nog een derde worp komen</numerusform>
            <numerusform>%n ogen, er moet nog een derde worp komen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n oog, boven 21</numerusform>
            <numerusform>%n ogen, boven 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n oog</numerusform>
            <numerusform>%n ogen</numerusform>
        </translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – er moet nog een derde worp komen</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>nog %n tot 21</numerusform>
            <numerusform>nog %n tot 21</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Ronde %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Worp %1: %2 = %3; totaal %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n punt</numerusform>
            <numerusform>%n punten</numerusform>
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
        <translation>Het programma “Kullerzahl” is een vrij dobbelspel voor 1 tot 3 spelers (wie alleen speelt, speelt tegen de computer). Het doel van het spel is om met het totaal van de gegooide ogen 21 te halen of er zo dicht mogelijk bij te komen.

Het spel is vooral bedoeld voor kinderen. Daarom kun je ook met echte dobbelstenen spelen in plaats van met die van het programma; de gegooide ogen tik je dan in het programma in. Het optellen van de worpen en de telling van de rondes (het verdelen van de punten) doet het programma altijd zelf.

Menu “Spel”.
============

Nieuw spel.
-----------
“Nieuw spel” begint een nieuw spel “Kullerzahl” en zet de punten van alle spelers weer op nul. Verander je in het menu “Instellingen &gt; Aantal spelers” het aantal spelers of “Computer speelt mee”, dan begint ook vanzelf een nieuw spel.

Afsluiten.
----------
“Afsluiten” sluit het programma af. De punten worden niet bewaard.

Menu “Instellingen”.
====================

Aantal spelers.
---------------
Hier kies je of er 2 of 3 spelers meedoen. Wie alleen speelt, speelt tegen de computer, die altijd speler 1 is. Met 2 personen kan de computer meespelen (“Computer speelt mee” aangevinkt) of niet. Spelen er 3 personen, zet dan “Computer speelt mee” uit, zodat ook speler 1 een mens is.

Gooimethode.
------------
De gooimethode bepaalt hoe de spelers gooien:
  - Rollende dobbelstenen:  Het programma gooit en de dobbelstenen stoppen vanzelf.
  - Zelf de stenen stoppen: Het programma gooit en de speler stopt de rollende dobbelstenen met “Stop”.
  - Echte dobbelstenen:     Er wordt met echte dobbelstenen gegooid en de speler tikt de ogen in het programma in.
Is “Eerste worp automatisch” aangevinkt, dan wordt de eerste worp gedaan zodra het dobbelvenster opengaat, zonder op “Gooien” te drukken. Voor echte dobbelstenen geldt deze instelling niet.

Puntentelling.
--------------
De puntentelling bepaalt hoeveel punten er aan het eind van een ronde te verdienen zijn:
 - 1 0 [0]:   De winnaar krijgt 1 punt, de andere spelers krijgen niets.
 - 1/2 0 [0]: Zoals hierboven, maar precies 21 levert 2 punten op.
 - 2 1 0:     De winnaar krijgt 2 punten, de tweede 1 punt, de laatste niets.
 - 2/3 1 0:   Zoals hierboven, maar precies 21 levert 3 punten op.
Wie meer dan 21 gooit, krijgt nooit een punt. Hebben meerdere spelers evenveel, dan delen ze de plaats. De tellingen “2 1 0” en “2/3 1 0” bestaan alleen bij 3 spelers.

Menu “Help”.
============

Help.
-----
“Help” toont deze hulp bij het programma; kies je het nog een keer, dan gaat de hulp weer dicht.

Over.
-----
“Over” toont de versie, de maker en de datum van het programma.

“Kullerzahl” spelen.
====================

Aan het begin kies je of er 2 of 3 spelers meedoen en of de computer meespeelt. De spelers kunnen hun naam invullen in de naamvakjes naast “Speler 1”, “Speler 2” en “Speler 3”. Daarna gooien de spelers in elke ronde om de beurt; wie aan de beurt is, zie je doordat alleen diens gooiknop ingedrukt kan worden. Een ronde begint altijd bij speler 2, en de computer gooit, als hij meespeelt, altijd als laatste.
Met de gooimethode “Rollende dobbelstenen” of “Zelf de stenen stoppen” gaat het dobbelvenster open en gooit de speler met de knop “Gooien”. Bij “Rollende dobbelstenen” rollen de dobbelstenen een tijdje en stoppen ze vanzelf; bij “Zelf de stenen stoppen” rollen ze tot de speler op “Stop” drukt. De eerste worp gaat altijd met 3 dobbelstenen; daarna beslist de speler of hij met één, twee of drie dobbelstenen verder gooit. Er moet minstens drie keer gegooid worden; een vierde worp mag. Wie boven 21 komt, ligt eruit voor deze ronde en is meteen klaar. Met “Klaar” eindigt de beurt. Onder elke keuze “1 dobbelsteen”, “2 dobbelstenen” en “3 dobbelstenen” staat na elke worp de kans om met zoveel dobbelstenen niet boven 21 te komen, en naast het totaal staat hoeveel er nog tot 21 ontbreekt. Let op: wie al na één of twee worpen precies 21 heeft, moet toch een derde keer gooien en komt daarmee boven 21. Het dobbelvenster zegt dat dan: “21 – er moet nog een derde worp komen”.
Met “Echte dobbelstenen” gaat het invoervenster open en tikt de speler voor elk van de 3 (of 4) worpen de ogen van elke dobbelsteen in; alleen de getallen 1 tot en met 6 worden aangenomen. Het venster telt de ogen mee en toont na de eerste worp de kans om met 1, 2 of 3 dobbelstenen niet boven 21 te komen. Met “Klaar” eindigt de beurt.
Als alle spelers gegooid hebben, is de ronde voorbij: het programma bepaalt de winnaar en verdeelt de punten volgens de gekozen puntentelling. De punten worden opgeteld tot er een nieuw spel begint.

Veel geluk bij het gooien en veel plezier met “Kullerzahl”!</translation>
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
        <source>Augen</source>
        <translation>Ogen</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Gewinner der Runde</source>
        <translation>Winnaar van de ronde</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Naam van speler %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Ogen van speler %1 in deze ronde</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Punten van speler %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Speler %1, worp %2, dobbelsteen %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Ogen van %1 in deze ronde</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Punten van %1 in dit spel</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Een naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>“%1” is al de naam van speler %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>“Computer” is voorbehouden aan de computer.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>“%1” is de standaardnaam van speler %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Twee spelers: speler 2, dan speler 1 of de computer. Begint een nieuw spel.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Drie spelers: speler 2, speler 3, dan speler 1 of de computer. Begint een nieuw spel.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>De computer speelt als speler 1 en gooit als laatste. Begint een nieuw spel.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Het programma gooit: de dobbelstenen rollen even en blijven vanzelf liggen.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Het programma gooit: de dobbelstenen rollen tot je op “Stop” drukt.</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Met echte dobbelstenen spelen en de ogen van elke worp intikken.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>De eerste worp van elke beurt begint vanzelf zodra het dobbelvenster opengaat.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>De winnaar krijgt 1 punt, alle anderen niets.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>De winnaar krijgt 1 punt, met precies 21 zelfs 2; alle anderen niets.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>De winnaar krijgt 2 punten, de tweede 1, de laatste niets.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>De winnaar krijgt 2 punten, met precies 21 zelfs 3; de tweede 1, de laatste niets.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Wie boven 21 komt, krijgt nooit een punt.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Alleen met 3 spelers: kies die onder “Aantal spelers”.</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Ongeldige naam voor speler %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>De naam blijft “%1”.</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>“%1” staat aan.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: “%2”.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>“%1” staat uit. Speler 1 is een mens en gooit zelf. Begint een nieuw spel.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>“%1” staat uit. Elke worp begint pas met “Gooien”.</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Gooien</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Gooien...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Volgende worp met:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 dobbelsteen</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 dobbelstenen</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 dobbelstenen</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Totaal na één worp:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Dobbelsteen %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Ogen van deze worp</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Ogen van alle worpen</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>De dobbelstenen rollen nog.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>“Klaar” pas na minstens drie worpen.</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Totaal na %1 worpen:</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Kans: %1</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Kans om niet boven 21 te komen: %1</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>“Stop” zet rollende dobbelstenen stil; er rollen er nu geen.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>Met “Klaar” eindigt de beurt.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>Met “Klaar” eindigt de beurt, zodra er drie worpen zijn gedaan of het totaal boven 21 is.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Gooien</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Spelen met echte dobbelstenen...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Vul voor elk van de 3 (of 4) worpen de ogen van elke dobbelsteen in.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1e worp</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2e worp</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3e worp</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4e worp</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Worp %1, dobbelsteen %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Som van worp %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Ogen van alle worpen</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Alleen 1 tot en met 6: zoveel ogen heeft een dobbelsteen.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Vul eerst de dobbelstenen links en de worpen ervoor in.</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>De eerste worp gaat met alle 3 de dobbelstenen</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Er moet minstens 3 keer gegooid worden</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Ongeldige invoer</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Kans om met de volgende worp niet boven 21 te komen: 1 dobbelsteen %1, 2 dobbelstenen %2, 3 dobbelstenen %3</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 telt niet. %2</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Vul de overige worpen tot en met de derde toch in en druk dan op “Klaar”</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>Met “Klaar” eindigt de beurt, als er minstens drie worpen zijn ingevuld.</translation>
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
        <translation>Help bij “Kullerzahl”.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Help</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Handleiding</translation>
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
        <translation>Kullerzahl speel je met 3 dobbelstenen. Het doel is om in 3 worpen 21 te halen. Wie na de eerste worp al dichtbij zit, gooit daarna nog maar met één of twee dobbelstenen.
Elke speler moet drie keer gooien en mag, als het nodig is, een vierde keer zijn geluk beproeven. Wie boven 21 komt, ligt eruit. Winnaar is wie na 3 (of 4) worpen precies 21 heeft of, als dat niemand lukt, het dichtst bij 21 is gekomen.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Gooit...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Gooien!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Aantal spelers</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Gooimethode</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Puntentelling</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 spelers</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 spelers</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Computer speelt mee</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;Rollende dobbelstenen</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Zelf de stenen stoppen</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Echte dobbelstenen</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>Eerste &amp;worp automatisch</translation>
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
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Wint ronde %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>%1 gooit</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Ongeldige invoer</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Nieuw spel.</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Aan de beurt: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Een nieuw spel kan pas beginnen als deze beurt voorbij is.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Het menu van het spel gaat pas open als deze beurt voorbij is.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: een dobbelspel voor twee of drie spelers. Gooi drie dobbelstenen drie of vier keer en haal 21 zonder eroverheen te gaan.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Gooit bij dezelfde N dezelfde worpen: om een spel na te spelen, voor een foutrapport of voor een test.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed verwacht een geheel getal van 0 tot en met %1.</translation>
    </message>
</context>
</TS>
