// Strengthening at the weapon shop and enhancing at the temple: the cost
// each row shows, what one improvement pays and raises, an item at its
// maximum leaving the list, and too little gold.
#include <gtest/gtest.h>

#include <string>

#include "adventure/town_manager.h"
#include "dialogs/shop_sell_page.h"
#include "dialogs/shop_sheet.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

namespace {

constexpr int kDagger = 0;      // 240 G, strengthened at most once, nation 2 enhanced at most once
constexpr int kShortSword = 1;  // 620 G, strengthened at most three times

class PowerupPageTest : public FacilityTest {
protected:
    // The first town of the nation (any nation for -1) with the facility.
    int TownOf(int facility, int nation) const
    {
        for (int town = 0; town < 16; ++town)
            if (towns.HasFacility(town, facility) && (nation < 0 || towns.GetTownNation(town) == nation)) return town;
        return -1;
    }
    CShopPowerupPage* OpenPowerup(int captionId)
    {
        CShopSheet* sheet = OpenFacility(captionId);
        if (!sheet || !sheet->SetActivePage(&sheet->m_powerupPage)) return nullptr;
        return &sheet->m_powerupPage;
    }
    std::string Row(CShopPowerupPage& page, int row) const
    {
        CString text;
        static_cast<CListBox*>(page.GetDlgItem(1000))->GetText(row, text);
        return std::string(text);
    }
    std::string ExpectedRow(int id, int cost) const
    {
        CString name;
        items.GetItemName(name, id);
        CString row;
        row.Format("%s\t%8sG", static_cast<const char*>(name), std::to_string(cost).c_str());
        return std::string(row);
    }
};

TEST_F(PowerupPageTest, AnImprovementPaysItsCostRaisesTheItemAndAnItemAtItsMaximumLeavesTheList)
{
    const struct {
        int captionId, facility, nation, id;
        int cost;             // shown and paid
        int level, enhanced;  // strengthening level and nation 2's value after
        bool listedAfter;     // still improvable: listed again and still chosen
    } cases[] = {
        {33101, FACILITY_WEAPON_SHOP, -1, kShortSword, 124, 1, 0, true},
        {33101, FACILITY_WEAPON_SHOP, -1, kDagger, 48, 1, 0, false},
        {33103, FACILITY_TEMPLE, 2, kDagger, 24, 0, 1, false},
    };
    for (const auto& c : cases) {
        const int town = TownOf(c.facility, c.nation);
        ASSERT_GE(town, 0) << c.captionId;
        const int player = MakePlayerIn(town, 1000);
        roster.AddItemById(player, c.id, 0);
        // Nation 3's value is paired with nation 2's and loses two, not below 0.
        ItemRecord carried = roster.Record(player).Items[0];
        carried.Enhancement[3] = 1;
        roster.SetItemAt(player, 0, carried);

        CShopPowerupPage* page = OpenPowerup(c.captionId);
        ASSERT_NE(page, nullptr) << c.captionId;
        ASSERT_EQ(page->m_rows.count, 1) << c.captionId << " " << c.id;
        EXPECT_EQ(Row(*page, 0), ExpectedRow(c.id, c.cost)) << c.captionId << " " << c.id;
        platform_testing::ChooseRow(page, 1000, 0);
        testing_support::CallLog().clear();
        platform_testing::ClickButton(page, platform::IDOK);

        const ItemRecord& raised = roster.Record(player).Items[0];
        EXPECT_EQ(roster.GetGold(player), 1000 - c.cost) << c.captionId << " " << c.id;
        EXPECT_EQ(raised.StrengthenLevel, c.level) << c.captionId << " " << c.id;
        EXPECT_EQ(raised.Enhancement[2], c.enhanced) << c.captionId << " " << c.id;
        EXPECT_EQ(raised.Enhancement[3], c.facility == FACILITY_TEMPLE ? 0 : 1) << c.captionId << " " << c.id;
        EXPECT_EQ(test.screen.effects.size(), 1u) << c.captionId << " " << c.id;
        EXPECT_EQ(page->m_rows.count, c.listedAfter ? 1 : 0) << c.captionId << " " << c.id;
        EXPECT_EQ(page->m_rows.selectedId, c.listedAfter ? 0 : -1) << c.captionId << " " << c.id;
        EXPECT_EQ(platform_testing::ControlText(page, 1003), std::to_string(1000 - c.cost));
        test.screen.effects.clear();
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

TEST_F(PowerupPageTest, TooLittleGoldIsRefusedAndChangesNothing)
{
    const int player = MakePlayerIn(TownOf(FACILITY_WEAPON_SHOP, -1), 123);
    roster.AddItemById(player, kShortSword, 0);
    CShopPowerupPage* page = OpenPowerup(33101);
    ASSERT_NE(page, nullptr);
    platform_testing::ChooseRow(page, 1000, 0);
    platform_testing::ClickButton(page, platform::IDOK);
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_EQ(roster.GetGold(player), 123);
    EXPECT_EQ(roster.Record(player).Items[0].StrengthenLevel, 0);
    EXPECT_TRUE(test.screen.effects.empty());
    EXPECT_EQ(Row(*page, 0), ExpectedRow(kShortSword, 124));
}

}  // namespace
