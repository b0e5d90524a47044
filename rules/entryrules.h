#pragma once

#include "throwsheet.h"

#include <string_view>

// Rules of the real-dice entry: what a die box may hold and when a turn is complete.
// Throws and dice are numbered from 1.

// The pips of a die box's text: 1 to 6 for a single ASCII digit "1" to "6", 0 for an empty box,
// -1 for anything else.
int pipsOfEntry(std::u16string_view text);

// Whether a die may be entered: the dice to its left in its throw, and for die 1 the first die
// of every earlier throw, must already be entered.
bool entryInOrder(const Pips &pips, int throwNo, int die);

// The sum of a throw's entered pips.
int sumOfThrow(const Pips &pips, int throwNo);

enum class EntryProblem { None, FirstThrowIncomplete, TooFewThrows };

// The first problem that keeps a turn from ending, in the order of throws and dice.
EntryProblem entryProblem(const Pips &pips);
