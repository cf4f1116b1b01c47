// The world's countdowns, the event pictures, the roads between towns, a day
// that asks the player, and thirty years of forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/world.h"
#include "tests/game/world_history_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;
using testing_support::CallHook;

namespace {

// Runs single days, event pictures and long stretches of the calendar on the fixture's world, and
// compares the outcome with fixed values. Messages and window calls are read from the shared call
// log, sound and music from the recording screen, and the rest from the world's own fields. The
// log and the effects pile up, so tests with several cases clear them between cases. The long run
// carries one world from checkpoint to checkpoint and depends on the order of its random draws.
class WorldEventsTest : public WorldHistoryTest {};

// A countdown shows 0 for one full day before it runs out: 1 becomes 0 in silence, and the next
// day 0 becomes -1. Only the heir trial gives a message then. At -1 a countdown is off and no
// longer moves, so the third day adds nothing.
TEST_F(WorldEventsTest, HeirTrialsAndTheWorldDestroyerCountDown)
{
    world.HeirTrialDays[1] = 1;
    world.HeirTrialDays[2] = 5;
    world.WorldDestroyerDays = 1;
    Days(1);
    EXPECT_EQ(world.HeirTrialDays[1], 0);
    EXPECT_EQ(world.WorldDestroyerDays, 0);
    EXPECT_TRUE(Messages().empty());
    Days(1);
    EXPECT_EQ(world.HeirTrialDays[1], -1);
    EXPECT_EQ(world.HeirTrialDays[2], 3);
    EXPECT_EQ(world.HeirTrialDays[0], -1);
    EXPECT_EQ(world.WorldDestroyerDays, -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ShowMessage(確定|國王試鍊的資格被取消了。)"});
    Days(1);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(world.WorldDestroyerDays, -1);
}

TEST_F(WorldEventsTest, AQuestionInsideTheDayKeepsTheHeartbeatOut)
{
    // A trial at 0 runs out on the next day, which makes the day show a message.
    world.HeirTrialDays[0] = 0;
    // -1 is neither busy nor idle, so the check also fails if no message was shown at all.
    int busyWhileAsked = -1;
    CallHook() = [&](const std::string& call) {
        if (call.rfind("ShowMessage(", 0) == 0)
            busyWhileAsked = test.game.m_bBusy;
    };
    world.DayTick(1);
    // The hook refers to a local of this test and must be dropped before that local goes out of
    // scope.
    CallHook() = nullptr;
    EXPECT_EQ(busyWhileAsked, 1);
    EXPECT_EQ(test.game.m_bBusy, 0);
}

TEST_F(WorldEventsTest, EventPicturesPauseTheMusicAndMarkTheEndings)
{
    struct Case {
        int picture;
        int effect;  // 0 none
        int ending;
    } cases[] = {{0, 940, 0}, {6, 974, 0}, {8, 941, 1}, {11, 965, 1}, {15, 0, 0}};
    for (const Case& c : cases) {
        CallLog().clear();
        test.screen.effects.clear();
        // Any track other than 0 will do; the same number must be back once the picture is closed.
        test.screen.cdTrack = 4;
        // Set back for each case, or the 1 left by picture 11 could show up in the check of
        // picture 15.
        world.EndingShown = 0;
        world.ShowEventPicture(c.picture, "text", "speaker");
        EXPECT_EQ(CallLog(), (std::vector<std::string>{"HideSheetWindows", "RedrawFrame", "RedrawFrame",
                                                       "ShowMessage(speaker|text)", "ShowSheetWindows"}))
            << c.picture;
        const std::vector<std::pair<int, int>> effects =
            c.effect ? std::vector<std::pair<int, int>>{{c.effect, 0}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(test.screen.effects, effects) << c.picture;
        EXPECT_EQ(world.EndingShown, c.ending) << c.picture;
        EXPECT_EQ(test.screen.cdTrack, 4) << c.picture;  // played again
    }
    // With no track playing beforehand, closing the picture must not start one.
    test.screen.cdTrack = 0;
    world.ShowEventPicture(5, "text", "speaker");
    EXPECT_EQ(test.screen.cdTrack, 0);
}

TEST_F(WorldEventsTest, RoadDistancesBetweenTowns)
{
    // Distances count roads, with 0 for the town itself: town 0 reaches towns 1, 2 and 5 in one
    // step and town 14 in four, the same four that town 14 needs back. Town 16 has no road, so its
    // whole row is 99.
    struct Case {
        int town;
        int distances[16];
    } cases[] = {
        {0, {0, 1, 1, 2, 2, 1, 2, 3, 2, 2, 2, 3, 4, 3, 4, 3}},
        {14, {4, 4, 3, 3, 3, 4, 2, 2, 3, 4, 3, 2, 1, 2, 0, 1}},
        {16, {99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99}},
    };
    for (const Case& c : cases) {
        int out[16];
        world.ComputeTownDistances(c.town, out);
        EXPECT_EQ(std::vector<int>(out, out + 16), std::vector<int>(c.distances, c.distances + 16)) << c.town;
    }
    // Every road goes both ways.
    for (int town = 0; town < 16; ++town) {
        for (int next : CWorld::TownNeighbourTable[town]) {
            // A row has five places and a negative one is empty; it must be skipped before the
            // number is used as an index.
            if (next < 0)
                continue;
            const int32_t* back = CWorld::TownNeighbourTable[next];
            EXPECT_NE(std::find(back, back + 5, town), back + 5) << town << "-" << next;
        }
    }
}

// Thirty years from seed 1 and the middle sliders, with the world's events
// running every day: the forces and trends on 1 January of every tenth year.
TEST_F(WorldEventsTest, ThirtyYearsOfForcesAndTrends)
{
    struct Checkpoint {
        int year;
        int forces[6];
        int trends[3];
    };
    // The years must ascend, since the loop only moves forward. The numbers hold for one sequence
    // of random draws, so a draw added to or removed from the daily events can change them.
    const Checkpoint checkpoints[] = {
        {972, {745, 255, 610, 390, 494, 506}, {899, 182, -796}},
        {981, {713, 287, 917, 83, 205, 795}, {-431, 394, -506}},
        {991, {207, 793, 577, 423, 88, 912}, {-518, -586, 614}},
        {1001, {361, 639, 47, 953, 399, 601}, {751, 478, 603}},
    };
    for (const Checkpoint& c : checkpoints) {
        while (world.GetYear() < c.year)
            world.DayTick(DayTickNoFestivals);
        EXPECT_EQ(std::vector<int>(world.Forces, world.Forces + 6), std::vector<int>(c.forces, c.forces + 6)) << c.year;
        EXPECT_EQ((std::vector<int>{world.OrderTrend, world.GoodTrend, world.WeaponTrend}),
                  std::vector<int>(c.trends, c.trends + 3))
            << c.year;
        // Forces lie in pairs, 0 with 1, 2 with 3 and 4 with 5; the two of a pair always share
        // 1000.
        for (int pair = 0; pair < 6; pair += 2)
            EXPECT_EQ(world.Forces[pair] + world.Forces[pair + 1], 1000) << c.year;
        CallLog().clear();
    }
}

}  // namespace
