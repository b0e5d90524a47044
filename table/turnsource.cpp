#include "turnsource.h"

#include "computer.h"
#include "game.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "random.h"

DiceWindowTurns::DiceWindowTurns(TfDice *dice, TfDice2 *dice2, QObject *parent)
    : TurnSource(parent)
    , fDice(dice)
    , fDice2(dice2)
{
    // Connected once: each window reports the end of every turn it shows.
    connect(fDice, &TurnWindow::turnEnded, this, &TurnSource::turnEnded);
    connect(fDice2, &TurnWindow::turnEnded, this, &TurnSource::turnEnded);
}

void DiceWindowTurns::takeTurn(const Game &game)
{
    if (game.computerToThrow()) {
        Q_EMIT turnEnded(playComputerTurn(game.sumToBeat(), Random::draw));
        return;
    }
    const QString name = QString::fromStdU16String(game.name(game.currentSeat()));
    if (game.diceMethod() == DiceMethod::User) {
        fDice2->setThrower(name);
        fDice2->startTurn();
        return;
    }
    fDice->setDiceMethod(game.diceMethod());
    fDice->setAutoThrow(game.autoFirstThrow());
    fDice->setThrower(name);
    fDice->startTurn();
}
