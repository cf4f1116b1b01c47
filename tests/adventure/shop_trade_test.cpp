// Buying and selling in the town shops.
#include <gtest/gtest.h>

#include <initializer_list>

#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"

namespace {

// Ids run up to and including kLastItemId, and the lowest match wins. A record whose Id is -1 is
// an empty catalogue entry and is passed over, as are unique items. The result is -1 when nothing
// matches, so a caller must test it before using it as an item.
int FirstOfCategory(const CItemCatalog& items, int category)
{
    for (int id = 0; id <= kLastItemId; ++id) {
        ItemRecord record;
        items.GetItemRecord(record, id);
        if (record.Id != -1 && record.Category == category && !items.IsUniqueItem(id))
            return id;
    }
    return -1;
}

// Searches towns 0 to 15 only, so town 16 is never returned even if it has the facility. The
// answer is -1 when none of them has it.
int TownWith(const CTownManager& towns, int facility)
{
    for (int town = 0; town < 16; ++town)
        if (towns.HasFacility(town, facility)) return town;
    return -1;
}

}  // namespace

using ShopTradeTest = RequestTest;

TEST_F(ShopTradeTest, APurchaseNeedsTheGoldAndRoomAndThenLooksForDoneRequests)
{
    EmptyBag(kPlayer);
    // The price is read from the same town that does the selling, so one coin less and the exact
    // sum test both sides of the limit.
    const int price = towns.GetItemPriceById(0, 10);
    roster.SetGold(kPlayer, price - 1);
    EXPECT_FALSE(roster.BuyItemById(0, FACILITY_WEAPON_SHOP, kPlayer, 10));
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    roster.SetGold(kPlayer, price);
    // The request names item 10 and is already in action before the purchase. No other call comes
    // between, so its change to ScenarioAchieved must come out of BuyItemById itself.
    const int i = AddRequest(20, ScenarioInAction, kPlayer, -1, 10);
    EXPECT_TRUE(roster.BuyItemById(0, FACILITY_WEAPON_SHOP, kPlayer, 10));
    EXPECT_EQ(roster.GetGold(kPlayer), 0);
    EXPECT_EQ(Rec(i).State, ScenarioAchieved);
    // These additions leave the bag without room. The gold is then put back to the full price, so
    // the refusal that follows can only be about room, and the unchanged gold shows that a refused
    // purchase costs nothing.
    for (int k = 0; k < 15; ++k)
        roster.AddItemById(kPlayer, 1, 0);
    roster.SetGold(kPlayer, price);
    EXPECT_FALSE(roster.BuyItemById(0, FACILITY_WEAPON_SHOP, kPlayer, 10));
    EXPECT_TRUE(Logged("ShowCannotAddMore"));
    EXPECT_EQ(roster.GetGold(kPlayer), price);
}

TEST_F(ShopTradeTest, SellingPaysHalfThePriceUpToTheCapAndTellsTheRequests)
{
    EmptyBag(kPlayer);
    roster.AddItemById(kPlayer, 10, 0);
    const int i = AddRequest(0, ScenarioInAction, kPlayer, -1, 10);
    const int next = AddRecord(Rec(i).ScenarioId, 1, 5, 0, ScenarioOffered);
    // The outcome for a sold item points to step 5, the number given to the record added just
    // above. The sale is therefore seen as that record going from ScenarioOffered to
    // ScenarioFailed.
    Rec(i).Outcomes[OutcomeItemSold].EndSteps[0] = 5;
    // One coin below the cap, so a payment of two or more would pass it. The equality below shows
    // that the excess is dropped and the sale still goes through.
    roster.SetGold(kPlayer, CCharRoster::kMaxGold - 1);
    roster.SellItem(0, FACILITY_WEAPON_SHOP, kPlayer, 0);
    EXPECT_EQ(roster.GetGold(kPlayer), CCharRoster::kMaxGold);
    EXPECT_FALSE(roster.HasItem(kPlayer, 10, 1));
    EXPECT_EQ(Rec(next).State, ScenarioFailed);
    roster.SellItem(0, FACILITY_WEAPON_SHOP, kPlayer, 0);  // an empty slot
    EXPECT_EQ(roster.GetGold(kPlayer), CCharRoster::kMaxGold);
}

TEST_F(ShopTradeTest, AMagicUserKeepsOneOfEachMediumAndAWarriorSellsThemAll)
{
    const int medium = FirstOfCategory(items, CategoryMagicMedium);
    const int town = TownWith(towns, FACILITY_TEMPLE);
    ASSERT_NE(medium, -1);
    ASSERT_NE(town, -1);
    const int mage = Adventurer();
    const int warrior = Adventurer(mage + 1);
    // Both get the same town, second class and three copies of the medium. The first class, set
    // after the loop, is the difference under test, and it shows that a second class of warrior
    // does not make the mage sell the last medium.
    for (int who : {mage, warrior}) {
        EmptyBag(who);
        roster.Record(who).CurrentTown = town;
        roster.Record(who).SecondClass = ClassWarrior;
        for (int k = 0; k < 3; ++k)
            roster.AddItemById(who, medium, 0);
    }
    roster.Record(mage).FirstClass = ClassMagic;
    roster.Record(warrior).FirstClass = ClassWarrior;
    const int gold = roster.GetGold(warrior);
    roster.SellSurplusItems(mage);
    roster.SellSurplusItems(warrior);
    int kept = 0;
    for (const ItemRecord& item : roster.Record(mage).Items)
        kept += item.Id == medium ? 1 : 0;
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(roster.HasItem(warrior, medium, 1));
    // The halving rounds down for each item before the three are added up: at a price of 25 each
    // brings 12, so the sum is 36 and not 37.
    EXPECT_EQ(roster.GetGold(warrior), gold + 3 * (towns.GetItemPriceById(town, medium) / 2));
}
