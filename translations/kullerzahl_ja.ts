<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl：1～3人で遊ぶサイコロゲームです。</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>バージョン%1（Kullerzahlチーム、%2）</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>「Kullerzahl」について</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%nの目</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>サイコロの画像「%1」を読み込めません。</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>第%1ラウンド終了：全員が21超えで、勝者はいません。</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>第%1ラウンド終了：合計%nで%2の勝ちです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>第%1ラウンド終了：%2がそろって合計%nで勝ちです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>21超え：%1。</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>得点：%1。</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1：%2（%3）。</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>2投でぴったり21：それでも3投目が必要でした。</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>%1の番です。「%2」を押してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>合計%n、ぴったり21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>合計%n、まだ3投目が必要</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>合計%n、21超え</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>合計%n</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>ぴったり21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21：まだ3投目が必要</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>21超え</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>21まであと%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>【第%1ラウンド】</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>%1投目：%2 = %3（合計%4、%5）</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n点</numerusform>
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
        <translation>「Kullerzahl」は、1～3人で遊べるフリーのサイコロゲームです（1人で遊ぶときはコンピューターと対戦します）。ゲームの目的は、振ったサイコロの出目の合計を21にするか、できるだけ21に近づけることです。

このゲームは主に子ども向けに作られています。そのため、プログラムのサイコロの代わりに本物のサイコロで遊ぶこともできます。その場合は、出た目をプログラムに入力します。出目の集計とラウンドの判定（得点の配分）は、いつもプログラムが行います。

「ゲーム」メニュー
==================

新しいゲーム
------------
「新しいゲーム」は「Kullerzahl」の新しいゲームを始め、全プレイヤーの得点を0に戻します。「設定 &gt; プレイヤー数」メニューでプレイヤー数や「コンピューターが参加」を変更したときも、自動的に新しいゲームが始まります。

終了
----
「終了」でプログラムを終了します。得点は保存されません。

「設定」メニュー
================

プレイヤー数
------------
ここでは、プレイヤーを2人にするか3人にするかを選びます。1人で遊ぶときは、いつもプレイヤー1になるコンピューターと対戦します。2人で遊ぶときは、コンピューターを加える（「コンピューターが参加」にチェック）ことも、加えないこともできます。3人で遊ぶときは「コンピューターが参加」のチェックを外して、プレイヤー1も人が担当するようにします。

サイコロの振り方
----------------
サイコロの振り方では、プレイヤーがどのようにサイコロを振るかを決めます：
  - 自動で止まる:   プログラムがサイコロを振り、サイコロはひとりでに止まります。
  - 自分で止める:   プログラムがサイコロを振り、転がるサイコロをプレイヤーが「ストップ」で止めます。
  - 本物のサイコロ: 本物のサイコロを振り、プレイヤーが出目をプログラムに入力します。
「1投目を自動で振る」にチェックを入れると、サイコロのウィンドウが開いたとたんに1投目が振られるので、「振る」を押す必要はありません。この設定は本物のサイコロには関係ありません。

得点ルール
----------
得点ルールでは、ラウンドの終わりにもらえる得点を決めます：
 - 1 0 [0]:   勝者は1点、ほかのプレイヤーは0点です。
 - 1/2 0 [0]: 上と同じですが、ぴったり21なら2点です。
 - 2 1 0:     勝者は2点、2位は1点、最下位は0点です。
 - 2/3 1 0:   上と同じですが、ぴったり21なら3点です。
21を超えた人は決して得点できません。出目が同じプレイヤーは同じ順位になります。得点ルールの「2 1 0」と「2/3 1 0」は、プレイヤーが3人のときだけ使えます。

「ヘルプ」メニュー
==================

ヘルプ
------
「ヘルプ」はこの操作説明を表示します。もう一度選ぶとヘルプを閉じます。

バージョン情報
--------------
「バージョン情報」はプログラムのバージョン、作者、日付を表示します。

「Kullerzahl」の遊び方
======================

最初に、プレイヤーを2人にするか3人にするか、そしてコンピューターを参加させるかどうかを選びます。プレイヤーは「プレイヤー1」「プレイヤー2」「プレイヤー3」の横にある名前欄に自分の名前を入力できます。その後は、各ラウンドでプレイヤーが順番にサイコロを振ります。誰の番かは、その人の振るボタンだけが押せることでわかります。ラウンドはいつもプレイヤー2から始まり、コンピューターが参加しているときは、コンピューターがいつも最後に振ります。
サイコロの振り方が「自動で止まる」か「自分で止める」のときはサイコロのウィンドウが開き、プレイヤーは「振る」ボタンでサイコロを振ります。「自動で止まる」ではサイコロがしばらく転がってひとりでに止まり、「自分で止める」ではプレイヤーが「ストップ」を押すまで転がり続けます。1投目はいつもサイコロ3個で振り、その後はサイコロを1個、2個、3個のどれで振り続けるかをプレイヤーが決めます。少なくとも3回は振らなければならず、4回目を振ることもできます。21を超えた人はそのラウンドで脱落し、すぐに番が終わります。「完了」を押すと自分の番が終わります。「1個」「2個」「3個」の各選択肢の下には、振るたびに、その個数で振ったときに21以下に収まる確率が表示され、合計の横には21まであといくつかが表示されます。注意：1投目か2投目でもうぴったり21になった人も、3投目を振らなければならず、そのため21を超えてしまいます。そのときはサイコロのウィンドウに「21：まだ3投目が必要」と表示されます。
「本物のサイコロ」を選ぶと入力ウィンドウが開き、プレイヤーは3投（または4投）のそれぞれについて、サイコロ1個ごとの出目を入力します。入力できるのは1～6の数字だけです。ウィンドウは出目を合計し、1投目の後からは、サイコロ1個、2個、3個で振ったときに21以下に収まる確率を表示します。「完了」を押すと自分の番が終わります。
全員が振り終わるとラウンド終了です。プログラムが勝者を決め、選ばれている得点ルールに従って得点を配ります。得点は新しいゲームが始まるまで加算されていきます。

よい目が出ますように。「Kullerzahl」をお楽しみください！</translation>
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
        <translation>ラウンドの勝者</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>プレイヤー%1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>プレイヤー%1の名前</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>このラウンドのプレイヤー%1の合計</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>プレイヤー%1の得点</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>プレイヤー%1、%2投目、サイコロ%3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>このラウンドの%1の合計</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>このゲームの%1の得点</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>名前を空にすることはできません。</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>「%1」はすでにプレイヤー%2の名前です。</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>「Computer」はコンピューター専用の名前です。</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>「%1」はプレイヤー%2の既定の名前です。</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>プレイヤーは2人です。プレイヤー2、次にプレイヤー1かコンピューターの順に振ります。新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>プレイヤーは3人です。プレイヤー2、プレイヤー3、次にプレイヤー1かコンピューターの順に振ります。新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>コンピューターがプレイヤー1として参加し、最後に振ります。新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>プログラムがサイコロを振ります。サイコロは少し転がって、ひとりでに止まります。</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>プログラムがサイコロを振ります。サイコロは「ストップ」を押すまで転がります。</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>本物のサイコロで遊び、毎回の出目を入力します。</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>どの番でも、サイコロのウィンドウが開くとすぐに1投目が自動で振られます。</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>勝者は1点、ほかの全員は0点です。</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>勝者は1点（ぴったり21なら2点）、ほかの全員は0点です。</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>勝者は2点、2位は1点、最下位は0点です。</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>勝者は2点（ぴったり21なら3点）、2位は1点、最下位は0点です。</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>21を超えた人は得点できません。</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>3人のときだけ使えます。「プレイヤー数」で3人を選んでください。</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>「%1」はオフです。プレイヤー1は人が担当し、自分で振ります。新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>「%1」はオフです。毎回「振る」を押してから振ります。</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>「%1」はオンです。</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1：「%2」。</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>プレイヤー%1の名前が無効です</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>名前は「%1」のままです。</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - サイコロを振る</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>サイコロを振ります…</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>次に振るサイコロ：</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1個</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2個</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3個</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>振る</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>1投の合計：</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>ストップ</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>サイコロ%1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>今回の出目</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>これまでの出目の合計</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>確率：%1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>サイコロはまだ転がっています。</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>「完了」は3回以上振ってから押せます。</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>21以下に収まる確率：%1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>%1投の合計：</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>「ストップ」は転がっているサイコロを止めます。今、転がっているサイコロはありません。</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>「完了」を押すと自分の番が終わります。</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>3回振るか、出目の合計が21を超えたら、「完了」を押して自分の番を終えられます。</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - サイコロを振る</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>本物のサイコロで遊ぶ…</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>3投（または4投）のそれぞれについて、サイコロ1個ごとの出目を入力してください。</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1投目</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2投目</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3投目</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4投目</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>合計：</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>次に振ったときに21以下に収まる確率：サイコロ1個なら%1、2個なら%2、3個なら%3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>%1投目、サイコロ%2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>%1投目の合計</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>これまでの出目の合計</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>入力できるのは1～6だけです。サイコロの目は6までです。</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>先に、左側のサイコロと、それより前の回の出目を入力してください。</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>「%1」は無効です。%2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>1投目はサイコロを3個とも使ってください</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>少なくとも3回は振ってください</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>入力エラー</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>それでも、3投目までの残りの出目を入力してから「完了」を押してください</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>少なくとも3投目まで出目を入力したら、「完了」を押して自分の番を終えられます。</translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>The input error box&apos;s message and the mark that closes it, as the language writes it.</extracomment>
        <translation>%1。</translation>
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
        <translation>「Kullerzahl」ヘルプ</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – ヘルプ</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>説明書</translation>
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
        <translation>Kullerzahlは3個のサイコロで遊ぶゲームです。3投で出目の合計を21にすることを目指します。1投目でもう21に近ければ、その後はサイコロを1個か2個だけ振ります。
どのプレイヤーも3回振らなければならず、必要なら4回目に運を試すこともできます。21を超えたら脱落です。3投（または4投）でぴったり21にした人、誰もできなければ21に一番近づいた人が勝ちです。</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>振っています…</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>振る！</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>プレイヤー数(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>サイコロの振り方(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>得点ルール(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>終了(&amp;Q)</translation>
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
        <translation>コンピューターが参加(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>自動で止まる(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>自分で止める(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>本物のサイコロ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>1投目を自動で振る(&amp;A)</translation>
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
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>プレイヤー%1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>ゲームの状況</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>第%1ラウンドの勝者</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>新しいゲームを始めました。</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>%1の振るボタン</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>入力エラー</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>%1の番</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>新しいゲームは、この番が終わってから始められます。</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>ゲームのメニューは、この番が終わってから使えます。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl：2～3人で遊ぶサイコロゲームです。3個のサイコロを3回か4回振って、21を超えずに21を目指します。</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Nが同じなら、同じサイコロの目が出ます。ゲームの再現、不具合の報告、テストに使います。</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seedオプションには0～%1の整数を指定してください。</translation>
    </message>
</context>
</TS>
