#pragma once

#include "throwsheet.h"

#include <functional>

// The computer's strategy for seat 1. It throws last and plays against the best other sum.

// A uniform draw from 0 to n - 1.
using DrawFunction = std::function<int(int n)>;

// How many dice a throw uses; OneOrTwo is decided by a draw just before that throw.
enum class DiceChoice { None = 0, One = 1, Two = 2, Three = 3, OneOrTwo = 12 };

// The best round sum of the other seats that is 21 or less; 0 if there is none.
// With two seats the third sum is not looked at.
int sumToBeat(int seats, int seat2Sum, int seat3Sum);

// The dice for throw 2, 3 or 4, given the running total t and the sum to beat.
DiceChoice diceForThrow(int throwNo, int total, int toBeat);

// A whole turn; draws in the order: three dice, then for each later throw its choice
// (when it is OneOrTwo) and its dice.
ThrowSheet playComputerTurn(int toBeat, const DrawFunction &draw);
