#pragma once

#include "throwsheet.h"

#include <QMetaObject>

#include <functional>

class Game;
class TfDice;
class TfDice2;

// Where the table gets the sheet of the seat whose turn it is.
class TurnSource
{
public:
    using TurnEnded = std::function<void(const ThrowSheet &)>;

    virtual ~TurnSource() = default;
    // Plays the current seat's whole turn of game and hands its sheet to ended, once, before
    // returning. A dice window does so while it is still open, so that the table shows the turn
    // and its outcome before the focus comes back to it.
    virtual void takeTurn(const Game &game, const TurnEnded &ended) = 0;
};

// The game's own turns: the computer's strategy at its seat, otherwise a person throws in the
// rolling window or types real dice into the entry window, shown modally.
class DiceWindowTurns : public TurnSource
{
public:
    DiceWindowTurns(TfDice *dice, TfDice2 *dice2);
    ~DiceWindowTurns() override;
    DiceWindowTurns(const DiceWindowTurns &) = delete;
    DiceWindowTurns &operator=(const DiceWindowTurns &) = delete;

    void takeTurn(const Game &game, const TurnEnded &ended) override;

private:
    TfDice *fDice;
    TfDice2 *fDice2;
    TurnEnded m_ended; // the turn under way's
    QMetaObject::Connection m_diceEnded;
    QMetaObject::Connection m_dice2Ended;
};
