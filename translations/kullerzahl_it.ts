<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl, gioco di dadi per 1-3 giocatori.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Versione %1 – a cura del team di Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>Informazioni su «Kullerzahl»</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Impossibile caricare l&apos;immagine del dado «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Fine del giro %1: tutti oltre 21, nessuno vince.</translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Oltre 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Punti: %1.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>%1 è di turno: premi «%2».</translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>esattamente 21</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>oltre 21</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Fine del giro %1: vince %2 con un totale di %n.</numerusform>
            <numerusform>Fine del giro %1: vince %2 con un totale di %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Fine del giro %1: vincono a pari merito %2 con un totale di %n.</numerusform>
            <numerusform>Fine del giro %1: vincono a pari merito %2 con un totale di %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Esattamente 21 dopo due lanci: il terzo lancio era comunque obbligatorio.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n in totale, esattamente 21</numerusform>
            <numerusform>%n in totale, esattamente 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n in totale, manca ancora il terzo lancio</numerusform>
            <numerusform>%n in totale, manca ancora il terzo lancio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n in totale, oltre 21</numerusform>
            <numerusform>%n in totale, oltre 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n in totale</numerusform>
            <numerusform>%n in totale</numerusform>
        </translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – manca ancora il terzo lancio</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>manca %n a 21</numerusform>
            <numerusform>mancano %n a 21</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Giro %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Lancio %1: %2 = %3; totale %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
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
        <translation>Il programma «Kullerzahl» è un gioco di dadi libero per 1-3 giocatori (chi gioca da solo gioca contro il computer). Lo scopo del gioco è arrivare a 21 con la somma dei punti dei dadi, o avvicinarsi il più possibile.

Il gioco è pensato soprattutto per i bambini. Per questo si può giocare anche con dadi veri invece che con quelli del programma; i punti dei dadi si inseriscono poi nel programma. A sommare i lanci e a fare il conto dei giri (assegnare i punti) pensa sempre il programma.

Menu «Partita».
===============

Nuova partita.
--------------
«Nuova partita» inizia una nuova partita di «Kullerzahl» e azzera i punti di tutti i giocatori. Anche se nel menu «Impostazioni &gt; Numero di giocatori» si cambia il numero di giocatori o «Gioca il computer», inizia automaticamente una nuova partita.

Esci.
-----
«Esci» chiude il programma. I punti non vengono salvati.

Menu «Impostazioni».
====================

Numero di giocatori.
--------------------
Qui si sceglie se giocano 2 o 3 giocatori. Chi gioca da solo gioca contro il computer, che è sempre il giocatore 1. In due, il computer può giocare («Gioca il computer» spuntato) oppure no. Se giocano 3 persone, si toglie la spunta a «Gioca il computer» perché anche il giocatore 1 sia una persona.

Modo di lancio.
---------------
Il modo di lancio stabilisce come lanciano i giocatori:
  - Dadi animati:    Il programma lancia e i dadi si fermano da soli.
  - Ferma tu i dadi: Il programma lancia e il giocatore ferma con «Ferma» i dadi che rotolano.
  - Dadi veri:       Si lancia con dadi veri e il giocatore inserisce i punti nel programma.
Se «Primo lancio automatico» è spuntato, il primo lancio parte appena si apre la finestra dei dadi, senza premere «Lancia». Questa impostazione non vale per i dadi veri.

Punteggio del giro.
-------------------
Il punteggio del giro stabilisce quanti punti si assegnano alla fine di un giro:
 - 1 0 [0]:   Il vincitore riceve 1 punto, gli altri giocatori nessuno.
 - 1/2 0 [0]: Come sopra, ma con esattamente 21 i punti sono 2.
 - 2 1 0:     Il vincitore riceve 2 punti, il secondo 1 punto, l&apos;ultimo nessuno.
 - 2/3 1 0:   Come sopra, ma con esattamente 21 i punti sono 3.
Chi supera 21 non riceve mai punti. Se più giocatori hanno lo stesso totale, sono a pari merito. I punteggi «2 1 0» e «2/3 1 0» esistono solo con 3 giocatori.

Menu «Aiuto».
=============

Aiuto.
------
«Aiuto» mostra questa guida all&apos;uso del programma; se lo si sceglie di nuovo, la guida si chiude.

Informazioni.
-------------
«Informazioni» mostra la versione, l&apos;autore e la data del programma.

Giocare a «Kullerzahl».
=======================

All&apos;inizio si sceglie se giocano 2 o 3 giocatori e se gioca il computer. I giocatori possono scrivere il proprio nome nelle caselle accanto a «Giocatore 1», «Giocatore 2» e «Giocatore 3». Poi, in ogni giro, i giocatori lanciano uno dopo l&apos;altro; si capisce a chi tocca perché si può premere solo il suo pulsante di lancio. Un giro comincia sempre dal giocatore 2, e il computer, se gioca, lancia sempre per ultimo.
Con il modo di lancio «Dadi animati» o «Ferma tu i dadi» si apre la finestra dei dadi e il giocatore lancia con il pulsante «Lancia». Con «Dadi animati» i dadi rotolano per un po&apos; e si fermano da soli; con «Ferma tu i dadi» rotolano finché il giocatore non preme «Ferma». Il primo lancio si fa sempre con 3 dadi; poi il giocatore decide se continuare con uno, due o tre dadi. Bisogna lanciare almeno tre volte, ed è permesso un quarto lancio. Chi supera 21 è fuori per quel giro e il suo turno finisce subito. «Fatto» chiude il turno. Sotto ciascuna scelta «1 dado», «2 dadi» e «3 dadi» compare dopo ogni lancio la probabilità di non superare 21 con quel numero di dadi, e accanto alla somma quanto manca ancora a 21. Attenzione: chi ha già esattamente 21 dopo uno o due lanci deve comunque lanciare una terza volta, e così supera 21. La finestra dei dadi lo dice: «21 – manca ancora il terzo lancio».
Con «Dadi veri» si apre la finestra di inserimento e il giocatore inserisce, per ognuno dei 3 (o 4) lanci, i punti di ogni dado; sono accettati solo i numeri da 1 a 6. La finestra somma i punti man mano e, dopo il primo lancio, mostra la probabilità di non superare 21 con 1, 2 o 3 dadi. «Fatto» chiude il turno.
Quando tutti i giocatori hanno lanciato, il giro è finito: il programma stabilisce il vincitore e assegna i punti secondo il punteggio scelto. I punti si sommano fino all&apos;inizio di una nuova partita.

Buona fortuna con i dadi e buon divertimento con «Kullerzahl»!</translation>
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
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Gewinner der Runde</source>
        <translation>Vincitore del giro</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Totale dei dadi del giocatore %1 in questo giro</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Punti del giocatore %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Giocatore %1, lancio %2, dado %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Totale dei dadi di %1 in questo giro</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Punti di %1 in questa partita</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Un nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>«%1» è già il nome del giocatore %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>«Computer» è riservato al computer.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>«%1» è il nome predefinito del giocatore %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Due giocatori: il giocatore 2, poi il giocatore 1 o il computer. Inizia una nuova partita.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Tre giocatori: il giocatore 2, il giocatore 3, poi il giocatore 1 o il computer. Inizia una nuova partita.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>Il computer gioca come giocatore 1 e lancia per ultimo. Inizia una nuova partita.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Il programma lancia: i dadi rotolano un attimo e si fermano da soli.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Il programma lancia: i dadi rotolano finché non si preme «Ferma».</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Giocare con dadi veri e inserire i punti di ogni lancio.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>Il primo lancio di ogni turno parte da solo appena si apre la finestra dei dadi.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>Il vincitore riceve 1 punto, tutti gli altri nessuno.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>Il vincitore riceve 1 punto, anzi 2 con esattamente 21; tutti gli altri nessuno.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>Il vincitore riceve 2 punti, il secondo 1, l&apos;ultimo nessuno.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>Il vincitore riceve 2 punti, anzi 3 con esattamente 21; il secondo 1, l&apos;ultimo nessuno.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Chi supera 21 non riceve mai punti.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Solo con 3 giocatori: sceglili in «Numero di giocatori».</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Nome non valido per il giocatore %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>Il nome resta «%1».</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>«%1» è attivo.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: «%2».</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>«%1» è disattivato. Il giocatore 1 è una persona e lancia da sé. Inizia una nuova partita.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>«%1» è disattivato. Ogni lancio parte solo con «Lancia».</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Lancio</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Si lancia...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Prossimo lancio con:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 dado</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 dadi</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 dadi</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Lancia</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Totale dopo un lancio:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Totale di questo lancio</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Totale di tutti i lanci</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>I dadi stanno ancora rotolando.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>«Fatto» solo dopo almeno tre lanci.</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Totale dopo %1 lanci:</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Probabilità: %1</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Probabilità di non superare 21: %1</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>«Ferma» arresta i dadi in movimento; ora non ne rotola nessuno.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>Il turno termina con «Fatto».</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>Il turno termina con «Fatto» non appena sono stati fatti tre lanci o il totale supera 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Lancio</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Giocare con dadi veri...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Per ognuno dei 3 (o 4) lanci, inserisci i punti di ogni dado.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>Lancio 1</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>Lancio 2</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>Lancio 3</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>Lancio 4</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Lancio %1, dado %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Somma del lancio %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Totale di tutti i lanci</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Solo da 1 a 6: sono i punti di un dado.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Inserisci prima i dadi a sinistra e i lanci precedenti.</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>Il primo lancio si fa con tutti e 3 i dadi</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Bisogna lanciare almeno 3 volte</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Errore di inserimento</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Probabilità di non superare 21 con il prossimo lancio: 1 dado %1, 2 dadi %2, 3 dadi %3</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 non vale. %2</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Inserisci comunque i lanci rimanenti fino al terzo, poi premi «Fatto»</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>Il turno termina con «Fatto» quando sono stati inseriti almeno tre lanci.</translation>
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
        <translation>Guida di «Kullerzahl».</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Aiuto</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Istruzioni</translation>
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
        <translation>Kullerzahl si gioca con 3 dadi. Lo scopo è arrivare a 21 in 3 lanci. Chi dopo il primo lancio è già vicino continua lanciando solo uno o due dadi.
Ogni giocatore deve lanciare tre volte e, se serve, può tentare la sorte una quarta volta. Chi supera 21 è eliminato. Vince chi arriva esattamente a 21 dopo 3 (o 4) lanci o, se nessuno ci riesce, chi si avvicina di più a 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Lancio...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Lancia!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Numero di giocatori</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Modo di lancio</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>P&amp;unteggio del giro</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 giocatori</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 giocatori</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Gioca il computer</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>Dadi &amp;animati</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Ferma tu i dadi</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>Dadi &amp;veri</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>P&amp;rimo lancio automatico</translation>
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
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Vince il giro %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>%1 lancia</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Errore di inserimento</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Nuova partita.</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Di turno: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Si può iniziare una nuova partita solo alla fine di questo turno.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Il menu del gioco si apre solo alla fine di questo turno.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: un gioco di dadi per due o tre giocatori. Lancia tre dadi tre o quattro volte e arriva a 21 senza superarlo.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Con lo stesso N i dadi danno gli stessi risultati: per rigiocare una partita, segnalare un errore o fare un test.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed richiede un numero intero da 0 a %1.</translation>
    </message>
</context>
</TS>
