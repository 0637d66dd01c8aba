// RandomRange: the game's random float over the 15-bit source of platform/Random.h.
#pragma once

#include "platform/Random.h"

// lo + r / (32767 / (hi - lo)) for a draw r of 0 to 32767, so hi itself can come out.
// Equal bounds do not give a fixed value: the span used is then lo, so the result lies between lo and
// 2 lo. Effects were tuned with this, so it stays; both bounds 0 give 0.
inline float RandomRange(float lo, float hi)
{
    float span = hi - lo;
    if (span == 0.0f)
        span = lo;
    const float r = static_cast<float>(platform::Random15());
    if (span == 0.0f)
        return lo;
    return lo + r / (static_cast<float>(platform::kRandomMax) / span);
}
