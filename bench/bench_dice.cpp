// The work behind what a player waits for: one rolling tick with three dice, and one whole
// computer turn, each with its picture loads from disk.

#include "computer.h"
#include "game.h"
#include "kuz_dice.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "random.h"
#include "turnsource.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Seat 2 throws a fixed sheet; the computer plays its own strategy.
class ComputerAgainstAFixedSheet : public TurnSource
{
public:
    void takeTurn(const Game &game) override
    {
        if (game.computerToThrow())
            Q_EMIT turnEnded(playComputerTurn(game.sumToBeat(), Random::draw));
        else
            Q_EMIT turnEnded({Pips{{{6, 5, 4}, {1, 0, 0}}}, 16});
    }
};
} // namespace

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
    windows.fDice->setDiceMethod(DiceMethod::Interactive); // rolls until stopped
    windows.fDice->setAutoThrow(true);
    windows.fDice->show();
    auto *timer = windows.fDice->findChild<QTimer *>(QStringLiteral("tiRoll"));
    QBENCHMARK {
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); // what the timer does
    }
    windows.fDice->accept();
}

void BenchDice::computerTurn()
{
    // A round's two presses: seat 2's fixed sheet shown, then the computer's strategy, its
    // throws shown and the round evaluated, as a press of "Würfelt..." does.
    KuzWindows windows = createWindows();
    ComputerAgainstAFixedSheet turns;
    windows.fKuz->setTurnSource(&turns);
    windows.fKuz->show();
    Random::seed(1);
    auto *seat2 = windows.fKuz->findChild<QPushButton *>(QStringLiteral("btRoll2"));
    auto *seat1 = windows.fKuz->findChild<QPushButton *>(QStringLiteral("btRoll1"));
    QBENCHMARK {
        seat2->click();
        seat1->click();
    }
}

QTEST_MAIN(BenchDice)
#include "bench_dice.moc"
