<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl, jeu de dés pour 1 à 3 joueurs.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Version %1 – par l&apos;équipe Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>À propos de «&#xa0;Kullerzahl&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Impossible de charger l&apos;image de dé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Fin de la manche %1&#xa0;: tout le monde a dépassé 21, personne ne gagne.</translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Plus de 21&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Points&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>À %1 de jouer&#xa0;: appuyez sur «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>21 pile</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>plus de 21</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Fin de la manche %1&#xa0;: %2 gagne avec un total de %n.</numerusform>
            <numerusform>Fin de la manche %1&#xa0;: %2 gagne avec un total de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Fin de la manche %1&#xa0;: %2 gagnent ex aequo avec un total de %n.</numerusform>
            <numerusform>Fin de la manche %1&#xa0;: %2 gagnent ex aequo avec un total de %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>21 pile après deux lancers&#xa0;: il fallait quand même un 3e lancer.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n au total, 21 pile</numerusform>
            <numerusform>%n au total, 21 pile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n au total, il faut encore un 3e lancer</numerusform>
            <numerusform>%n au total, il faut encore un 3e lancer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n au total, plus de 21</numerusform>
            <numerusform>%n au total, plus de 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n au total</numerusform>
            <numerusform>%n au total</numerusform>
        </translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – il faut encore un 3e lancer</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>encore %n pour 21</numerusform>
            <numerusform>encore %n pour 21</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Manche %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Lancer %1&#xa0;: %2 = %3&#x202f;; total %4&#x202f;; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1&#x202f;%</translation>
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
        <translation>%1&#x202f;; %2</translation>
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
        <translation>Le programme «&#xa0;Kullerzahl&#xa0;» est un jeu de dés libre pour 1 à 3 joueurs (qui joue seul joue contre l&apos;ordinateur). Le but du jeu est d&apos;atteindre 21 avec le total des points obtenus aux dés, ou de s&apos;en approcher le plus possible.

Le jeu s&apos;adresse avant tout aux enfants. C&apos;est pourquoi on peut aussi jouer avec de vrais dés au lieu de ceux du programme&#x202f;; on saisit alors dans le programme les points de chaque dé. Le programme se charge toujours d&apos;additionner les lancers et de faire le décompte des manches (la distribution des points).

Menu «&#xa0;Partie&#xa0;».
================

Nouvelle partie.
----------------
«&#xa0;Nouvelle partie&#xa0;» commence une nouvelle partie de «&#xa0;Kullerzahl&#xa0;» et remet à zéro les points de tous les joueurs. Changer le nombre de joueurs ou «&#xa0;L&apos;ordinateur joue&#xa0;» dans le menu «&#xa0;Options &gt; Nombre de joueurs&#xa0;» lance aussi automatiquement une nouvelle partie.

Quitter.
--------
«&#xa0;Quitter&#xa0;» ferme le programme. Les points ne sont pas enregistrés.

Menu «&#xa0;Options&#xa0;».
=================

Nombre de joueurs.
------------------
On choisit ici si 2 ou 3 joueurs participent. Une personne qui joue seule joue contre l&apos;ordinateur, qui est toujours le joueur 1. À 2 personnes, l&apos;ordinateur peut jouer («&#xa0;L&apos;ordinateur joue&#xa0;» coché) ou non. À 3 personnes, on décoche «&#xa0;L&apos;ordinateur joue&#xa0;» pour que le joueur 1 soit lui aussi une personne.

Mode de lancer.
---------------
Le mode de lancer détermine comment les joueurs lancent les dés&#xa0;:
  - Dés animés&#xa0;:               Le programme lance, et les dés s&apos;arrêtent d&apos;eux-mêmes.
  - Arrêter les dés soi-même&#xa0;: Le programme lance, et le joueur arrête avec «&#xa0;Stop&#xa0;» les dés qui roulent.
  - Vrais dés&#xa0;:                On lance de vrais dés, et le joueur saisit les points dans le programme.
Si «&#xa0;Premier lancer automatique&#xa0;» est coché, le premier lancer se fait dès que la fenêtre des dés s&apos;ouvre, sans appuyer sur «&#xa0;Lancer&#xa0;». Ce réglage ne s&apos;applique pas aux vrais dés.

Points par manche.
------------------
Ce réglage détermine combien de points on reçoit à la fin d&apos;une manche&#xa0;:
 - 1 0 [0]&#xa0;:   Le gagnant reçoit 1 point, les autres joueurs aucun.
 - 1/2 0 [0]&#xa0;: Comme ci-dessus, mais 21 pile rapporte 2 points.
 - 2 1 0&#xa0;:     Le gagnant reçoit 2 points, le deuxième 1 point, le dernier aucun.
 - 2/3 1 0&#xa0;:   Comme ci-dessus, mais 21 pile rapporte 3 points.
Qui a fait plus de 21 ne reçoit jamais de point. Les joueurs à égalité partagent la même place. Les réglages «&#xa0;2 1 0&#xa0;» et «&#xa0;2/3 1 0&#xa0;» n&apos;existent qu&apos;à 3 joueurs.

Menu «&#xa0;Aide&#xa0;».
==============

Aide.
-----
«&#xa0;Aide&#xa0;» affiche cette aide sur l&apos;utilisation du programme&#x202f;; la choisir une seconde fois referme l&apos;aide.

À propos.
---------
«&#xa0;À propos&#xa0;» affiche la version, l&apos;auteur et la date du programme.

Jouer à «&#xa0;Kullerzahl&#xa0;».
=======================

Au début, on choisit si 2 ou 3 joueurs participent et si l&apos;ordinateur joue. Les joueurs peuvent inscrire leur nom dans les champs à côté de «&#xa0;Joueur 1&#xa0;», «&#xa0;Joueur 2&#xa0;» et «&#xa0;Joueur 3&#xa0;». Ensuite, à chaque manche, les joueurs lancent les dés l&apos;un après l&apos;autre&#x202f;; on reconnaît celui dont c&apos;est le tour au fait que seul son bouton de lancer peut être pressé. Une manche commence toujours par le joueur 2, et l&apos;ordinateur, s&apos;il joue, lance toujours en dernier.
Avec le mode «&#xa0;Dés animés&#xa0;» ou «&#xa0;Arrêter les dés soi-même&#xa0;», la fenêtre des dés s&apos;ouvre, et le joueur lance avec le bouton «&#xa0;Lancer&#xa0;». Avec «&#xa0;Dés animés&#xa0;», les dés roulent un moment et s&apos;arrêtent d&apos;eux-mêmes&#x202f;; avec «&#xa0;Arrêter les dés soi-même&#xa0;», ils roulent jusqu&apos;à ce que le joueur appuie sur «&#xa0;Stop&#xa0;». Le premier lancer se fait toujours avec 3 dés&#x202f;; ensuite, le joueur décide s&apos;il continue avec un, deux ou trois dés. Il faut lancer au moins trois fois, et un quatrième lancer est permis. Qui dépasse 21 est éliminé de la manche et son tour s&apos;arrête aussitôt. «&#xa0;Terminé&#xa0;» met fin au tour. Sous chaque choix «&#xa0;1 dé&#xa0;», «&#xa0;2 dés&#xa0;» et «&#xa0;3 dés&#xa0;», la fenêtre affiche après chaque lancer la probabilité de ne pas dépasser 21 avec ce nombre de dés, et à côté du total, ce qui manque encore pour 21. Attention&#xa0;: qui a déjà 21 pile après un ou deux lancers doit quand même lancer une troisième fois et dépasse alors 21. La fenêtre des dés le dit&#xa0;: «&#xa0;21 – il faut encore un 3e lancer&#xa0;».
Avec «&#xa0;Vrais dés&#xa0;», la fenêtre de saisie s&apos;ouvre, et le joueur saisit, pour chacun des 3 (ou 4) lancers, les points de chaque dé&#x202f;; seuls les nombres de 1 à 6 sont acceptés. La fenêtre additionne les points au fur et à mesure et affiche, après le premier lancer, la probabilité de ne pas dépasser 21 avec 1, 2 ou 3 dés. «&#xa0;Terminé&#xa0;» met fin au tour.
Quand tous les joueurs ont lancé, la manche est finie&#xa0;: le programme désigne le gagnant et distribue les points selon le réglage «&#xa0;Points par manche&#xa0;». Les points s&apos;additionnent jusqu&apos;au début d&apos;une nouvelle partie.

Bonne chance aux dés et amusez-vous bien avec «&#xa0;Kullerzahl&#xa0;»&#x202f;!</translation>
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
        <translation>Dés</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Gewinner der Runde</source>
        <translation>Gagnant de la manche</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Total des dés du joueur %1 dans cette manche</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Points du joueur %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Joueur %1, lancer %2, dé %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>%1&#xa0;: total des dés dans cette manche</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>%1&#xa0;: points dans cette partie</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Un nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà le nom du joueur %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>«&#xa0;Computer&#xa0;» est réservé à l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom par défaut du joueur %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Deux joueurs&#xa0;: le joueur 2, puis le joueur 1 ou l&apos;ordinateur. Commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Trois joueurs&#xa0;: le joueur 2, le joueur 3, puis le joueur 1 ou l&apos;ordinateur. Commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>L&apos;ordinateur joue en tant que joueur 1 et lance en dernier. Commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Le programme lance&#xa0;: les dés roulent un instant et s&apos;arrêtent d&apos;eux-mêmes.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Le programme lance&#xa0;: les dés roulent jusqu&apos;à ce qu&apos;on appuie sur «&#xa0;Stop&#xa0;».</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Jouer avec de vrais dés et saisir les points de chaque lancer.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>Le premier lancer de chaque tour part tout seul dès que la fenêtre des dés s&apos;ouvre.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>Le gagnant reçoit 1 point, tous les autres aucun.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>Le gagnant reçoit 1 point, et même 2 avec 21 pile&#x202f;; tous les autres aucun.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>Le gagnant reçoit 2 points, le deuxième 1, le dernier aucun.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>Le gagnant reçoit 2 points, et même 3 avec 21 pile&#x202f;; le deuxième 1, le dernier aucun.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Qui dépasse 21 ne reçoit jamais de point.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Seulement à 3 joueurs&#xa0;: à choisir dans «&#xa0;Nombre de joueurs&#xa0;».</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Nom refusé pour le joueur %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>Le nom reste «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>«&#xa0;%1&#xa0;» est activé.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>«&#xa0;%1&#xa0;» est désactivé. Le joueur 1 est une personne et lance lui-même. Commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>«&#xa0;%1&#xa0;» est désactivé. Chaque lancer attend «&#xa0;Lancer&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Lancer</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>On lance...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Prochain lancer avec&#xa0;:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 dé</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 dés</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 dés</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Total après un lancer&#xa0;:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Total de ce lancer</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Total de tous les lancers</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Les dés roulent encore.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>«&#xa0;Terminé&#xa0;» seulement après trois lancers au moins.</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Total après %1 lancers&#xa0;:</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Probabilité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Probabilité de ne pas dépasser 21&#xa0;: %1</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>«&#xa0;Stop&#xa0;» arrête les dés qui roulent&#x202f;; aucun ne roule en ce moment.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>«&#xa0;Terminé&#xa0;» met fin au tour.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>«&#xa0;Terminé&#xa0;» met fin au tour dès que trois lancers sont faits ou que le total dépasse 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Lancer</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Jouer avec de vrais dés...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Pour chacun des 3 (ou 4) lancers, saisissez les points de chaque dé.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1er lancer</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2e lancer</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3e lancer</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4e lancer</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Lancer %1, dé %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Total du lancer %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Total de tous les lancers</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Seulement de 1 à 6&#xa0;: ce sont les points d&apos;un dé.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Saisissez d&apos;abord les dés à gauche et les lancers précédents.</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>Le premier lancer se fait avec les 3 dés</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Il faut lancer au moins 3 fois</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Saisie incorrecte</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Probabilité de ne pas dépasser 21 au prochain lancer&#xa0;: 1 dé %1, 2 dés %2, 3 dés %3</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 ne compte pas. %2</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Saisissez quand même les lancers restants jusqu&apos;au troisième, puis appuyez sur «&#xa0;Terminé&#xa0;»</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>«&#xa0;Terminé&#xa0;» met fin au tour dès qu&apos;au moins trois lancers sont saisis.</translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>The input error box&apos;s message and the mark that closes it, as the language writes it.</extracomment>
        <translation>%1&#x202f;!</translation>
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
        <translation>Aide de «&#xa0;Kullerzahl&#xa0;».</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Aide</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Mode d&apos;emploi</translation>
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
        <translation>Kullerzahl se joue avec 3 dés. Le but est d&apos;atteindre 21 en 3 lancers. Qui en est déjà proche après le premier lancer ne relance ensuite qu&apos;un ou deux dés.
Chaque joueur doit lancer trois fois et peut, si besoin, tenter sa chance une quatrième fois. Qui dépasse 21 est éliminé. Gagne qui a fait 21 pile après 3 (ou 4) lancers ou, si personne n&apos;y arrive, qui s&apos;est le plus approché de 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Lance...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Lancer&#x202f;!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Nombre de joueurs</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Mode de lancer</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Points par manche</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 joueurs</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 joueurs</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;L&apos;ordinateur joue</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;Dés animés</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>A&amp;rrêter les dés soi-même</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Vrais dés</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;Premier lancer automatique</translation>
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
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Gagne la manche %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>%1 lance</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Saisie incorrecte</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Nouvelle partie.</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Une nouvelle partie ne peut commencer qu&apos;à la fin de ce tour.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Le menu du jeu ne s&apos;ouvre qu&apos;à la fin de ce tour.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl&#xa0;: un jeu de dés pour deux ou trois joueurs. Lancer trois dés trois ou quatre fois et atteindre 21 sans le dépasser.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Produit les mêmes lancers pour un même N&#xa0;: pour rejouer une partie, signaler un bogue ou faire un test.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed attend un nombre entier de 0 à %1.</translation>
    </message>
</context>
</TS>
