// The inn's house purchase: the sizes and their prices, the page of an
// owner, and a purchase the player can't pay.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "dialogs/shop_house_page.h"
#include "dialogs/shop_sheet.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"

namespace {

// Checks the purchase of a house at the inn through its page: choosing a size, paying for it, and
// finding the buttons closed to an owner. The player's town and gold are set before the page
// opens, so its first texts already reflect them. Buttons 1032, 1033 and 1034 choose the sizes at
// 30000, 80000 and 150000.
class HousePageTest : public FacilityTest {
protected:
    CShopHousePage& OpenHousePage()
    {
        CShopSheet* sheet = OpenFacility(33100);
        EXPECT_NE(sheet, nullptr);
        // The house page is the last tab, so its index is counted from the end.
        const int last = sheet->GetPageCount() - 1;
        platform_testing::ClickTab(sheet, last);
        EXPECT_EQ(sheet->GetActiveIndex(), last);
        return sheet->m_housePage;
    }
    static std::string Text(CShopHousePage& page, int id) { return platform_testing::ControlText(&page, id); }
    static std::string Usable(CShopHousePage& page)
    {
        std::string flags;
        // The first flag is the buy button and the other three are the sizes, smallest first: 1111
        // is a page open for buying, 0000 one that is closed.
        for (int id : {1, 1032, 1033, 1034}) flags += page.GetDlgItem(id)->IsWindowEnabled() ? '1' : '0';
        return flags;
    }
    static int Ticked(CShopHousePage& page) { return page.GetCheckedRadioButton(1032, 1034); }
};

TEST_F(HousePageTest, TheNormalHouseIsTickedFirstAndEachSizeShowsItsPrice)
{
    MakePlayerIn(0, 123456);
    CShopHousePage& page = OpenHousePage();
    EXPECT_EQ(Ticked(page), 1033);
    EXPECT_EQ(Text(page, 1007), "80000");
    EXPECT_EQ(Text(page, 1003), "123456");
    EXPECT_EQ(Usable(page), "1111");
    const struct {
        int button;
        const char* price;
    } cases[] = {{1032, "30000"}, {1034, "150000"}, {1033, "80000"}};
    // 1033 comes last, so its price is also seen after a click and not only at opening.
    for (const auto& c : cases) {
        platform_testing::ClickButton(&page, c.button);
        EXPECT_EQ(Ticked(page), c.button);
        EXPECT_EQ(Text(page, 1007), c.price) << c.button;
    }
}

TEST_F(HousePageTest, BuyingTheChosenSizeInTheCurrentTownDisablesThePage)
{
    const int player = MakePlayerIn(3, 100000);
    CShopHousePage& page = OpenHousePage();
    platform_testing::ClickButton(&page, 1032);
    platform_testing::ClickButton(&page, 1);
    EXPECT_TRUE(Logged("ShowMessage(確定|買了房子。)"));
    ASSERT_TRUE(roster.HasHouse(player));
    EXPECT_EQ(roster.Record(player).House.Town, 3);
    EXPECT_EQ(roster.GetHouseSize(player), 0);
    EXPECT_EQ(roster.GetGold(player), 70000);
    EXPECT_EQ(Text(page, 1003), "70000");
    EXPECT_EQ(Usable(page), "0000");
    EXPECT_EQ(Text(page, 1007), "30000");
}

TEST_F(HousePageTest, AnOwnerFindsEveryButtonDisabledAndThePriceStillShown)
{
    const int player = MakePlayerIn(0, 200000);
    // Size 2 costs 150000, so 200000 leaves the 50000 checked below.
    ASSERT_EQ(roster.BuyHouse(0, player, 2), 1);
    CShopHousePage& page = OpenHousePage();
    EXPECT_EQ(Usable(page), "0000");
    // This is the price of the size ticked at opening, not of the house owned.
    EXPECT_EQ(Text(page, 1007), "80000");
    EXPECT_EQ(Text(page, 1003), "50000");
}

TEST_F(HousePageTest, TooLittleGoldShowsTheBoxAndChangesNothing)
{
    // One gold short of the 80000 for the size ticked at opening.
    const int player = MakePlayerIn(0, 79999);
    CShopHousePage& page = OpenHousePage();
    platform_testing::ClickButton(&page, 1);
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_FALSE(roster.HasHouse(player));
    EXPECT_EQ(roster.GetGold(player), 79999);
    EXPECT_EQ(Usable(page), "1111");
    EXPECT_EQ(Ticked(page), 1033);
}

}  // namespace
