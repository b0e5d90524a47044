#include "computer.h"

#include "throwing.h"

#include <algorithm>

int sumToBeat(int seats, int seat2Sum, int seat3Sum)
{
    int best = 0;
    if (seat2Sum <= kTarget)
        best = seat2Sum;
    if (seats == 3 && seat3Sum <= kTarget)
        best = std::max(best, seat3Sum);
    return best;
}

DiceChoice diceForThrow(int throwNo, int total, int toBeat)
{
    using enum DiceChoice;
    const bool ahead = total > toBeat;
    switch (throwNo) {
    case 2:
        if (total <= 5)
            return ahead ? Two : Three;
        if (total <= 10)
            return ahead ? OneOrTwo : Two;
        if (total <= 12)
            return ahead ? One : OneOrTwo;
        return One;
    case 3:
        if (total > kTarget)
            return None;
        if (total <= 10)
            return ahead ? One : Three;
        if (total <= 12)
            return ahead ? One : Two;
        if (total <= 15)
            return ahead ? One : OneOrTwo;
        return One;
    case 4:
        if (total > kTarget || ahead)
            return None;
        if (total <= 11)
            return Two;
        if (total <= 14)
            return OneOrTwo;
        if (total <= 17)
            return One;
        return total < toBeat ? One : None; // a tie from 18 up is good enough
    default:
        return None;
    }
}

ThrowSheet playComputerTurn(int toBeat, const DrawFunction &draw)
{
    ThrowSheet sheet;
    const auto throwDice = [&](int throwNo, int count) {
        for (int p = 0; p < count; ++p) {
            const int pips = 1 + draw(6);
            sheet.dice[throwNo - 1][p] = pips;
            sheet.total += pips;
        }
    };

    throwDice(1, 3);
    for (int throwNo = 2; throwNo <= kMaxThrows; ++throwNo) {
        const DiceChoice choice = diceForThrow(throwNo, sheet.total, toBeat);
        if (choice == DiceChoice::None)
            break;
        const int count = choice == DiceChoice::OneOrTwo ? 1 + draw(2) : static_cast<int>(choice);
        throwDice(throwNo, count);
    }
    return sheet;
}
