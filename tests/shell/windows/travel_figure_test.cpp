// The travel figure: the square root of its distances, paths walked either
// way, the look and sound of land and sea, and segments of no length.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "adventure/ui/travel_figure.h"
#include "base/dib_surface.h"
#include "resources/road_paths.h"
#include "tests/support/counting_wait.h"
#include "tests/support/recording_screen.h"

namespace {

TEST(TravelFigure, IntegerSquareRootIsTheLargestRootNotAboveTheValue)
{
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0}, {1, 1}, {15, 3}, {16, 4}, {17, 4}, {65535u * 65535u, 65535}, {0xFFFFFFFFu, 65535},
    };
    for (const auto& [value, root] : cases) EXPECT_EQ(IntegerSquareRoot(value), root) << value;
    EXPECT_EQ(CTravelFigure::GetDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(CTravelFigure::GetDistance(10, 10, 10, 10), 0);
}

class TravelFigureTest : public testing::Test {
protected:
    TravelFigureTest()
    {
        map.Create(624, 336);
        // Land (plains) left of x 300, sea right of it.
        for (int y = 0; y < 336; ++y)
            for (int x = 0; x < 624; ++x) map.Row(y)[x] = x < 300 ? 64 : 20;
    }

    testing_support::RecordingScreen screen;
    testing_support::CountingWait waits;
    CDibSurface map;
};

TEST_F(TravelFigureTest, FromTheHigherTownThePathRunsBackwardsWithMirroredLooks)
{
    CTravelFigure figure(&map, nullptr);
    figure.m_nDeparture = 1;
    figure.m_nDestination = 0;
    ASSERT_EQ(figure.MoveAlongRoad(0, CTravelFigure::MOVE_START), 1);
    const resources::RoadPath& road = resources::RoadPathTable[0];
    ASSERT_EQ(figure.GetPointCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(figure.m_Path.Points[i].x, road.Points[7 - i].x - 16) << i;
        EXPECT_EQ(figure.m_Path.Points[i].y, road.Points[7 - i].y - 16) << i;
    }
    EXPECT_EQ(figure.m_Path.Poses[0], 3);
    EXPECT_EQ(figure.m_Path.Poses[1], 1);

    figure.m_nDeparture = 0;
    figure.m_nDestination = 1;
    ASSERT_EQ(figure.MoveAlongRoad(0, CTravelFigure::MOVE_START), 1);
    EXPECT_EQ(figure.m_Path.Points[0].x, 138 - 16);
    EXPECT_EQ(figure.m_Path.Poses[0], 2);
    // The last day's walk reports the end of the path.
    for (int step = 1; step < 7; ++step) EXPECT_EQ(figure.MoveAlongRoad(step, CTravelFigure::MOVE_WALK), 1);
    EXPECT_EQ(figure.MoveAlongRoad(7, CTravelFigure::MOVE_WALK), 2);
    EXPECT_EQ(figure.MoveAlongRoad(8, CTravelFigure::MOVE_ARRIVE), -1);
}

TEST_F(TravelFigureTest, NoRoadBetweenTheTownsLoadsNoPath)
{
    CTravelFigure figure(&map, nullptr);
    figure.m_nDeparture = 0;
    figure.m_nDestination = 15;
    EXPECT_EQ(figure.MoveAlongRoad(0, CTravelFigure::MOVE_START), 0);
    EXPECT_EQ(figure.GetPointCount(), 0);
}

TEST_F(TravelFigureTest, CrossingTheCoastChangesTheStepSoundMidSegment)
{
    CTravelFigure figure(&map, nullptr);
    figure.m_Path.Lower = 0;
    figure.m_Path.Higher = 1;
    // Centres from x 286 (land) to x 326 (sea), one look all the way.
    figure.m_Path.Points[0] = {270, 100};
    figure.m_Path.Points[1] = {310, 100};
    figure.m_Path.Terrain[1] = resources::PATH_SEA;
    figure.DrawFigure(0, CTravelFigure::MOVE_START);
    screen.effects.clear();
    waits.durations.clear();
    EXPECT_EQ(figure.MoveAlongRoad(1, CTravelFigure::MOVE_WALK), 2);
    const std::vector<std::pair<int, int>> played = {{951, 0}};
    EXPECT_EQ(screen.effects, played);
    // A 2 ms wait for each pixel of the 40-pixel segment.
    EXPECT_EQ(waits.durations, std::vector<unsigned>(40, 2u));
    // The map under the figure is put back: nothing of it is left behind.
    EXPECT_EQ(map.GetPixel(280, 110), 64);
}

TEST_F(TravelFigureTest, ASegmentOfNoLengthTakesOneFrameAtItsEnd)
{
    CTravelFigure figure(&map, nullptr);
    figure.m_Path.Points[0] = {100, 100};
    figure.m_Path.Points[1] = {100, 100};
    figure.m_Path.Points[2] = {120, 100};
    EXPECT_EQ(figure.MoveAlongRoad(1, CTravelFigure::MOVE_WALK), 1);
    EXPECT_EQ(waits.durations.size(), 1u);
}

}  // namespace
