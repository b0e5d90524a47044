#pragma once

#include <array>
#include <string>
#include <string_view>

// Names of the seats: compared whole, case-sensitive, without trimming.

inline constexpr std::u16string_view kComputerName = u"Computer";

// "Spieler 1" to "Spieler 3".
std::u16string defaultSeatName(int seat);

// Whether seat (1 to 3) may take name, given what the three name boxes read now.
// Refused: empty, another seat's box text, "Computer", another seat's default name.
bool seatNameAccepted(int seat, std::u16string_view name, const std::array<std::u16string, 3> &boxTexts);
