#pragma once

#include <array>
#include <cstdint>

// The pips of one turn: 4 throws by 3 dice positions, from the left; 0 is a die not thrown.
using Pips = std::array<std::array<std::int32_t, 3>, 4>;

// One seat's turn as handed from a dice window (or the computer) to the table.
struct ThrowSheet
{
    Pips dice{};
    std::int32_t total = 0;

    friend bool operator==(const ThrowSheet &, const ThrowSheet &) = default;
};

// Sum of all pips of a sheet.
constexpr std::int32_t sumOfPips(const Pips &dice)
{
    std::int32_t sum = 0;
    for (const auto &row : dice)
        for (const std::int32_t v : row)
            sum += v;
    return sum;
}

// The throws made in a sheet: the rows with at least one die.
constexpr int throwsMade(const Pips &dice)
{
    int made = 0;
    for (const auto &row : dice)
        if (row[0] != 0 || row[1] != 0 || row[2] != 0)
            ++made;
    return made;
}

// The total after the first throws of a sheet.
constexpr std::int32_t totalAfter(const Pips &dice, int throws)
{
    std::int32_t sum = 0;
    for (int t = 0; t < throws && t < static_cast<int>(dice.size()); ++t)
        for (const std::int32_t v : dice[static_cast<std::size_t>(t)])
            sum += v;
    return sum;
}
