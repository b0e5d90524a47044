<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl dice game for 1 - 3 players.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Version %1 – by the Kullerzahl team, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>About “Kullerzahl”</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>The dice picture “%1” cannot be loaded.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n pip</numerusform>
            <numerusform>%n pips</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Über 21: %1.</source>
        <translation>Over 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Points: %1.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>%1 to throw: press “%2”.</translation>
    </message>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Round %1 over: everyone over 21, nobody wins.</translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>exactly 21</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>over 21</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Round %1 over: %2 wins with %n pip.</numerusform>
            <numerusform>Round %1 over: %2 wins with %n pips.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Round %1 over: %2 win with %n pip each.</numerusform>
            <numerusform>Round %1 over: %2 win with %n pips each.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Exactly 21 after two throws: a third throw was still due.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n pip, exactly 21</numerusform>
            <numerusform>%n pips, exactly 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n pip, a third throw is still due</numerusform>
            <numerusform>%n pips, a third throw is still due</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n pip, over 21</numerusform>
            <numerusform>%n pips, over 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n pip</numerusform>
            <numerusform>%n pips</numerusform>
        </translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – a third throw is still due</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>%n to go to 21</numerusform>
            <numerusform>%n to go to 21</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Round %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Throw %1: %2 = %3; total %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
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
        <translation>The program “Kullerzahl” is a free dice game for 1 to 3 players (whoever plays alone plays against the computer). The aim of the game is to reach the number 21 with the sum of the pips thrown, or to come as close to it as possible.

The game is meant above all for children. That is why it can also be played with real dice instead of the program&apos;s; the pips thrown are then typed into the program. Adding up the throws and scoring the rounds (sharing out the points) is always done by the program.

Menu “Game”.
============

New.
----
“New” starts a new game of “Kullerzahl” and sets every player&apos;s points back to zero. Changing the number of players or “Computer plays” in the menu “Settings &gt; Number of players” also starts a new game by itself.

Quit.
-----
“Quit” ends the program. The points are not saved.

Menu “Settings”.
================

Number of players.
------------------
Here you choose whether 2 or 3 players take part. A person who plays alone plays against the computer, which is always player 1. With 2 people the computer may play (“Computer plays” ticked) or not. When 3 people play, switch “Computer plays” off so that player 1 is a person too.

Dice method.
------------
The dice method decides how the players throw:
  - Animated dice:          The program throws, and the dice stop by themselves.
  - Stop the dice yourself: The program throws, and the player stops the rolling dice with “Stop”.
  - Real dice:              The throws are made with real dice, and the player types the pips into the program.
With “Automatic first throw” ticked, the first throw is made as soon as the dice window opens, without pressing “Roll”. This setting does not apply to real dice.

Round scoring.
--------------
The round scoring decides how many points there are at the end of a round:
 - 1 0 [0]:   The winner gets 1 point, the other players get none.
 - 1/2 0 [0]: As above, but exactly 21 earns 2 points.
 - 2 1 0:     The winner gets 2 points, the second 1 point, the last none.
 - 2/3 1 0:   As above, but exactly 21 earns 3 points.
Whoever threw more than 21 never gets a point. Players with the same sum share their place. The scorings “2 1 0” and “2/3 1 0” exist only with 3 players.

Menu “Help”.
============

Help.
-----
“Help” shows this help on using the program; choosing it again closes the help.

About.
------
“About” shows the version, the author and the date of the program.

Playing “Kullerzahl”.
=====================

At the start you choose whether 2 or 3 players take part and whether the computer plays. The players can type their names into the name boxes beside “Player 1”, “Player 2” and “Player 3”. Then the players throw in turn in every round; the player whose turn it is can be told by the fact that only their roll button can be pressed. A round always begins with player 2, and the computer, when it plays, always throws last.
With the dice method “Animated dice” or “Stop the dice yourself” the dice window opens, and the player throws with the button “Roll”. With “Animated dice” the dice roll for a while and stop by themselves; with “Stop the dice yourself” they roll until the player presses “Stop”. The first throw is always made with 3 dice; after that the player decides whether to go on with one, two or three dice. At least three throws must be made, and a fourth is allowed. Whoever goes over 21 is out of the round and finished at once. “Done” ends the turn. Under each choice “ 1 die”, “ 2 dice” and “ 3 dice” the window shows, after every throw, the chance of staying at 21 or under with that many dice, and beside the total how much is left to 21. Note: whoever has exactly 21 after one or two throws must still throw a third time, and then goes over 21. The dice window says so: “21 – a third throw is still due”.
With “Real dice” the entry window opens, and the player types in the pips of each die for each of the 3 (or 4) throws; only the numbers 1 to 6 are accepted. The window adds up the pips and, after the first throw, shows the chance of staying at 21 or under with 1, 2 or 3 dice. “Done” ends the turn.
When all players have thrown, the round is over: the program finds the winner and shares out the points by the chosen round scoring. The points add up until a new game begins.

Good luck with the dice, and have fun with “Kullerzahl”!</translation>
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
        <translation>Pips</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Name of player %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Pips of player %1 in this round</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Points of player %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Player %1, throw %2, die %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Pips of %1 in this round</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Points of %1 in this game</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Gewinner der Runde</source>
        <translation>Winner of the round</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Invalid name for player %1</translation>
    </message>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>A name cannot be empty.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>“%1” is already the name of player %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>“Computer” is kept for the computer player.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>“%1” is the default name of player %2.</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>The name stays “%1”.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Two players: player 2, then player 1 or the computer. Starts a new game.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Three players: player 2, player 3, then player 1 or the computer. Starts a new game.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>The computer plays as player 1 and throws last. Starts a new game.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>The program throws: the dice roll for a moment and stop by themselves.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>The program throws: the dice roll until you press “Stop”.</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Play with real dice and type in the pips of every throw.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>The first throw of every turn starts by itself as soon as the dice window opens.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>The winner gets 1 point, everyone else none.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>The winner gets 1 point, 2 with exactly 21; everyone else none.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>The winner gets 2 points, the second 1, the last none.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>The winner gets 2 points, 3 with exactly 21; the second 1, the last none.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Whoever goes over 21 never gets a point.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Only with 3 players: choose them under “Number of players”.</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>“%1” is on.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: “%2”.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>“%1” is off. Player 1 is a person and throws for themselves. Starts a new game.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>“%1” is off. Every throw waits for “Roll”.</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Rolling</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Rolling...</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 die</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 dice</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 dice</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Total after one throw:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Pips of this throw</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Pips of all throws</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>The dice are still rolling.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>“Done” only after at least three throws.</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Total after %1 throws:</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Next throw with:</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Chance: %1</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Chance to stay at 21 or under: %1</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>“Stop” halts rolling dice; none are rolling now.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>The turn ends with “Done”.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>The turn ends with “Done” once three throws have been made or the total is over 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Rolling</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Playing with real dice...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Please type in the pips of each die for each of the 3 (or 4) throws.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>Throw 1</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>Throw 2</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>Throw 3</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>Throw 4</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Throw %1, die %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Sum of throw %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>The first throw must use all 3 dice</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>There must be at least 3 throws</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Only 1 to 6: the pips a die can show.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>First enter the dice to the left and the throws before.</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Pips of all throws</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Chance that the next throw stays at 21 or under: 1 die %1, 2 dice %2, 3 dice %3</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 does not count. %2</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Enter the remaining throws up to the third anyway, then press “Done”</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>The turn ends with “Done” once at least three throws have been entered.</translation>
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
        <translation>“Kullerzahl” Help.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Help</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Manual</translation>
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
        <translation>Kullerzahl is played with 3 dice. The aim is to reach the number 21 with 3 throws. Whoever is already close after the first throw goes on with only one or two dice.
Every player must throw three times and may, if need be, try their luck a fourth time. Whoever goes over 21 is out. The winner is whoever has reached exactly 21 after 3 (or 4) throws or, if nobody manages that, has come closest to 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Rolls...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Roll!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Number of players</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Dice method</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Round scoring</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 players</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 players</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Computer plays</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>A&amp;nimated dice</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Stop the dice yourself</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Real dice</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;Automatic first throw</translation>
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
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Game status</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>%1 throws</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Wins round %1</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>New game.</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>To throw: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>A new game can start only once this turn is over.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>The game menu opens only once this turn is over.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: a dice game for two or three players. Throw three dice three or four times and try to reach 21 without going over.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Throws the same dice for the same N: to replay a game, for a bug report or for a test.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed needs a whole number from 0 to %1.</translation>
    </message>
</context>
</TS>
