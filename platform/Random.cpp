#include "platform/Random.h"

#include <cstdint>

namespace
{
// A linear congruential generator whose upper bits give 15 well-mixed bits per draw.
constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;

std::uint32_t gRandomState = 1u;
}

namespace platform
{
void SeedRandom(unsigned int seed)
{
    gRandomState = seed;
}

int Random15()
{
    gRandomState = gRandomState * kMultiplier + kIncrement;
    return static_cast<int>((gRandomState >> 16) & static_cast<std::uint32_t>(kRandomMax));
}
}
