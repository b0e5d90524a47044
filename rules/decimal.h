#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Strict decimal conversion of the numbers that live in the boxes: an optional sign and
// ASCII digits only, no blanks, within 32 bits. Anything else gives nothing.
std::optional<std::int32_t> parseDecimal(std::u16string_view text);

// Plain decimal text: "0", "17", "-3".
std::u16string toDecimal(std::int32_t value);
