#include "random.h"

namespace Random {

std::mt19937 &generator()
{
    static std::mt19937 engine;
    return engine;
}

void seed(std::uint32_t value)
{
    generator().seed(value);
}

int draw(int n)
{
    const std::uint64_t x = generator()();
    return static_cast<int>((x * static_cast<std::uint64_t>(n)) >> 32);
}

} // namespace Random
