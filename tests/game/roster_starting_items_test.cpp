#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/game/roster_fixture.h"

namespace {

ItemRecord Item(int id, int category, int slot = EquipNone)
{
    ItemRecord item = {};
    item.Id = id;
    item.Category = category;
    item.EquipSlot = slot;
    return item;
}

std::multiset<int> CarriedIds(const CharRecord& c)
{
    std::multiset<int> ids;
    for (const ItemRecord& item : c.Items) {
        if (item.Id != -1)
            ids.insert(item.Id);
    }
    return ids;
}

// The carried items of the media rows (n x 64 + 32-39); the class equipment
// beside them comes from the shopping tables.
std::multiset<int> MediaIds(const CharRecord& c)
{
    std::multiset<int> ids;
    for (int id : CarriedIds(c)) {
        if (id < 256 && id % 64 >= 32 && id % 64 <= 39)
            ids.insert(id);
    }
    return ids;
}

}  // namespace

TEST_F(RosterTest, FirstAdventurerGetsItsNationsItemsAndGold)
{
    CharRecord& c = Add(8);
    c.Nation = 0;
    roster.PlayerIndex = 8;
    roster.AddItemById(8, 58, 0);
    roster.GiveStartingEquipment(8);
    EXPECT_EQ(CarriedIds(c), (std::multiset<int>{1, 20, 25, 26}));
    EXPECT_EQ(items.IsItemPresent(58), 0);
    EXPECT_GE(c.Gold, 3800);
    EXPECT_LE(c.Gold, 4200);
    ASSERT_NE(c.Equipment[PosArmour], -1);
    EXPECT_EQ(c.Items[c.Equipment[PosArmour]].Id, 20);
}

TEST_F(RosterTest, CastersStartWithDistinctMediaOfTheirAlignment)
{
    for (int seed = 1; seed <= 5; ++seed) {
        SeedRandom(seed);
        CharRecord& c = Add(8);
        c.FirstClass = c.SecondClass = ClassMagic;
        c.Alignment[AlignOrder] = 100;  // the draws fall on nation blocks 0 and 2
        c.Alignment[AlignChaos] = 0;
        c.Alignment[AlignGood] = 100;
        c.Alignment[AlignEvil] = 0;
        roster.GiveStartingItems(8);
        const std::multiset<int> ids = MediaIds(c);
        int spells = 0;
        int further = 0;
        for (int id : ids) {
            EXPECT_EQ(ids.count(id), 1u) << id;
            const int block = id / 64;
            const int k = id % 64;
            EXPECT_TRUE(block == 0 || block == 2) << id;
            if (k >= 32 && k <= 36)
                ++spells;
            else if (k == 38 || k == 39)
                ++further;
            else
                ADD_FAILURE() << "unexpected item " << id;
        }
        EXPECT_GE(spells, 8);
        EXPECT_LE(spells, 10);
        EXPECT_GE(further, 1);
        EXPECT_LE(further, 2);
    }

    // A warrior gets no media; a damaged alignment can't steer the draws.
    CharRecord& w = Add(9);
    w.FirstClass = w.SecondClass = ClassWarrior;
    roster.GiveStartingItems(9);
    EXPECT_TRUE(MediaIds(w).empty());
    CharRecord& broken = Add(10);
    broken.FirstClass = ClassPriest;
    broken.SecondClass = ClassThief;
    for (int32_t& value : broken.Alignment)
        value = 0;
    roster.GiveStartingItems(10);
    EXPECT_TRUE(MediaIds(broken).empty());
}

TEST_F(RosterTest, LackingCategoryByClassAndLevel)
{
    CharRecord& c = Add(8);
    c.FirstClass = ClassWarrior;
    c.SecondClass = ClassThief;
    c.Ability[AbilityStrength] = c.Ability[AbilityIntelligence] = c.Ability[AbilityAgility] = 30;  // level 3
    EXPECT_EQ(roster.GetLackingCategory(8), 90);
    roster.SetItemAt(8, 0, Item(26, CategoryHealPotion));
    EXPECT_EQ(roster.GetLackingCategory(8), 80);
    roster.SetItemAt(8, 1, Item(28, CategoryCurePotion));
    // The second class (thief) wants a key and a lamp; the cure potion is
    // already used by the first class.
    EXPECT_EQ(roster.GetLackingCategory(8), 160);
    roster.SetItemAt(8, 2, Item(24, CategoryKey));
    EXPECT_EQ(roster.GetLackingCategory(8), 170);
    roster.SetItemAt(8, 3, Item(25, CategoryLamp));
    EXPECT_EQ(roster.GetLackingCategory(8), 200);

    // From level 7 a warrior wants a full recovery potion and nothing else.
    c.Ability[AbilityStrength] = c.Ability[AbilityIntelligence] = c.Ability[AbilityAgility] = 70;
    EXPECT_EQ(roster.GetLackingCategory(8), 110);
    roster.SetItemAt(8, 0, Item(29, CategoryFullPotion));
    EXPECT_EQ(roster.GetLackingCategory(8), 200);
}

TEST_F(RosterTest, MakingRoomThrowsAwayConsumablesThenCheapMedia)
{
    CharRecord& c = Add(8);
    c.FirstClass = ClassThief;
    for (int slot = 0; slot < 15; ++slot)
        roster.SetItemAt(8, slot, Item(0, CategorySmallWeapon, EquipOneHanded));  // 240 G each
    roster.SetItemAt(8, 15, Item(32, CategoryMagicMedium));                     // 200 G
    EXPECT_FALSE(roster.MakeRoomForItem(8, 0));  // already carries one
    EXPECT_FALSE(roster.MakeRoomForItem(8, 46)); // worth 0 G: nothing is cheaper
    EXPECT_TRUE(roster.MakeRoomForItem(8, 26));  // 200 G: the medium goes
    EXPECT_FALSE(roster.HasItem(8, 32, 1));
    EXPECT_TRUE(roster.MakeRoomForItem(8, 46));  // a free slot now

    // A consumable goes first, whatever its price.
    roster.SetItemAt(8, 15, Item(32, CategoryMagicMedium));
    roster.SetItemAt(8, 3, Item(26, CategoryHealPotion));
    EXPECT_TRUE(roster.MakeRoomForItem(8, 46));
    EXPECT_FALSE(roster.HasItem(8, 26, 1));
    EXPECT_TRUE(roster.HasItem(8, 32, 1));

    // A magic user keeps media and parts with other things; worn ones stay.
    c.FirstClass = ClassMagic;
    roster.SetItemAt(8, 15, Item(32, CategoryMagicMedium));
    roster.SetItemAt(8, 3, Item(0, CategorySmallWeapon, EquipOneHanded));
    for (int slot = 0; slot < 15; ++slot)
        c.Equipment[slot % 5] = slot;  // leaves slots 10-14 worn
    EXPECT_TRUE(roster.MakeRoomForItem(8, 2));
    EXPECT_TRUE(roster.HasItem(8, 32, 1));
    EXPECT_EQ(roster.FindFreeItemSlot(8), 15);

    // The player always finds room.
    roster.PlayerIndex = 9;
    Add(9);
    for (int slot = 0; slot < 16; ++slot)
        roster.SetItemAt(9, slot, Item(0, CategorySmallWeapon));
    EXPECT_TRUE(roster.MakeRoomForItem(9, 0));
}
