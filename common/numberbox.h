#pragma once

#include "throwing.h"

#include <cstdint>

class QLineEdit;

// The game's numbers live as plain decimal text in its boxes.

// The number a box shows; throws KuzError when its text is not a decimal integer.
std::int32_t numberIn(const QLineEdit *box);

// As numberIn, but an empty box counts as 0 (points before the first round).
std::int32_t pointsIn(const QLineEdit *box);

// Writes value as plain decimal text: "0", "17".
void setNumber(QLineEdit *box, std::int32_t value);

// Background of a sum box: the style's own for Default, pure green for Lime, pure red for Red.
void setSumColour(QLineEdit *box, SumColour colour);
