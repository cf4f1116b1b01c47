// A walk through a generated dungeon, headless: down to its deepest floor
// by the stairs and back out by the entrance, with the game's own step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_walker.h"
#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

using testing_support::Walker;

constexpr int kPlayer = 20;
constexpr int kDungeon = 2;

// Everything that two runs of the walk are compared by. explored holds the number of explored
// cells on each floor.
struct WalkResult {
    std::array<int, kDungeonFloors> explored{};
    int deepest = 0;
    int hp = 0;
    int gold = 0;
    std::vector<int> items;
    int whereabouts = 0;

    // A field added to the struct must be added here too, or a difference in it between two runs
    // goes unnoticed.
    bool operator==(const WalkResult& o) const
    {
        return explored == o.explored && deepest == o.deepest && hp == o.hp && gold == o.gold && items == o.items
               && whereabouts == o.whereabouts;
    }
};

// Sets up a new game, walks down by the stairs, climbs back, leaves by the entrance and collects
// the result. It keeps nothing between calls, so calling it twice is a fair test of repeatability.
WalkResult WalkDungeonTwo()
{
    testing_support::TestGame test({}, 5);
    test.MakePlayer(kPlayer);
    CCharRoster& roster = *test.roster;
    roster.Record(kPlayer).Whereabouts = WhereaboutsTown;
    roster.SetHPMP(kPlayer, 100000, 100000);
    // The run folder must be in place before Enter, which needs the generated map.
    testing_support::InRunFolder run;
    CDungeon& dungeon = test.dungeon;
    test.screen.mode = ModeDungeon;
    dungeon.Enter(kDungeon);
    dungeon.RefillLight();
    Walker walker(dungeon);
    // The returned test reads the floor at each call, so it stays right after a staircase. It
    // copies tileClass, which is gone once tileIs returns, while dungeon outlives it and is held
    // by reference.
    auto tileIs = [&](int tileClass) {
        return [&dungeon, tileClass](int x, int y) {
            return CDungeon::GetTileClass(dungeon.GetFloorTile(dungeon.GetFloor(), x, y)) == tileClass;
        };
    };

    WalkResult result;
    // The descent ends when no further staircase down can be reached.
    while (walker.WalkTo(tileIs(TileClassStairsOn)))
        result.deepest = std::max(result.deepest, dungeon.GetFloor());
    walker.Step(CommandStop);
    // All the work is in the condition: climb until the arrival floor is reached or no way back is
    // found.
    while (dungeon.GetFloor() > dungeon.GetState(kDungeon).ArrivalFloor && walker.WalkTo(tileIs(TileClassStairsBack))) {
    }
    const DungeonState& state = dungeon.GetState(kDungeon);
    walker.WalkTo([&state](int x, int y) { return x == state.EntranceX && y == state.EntranceY; });
    test.screen.answers = {false};  // asked to leave at the first try, the party stays
    walker.Step(CommandMoveWest);
    test.screen.answers = {true};
    walker.Step(CommandMoveWest);

    // Cell n is bit n % 8 of byte n / 8, with the floors one after another. Cell 4106 is bit 2 of
    // byte 513 and belongs to floor 1, as a floor has 64 * 64 = 4096 cells.
    for (int n = 0; n < kDungeonCells; ++n)
        if (state.Explored[n / 8] & (1 << (n % 8))) ++result.explored[n / kFloorCells];
    int hpmp[2];
    roster.GetHPMP(hpmp, kPlayer);
    result.hp = hpmp[0];
    result.gold = roster.GetGold(kPlayer);
    for (const ItemRecord& item : roster.Record(kPlayer).Items)
        result.items.push_back(item.Id);
    result.whereabouts = roster.GetWhereabouts(kPlayer);
    test.screen.mode = ModeTown;
    return result;
}

}  // namespace

// Floors 0 to 2 must each be explored in earnest and floors 3 and 4 not at all. The second walk
// must match the first in every field, so state leaking from one game into the next shows up here.
TEST(DungeonScriptedWalk, DownToTheDeepestFloorAndBackOutTheSameEveryRun)
{
    const WalkResult first = WalkDungeonTwo();
    EXPECT_EQ(first.deepest, 2);
    EXPECT_EQ(first.whereabouts, WhereaboutsTown);
    for (int floor = 0; floor <= 2; ++floor)
        EXPECT_GT(first.explored[floor], 50) << floor;
    EXPECT_EQ(first.explored[3] + first.explored[4], 0);
    EXPECT_GT(first.hp, 0);
    EXPECT_TRUE(first == WalkDungeonTwo());
}
