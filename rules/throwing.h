#pragma once

// Rules of one person's turn that the dice windows and the table show.

#include "throwsheet.h"

inline constexpr int kTarget = 21;   // the sum to reach; above it a seat is bust
inline constexpr int kMaxThrows = 4;

inline constexpr int kRequiredThrows = 3; // a turn below 22 has at least three throws

enum class SumColour { Default, Lime, Red };

// Where a turn's total stands after some of its throws have ended. Every window takes its
// colours and its words for a total from this one description.
struct TotalState
{
    enum class Kind {
        Below,        // under 21, with left() pips to go
        Reached,      // exactly 21, and the turn may end
        ThrowStillDue, // exactly 21 after one or two throws: a third throw must still be made
        Over,         // over 21: out of the round
    };
    Kind kind = Kind::Below;
    int total = 0;

    int left() const { return kTarget - total; }
    // Lime at a 21 that stands, red over 21; a 21 with a throw still due is not yet one.
    SumColour colour() const;
    friend bool operator==(const TotalState &, const TotalState &) = default;
};

// A total after throwsEnded throws of one turn.
TotalState totalState(int total, int throwsEnded);

// The total of a finished turn, as the table shows it: it ended with at least three throws or
// over 21, so no throw is due.
inline TotalState finishedTurnState(int total)
{
    return totalState(total, kMaxThrows);
}

// What a turn may do next once some of its throws have ended, and what is worth showing of it:
// both dice windows and the table take it from here.
struct TurnOutlook
{
    TotalState state;
    int throwsEnded = 0;

    // Another throw may follow: at most four, none over 21.
    bool mayThrow() const { return state.kind != TotalState::Kind::Over && throwsEnded < kMaxThrows; }
    // The turn may end: after three throws, or at once over 21.
    bool mayFinish() const { return state.kind == TotalState::Kind::Over || throwsEnded >= kRequiredThrows; }
    // The chances of a next throw are shown where one may follow by choice: at 21 before a fourth
    // throw they are nought, which is worth knowing; a third throw due at 21 leaves no choice.
    bool showsChances() const
    {
        return throwsEnded > 0 && mayThrow() && state.kind != TotalState::Kind::ThrowStillDue;
    }
};

// The outlook of a turn with total after throwsEnded throws.
TurnOutlook turnOutlook(int total, int throwsEnded);

// Whether a finished turn had to throw a third time although it stood at 21 already.
bool thirdThrowWasForced(const Pips &sheet);

// The chance that dice (1 to 3) thrown from total leave it at 21 or under: the share of all
// 6^dice outcomes whose pips add up to at most what is left, counted exactly.
double chanceToStayAtMost21(int total, int dice);

// A chance as a whole percent, rounded; never 0 for a chance above 0, never 100 for one below 1.
int wholePercent(double chance);
