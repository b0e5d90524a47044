// The work behind what a player waits for: one rolling tick with three dice, and one whole
// computer turn, each with its picture loads from disk.

#include "computer.h"
#include "kuz_dice.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "random.h"

#include <QTest>

class BenchDice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rollingTickWithThreeDice();
    void computerTurn();
};

void BenchDice::rollingTickWithThreeDice()
{
    KuzWindows windows = createWindows();
    windows.fDice->setDiceMethod(QStringLiteral("interactive")); // rolls until stopped
    windows.fDice->setAutoThrow(true);
    windows.fDice->show();
    QBENCHMARK {
        windows.fDice->tiRollTimer();
    }
    windows.fDice->accept();
}

void BenchDice::computerTurn()
{
    // The strategy's throws and showing them on the table: the work of a press of "Würfelt...".
    KuzWindows windows = createWindows();
    windows.fKuz->show();
    Random::seed(1);
    QBENCHMARK {
        const ThrowSheet sheet = playComputerTurn(17, Random::draw);
        windows.fKuz->ShowThrows(1, sheet.dice, sheet.total);
    }
}

QTEST_MAIN(BenchDice)
#include "bench_dice.moc"
