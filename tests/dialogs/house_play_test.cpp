// A married owner's visit home played through the house's sheet as the
// player uses it: an item stored, gold deposited, the house extended, a
// whole year's rest and the child it brings. And, when VG95_SCREENSHOTS
// names a folder (tools/take_screenshots.sh), pictures of the storage and
// rest pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "dialogs/house_extend_page.h"
#include "dialogs/house_gold_page.h"
#include "dialogs/house_item_pages.h"
#include "dialogs/house_rest_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/game.h"
#include "game/world.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/house_fixture.h"
#include "tests/support/call_log.h"

namespace {

class HousePlayTest : public HouseTest {
protected:
    static constexpr int kWife = 200;

    void MarriedOwner()
    {
        MakeOwner(0, 100000);
        CharRecord& player = roster.Record(kPlayer);
        player.Sex = 0;
        player.Age = 18;
        Person(kWife, 1, 18).Affinity[kPlayer] = 80;
        roster.SetActivity(kWife, ActivityAtHome, 0);
        Wed(kWife);
        roster.AddItemById(kPlayer, 13, 0);
        testing_support::CallLog().clear();
    }
};

TEST_F(HousePlayTest, AMarriedOwnerStoresDepositsExtendsAndRestsAYearAndAChildIsBorn)
{
    // A seed whose year of rest brings the couple a child (a chance the
    // rest page's own test covers); chosen again when the world's draws change.
    SeedRandom(1998);
    MarriedOwner();
    CharRecord& player = roster.Record(kPlayer);
    const int entries = test.game.GetHistoryCount();

    CShopSheet* sheet = OpenHouse();
    // The wife greets him home.
    const std::vector<std::string> greeting = Calls("ShowMessage(");
    ASSERT_EQ(greeting.size(), 1u);
    EXPECT_EQ(greeting[0].rfind("ShowMessage(妻－" + NameOf(kWife) + "|", 0), 0u);

    CHouseStragePage& storage = sheet->m_stragePage;
    platform_testing::DoubleClickRow(&storage, 1008, 0);
    EXPECT_EQ(roster.Storage[0].Id, 13);
    EXPECT_EQ(player.Items[0].Id, -1);

    CHouseGoldPage& gold = ShowTab(sheet, kGold, sheet->m_goldPage);
    gold.SetDlgItemText(1036, "5000");
    platform_testing::ClickButton(&gold, 1037);
    EXPECT_EQ(roster.GetBankDeposit(kPlayer), 5000);
    EXPECT_EQ(player.Gold, 95000);

    CHouseExtendPage& extend = ShowTab(sheet, kExtend, sheet->m_extendPage);
    platform_testing::ClickButton(&extend, 1);
    EXPECT_EQ(roster.GetHouseSize(kPlayer), 1);
    EXPECT_EQ(player.Gold, 35000);
    EXPECT_EQ(Text(extend, 1036), "一般的房子");

    CHouseRestPage& rest = ShowTab(sheet, kRest, sheet->m_restPage);
    EXPECT_EQ(Text(rest, 1030), "3650");
    const int start = world.Date.DayCount;
    test.screen.answers.push_back(true);
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&rest, 1);
    EXPECT_EQ(Calls("AskYesNo"), (std::vector<std::string>{"AskYesNo(休養一整年嗎？)"}));
    EXPECT_EQ(world.Date.DayCount, start + 365);
    EXPECT_EQ(world.RestingAtHome, 0);

    // The upkeep of the two was paid from the purse; the bank kept the
    // deposit (and whatever the shelves sold meanwhile).
    EXPECT_LT(player.Gold, 35000);
    EXPECT_GE(player.Gold, 35000 - 3650);
    EXPECT_GE(roster.GetBankDeposit(kPlayer), 5000);
    EXPECT_EQ(roster.Storage[0].Id, 13);
    EXPECT_EQ(player.Spouse, kWife);

    ASSERT_EQ(roster.CountChildren(kPlayer), 1);
    const int child = roster.FindChild(kPlayer, 0);
    const CharRecord& baby = roster.Record(child);
    EXPECT_EQ(baby.Age, 0);
    EXPECT_EQ(baby.Father, kPlayer);
    EXPECT_EQ(baby.Mother, kWife);
    int month = 0, day = 0;
    roster.GetBirthday(month, day, child);
    ASSERT_GE(month, 1);
    ASSERT_LE(month, 12);
    EXPECT_GE(day, 1);
    EXPECT_LE(day, CWorld::DaysPerMonth[month - 1]);

    // The chronicle: the extension, then the birth.
    const int last = test.game.GetHistoryCount();
    ASSERT_EQ(last, entries + 2);
    EXPECT_EQ(test.game.GetHistoryKind(entries + 1), HistoryExtendedHouse);
    EXPECT_EQ(test.game.GetHistoryKind(entries + 2), HistoryChildBorn);
}

TEST_F(HousePlayTest, ScreenshotsOfTheStorageAndRestPages)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    MarriedOwner();
    for (int id : {1, 17, 0}) roster.AddItemById(kPlayer, id, 0);
    for (int i = 0; i < 3; ++i) items.GetItemRecord(roster.Storage[i * 2], 100 + i * 10);
    const std::string out(folder);
    CShopSheet* sheet = OpenHouse();
    ASSERT_NE(sheet, nullptr);
    platform_testing::ChooseRow(&sheet->m_stragePage, 1025, 1);
    EXPECT_TRUE(platform_testing::SaveWindowPicture(sheet->GetParent(), out + "/house_storage.png"));
    ShowTab(sheet, kRest, sheet->m_restPage);
    EXPECT_TRUE(platform_testing::SaveWindowPicture(sheet->GetParent(), out + "/house_rest.png"));
}

}  // namespace
