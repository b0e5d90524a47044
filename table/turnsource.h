#pragma once

#include "throwsheet.h"

#include <QObject>

class Game;
class TfDice;
class TfDice2;

// Where the table gets the sheet of the seat whose turn it is.
class TurnSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the current seat's turn of game. turnEnded follows once, at once or when the
    // person has thrown; a dice window reports it while it is still open, so that the table
    // shows the turn and its outcome before the focus comes back to it.
    virtual void takeTurn(const Game &game) = 0;

Q_SIGNALS:
    void turnEnded(const ThrowSheet &sheet);
};

// The game's own turns: the computer's strategy at its seat, otherwise a person throws in the
// rolling window or types real dice into the entry window, each modal to the table.
class DiceWindowTurns : public TurnSource
{
    Q_OBJECT

public:
    DiceWindowTurns(TfDice *dice, TfDice2 *dice2, QObject *parent = nullptr);

    void takeTurn(const Game &game) override;

private:
    TfDice *fDice;
    TfDice2 *fDice2;
};
