#include "seatnames.h"

std::u16string defaultSeatName(int seat)
{
    return u"Spieler " + std::u16string(1, static_cast<char16_t>(u'0' + seat));
}

bool seatNameAccepted(int seat, std::u16string_view name, const std::array<std::u16string, 3> &boxTexts)
{
    if (name.empty() || name == kComputerName)
        return false;
    for (int other = 1; other <= 3; ++other) {
        if (other == seat)
            continue;
        if (name == boxTexts[static_cast<std::size_t>(other - 1)] || name == defaultSeatName(other))
            return false;
    }
    return true;
}
