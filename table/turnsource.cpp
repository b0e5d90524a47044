#include "turnsource.h"

#include "computer.h"
#include "game.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "random.h"

DiceWindowTurns::DiceWindowTurns(TfDice *dice, TfDice2 *dice2)
    : fDice(dice)
    , fDice2(dice2)
{
}

void DiceWindowTurns::takeTurn(const Game &game, const TurnEnded &ended)
{
    if (game.computerToThrow()) {
        ended(playComputerTurn(game.sumToBeat(), Random::draw));
        return;
    }
    const QString name = QString::fromStdU16String(game.name(game.currentSeat()));
    if (game.diceMethod() == DiceMethod::User) {
        fDice2->setThrower(name);
        fDice2->runTurn([this, &ended] { ended(fDice2->sheet()); });
        return;
    }
    fDice->setDiceMethod(game.diceMethod());
    fDice->setAutoThrow(game.autoFirstThrow());
    fDice->setThrower(name);
    fDice->runTurn([this, &ended] { ended(fDice->sheet()); });
}
