// The game's one pseudo-random source: integers from 0 to 32767, seedable, the same sequence on every
// machine for a given seed. Every random draw of the game goes through it; the C library's rand() is
// never used because on Linux it reaches 2^31 - 1 and every "r mod n" of the game expects 15 bits.
#pragma once

namespace platform
{
constexpr int kRandomMax = 32767;

// Restarts the sequence; the game starts as if seeded with 1.
void SeedRandom(unsigned int seed);

// Next value of the sequence, 0 to kRandomMax.
int Random15();
}
