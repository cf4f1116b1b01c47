// The road distances between towns, in hops along the roads that join them.
#include <cstdint>

#include "game/world.h"

const int32_t CWorld::TownNeighbourTable[16][5] = {
    {1, 2, 5, -1, -1},   {0, 8, 9, -1, -1},    {0, 3, 6, -1, -1},     {2, 5, 6, -1, -1},
    {5, 6, 7, -1, -1},   {0, 3, 4, 9, 10},     {2, 3, 4, 15, -1},     {4, 10, 15, -1, -1},
    {1, 9, 10, 11, -1},  {1, 5, 8, 10, -1},    {5, 7, 8, 9, 13},      {8, 12, 13, -1, -1},
    {11, 13, 14, -1, -1}, {10, 11, 12, 15, -1}, {12, 15, -1, -1, -1}, {6, 7, 13, 14, -1},
};

namespace {

// Goes depth first and enters a town only when the new path is strictly shorter, which ends the
// recursion although the roads form loops. From town 0, town 5 is first set to 4, then 3, and
// finally 1 by the direct road.
void Spread(int town, int out[16])
{
    for (int32_t next : CWorld::TownNeighbourTable[town]) {
        if (next < 0 || out[town] + 1 >= out[next])
            continue;
        out[next] = out[town] + 1;
        Spread(next, out);
    }
}

}  // namespace

void CWorld::ComputeTownDistances(int town, int out[16]) const
{
    // 99 exceeds any path among 16 towns, so the first path found always replaces it.
    for (int t = 0; t < 16; ++t)
        out[t] = 99;
    if (town < 0 || town >= 16)
        return;
    out[town] = 0;
    Spread(town, out);
}
