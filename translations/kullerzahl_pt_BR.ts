<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>d. MMMM yyyy</source>
        <comment>date format</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Kullerzahl Würfelspiel für 1 - 3 Spieler.</source>
        <translation>Kullerzahl, jogo de dados para 1 a 3 jogadores.</translation>
    </message>
    <message>
        <source>Version %1 – vom Kullerzahl-Team, %2</source>
        <translation>Versão %1 – da equipe Kullerzahl, %2</translation>
    </message>
    <message>
        <source>Über &quot;Kullerzahl&quot;</source>
        <translation>Sobre o “Kullerzahl”</translation>
    </message>
</context>
<context>
    <name>DicePicture</name>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n bolinha</numerusform>
            <numerusform>%n bolinhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Würfelbild „%1“ kann nicht geladen werden.</source>
        <translation>Não foi possível carregar a imagem do dado “%1”.</translation>
    </message>
</context>
<context>
    <name>GameReport</name>
    <message>
        <source>Runde %1 vorbei: alle über 21, niemand gewinnt.</source>
        <translation>Fim da rodada %1: todos passaram de 21 e ninguém vence.</translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnt mit %n Augen.</source>
        <translation>
            <numerusform>Fim da rodada %1: %2 vence com um total de %n.</numerusform>
            <numerusform>Fim da rodada %1: %2 vence com um total de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runde %1 vorbei: %2 gewinnen mit je %n Augen.</source>
        <translation>
            <numerusform>Fim da rodada %1: %2 vencem com um total de %n cada.</numerusform>
            <numerusform>Fim da rodada %1: %2 vencem com um total de %n cada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Über 21: %1.</source>
        <translation>Acima de 21: %1.</translation>
    </message>
    <message>
        <source>Punkte: %1.</source>
        <translation>Pontos: %1.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>Nach zwei Würfen genau 21: Ein dritter Wurf musste noch sein.</source>
        <translation>Exatamente 21 após dois lançamentos: mesmo assim, o terceiro era obrigatório.</translation>
    </message>
    <message>
        <source>%1 ist am Zug: „%2“ drücken.</source>
        <translation>Vez de %1: pressione “%2”.</translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, genau 21</source>
        <translation>
            <numerusform>%n no total, exatamente 21</numerusform>
            <numerusform>%n no total, exatamente 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, ein dritter Wurf muss noch sein</source>
        <translation>
            <numerusform>%n no total, ainda falta o terceiro lançamento</numerusform>
            <numerusform>%n no total, ainda falta o terceiro lançamento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen, über 21</source>
        <translation>
            <numerusform>%n no total, acima de 21</numerusform>
            <numerusform>%n no total, acima de 21</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Augen</source>
        <translation>
            <numerusform>%n no total</numerusform>
            <numerusform>%n no total</numerusform>
        </translation>
    </message>
    <message>
        <source>genau 21</source>
        <translation>exatamente 21</translation>
    </message>
    <message>
        <source>21 – ein dritter Wurf muss noch sein</source>
        <translation>21 – ainda falta o terceiro lançamento</translation>
    </message>
    <message>
        <source>über 21</source>
        <translation>acima de 21</translation>
    </message>
    <message numerus="yes">
        <source>noch %n bis 21</source>
        <translation>
            <numerusform>falta %n para 21</numerusform>
            <numerusform>faltam %n para 21</numerusform>
        </translation>
    </message>
    <message>
        <source>Runde %1.</source>
        <translation>Rodada %1.</translation>
    </message>
    <message>
        <source>%1. Wurf: %2 = %3; zusammen %4; %5</source>
        <translation>Lançamento %1: %2 = %3; total %4; %5</translation>
    </message>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A whole percent; German puts a (non-breaking) space before the sign, English none.</extracomment>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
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
        <translation>O programa “Kullerzahl” é um jogo de dados livre para 1 a 3 jogadores (quem joga sozinho joga contra o computador). O objetivo do jogo é chegar ao número 21 com a soma de todas as bolinhas tiradas, ou ficar o mais perto possível dele.

O jogo foi pensado principalmente para crianças. Por isso, também é possível jogar com dados de verdade em vez dos dados do programa; nesse caso, as bolinhas tiradas são digitadas no programa. Somar os lançamentos e apurar as rodadas (distribuir os pontos) é sempre tarefa do programa.

Menu “Jogo”.
============

Novo jogo.
----------
“Novo jogo” começa um novo jogo de “Kullerzahl” e zera os pontos de todos os jogadores. Se você mudar o número de jogadores ou “O computador joga” no menu “Configurações &gt; Número de jogadores”, também começa automaticamente um novo jogo.

Sair.
-----
“Sair” fecha o programa. Os pontos não são salvos.

Menu “Configurações”.
=====================

Número de jogadores.
--------------------
Aqui você escolhe se participam 2 ou 3 jogadores. Quem joga sozinho joga contra o computador, que é sempre o jogador 1. Com 2 pessoas, o computador pode jogar (“O computador joga” marcado) ou não. Se jogarem 3 pessoas, desmarque “O computador joga” para que o jogador 1 também seja uma pessoa.

Modo de lançamento.
-------------------
O modo de lançamento define como os jogadores lançam os dados:
  - Dados animados:             O programa lança, e os dados param sozinhos.
  - Parar os dados manualmente: O programa lança, e o jogador faz os dados pararem com “Parar”.
  - Dados de verdade:           Os dados de verdade são lançados na mesa, e o jogador digita as bolinhas no programa.
Se “1º lançamento automático” estiver marcado, o primeiro lançamento é feito assim que a janela dos dados se abre, sem precisar pressionar “Lançar”. Essa configuração não vale para dados de verdade.

Pontuação da rodada.
--------------------
A pontuação da rodada define quantos pontos são distribuídos no fim de uma rodada:
 - 1 0 [0]:   O vencedor ganha 1 ponto, os outros jogadores não ganham nenhum.
 - 1/2 0 [0]: Como acima, mas exatamente 21 vale 2 pontos.
 - 2 1 0:     O vencedor ganha 2 pontos, o segundo 1 ponto e o último nenhum.
 - 2/3 1 0:   Como acima, mas exatamente 21 vale 3 pontos.
Quem tirou mais de 21 nunca ganha ponto. Se vários jogadores empatarem, eles ficam na mesma colocação. As pontuações “2 1 0” e “2/3 1 0” só estão disponíveis com 3 jogadores.

Menu “Ajuda”.
=============

Ajuda.
------
“Ajuda” mostra esta ajuda sobre como usar o programa; se você escolher de novo, a ajuda se fecha.

Sobre.
------
“Sobre” mostra a versão, o autor e a data do programa.

Como jogar “Kullerzahl”.
========================

Para começar, você escolhe se participam 2 ou 3 jogadores e se o computador joga. Os jogadores podem digitar seus nomes nos campos ao lado de “Jogador 1”, “Jogador 2” e “Jogador 3”. Depois, em cada rodada, os jogadores lançam os dados um após o outro; é possível saber de quem é a vez porque só o botão de lançar dessa pessoa pode ser pressionado. Uma rodada sempre começa pelo jogador 2, e o computador, quando joga, lança sempre por último.
Com o modo de lançamento “Dados animados” ou “Parar os dados manualmente”, a janela dos dados se abre, e o jogador lança com o botão “Lançar”. Em “Dados animados”, os dados rolam por um tempo e param sozinhos; em “Parar os dados manualmente”, eles rolam até o jogador pressionar “Parar”. O primeiro lançamento é sempre feito com 3 dados; depois, o jogador decide se continua com um, dois ou três dados. É preciso lançar pelo menos três vezes, e um quarto lançamento é permitido. Quem passar de 21 está fora da rodada, e sua vez termina na hora. “Pronto” encerra a vez. Embaixo de cada opção “1 dado”, “2 dados” e “3 dados” aparece, depois de cada lançamento, a chance de não passar de 21 com essa quantidade de dados, e ao lado do total aparece quanto ainda falta para 21. Atenção: quem já tiver exatamente 21 depois de um ou dois lançamentos precisa lançar uma terceira vez mesmo assim, e com isso passa de 21. A janela dos dados avisa: “21 – ainda falta o terceiro lançamento”.
Com “Dados de verdade”, a janela de entrada se abre, e o jogador digita, para cada um dos 3 (ou 4) lançamentos, as bolinhas de cada dado; só são aceitos os números de 1 a 6. A janela vai somando as bolinhas e mostra, depois do primeiro lançamento, a chance de não passar de 21 com 1, 2 ou 3 dados. “Pronto” encerra a vez.
Quando todos os jogadores tiverem lançado, a rodada termina: o programa define o vencedor e distribui os pontos de acordo com a pontuação da rodada escolhida. Os pontos vão se somando até começar um novo jogo.

Boa sorte nos dados e divirta-se com o “Kullerzahl”!</translation>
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
        <translation>Vencedor da rodada</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Nome do jogador %1</translation>
    </message>
    <message>
        <source>Augen von Spieler %1 in dieser Runde</source>
        <translation>Soma do jogador %1 nesta rodada</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Pontos do jogador %1</translation>
    </message>
    <message>
        <source>Spieler %1, %2. Wurf, Würfel %3</source>
        <translation>Jogador %1, lançamento %2, dado %3</translation>
    </message>
    <message>
        <source>Augen von %1 in dieser Runde</source>
        <translation>Soma de %1 nesta rodada</translation>
    </message>
    <message>
        <source>Punkte von %1 in diesem Spiel</source>
        <translation>Pontos de %1 neste jogo</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Ein Name darf nicht leer sein.</source>
        <translation>O nome não pode ficar vazio.</translation>
    </message>
    <message>
        <source>„%1“ ist schon der Name von Spieler %2.</source>
        <translation>“%1” já é o nome do jogador %2.</translation>
    </message>
    <message>
        <source>„Computer“ ist dem Computer vorbehalten.</source>
        <translation>“Computer” é reservado ao computador.</translation>
    </message>
    <message>
        <source>„%1“ ist der vorgegebene Name von Spieler %2.</source>
        <translation>“%1” é o nome padrão do jogador %2.</translation>
    </message>
    <message>
        <source>Zwei Spieler: Spieler 2, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Dois jogadores: o jogador 2, depois o jogador 1 ou o computador. Um novo jogo começa.</translation>
    </message>
    <message>
        <source>Drei Spieler: Spieler 2, Spieler 3, dann Spieler 1 oder der Computer. Beginnt ein neues Spiel.</source>
        <translation>Três jogadores: o jogador 2, o jogador 3, depois o jogador 1 ou o computador. Um novo jogo começa.</translation>
    </message>
    <message>
        <source>Der Computer spielt als Spieler 1 und würfelt als Letzter. Beginnt ein neues Spiel.</source>
        <translation>O computador joga como jogador 1 e lança por último. Um novo jogo começa.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen kurz und bleiben von selbst liegen.</source>
        <translation>O programa lança: os dados rolam um pouco e param sozinhos.</translation>
    </message>
    <message>
        <source>Das Programm würfelt: Die Würfel rollen, bis „Stopp“ gedrückt wird.</source>
        <translation>O programa lança: os dados rolam até você pressionar “Parar”.</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen und die Augen jedes Wurfs eintippen.</source>
        <translation>Jogar com dados de verdade e digitar quantas bolinhas saíram em cada lançamento.</translation>
    </message>
    <message>
        <source>Der erste Wurf jedes Zuges beginnt von selbst, sobald das Würfelfenster aufgeht.</source>
        <translation>Na vez de cada jogador, o primeiro lançamento é feito automaticamente assim que a janela dos dados se abre.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, alle anderen keinen.</source>
        <translation>O vencedor ganha 1 ponto; os demais, nenhum.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 1 Punkt, mit genau 21 sogar 2; alle anderen keinen.</source>
        <translation>O vencedor ganha 1 ponto, ou 2 com exatamente 21; os demais, nenhum.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, der Zweite 1, der Letzte keinen.</source>
        <translation>O vencedor ganha 2 pontos, o segundo 1 e o último nenhum.</translation>
    </message>
    <message>
        <source>Der Sieger bekommt 2 Punkte, mit genau 21 sogar 3; der Zweite 1, der Letzte keinen.</source>
        <translation>O vencedor ganha 2 pontos, ou 3 com exatamente 21; o segundo 1 e o último nenhum.</translation>
    </message>
    <message>
        <source>Wer über 21 kommt, bekommt nie einen Punkt.</source>
        <translation>Quem passar de 21 nunca ganha ponto.</translation>
    </message>
    <message>
        <source>Nur mit 3 Spielern: unter „Anzahl der Spieler“ wählen.</source>
        <translation>Só com 3 jogadores: escolha “3 jogadores” em “Número de jogadores”.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Spieler 1 ist ein Mensch und würfelt selbst. Beginnt ein neues Spiel.</source>
        <translation>“%1” está desativado. O jogador 1 é uma pessoa e lança os próprios dados. Um novo jogo começa.</translation>
    </message>
    <message>
        <source>„%1“ ist aus. Jeder Wurf beginnt erst mit „Würfeln“.</source>
        <translation>“%1” está desativado. Cada lançamento só começa quando você pressiona “Lançar”.</translation>
    </message>
    <message>
        <source>„%1“ ist an.</source>
        <translation>“%1” está ativado.</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: “%2”.</translation>
    </message>
    <message>
        <source>Ungültiger Name für Spieler %1</source>
        <translation>Nome inválido para o jogador %1</translation>
    </message>
    <message>
        <source>Es bleibt beim Namen „%1“.</source>
        <translation>O nome continua sendo “%1”.</translation>
    </message>
</context>
<context>
    <name>TfDice</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl – Lançar os dados</translation>
    </message>
    <message>
        <source>Würfeln...</source>
        <translation>Lançando os dados...</translation>
    </message>
    <message>
        <source>Nächster Wurf mit:</source>
        <translation>Próximo lançamento com:</translation>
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
        <translation>Lançar</translation>
    </message>
    <message>
        <source>Total nach einem Wurf:</source>
        <translation>Total após um lançamento:</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Augen dieses Wurfs</source>
        <translation>Soma deste lançamento</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Soma de todos os lançamentos</translation>
    </message>
    <message>
        <source>Chance: %1</source>
        <translation>Chance: %1</translation>
    </message>
    <message>
        <source>Die Würfel rollen noch.</source>
        <translation>Os dados ainda estão rolando.</translation>
    </message>
    <message>
        <source>„Fertig“ erst nach mindestens drei Würfen.</source>
        <translation>“Pronto” só depois de pelo menos três lançamentos.</translation>
    </message>
    <message>
        <source>Chance, bei 21 oder darunter zu bleiben: %1</source>
        <translation>Chance de não passar de 21: %1</translation>
    </message>
    <message>
        <source>Total nach %1 Würfen:</source>
        <translation>Total após %1 lançamentos:</translation>
    </message>
    <message>
        <source>„Stopp“ hält rollende Würfel an; gerade rollen keine.</source>
        <translation>“Parar” faz parar os dados que estão rolando; agora nenhum dado está rolando.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“.</source>
        <translation>“Pronto” encerra a vez.</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, sobald drei Würfe gemacht sind oder die Summe über 21 liegt.</source>
        <translation>“Pronto” encerra a vez depois de três lançamentos ou quando a soma passar de 21.</translation>
    </message>
</context>
<context>
    <name>TfDice2</name>
    <message>
        <source>Kullerzahl - Würfeln</source>
        <translation>Kullerzahl – Lançar os dados</translation>
    </message>
    <message>
        <source>Mit echten Würfeln spielen...</source>
        <translation>Jogando com dados de verdade...</translation>
    </message>
    <message>
        <source>Bitte, für jeden der 3 (beziehungsweise 4) Würfe, die gewürfelten Augen der einzelnen Würfel eingeben.</source>
        <translation>Digite, para cada um dos 3 (ou 4) lançamentos, quantas bolinhas saíram em cada dado.</translation>
    </message>
    <message>
        <source>1. Wurf</source>
        <translation>1º lançamento</translation>
    </message>
    <message>
        <source>2. Wurf</source>
        <translation>2º lançamento</translation>
    </message>
    <message>
        <source>3. Wurf</source>
        <translation>3º lançamento</translation>
    </message>
    <message>
        <source>4. Wurf</source>
        <translation>4º lançamento</translation>
    </message>
    <message>
        <source>Zusammen:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Chance, mit dem nächsten Wurf bei 21 oder darunter zu bleiben: 1 Würfel %1, 2 Würfel %2, 3 Würfel %3</source>
        <translation>Chance de não passar de 21 no próximo lançamento: 1 dado %1, 2 dados %2, 3 dados %3</translation>
    </message>
    <message>
        <source>%1. Wurf, Würfel %2</source>
        <translation>Lançamento %1, dado %2</translation>
    </message>
    <message>
        <source>Summe des %1. Wurfs</source>
        <translation>Soma do lançamento %1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Augen aller Würfe</source>
        <translation>Soma de todos os lançamentos</translation>
    </message>
    <message>
        <source>Nur 1 bis 6: so viele Augen zeigt ein Würfel.</source>
        <translation>Só de 1 a 6: é o que um dado pode mostrar.</translation>
    </message>
    <message>
        <source>Erst die Würfel links davon und die Würfe davor eintragen.</source>
        <translation>Preencha antes os dados à esquerda e os lançamentos anteriores.</translation>
    </message>
    <message>
        <source>%1 gilt nicht. %2</source>
        <translation>%1 não vale. %2</translation>
    </message>
    <message>
        <source>Beim ersten Wurf müssen alle 3 Würfel benutzt werden</source>
        <translation>No primeiro lançamento, é preciso usar os 3 dados</translation>
    </message>
    <message>
        <source>Es muss mindestens 3x gewürfelt werden</source>
        <translation>É preciso lançar pelo menos 3 vezes</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>Die übrigen Würfe bis zum dritten trotzdem eintragen, dann „Fertig“</source>
        <translation>Mesmo assim, digite os lançamentos que faltam até o terceiro e depois pressione “Pronto”</translation>
    </message>
    <message>
        <source>Der Zug endet mit „Fertig“, wenn mindestens drei Würfe eingetragen sind.</source>
        <translation>“Pronto” encerra a vez quando pelo menos três lançamentos estiverem digitados.</translation>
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
        <translation>Ajuda do “Kullerzahl”.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Kullerzahl – Hilfe</source>
        <translation>Kullerzahl – Ajuda</translation>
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
        <translation>O Kullerzahl é jogado com 3 dados. O objetivo é chegar a 21 em 3 lançamentos. Quem já estiver perto depois do primeiro lançamento continua só com um ou dois dados.
Cada jogador deve lançar três vezes e, se necessário, pode tentar a sorte uma quarta vez. Quem passar de 21 está fora. Vence quem chegar a exatamente 21 após 3 (ou 4) lançamentos ou, se ninguém conseguir, quem chegar mais perto de 21.</translation>
    </message>
    <message>
        <source>Würfelt...</source>
        <translation>Lançando...</translation>
    </message>
    <message>
        <source>Würfeln!</source>
        <translation>Lançar!</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Spieler</source>
        <translation>&amp;Número de jogadores</translation>
    </message>
    <message>
        <source>&amp;Würfelmethode</source>
        <translation>&amp;Modo de lançamento</translation>
    </message>
    <message>
        <source>&amp;Rundenwertung</source>
        <translation>&amp;Pontuação da rodada</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Verlassen</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;2 Spieler</source>
        <translation>&amp;2 jogadores</translation>
    </message>
    <message>
        <source>&amp;3 Spieler</source>
        <translation>&amp;3 jogadores</translation>
    </message>
    <message>
        <source>&amp;Computer spielt</source>
        <translation>O &amp;computador joga</translation>
    </message>
    <message>
        <source>&amp;Anwendung</source>
        <translation>Dados &amp;animados</translation>
    </message>
    <message>
        <source>&amp;Interaktiv</source>
        <translation>&amp;Parar os dados manualmente</translation>
    </message>
    <message>
        <source>&amp;Echte Würfel</source>
        <translation>Dados de &amp;verdade</translation>
    </message>
    <message>
        <source>&amp;1. Wurf automatisch</source>
        <translation>&amp;1º lançamento automático</translation>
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
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Situação do jogo</translation>
    </message>
    <message>
        <source>Gewinnt Runde %1</source>
        <translation>Venceu a rodada %1</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>Neues Spiel.</source>
        <translation>Novo jogo.</translation>
    </message>
    <message>
        <source>%1 würfelt</source>
        <translation>Botão de lançar de %1</translation>
    </message>
    <message>
        <source>Eingabefehler</source>
        <translation>Entrada inválida</translation>
    </message>
</context>
<context>
    <name>TurnWindow</name>
    <message>
        <source>Am Zug: %1</source>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>Ein neues Spiel erst, wenn dieser Zug zu Ende ist.</source>
        <translation>Só é possível começar um novo jogo depois que a vez atual terminar.</translation>
    </message>
    <message>
        <source>Das Menü des Spiels erst, wenn dieser Zug zu Ende ist.</source>
        <translation>O menu do jogo só se abre depois que a vez atual terminar.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kullerzahl: ein Würfelspiel für zwei oder drei Spieler. Drei Würfel drei- oder viermal werfen und 21 erreichen, ohne darüber zu kommen.</source>
        <translation>Kullerzahl: um jogo de dados para dois ou três jogadores. Lance três dados três ou quatro vezes e tente chegar a 21 sem passar disso.</translation>
    </message>
    <message>
        <source>Wirft bei gleichem N dieselben Würfel: um ein Spiel nachzuspielen, für eine Fehlermeldung oder einen Test.</source>
        <translation>Com o mesmo N, os dados saem sempre iguais: para repetir um jogo, relatar um erro ou fazer um teste.</translation>
    </message>
    <message>
        <source>--seed braucht eine ganze Zahl von 0 bis %1.</source>
        <translation>--seed precisa de um número inteiro de 0 a %1.</translation>
    </message>
</context>
</TS>
