#pragma once

// Rules of one person's turn that the dice windows and the table show.

inline constexpr int kTarget = 21;   // the sum to reach; above it a seat is bust
inline constexpr int kMaxThrows = 4;

enum class SumColour { Default, Lime, Red };

// The table's round-sum box: lime at exactly 21, red above, by the total alone.
SumColour roundSumColour(int total);

// The rolling window's total: lime at exactly 21 only from the third throw on, red above 21.
SumColour turnTotalColour(int total, int throwNo);

// After throw throwNo has ended: may the person throw once more?
bool mayThrowAgain(int total, int throwNo);

// After throw throwNo has ended: may the turn end?
bool mayFinish(int total, int throwNo);

// The chance that dice (1 to 3) thrown from total leave it at 21 or under: the share of all
// 6^dice outcomes whose pips add up to at most what is left, counted exactly.
double chanceToStayAtMost21(int total, int dice);

// A chance as a whole percent, rounded; never 0 for a chance above 0, never 100 for one below 1.
int wholePercent(double chance);
