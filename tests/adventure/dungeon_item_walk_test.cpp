// A walk through a generated dungeon with the dungeon items, used from the
// bag through the roster's field use as the item sheet uses them: a map
// orb explores the floor, a torch refills the light, a key opens a locked
// door, a banishing crystal takes the party back to the entrance.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_enums.h"
#include "game/screen.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_walker.h"
#include "tests/game/game_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/run_data.h"

namespace {

constexpr int kPlayer = 20;
constexpr int kDungeon = 2;
constexpr int kKey = 88;       // a clay key, spent by its use
constexpr int kTorch = 89;     // spent by its use
constexpr int kMapOrb = 373;   // explores every cell, spent by its use
constexpr int kCrystal = 37;   // back to the entrance for 10 MP, kept
constexpr auto& kStep = testing_support::Walker::kStep;

class DungeonItemWalk : public testing::Test {
protected:
    DungeonItemWalk() : test({}, 5)
    {
        test.MakePlayer(kPlayer);
        CharRecord& player = roster.Record(kPlayer);
        player.Whereabouts = WhereaboutsTown;
        player.Ability[AbilityIntelligence] = 90;  // the crystal asks for 85
        roster.SetHPMP(kPlayer, 100000, 100000);
        test.game.m_pBattle = &battle;
        test.screen.mode = ModeDungeon;
        dungeon.Enter(kDungeon);
        // A bag of the four items alone.
        for (int slot = kCarriedSlots - 1; slot >= 0; --slot) roster.RemoveItemAt(kPlayer, slot);
        for (int id : {kKey, kTorch, kMapOrb, kCrystal}) EXPECT_NE(roster.AddItemById(kPlayer, id, 0), -1) << id;
        // Nobody walks the dungeon: the walk meets no battle.
        dungeon.ClearGroups(kDungeon, 0);
        testing_support::CallLog().clear();
    }
    ~DungeonItemWalk() override
    {
        test.screen.mode = ModeTown;
        test.game.m_pBattle = nullptr;
    }

    // The item is used on the player from its bag, and leaves the bag when
    // its use spends it; whether it was spent.
    bool Use(int id)
    {
        const int slot = Slot(id);
        EXPECT_NE(slot, -1) << id;
        if (slot == -1) return false;
        const int spent = roster.UseItem(roster.Record(kPlayer).Items[slot], kPlayer, kPlayer);
        if (spent) roster.RemoveItemAt(kPlayer, Slot(id));
        return spent != 0;
    }
    int Slot(int id) const
    {
        for (int slot = 0; slot < kCarriedSlots; ++slot)
            if (roster.Record(kPlayer).Items[slot].Id == id) return slot;
        return -1;
    }
    int Explored(int floor) const
    {
        int n = 0;
        for (int y = 0; y < kDungeonSide; ++y)
            for (int x = 0; x < kDungeonSide; ++x) n += dungeon.TestCellFlags(floor, x, y, CellExplored) ? 1 : 0;
        return n;
    }
    // The messages shown since the last call.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind("Show", 0) == 0 && call.rfind("ShowView", 0) != 0) shown.push_back(call);
        testing_support::CallLog().clear();
        return shown;
    }
    bool LockedDoor(int floor, int x, int y) const
    {
        return InsideMap(floor, x, y) && dungeon.TestCellFlags(floor, x, y, CellLocked)
               && CDungeon::GetTileClass(dungeon.GetFloorTile(floor, x, y)) == TileClassClosedDoor;
    }

    testing_support::TestGame test;
    testing_support::InRunFolder run;
    CCharRoster& roster = *test.roster;
    CDungeon& dungeon = test.dungeon;
    CBattle battle;
};

}  // namespace

TEST_F(DungeonItemWalk, TheMapTheTorchTheKeyAndTheCrystalEachDoWhatTheySay)
{
    testing_support::Walker walker(dungeon);
    const DungeonState& state = dungeon.GetState(kDungeon);
    const int floor = dungeon.GetFloor();

    // The orb shows the whole floor on the map.
    const int before = Explored(floor);
    EXPECT_TRUE(Use(kMapOrb));
    EXPECT_LT(before, kFloorCells);
    EXPECT_EQ(Explored(floor), kFloorCells);
    EXPECT_EQ(Slot(kMapOrb), -1);

    // To the nearest locked door, facing it.
    int door = -1;
    ASSERT_TRUE(walker.WalkTo([&](int x, int y) {
        for (int d = 0; d < 4; ++d)
            if (LockedDoor(floor, x + kStep[d][0], y + kStep[d][1])) return door = d, true;
        return false;
    }));
    walker.Step(CommandFaceNorth + door);
    const DungeonCell at = dungeon.GetPosition();
    const int doorX = at.X + kStep[door][0], doorY = at.Y + kStep[door][1];
    ASSERT_TRUE(LockedDoor(floor, doorX, doorY));
    Shown();

    // The walk has burnt some of the light; the torch fills it again.
    EXPECT_LT(dungeon.GetLightPercent(), 100);
    EXPECT_TRUE(Use(kTorch));
    EXPECT_EQ(dungeon.GetLightPercent(), 100);
    EXPECT_EQ(test.screen.effects.back().first, 863);
    EXPECT_EQ(Slot(kTorch), -1);

    // The key opens the door and is spent; the party walks through.
    EXPECT_TRUE(Use(kKey));
    EXPECT_EQ(Shown(), std::vector<std::string>{"ShowMessage(確定|用鑰匙打開。)"});
    EXPECT_FALSE(dungeon.TestCellFlags(floor, doorX, doorY, CellLocked));
    EXPECT_NE(CDungeon::GetTileClass(dungeon.GetFloorTile(floor, doorX, doorY)), TileClassClosedDoor);
    EXPECT_EQ(Slot(kKey), -1);
    walker.Step(CommandMoveNorth + door);
    walker.Step(CommandMoveNorth + door);
    EXPECT_EQ(dungeon.GetPosition().X, doorX + kStep[door][0]);
    EXPECT_EQ(dungeon.GetPosition().Y, doorY + kStep[door][1]);

    // The crystal takes the party back to the entrance for its MP and stays.
    int mp[2];
    roster.GetHPMP(mp, kPlayer);
    EXPECT_FALSE(Use(kCrystal));
    const DungeonCell back = dungeon.GetPosition();
    EXPECT_EQ(back.Floor, state.ArrivalFloor);
    EXPECT_EQ(back.X, state.EntranceX);
    EXPECT_EQ(back.Y, state.EntranceY);
    int after[2];
    roster.GetHPMP(after, kPlayer);
    EXPECT_EQ(after[1], mp[1] - 10);
    EXPECT_NE(Slot(kCrystal), -1);
    EXPECT_TRUE(Shown().empty());
}
