#pragma once

#include "dicemethod.h"
#include "throwing.h"
#include "throwsheet.h"

#include <array>
#include <functional>

// One person's turn with the program's animated dice: the throws, the ticks of each throw's
// animation, and what the person may do at each moment. The rolling window drives it from
// its timer and shows it.
class RollingThrow
{
public:
    // The pips of one die, 1 to 6.
    using DieFunction = std::function<int()>;

    static constexpr int kRollingTicks = 10; // "application": ten rolling ticks, the 11th ends

    // A new turn: no throw yet, three dice, nothing thrown.
    void reset(DiceMethod method);

    // "Würfeln": starts the next throw; false when no throw may start now.
    bool press();
    // "Stopp": the throw under way ends at the next tick.
    void stop();
    // The number of dice for the next throw; counts only while a throw may start.
    void chooseDice(int count);

    enum class Step { None, Rolled, Ended };
    // One tick of the animation: new faces, or the end of the throw; None when no throw rolls.
    Step tick(const DieFunction &die);

    bool rolling() const { return m_rolling; }
    int throwNo() const { return m_throw; }    // the throw under way or last ended; 0 before the first
    int dice() const { return m_dice; }         // dice of the throw under way, or of the next
    const std::array<int, 3> &faces() const { return m_faces; } // the faces on display
    int throwSum() const { return m_throwSum; }  // the sum of the throw last ended
    int total() const { return m_total; }        // the sum of all throws ended

    bool mayThrow() const { return m_mayThrow; }
    bool mayFinish() const { return m_mayFinish; }
    // Whether one or two dice may be chosen: from the end of the first throw on.
    bool mayChooseFewerDice() const { return m_fewerDice; }
    bool stopAvailable() const { return m_method == DiceMethod::Interactive; }
    // Where the throws ended so far leave the turn.
    TurnOutlook outlook() const { return turnOutlook(m_total, m_rolling ? m_throw - 1 : m_throw); }
    // The chance that the next throw with dice dice leaves the total at 21 or under.
    double chanceToStay(int dice) const { return chanceToStayAtMost21(m_total, dice); }

    // The turn as handed to the table.
    ThrowSheet sheet() const { return {m_sheet, m_total}; }

private:
    void endThrow();

    DiceMethod m_method = DiceMethod::Application;
    int m_throw = 0;
    int m_tick = 0; // ticks of the current throw; -1 once "Stopp" came
    int m_dice = 3;
    bool m_rolling = false;
    bool m_rolled = false; // the current throw has shown faces
    std::array<int, 3> m_faces{};
    Pips m_sheet{};
    bool m_hasTotal = false;
    int m_throwSum = 0;
    int m_total = 0;
    bool m_mayThrow = true;
    bool m_mayFinish = false;
    bool m_fewerDice = false;
};
