/*
 * Exercises the 16 slots of an adventurer's bag and the positions in which items are worn. A worn
 * position holds a bag slot, not an item id, so sorting and removing must keep the two in step,
 * and the tests look up a worn item through its position. SetItemAt puts an item in a chosen slot
 * without sorting, while AddItemById and AddItem leave the bag sorted. Attack, defence and magic
 * defence follow from what is worn and change with it. Tests that compare the call log clear it
 * first where their set-up has written to it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

namespace {

// A carried item with the values a test cares about.
ItemRecord Item(int id, int category, int slot = EquipNone, int condition = 0)
{
    // The other fields start at 0, so a test sees no powers or bonuses but those it adds itself.
    ItemRecord item = {};
    item.Id = id;
    item.Category = category;
    item.EquipSlot = slot;
    item.Condition = condition;
    return item;
}

std::vector<int> CarriedIds(const CharRecord& c)
{
    // Empty slots are included as -1, so an expected list has to name all 16 slots.
    std::vector<int> ids;
    for (const ItemRecord& item : c.Items)
        ids.push_back(item.Id);
    return ids;
}

}  // namespace

TEST_F(RosterTest, BagStaysSortedAndWornPositionsFollowTheirItems)
{
    CharRecord& c = Add(8);
    roster.SetItemAt(8, 0, Item(26, CategoryHealPotion));
    roster.SetItemAt(8, 1, Item(20, CategoryArmour, EquipArmour, 20));
    roster.SetItemAt(8, 3, Item(0, CategorySmallWeapon, EquipOneHanded, 5));
    roster.SetItemAt(8, 4, Item(13, CategoryShield, EquipShield, 5));
    roster.SetItemAt(8, 5, Item(2, CategorySmallWeapon, EquipOneHanded, 9));
    roster.SetItemAt(8, 6, Item(7, CategoryLargeWeapon, EquipTwoHanded, 7));
    roster.SetItemAt(8, 7, Item(32, CategoryMagicMedium));
    // These name slots before the sort: slot 3 holds item 0 and slot 1 holds item 20. The sort
    // moves the items to slots 2 and 4, and the positions must follow.
    c.Equipment[PosWeapon] = 3;
    c.Equipment[PosArmour] = 1;
    roster.SortInventory(8);
    // Category / 10 first, then the better condition; empty slots last.
    const std::vector<int> expected = {2, 7, 0, 13, 20, 32, 26, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Small and large weapons fall into one group, so condition alone orders items 2, 7 and 0: 9,
    // 7, 5. The armour's better condition of 20 doesn't lift it over the shield, which belongs to
    // an earlier group.
    EXPECT_EQ(CarriedIds(c), expected);
    EXPECT_EQ(c.Items[c.Equipment[PosWeapon]].Id, 0);
    EXPECT_EQ(c.Items[c.Equipment[PosArmour]].Id, 20);
    EXPECT_EQ(c.Equipment[PosShield], -1);
}

TEST_F(RosterTest, AddedItemIsFoundWhereTheSortPutIt)
{
    CharRecord& c = Add(8);
    roster.SetItemAt(8, 0, Item(26, CategoryHealPotion));
    // The slot returned is the one after the sort: the weapon goes ahead of the potion, which
    // moves to slot 1. The third argument ends up in the item's Flags.
    const int slot = roster.AddItemById(8, 2, 1);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(c.Items[0].Id, 2);
    EXPECT_EQ(c.Items[0].Flags, 1);  // the mark
    EXPECT_EQ(c.Items[1].Id, 26);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"CScenarioManager::CheckItemsObtained"});

    // A unique item is marked present in the world while carried.
    const int crown = roster.AddItemById(8, 46, 0);
    EXPECT_EQ(c.Items[crown].Id, 46);
    EXPECT_EQ(items.IsItemPresent(46), 1);
    roster.RemoveItemAt(8, crown);
    EXPECT_EQ(items.IsItemPresent(46), 0);
    EXPECT_FALSE(roster.HasItem(8, 46, 1));
}

TEST_F(RosterTest, SeventeenthItemIsRefused)
{
    CharRecord& c = Add(8);
    for (int i = 0; i < 16; ++i)
        ASSERT_NE(roster.AddItemById(8, i, 0), -1);
    // Copied once the bag is full, so that the memcmp below finds a change in any field of the
    // record, not just in the items.
    const CharRecord before = c;
    CallLog().clear();
    EXPECT_EQ(roster.FindFreeItemSlot(8), -1);
    EXPECT_EQ(roster.AddItemById(8, 20, 0), -1);
    EXPECT_EQ(std::memcmp(&before, &c, sizeof c), 0);
    EXPECT_TRUE(CallLog().empty());
}

TEST_F(RosterTest, RemovingAWornItemTakesItOffFirst)
{
    CharRecord& c = Add(8);
    c.Ability[AbilityStrength] = 40;
    roster.AddItemById(8, 2, 0);  // long sword, attack 13
    roster.AddItemById(8, 2, 0);
    roster.EquipItem(8, 0);
    // 13 from the sword and half of strength 40.
    EXPECT_EQ(c.AttackPower, 13 + 20);

    // By id: the unworn one goes first; the worn one only when asked.
    EXPECT_EQ(roster.RemoveItemById(8, 2, 0), 1);
    EXPECT_EQ(c.Equipment[PosWeapon], 0);
    // The last argument says whether a worn item counts. With 0 the sword left in slot 0 is hidden
    // from both removal and HasItem; with 1 it is found, taken off and removed.
    EXPECT_EQ(roster.RemoveItemById(8, 2, 0), 0);
    EXPECT_TRUE(roster.HasItem(8, 2, 1));
    EXPECT_FALSE(roster.HasItem(8, 2, 0));
    EXPECT_TRUE(roster.IsItemEquipped(8, 2));
    EXPECT_EQ(roster.RemoveItemById(8, 2, 1), 1);
    EXPECT_EQ(c.Equipment[PosWeapon], -1);
    // Just 40 / 2 is left, so the values were computed again once the sword was off.
    EXPECT_EQ(c.AttackPower, 20);
    EXPECT_EQ(c.Items[0].Id, -1);
    EXPECT_EQ(c.Items[0].Category, CategoryEmpty);
}

TEST_F(RosterTest, CarriedItemsWeaponAndKeys)
{
    CharRecord& c = Add(8);
    ItemRecord out;
    roster.GetWeapon(out, 8);
    // With no weapon worn the caller still gets a usable record, item 272 for bare hands. An item
    // that isn't carried comes back with an Id of -1 instead.
    EXPECT_EQ(out.Id, 272);
    EXPECT_STREQ(out.Name, "空手");
    roster.GetCarriedItem(out, 8, 2);
    EXPECT_EQ(out.Id, -1);

    roster.AddItemById(8, 2, 0);
    roster.SetItemAt(8, 1, Item(24, CategoryKey));
    roster.SetItemAt(8, 2, Item(88, CategoryKey));
    roster.EquipItem(8, 0);
    roster.GetWeapon(out, 8);
    EXPECT_EQ(out.Id, 2);
    roster.GetCarriedItem(out, 8, 88);
    EXPECT_EQ(out.Category, CategoryKey);
    int worn[5];
    roster.GetEquipment(worn, 8);
    EXPECT_EQ(worn[PosWeapon], 0);
    EXPECT_TRUE(roster.IsSlotEquipped(8, 0));
    EXPECT_FALSE(roster.IsSlotEquipped(8, 1));

    CallLog().clear();
    // One call uses up one key: 24 goes and 88 stays.
    roster.ConsumeKey(8);
    EXPECT_FALSE(roster.HasItem(8, 24, 1));
    EXPECT_TRUE(roster.HasItem(8, 88, 1));
    EXPECT_EQ(CallLog().back(), "RefreshWindows(4096)");

    // Clearing the bag must also reset the worn positions, or the weapon would still point at the
    // empty slot 0.
    roster.ClearInventory(8);
    EXPECT_EQ(roster.FindFreeItemSlot(8), 0);
    EXPECT_EQ(c.Equipment[PosWeapon], -1);
    for (const ItemRecord& item : c.Items)
        EXPECT_EQ(item.Id, -1);
}

TEST_F(RosterTest, EquippingFollowsTheTwoHandedAndShieldRules)
{
    // Carried: 0 two-handed, 1 one-handed, 2 shield, 3 helmet, 4 armour,
    // 5 special, 6 natural weapon, 7 not wearable.
    const struct {
        const char* name;
        std::vector<int> equipped;  // slots equipped in this order
        // The bag slots expected in the two positions after the last step, -1 for none.
        int weapon, shield;
        bool lastEquipped;
    } kCases[] = {
        {"two-handed after a shield", {2, 0}, 0, -1, true},
        {"shield after a two-handed weapon", {0, 2}, -1, 2, true},
        {"shield with a one-handed weapon", {1, 2}, 1, 2, true},
        {"one-handed after a two-handed weapon", {0, 1}, 1, -1, true},
        {"natural weapon", {6}, -1, -1, false},
        {"not wearable", {1, 7}, 1, -1, false},
    };
    // The record is made anew for each case, so nothing worn carries over. A two-handed weapon and
    // a shield push each other off and the later one stays. A refused item leaves the others on:
    // in the last case slot 1 remains the weapon.
    for (const auto& c : kCases) {
        CharRecord& r = Add(8);
        roster.SetItemAt(8, 0, Item(7, CategoryLargeWeapon, EquipTwoHanded, 9));
        roster.SetItemAt(8, 1, Item(2, CategorySmallWeapon, EquipOneHanded, 8));
        roster.SetItemAt(8, 2, Item(13, CategoryShield, EquipShield, 5));
        roster.SetItemAt(8, 3, Item(17, CategoryHelmet, EquipHelmet, 3));
        roster.SetItemAt(8, 4, Item(20, CategoryArmour, EquipArmour, 20));
        roster.SetItemAt(8, 5, Item(46, CategoryAmulet, EquipSpecial));
        roster.SetItemAt(8, 6, Item(273, CategorySmallWeapon, EquipNatural));
        roster.SetItemAt(8, 7, Item(26, CategoryHealPotion, EquipNone));
        bool last = false;
        for (int slot : c.equipped)
            last = roster.EquipItem(8, slot);
        EXPECT_EQ(r.Equipment[PosWeapon], c.weapon) << c.name;
        EXPECT_EQ(r.Equipment[PosShield], c.shield) << c.name;
        EXPECT_EQ(last, c.lastEquipped) << c.name;
    }
    CharRecord& r = Add(8);
    roster.SetItemAt(8, 3, Item(17, CategoryHelmet, EquipHelmet, 3));
    roster.SetItemAt(8, 4, Item(20, CategoryArmour, EquipArmour, 20));
    roster.SetItemAt(8, 5, Item(46, CategoryAmulet, EquipSpecial));
    for (int slot : {3, 4, 5})
        EXPECT_TRUE(roster.EquipItem(8, slot));
    EXPECT_EQ(r.Equipment[PosHelmet], 3);
    EXPECT_EQ(r.Equipment[PosArmour], 4);
    EXPECT_EQ(r.Equipment[PosSpecial], 5);
    EXPECT_FALSE(roster.EquipItem(8, 9));  // an empty slot

    // Usability is the catalogue's: a carried copy's usage word is only the
    // mark it was given.
    r.FirstClass = ClassMagic;
    ItemRecord marked = Item(2, CategorySmallWeapon, EquipOneHanded);
    // The wearer is of ClassMagic and the copy carries 0x10000, yet the sword goes on: the copy's
    // Flags must not decide who may wear it.
    marked.Flags = 0x10000;
    roster.SetItemAt(8, 1, marked);
    EXPECT_TRUE(roster.EquipItem(8, 1));
}

TEST_F(RosterTest, EquipmentChangesRefreshThePartyAndTheDungeon)
{
    Add(8);
    Add(9).PartyLink = 8;
    Add(20);
    roster.Record(8).PartyLink = kPartyLeader;
    roster.PlayerIndex = 8;
    // 9 follows the player and 20 belongs to no party, so the same sword on both shows whose
    // equipment refreshes the windows.
    for (int index : {9, 20})
        roster.SetItemAt(index, 0, Item(2, CategorySmallWeapon, EquipOneHanded));

    CallLog().clear();
    roster.EquipItem(9, 0);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"RefreshWindows(16777216)"});
    CallLog().clear();
    roster.EquipItem(20, 0);
    EXPECT_TRUE(CallLog().empty());

    // In the dungeon the effects are updated even for 20, who is outside the party, and even when
    // the call puts nothing on.
    screen.mode = ModeDungeon;
    CallLog().clear();
    roster.EquipItem(20, 5);  // nothing equipped, the effects are updated all the same
    EXPECT_EQ(CallLog(), std::vector<std::string>{"CDungeon::UpdateCarriedItemEffects"});
    CallLog().clear();
    // The argument is a kind of equip slot, not a bag slot: EquipNatural clears the weapon
    // position, which held the sword in slot 0.
    roster.UnequipSlot(9, EquipNatural);
    const std::vector<std::string> unequip = {"CDungeon::UpdateCarriedItemEffects",
                                              "RefreshWindows(16777216)"};
    // Comparing the whole list also fixes the order: the dungeon's effects come before the
    // refresh.
    EXPECT_EQ(CallLog(), unequip);
    EXPECT_EQ(roster.Record(9).Equipment[PosWeapon], -1);
}

TEST_F(RosterTest, AutoEquipWearsTheBestOfEachPosition)
{
    CharRecord& c = Add(8);
    // The armour in worse condition is added first, so the choice can't come from the order of
    // adding.
    roster.AddItem(8, Item(20, CategoryArmour, EquipArmour, 20), 0);
    roster.AddItem(8, Item(21, CategoryArmour, EquipArmour, 30), 0);
    roster.AddItem(8, Item(7, CategoryLargeWeapon, EquipTwoHanded, 9), 0);
    roster.AddItem(8, Item(13, CategoryShield, EquipShield, 5), 0);
    roster.AddItem(8, Item(17, CategoryHelmet, EquipHelmet, 3), 0);
    roster.AutoEquip(8);
    // The sorted bag: 7, 13, 17, 21, 20. The shield, worn first, gives way to
    // the two-handed weapon of the lower slot.
    EXPECT_EQ(c.Items[c.Equipment[PosArmour]].Id, 21);
    EXPECT_EQ(c.Items[c.Equipment[PosWeapon]].Id, 7);
    EXPECT_EQ(c.Equipment[PosShield], -1);
    EXPECT_EQ(c.Items[c.Equipment[PosHelmet]].Id, 17);

    // With a one-handed weapon as well, the better two-handed one still wins.
    roster.AddItem(8, Item(2, CategorySmallWeapon, EquipOneHanded, 8), 0);
    // The bag is now 7, 2, 13, 17, 21, 20. Slots are worn from the last to the first, so 2 goes on
    // with the shield and then 7 replaces both.
    roster.AutoEquip(8);
    EXPECT_EQ(c.Items[c.Equipment[PosWeapon]].Id, 7);
    EXPECT_EQ(c.Equipment[PosShield], -1);
    // A better one-handed weapon is worn last, but the shield was taken off
    // by the two-handed weapon on the way.
    roster.AddItem(8, Item(0, CategorySmallWeapon, EquipOneHanded, 10), 0);
    // The weapons now stand as 0, 7, 2 with conditions 10, 9, 8. The shield has had its turn
    // before 7 takes it off, and nothing puts it back when 0 replaces 7.
    roster.AutoEquip(8);
    EXPECT_EQ(c.Items[c.Equipment[PosWeapon]].Id, 0);
    EXPECT_EQ(c.Equipment[PosShield], -1);
}

TEST_F(RosterTest, CombatValuesFromTheWornItems)
{
    CharRecord& c = Add(8);
    c.Ability[AbilityStrength] = 60;
    c.Alignment[AlignOrder] = 0;
    c.Alignment[AlignChaos] = 100;
    c.Alignment[AlignGood] = 30;
    c.Alignment[AlignEvil] = 70;
    roster.RecalcCombatValues(8);
    // f(v) = v / 2 - v x v x 24 / 10,000 + 13
    EXPECT_EQ(c.MagicDefence[0], 39);  // from chaos 100
    EXPECT_EQ(c.MagicDefence[1], 13);  // from order 0
    EXPECT_EQ(c.MagicDefence[2], 37);  // from evil 70: 35 - 11 + 13
    EXPECT_EQ(c.MagicDefence[3], 26);  // from good 30: 15 - 2 + 13
    // Without items, attack is strength / 2 and defence is strength / 4.
    EXPECT_EQ(c.AttackPower, 30);
    EXPECT_EQ(c.DefencePower, 15);

    ItemRecord sword = Item(kItemDragonAbyssSword, CategorySmallWeapon, EquipOneHanded);
    // A value that must disappear: for this sword, equipping replaces it with 100 minus the
    // strength. The sword's own bonus of 10 doesn't enter that sum, or the result would be 30 and
    // not 40.
    sword.AttackPower = 500;
    sword.StrengthenLevel = 2;
    sword.AbilityBonus[AbilityStrength] = 10;
    sword.Enhancement[1] = 50;  // a weapon's enhancements don't defend
    ItemRecord armour = Item(20, CategoryArmour, EquipArmour, 20);
    armour.DefencePower = 20;
    armour.StrengthenLevel = 3;
    armour.Enhancement[1] = 70;  // magic defence 0: 39 + 70 is cut to 99
    // The indexes don't match those of the defences: enhancement 0 adds to magic defence 1, 1 to
    // 0, and 2 to 3. So 13 + 4 = 17, 26 + 200 is cut to 99, and magic defence 2 keeps its 37.
    armour.Enhancement[0] = 4;
    armour.Enhancement[2] = 200;
    armour.AbilityBonus[AbilityAgility] = -5;
    roster.SetItemAt(8, 0, sword);
    roster.SetItemAt(8, 1, armour);
    roster.EquipItem(8, 0);
    roster.EquipItem(8, 1);
    // The sword's attack is 100 - base strength 60; strengthened by 2 x 5.
    EXPECT_EQ(c.Items[0].AttackPower, 40);
    const int strength = 60 + 10;
    // The strength bonus counts in the share taken from strength: 40 + 10 + 35 = 85. For defence,
    // 70 / 4 is rounded down and three levels of strengthening give 2 each: 20 + 6 + 17 = 43.
    EXPECT_EQ(c.AttackPower, 40 + 10 + strength / 2);
    EXPECT_EQ(c.DefencePower, 20 + 6 + strength / 4);
    EXPECT_EQ(c.EquipmentBonus[AbilityStrength], 10);
    EXPECT_EQ(c.EquipmentBonus[AbilityAgility], -5);
    EXPECT_EQ(c.MagicDefence[0], 99);
    EXPECT_EQ(c.MagicDefence[1], 17);
    EXPECT_EQ(c.MagicDefence[2], 37);
    EXPECT_EQ(c.MagicDefence[3], 99);

    roster.UnequipAll(8);
    EXPECT_EQ(c.AttackPower, 30);
    EXPECT_EQ(c.EquipmentBonus[AbilityStrength], 0);
    EXPECT_EQ(c.MagicDefence[3], 26);
}
