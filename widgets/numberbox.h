#pragma once

#include "throwing.h"

#include <cstdint>

class QLineEdit;

// Writes value as plain decimal text: "0", "17".
void setNumber(QLineEdit *box, std::int32_t value);

// Background of a sum box: the style's own for Default, pure green for Lime, pure red for Red.
void setSumColour(QLineEdit *box, SumColour colour);
