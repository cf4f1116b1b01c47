// The pool of won items, the remains of fallen adventurers and the tracked
// unique items.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/item_record.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "tests/game/roster_fixture.h"
#include "tests/game/world_history_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

namespace {

// Follows items that no adventurer holds in the ordinary way: won items waiting in a pool of 256
// slots, items left on the remains of the fallen, and tracked items with a state and a timer. A
// search of remains moves an item into the won pool, and the daily events move the tracked ones
// between states. All of this meets in the presence mark of an item, which must be set while a
// unique item is somewhere in the world and cleared when it is gone.
constexpr int kUnique = 425;  // tracked, unique
// Not unique, so the same item can fill all the slots of the pool.
constexpr int kPlain = 1;

class WorldItemsTest : public WorldHistoryTest {
protected:
    ItemRecord Item(int id) const
    {
        ItemRecord record;
        items.GetItemRecord(record, id);
        return record;
    }
    // Needs an empty pool, since it adds exactly 256 items. A failed assertion here ends only this
    // helper, not the test that called it.
    void FillPool()
    {
        for (int slot = 0; slot < 256; ++slot)
            ASSERT_TRUE(world.AddWonItem(Item(kPlain))) << slot;
    }
};

TEST_F(WorldItemsTest, TheWonPoolRefusesEmptyRecordsAndA257thItem)
{
    // Either mark alone makes a record empty, so each is tried on an otherwise valid item.
    ItemRecord empty = Item(kPlain);
    empty.Id = -1;
    EXPECT_FALSE(world.AddWonItem(empty));
    empty = Item(kPlain);
    empty.Category = 200;
    EXPECT_FALSE(world.AddWonItem(empty));
    EXPECT_FALSE(world.HasWonItems());

    ASSERT_EQ(items.IsUniqueItem(kUnique), 1);
    EXPECT_TRUE(world.AddWonItem(Item(kUnique)));
    EXPECT_EQ(items.IsItemPresent(kUnique), 1);
    int first = -1;
    EXPECT_TRUE(world.HasWonItems(&first));
    EXPECT_EQ(first, 0);

    ItemRecord out;
    world.TakeWonItem(out, 0);
    EXPECT_EQ(out.Id, kUnique);
    EXPECT_EQ(world.WonItemsPool[0].Id, -1);
    EXPECT_EQ(world.WonItemsPool[0].Category, 200);
    EXPECT_EQ(items.IsItemPresent(kUnique), 1);  // the taker carries it now
    // 256 is one past the last slot; the answer is an empty record.
    world.GetWonItem(out, 256);
    EXPECT_EQ(out.Id, -1);

    FillPool();
    EXPECT_FALSE(world.AddWonItem(Item(kPlain)));
    world.ClearWonItems();
    EXPECT_FALSE(world.HasWonItems(&first));
    // When nothing is found, the slot number comes back as 256, the size of the pool, and must not
    // be used as an index.
    EXPECT_EQ(first, 256);
}

TEST_F(WorldItemsTest, TheFallenRingKeepsTheLastEightAndWithdrawsTheNewest)
{
    // Nine entries go round a ring of eight, so the ninth lands in slot 0 and the next free
    // position is 1.
    for (int i = 0; i < 9; ++i) {
        const int32_t place[4] = {i, 1, 2, 3};
        const std::string name = "fallen" + std::to_string(i);
        world.AddFallenAdventurer(name.c_str(), place, -1);
    }
    EXPECT_EQ(world.FallenIndex, 1);
    EXPECT_STREQ(world.FallenAdventurers[0].Name, "fallen8");  // the oldest overwritten
    EXPECT_STREQ(world.FallenAdventurers[1].Name, "fallen1");
    // Only the entry is emptied; the write position stays at 1, as the next addition shows by
    // landing in slot 1.
    world.WithdrawLastFallenAdventurer();
    EXPECT_EQ(world.FallenAdventurers[0].Name[0], 0);
    EXPECT_EQ(world.FallenAdventurers[0].Place[0], -1);

    const int32_t place[4] = {1, 1, 1, 1};
    world.AddFallenAdventurer("0123456789012345678901234567890123456789", place, -1);
    // The name field keeps 31 characters and the closing zero.
    EXPECT_EQ(std::strlen(world.FallenAdventurers[1].Name), 31u);
    world.ClearFallenAdventurers();
    EXPECT_EQ(world.FallenIndex, 0);
    EXPECT_EQ(world.FallenAdventurers[1].ItemId, -1);
}

TEST_F(WorldItemsTest, SearchingRemainsGivesTheirFreeItemOnce)
{
    const int32_t place[4] = {4, 2, 10, 11};
    // Differs only in the last number. All four must match, so Bea's remains are not found by the
    // searches below.
    const int32_t elsewhere[4] = {4, 2, 10, 12};
    world.AddFallenAdventurer("Aldo", place, kUnique);
    world.AddFallenAdventurer("Bea", elsewhere, -1);

    EXPECT_TRUE(world.SearchFallenAdventurers(place));
    CString name;
    items.GetItemName(name, kUnique);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "ShowMessage(確定|有一個被認為是探險者的屍體。遺物上判讀出來的名字是「Aldo」。)",
                              "ShowMessage(確定|遺物當中還有能用的東西。)",
                              "ShowMessage(確定|" + std::string(name) + "到手了。)",
                          }));
    EXPECT_EQ(world.WonItemsPool[0].Id, kUnique);
    EXPECT_EQ(world.FallenAdventurers[0].ItemId, -1);

    CallLog().clear();
    // The result tells whether an item was handed over, not whether remains were found: the body
    // is still reported, but its item is gone.
    EXPECT_FALSE(world.SearchFallenAdventurers(place));
    EXPECT_EQ(Messages().size(), 1u);  // the remains are still there
}

TEST_F(WorldItemsTest, RemainsKeepAnItemThatIsBackInTheWorldOrHasNoRoom)
{
    const int32_t place[4] = {4, 2, 10, 11};
    world.AddFallenAdventurer("Aldo", place, kUnique);
    // With the unique item present elsewhere, handing it out again would make a second copy.
    items.SetItemPresent(kUnique, 1);
    EXPECT_FALSE(world.SearchFallenAdventurers(place));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(world.FallenAdventurers[0].ItemId, kUnique);

    // The item is free again, so the full pool is now the only reason to refuse. A refusal must
    // also leave it unmarked, or it could never be given later.
    items.SetItemPresent(kUnique, 0);
    FillPool();
    CallLog().clear();
    EXPECT_FALSE(world.SearchFallenAdventurers(place));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(world.FallenAdventurers[0].ItemId, kUnique);
    EXPECT_EQ(items.IsItemPresent(kUnique), 0);
}

TEST_F(WorldItemsTest, ARegisteredItemIsSoughtAfterAYearUnlessAnotherIsAstir)
{
    world.TrackedState[0] = 0;
    // The day makes it 351, fourteen days short of 365, and the news lasts those fourteen days.
    world.TrackedTimer[0] = 350;
    Days(1);
    EXPECT_EQ(News(), std::vector<std::string>{"最近世界的平衡好像出現微妙的裂痕。"});
    EXPECT_EQ(FirstNewsTerms(), std::make_pair(65, 14));
    world.TrackedTimer[0] = 364;
    world.TrackedState[4] = 1;  // item 257 is sought
    MakePlayer(10, 0);
    roster.AddItemById(10, 257, 0);
    Days(1);
    EXPECT_EQ(world.TrackedState[0], 0);
    // A year is complete, but another item is already sought, so the timer falls back by 30 to 60
    // days and the item tries again later.
    EXPECT_GE(world.TrackedTimer[0], 365 - 60);
    EXPECT_LE(world.TrackedTimer[0], 365 - 30);

    world.TrackedState[4] = -1;
    world.TrackedTimer[0] = 364;
    Days(1);
    // With no other item astir, the same step from 364 to 365 moves the state from 0 to 1 and
    // restarts the timer.
    EXPECT_EQ(world.TrackedState[0], 1);
    EXPECT_EQ(world.TrackedTimer[0], 0);
}

TEST_F(WorldItemsTest, AHeldItemThePlayerDoesNotCarryIsTakenFromItsHolder)
{
    MakePlayer(10, 0);
    MakeAdventurer(roster, 20);
    roster.AddItemById(20, 427, 0);
    roster.AddItemById(10, 423, 0);
    world.TrackedState[1] = 2;  // 427, with adventurer 20
    world.TrackedState[3] = 2;  // 423, with the player
    // Each held item adds one to the danger, on top of one for every full 300 of chaos.
    EXPECT_EQ(world.GetDangerLevel(), world.Forces[ForceChaos] / 300 + 2);
    Days(1);
    EXPECT_FALSE(roster.HasItem(20, 427, 1));
    EXPECT_EQ(items.IsItemPresent(427), 0);
    // The loss also ends the tracking, so the item must be registered anew before it can be sought
    // again.
    EXPECT_EQ(world.GetTrackedItemState(427), -1);
    EXPECT_EQ(world.TrackedTimer[1], 0);
    EXPECT_TRUE(roster.HasItem(10, 423, 1));
    EXPECT_TRUE(world.IsTrackedItemHeld(423));

    // Nobody carries it: the house has it no more either.
    EXPECT_FALSE(world.RemoveItemFromHolder(427));
    // The direct call takes the item even from the player; it is only the daily step that spares
    // him.
    EXPECT_TRUE(world.RemoveItemFromHolder(423));
    EXPECT_EQ(world.GetTrackedItemState(1), -1);  // not tracked
}

TEST_F(WorldItemsTest, TheDangerOfTheRoadsIsCappedAtFive)
{
    world.Forces[ForceChaos] = 1000;
    world.DemonRevived[0] = world.DemonRevived[3] = 1;
    world.TrackedState[2] = 2;
    EXPECT_EQ(world.GetDangerLevel(), 5);  // 3 + 2 + 1
    // Chaos is divided in whole numbers, so 299 adds nothing and the two demons and the held item
    // make 3.
    world.Forces[ForceChaos] = 299;
    EXPECT_EQ(world.GetDangerLevel(), 3);
}

}  // namespace
