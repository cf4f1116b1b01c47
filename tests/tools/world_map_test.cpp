/*
 * Runs the road path checker over the generated map, which must pass, and over a map of one land
 * index, which must fail. The route overlay is tested on its own, against the table of town
 * markers.
 */
#include <gtest/gtest.h>

#include <string>

#include "resources/road_paths.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/world_map.h"

namespace {

TEST(WorldMap, EveryRoadPathKeepsTheRules)
{
    const datagen::IndexedImage map = datagen::WorldMap();
    ASSERT_EQ(map.width, 624);
    ASSERT_EQ(map.height, 336);
    EXPECT_EQ(datagen::CheckRoadPaths(map), "");
}

// A map without any sea: every sea point of the table is then on land.
TEST(WorldMap, SeaPointsOnLandBreakTheRules)
{
    datagen::IndexedImage land(624, 336, 64);
    EXPECT_NE(datagen::CheckRoadPaths(land).find("sea point on land"), std::string::npos);
}

// Samples one pixel for each marker, 16 right and 16 down of its position.
TEST(WorldMap, RouteOverlayLeavesTheTownsClear)
{
    const datagen::IndexedImage overlay = datagen::RouteOverlay();
    for (const resources::MapPoint& m : resources::TownMarkerPositions)
        EXPECT_EQ(overlay.At(m.x + 16, m.y + 16), 0) << m.x << "," << m.y;
}

}  // namespace
