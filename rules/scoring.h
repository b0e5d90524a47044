#pragma once

#include <array>
#include <cstdint>

// Round evaluation: seats ranked by their round sums, points awarded by the scoring mode.
// Arrays are indexed by seat - 1; with two seats the third entry is neither read nor changed.

using SeatValues = std::array<std::int32_t, 3>;

// Scoring modes as chosen in the menu: 1 "1 0 [0]", 2 "1/2 0 [0}", 3 "2 1 0", 4 "2/3 1 0".
inline constexpr int kScoringModes = 4;

// A round sum over 21 counts as 0.
std::int32_t adjustedSum(std::int32_t roundSum);

// Places before the 21 rule: 1 + the number of seats with a strictly greater adjusted sum.
SeatValues rankSeats(const SeatValues &adjusted);

// Stores the three ranks, then gives rank 0 to every seat whose adjusted sum is exactly 21.
void SetRanks(std::int32_t rank1, std::int32_t rank2, std::int32_t rank3, const SeatValues &sums,
              SeatValues &ranks);

// Points for a rank (0 = exactly 21, 1 to 3) under a scoring mode (1 to 4).
std::int32_t award(int mode, std::int32_t rank);

// The whole evaluation: points after the round, from the round sums and the points before.
SeatValues evaluateRound(int seats, int mode, const SeatValues &roundSums, const SeatValues &pointsBefore);
