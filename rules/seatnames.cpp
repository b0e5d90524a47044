#include "seatnames.h"

std::u16string defaultSeatName(int seat)
{
    return u"Spieler " + std::u16string(1, static_cast<char16_t>(u'0' + seat));
}

SeatNames defaultSeatNames()
{
    return {defaultSeatName(1), defaultSeatName(2), defaultSeatName(3)};
}

NameRefusal seatNameRefusal(int seat, std::u16string_view name, const std::array<std::u16string, 3> &boxTexts,
                            int *clashSeat, const SeatNames &defaults)
{
    if (name.empty())
        return NameRefusal::Empty;
    for (int other = 1; other <= 3; ++other) {
        if (other != seat && name == boxTexts[static_cast<std::size_t>(other - 1)]) {
            if (clashSeat)
                *clashSeat = other;
            return NameRefusal::OtherSeatsName;
        }
    }
    if (name == kComputerName)
        return NameRefusal::Computer;
    for (int other = 1; other <= 3; ++other) {
        if (other != seat && name == defaults[static_cast<std::size_t>(other - 1)]) {
            if (clashSeat)
                *clashSeat = other;
            return NameRefusal::OtherSeatsDefault;
        }
    }
    return NameRefusal::None;
}
