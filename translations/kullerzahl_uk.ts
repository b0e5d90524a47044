<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy &apos;р&apos;.</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl — гра в кості для 1–3 гравців.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Версія %1 — команда Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>Про програму «Kullerzahl»</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очки</numerusform>
            <numerusform>%n очок</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Не вдається завантажити зображення кубика «%1».</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Раунд %1 завершено: у всіх понад 21, переможця немає.</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Раунд %1 завершено. Перемагає %2: %n очко.</numerusform>
            <numerusform>Раунд %1 завершено. Перемагає %2: %n очки.</numerusform>
            <numerusform>Раунд %1 завершено. Перемагає %2: %n очок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Раунд %1 завершено. Перемагають %2, у кожного %n очко.</numerusform>
            <numerusform>Раунд %1 завершено. Перемагають %2, у кожного %n очки.</numerusform>
            <numerusform>Раунд %1 завершено. Перемагають %2, у кожного %n очок.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Понад 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Бали: %1.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Рівно 21 після двох кидків: третій кидок усе одно був потрібен.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>Кидає %1: натисни «%2».</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n очко, рівно 21</numerusform>
            <numerusform>%n очки, рівно 21</numerusform>
            <numerusform>%n очок, рівно 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n очко, потрібен ще третій кидок</numerusform>
            <numerusform>%n очки, потрібен ще третій кидок</numerusform>
            <numerusform>%n очок, потрібен ще третій кидок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n очко, понад 21</numerusform>
            <numerusform>%n очки, понад 21</numerusform>
            <numerusform>%n очок, понад 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очки</numerusform>
            <numerusform>%n очок</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>рівно 21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 — потрібен ще третій кидок</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>понад 21</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>до 21 лишилося %n</numerusform>
            <numerusform>до 21 лишилося %n</numerusform>
            <numerusform>до 21 лишилося %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Раунд %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Кидок %1: %2 = %3; разом %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n бал</numerusform>
            <numerusform>%n бали</numerusform>
            <numerusform>%n балів</numerusform>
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
        <translation>Програма «Kullerzahl» — вільна гра в кості для 1–3 гравців (хто грає сам, грає проти комп’ютера). Мета гри — набрати в сумі 21 очко або підійти до цього числа якнайближче.

Гра призначена передусім для дітей. Тому замість кубиків програми можна грати й справжніми кубиками; очки, що випали, тоді вводять у програму. Додавання кидків і підбиття підсумків раундів (нарахування балів) програма завжди бере на себе.

Меню «Гра»
==========

Нова гра
--------
«Нова гра» починає нову гру в «Kullerzahl» і обнуляє бали всіх гравців. Якщо в меню «Налаштування &gt; Кількість гравців» змінити кількість гравців або ввімкнути чи вимкнути пункт «Грає комп’ютер», нова гра теж починається автоматично.

Вихід
-----
«Вихід» закриває програму. Бали не зберігаються.

Меню «Налаштування»
===================

Кількість гравців
-----------------
Тут вибирають, гратимуть 2 чи 3 гравці. Якщо людина грає сама, вона грає проти комп’ютера, який завжди займає місце гравця 1. Якщо людей двоє, комп’ютер може грати (пункт «Грає комп’ютер» позначено) або ні. Якщо грають 3 людини, пункт «Грає комп’ютер» вимикають, щоб гравцем 1 теж була людина.

Спосіб кидання
--------------
Спосіб кидання визначає, як гравці кидають кубики:
  - Анімовані кубики: кидає програма, і кубики самі зупиняються.
  - Ручна зупинка:    кидає програма, а гравець зупиняє кубики, що котяться, кнопкою «Стоп».
  - Справжні кубики:  кидають справжніми кубиками, а гравець вводить очки в програму.
Якщо позначено пункт «Перший кидок автоматично», перший кидок відбувається автоматично, щойно відкривається вікно з кубиками, і натискати «Кинути» не треба. Для справжніх кубиків це налаштування не діє.

Бали за раунд
-------------
Це налаштування визначає, скільки балів дають наприкінці раунду:
 - 1 0 [0]:   переможець отримує 1 бал, решта гравців — нічого.
 - 1/2 0 [0]: те саме, але за рівно 21 — 2 бали.
 - 2 1 0:     переможець отримує 2 бали, другий — 1 бал, останній — нічого.
 - 2/3 1 0:   те саме, але за рівно 21 — 3 бали.
Хто набрав понад 21, ніколи не отримує балів. Якщо в кількох гравців очок порівну, вони ділять між собою одне місце. Варіанти «2 1 0» і «2/3 1 0» доступні лише для трьох гравців.

Меню «Довідка»
==============

Довідка
-------
«Довідка» показує цю довідку про роботу з програмою; якщо вибрати цей пункт ще раз, довідка закриється.

Про програму
------------
«Про програму» показує версію, автора й дату випуску програми.

Як грати в «Kullerzahl»
=======================

Спочатку вибирають, гратимуть 2 чи 3 гравці й чи гратиме комп’ютер. Гравці можуть вписати свої імена в поля поруч із «Гравець 1», «Гравець 2» й «Гравець 3». Потім у кожному раунді гравці кидають по черзі; чий зараз хід, видно з того, що натиснути можна лише його кнопку кидка. Раунд завжди починає гравець 2, а комп’ютер, якщо грає, завжди кидає останнім.
Якщо вибрано спосіб кидання «Анімовані кубики» або «Ручна зупинка», відкривається вікно з кубиками, і гравець кидає кнопкою «Кинути». У першому випадку кубики якийсь час котяться й самі зупиняються, у другому — котяться, доки гравець не натисне «Стоп». Перший кидок завжди роблять трьома кубиками, далі гравець сам вирішує, кидати одним, двома чи трьома кубиками. Кинути треба щонайменше тричі, четвертий кидок дозволено. Хто набрав понад 21, вибуває з раунду, і його хід одразу закінчується. Кнопка «Готово» завершує хід. Під кожним із варіантів «1 кубик», «2 кубики» й «3 кубики» після кожного кидка видно шанс не перевищити 21 з такою кількістю кубиків, а поруч із сумою — скільки ще лишилося до 21. Увага: хто вже після одного чи двох кидків набрав рівно 21, усе одно мусить кинути втретє й тоді набере понад 21. Вікно з кубиками так і пише: «21 — потрібен ще третій кидок».
Якщо вибрано «Справжні кубики», відкривається вікно введення, і гравець вводить очки кожного кубика для кожного з трьох (або чотирьох) кидків; приймаються лише числа від 1 до 6. Вікно саме додає очки й після першого кидка показує шанс не перевищити 21 з одним, двома чи трьома кубиками. Кнопка «Готово» завершує хід.
Коли всі гравці зробили свої кидки, раунд завершується: програма визначає переможця й нараховує бали за правилом, вибраним у меню «Бали за раунд». Бали підсумовуються, доки не почнеться нова гра.

Вдалих кидків і приємної гри в «Kullerzahl»!</translation>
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
        <translation>Переможець раунду</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Гравець %1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Ім’я гравця %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Очки гравця %1 у цьому раунді</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Бали гравця %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Гравець %1, кидок %2, кубик %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Очки в цьому раунді: %1</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Бали в цій грі: %1</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Ім’я не може бути порожнім.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>Ім’я «%1» уже має гравець %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>Ім’я «Computer» зарезервоване за комп’ютером.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>«%1» — стандартне ім’я гравця %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Два гравці: гравець 2, потім гравець 1 або комп’ютер. Почнеться нова гра.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Три гравці: гравець 2, гравець 3, потім гравець 1 або комп’ютер. Почнеться нова гра.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>Комп’ютер грає за гравця 1 і кидає останнім. Почнеться нова гра.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Кидає програма: кубики трохи котяться й самі зупиняються.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Кидає програма: кубики котяться, доки не натиснеш «Стоп».</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Грати справжніми кубиками й вводити очки кожного кидка.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>Перший кидок кожного ходу відбувається автоматично, щойно відкривається вікно з кубиками.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>Переможець отримує 1 бал, решта — нічого.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>Переможець отримує 1 бал, а якщо в нього рівно 21, то 2; решта — нічого.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>Переможець отримує 2 бали, другий — 1, останній — нічого.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>Переможець отримує 2 бали, а якщо в нього рівно 21, то 3; другий — 1, останній — нічого.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Хто набрав понад 21, ніколи не отримує балів.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Лише для трьох гравців: вибери «3 гравці» в меню «Кількість гравців».</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>«%1»: вимкнено. За гравця 1 грає людина й сама кидає кубики. Починається нова гра.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>«%1»: вимкнено. Кожен кидок починається лише кнопкою «Кинути».</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>«%1»: увімкнено.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: «%2».</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Неприпустиме ім’я для гравця %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>Залишається ім’я «%1».</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl — кидок</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Кидаємо кубики...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Наступний кидок:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 кубик</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 кубики</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 кубики</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Кинути</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Разом за один кидок:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Кубик %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Очки цього кидка</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Очки всіх кидків</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Шанс: %1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Кубики ще котяться.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>«Готово» — не раніше третього кидка.</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Шанс не перевищити 21: %1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Разом за %1 кидки:</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>Кнопка «Стоп» зупиняє кубики, що котяться; зараз жоден не котиться.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>Хід завершує кнопка «Готово».</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>Хід завершує кнопка «Готово», коли зроблено три кидки або сума перевищує 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl — кидок</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Граємо справжніми кубиками...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Введи очки кожного кубика для кожного з трьох (або чотирьох) кидків.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1-й кидок</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2-й кидок</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3-й кидок</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4-й кидок</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Разом:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Шанс не перевищити 21 наступним кидком: 1 кубик — %1, 2 кубики — %2, 3 кубики — %3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Кидок %1, кубик %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Сума кидка %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Очки всіх кидків</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Лише від 1 до 6: стільки очок буває на кубику.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Спершу введи очки кубиків ліворуч і попередніх кидків.</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 не підходить. %2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>Перший кидок роблять усіма трьома кубиками</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Треба зробити щонайменше 3 кидки</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Помилка введення</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Усе одно введи решту кидків до третього включно, а потім натисни «Готово»</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>Хід завершує кнопка «Готово», коли введено щонайменше три кидки.</translation>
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
        <translation>Довідка до гри «Kullerzahl».</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl — довідка</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Інструкція</translation>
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
        <translation>У Kullerzahl грають трьома кубиками. Мета — набрати 21 за 3 кидки. Хто вже після першого кидка близький до мети, далі кидає лише один або два кубики.
Кожен гравець мусить кинути тричі, а якщо треба, може спробувати щастя й учетверте. Хто набрав понад 21, вибуває. Перемагає той, у кого після трьох (або чотирьох) кидків рівно 21, а якщо це нікому не вдалося, — той, хто найближче підібрався до 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Кидає...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Кидай!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Кількість гравців</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Спосіб кидання</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Бали за раунд</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 гравці</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 гравці</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>&amp;Грає комп’ютер</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;Анімовані кубики</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Ручна зупинка</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Справжні кубики</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;Перший кидок автоматично</translation>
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
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Гравець %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Стан гри</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Перемога в раунді %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Нова гра.</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>Цією кнопкою кидає %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Помилка введення</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Кидає: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Нова гра — лише після завершення цього ходу.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Меню гри — лише після завершення цього ходу.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: гра в кості для двох або трьох гравців. Кидай три кубики три або чотири рази й постарайся набрати 21, не перевищивши цього числа.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>З тим самим N кубики щоразу випадають однаково: для повтору гри, для звіту про помилку або для тесту.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>Для --seed потрібне ціле число від 0 до %1.</translation>
    </message>
</context>
</TS>
