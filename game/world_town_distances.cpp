// The road distances between towns. Not built yet. Every other town counts
// as unreachable.
#include "game/world.h"

void CWorld::ComputeTownDistances(int town, int out[16]) const
{
    for (int t = 0; t < 16; ++t)
        out[t] = t == town ? 0 : 99;
}
