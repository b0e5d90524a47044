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

ThrowSheet DiceWindowTurns::takeTurn(const Game &game)
{
    if (game.computerToThrow())
        return playComputerTurn(game.sumToBeat(), Random::draw);
    const QString name = QString::fromStdU16String(game.name(game.currentSeat()));
    if (game.diceMethod() == DiceMethod::User) {
        fDice2->setThrower(name);
        fDice2->exec();
        return fDice2->sheet();
    }
    fDice->setDiceMethod(game.diceMethod());
    fDice->setAutoThrow(game.autoFirstThrow());
    fDice->setThrower(name);
    fDice->exec();
    return fDice->sheet();
}
