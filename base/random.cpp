/*
 * Steps one shared 32-bit state per draw; ranged draws take a remainder.
 */
#include "base/random.h"

#include <cstdlib>

namespace {
uint32_t g_state = 1;
}

void SeedRandom(uint32_t seed) { g_state = seed; }

int NextRandom()
{
    g_state = g_state * 214013u + 2531011u;
    // The state's low bits repeat soonest, so bits 16..30 are returned.
    return static_cast<int>((g_state >> 16) & 0x7fff);
}

int RandomRange(int a, int b)
{
    const int span = std::abs(b - a) + 1;
    return a + NextRandom() % span;
}
