// Town life: prices, shop stock, influence and ownership, hero points,
// wanted notices, special dungeons, and ten years of days that keep every
// town within its rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <set>
#include <vector>

#include "adventure/town_manager.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/world.h"
#include "tests/adventure/town_fixture.h"

namespace {

// The first catalogue item that is not unique and whose category is the one
// given.
int FirstItemOfCategory(const CItemCatalog& items, int category)
{
    for (int id = 0; id <= kLastItemId; ++id) {
        ItemRecord record;
        items.GetItemRecord(record, id);
        // Id -1 marks an empty catalogue entry. Unique items are left out because their price
        // ignores the town's rate and the world's forces, which would spoil the price cases.
        if (record.Id != -1 && record.Category == category && record.Unique != 1)
            return id;
    }
    return -1;
}

// Serves the price case with category -1. The lowest id marked unique is returned, or -1 if the
// catalogue has none.
int FirstUniqueItem(const CItemCatalog& items)
{
    for (int id = 0; id <= kLastItemId; ++id) {
        ItemRecord record;
        items.GetItemRecord(record, id);
        if (record.Id != -1 && record.Unique == 1)
            return id;
    }
    return -1;
}

// One row of the price table. The two factors are written out by hand instead of being worked out
// from rate and forces, so the table states the expected rule independently: the unique item has a
// rate of 145 but a rateFactor of 100.
struct PriceCase {
    int category;  // of the item priced; -1 a unique item
    int rate;
    int weaponForce;
    int magicForce;
    int rateFactor;   // percent applied first
    int forceFactor;  // percent applied second
};

// The shops' category order.
const int kCategoryOrder[] = {0,  1,  2,  3,  10, 20, 30,  40,  41,  42,  43,  44,  45,  46, 50,
                              60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 200};

// Turns a category into its position in the shops' order, so that two categories can be compared:
// 10 gives 4 and 20 gives 5. A category not in the list gives the length of the list and so ranks
// behind all the others.
int OrderOf(int category)
{
    const auto at = std::find(std::begin(kCategoryOrder), std::end(kCategoryOrder), category);
    return static_cast<int>(at - std::begin(kCategoryOrder));
}

// Collects the filled entries in their stored order, which lets the callers check sorting and
// duplicates. The size in the parameter is not enforced by the language, so the caller must pass
// at least 256 entries.
std::vector<int> Listed(const int32_t list[256])
{
    std::vector<int> ids;
    for (int i = 0; i < 256; ++i) {
        if (list[i] != -1)
            ids.push_back(list[i]);
    }
    return ids;
}

}  // namespace

TEST_F(TownTest, PricesFollowTheTownsRateAndTheWorldsForces)
{
    // The force factors in these rows fit 250 less a fifth of the force: 0 gives 250, 500 gives
    // 150 and 1000 gives 50.
    const PriceCase cases[] = {
        {0, 100, 1000, 500, 100, 50},   // a weapon: a force of 1000 halves the price
        {0, 100, 0, 500, 100, 250},     // and 0 makes it 2.5 times
        {0, 122, 500, 0, 122, 150},
        {40, 100, 0, 1000, 100, 50},    // magic goods follow the magic force
        {40, 89, 1000, 0, 89, 250},
        {100, 145, 0, 0, 145, 100},     // other goods follow neither
        {-1, 145, 0, 0, 100, 100},      // a unique item keeps the catalogue's price
    };
    for (const PriceCase& c : cases) {
        const int id = c.category < 0 ? FirstUniqueItem(items) : FirstItemOfCategory(items, c.category);
        ASSERT_NE(id, -1) << c.category;
        ItemRecord record;
        items.GetItemRecord(record, id);
        const unsigned base = static_cast<unsigned>(items.ComputePrice(record));
        // Rate and both forces are set anew for every case, so no row depends on the one before
        // it.
        towns.Town(3).PriceRate = c.rate;
        world.Forces[ForceWeapon] = c.weaponForce;
        world.Forces[ForceMagic] = c.magicForce;
        // Each factor is followed by its own division, and the order matters because fractions are
        // lost each time. A base of 10 at 89 and 250 percent gives 8 and then 20, where a single
        // division at the end would give 22.
        const unsigned expected = base * c.rateFactor / 100 * c.forceFactor / 100;
        EXPECT_EQ(towns.GetItemPriceById(3, id), static_cast<int>(expected)) << c.category << " " << c.rate;
    }
}

TEST_F(TownTest, PriceRatesFollowTheCalendarAndTheFairyLandIsFixed)
{
    test.SetDate(975, 3, 1);
    towns.UpdatePriceRate(0);  // n = 978: (table[2] + table[9]) / 2
    // The two table values add up to 226, so the rate is 113 percent.
    EXPECT_EQ(towns.Town(0).PriceRate, (131 + 95) / 2);
    // The date is still the same, yet town 16 gets 100, the rate that leaves a price as it is.
    towns.UpdatePriceRate(16);
    EXPECT_EQ(towns.Town(16).PriceRate, 100);
}

TEST_F(TownTest, ShopsStockByNationLevelInCategoryOrder)
{
    for (int town = 0; town < kTownTotal; ++town) {
        const TownRecord& record = towns.Town(town);
        for (const ShopBlock* shop : {&record.WeaponShop, &record.ItemShop, &record.Temple}) {
            const std::vector<int> ids = Listed(shop->Stock);
            if (shop->Present == -1 && town != 16) {  // the fairy land sells through its weapon shop's list
                EXPECT_TRUE(ids.empty()) << town;
            }
            // Neighbours are compared, starting at the second entry, so lists with no items or one
            // item pass without a comparison.
            for (size_t i = 1; i < ids.size(); ++i) {
                ItemRecord a, b;
                items.GetItemRecord(a, ids[i - 1]);
                items.GetItemRecord(b, ids[i]);
                ASSERT_LE(OrderOf(a.Category), OrderOf(b.Category)) << town;
                // Price orders the items only within one category; a dearer item may stand before
                // a cheaper one of a later category.
                if (a.Category == b.Category) {
                    EXPECT_LE(items.ComputePrice(a), items.ComputePrice(b)) << town;
                }
            }
        }
    }
    // The weapon shop: every nation's level must reach the item's.
    TownRecord& record = towns.Town(0);
    const int owner = record.Nation;
    // With every other nation at 0, an item that asks for a level from any of them cannot be
    // stocked, and the owner's influence alone sets the limit: 1000 / 101 is 9 and 1000 / 100 is
    // 10.
    for (int& value : record.Influence)
        value = 0;
    record.Influence[owner] = 1000;  // level 9 at the weapon shop and temple, 10 at the item shop
    towns.RebuildShopStock(0);
    for (int id : Listed(record.WeaponShop.Stock)) {
        ItemRecord item;
        items.GetItemRecord(item, id);
        // The levels of all four nations are checked, since a single one out of reach must keep
        // the item out of the weapon shop.
        for (int nation = 0; nation < 4; ++nation)
            EXPECT_LE(item.NationLevel[nation], nation == owner ? 9 : 0) << id;
        EXPECT_NE(item.Unique, 1);
    }
    for (int id = 0; id < 256; ++id) {
        ItemRecord item;
        items.GetItemRecord(item, id);
        // The place of an id within its block of 64 decides which shop may hold it. Id 90 has k =
        // 26 and can be goods, id 100 has k = 36 and can be in the temple, and id 200 has k = 8
        // and belongs to neither.
        const int k = id % 64;
        const int level = item.NationLevel[owner];
        const bool inGoods = std::count(record.ItemShop.Stock, record.ItemShop.Stock + 256, id) > 0;
        const bool inTemple = std::count(record.Temple.Stock, record.Temple.Stock + 256, id) > 0;
        // Empty entries, category 200 and unique items stay out whatever their level. The checks
        // below compare for equality, so an item missing from a list fails just as one wrongly
        // present does.
        const bool stockable = item.Id != -1 && item.Category != 200 && item.Unique != 1;
        if (k >= 24 && k < 32)
            EXPECT_EQ(inGoods, stockable && level >= 1 && level <= 10) << id;
        else if (k >= 32 && k < 48)
            EXPECT_EQ(inTemple, stockable && level >= 1 && level <= 9) << id;
        else
            EXPECT_FALSE(inGoods || inTemple) << id;
    }
}

// The weapon shop and the temple take a nation's level as its influence over
// 101 (the item shop's goods over 100): 100 is level 0 there, 101 level 1.
TEST_F(TownTest, TheWeaponShopAndTempleLevelIsTheInfluenceOver101)
{
    TownRecord& record = towns.Town(0);
    const int owner = record.Nation;
    struct Stock {
        std::vector<int> weapons, goods, temple;
    };
    // Each call clears all four influences, sets the owner's and rebuilds the stock. The ids are
    // returned as copies because the next call overwrites the town's lists, and the four results
    // are compared only after the last rebuild.
    const auto stockAt = [&](int influence) {
        for (int& value : record.Influence)
            value = 0;
        record.Influence[owner] = influence;
        towns.RebuildShopStock(0);
        return Stock{Listed(record.WeaponShop.Stock), Listed(record.ItemShop.Stock), Listed(record.Temple.Stock)};
    };
    // The search starts at 0, so an empty list and a list of level 0 items give the same answer.
    // That is why the temple at influence 100 is checked for being empty instead.
    const auto highestLevel = [&](const std::vector<int>& ids) {
        int highest = 0;
        for (int id : ids) {
            ItemRecord item;
            items.GetItemRecord(item, id);
            highest = std::max(highest, item.NationLevel[owner]);
        }
        return highest;
    };
    // The values lie on both sides of each step: 100 / 101 is 0, 101 / 101 and 201 / 101 are 1,
    // and 202 / 101 is 2. For the goods 100 / 100 is already 1.
    const Stock at100 = stockAt(100), at101 = stockAt(101), at201 = stockAt(201), at202 = stockAt(202);
    EXPECT_TRUE(at100.temple.empty()) << "influence 100 is level 0 at the temple";
    EXPECT_EQ(highestLevel(at100.weapons), 0) << "influence 100 is level 0 at the weapon shop";
    EXPECT_EQ(highestLevel(at100.goods), 1) << "influence 100 is level 1 for the goods";
    EXPECT_EQ(highestLevel(at101.temple), 1) << "influence 101 is level 1 at the temple";
    EXPECT_EQ(highestLevel(at101.weapons), 1) << "influence 101 is level 1 at the weapon shop";
    EXPECT_EQ(highestLevel(at201.temple), 1) << "influence 201 is still level 1 at the temple";
    EXPECT_EQ(highestLevel(at202.temple), 2) << "influence 202 is level 2 at the temple";
}

TEST_F(TownTest, TheFairyLandSellsFromItsOwnList)
{
    // The only ids that town 16 may offer; each rebuild must show between one and thirteen of
    // them.
    const std::vector<int> fairy = {0,   1,   2,   11,  12,  13,  20,  22,  31,  36,  37,  40,
                                    42,  44,  100, 101, 164, 165, 228, 229, 264, 265, 266, 267,
                                    268, 269, 270, 271, 414, 415, 416, 417, 418, 419, 420, 421};
    // The loop does not move the date. It repeats the rebuild twelve times so that the rules are
    // checked on several stocks.
    for (int month = 0; month < 12; ++month) {
        towns.RebuildShopStock(16);
        const std::vector<int> ids = Listed(towns.Town(16).WeaponShop.Stock);
        EXPECT_FALSE(ids.empty());
        EXPECT_LE(ids.size(), 13u);
        for (int id : ids)
            EXPECT_NE(std::find(fairy.begin(), fairy.end(), id), fairy.end()) << id;
        // A set drops repeated ids, so equal sizes mean that no item is offered twice.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    }
}

TEST_F(TownTest, ItemsAddedOneAtATimeAreKeptSortedAndFound)
{
    // The higher id goes in first, so finding 120 ahead of 302 below shows that the list is sorted
    // and not just filled in order of arrival.
    EXPECT_TRUE(towns.AddShopItem(5, FACILITY_ITEM_SHOP, 302));
    EXPECT_TRUE(towns.AddShopItem(5, FACILITY_ITEM_SHOP, 120));
    EXPECT_EQ(items.IsItemPresent(302), 1);
    EXPECT_FALSE(towns.AddShopItem(5, FACILITY_INN, 121));
    // Free entries hold -1 and sort to the front, so two items occupy the last two of the 256
    // places. Code that reads the list must skip the leading -1 entries and not stop at the first
    // one.
    EXPECT_EQ(towns.Town(5).ItemShop.Extra[254], 120);  // empty entries first
    EXPECT_EQ(towns.Town(5).ItemShop.Extra[255], 302);
    EXPECT_EQ(towns.FindTownSellingItem(302), 5);
    EXPECT_TRUE(towns.IsItemInTownShops(5, 120));
    int entry = -1;
    // The shop is the return value, and the place in its list comes back through entry, here 254
    // as found above. Once the item is removed the return value is -1.
    EXPECT_EQ(towns.FindShopOfItem(120, entry), FACILITY_ITEM_SHOP);
    EXPECT_EQ(entry, 254);
    towns.RemoveShopItem(5, FACILITY_ITEM_SHOP, 120);
    EXPECT_FALSE(towns.IsItemInTownShops(5, 120));
    EXPECT_EQ(towns.FindShopOfItem(120, entry), -1);

    // A full list takes nothing more and stays sorted.
    for (int i = 0; i < 256; ++i)
        towns.Town(6).Temple.Extra[i] = 255 - i;
    EXPECT_FALSE(towns.AddShopItem(6, FACILITY_TEMPLE, 7));
    EXPECT_TRUE(std::is_sorted(towns.Town(6).Temple.Extra, towns.Town(6).Temple.Extra + 256));
}

TEST_F(TownTest, LeadingNationAndTheClamp)
{
    TownRecord& record = towns.Town(1);  // size 600, no castle
    record.Nation = NationOfGood;
    record.Influence[0] = record.Influence[1] = record.Influence[2] = record.Influence[3] = 0;
    EXPECT_EQ(towns.GetLeadingNation(1), NationOfGood);  // all 0: its own nation
    // Indexes 1 and 3 tie at 300, and the lower index wins.
    record.Influence[1] = record.Influence[3] = 300;
    EXPECT_EQ(towns.GetLeadingNation(1), NationOfChaos);  // the lower nation of equals
    // One value lies below the floor and one above the town's size of 600: 50 is raised to 101 and
    // 900 is cut to 600. The 101 is the least that the ten-year test below accepts for the owning
    // nation.
    record.Influence[2] = 50;
    record.Influence[3] = 900;
    towns.ClampInfluence();
    EXPECT_EQ(record.Influence[2], 101);
    EXPECT_EQ(record.Influence[3], 600);
    towns.DamageAllTowns();
    // The damage takes this influence from 300 to 100, while the one already at 101 stays there.
    EXPECT_EQ(record.Influence[1], 100);
    EXPECT_EQ(record.Influence[2], 101);
}

TEST_F(TownTest, HeroPointsMarkATownOnce)
{
    MakePlayerIn(2);
    // The return value is the town's mark and not its points: 99 points give 0, and the one that
    // makes 100 gives 100.
    EXPECT_EQ(towns.AddHeroPoints(2, 99), 0);
    EXPECT_EQ(towns.AddHeroPoints(2, 1), 100);
    EXPECT_EQ(towns.Town(2).HeroMark, 1);
    EXPECT_EQ(Count("ShowMessage(達成英雄項目|你成為這個城鎮的正義的英雄!)"), 1);
    // Once the town is marked its points are settled, so even a loss of 500 returns 0 and leaves
    // them at 100.
    EXPECT_EQ(towns.AddHeroPoints(2, -500), 0);
    EXPECT_EQ(towns.Town(2).HeroPoints, 100);
    // The negative side works the same way, and a step past the limit is cut back: -120 is stored
    // as -100.
    EXPECT_EQ(towns.AddHeroPoints(3, -120), -100);
    EXPECT_EQ(towns.Town(3).HeroPoints, -100);
}

TEST_F(TownTest, WantedNoticesRunOutWithTheirMessage)
{
    // One notice has a single day left and the other has 0 days, so one passing day separates a
    // notice that ends from one without a time limit. An ended notice reads as state -1 with 0
    // days.
    towns.SetWanted(9, 1, 1);
    towns.SetWanted(10, 1, 0);
    towns.OnDayPassed();
    EXPECT_EQ(towns.GetWantedState(9), -1);
    EXPECT_EQ(towns.GetWantedDays(9), 0);
    EXPECT_EQ(Count("ShowMessage(確定|流砂之鎮的指名通緝時效到了。)"), 1);
    EXPECT_EQ(towns.GetWantedState(10), 1);  // with 0 days it never counts down
}

TEST_F(TownTest, TheInnChargesBySizeEveryDay)
{
    const int player = MakePlayerIn(2);  // size 900
    // The field is set directly, without SetCurrentFacility, so that only the passing day can
    // touch the player's gold.
    towns.CurrentFacility = FACILITY_INN;
    towns.OnDayPassed();
    // The fee of 18 is a fiftieth of the town's size of 900, taken from the 100000 that
    // MakePlayerIn hands out.
    EXPECT_EQ(roster.Record(player).Gold, 100000 - 18);
}

TEST_F(TownTest, SpecialDungeonsComeAndGoWithTheWorld)
{
    world.DemonRevived[2] = 1;
    world.MonsterReturned[1] = 1;
    world.HeirTrialDays[3] = 10;
    towns.UpdateSpecialDungeons();
    // Counts the towns from 0 to 15 that have the dungeon in the given slot. The lair in slot 5
    // may land in any town, so the test asks for exactly one holder instead of naming the town.
    const auto holding = [&](int slot, int dungeon) {
        int count = 0;
        for (int town = 0; town < 16; ++town)
            count += towns.TownDungeonTable[town][slot] == dungeon ? 1 : 0;
        return count;
    };
    EXPECT_EQ(holding(5, 54), 1);
    // This dungeon and the one in the next check have a fixed place, the castle town of the nation
    // whose index was set above, each in its own slot.
    EXPECT_EQ(towns.TownDungeonTable[towns.FindCastleTown(1)][4], 59);
    EXPECT_EQ(towns.TownDungeonTable[towns.FindCastleTown(3)][6], 51);
    world.DemonRevived[2] = 0;
    // An heir's trial is switched off with -1, whereas a revived demon is switched off with 0. The
    // next update must clear both dungeons from the table.
    world.HeirTrialDays[3] = -1;
    towns.UpdateSpecialDungeons();
    EXPECT_EQ(holding(5, 54), 0);
    EXPECT_EQ(holding(6, 51), 0);

    // With every town's slot taken a lair finds no place, and the draw ends.
    for (int town = 0; town < 16; ++town)
        towns.TownDungeonTable[town][5] = 57;
    world.WorldDestroyerDays = 10;
    // Index 0 calls for dungeon 52, as index 2 called for 54 above. Since slot 5 holds 57
    // everywhere, the update has to return with 52 unplaced.
    world.DemonRevived[0] = 1;
    towns.UpdateSpecialDungeons();
    EXPECT_EQ(holding(5, 52), 0);
}

TEST_F(TownTest, TenYearsKeepEveryTownWithinItsRules)
{
    for (int day = 0; day < 3650; ++day) {
        world.DayTick(0);
        ASSERT_LE(towns.NewsCount, kNewsSlots);
        // The news limit is checked daily, the costlier checks on the 6th of each month, which
        // makes about 120 rounds in the ten years.
        if (world.Date.Day != 6)
            continue;
        for (int town = 0; town < kTownTotal; ++town) {
            const TownRecord& record = towns.Town(town);
            if (town < 16) {
                // Nation is used as an index into Influence, so it must stay within the four
                // nations. At 101 or more the owner keeps at least level 1 in the weapon shop and
                // the temple.
                ASSERT_GE(record.Influence[record.Nation], 101) << town;
                for (int value : record.Influence)
                    ASSERT_TRUE(value >= 0 && value <= record.SizeClass) << town;
                ASSERT_TRUE(record.Population >= 0 && record.Population <= 9999) << town;
            } else {
                // Town 16 is held to a narrow population range of its own, and the influence rules
                // are not applied to it.
                ASSERT_TRUE(record.Population >= 100 && record.Population <= 200);
            }
            for (const ShopBlock* shop : {&record.WeaponShop, &record.ItemShop, &record.Temple}) {
                const std::vector<int> ids = Listed(shop->Stock);
                ASSERT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << town;
            }
        }
        int filled = 0;
        // A chance of -1 marks a free news slot. NewsCount is kept separately from the slots, so
        // adding or dropping news must change both together or the two disagree here.
        for (int slot = 0; slot < kNewsSlots; ++slot)
            filled += towns.NewsChance[slot] != -1 ? 1 : 0;
        ASSERT_EQ(filled, towns.NewsCount);
    }
    // These four towns must still have their castles after all the changes of ten years.
    for (int town : {0, 4, 8, 12})
        EXPECT_TRUE(towns.HasCastle(town));
}
