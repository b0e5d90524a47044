<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>لعبة النرد Kullerzahl، من لاعب واحد إلى ثلاثة لاعبين.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>الإصدار %1 – من فريق Kullerzahl، %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>حول «Kullerzahl»</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n نقطة</numerusform>
            <numerusform>نقطة واحدة</numerusform>
            <numerusform>نقطتان</numerusform>
            <numerusform>%n نقاط</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>تعذّر تحميل صورة حجر النرد «%1».</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>انتهت الجولة %1: الجميع تجاوزوا 21، ولا فائز.</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>انتهت الجولة %1: الفوز من نصيب %2 بمجموع %n.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز من نصيب %2 بمجموع %n.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز من نصيب %2 بمجموع %n.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز من نصيب %2 بمجموع %n.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز من نصيب %2 بمجموع %n.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز من نصيب %2 بمجموع %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>انتهت الجولة %1: الفوز مشترك بين %2، بمجموع %n لكل فائز.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز مشترك بين %2، بمجموع %n لكل فائز.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز مشترك بين %2، بمجموع %n لكل فائز.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز مشترك بين %2، بمجموع %n لكل فائز.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز مشترك بين %2، بمجموع %n لكل فائز.</numerusform>
            <numerusform>انتهت الجولة %1: الفوز مشترك بين %2، بمجموع %n لكل فائز.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>أكثر من 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>النقاط: %1.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>نتيجة %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>21 بالضبط بعد رميتين: كان لا بد من رمية ثالثة.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>دور %1: اضغط على «%2».</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>المجموع %n بالضبط</numerusform>
            <numerusform>المجموع %n بالضبط</numerusform>
            <numerusform>المجموع %n بالضبط</numerusform>
            <numerusform>المجموع %n بالضبط</numerusform>
            <numerusform>المجموع %n بالضبط</numerusform>
            <numerusform>المجموع %n بالضبط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>المجموع %n، ولا بد من رمية ثالثة</numerusform>
            <numerusform>المجموع %n، ولا بد من رمية ثالثة</numerusform>
            <numerusform>المجموع %n، ولا بد من رمية ثالثة</numerusform>
            <numerusform>المجموع %n، ولا بد من رمية ثالثة</numerusform>
            <numerusform>المجموع %n، ولا بد من رمية ثالثة</numerusform>
            <numerusform>المجموع %n، ولا بد من رمية ثالثة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>المجموع %n، أكثر من 21</numerusform>
            <numerusform>المجموع %n، أكثر من 21</numerusform>
            <numerusform>المجموع %n، أكثر من 21</numerusform>
            <numerusform>المجموع %n، أكثر من 21</numerusform>
            <numerusform>المجموع %n، أكثر من 21</numerusform>
            <numerusform>المجموع %n، أكثر من 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>المجموع %n</numerusform>
            <numerusform>المجموع %n</numerusform>
            <numerusform>المجموع %n</numerusform>
            <numerusform>المجموع %n</numerusform>
            <numerusform>المجموع %n</numerusform>
            <numerusform>المجموع %n</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>21 بالضبط</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – لا بد من رمية ثالثة</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>أكثر من 21</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>المتبقي حتى 21: %n</numerusform>
            <numerusform>المتبقي حتى 21: %n</numerusform>
            <numerusform>المتبقي حتى 21: %n</numerusform>
            <numerusform>المتبقي حتى 21: %n</numerusform>
            <numerusform>المتبقي حتى 21: %n</numerusform>
            <numerusform>المتبقي حتى 21: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>الجولة %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>الرمية %1: %2 = %3؛ المجموع %4؛ %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n نقطة</numerusform>
            <numerusform>نقطة واحدة</numerusform>
            <numerusform>نقطتان</numerusform>
            <numerusform>%n نقاط</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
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
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list, one after another: the faces of a throw, each player&apos;s points</comment>
        <translation>%1،‏ %2</translation>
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
        <translation>البرنامج «Kullerzahl» لعبة نرد حرة، يلعبها من لاعب واحد إلى ثلاثة لاعبين (ومن يلعب وحده يواجه الكمبيوتر). هدف اللعبة هو الوصول بمجموع أرقام النرد إلى العدد 21، أو الاقتراب منه قدر الإمكان.

اللعبة موجهة للأطفال قبل كل شيء. لذلك يمكن اللعب أيضًا بنرد حقيقي بدلًا من نرد البرنامج؛ وعندها تُكتب في البرنامج الأرقام التي ظهرت على الأحجار. أما جمع الرميات وحساب نتائج الجولات (توزيع النقاط) فيتولاهما البرنامج دائمًا.

قائمة «لعبة».
=============

لعبة جديدة.
-----------
الأمر «لعبة جديدة» يبدأ لعبة «Kullerzahl» جديدة ويعيد نقاط جميع اللاعبين إلى الصفر. وتبدأ لعبة جديدة تلقائيًا أيضًا عند تغيير عدد اللاعبين أو «مشاركة الكمبيوتر» من قائمة «إعدادات &gt; عدد اللاعبين».

خروج.
-----
الأمر «خروج» يغلق البرنامج. ولا تُحفظ النقاط.

قائمة «إعدادات».
================

عدد اللاعبين.
-------------
هنا تختار هل يشارك لاعبان أو ثلاثة. إذا لعب شخص وحده، فإنه يلعب ضد الكمبيوتر، وهو دائمًا اللاعب 1. مع شخصين يمكن أن يشارك الكمبيوتر (بتحديد «مشاركة الكمبيوتر») أو لا يشارك. إذا لعب 3 أشخاص، فألغِ تحديد «مشاركة الكمبيوتر» ليكون اللاعب 1 إنسانًا أيضًا.

طريقة الرمي.
------------
تحدد طريقة الرمي كيف يرمي اللاعبون النرد:
  - نرد متحرك:  البرنامج يرمي النرد، وتتوقف الأحجار من تلقاء نفسها.
  - إيقاف يدوي: البرنامج يرمي النرد، ويوقف اللاعب الأحجار المتدحرجة بالزر «إيقاف».
  - نرد حقيقي:  يُرمى نرد حقيقي، ويكتب اللاعب في البرنامج الأرقام التي ظهرت.
إذا كان الخيار «رمية أولى تلقائية» محددًا، تتم الرمية الأولى فور فتح نافذة النرد، دون الحاجة إلى الضغط على «رمي». لا ينطبق هذا الإعداد على النرد الحقيقي.

نظام النقاط.
------------
يحدد نظام النقاط عدد النقاط التي تُمنح في نهاية كل جولة:
 - 1 0 [0]:   يحصل الفائز على نقطة واحدة، ولا يحصل اللاعبون الآخرون على شيء.
 - 1/2 0 [0]: كما سبق، لكن من يبلغ 21 بالضبط يحصل على نقطتين.
 - 2 1 0:     يحصل الفائز على نقطتين، والثاني على نقطة واحدة، ولا يحصل الأخير على شيء.
 - 2/3 1 0:   كما سبق، لكن من يبلغ 21 بالضبط يحصل على 3 نقاط.
من تجاوز مجموعه 21 لا يحصل أبدًا على أي نقطة. وإذا تساوى مجموع عدة لاعبين، فإنهم يتقاسمون المركز. ولا يتوفر النظامان «2 1 0» و«2/3 1 0» إلا مع 3 لاعبين.

قائمة «مساعدة».
===============

مساعدة.
-------
الأمر «مساعدة» يعرض هذا الدليل لاستخدام البرنامج؛ واختياره مرة أخرى يغلق الدليل.

حول.
----
الأمر «حول» يعرض إصدار البرنامج ومؤلفيه وتاريخه.

كيف تلعب «Kullerzahl».
======================

في البداية تختار هل يشارك لاعبان أو ثلاثة، وهل يشارك الكمبيوتر. ويمكن للاعبين كتابة أسمائهم في حقول الأسماء بجانب «اللاعب 1» و«اللاعب 2» و«اللاعب 3». بعد ذلك يرمي اللاعبون في كل جولة واحدًا تلو الآخر؛ ويُعرف صاحب الدور من أن زر الرمي الخاص به هو وحده الذي يمكن الضغط عليه. تبدأ كل جولة دائمًا باللاعب 2، وإذا شارك الكمبيوتر فهو دائمًا آخر من يرمي.
مع طريقة الرمي «نرد متحرك» أو «إيقاف يدوي» تُفتح نافذة النرد، ويرمي اللاعب بالزر «رمي». في «نرد متحرك» تتدحرج الأحجار لحظات ثم تتوقف من تلقاء نفسها، وفي «إيقاف يدوي» تتدحرج حتى يضغط اللاعب على «إيقاف». تكون الرمية الأولى دائمًا بثلاثة أحجار، وبعدها يقرر اللاعب هل يكمل بحجر واحد أو حجرين أو ثلاثة. يجب الرمي ثلاث مرات على الأقل، ويُسمح برمية رابعة. من يتجاوز 21 يخرج من هذه الجولة وينتهي دوره فورًا. الزر «تم» ينهي الدور. وتحت كل خيار من «حجر واحد» و«حجران» و«ثلاثة أحجار» تظهر بعد كل رمية فرصة عدم تجاوز 21 بهذا العدد من الأحجار، وبجانب المجموع يظهر كم بقي حتى 21. انتبه: من يصل إلى 21 بالضبط بعد رمية واحدة أو رميتين، عليه مع ذلك أن يرمي مرة ثالثة، فيتجاوز بذلك 21. وعندها تعرض نافذة النرد: «21 – لا بد من رمية ثالثة».
مع «نرد حقيقي» تُفتح نافذة الإدخال، ويكتب اللاعب لكل رمية من الرميات الثلاث (أو الأربع) الرقم الذي ظهر على كل حجر؛ ولا تُقبل إلا الأرقام من 1 إلى 6. تحسب النافذة المجموع أولًا بأول، وتعرض بعد الرمية الأولى فرصة عدم تجاوز 21 بحجر واحد أو حجرين أو ثلاثة أحجار. الزر «تم» ينهي الدور.
بعد أن يرمي جميع اللاعبين تنتهي الجولة: يحدد البرنامج الفائز ويوزع النقاط حسب نظام النقاط المختار. وتُجمع النقاط حتى تبدأ لعبة جديدة.

حظًا سعيدًا في رمي النرد، واستمتع بلعب «Kullerzahl»!</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written right to left (Hebrew, Arabic), &quot;LTR&quot; in every other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SeatColumn</name>
    <message>
        <source>Gewinner der Runde</source>
        <translation>الفائز بالجولة</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>اللاعب %1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>اسم اللاعب %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>مجموع اللاعب %1 في هذه الجولة</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>نقاط اللاعب %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>اللاعب %1، الرمية %2، الحجر %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>مجموع %1 في هذه الجولة</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>نقاط %1 في هذه اللعبة</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>لا يمكن أن يكون الاسم فارغًا.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>الاسم «%1» هو اسم اللاعب %2 بالفعل.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>الاسم «Computer» محجوز للكمبيوتر.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>الاسم «%1» هو الاسم الافتراضي للاعب %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>لاعبان: اللاعب 2، ثم اللاعب 1 أو الكمبيوتر. تبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>ثلاثة لاعبين: اللاعب 2، فاللاعب 3، ثم اللاعب 1 أو الكمبيوتر. تبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>الكمبيوتر هو اللاعب 1 ويكون آخر من يرمي. تبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>البرنامج يرمي النرد: تتدحرج الأحجار لحظات ثم تتوقف من تلقاء نفسها.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>البرنامج يرمي النرد: تتدحرج الأحجار حتى تضغط على «إيقاف».</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>اللعب بنرد حقيقي وإدخال الأرقام التي تظهر في كل رمية.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>تبدأ الرمية الأولى في كل دور من تلقاء نفسها بمجرد أن تُفتح نافذة النرد.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>يحصل الفائز على نقطة واحدة، ولا يحصل الباقون على شيء.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>يحصل الفائز على نقطة واحدة، بل على نقطتين إذا بلغ 21 بالضبط؛ ولا يحصل الباقون على شيء.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>يحصل الفائز على نقطتين، والثاني على نقطة واحدة، ولا يحصل الأخير على شيء.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>يحصل الفائز على نقطتين، بل على 3 نقاط إذا بلغ 21 بالضبط؛ والثاني على نقطة واحدة، ولا يحصل الأخير على شيء.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>من يتجاوز 21 لا يحصل على أي نقطة أبدًا.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>متاح مع 3 لاعبين فقط: اختر «ثلاثة لاعبين» من قائمة «عدد اللاعبين».</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>الخيار «%1» غير مفعّل. اللاعب 1 إنسان ويرمي بنفسه. تبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>الخيار «%1» غير مفعّل. لا تبدأ أي رمية إلا بالضغط على «رمي».</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>الخيار «%1» مفعّل.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: «%2».</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>اسم غير صالح للاعب %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>يبقى الاسم «%1».</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - رمي النرد</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>جارٍ رمي النرد...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>الرمية التالية باستخدام:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> حجر واحد</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> حجران</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> ثلاثة أحجار</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>رمي</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>المجموع بعد رمية واحدة:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>الحجر %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>مجموع هذه الرمية</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>مجموع كل الرميات</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>الفرصة: %1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>النرد ما زال يتدحرج.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>«تم» متاح فقط بعد ثلاث رميات على الأقل.</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>فرصة عدم تجاوز 21: %1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>المجموع بعد الرمية %1:</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>زر «إيقاف» يوقف أحجار النرد المتدحرجة؛ ولا يتدحرج أي حجر الآن.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>ينتهي الدور بالضغط على «تم».</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>ينتهي الدور بالضغط على «تم» بعد ثلاث رميات أو حين يتجاوز المجموع 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - رمي النرد</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>اللعب بنرد حقيقي...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>من فضلك، أدخل لكل رمية من الرميات الثلاث (أو الأربع) الرقم الذي ظهر على كل حجر.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>الرمية 1</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>الرمية 2</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>الرمية 3</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>الرمية 4</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>المجموع:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>فرصة عدم تجاوز 21 في الرمية التالية: بحجر واحد %1، بحجرين %2، بثلاثة أحجار %3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>الرمية %1، الحجر %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>مجموع الرمية %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>إرشادات</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>مجموع كل الرميات</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>من 1 إلى 6 فقط: فهذه هي الأرقام التي يُظهرها حجر النرد.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>أدخل أولًا الأحجار التي قبل هذا الحجر والرميات السابقة.</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>غير مقبول: %1. %2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>في الرمية الأولى يجب استخدام الأحجار الثلاثة كلها</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>يجب الرمي 3 مرات على الأقل</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>خطأ في الإدخال</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>أدخل مع ذلك بقية الرميات حتى الرمية الثالثة، ثم اضغط على «تم»</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>ينتهي الدور بالضغط على «تم» بعد إدخال ثلاث رميات على الأقل.</translation>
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
        <translation>مساعدة «Kullerzahl».</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – مساعدة</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>دليل الاستخدام</translation>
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
        <translation>لعبة Kullerzahl تُلعب بثلاثة أحجار نرد. الهدف هو الوصول إلى العدد 21 في ثلاث رميات. ومن يقترب منه بعد الرمية الأولى، يكمل الرمي بحجر واحد أو حجرين فقط.
على كل لاعب أن يرمي ثلاث مرات، ويمكنه عند الحاجة أن يجرب حظه مرة رابعة. من يتجاوز 21 يخرج من الجولة. يفوز من يصل إلى 21 بالضبط بعد ثلاث رميات (أو أربع)، وإن لم ينجح أحد في ذلك، فيفوز الأقرب إلى 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>يرمي...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>ارمِ النرد!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;لعبة</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>إ&amp;عدادات</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;عدد اللاعبين</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;طريقة الرمي</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;نظام النقاط</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>لعبة &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;لاعبان</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;ثلاثة لاعبين</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;مشاركة الكمبيوتر</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;نرد متحرك</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>إيقاف &amp;يدوي</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>نرد &amp;حقيقي</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;رمية أولى تلقائية</translation>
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
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>اللاعب %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>حالة اللعبة</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>الفائز بالجولة %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>قواعد اللعبة</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>لعبة جديدة.</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>زر رمي %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>خطأ في الإدخال</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>صاحب الدور: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>لا يمكن بدء لعبة جديدة إلا بعد انتهاء هذا الدور.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>لا يمكن فتح قائمة اللعبة إلا بعد انتهاء هذا الدور.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: لعبة نرد لاثنين أو ثلاثة من اللاعبين. ارمِ ثلاثة أحجار نرد ثلاث أو أربع مرات، وحاول الوصول إلى 21 دون أن تتجاوزه.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>القيمة N نفسها تعطي الرميات نفسها: لإعادة لعبة كما جرت، أو للإبلاغ عن خطأ، أو للاختبار.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>الخيار ‎--seed يحتاج إلى عدد صحيح من 0 إلى %1.</translation>
    </message>
</context>
</TS>
