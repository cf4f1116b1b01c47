// Buying, the royal weapon dealer's and the vendor's goods, selling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/random.h"
#include "dialogs/shop_buy_page.h"
#include "dialogs/shop_sell_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Drives the buying and selling pages and checks the goods that fill them. A buying page lists the
// stock first and the town's extra articles behind it, each row paired with an id in m_rows;
// buying or stealing resolves the chosen row through those ids. Stock rows stay after a purchase,
// while an extra article leaves both the list and the ids. The selling page pairs its rows with
// bag slots instead, so the ids of the two pages must not be mixed up. Random results are pinned
// by seeding just before the call that draws them.
class TradePagesTest : public FacilityTest {
protected:
    static std::string Row(CListBox& list, int row)
    {
        CString text;
        list.GetText(row, text);
        return std::string(text);
    }
    static CListBox& List(CDialog& page) { return *static_cast<CListBox*>(page.GetDlgItem(1000)); }
    // The buying page of the town's weapon shop with the elven spear (264,
    // unique) in the extra list, as the list's last row; null otherwise.
    CShopBuyPage* OpenWithExtraSpear(int town)
    {
        // Taken out first, because a spear left from an earlier call would otherwise still be in
        // the list when it is added again.
        towns.RemoveShopItem(town, FACILITY_WEAPON_SHOP, 264);
        if (!towns.AddShopItem(town, FACILITY_WEAPON_SHOP, 264)) return nullptr;
        CShopSheet* sheet = OpenFacility(33101);
        if (!sheet) return nullptr;
        CShopBuyPage& page = sheet->m_buyPage;
        // Rows of the extra list carry the item id plus 1000, so 264 shows up as 1264; this offset
        // is what tells an extra article from stock.
        return page.m_rows.count > 0 && page.m_rows.ids[page.m_rows.count - 1] == 1264 ? &page : nullptr;
    }
};

TEST_F(TradePagesTest, TheRoyalDealerOffersWhatTheNationsAllowAndTheFourRoyalArms)
{
    for (int town = 0; town < 16; ++town) {
        MakePlayerIn(town);
        const int nation = towns.GetTownNation(town);
        ShopBlock shop;
        // The same seed for each town makes a failure repeatable.
        SeedRandom(7);
        CShopBuyPage::BuildRoyalStock(shop, town);
        int levels[4];
        towns.GetInfluence(levels, town);
        std::set<int> offered;
        for (int id : shop.Stock) {
            // -1 marks an empty place. The set also folds duplicates, so the checks below look at
            // each id once.
            if (id != -1) offered.insert(id);
        }
        // Each nation has four arms in a row, 28 ids after those of the nation before: nation 2
        // has 382 to 385.
        for (int j = 0; j < 4; ++j) EXPECT_EQ(offered.count(326 + 28 * nation + j), 1u) << town;
        for (int id : offered) {
            // The royal arms would fail the id rule below, since (326 - 302) % 28 is 24, so they
            // are let past it and past the other limits.
            const bool royal = id >= 326 + 28 * nation && id <= 329 + 28 * nation;
            if (royal) continue;
            ItemRecord item;
            items.GetItemRecord(item, id);
            // Up to 255 the ids run in blocks of 64 of which the first 24 qualify: 70 does (6), 90
            // doesn't (26). From 302 to 413 the blocks are 28 long and the first 12 qualify.
            EXPECT_TRUE(id <= 255 ? id % 64 < 24 : id >= 302 && id <= 413 && (id - 302) % 28 < 12) << id;
            EXPECT_NE(item.Unique, 1) << id;
            for (int k = 0; k < 4; ++k) {
                // The town's own nation may be favoured by up to 150.
                const int most = (std::min(levels[k] + (k == nation ? 150 : 0), 1000)) / 101;
                // An influence of 500 allows level 4, or 650 / 101 = 6 for the town's own nation.
                // The cap of 1000 keeps the result at 9 or below.
                EXPECT_LE(item.NationLevel[k], most) << id;
            }
        }
        EXPECT_TRUE(std::all_of(std::begin(shop.Extra), std::end(shop.Extra), [](int id) { return id == -1; }));
    }
}

TEST_F(TradePagesTest, TheVendorSellsItsGoodsAtTheFairyLandsPricesWithoutShoplifting)
{
    MakePlayerIn(3);
    test.vendors.OfferedVendor = 2;
    // The two -1 entries are empty places and get no row, so five places make three rows.
    const int goods[5] = {264, 418, 270, -1, -1};
    std::copy(goods, goods + 5, test.vendors.Vendors[2].Goods);
    CShopSheet* sheet = OpenFacility(33118);
    ASSERT_NE(sheet, nullptr);
    CListBox& list = List(sheet->m_buyPage);
    ASSERT_EQ(list.GetCount(), 3);
    // Compared as a set, because the list need not keep the order of the goods. The ids come
    // without the offset of 1000 here.
    std::set<int> ids(sheet->m_buyPage.m_rows.ids, sheet->m_buyPage.m_rows.ids + 3);
    EXPECT_EQ(ids, (std::set<int>{264, 270, 418}));
    for (int row = 0; row < 3; ++row) {
        const int id = sheet->m_buyPage.m_rows.ids[row];
        CString name;
        items.GetItemName(name, id);
        CString expected;
        CString price;
        // The player is in town 3, yet the prices must be those of town 16.
        price.Format("%d", towns.GetItemPriceById(16, id));
        expected.Format("%s\t%8sG", static_cast<const char*>(name), static_cast<const char*>(price));
        EXPECT_EQ(Row(list, row), std::string(expected));
    }
    EXPECT_FALSE(sheet->m_buyPage.GetDlgItem(1010)->IsWindowEnabled());
}

TEST_F(TradePagesTest, BuyingWithTooLittleGoldIsRefusedAndChangesNothing)
{
    const int town = TownWith(FACILITY_WEAPON_SHOP);
    const int player = MakePlayerIn(town, 1);
    CShopSheet* sheet = OpenFacility(33101);
    ASSERT_NE(sheet, nullptr);
    CShopBuyPage& page = sheet->m_buyPage;
    EXPECT_TRUE(page.GetDlgItem(1010)->IsWindowEnabled());
    ASSERT_GT(List(page).GetCount(), 0);
    platform_testing::ChooseRow(&page, 1000, 0);
    const int rows = List(page).GetCount();
    platform_testing::ClickButton(&page, platform::IDOK);
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_EQ(roster.GetGold(player), 1);
    // Slot 0 being free shows that nothing reached the bag.
    EXPECT_EQ(roster.FindFreeItemSlot(player), 0);
    EXPECT_EQ(List(page).GetCount(), rows);
    EXPECT_TRUE(test.screen.effects.empty());
}

TEST_F(TradePagesTest, BuyingFromTheExtraListTakesTheRowAwayAndTheStockListStays)
{
    const int town = TownWith(FACILITY_WEAPON_SHOP);
    const int player = MakePlayerIn(town);
    CShopBuyPage* opened = OpenWithExtraSpear(town);
    ASSERT_NE(opened, nullptr);
    CShopBuyPage& page = *opened;
    const int rows = List(page).GetCount();
    // Both values are taken before buying, while the extra article is still the last row.
    const int extraRow = page.m_rows.count - 1;

    platform_testing::ChooseRow(&page, 1000, 0);
    // For a stock row the selected id is the plain item id, so it serves for the bag and the price
    // alike.
    const int first = page.m_rows.selectedId;
    const int gold = roster.GetGold(player);
    platform_testing::ClickButton(&page, platform::IDOK);
    EXPECT_TRUE(roster.HasItem(player, first, 0));
    EXPECT_EQ(roster.GetGold(player), gold - towns.GetItemPriceById(town, first));
    // Stock doesn't run out: the row just bought from is still there.
    EXPECT_EQ(List(page).GetCount(), rows);
    EXPECT_EQ(test.screen.effects.size(), 1u);
    // The windows were refreshed without the sheet: the choice stands.
    EXPECT_EQ(page.m_rows.selectedId, first);

    platform_testing::ChooseRow(&page, 1000, extraRow);
    platform_testing::ClickButton(&page, platform::IDOK);
    EXPECT_TRUE(roster.HasItem(player, 264, 0));
    EXPECT_EQ(List(page).GetCount(), rows - 1);
    // With the last row gone the count equals its old index, and the place it left reads -1 again.
    EXPECT_EQ(page.m_rows.count, extraRow);
    EXPECT_EQ(page.m_rows.selectedId, -1);
    EXPECT_EQ(page.m_rows.ids[extraRow], -1);
}

TEST(SellCategoriesTest, EachShopBuysItsOwnKindsOfGoods)
{
    const struct {
        int kind;
        std::set<int> categories;
    } cases[] = {
        {FACILITY_WEAPON_SHOP, {0, 1, 2, 3, 10, 20, 30, 60, 70}},
        {FACILITY_ITEM_SHOP, {60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170}},
        {FACILITY_TEMPLE, {40, 41, 42, 43, 44, 45, 46, 50, 60, 70}},
        {FACILITY_INN, {}},
    };
    for (const auto& c : cases) {
        // The whole range is tried, not just the listed categories, so one bought by mistake shows
        // up as well: 40 belongs to the temple and the weapon shop must refuse it.
        for (int category = 0; category <= 200; ++category)
            EXPECT_EQ(CShopSellPage::ShopBuysCategory(c.kind, category), c.categories.count(category) == 1)
                << c.kind << " " << category;
    }
}

TEST_F(TradePagesTest, SellingPaysHalfAndTheRowsBehindMoveUp)
{
    const int town = TownWith(FACILITY_ITEM_SHOP);
    const int player = MakePlayerIn(town, 0);
    // A dagger (not bought here) among a lock, a lamp and an orb.
    roster.AddItemById(player, 24, 0);
    roster.AddItemById(player, 0, 0);
    roster.AddItemById(player, 25, 0);
    roster.AddItemById(player, 262, 0);
    CShopSheet* sheet = OpenFacility(33102);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_sellPage));
    CShopSellPage& page = sheet->m_sellPage;
    // The ids on this page are slots of the bag, not item ids, so an item is always looked up
    // through the roster.
    std::vector<int> listed(page.m_rows.ids, page.m_rows.ids + page.m_rows.count);
    std::vector<int> expected;
    for (int slot = 0; slot < 16; ++slot) {
        const ItemRecord& item = roster.Record(player).Items[slot];
        // Free slots are skipped and the rest keep their slot order, which is the order the page
        // must show.
        if (item.Id != -1 && CShopSellPage::ShopBuysCategory(FACILITY_ITEM_SHOP, item.Category)) expected.push_back(slot);
    }
    EXPECT_EQ(listed, expected);
    ASSERT_GE(listed.size(), 2u);

    // The orb is listed first and stays; the lock after it is sold and the
    // lamp behind it moves up.
    ASSERT_EQ(listed.size(), 3u);
    ASSERT_EQ(roster.Record(player).Items[listed[0]].Id, 262);
    platform_testing::ChooseRow(&page, 1000, 0);
    platform_testing::ClickButton(&page, platform::IDOK);
    // The orb's category is one this shop buys, so it is listed; the refusal comes only when the
    // sale is tried.
    EXPECT_TRUE(Logged("ShowMessage(確定|高手的證明不能販賣。)"));
    EXPECT_TRUE(roster.HasItem(player, 262, 0));
    EXPECT_EQ(roster.GetGold(player), 0);

    // Worked out before the sale, while the slot still holds the lock; the half is rounded down.
    const int half = towns.GetItemPrice(town, roster.Record(player).Items[listed[1]]) / 2;
    platform_testing::ChooseRow(&page, 1000, 1);
    platform_testing::ClickButton(&page, platform::IDOK);
    EXPECT_EQ(roster.GetGold(player), half);
    EXPECT_FALSE(roster.HasItem(player, 24, 0));
    EXPECT_EQ(List(page).GetCount(), 2);
    ASSERT_EQ(page.m_rows.count, 2);
    // The slot is read from the page again, because the numbers in listed date from before the
    // sale.
    EXPECT_EQ(roster.Record(player).Items[page.m_rows.ids[1]].Id, 25);
    // The refresh after a sale reaches the sheet too: the page is rebuilt.
    EXPECT_EQ(page.m_rows.selectedId, -1);
    EXPECT_EQ(platform_testing::ControlText(&page, 1003), std::to_string(half));
    // The refused orb played no effect, so the one counted here is the sale's.
    EXPECT_EQ(test.screen.effects.size(), 1u);
}

}  // namespace

namespace {

// Shoplifting a unique article of the extra list under seeds the theft table
// sends each way: stolen (the row goes, the bag has it), caught (the town
// wants the party) or a plain failure. The page asks the roster's own roll.
TEST_F(TradePagesTest, ShopliftingOnASeedStealsIsCaughtOrFails)
{
    const int town = TownWith(FACILITY_WEAPON_SHOP);
    // No gold at all: a theft must neither need nor take any.
    const int player = MakePlayerIn(town, 0);
    // Agility and its bonus are fixed so that the roll doesn't hang on the character the fixture
    // happens to supply.
    roster.Record(player).Ability[AbilityAgility] = 60;
    roster.Record(player).EquipmentBonus[AbilityAgility] = 0;
    ItemRecord article;
    items.GetItemRecord(article, 264);
    ASSERT_EQ(items.IsUniqueItem(264), 1);
    // The first seed of each outcome: 0 failed, 1 caught, 2 stolen.
    uint32_t seeds[3] = {0, 0, 0};
    // Starts at 1 because 0 in seeds means that no seed was found yet. Searching at run time
    // spares the test fixed seeds that a change in the theft table would spoil.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        // The outcome is the index, so each place keeps the first seed that led to it.
        uint32_t& first = seeds[roster.RollTheftOutcome(player, article)];
        if (first == 0) first = seed;
    }
    const struct {
        int outcome;
        const char* message;
    } cases[] = {{0, "ShowMessage(確定|竊取失敗！)"}, {1, "ShowMessage(確定|而且還被發現了！)"}, {2, nullptr}};
    for (const auto& c : cases) {
        ASSERT_NE(seeds[c.outcome], 0u) << c.outcome;
        // A round may leave a stolen spear in the bag or the town after the party; both are undone
        // so that the checks below speak of this round alone.
        roster.ClearInventory(player);
        towns.SetWanted(town, 0, 0);
        CShopBuyPage* opened = OpenWithExtraSpear(town);
        ASSERT_NE(opened, nullptr);
        CShopBuyPage& page = *opened;
        const int rows = List(page).GetCount();
        const int extraRow = page.m_rows.count - 1;
        platform_testing::ChooseRow(&page, 1000, extraRow);
        testing_support::CallLog().clear();
        const int order = roster.Record(player).Alignment[AlignOrder];
        // Seeded last, after opening the sheet and choosing the row: a random number drawn in
        // between would shift the roll away from the outcome found above.
        SeedRandom(seeds[c.outcome]);
        platform_testing::ClickButton(&page, 1010);

        const bool stolen = c.outcome == 2;
        EXPECT_EQ(roster.HasItem(player, 264, 0), stolen) << c.outcome;
        EXPECT_EQ(List(page).GetCount(), stolen ? rows - 1 : rows) << c.outcome;
        EXPECT_EQ(roster.GetGold(player), 0) << c.outcome;
        // Being caught sets 1825 days; the other two outcomes must leave the 0 set at the start of
        // the round.
        EXPECT_EQ(towns.GetWantedDays(town), c.outcome == 1 ? 1825 : 0) << c.outcome;
        // The theft may cost order alignment but must never raise it, whatever the outcome.
        EXPECT_LE(roster.Record(player).Alignment[AlignOrder], order) << c.outcome;
        if (c.message) {
            EXPECT_TRUE(Logged(c.message)) << c.outcome;
        }
        EXPECT_EQ(Logged("ShowMessage(確定|而且還被發現了！)"), c.outcome == 1) << c.outcome;
        // A successful theft has no message of its own in the table, so it is recognised by the
        // failure message staying away.
        if (stolen) {
            EXPECT_FALSE(Logged("ShowMessage(確定|竊取失敗！)"));
        }
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

}  // namespace
