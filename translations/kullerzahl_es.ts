<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl, juego de dados para 1 a 3 jugadores.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Versión %1 – del equipo de Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>Acerca de «Kullerzahl»</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>No se puede cargar la imagen de dado «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Fin de la ronda %1: todos pasan de 21, nadie gana.</translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Más de 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Puntos: %1.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>Le toca a %1: pulsa «%2».</translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>justo 21</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>más de 21</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Fin de la ronda %1: gana %2 con un total de %n.</numerusform>
            <numerusform>Fin de la ronda %1: gana %2 con un total de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Fin de la ronda %1: ganan %2 con un total de %n cada uno.</numerusform>
            <numerusform>Fin de la ronda %1: ganan %2 con un total de %n cada uno.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Justo 21 tras dos tiradas: aun así tocaba una tercera tirada.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n en total, justo 21</numerusform>
            <numerusform>%n en total, justo 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n en total, falta la tercera tirada</numerusform>
            <numerusform>%n en total, falta la tercera tirada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n en total, más de 21</numerusform>
            <numerusform>%n en total, más de 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n en total</numerusform>
            <numerusform>%n en total</numerusform>
        </translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – falta la tercera tirada</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>falta %n para 21</numerusform>
            <numerusform>faltan %n para 21</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Ronda %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Tirada %1: %2 = %3; total %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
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
        <translation>El programa «Kullerzahl» es un juego de dados libre para 1 a 3 jugadores (quien juega solo juega contra el ordenador). El objetivo del juego es llegar a 21 con la suma de los puntos de los dados, o acercarse lo más posible.

El juego está pensado sobre todo para niños. Por eso también se puede jugar con dados reales en lugar de los del programa; los puntos de los dados se escriben entonces en el programa. El programa se encarga siempre de sumar las tiradas y de puntuar las rondas (repartir los puntos).

Menú «Partida».
===============

Nueva partida.
--------------
«Nueva partida» empieza una nueva partida de «Kullerzahl» y pone a cero los puntos de todos los jugadores. Si en el menú «Opciones &gt; Número de jugadores» se cambia el número de jugadores o «Juega el ordenador», también empieza automáticamente una nueva partida.

Salir.
------
«Salir» cierra el programa. Los puntos no se guardan.

Menú «Opciones».
================

Número de jugadores.
--------------------
Aquí se elige si juegan 2 o 3 jugadores. Quien juega solo juega contra el ordenador, que siempre es el jugador 1. Con 2 personas, el ordenador puede jugar («Juega el ordenador» marcado) o no. Si juegan 3 personas, se desmarca «Juega el ordenador» para que el jugador 1 también sea una persona.

Forma de tirar.
---------------
La forma de tirar decide cómo tiran los jugadores:
  - Dados animados:         El programa tira y los dados se paran solos.
  - Parar los dados a mano: El programa tira y el jugador detiene con «Parar» los dados que ruedan.
  - Dados reales:           Se tira con dados reales y el jugador escribe los puntos en el programa.
Si «Primera tirada automática» está marcado, la primera tirada se hace en cuanto se abre la ventana de los dados, sin pulsar «Tirar». Este ajuste no vale para los dados reales.

Puntuación de la ronda.
-----------------------
La puntuación de la ronda decide cuántos puntos se reparten al final de cada ronda:
 - 1 0 [0]:   El ganador recibe 1 punto; los demás jugadores, ninguno.
 - 1/2 0 [0]: Igual que la anterior, pero sacar justo 21 da 2 puntos.
 - 2 1 0:     El ganador recibe 2 puntos, el segundo 1 punto y el último ninguno.
 - 2/3 1 0:   Igual que la anterior, pero sacar justo 21 da 3 puntos.
Quien saca más de 21 nunca recibe puntos. Si varios jugadores empatan, comparten el puesto. Las puntuaciones «2 1 0» y «2/3 1 0» solo existen con 3 jugadores.

Menú «Ayuda».
=============

Ayuda.
------
«Ayuda» muestra esta ayuda sobre el uso del programa; si se elige otra vez, la ayuda se cierra.

Acerca de.
----------
«Acerca de» muestra la versión, el autor y la fecha del programa.

Jugar a «Kullerzahl».
=====================

Al principio se elige si juegan 2 o 3 jugadores y si juega el ordenador. Los jugadores pueden escribir sus nombres en las casillas junto a «Jugador 1», «Jugador 2» y «Jugador 3». Después, en cada ronda, los jugadores tiran uno tras otro; se sabe a quién le toca porque solo se puede pulsar su botón de tirar. Una ronda empieza siempre con el jugador 2, y el ordenador, si juega, tira siempre el último.
Con la forma de tirar «Dados animados» o «Parar los dados a mano» se abre la ventana de los dados y el jugador tira con el botón «Tirar». Con «Dados animados» los dados ruedan un rato y se paran solos; con «Parar los dados a mano» ruedan hasta que el jugador pulsa «Parar». La primera tirada se hace siempre con 3 dados; después el jugador decide si sigue con uno, dos o tres dados. Hay que tirar al menos tres veces, y se permite una cuarta tirada. Quien pasa de 21 queda fuera de la ronda y termina en el acto. «Listo» termina el turno. Debajo de cada opción «1 dado», «2 dados» y «3 dados» aparece tras cada tirada la probabilidad de no pasarse de 21 con esos dados, y junto a la suma, cuánto falta para 21. Atención: quien ya tiene justo 21 tras una o dos tiradas debe tirar igualmente una tercera vez, y así se pasa de 21. La ventana de los dados lo avisa: «21 – falta la tercera tirada».
Con «Dados reales» se abre la ventana de entrada y el jugador escribe, para cada una de las 3 (o 4) tiradas, los puntos de cada dado; solo se aceptan los números del 1 al 6. La ventana va sumando los puntos y, tras la primera tirada, muestra la probabilidad de no pasarse de 21 con 1, 2 o 3 dados. «Listo» termina el turno.
Cuando todos los jugadores han tirado, la ronda termina: el programa decide el ganador y reparte los puntos según la puntuación elegida. Los puntos se van sumando hasta que empieza una nueva partida.

¡Buena suerte con los dados y que te diviertas con «Kullerzahl»!</translation>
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
        <translation>Dados</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Gewinner der Runde</source>
        <translation>Ganador de la ronda</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Suma de los dados del jugador %1 en esta ronda</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Puntos del jugador %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Jugador %1, tirada %2, dado %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Suma de los dados de %1 en esta ronda</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Puntos de %1 en esta partida</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Un nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>«%1» ya es el nombre del jugador %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>«Computer» está reservado al ordenador.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>«%1» es el nombre predeterminado del jugador %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Dos jugadores: el jugador 2 y luego el jugador 1 o el ordenador. Empieza una nueva partida.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Tres jugadores: el jugador 2, el jugador 3 y luego el jugador 1 o el ordenador. Empieza una nueva partida.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>El ordenador juega como jugador 1 y tira el último. Empieza una nueva partida.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>El programa tira: los dados ruedan un momento y se paran solos.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>El programa tira: los dados ruedan hasta que se pulsa «Parar».</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Jugar con dados reales y escribir los puntos de cada tirada.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>La primera tirada de cada turno empieza sola en cuanto se abre la ventana de los dados.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>El ganador recibe 1 punto; los demás, ninguno.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>El ganador recibe 1 punto, y 2 si saca justo 21; los demás, ninguno.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>El ganador recibe 2 puntos, el segundo 1 y el último ninguno.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>El ganador recibe 2 puntos, y 3 si saca justo 21; el segundo 1 y el último ninguno.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Quien pasa de 21 nunca recibe puntos.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Solo con 3 jugadores: elígelos en «Número de jugadores».</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Nombre no válido para el jugador %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>El nombre sigue siendo «%1».</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>«%1» está activado.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: «%2».</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>«%1» está desactivado. El jugador 1 es una persona y tira él mismo. Empieza una nueva partida.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>«%1» está desactivado. Cada tirada espera a «Tirar».</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Tirar</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Tirando...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Próxima tirada con:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 dado</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 dados</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 dados</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Total tras una tirada:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Suma de esta tirada</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Suma de todas las tiradas</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Los dados siguen rodando.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>«Listo» solo tras tres tiradas como mínimo.</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Total tras %1 tiradas:</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Probabilidad: %1</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Probabilidad de no pasarse de 21: %1</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>«Parar» detiene los dados que ruedan; ahora no rueda ninguno.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>El turno termina con «Listo».</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>El turno termina con «Listo» en cuanto se hayan hecho tres tiradas o el total pase de 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - Tirar</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Jugar con dados reales...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Escribe, para cada una de las 3 (o 4) tiradas, los puntos de cada dado.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>Tirada 1</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>Tirada 2</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>Tirada 3</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>Tirada 4</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Tirada %1, dado %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Suma de la tirada %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Suma de todas las tiradas</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Solo del 1 al 6: son los puntos que tiene un dado.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Escribe antes los dados de la izquierda y las tiradas anteriores.</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>La primera tirada se hace con los 3 dados</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Hay que tirar al menos 3 veces</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Dato no válido</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Probabilidad de no pasarse de 21 en la próxima tirada: 1 dado %1, 2 dados %2, 3 dados %3</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 no vale. %2</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Aun así, escribe las tiradas que faltan hasta la tercera y luego pulsa «Listo»</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>El turno termina con «Listo» cuando se hayan escrito al menos tres tiradas.</translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>The input error box&apos;s message and the mark that closes it, as the language writes it.</extracomment>
        <translation>¡%1!</translation>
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
        <translation>Ayuda de «Kullerzahl».</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Ayuda</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Instrucciones</translation>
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
        <translation>Kullerzahl se juega con 3 dados. El objetivo es llegar a 21 en 3 tiradas. Quien ya está cerca tras la primera tirada sigue tirando solo con uno o dos dados.
Cada jugador debe tirar tres veces y, si le hace falta, puede probar suerte una cuarta vez. Quien pasa de 21 queda eliminado. Gana quien llega justo a 21 tras 3 (o 4) tiradas o, si nadie lo consigue, quien más se acerca a 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Tirando...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>¡Tirar!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Número de jugadores</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Forma de tirar</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>P&amp;untuación de la ronda</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 jugadores</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 jugadores</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Juega el ordenador</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>Dados &amp;animados</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Parar los dados a mano</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>Dados &amp;reales</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>Primera tirada a&amp;utomática</translation>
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
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Gana la ronda %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>%1 tira</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Dato no válido</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Nueva partida.</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>No se puede empezar una nueva partida hasta que termine este turno.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>El menú del juego no se abre hasta que termine este turno.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: un juego de dados para dos o tres jugadores. Tira tres dados tres o cuatro veces y llega a 21 sin pasarte.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Con el mismo N salen las mismas tiradas: para repetir una partida, informar de un error o hacer una prueba.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed necesita un número entero de 0 a %1.</translation>
    </message>
</context>
</TS>
