#include "scoring.h"

#include "throwing.h"

#include <stdexcept>

std::int32_t adjustedSum(std::int32_t roundSum)
{
    return roundSum > kTarget ? 0 : roundSum;
}

SeatValues rankSeats(const SeatValues &adjusted)
{
    SeatValues ranks{};
    for (std::size_t i = 0; i < adjusted.size(); ++i) {
        ranks[i] = 1;
        for (const std::int32_t other : adjusted)
            if (other > adjusted[i])
                ++ranks[i];
    }
    return ranks;
}

void SetRanks(std::int32_t rank1, std::int32_t rank2, std::int32_t rank3, const SeatValues &sums,
              SeatValues &ranks)
{
    ranks = {rank1, rank2, rank3};
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] == kTarget)
            ranks[i] = 0;
}

std::int32_t award(int mode, std::int32_t rank)
{
    static constexpr std::int32_t table[kScoringModes][4] = {
        // rank 0 (21), 1, 2, 3
        {1, 1, 0, 0},
        {2, 1, 0, 0},
        {2, 2, 1, 0},
        {3, 2, 1, 0},
    };
    if (mode < 1 || mode > kScoringModes || rank < 0 || rank > 3)
        throw std::out_of_range("scoring mode or rank out of range");
    return table[mode - 1][rank];
}

SeatValues evaluateRound(int seats, int mode, const SeatValues &roundSums, const SeatValues &pointsBefore)
{
    const auto n = static_cast<std::size_t>(seats == 3 ? 3 : 2);
    SeatValues sums{0, 0, -1}; // an absent third seat lies below every real sum
    for (std::size_t i = 0; i < n; ++i)
        sums[i] = adjustedSum(roundSums[i]);

    const SeatValues places = rankSeats(sums);
    SeatValues ranks{};
    SetRanks(places[0], places[1], places[2], sums, ranks);

    SeatValues points = pointsBefore;
    for (std::size_t i = 0; i < n; ++i)
        if (sums[i] != 0) // a bust seat never scores, even when all went bust
            points[i] += award(mode, ranks[i]);
    return points;
}
