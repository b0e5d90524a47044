#pragma once

#include <cstdint>
#include <random>

// The program's one random generator. Seeded once at start-up; tests seed it themselves.
namespace Random {

std::mt19937 &generator();
void seed(std::uint32_t value);

// A uniform integer from 0 to n - 1, scaled from one 32-bit output as (x * n) >> 32.
int draw(int n);

// The pips of one die: 1 + a draw for 6.
inline int die() { return 1 + draw(6); }

} // namespace Random
