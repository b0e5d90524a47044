#include "throwing.h"

#include <cmath>
#include <utility>
#include <vector>

SumColour TotalState::colour() const
{
    switch (kind) {
    case Kind::Reached:
        return SumColour::Lime;
    case Kind::Over:
        return SumColour::Red;
    case Kind::Below:
    case Kind::ThrowStillDue:
        break;
    }
    return SumColour::Default;
}

TotalState totalState(int total, int throwsEnded)
{
    using Kind = TotalState::Kind;
    if (total > kTarget)
        return {Kind::Over, total};
    if (total < kTarget)
        return {Kind::Below, total};
    return {throwsEnded >= kRequiredThrows ? Kind::Reached : Kind::ThrowStillDue, total};
}

TurnOutlook turnOutlook(int total, int throwsEnded)
{
    return {totalState(total, throwsEnded), throwsEnded};
}

bool thirdThrowWasForced(const Pips &sheet)
{
    const int before = kRequiredThrows - 1;
    return throwsMade(sheet) > before
           && totalState(totalAfter(sheet, before), before).kind == TotalState::Kind::ThrowStillDue;
}

double chanceToStayAtMost21(int total, int dice)
{
    const int room = kTarget - total;
    // Ways to reach each sum with the dice so far, one die at a time.
    std::vector<long> ways{1};
    for (int die = 0; die < dice; ++die) {
        std::vector<long> next(ways.size() + 6, 0);
        for (std::size_t sum = 0; sum < ways.size(); ++sum)
            for (int pips = 1; pips <= 6; ++pips)
                next[sum + static_cast<std::size_t>(pips)] += ways[sum];
        ways = std::move(next);
    }
    long within = 0;
    long all = 0;
    for (std::size_t sum = 0; sum < ways.size(); ++sum) {
        all += ways[sum];
        if (static_cast<int>(sum) <= room)
            within += ways[sum];
    }
    return static_cast<double>(within) / static_cast<double>(all);
}

int wholePercent(double chance)
{
    const int percent = static_cast<int>(std::lround(chance * 100));
    if (percent == 0 && chance > 0)
        return 1;
    if (percent == 100 && chance < 1)
        return 99;
    return percent;
}
