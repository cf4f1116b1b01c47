// The roads between the towns: which road leaves each town by its route
// slot, the roads' names, descriptions and dangers, and the battle ground of
// each terrain kind of a road's path.
#pragma once

#include <cstdint>

namespace resources {

constexpr int kRoadOfLight = 28;  // the road to the fairy kingdom

// Road ids by town 0-15 and route slot (-1 none; slots 5 and 6 stay empty).
extern const int32_t RoadTable[16][7];
// Roads 0-27 and the road of light.
extern const char* const RoadNameTable[29];
extern const char* const RoadDescriptionTable[29];
// 0 (safe) to 3, roads 0-27.
extern const int32_t RoadDangerTable[28];
// By danger 0-5 (4: strange monsters lately, 5: a robber band roams).
extern const char* const RoadDangerTextTable[6];
// By the world's danger level 3-5.
extern const char* const RoadStrengthWordTable[3];
// The roads each town's robber band may wait on (-1 empty); the bandit
// gangs roam the same rows.
extern const int32_t RobberBandRoadTable[16][6];
// The battle terrain of a path point's terrain kind 0-5.
extern const int32_t RoadTerrainTable[6];

}  // namespace resources
