#include "turnsource.h"

#include "computer.h"
#include "game.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "random.h"

#include <QScopeGuard>

DiceWindowTurns::DiceWindowTurns(TfDice *dice, TfDice2 *dice2)
    : fDice(dice)
    , fDice2(dice2)
{
    // Connected once: each window reports the end of every turn it shows.
    const auto forward = [this](const ThrowSheet &sheet) {
        if (m_ended)
            m_ended(sheet);
    };
    m_diceEnded = QObject::connect(fDice, &TurnWindow::turnEnded, forward);
    m_dice2Ended = QObject::connect(fDice2, &TurnWindow::turnEnded, forward);
}

DiceWindowTurns::~DiceWindowTurns()
{
    QObject::disconnect(m_diceEnded);
    QObject::disconnect(m_dice2Ended);
}

void DiceWindowTurns::takeTurn(const Game &game, const TurnEnded &ended)
{
    if (game.computerToThrow()) {
        ended(playComputerTurn(game.sumToBeat(), Random::draw));
        return;
    }
    m_ended = ended;
    const auto forget = qScopeGuard([this] { m_ended = nullptr; }); // also when the turn failed
    const QString name = QString::fromStdU16String(game.name(game.currentSeat()));
    if (game.diceMethod() == DiceMethod::User) {
        fDice2->setThrower(name);
        fDice2->runTurn();
        return;
    }
    fDice->setDiceMethod(game.diceMethod());
    fDice->setAutoThrow(game.autoFirstThrow());
    fDice->setThrower(name);
    fDice->runTurn();
}
