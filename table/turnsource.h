#pragma once

#include "throwsheet.h"

class Game;
class TfDice;
class TfDice2;

// Where the table gets the sheet of the seat whose turn it is.
class TurnSource
{
public:
    virtual ~TurnSource() = default;
    // Plays the current seat's whole turn of game and returns its sheet.
    virtual ThrowSheet takeTurn(const Game &game) = 0;
};

// The game's own turns: the computer's strategy at its seat, otherwise a person throws in the
// rolling window or types real dice into the entry window, shown modally.
class DiceWindowTurns : public TurnSource
{
public:
    DiceWindowTurns(TfDice *dice, TfDice2 *dice2);
    ThrowSheet takeTurn(const Game &game) override;

private:
    TfDice *fDice;
    TfDice2 *fDice2;
};
