#include "entryrules.h"

namespace {
std::int32_t at(const Pips &pips, int throwNo, int die)
{
    return pips[static_cast<std::size_t>(throwNo - 1)][static_cast<std::size_t>(die - 1)];
}
} // namespace

int pipsOfEntry(std::u16string_view text)
{
    if (text.empty())
        return 0;
    if (text.size() == 1 && text.front() >= u'1' && text.front() <= u'6')
        return text.front() - u'0';
    return -1;
}

bool entryInOrder(const Pips &pips, int throwNo, int die)
{
    for (int left = 1; left < die; ++left)
        if (at(pips, throwNo, left) < 1)
            return false;
    if (die == 1)
        for (int earlier = 1; earlier < throwNo; ++earlier)
            if (at(pips, earlier, 1) < 1)
                return false;
    return true;
}

int sumOfThrow(const Pips &pips, int throwNo)
{
    int sum = 0;
    for (int die = 1; die <= 3; ++die)
        if (at(pips, throwNo, die) > 0)
            sum += at(pips, throwNo, die);
    return sum;
}

EntryProblem entryProblem(const Pips &pips)
{
    for (int die = 1; die <= 3; ++die)
        if (at(pips, 1, die) == 0)
            return EntryProblem::FirstThrowIncomplete;
    for (int throwNo = 2; throwNo <= 3; ++throwNo)
        if (at(pips, throwNo, 1) == 0)
            return EntryProblem::TooFewThrows;
    return EntryProblem::None;
}
