// The game's one random-number generator: every draw of the world goes through
// it, so seeding it fixes everything that follows.
#pragma once

#include <cstdint>

// Restarts the generator's sequence.
void SeedRandom(uint32_t seed);

// The next number, 0..32767.
int NextRandom();

// a + (r mod (|b - a| + 1)): a..b when a <= b; with a above b the offset is
// still added to a, giving a..2a-b. Callers pass the lower bound first.
int RandomRange(int a, int b);
