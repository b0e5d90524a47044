<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl – gra w kości dla 1–3 graczy.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Wersja %1 – zespół Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>O programie „Kullerzahl”</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Nie można wczytać obrazka kostki „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n oczko</numerusform>
            <numerusform>%n oczka</numerusform>
            <numerusform>%n oczek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Koniec rundy %1: wszyscy powyżej 21, nikt nie wygrywa.</translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Powyżej 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Punkty: %1.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>Kolej: %1 – naciśnij „%2”.</translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>dokładnie 21</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>powyżej 21</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Koniec rundy %1: wygrywa %2, mając %n oczko.</numerusform>
            <numerusform>Koniec rundy %1: wygrywa %2, mając %n oczka.</numerusform>
            <numerusform>Koniec rundy %1: wygrywa %2, mając %n oczek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Koniec rundy %1: wygrywają %2 – każdy ma %n oczko.</numerusform>
            <numerusform>Koniec rundy %1: wygrywają %2 – każdy ma %n oczka.</numerusform>
            <numerusform>Koniec rundy %1: wygrywają %2 – każdy ma %n oczek.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Dokładnie 21 po dwóch rzutach: trzeci rzut i tak był obowiązkowy.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n oczko, dokładnie 21</numerusform>
            <numerusform>%n oczka, dokładnie 21</numerusform>
            <numerusform>%n oczek, dokładnie 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n oczko, potrzebny jeszcze trzeci rzut</numerusform>
            <numerusform>%n oczka, potrzebny jeszcze trzeci rzut</numerusform>
            <numerusform>%n oczek, potrzebny jeszcze trzeci rzut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n oczko, powyżej 21</numerusform>
            <numerusform>%n oczka, powyżej 21</numerusform>
            <numerusform>%n oczek, powyżej 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n oczko</numerusform>
            <numerusform>%n oczka</numerusform>
            <numerusform>%n oczek</numerusform>
        </translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – potrzebny jeszcze trzeci rzut</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>do 21 brakuje %n</numerusform>
            <numerusform>do 21 brakuje %n</numerusform>
            <numerusform>do 21 brakuje %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Runda %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Rzut %1: %2 = %3; razem %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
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
        <translation>Program „Kullerzahl” to wolna gra w kości dla 1–3 graczy (kto gra sam, gra z komputerem). Celem gry jest wyrzucenie w sumie 21 oczek albo zbliżenie się do tej liczby jak najbardziej.

Gra jest pomyślana przede wszystkim dla dzieci. Dlatego zamiast kostkami programu można też grać prawdziwymi kostkami; wyrzucone oczka wpisuje się wtedy do programu. Sumowaniem rzutów i rozliczaniem rund (przyznawaniem punktów) zawsze zajmuje się program.

Menu „Gra”.
===========

Nowa gra.
---------
„Nowa gra” rozpoczyna nową grę w „Kullerzahl” i zeruje punkty wszystkich graczy. Zmiana liczby graczy lub opcji „Komputer gra” w menu „Ustawienia &gt; Liczba graczy” również automatycznie rozpoczyna nową grę.

Zakończ.
--------
„Zakończ” zamyka program. Punkty nie są zapisywane.

Menu „Ustawienia”.
==================

Liczba graczy.
--------------
Tu wybiera się, czy grają 2 czy 3 osoby. Kto gra sam, gra z komputerem, który jest zawsze graczem 1. Przy 2 osobach komputer może grać („Komputer gra” zaznaczone) albo nie. Gdy grają 3 osoby, należy wyłączyć „Komputer gra”, żeby gracz 1 też był człowiekiem.

Sposób rzucania.
----------------
Sposób rzucania określa, jak gracze rzucają kostkami:
  - Animowane kostki:            Program rzuca, a kostki same się zatrzymują.
  - Ręczne zatrzymywanie kostek: Program rzuca, a gracz zatrzymuje toczące się kostki przyciskiem „Stop”.
  - Prawdziwe kostki:            Rzuca się prawdziwymi kostkami, a gracz wpisuje oczka do programu.
Gdy zaznaczone jest „Pierwszy rzut automatycznie”, pierwszy rzut odbywa się zaraz po otwarciu okna kostek, bez naciskania „Rzuć”. To ustawienie nie dotyczy prawdziwych kostek.

Punktacja rundy.
----------------
Punktacja rundy określa, ile punktów przyznaje się na koniec rundy:
 - 1 0 [0]:   Zwycięzca dostaje 1 punkt, pozostali gracze nic.
 - 1/2 0 [0]: Jak wyżej, ale za dokładnie 21 są 2 punkty.
 - 2 1 0:     Zwycięzca dostaje 2 punkty, drugi 1 punkt, ostatni nic.
 - 2/3 1 0:   Jak wyżej, ale za dokładnie 21 są 3 punkty.
Kto wyrzucił więcej niż 21, nigdy nie dostaje punktu. Jeśli kilku graczy ma tyle samo, zajmują ex aequo to samo miejsce. Punktacje „2 1 0” i „2/3 1 0” są dostępne tylko przy 3 graczach.

Menu „Pomoc”.
=============

Pomoc.
------
„Pomoc” pokazuje tę pomoc do obsługi programu; wybrana ponownie, zamyka pomoc.

O programie.
------------
„O programie” pokazuje wersję, autora i datę programu.

Gra w „Kullerzahl”.
===================

Na początku wybiera się, czy grają 2 czy 3 osoby i czy gra komputer. Gracze mogą wpisać swoje imiona w pola obok „Gracz 1”, „Gracz 2” i „Gracz 3”. Potem w każdej rundzie gracze rzucają po kolei; czyja jest kolej, widać po tym, że tylko jego przycisk rzutu da się nacisnąć. Runda zaczyna się zawsze od gracza 2, a komputer, jeśli gra, rzuca zawsze jako ostatni.
Przy sposobie rzucania „Animowane kostki” lub „Ręczne zatrzymywanie kostek” otwiera się okno kostek, a gracz rzuca przyciskiem „Rzuć”. Przy opcji „Animowane kostki” kostki toczą się przez chwilę i same się zatrzymują; przy opcji „Ręczne zatrzymywanie kostek” toczą się, dopóki gracz nie naciśnie „Stop”. Pierwszy rzut wykonuje się zawsze 3 kostkami; potem gracz decyduje, czy rzuca dalej jedną, dwiema czy trzema kostkami. Trzeba rzucić co najmniej trzy razy, czwarty rzut jest dozwolony. Kto przekroczy 21, odpada z tej rundy i od razu kończy. „Gotowe” kończy turę. Pod każdym wyborem „1 kostka”, „2 kostki” i „3 kostki” po każdym rzucie widać szansę, że przy tylu kostkach suma nie przekroczy 21, a obok sumy – ile jeszcze brakuje do 21. Uwaga: kto już po jednym lub dwóch rzutach ma dokładnie 21, i tak musi rzucić trzeci raz i wtedy przekracza 21. Okno kostek mówi wtedy: „21 – potrzebny jeszcze trzeci rzut”.
Przy opcji „Prawdziwe kostki” otwiera się okno wpisywania, a gracz wpisuje dla każdego z 3 (lub 4) rzutów oczka każdej kostki; przyjmowane są tylko liczby od 1 do 6. Okno na bieżąco sumuje oczka i po pierwszym rzucie pokazuje szansę, że przy 1, 2 lub 3 kostkach suma nie przekroczy 21. „Gotowe” kończy turę.
Gdy wszyscy gracze rzucili, runda się kończy: program wyłania zwycięzcę i przyznaje punkty według wybranej punktacji. Punkty sumują się, dopóki nie zacznie się nowa gra.

Powodzenia w rzucaniu i dobrej zabawy z „Kullerzahl”!</translation>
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
        <translation>Oczka</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Gewinner der Runde</source>
        <translation>Zwycięzca rundy</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Imię gracza %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Oczka gracza %1 w tej rundzie</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Punkty gracza %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Gracz %1, rzut %2, kostka %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Oczka w tej rundzie: %1</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Punkty w tej grze: %1</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Imię nie może być puste.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>„%1” to już imię gracza %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>Imię „Computer” jest zarezerwowane dla komputera.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>„%1” to domyślne imię gracza %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Dwóch graczy: gracz 2, potem gracz 1 albo komputer. Rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Trzech graczy: gracz 2, gracz 3, potem gracz 1 albo komputer. Rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>Komputer gra jako gracz 1 i rzuca jako ostatni. Rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Program rzuca: kostki toczą się chwilę i same się zatrzymują.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Program rzuca: kostki toczą się, dopóki nie naciśniesz „Stop”.</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Gra prawdziwymi kostkami i wpisywanie oczek z każdego rzutu.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>Pierwszy rzut każdej tury zaczyna się sam, gdy tylko otworzy się okno kostek.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>Zwycięzca dostaje 1 punkt, wszyscy pozostali nic.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>Zwycięzca dostaje 1 punkt, a za dokładnie 21 nawet 2; wszyscy pozostali nic.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>Zwycięzca dostaje 2 punkty, drugi 1, ostatni nic.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>Zwycięzca dostaje 2 punkty, a za dokładnie 21 nawet 3; drugi 1, ostatni nic.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Kto przekroczy 21, nigdy nie dostaje punktu.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Tylko przy 3 graczach: ustaw to w menu „Liczba graczy”.</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Nieprawidłowe imię gracza %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>Imię pozostaje bez zmian: „%1”.</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>„%1” jest włączone.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: „%2”.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>„%1” jest wyłączone. Gracz 1 to człowiek i rzuca sam. Rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>„%1” jest wyłączone. Każdy rzut zaczyna się dopiero po „Rzuć”.</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Rzut</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Rzucanie...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Następny rzut:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 kostka</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 kostki</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 kostki</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Rzuć</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Suma po jednym rzucie:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Kostka %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Oczka w tym rzucie</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Oczka ze wszystkich rzutów</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Kostki jeszcze się toczą.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>„Gotowe” dopiero po co najmniej trzech rzutach.</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Suma po %1 rzutach:</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Szansa: %1</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Szansa, że suma nie przekroczy 21: %1</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>„Stop” zatrzymuje toczące się kostki; teraz żadna się nie toczy.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>„Gotowe” kończy turę.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>„Gotowe” zakończy turę po trzech rzutach albo gdy suma przekroczy 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Rzut</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Gra prawdziwymi kostkami...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Dla każdego z 3 (lub 4) rzutów wpisz oczka każdej kostki.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1. rzut</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2. rzut</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3. rzut</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4. rzut</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Rzut %1, kostka %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Suma rzutu %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Oczka ze wszystkich rzutów</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Tylko od 1 do 6: tyle oczek ma kostka.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Najpierw wpisz kostki po lewej i wcześniejsze rzuty.</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>Pierwszy rzut wykonuje się wszystkimi 3 kostkami</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Trzeba rzucić co najmniej 3 razy</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Błędne dane</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Szansa, że po następnym rzucie suma nie przekroczy 21: 1 kostka %1, 2 kostki %2, 3 kostki %3</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 się nie liczy. %2</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Mimo to wpisz pozostałe rzuty, do trzeciego włącznie, i naciśnij „Gotowe”</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>„Gotowe” kończy turę, gdy wpisane są co najmniej trzy rzuty.</translation>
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
        <translation>Pomoc do „Kullerzahl”.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Pomoc</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Instrukcja</translation>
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
        <translation>W Kullerzahl gra się 3 kostkami. Celem jest uzyskanie 21 oczek w 3 rzutach. Kto już po pierwszym rzucie jest blisko, rzuca dalej tylko jedną lub dwiema kostkami.
Każdy gracz musi rzucić trzy razy, a w razie potrzeby może spróbować szczęścia czwarty raz. Kto przekroczy 21, odpada. Wygrywa ten, kto po 3 (lub 4) rzutach ma dokładnie 21, a jeśli nikomu się to nie uda – ten, kto najbardziej zbliżył się do 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Rzuca...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Rzucaj!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Liczba graczy</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Sposób rzucania</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Punktacja rundy</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 graczy</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 graczy</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Komputer gra</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;Animowane kostki</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Ręczne zatrzymywanie kostek</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Prawdziwe kostki</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>P&amp;ierwszy rzut automatycznie</translation>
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
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Wygrywa rundę %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>Rzuca: %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Błędne dane</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Nowa gra.</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Kolej: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Nową grę można zacząć dopiero po zakończeniu tej tury.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Menu gry będzie dostępne dopiero po zakończeniu tej tury.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: gra w kości dla dwóch lub trzech graczy. Rzuć trzema kostkami trzy lub cztery razy i zdobądź 21 oczek, nie przekraczając tej liczby.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Przy tym samym N kostki wypadają tak samo: do powtórzenia gry, zgłoszenia błędu lub testu.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed wymaga liczby całkowitej od 0 do %1.</translation>
    </message>
</context>
</TS>
