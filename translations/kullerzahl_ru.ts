<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d MMMM yyyy &apos;г&apos;.</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl — игра в кости для 1–3 игроков.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Версия %1 — от команды Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>О программе «Kullerzahl»</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очка</numerusform>
            <numerusform>%n очков</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Не удаётся загрузить изображение кубика «%1».</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Раунд %1 окончен: у всех больше 21, победителя нет.</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Раунд %1 окончен. Побеждает %2: %n очко.</numerusform>
            <numerusform>Раунд %1 окончен. Побеждает %2: %n очка.</numerusform>
            <numerusform>Раунд %1 окончен. Побеждает %2: %n очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Раунд %1 окончен. Побеждают %2, у каждого %n очко.</numerusform>
            <numerusform>Раунд %1 окончен. Побеждают %2, у каждого %n очка.</numerusform>
            <numerusform>Раунд %1 окончен. Побеждают %2, у каждого %n очков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Больше 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Баллы: %1.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Ровно 21 после двух бросков: третий бросок всё равно был обязателен.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>Бросает %1: нажми «%2».</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n очко, ровно 21</numerusform>
            <numerusform>%n очка, ровно 21</numerusform>
            <numerusform>%n очков, ровно 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n очко, нужен ещё третий бросок</numerusform>
            <numerusform>%n очка, нужен ещё третий бросок</numerusform>
            <numerusform>%n очков, нужен ещё третий бросок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n очко, больше 21</numerusform>
            <numerusform>%n очка, больше 21</numerusform>
            <numerusform>%n очков, больше 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очка</numerusform>
            <numerusform>%n очков</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>ровно 21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 — нужен ещё третий бросок</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>больше 21</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>до 21 осталось %n</numerusform>
            <numerusform>до 21 осталось %n</numerusform>
            <numerusform>до 21 осталось %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Раунд %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Бросок %1: %2 = %3; всего %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n балл</numerusform>
            <numerusform>%n балла</numerusform>
            <numerusform>%n баллов</numerusform>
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
        <translation>Программа «Kullerzahl» — свободная игра в кости для 1–3 игроков (в одиночку играют против компьютера). Цель игры — набрать в сумме 21 очко или подойти к этому числу как можно ближе.

Игра задумана прежде всего для детей. Поэтому вместо кубиков программы можно играть и настоящими кубиками; выпавшие очки тогда вводят в программу. Подсчёт очков и подведение итогов раундов (начисление баллов) программа всегда берёт на себя.

Меню «Игра»
===========

Новая игра
----------
«Новая игра» начинает новую игру в «Kullerzahl» и обнуляет баллы всех игроков. Если в меню «Настройки &gt; Количество игроков» изменить число игроков или пункт «Играет компьютер», новая игра тоже начнётся сама.

Выход
-----
«Выход» закрывает программу. Баллы не сохраняются.

Меню «Настройки»
================

Количество игроков
------------------
Здесь выбирают, будут играть 2 или 3 игрока. Если человек играет один, он играет против компьютера, который всегда занимает место игрока 1. Если людей двое, компьютер может играть (пункт «Играет компьютер» отмечен) или нет. Если играют 3 человека, пункт «Играет компьютер» выключают, чтобы игроком 1 тоже был человек.

Способ броска
-------------
Способ броска определяет, как игроки бросают кубики:
  - Анимированные кубики: бросает программа, и кубики сами останавливаются.
  - Ручная остановка:     бросает программа, а игрок останавливает катящиеся кубики кнопкой «Стоп».
  - Настоящие кубики:     бросают настоящими кубиками, а игрок вводит очки в программу.
Если отмечен пункт «Первый бросок автоматически», первый бросок делается сразу, как только открывается окно с кубиками, и нажимать «Бросить» не нужно. Для настоящих кубиков эта настройка не действует.

Баллы за раунд
--------------
Эта настройка определяет, сколько баллов дают в конце раунда:
 - 1 0 [0]:   победитель получает 1 балл, остальные игроки — ничего.
 - 1/2 0 [0]: то же, но за ровно 21 — 2 балла.
 - 2 1 0:     победитель получает 2 балла, второй — 1 балл, последний — ничего.
 - 2/3 1 0:   то же, но за ровно 21 — 3 балла.
Кто набрал больше 21, никогда не получает баллов. Если у нескольких игроков очков поровну, они занимают одно и то же место. Варианты «2 1 0» и «2/3 1 0» доступны только при 3 игроках.

Меню «Справка»
==============

Справка
-------
«Справка» показывает эту справку по работе с программой; если выбрать этот пункт ещё раз, справка закроется.

О программе
-----------
«О программе» показывает версию, автора и дату выпуска программы.

Как играть в «Kullerzahl»
=========================

Сначала выбирают, будут играть 2 или 3 игрока и будет ли играть компьютер. Игроки могут вписать свои имена в поля рядом с надписями «Игрок 1», «Игрок 2» и «Игрок 3». Затем в каждом раунде игроки бросают по очереди; чей сейчас ход, видно по тому, что нажать можно только его кнопку броска. Раунд всегда начинает игрок 2, а компьютер, если играет, всегда бросает последним.
Если выбран способ броска «Анимированные кубики» или «Ручная остановка», открывается окно с кубиками, и игрок делает бросок кнопкой «Бросить». В первом случае кубики какое-то время катятся и сами останавливаются, во втором — катятся, пока игрок не нажмёт «Стоп». Первый бросок всегда делается 3 кубиками, дальше игрок сам решает, бросать ли одним, двумя или тремя кубиками. Бросить нужно не меньше трёх раз, четвёртый бросок разрешён. Кто набрал больше 21, выбывает из раунда, и его ход сразу заканчивается. Кнопка «Готово» завершает ход. Под каждым из вариантов «1 кубик», «2 кубика» и «3 кубика» после каждого броска виден шанс не превысить 21 с таким числом кубиков, а рядом с суммой — сколько ещё осталось до 21. Внимание: кто уже после одного или двух бросков набрал ровно 21, всё равно должен бросить в третий раз и тогда наберёт больше 21. Окно с кубиками так и пишет: «21 — нужен ещё третий бросок».
Если выбраны «Настоящие кубики», открывается окно ввода, и игрок вводит очки каждого кубика для каждого из 3 (или 4) бросков; принимаются только числа от 1 до 6. Окно само складывает очки и после первого броска показывает шанс не превысить 21 с 1, 2 или 3 кубиками. Кнопка «Готово» завершает ход.
Когда все игроки сделали свои броски, раунд заканчивается: программа определяет победителя и начисляет баллы по правилу, выбранному в меню «Баллы за раунд». Баллы суммируются, пока не начнётся новая игра.

Удачных бросков и приятной игры в «Kullerzahl»!</translation>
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
        <translation>Победитель раунда</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Баллы</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Имя игрока %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Очки игрока %1 в этом раунде</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Баллы игрока %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Игрок %1, бросок %2, кубик %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Очки в этом раунде: %1</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Баллы в этой игре: %1</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>Имя «%1» уже занято игроком %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>Имя «Computer» зарезервировано для компьютера.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>«%1» — имя игрока %2 по умолчанию.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Два игрока: игрок 2, затем игрок 1 или компьютер. Начнётся новая игра.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Три игрока: игрок 2, игрок 3, затем игрок 1 или компьютер. Начнётся новая игра.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>Компьютер играет за игрока 1 и бросает последним. Начнётся новая игра.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>Бросает программа: кубики недолго катятся и сами останавливаются.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>Бросает программа: кубики катятся, пока не нажмёшь «Стоп».</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Играть настоящими кубиками и вводить очки каждого броска.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>Первый бросок каждого хода делается автоматически, как только открывается окно с кубиками.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>Победитель получает 1 балл, остальные — ничего.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>Победитель получает 1 балл, а если у него ровно 21, то 2; остальные — ничего.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>Победитель получает 2 балла, второй — 1, последний — ничего.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>Победитель получает 2 балла, а если у него ровно 21, то 3; второй — 1, последний — ничего.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Кто набрал больше 21, никогда не получает баллов.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Только при 3 игроках: выбери «3 игрока» в меню «Количество игроков».</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>«%1»: выключено. За игрока 1 играет человек и сам бросает кубики. Начинается новая игра.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>«%1»: выключено. Каждый бросок начинается только по кнопке «Бросить».</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>«%1»: включено.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: «%2».</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Недопустимое имя для игрока %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>Остаётся имя «%1».</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl — бросок</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Бросаем кубики…</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Следующий бросок:</translation>
    </message>
    <message>
        <source> 1 Würfel</source>
        <translation> 1 кубик</translation>
    </message>
    <message>
        <source> 2 Würfel</source>
        <translation> 2 кубика</translation>
    </message>
    <message>
        <source> 3 Würfel</source>
        <translation> 3 кубика</translation>
    </message>
    <message>
        <source>Würfeln</source>
        <translation>Бросить</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Всего после одного броска:</translation>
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
        <translation>Очки этого броска</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Очки всех бросков</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Шанс: %1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Кубики ещё катятся.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>«Готово» — не раньше третьего броска.</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Шанс не превысить 21: %1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Всего после %1 бросков:</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>Кнопка «Стоп» останавливает катящиеся кубики; сейчас ни один не катится.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>Ход завершается кнопкой «Готово».</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>Ход завершается кнопкой «Готово», когда сделаны три броска или сумма больше 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl — бросок</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Играем настоящими кубиками…</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Введи очки каждого кубика для каждого из 3 (или 4) бросков.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1-й бросок</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2-й бросок</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3-й бросок</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4-й бросок</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Шанс не превысить 21 следующим броском: 1 кубик — %1, 2 кубика — %2, 3 кубика — %3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Бросок %1, кубик %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Сумма броска %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Очки всех бросков</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Только от 1 до 6: столько очков бывает на кубике.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Сначала заполни кубики слева и предыдущие броски.</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 не подходит. %2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>Первый бросок нужно делать всеми 3 кубиками</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>Нужно сделать не меньше 3 бросков</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Ошибка ввода</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Всё равно введи остальные броски вплоть до третьего, затем нажми «Готово»</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>Ход завершается кнопкой «Готово», когда введены хотя бы три броска.</translation>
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
        <translation>Справка по игре «Kullerzahl».</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl — справка</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Инструкция</translation>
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
        <translation>В Kullerzahl играют 3 кубиками. Цель — набрать 21 за 3 броска. Кто уже после первого броска близок к цели, дальше бросает только один или два кубика.
Каждый игрок должен бросить три раза, а если нужно, может попытать счастья и в четвёртый раз. Кто набрал больше 21, выбывает. Побеждает тот, у кого после 3 (или 4) бросков ровно 21, а если это никому не удалось, — тот, кто ближе всех подобрался к 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Бросает…</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Бросай!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Количество игроков</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Способ броска</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Баллы за раунд</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 игрока</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 игрока</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>Играет &amp;компьютер</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>&amp;Анимированные кубики</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Ручная остановка</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>&amp;Настоящие кубики</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;Первый бросок автоматически</translation>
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
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Состояние игры</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Победа в раунде %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Правила игры</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>Кнопка броска: %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Ошибка ввода</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Бросает: %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Новая игра — только после окончания этого хода.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Меню игры — только после окончания этого хода.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: игра в кости для двух или трёх игроков. Бросай три кубика три или четыре раза и постарайся набрать 21, не превысив это число.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>При одном и том же N кубики выпадают одинаково: для повтора игры, для сообщения об ошибке или для теста.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>Для --seed нужно целое число от 0 до %1.</translation>
    </message>
</context>
</TS>
