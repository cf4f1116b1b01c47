// The party's walk: the corridor rule, the edges, stairs, pits, light, the
// goal of a tower of the god's trials and the step's commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "adventure/dungeon.h"
#include "game/char_enums.h"
#include "game/screen.h"
#include "game/world.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_fixture.h"
#include "tests/adventure/dungeon_world_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Cells around the party at (20, 20) facing east, as (ahead, rightward).
using Cells = std::vector<std::pair<int, int>>;

}  // namespace

class WalkTest : public DungeonWorldTest {
protected:
    // Carves the party's own cell and the listed ones as floor. The offsets are for a party facing
    // east, so ahead adds to x and rightward adds to y, whatever facing a case loads later.
    void Open(DungeonMapFile& map, const Cells& cells)
    {
        testing_support::Fill(map, 0, 20, 20, 20, 20, 24);
        for (const auto& [ahead, right] : cells)
            testing_support::Fill(map, 0, 20 + ahead, 20 + right, 20 + ahead, 20 + right, 24);
    }
};

TEST_F(WalkTest, TheCorridorRuleFollowsTheWalls)
{
    // The expected value is a direction: 1 keeps the east passed to CorridorRule, 2 turns south,
    // to the right, and 0 turns north, to the left. In the cross both sides are open, so the
    // facing of 2 decides; it is the one case that does not face east.
    const struct {
        const char* what;
        Cells open;
        int facing;
        int expected;
    } kCases[] = {
        {"open ahead", {{1, 0}}, 1, 1},
        {"around a corner to the right (5)", {{1, 1}, {0, 1}}, 1, 2},
        {"around a corner to the left (6)", {{1, -1}, {0, -1}}, 1, 0},
        {"a cross, keeping the side faced (7)", {{1, 1}, {1, -1}, {0, 1}, {0, -1}}, 2, 2},
        {"a wide passage to the right (3)", {{0, 1}, {1, 2}, {0, 2}}, 1, 2},
        {"a wide passage to the left (4)", {{0, -1}, {1, -2}, {0, -2}}, 1, 0},
        {"a long side hall to the right (1)", {{0, 1}, {0, 2}, {0, 3}, {1, 3}}, 1, 2},
        {"a hall on both sides stays (1)", {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {0, -1}, {0, -2}, {0, -3}, {1, -3}}, 1, 1},
        {"a long side hall to the left (2)", {{0, -1}, {0, -2}, {0, -3}, {1, -3}, {0, 1}}, 1, 0},
        {"a dead end", {}, 1, 1},
    };
    for (const auto& c : kCases) {
        // A new map for each case, since cells carved for an earlier one would open other ways.
        auto map = testing_support::EmptyMap();
        Open(*map, c.open);
        LoadEmpty(*map, 20, 20, c.facing);
        EXPECT_EQ(dungeon.CorridorRule(1), c.expected) << c.what;
    }

    // A sight blocker ahead holds the direction whatever lies beside it.
    auto map = testing_support::EmptyMap();
    // The same cells as the right-hand corner above, which gave 2; only tile 7 at 21, 20 is added,
    // and the answer becomes 1.
    Open(*map, {{1, 1}, {0, 1}});
    testing_support::Fill(*map, 0, 21, 20, 21, 20, 7);
    LoadEmpty(*map, 20, 20, 1);
    EXPECT_EQ(dungeon.CorridorRule(1), 1);
}

TEST_F(WalkTest, WalkingOffEachEdgeAsksToLeave)
{
    // One cell on each side of the map, with the facing that points outward: 0 at y = 0, 1 at x =
    // 63, 2 at y = 63 and 3 at x = 0.
    const struct {
        int x, y, facing;
    } kEdges[] = {{5, 0, 0}, {63, 5, 1}, {5, 63, 2}, {0, 5, 3}};
    for (const auto& edge : kEdges) {
        auto map = testing_support::EmptyMap();
        testing_support::Fill(*map, 0, edge.x, edge.y, edge.x, edge.y, 24);
        LoadEmpty(*map, edge.x, edge.y, edge.facing);
        // Cleared each time so that a request left by the previous edge can't pass for this one.
        dungeon.m_bLeaveRequest = 0;
        EXPECT_EQ(dungeon.MoveStep(edge.facing, 0), 0);
        EXPECT_EQ(dungeon.m_bLeaveRequest, 1);
        EXPECT_EQ(dungeon.GetPosition().X, edge.x);
    }
    // The fixture leaves the player in a town; he must be in the dungeon for the refusal and the
    // departure to differ. The party still stands at 0, 5 on the west edge from the last round of
    // the loop.
    roster.SetWhereabouts(kPlayer, WhereaboutsDungeon);
    test.screen.answers = {false};
    dungeon.SetCommand(CommandMoveWest);
    dungeon.Step();
    // The log has not been cleared since the fixture was built, so this count also covers the bare
    // MoveStep calls above: they only set the request, and Step asks the question.
    EXPECT_EQ(Count("AskYesNo(返回城鎮嗎？)"), 1);
    // Declining has to withdraw the request as well as keep the player inside.
    EXPECT_EQ(dungeon.m_bLeaveRequest, 0);
    EXPECT_EQ(roster.GetWhereabouts(kPlayer), WhereaboutsDungeon);

    test.screen.answers = {true};
    dungeon.SetCommand(CommandMoveWest);
    dungeon.Step();
    EXPECT_EQ(roster.GetWhereabouts(kPlayer), WhereaboutsTown);
    EXPECT_EQ(test.screen.mode, ModeTown);
}

TEST_F(WalkTest, StairsKeepThePlaceAndDoNotBounceBack)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 9, 10, 10, 10, 24);
    // Laid over the floor tile just carved, so it must come after that Fill. Tile 52 leads from
    // floor 0 to floor 1, and tile 48 at the same place on floor 1 leads back.
    testing_support::Fill(*map, 0, 10, 10, 10, 10, 52);
    testing_support::Fill(*map, 1, 9, 10, 10, 10, 24);
    testing_support::Fill(*map, 1, 10, 10, 10, 10, 48);
    LoadEmpty(*map, 9, 10, 1);
    dungeon.SetCommand(CommandMoveEast);
    dungeon.Step();
    EXPECT_EQ(dungeon.GetFloor(), 1);
    EXPECT_EQ(dungeon.GetPosition().X, 10);
    EXPECT_EQ(dungeon.GetPosition().Y, 10);
    // Turning on the spot runs a step while the party still stands on tile 48, which must not
    // carry it back to floor 0.
    dungeon.SetCommand(CommandFaceNorth);
    dungeon.Step();
    EXPECT_EQ(dungeon.GetFloor(), 1);
    EXPECT_EQ(Count("SetShownFloor(-1)"), 2);

    // Stopping on the stairs takes them even on the cell of arrival.
    dungeon.SetCommand(CommandStop);
    dungeon.Step();
    EXPECT_EQ(dungeon.GetFloor(), 0);
}

TEST_F(WalkTest, APitDropsAFloorAndHurtsAboutOne)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 10, 10, 10, 10, 24);
    // Open ground below the pit, at the same x and y, for the party to land on.
    testing_support::Fill(*map, 1, 10, 10, 10, 10, 24);
    map->Overlay[0][10 * kDungeonSide + 10] = 25;  // a pit in frame 0
    LoadEmpty(*map, 10, 10, 1);
    int before[2];
    roster.GetHPMP(before, kPlayer);
    // The frame has to be the one in which the pit is there, or HazardDamage would find nothing to
    // fall into.
    dungeon.m_nAnimationFrame = 0;
    dungeon.HazardDamage();
    EXPECT_EQ(dungeon.GetFloor(), 1);
    int after[2];
    roster.GetHPMP(after, kPlayer);
    EXPECT_GE(before[0] - after[0], 1);
    EXPECT_LE(before[0] - after[0], 2);
    EXPECT_TRUE(std::any_of(test.screen.effects.begin(), test.screen.effects.end(),
                            [](const std::pair<int, int>& e) { return e.first == 931; }));
}

TEST_F(WalkTest, TheLampBurnsDownButNotWhileResting)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 10, 10, 10, 10, 24);
    LoadEmpty(*map, 10, 10, 1);
    // A permanent light would not burn down, so it is switched off; one unit is left, and a single
    // tick outside a rest puts it out.
    dungeon.m_bPermanentLight = 0;
    dungeon.m_nLight = 1;
    dungeon.m_nCommand = CommandRest;
    dungeon.LightTick();
    EXPECT_EQ(dungeon.m_nLight, 1);
    dungeon.m_nCommand = CommandIdle;
    dungeon.LightTick();
    EXPECT_EQ(dungeon.m_nLight, 0);
    EXPECT_EQ(Count("ShowMessage(確定|照明滅了！)"), 1);

    // A rest of an hour lets the party recover and ends by itself.
    roster.SetHPMP(kPlayer, 1, 0);
    dungeon.StartTimedCommand(CommandRest, 120);
    // Exactly as many steps as the rest was started with, so the command must be back to idle
    // after the last one, not a step later.
    for (int step = 0; step < 120; ++step)
        dungeon.Step();
    EXPECT_EQ(dungeon.GetCommand(), CommandIdle);
    int hpmp[2];
    int most[2];
    roster.GetHPMP(hpmp, kPlayer);
    roster.GetMaxHPMP(most, kPlayer);
    // HP has a lower bound only, while MP must match exactly, both capped by the maximum: with a
    // maximum of 30 and 2 the player needs at least 5 HP and exactly 2 MP.
    EXPECT_GE(hpmp[0], std::min(5, most[0]));
    EXPECT_EQ(hpmp[1], std::min(4, most[1]));
}

TEST_F(WalkTest, TheGoalOfAGodsTowerMarksTheTrialReachedOnce)
{
    CWorld& world = *test.world;
    // The three towers are dungeons 62, 63 and 64. The world is shared by the rounds, so a trial's
    // state from one round is still there in the next.
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        // The god gave the trial: its tower is open.
        world.CurrentTrial = t;
        world.TrialState[t] = 0;
        world.TrialDungeonOpen[t] = 1;
        auto map = testing_support::EmptyMap();
        testing_support::Fill(*map, 0, 10, 10, 12, 10, 24);
        LoadEmpty(*map, 10, 10, 1, 62 + t);
        // Set after LoadEmpty, which points m_pState at this tower's state. The goal lies one step
        // east of the party's start.
        dungeon.m_pState->SpecialFloor = 0;
        dungeon.m_pState->SpecialX = 11;
        dungeon.m_pState->SpecialY = 10;
        for (int visit = 0; visit < 2; ++visit) {
            // Emptied for each visit, so the count below tells the first arrival, with its
            // message, from the second, without one. The request to leave is raised on both.
            testing_support::CallLog().clear();
            dungeon.m_bLeaveRequest = 0;
            dungeon.MoveStep(1, 0);
            EXPECT_EQ(dungeon.GetPosition().X, 11);
            EXPECT_EQ(world.TrialState[t], 1);
            EXPECT_EQ(Count("ShowMessage(不死者|你戰勝困難的試鍊了。回去我存在的地方好了。)"), visit == 0 ? 1 : 0);
            EXPECT_EQ(dungeon.m_bLeaveRequest, 1);
            // Away and back again.
            dungeon.MoveStep(3, 0);
            // The call before this turns the party west, this one moves it from 11 to 10, and the
            // next turns it east again, so the following visit's single step lands on 11.
            dungeon.MoveStep(3, 0);
            dungeon.MoveStep(1, 0);
        }
        EXPECT_EQ(world.TrialDungeonOpen[t], 1);  // closed when the god rewards it
        // Reaching one goal leaves the next trial alone: after t = 0 and t = 1 it is still -1,
        // while after t = 2 the index wraps to trial 0, which has been 1 since the first round.
        EXPECT_EQ(world.TrialState[(t + 1) % 3], t == 2 ? 1 : -1);
    }
}
