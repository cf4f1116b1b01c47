// The facility table, the sheet's pages by facility, what the town manager
// and the world are told while it is open, and its refresh.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "dialogs/facility_table.h"
#include "dialogs/shop_sheet.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "shell/base_sheet.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Checks the facility table and the row-id table on their own first, then drives whole sheets
// through the fixture. A facility id picks a table row, that row gives the sheet its tabs, and
// opening writes the facility kind to the town manager and an open flag to the world. Closing goes
// through the window manager and takes both back, except for the town's facility when the mode is
// no longer the town. The loops close each sheet before opening the next, because the window slot
// and those two values are shared.
TEST(FacilityTableTest, EveryFacilityListsItsPagesAndItsPlace)
{
    const struct {
        int id;
        std::vector<int> pages;
        int kind;
    } cases[] = {
        {33100, {4, 6, 7, 5, 8}, FACILITY_INN},
        {33101, {1, 2, 3}, FACILITY_WEAPON_SHOP},
        {33102, {1, 2}, FACILITY_ITEM_SHOP},
        {33103, {1, 2, 3, 9, 10}, FACILITY_TEMPLE},
        {33104, {11, 12, 13, 17}, FACILITY_TRAINING_HALL},
        {33106, {14, 15, 16}, FACILITY_INFORMATION_BROKER},
        {33107, {18, 19, 20, 21, 22, 23, 24, 25}, FACILITY_HOUSE},
        {33112, {26, 27, 29, 28}, FACILITY_NONE},
        {33115, {4, 1}, FACILITY_INN},
        {33117, {1}, FACILITY_WEAPON_SHOP},
        {33118, {1}, FACILITY_NONE},
    };
    // A row holds its id at index 0 and then page numbers up to the first 0, or 30 entries at
    // most: for 33101 the walk gives 1, 2, 3. The order is compared as well, because the tabs
    // follow it.
    for (const auto& c : cases) {
        const int* row = FindFacilityRow(c.id);
        EXPECT_EQ(row[0], c.id);
        std::vector<int> pages;
        for (int i = 1; i <= 30 && row[i] != 0; ++i) pages.push_back(row[i]);
        EXPECT_EQ(pages, c.pages) << c.id;
        EXPECT_EQ(FacilityKindOf(c.id), c.kind) << c.id;
    }
    // An id not in the table stops at the closing row: no pages, the street.
    EXPECT_EQ(FindFacilityRow(33105)[0], 0);
    // A 0 straight after the id lets the page walk above end at once, so the closing row can be
    // read like a real one.
    EXPECT_EQ(FindFacilityRow(33105)[1], 0);
    EXPECT_EQ(FacilityKindOf(33105), FACILITY_NONE);
}

TEST(FacilityTableTest, RowTablesDropIdsBeyondTheirRoomAndCloseUpOnRemoval)
{
    RowIdTable<3> rows;
    rows.Clear();
    // 10 is the fourth id for three places: it is dropped, the count stays 3 and index 2 still
    // holds 9.
    for (int id : {7, 8, 9, 10}) rows.Push(id);
    EXPECT_EQ(rows.count, 3);
    EXPECT_EQ(rows.Get(2), 9);
    EXPECT_EQ(rows.Get(3), -1);
    EXPECT_EQ(rows.Get(-1), -1);
    // 7, 8, 9 becomes 8, 9. Index 2 was valid a moment ago and now has to answer -1, not the old
    // 9.
    rows.RemoveAt(0);
    EXPECT_EQ(rows.count, 2);
    EXPECT_EQ(rows.Get(0), 8);
    EXPECT_EQ(rows.Get(1), 9);
    EXPECT_EQ(rows.Get(2), -1);
}

class ShopSheetTest : public FacilityTest {};

TEST_F(ShopSheetTest, EachFacilityShowsTheTabsOfItsBuiltPagesInTableOrder)
{
    // One temple town serves all the cases: the kind reported to the town manager follows from the
    // id opened, not from what the town has.
    MakePlayerIn(TownWith(FACILITY_TEMPLE));
    const struct {
        int id;
        const char* tabs;
        int kind;
    } cases[] = {
        {33100, "[住宿  ][酒館  ][委託  ][情報  ][建築  ]", FACILITY_INN},
        {33101, "[買入  ][賣掉  ][強化  ]", FACILITY_WEAPON_SHOP},
        {33102, "[買入  ][賣掉  ]", FACILITY_ITEM_SHOP},
        {33103, "[買入  ][賣掉  ][強化  ][起死回生  ][捐獻  ]", FACILITY_TEMPLE},
        {33107, "[保管  ][陳列  ][伙伴  ][金錢  ][求婚  ][休養  ][增建  ][教育  ]", FACILITY_HOUSE},
        {33104, "[臂力  ][智力  ][敏捷  ][魅力  ]", FACILITY_TRAINING_HALL},
        {33106, "[情報  ][有關委託    ][通行證  ]", FACILITY_INFORMATION_BROKER},
        {33115, "[住宿  ][買入  ]", FACILITY_INN},
        {33117, "[買入  ]", FACILITY_WEAPON_SHOP},
        {33118, "[買入  ]", FACILITY_NONE},
    };
    for (const auto& c : cases) {
        CShopSheet* sheet = OpenFacility(c.id);
        ASSERT_NE(sheet, nullptr) << c.id;
        EXPECT_EQ(Tabs(*sheet), c.tabs) << c.id;
        EXPECT_EQ(sheet->GetActiveIndex(), 0) << c.id;
        EXPECT_EQ(towns.CurrentFacility, c.kind) << c.id;
        EXPECT_EQ(world.FacilitySheetOpen, 1);
        EXPECT_EQ(sheet->IsRoyalDealer, c.id == 33117 ? 1 : 0);
        EXPECT_EQ(sheet->IsTravellingVendor, c.id == 33118 ? 1 : 0);
        EXPECT_EQ(platform_testing::ControlText(sheet, ID_SHEET_CLOSE), "出去");
        // Shoplifting only in the town's own shops.
        if (sheet->m_buyPage.GetSafeHwnd() || sheet->SetActivePage(&sheet->m_buyPage)) {
            // 33115, 33117 and 33118 have a buying page too, but control 1010 has to be disabled
            // on it. A sheet whose buying page has no window and can't be activated skips this
            // check.
            const bool townShop = c.id == 33101 || c.id == 33102 || c.id == 33103;
            EXPECT_EQ(sheet->m_buyPage.GetDlgItem(1010)->IsWindowEnabled() != 0, townShop) << c.id;
        }
        windows->CloseWindow(WND_TOWN_FACILITY);
        EXPECT_EQ(windows->m_windows[WND_TOWN_FACILITY], nullptr);
        EXPECT_EQ(towns.CurrentFacility, FACILITY_NONE);
        EXPECT_EQ(world.FacilitySheetOpen, 0);
    }
}

TEST_F(ShopSheetTest, OnlyTheRoyalDealerSaysGoodbye)
{
    MakePlayerIn(TownWith(FACILITY_WEAPON_SHOP));
    for (int id : {33101, 33117}) {
        ASSERT_NE(OpenFacility(id), nullptr);
        // Cleared after opening, so that only what the closing says is counted.
        testing_support::CallLog().clear();
        windows->CloseWindow(WND_TOWN_FACILITY);
        EXPECT_EQ(Logged("ShowMessage(確定|武器的販賣到此為止。)"), id == 33117) << id;
    }
}

TEST_F(ShopSheetTest, ClosingOutsideTownLeavesTheTownsFacilityAsItIs)
{
    MakePlayerIn(TownWith(FACILITY_WEAPON_SHOP));
    ASSERT_NE(OpenFacility(33101), nullptr);
    // The mode changes while the sheet is open, so the close takes the path outside town: the town
    // manager keeps its value, the world's flag drops all the same.
    test.screen.mode = ModeDungeon;
    windows->CloseWindow(WND_TOWN_FACILITY);
    EXPECT_EQ(towns.CurrentFacility, FACILITY_WEAPON_SHOP);
    EXPECT_EQ(world.FacilitySheetOpen, 0);
}

TEST_F(ShopSheetTest, ARefreshRebuildsThePageOnShowUnlessItIsForACharacterOnly)
{
    const int player = MakePlayerIn(TownWith(FACILITY_WEAPON_SHOP), 500);
    CShopSheet* sheet = OpenFacility(33101);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(platform_testing::ControlText(&sheet->m_buyPage, 1003), "500");
    // The gold changes without the page being told, so the text of 1003 shows whether a refresh
    // rebuilt it: still 500 after a refused one, 777 after one that was handled.
    roster.SetGold(player, 777);
    EXPECT_EQ(sheet->Refresh(UPDATE_CHARACTER), 0);
    EXPECT_EQ(platform_testing::ControlText(&sheet->m_buyPage, 1003), "500");
    EXPECT_EQ(sheet->Refresh(UPDATE_STATE), 1);
    EXPECT_EQ(platform_testing::ControlText(&sheet->m_buyPage, 1003), "777");
    // The broadcast of the window manager reaches it the same way.
    roster.SetGold(player, 778);
    // The sheet isn't called directly here; 778 can only appear if the broadcast got through to
    // its page.
    windows->RefreshWindows(UPDATE_PARTY_CHANGED);
    EXPECT_EQ(platform_testing::ControlText(&sheet->m_buyPage, 1003), "778");
}

}  // namespace
