#include "throwing.h"

SumColour roundSumColour(int total)
{
    if (total == kTarget)
        return SumColour::Lime;
    return total > kTarget ? SumColour::Red : SumColour::Default;
}

SumColour turnTotalColour(int total, int throwNo)
{
    if (total == kTarget && throwNo >= 3)
        return SumColour::Lime;
    return total > kTarget ? SumColour::Red : SumColour::Default;
}

bool mayThrowAgain(int total, int throwNo)
{
    return total <= kTarget && throwNo < kMaxThrows;
}

bool mayFinish(int total, int throwNo)
{
    return throwNo >= 3 || total > kTarget;
}
