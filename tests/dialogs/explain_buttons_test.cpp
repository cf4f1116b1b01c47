// The trade pages' explain button (and a double click on a row) explains the
// item of the chosen row.
#include <gtest/gtest.h>

#include <string>

#include "adventure/town_manager.h"
#include "dialogs/shop_buy_page.h"
#include "dialogs/shop_sell_page.h"
#include "dialogs/shop_sheet.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

namespace {

TEST_F(FacilityTest, TheTradePagesExplainTheChosenItem)
{
    const int town = TownWith(FACILITY_WEAPON_SHOP);
    const int player = MakePlayerIn(town);
    roster.AddItemById(player, 0, 0);
    CShopSheet* sheet = OpenFacility(33101);
    ASSERT_NE(sheet, nullptr);

    CShopBuyPage& buy = sheet->m_buyPage;
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&buy, 1004);  // no row chosen: nothing
    EXPECT_TRUE(testing_support::CallLog().empty());
    platform_testing::ChooseRow(&buy, 1000, 0);
    platform_testing::ClickButton(&buy, 1004);
    ASSERT_GT(buy.m_rows.count, 0);
    EXPECT_TRUE(Logged("ExplainItem(" + std::to_string(buy.m_rows.ids[0]) + ")"));

    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_sellPage));
    CShopSellPage& sell = sheet->m_sellPage;
    ASSERT_GT(sell.m_rows.count, 0);
    testing_support::CallLog().clear();
    platform_testing::ChooseRow(&sell, 1000, 0);
    platform_testing::ClickButton(&sell, 1004);
    EXPECT_TRUE(Logged("ExplainItem(0)"));  // the dagger as carried
}

}  // namespace
