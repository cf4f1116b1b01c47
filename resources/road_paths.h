// Where the roads run on the world map (624 x 336): the town markers, the
// nations' emblems and, per road, the path the party's figure walks, one
// point a day.
#pragma once

#include <cstddef>
#include <cstdint>

namespace resources {

constexpr int kMapTowns = 16;
constexpr int kRoadCount = 28;
constexpr int kPathPoints = 18;

struct MapPoint {
    int32_t x;
    int32_t y;
};

// The terrain kinds of a path point; the rest (0, 2-5) pick the battle ground.
enum PathTerrain : int32_t { PATH_SEA = 1 };

// One road's path from its lower-numbered town (point 0) to its
// higher-numbered one; points beyond the last are (0, 0). The points are the
// figure's centre.
struct RoadPath {
    int32_t Lower;
    int32_t Higher;
    MapPoint Points[kPathPoints];
    int32_t Poses[kPathPoints];   // 0-3: the party's standing look
    int32_t Terrain[kPathPoints];
    int32_t Reserved[kPathPoints];
};

static_assert(sizeof(RoadPath) == 368, "RoadPath is the road path record");
static_assert(offsetof(RoadPath, Poses) == 152);
static_assert(offsetof(RoadPath, Terrain) == 224);

// The top-left point of each town's 32 x 32 marker.
extern const MapPoint TownMarkerPositions[kMapTowns];
// The 128 x 32 emblem of the nation of each region group (towns 4g-4g+3).
extern const MapPoint NationEmblemPositions[4];
// Roads 0-27, then a record whose two towns are 0.
extern const RoadPath RoadPathTable[kRoadCount + 1];

// The number of points of a path (those before the first (0, 0)).
int RoadPathLength(const RoadPath& path);

}  // namespace resources
