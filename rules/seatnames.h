#pragma once

#include <array>
#include <string>
#include <string_view>

// Names of the seats: compared whole, case-sensitive, without trimming.

inline constexpr std::u16string_view kComputerName = u"Computer";

// "Spieler 1" to "Spieler 3".
std::u16string defaultSeatName(int seat);

// The default names of seats 1 to 3: "Spieler 1" to "Spieler 3" unless the game's language
// gives others.
using SeatNames = std::array<std::u16string, 3>;
SeatNames defaultSeatNames();

// Why a seat may not take a name; the first reason that applies, in this order.
enum class NameRefusal {
    None,
    Empty,
    OtherSeatsName,    // what another seat's box reads now
    Computer,          // "Computer" belongs to the computer player
    OtherSeatsDefault, // another seat's default name
};

// Whether seat (1 to 3) may take name, given what the three name boxes read now, and if not,
// why not. The seat that the name clashes with is stored in clashSeat where given.
NameRefusal seatNameRefusal(int seat, std::u16string_view name, const std::array<std::u16string, 3> &boxTexts,
                            int *clashSeat = nullptr, const SeatNames &defaults = defaultSeatNames());

