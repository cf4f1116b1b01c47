// The rules every road path keeps on the world map.
#include <string>

#include "resources/road_paths.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/world_map.h"

namespace datagen {

namespace {

using resources::MapPoint;

// Tells sea from land by the map pixel's palette index alone, so a colour that moves to another
// index on the map has to move here too.
bool IsSeaIndex(int c) { return (c >= 16 && c <= 31) || (c >= 128 && c <= 135) || (c >= 208 && c <= 245); }

MapPoint MarkerCentre(int town)
{
    const MapPoint m = resources::TownMarkerPositions[town];
    return MapPoint{m.x + 8, m.y + 8};
}

std::string Road(int r, const std::string& rule) { return "road " + std::to_string(r) + ": " + rule; }

}  // namespace

// Returns the text of the first broken rule, or an empty string when all hold. The order matters:
// the towns are in range before they pick markers, and a point is on the map before its pixel is
// read.
std::string CheckRoadPaths(const IndexedImage& map)
{
    static constexpr int kPoses[resources::kPathPoints] = {2, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 2, 0, 0};
    for (int r = 0; r < resources::kRoadCount; ++r) {
        const resources::RoadPath& road = resources::RoadPathTable[r];
        // The strict order gives a pair of towns one spelling, 3 and 7 but not 7 and 3, and rules
        // out a road from a town to itself.
        if (road.Lower < 0 || road.Lower >= road.Higher || road.Higher >= resources::kMapTowns)
            return Road(r, "towns out of order");
        const int n = resources::RoadPathLength(road);
        if (n < 2) return Road(r, "fewer than two points");
        for (int i = n; i < resources::kPathPoints; ++i) {
            if (road.Points[i].x != 0 || road.Points[i].y != 0) return Road(r, "a point after the end");
        }
        const MapPoint start = MarkerCentre(road.Lower), end = MarkerCentre(road.Higher);
        if (road.Points[0].x != start.x || road.Points[0].y != start.y) return Road(r, "does not start at its town");
        if (road.Points[n - 1].x != end.x || road.Points[n - 1].y != end.y) return Road(r, "does not end at its town");
        // Runs over all slots, not just the n in use, so the unused ones must hold the pattern
        // too.
        for (int i = 0; i < resources::kPathPoints; ++i) {
            if (road.Poses[i] != kPoses[i]) return Road(r, "standing looks out of pattern");
        }
        for (int i = 0; i < n; ++i) {
            const MapPoint p = road.Points[i];
            const std::string at = "point " + std::to_string(i);
            if (i > 0 && p.x == road.Points[i - 1].x && p.y == road.Points[i - 1].y)
                return Road(r, at + " repeats the one before");
            // The 32 x 32 figure around the point stays on the map.
            if (p.x < 16 || p.y < 16 || p.x > map.width - 16 || p.y > map.height - 16)
                return Road(r, at + " off the map");
            const bool sea = road.Terrain[i] == resources::PATH_SEA;
            if (road.Terrain[i] < 0 || road.Terrain[i] > 5) return Road(r, at + " has no terrain kind");
            if (sea != IsSeaIndex(map.At(p.x, p.y))) return Road(r, at + (sea ? " is a sea point on land" : " is a land point at sea"));
        }
    }
    // The entry after the last road must have both towns 0, which no road above can have, since
    // Lower has to be below Higher.
    const resources::RoadPath& end = resources::RoadPathTable[resources::kRoadCount];
    if (end.Lower != 0 || end.Higher != 0) return "the table is not ended";
    return "";
}

}  // namespace datagen
