<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d בMMMM yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>משחק הקוביות Kullerzahl, ל־1 עד 3 שחקנים.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>גרסה %1 – מאת צוות Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>אודות ”Kullerzahl”</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>נקודה אחת</numerusform>
            <numerusform>%n נקודות</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>לא ניתן לטעון את תמונת הקובייה ”%1”.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>סוף סיבוב %1: כולם עברו את 21, אין מנצח.</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>סוף סיבוב %1: ניצחון של %2, עם סכום של %n.</numerusform>
            <numerusform>סוף סיבוב %1: ניצחון של %2, עם סכום של %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>סוף סיבוב %1: ניצחון משותף של %2, עם סכום זהה של %n.</numerusform>
            <numerusform>סוף סיבוב %1: ניצחון משותף של %2, עם סכום זהה של %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>מעל 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>נקודות: %1.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>התוצאה של %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>בדיוק 21 אחרי שתי זריקות: הייתה חובה לזרוק פעם שלישית.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>התור של %1: לחצו על ”%2”.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>סכום %n, בדיוק 21</numerusform>
            <numerusform>סכום %n, בדיוק 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>סכום %n, חובה לזרוק פעם שלישית</numerusform>
            <numerusform>סכום %n, חובה לזרוק פעם שלישית</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>סכום %n, מעל 21</numerusform>
            <numerusform>סכום %n, מעל 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>סכום %n</numerusform>
            <numerusform>סכום %n</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>בדיוק 21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – חובה לזרוק פעם שלישית</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>מעל 21</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>עוד %n עד 21</numerusform>
            <numerusform>עוד %n עד 21</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>סיבוב %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>זריקה %1: %2 = %3; סך הכול %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>נקודה אחת</numerusform>
            <numerusform>%n נקודות</numerusform>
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
        <translation>%1,‏ %2</translation>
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
        <translation>התוכנה ”Kullerzahl” היא משחק קוביות חופשי ל־1 עד 3 שחקנים (מי שמשחק לבד משחק נגד המחשב). מטרת המשחק היא להגיע עם סכום הקוביות שנזרקו למספר 21, או להתקרב אליו ככל האפשר.

המשחק מיועד בעיקר לילדים. לכן אפשר לשחק גם עם קוביות אמיתיות במקום הקוביות של התוכנה; את המספרים שיצאו בקוביות מקלידים אז לתוכנה. את חיבור הזריקות ואת ניקוד הסיבובים (חלוקת הנקודות) התוכנה עושה תמיד בעצמה.

תפריט ”משחק”.
=============

משחק חדש.
---------
”משחק חדש” מתחיל משחק ”Kullerzahl” חדש ומאפס את הנקודות של כל השחקנים. גם שינוי של מספר השחקנים או של ”המחשב משחק” בתפריט ”הגדרות &gt; מספר שחקנים” מתחיל משחק חדש באופן אוטומטי.

יציאה.
------
”יציאה” סוגרת את התוכנה. הנקודות לא נשמרות.

תפריט ”הגדרות”.
===============

מספר שחקנים.
------------
כאן בוחרים אם משחקים 2 או 3 שחקנים. מי שמשחק לבד משחק נגד המחשב, שהוא תמיד שחקן 1. כשמשחקים 2 אנשים, המחשב יכול להשתתף (האפשרות ”המחשב משחק” מסומנת) או לא. כשמשחקים 3 אנשים, מבטלים את הסימון של ”המחשב משחק”, כדי שגם שחקן 1 יהיה אדם.

שיטת זריקה.
-----------
שיטת הזריקה קובעת איך השחקנים זורקים:
  - קוביות מונפשות: התוכנה זורקת, והקוביות נעצרות מעצמן.
  - עצירה בלחיצה:   התוכנה זורקת, והשחקן עוצר את הקוביות המתגלגלות בלחיצה על ”עצירה”.
  - קוביות אמיתיות: זורקים קוביות אמיתיות, והשחקן מקליד לתוכנה את המספרים שיצאו.
כשהאפשרות ”זריקה ראשונה אוטומטית” מסומנת, הזריקה הראשונה מתבצעת מיד כשחלון הקוביות נפתח, בלי ללחוץ על ”זריקה”. ההגדרה הזאת לא חלה על קוביות אמיתיות.

ניקוד הסיבוב.
-------------
ניקוד הסיבוב קובע כמה נקודות מקבלים בסוף כל סיבוב:
 - 1 0 [0]:   המנצח מקבל נקודה אחת, ושאר השחקנים לא מקבלים נקודות.
 - 1/2 0 [0]: כמו בשיטה הקודמת, אבל מי שמגיע בדיוק ל־21 מקבל 2 נקודות.
 - 2 1 0:     המנצח מקבל 2 נקודות, השני נקודה אחת, והאחרון לא מקבל נקודות.
 - 2/3 1 0:   כמו בשיטה הקודמת, אבל מי שמגיע בדיוק ל־21 מקבל 3 נקודות.
מי שזרק יותר מ־21 אף פעם לא מקבל נקודה. כשלכמה שחקנים יש אותו סכום, הם חולקים את המקום. שיטות הניקוד ”2 1 0” ו”2/3 1 0” קיימות רק כשמשחקים 3 שחקנים.

תפריט ”עזרה”.
=============

עזרה.
-----
”עזרה” מציגה את ההסבר הזה על השימוש בתוכנה; בחירה נוספת בה סוגרת אותו שוב.

אודות.
------
”אודות” מציג את הגרסה, את היוצרים ואת התאריך של התוכנה.

משחקים ב”Kullerzahl”.
=====================

בהתחלה בוחרים אם משחקים 2 או 3 שחקנים, ואם המחשב משתתף. השחקנים יכולים להקליד את השמות שלהם בתיבות השם שליד ”שחקן 1”, ”שחקן 2” ו”שחקן 3”. אחר כך השחקנים זורקים בכל סיבוב בזה אחר זה; את מי שתורו עכשיו מזהים לפי כפתור הזריקה: רק על הכפתור שלו אפשר ללחוץ. כל סיבוב מתחיל תמיד בשחקן 2, והמחשב, כשהוא משתתף, זורק תמיד אחרון.
בשיטות ”קוביות מונפשות” ו”עצירה בלחיצה” נפתח חלון הקוביות, והשחקן זורק בלחיצה על ”זריקה”. ב”קוביות מונפשות” הקוביות מתגלגלות זמן מה ונעצרות מעצמן, וב”עצירה בלחיצה” הן מתגלגלות עד שהשחקן לוחץ על ”עצירה”. הזריקה הראשונה היא תמיד עם 3 קוביות, ואחריה השחקן מחליט אם להמשיך עם קובייה אחת, שתיים או שלוש. חייבים לזרוק לפחות שלוש פעמים, ומותר לזרוק פעם רביעית. מי שעובר את 21 יוצא מהסיבוב הזה ומסיים מיד. ”סיום” מסיים את התור. מתחת לכל אחת מהאפשרויות ”1 קובייה”, ”2 קוביות” ו”3 קוביות” מופיע אחרי כל זריקה הסיכוי לא לעבור את 21 עם מספר הקוביות הזה, וליד הסכום מופיע כמה חסר עד 21. שימו לב: מי שיש לו בדיוק 21 כבר אחרי זריקה אחת או שתיים, חייב בכל זאת לזרוק פעם שלישית, וכך עובר את 21. חלון הקוביות אומר זאת: ”21 – חובה לזרוק פעם שלישית”.
ב”קוביות אמיתיות” נפתח חלון ההקלדה, והשחקן מקליד בכל אחת מ־3 (או 4) הזריקות את המספר שיצא בכל קובייה; מתקבלים רק המספרים 1 עד 6. החלון מחבר את המספרים, ואחרי הזריקה הראשונה מציג את הסיכוי לא לעבור את 21 עם 1, 2 או 3 קוביות. ”סיום” מסיים את התור.
כשכל השחקנים זרקו, הסיבוב נגמר: התוכנה קובעת מי המנצח ומחלקת את הנקודות לפי ניקוד הסיבוב שנבחר. הנקודות מצטברות עד שמתחיל משחק חדש.

בהצלחה בזריקות, ותיהנו מ”Kullerzahl”!</translation>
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
        <translation>מנצח הסיבוב</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>נקודות</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>שחקן %1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>השם של שחקן %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>הסכום של שחקן %1 בסיבוב הזה</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>הנקודות של שחקן %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>שחקן %1, זריקה %2, קובייה %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>הסכום של %1 בסיבוב הזה</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>הנקודות של %1 במשחק הזה</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>השם לא יכול להיות ריק.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>השם ”%1” כבר שייך לשחקן %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>השם ”Computer” שמור למחשב.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>השם ”%1” הוא שם ברירת המחדל של שחקן %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>שני שחקנים: שחקן 2, ואחריו שחקן 1 או המחשב. נפתח משחק חדש.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>שלושה שחקנים: שחקן 2, שחקן 3, ואחריהם שחקן 1 או המחשב. נפתח משחק חדש.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>המחשב הוא שחקן 1 וזורק אחרון. נפתח משחק חדש.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>התוכנה זורקת: הקוביות מתגלגלות רגע ונעצרות מעצמן.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>התוכנה זורקת: הקוביות מתגלגלות עד שלוחצים על ”עצירה”.</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>משחקים עם קוביות אמיתיות ומקלידים את הנקודות שיצאו בכל זריקה.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>הזריקה הראשונה בכל תור מתחילה מעצמה, ברגע שחלון הקוביות נפתח.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>המנצח מקבל נקודה אחת, וכל השאר לא מקבלים נקודות.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>המנצח מקבל נקודה אחת, ואם הגיע בדיוק ל־21 – אפילו 2; כל השאר לא מקבלים נקודות.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>המנצח מקבל 2 נקודות, השני נקודה אחת, והאחרון לא מקבל נקודות.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>המנצח מקבל 2 נקודות, ואם הגיע בדיוק ל־21 – אפילו 3; השני מקבל נקודה אחת, והאחרון לא מקבל נקודות.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>מי שעובר את 21 אף פעם לא מקבל נקודה.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>רק כשמשחקים 3 שחקנים: בוחרים ”3 שחקנים” בתפריט ”מספר שחקנים”.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>האפשרות ”%1” כבויה. שחקן 1 הוא אדם וזורק בעצמו. נפתח משחק חדש.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>האפשרות ”%1” כבויה. כל זריקה מתחילה רק בלחיצה על ”זריקה”.</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>האפשרות ”%1” מופעלת.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: ”%2”.</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>שם לא תקין לשחקן %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>השם נשאר ”%1”.</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - זריקת קוביות</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>זורקים קוביות…</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>הזריקה הבאה עם:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 קובייה</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 קוביות</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 קוביות</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>זריקה</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>סך הכול אחרי זריקה אחת:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>קובייה %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>סכום הזריקה הזאת</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>סכום כל הזריקות</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>סיכוי: %1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>הקוביות עדיין מתגלגלות.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>”סיום” רק אחרי שלוש זריקות לפחות.</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>הסיכוי לא לעבור את 21: %1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>סך הכול אחרי %1 זריקות:</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>הכפתור ”עצירה” עוצר קוביות שמתגלגלות; כרגע אף קובייה לא מתגלגלת.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>התור מסתיים בלחיצה על ”סיום”.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>התור מסתיים בלחיצה על ”סיום”, אחרי שלוש זריקות או כשהסכום עובר את 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl - זריקת קוביות</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>משחקים עם קוביות אמיתיות…</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>בכל אחת מ־3 (או 4) הזריקות, הקלידו בבקשה את מספר הנקודות שיצא בכל קובייה.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>זריקה 1</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>זריקה 2</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>זריקה 3</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>זריקה 4</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>סך הכול:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>הסיכוי לא לעבור את 21 בזריקה הבאה: קובייה אחת %1, 2 קוביות %2, 3 קוביות %3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>זריקה %1, קובייה %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>סכום זריקה %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>הנחיות</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>סכום כל הזריקות</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>רק 1 עד 6: זה מספר הנקודות שיש על פאה של קובייה.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>קודם הקלידו את הקוביות הקודמות בזריקה הזאת ואת הזריקות שלפניה.</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>לא נחשב: %1. %2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>בזריקה הראשונה חייבים להשתמש בכל 3 הקוביות</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>חייבים לזרוק לפחות 3 פעמים</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>שגיאת קלט</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>הקלידו בכל זאת את שאר הזריקות עד הזריקה השלישית, ואז לחצו על ”סיום”</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>התור מסתיים בלחיצה על ”סיום”, אחרי שמקלידים לפחות שלוש זריקות.</translation>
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
        <translation>עזרה ל”Kullerzahl”.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – עזרה</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>מדריך</translation>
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
        <translation>משחקים ב־Kullerzahl עם 3 קוביות. המטרה היא להגיע למספר 21 ב־3 זריקות. מי שכבר קרוב אליו אחרי הזריקה הראשונה, ממשיך לזרוק רק עם קובייה אחת או שתיים.
כל שחקן חייב לזרוק שלוש פעמים, ואם צריך, מותר לו לנסות את מזלו פעם רביעית. מי שעובר את 21 – נפסל. מנצח מי שהגיע בדיוק ל־21 אחרי 3 (או 4) זריקות, ואם אף אחד לא הצליח – מי שהתקרב הכי הרבה ל־21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>זורק…</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>זורקים!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;משחק</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;הגדרות</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;מספר שחקנים</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;שיטת זריקה</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;ניקוד הסיבוב</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>משחק &amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 שחקנים</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 שחקנים</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;המחשב משחק</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;קוביות מונפשות</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;עצירה בלחיצה</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>קוביות &amp;אמיתיות</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>זריקה &amp;ראשונה אוטומטית</translation>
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
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>שחקן %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>מצב המשחק</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>ניצחון בסיבוב %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>חוקי המשחק</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>משחק חדש.</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>כפתור הזריקה של %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>שגיאת קלט</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>התור של %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>אפשר להתחיל משחק חדש רק אחרי שהתור הזה יסתיים.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>אפשר לפתוח את תפריט המשחק רק אחרי שהתור הזה יסתיים.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: משחק קוביות לשניים או לשלושה שחקנים. זורקים שלוש קוביות שלוש או ארבע פעמים ומנסים להגיע ל־21 בלי לעבור אותו.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>עם אותו N יוצאות אותן זריקות בדיוק: לשחזור משחק, לדיווח על תקלה או לבדיקה.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>האפשרות ‎--seed דורשת מספר שלם מ־0 עד %1.</translation>
    </message>
</context>
</TS>
