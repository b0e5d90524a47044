<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl：适合1至3人的骰子游戏。</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>版本%1（Kullerzahl团队，%2）</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>关于“Kullerzahl”</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n点</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>无法加载骰子图片“%1”。</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>第%1轮结束：所有人都超过21，无人获胜。</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>第%1轮结束：%2以%n点获胜。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>第%1轮结束：%2以%n点并列获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>超过21：%1。</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>得分：%1。</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1：%2（%3）。</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>两次投掷后已正好21，但仍须掷第三次。</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>轮到%1，请按“%2”。</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n点，正好21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n点，还须掷第三次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n点，超过21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n点</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>正好21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21——还须掷第三次</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>超过21</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>距21还差%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>【第%1轮】</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>第%1次投掷：%2 = %3；合计%4；%5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>one sentence after another</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two parts of a text, each closed by its own mark (a full stop, a colon)</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the throws of a turn, one after another: 5, 6, 3; 4, 6</comment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list, one after another: the faces of a throw, each player&apos;s points</comment>
        <translation>%1、%2</translation>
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
        <translation>“Kullerzahl”是一款自由的骰子游戏，供1至3名玩家游玩（一个人玩时与电脑对战）。游戏的目标是让掷出的骰子点数之和达到21，或尽可能接近21。

本游戏主要是为孩子们设计的。因此，也可以不用程序里的骰子，而用真实的骰子来玩，再把掷出的点数输入程序。累计各次投掷的点数、结算每一轮（分配得分），始终由程序完成。

游戏菜单
========

新游戏
------
“新游戏”会开始一局新的“Kullerzahl”游戏，并将所有玩家的得分清零。在“设置 &gt; 玩家人数”菜单中更改玩家人数或“电脑参与”时，也会自动开始新游戏。

退出
----
“退出”会关闭程序。得分不会被保存。

设置菜单
========

玩家人数
--------
在这里选择由2名还是3名玩家参加游戏。如果只有一个人玩，就与电脑对战，电脑总是玩家1。有2个人时，可以让电脑参与（勾选“电脑参与”），也可以不让。有3个人玩时，请取消勾选“电脑参与”，让玩家1也由真人担任。

掷骰方式
--------
掷骰方式决定玩家如何掷骰子：
  - 自动停止: 由程序掷骰子，骰子会自动停下。
  - 手动停止: 由程序掷骰子，玩家按“停止”让滚动的骰子停下。
  - 真实骰子: 用真实的骰子投掷，玩家把点数输入程序。
勾选“自动进行第1次投掷”后，骰子窗口一打开，第一次投掷就会立即开始，无需按“掷骰子”。此设置不适用于真实骰子。

计分规则
--------
计分规则决定每轮结束时各玩家得多少分：
 - 1 0 [0]:   赢家得1分，其他玩家不得分。
 - 1/2 0 [0]: 同上，但正好21得2分。
 - 2 1 0:     赢家得2分，第二名得1分，最后一名不得分。
 - 2/3 1 0:   同上，但正好21得3分。
掷出超过21的人一律不得分。多名玩家点数相同时，名次并列。“2 1 0”和“2/3 1 0”两种规则只在3人游戏时可用。

帮助菜单
========

帮助
----
“帮助”显示本程序的使用说明；再选一次则关闭帮助。

关于
----
“关于”显示程序的版本、作者和日期。

Kullerzahl玩法
==============

开始时，先选择由2名还是3名玩家参加，以及电脑是否参与。玩家可以在“玩家1”“玩家2”“玩家3”旁边的名字框中填写自己的名字。之后，每一轮中玩家依次掷骰子；只有轮到的玩家的掷骰按钮可以按下，由此可以看出轮到谁。每一轮总是从玩家2开始；电脑如果参与，总是最后一个掷骰子。
掷骰方式为“自动停止”或“手动停止”时，会打开骰子窗口，玩家用“掷骰子”按钮掷骰子。选择“自动停止”时，骰子滚动一会儿后会自动停下；选择“手动停止”时，骰子会一直滚动，直到玩家按下“停止”。第一次投掷总是用3颗骰子，之后由玩家决定继续用一颗、两颗还是三颗骰子。至少要掷三次，也可以掷第四次。超过21的人在本轮出局，回合立即结束。按“完成”结束自己的回合。每次投掷后，“1颗骰子”“2颗骰子”“3颗骰子”各选项下方会显示用这么多颗骰子再掷时不超过21的概率，总点数旁边则显示距21还差多少。注意：在第一次或第二次投掷后就已正好21的人，仍然必须掷第三次，因而会超过21。这时骰子窗口会显示：“21——还须掷第三次”。
选择“真实骰子”时，会打开输入窗口，玩家为3次（或4次）投掷逐一输入每颗骰子的点数；只接受1到6的数字。窗口会累计点数，并在第一次投掷后显示用1颗、2颗或3颗骰子再掷时不超过21的概率。按“完成”结束自己的回合。
所有玩家都掷完后，本轮结束：程序判定赢家，并按所选的计分规则分配得分。得分会一直累计，直到开始新游戏。

祝你掷出好点数，玩“Kullerzahl”玩得开心！</translation>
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
        <translation>本轮赢家</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>玩家%1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>玩家%1的名字</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>玩家%1本轮的点数</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>玩家%1的得分</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>玩家%1，第%2次投掷，第%3颗骰子</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>%1本轮的点数</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>%1本局游戏的得分</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>名字不能为空。</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>“%1”已经是玩家%2的名字。</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>“Computer”是电脑专用的名字。</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>“%1”是玩家%2的默认名字。</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>两人游戏：先是玩家2，然后是玩家1或电脑。将开始新游戏。</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>三人游戏：先是玩家2，接着是玩家3，然后是玩家1或电脑。将开始新游戏。</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>电脑作为玩家1参与，并且最后一个掷骰子。将开始新游戏。</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>由程序掷骰子：骰子滚动片刻后自动停下。</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>由程序掷骰子：骰子一直滚动，直到按下“停止”。</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>用真实骰子玩，并输入每次投掷的点数。</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>骰子窗口一打开，每个回合的第1次投掷就自动开始。</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>赢家得1分，其他人不得分。</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>赢家得1分，正好21则得2分；其他人不得分。</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>赢家得2分，第二名得1分，最后一名不得分。</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>赢家得2分，正好21则得3分；第二名得1分，最后一名不得分。</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>超过21的人一律不得分。</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>仅限3人游戏：请在“玩家人数”中选择“3人”。</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>“%1”已关闭。玩家1由真人担任，自己掷骰子。将开始新游戏。</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>“%1”已关闭。每次投掷都要先按“掷骰子”。</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>“%1”已开启。</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1：“%2”。</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>玩家%1的名字无效</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>名字仍为“%1”。</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - 掷骰子</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>掷骰子……</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>下次投掷用：</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1颗骰子</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2颗骰子</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3颗骰子</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>掷骰子</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>1次投掷后合计：</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>第%1颗骰子</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>本次投掷的点数</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>所有投掷的总点数</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>概率：%1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>骰子还在滚动。</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>至少掷三次后才能按“完成”。</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>不超过21的概率：%1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>%1次投掷后合计：</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>“停止”用于让滚动的骰子停下；现在没有骰子在滚动。</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>按“完成”结束自己的回合。</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>掷满三次或总点数超过21后，即可按“完成”结束自己的回合。</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - 掷骰子</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>用真实骰子玩……</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>请为3次（或4次）投掷逐一输入每颗骰子掷出的点数。</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>第1次投掷</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>第2次投掷</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>第3次投掷</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>第4次投掷</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>合计：</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>下次投掷不超过21的概率：1颗骰子%1，2颗骰子%2，3颗骰子%3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>第%1次投掷，第%2颗骰子</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>第%1次投掷合计</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>所有投掷的总点数</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>只能输入1到6：骰子只有这些点数。</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>请先填写左边的骰子和前面几次投掷。</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>“%1”无效。%2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>第1次投掷必须用全部3颗骰子</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>至少要掷3次</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>输入错误</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>请继续把剩下的投掷填到第3次，然后按“完成”</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>至少填写三次投掷后，即可按“完成”结束自己的回合。</translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>The input error box&apos;s message and the mark that closes it, as the language writes it.</extracomment>
        <translation>%1！</translation>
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
        <translation>“Kullerzahl”帮助</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – 帮助</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>使用说明</translation>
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
        <translation>Kullerzahl</translation>
    </message>
    <message>
        <source>Kullerzahl wird mit 3 Würfeln gespielt. Ziel ist es, mit 3 Würfen die Zahl 21 zu erreichen. Wer nach dem ersten Wurf schon nahe daran ist, würfelt danach nur noch mit einem oder zwei Würfeln.
Jeder Spieler muss dreimal würfeln und darf, wenn es nötig ist, ein viertes Mal sein Glück versuchen. Wer über 21 kommt, scheidet aus. Gewonnen hat, wer nach 3 (oder 4) Würfen genau 21 erreicht hat oder, wenn das niemandem gelingt, am nächsten an 21 herangekommen ist.</source>
        <translation>Kullerzahl用3颗骰子来玩，目标是掷3次达到21。如果第一次投掷后已经接近21，之后就只掷一颗或两颗骰子。
每位玩家必须掷三次，必要时还可以再掷第四次，碰碰运气。超过21就出局。3次（或4次）投掷后正好达到21的人获胜；如果没人做到，则最接近21的人获胜。</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>正在掷……</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>掷骰子！</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>玩家人数(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>掷骰方式(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>计分规则(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>2人(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>3人(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>电脑参与(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>自动停止(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>手动停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>真实骰子(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>自动进行第1次投掷(&amp;A)</translation>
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
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>玩家%1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>游戏状态</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>赢得第%1轮</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>新游戏。</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>%1的掷骰按钮</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>输入错误</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>轮到%1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>本回合结束后才能开始新游戏。</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>本回合结束后才能打开游戏菜单。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl：适合两到三人的骰子游戏。将三颗骰子掷三次或四次，争取达到21，但不能超过。</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>N相同时掷出的骰子也相同：可用于重玩一局游戏、报告错误或进行测试。</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed需要0到%1之间的整数。</translation>
    </message>
</context>
</TS>
