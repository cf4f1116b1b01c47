// Items used in a dungeon through the roster's field use: keys, lamps, maps
// and the warp back to the entrance, in a corridor with a door ahead.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "adventure/dungeon_records.h"
#include "battle/battle.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_fixture.h"
#include "tests/adventure/dungeon_world_fixture.h"
#include "tests/support/call_log.h"

namespace {

// An item whose dungeon use-action is the given one, spent by its chance.
ItemRecord DungeonItem(int action, int chance)
{
    ItemRecord item{};
    item.Id = 300;
    item.Category = 0;
    // Every use gets -1, no action, so that only the dungeon use in slot 1 can do anything.
    for (int32_t& use : item.UseAction) use = -1;
    item.UseAction[1] = action;
    item.Chance = chance;
    return item;
}

}  // namespace

class DungeonItemUseTest : public DungeonWorldTest {
protected:
    // The party at x = 11 of a corridor facing east, a closed door at x = 12.
    DungeonItemUseTest()
    {
        auto map = testing_support::EmptyMap();
        testing_support::Fill(*map, 0, 1, 10, 20, 10, 24);
        testing_support::Fill(*map, 0, 12, 10, 12, 10, 40);
        LoadEmpty(*map, 11, 10, 1);
        // Clears any lock that loading may have put on the door, so each test starts with it
        // closed but unlocked.
        dungeon.ClearCellFlags(0, 12, 10, CellLocked);
        test.game.m_pBattle = &battle;
        test.screen.SetMode(ModeDungeon);
    }
    // The battle is a member of this fixture, so the game's pointer is cleared before the member
    // is destroyed.
    ~DungeonItemUseTest() override { test.game.m_pBattle = nullptr; }

    int Use(int action, int chance = 100)
    {
        // Each use starts with an empty log, so a later Count covers that use alone. The result is
        // 1 when the item is spent and 0 when it is kept.
        testing_support::CallLog().clear();
        return roster.UseItem(DungeonItem(action, chance), kPlayer, kPlayer);
    }

    CBattle battle;
};

TEST_F(DungeonItemUseTest, AKeyOpensALockedDoorAndIsSpentButStaysBeforeNothingLocked)
{
    EXPECT_EQ(Use(34), 0);
    EXPECT_EQ(Count("ShowMessage(確定|沒有上鎖。)"), 1);
    EXPECT_EQ(dungeon.GetFloorTile(0, 12, 10), 40);

    // The same door, now locked: the key removes the lock and also opens the door, turning tile 40
    // into 41.
    dungeon.SetCellFlags(0, 12, 10, CellLocked);
    EXPECT_EQ(Use(34), 1);
    EXPECT_EQ(Count("ShowMessage(確定|用鑰匙打開。)"), 1);
    EXPECT_FALSE(dungeon.TestCellFlags(0, 12, 10, CellLocked));
    EXPECT_EQ(dungeon.GetFloorTile(0, 12, 10), 41);
}

TEST_F(DungeonItemUseTest, ALampRefillsTheLightAndAWarpReturnsToTheEntrance)
{
    dungeon.m_nLight = 0;
    EXPECT_EQ(Use(35, 0), 0);  // chance 0: never spent
    EXPECT_EQ(dungeon.GetLightPercent(), 100);
    EXPECT_EQ(test.screen.effects.back().first, 863);

    // The entrance is set to x = 2 in the state while the map file has x = 0, so arriving at 2
    // shows that the warp reads the state.
    DungeonState& state = dungeon.GetState(kDungeon);
    state.ArrivalFloor = 0;
    state.EntranceX = 2;
    state.EntranceY = 10;
    state.EntranceFacing = 1;
    EXPECT_EQ(Use(102), 1);
    EXPECT_EQ(dungeon.GetPositionXY().x, 2);
    EXPECT_EQ(dungeon.GetPositionXY().y, 10);
}

TEST_F(DungeonItemUseTest, MapsRevealTheFloorExceptInsideTheSealedDungeons)
{
    EXPECT_EQ(Use(105), 1);
    EXPECT_TRUE(dungeon.AreGroupsRevealed());
    EXPECT_TRUE(dungeon.IsTreasureRevealed());
    EXPECT_TRUE(dungeon.AreTrapsRevealed());
    EXPECT_EQ(Use(36), 1);
    // The cell at 30, 30 is solid wall far from the corridor, so the map marks more than the cells
    // that can be walked.
    EXPECT_TRUE(dungeon.TestCellFlags(0, 30, 30, CellExplored));

    for (int sealed : {48, 64}) {
        // Only the dungeon's number changes and the loaded map stays, so the refusal depends on
        // the number alone.
        dungeon.m_nCurrentDungeon = sealed;
        for (int action : {31, 32, 33, 36, 105}) {
            // All five actions are refused and the item is kept, even with a chance of 100.
            EXPECT_EQ(Use(action), 0) << sealed << " " << action;
            EXPECT_EQ(Count("ShowMessage(確定|好像被困住了．．．)"), 1) << sealed << " " << action;
        }
    }
}

TEST_F(DungeonItemUseTest, DungeonItemsElsewhereFailSilentlyOrSayTheyCantBeUsedHere)
{
    test.screen.SetMode(ModeTown);
    for (int action : {31, 34, 35}) {
        ItemRecord item = DungeonItem(-1, 100);
        // The action sits in slot 2 and the dungeon slot holds -1: in town such an item does
        // nothing and logs nothing.
        item.UseAction[2] = action;
        testing_support::CallLog().clear();
        EXPECT_EQ(roster.UseItem(item, kPlayer, kPlayer), 0);
        EXPECT_TRUE(testing_support::CallLog().empty()) << action;
    }
    // Use puts the action in the dungeon slot, and there the same mode answers with a message; the
    // item is kept either way.
    EXPECT_EQ(Use(35), 0);
    EXPECT_EQ(Count("ShowMessage(確定|在這裏不能用。)"), 1);
}
