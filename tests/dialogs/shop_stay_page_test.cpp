// The inn's stay: the nightly price, the nights' range, a stay paid day by
// day, and the beggar at the door.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "dialogs/shop_sheet.h"
#include "dialogs/shop_stay_page.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_styles.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Drives the inn's stay page through its controls: the number of nights goes into 1047, button
// 1065 starts the stay, and the results are read from the control texts, the day count, the gold
// and the call log. Setting the text runs the page's range check at once, so a test can read the
// corrected value on the next line. The total is checked against the purse before a day passes,
// and each stay then moves the date and the gold together. Opening the inn can itself start a
// scene, which depends on a tracked item's state and on the bag.
class StayPageTest : public FacilityTest {
protected:
    CShopStayPage& OpenInn(int facilityId = 33100)
    {
        CShopSheet* sheet = OpenFacility(facilityId);
        EXPECT_NE(sheet, nullptr);
        return sheet->m_stayPage;
    }
    static std::string Text(CShopStayPage& page, int id) { return platform_testing::ControlText(&page, id); }
    int DayNumber() const { return world.Date.DayCount; }
};

TEST_F(StayPageTest, ANightCostsTheTownsSizeClassOverFifty)
{
    const struct {
        int town, sizeClass;
        const char* price;
    } cases[] = {{0, 1000, "20"}, {1, 600, "12"}};
    // The price is the size class divided by 50: 1000 gives 20, 600 gives 12. The page opens with
    // one night, so the total in 1007 equals the nightly price in 1025.
    for (const auto& c : cases) {
        ASSERT_EQ(towns.Town(c.town).SizeClass, c.sizeClass);
        MakePlayerIn(c.town, 1234);
        CShopStayPage& page = OpenInn();
        EXPECT_EQ(Text(page, 1025), c.price);
        EXPECT_EQ(Text(page, 1007), c.price);
        EXPECT_EQ(Text(page, 1003), "1234");
        EXPECT_EQ(Text(page, 1047), "1");
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

TEST_F(StayPageTest, NightsOutsideOneToThirtyAreRefusedAndSetToOne)
{
    MakePlayerIn(0);
    CShopStayPage& page = OpenInn();
    // The upper end is still accepted: 30 nights at 20 make 600, and no notice appears.
    page.SetDlgItemText(1047, "30");
    EXPECT_EQ(page.m_nNights, 30);
    EXPECT_EQ(Text(page, 1007), "600");
    EXPECT_FALSE(Logged("ShowInfoBox(確定|可住宿的日數是1日到30日。)"));
    // One above, one below, and two texts without a number, which are handled just like a number
    // out of range.
    for (const char* typed : {"31", "0", "", "abc"}) {
        testing_support::CallLog().clear();
        page.SetDlgItemText(1047, typed);
        EXPECT_TRUE(Logged("ShowInfoBox(確定|可住宿的日數是1日到30日。)")) << typed;
        EXPECT_EQ(page.m_nNights, 1) << typed;
        EXPECT_EQ(Text(page, 1047), "1") << typed;
    }
    // The arrows stay inside the range.
    platform_testing::ClickUpDown(&page, 1067, false);
    EXPECT_EQ(Text(page, 1047), "1");
}

TEST_F(StayPageTest, AStayPassesTheNightsAndTheInnChargesEachOfThem)
{
    const int player = MakePlayerIn(0, 1000);
    CShopStayPage& page = OpenInn();
    page.SetDlgItemText(1047, "3");
    // Dates are compared as a difference, so the test doesn't depend on the day the game starts
    // on.
    const int before = DayNumber();
    platform_testing::ClickButton(&page, 1065);
    EXPECT_EQ(DayNumber(), before + 3);
    EXPECT_EQ(roster.GetGold(player), 1000 - 3 * 20);
}

TEST_F(StayPageTest, MoreThanThirteenNightsSendTheCompanionsTraining)
{
    for (const int nights : {13, 14}) {
        const int player = MakePlayerIn(0, 1000);
        // Both rounds use the same record, so its fields are set afresh each time and the party
        // links are undone at the end.
        const int companion = 30;
        CharRecord& c = roster.Record(companion);
        c.Flags = CharFlagAlive;
        c.Activity = ActivityIdle;
        // -1 stands for no training; any other value afterwards counts as having been sent.
        c.TrainingAbility = -1;
        c.Gold = 100000;
        c.Affinity[player] = 90;  // content: it would not leave on its own
        // 10 against a limit and a maximum of 100 leaves each of the four abilities room to grow.
        for (int a = 0; a < 4; ++a) {
            c.Ability[a] = 10;
            c.AbilityLimit[a] = c.AbilityMaximum[a] = 100;
        }
        // The leader carries the kPartyLeader mark while a member carries the leader's index; both
        // sides are needed for the companion to count as one.
        roster.Record(player).PartyLink = kPartyLeader;
        c.PartyLink = player;
        c.CurrentTown = 0;
        CShopStayPage& page = OpenInn();
        page.SetDlgItemText(1047, std::to_string(nights).c_str());
        platform_testing::ClickButton(&page, 1065);
        EXPECT_EQ(c.TrainingAbility != -1, nights == 14) << nights;
        windows->CloseWindow(WND_TOWN_FACILITY);
        c.PartyLink = -1;
        roster.Record(player).PartyLink = -1;
    }
}

TEST_F(StayPageTest, AStayThePlayerCantPayPassesNoDay)
{
    // Three nights cost 60, so the purse is one short. Two nights could be paid, yet not even
    // those pass: the whole stay is refused up front.
    const int player = MakePlayerIn(0, 59);
    CShopStayPage& page = OpenInn();
    page.SetDlgItemText(1047, "3");
    const int before = DayNumber();
    platform_testing::ClickButton(&page, 1065);
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_EQ(DayNumber(), before);
    EXPECT_EQ(roster.GetGold(player), 59);
}

TEST_F(StayPageTest, TheFairyInnHasNoStayToSell)
{
    MakePlayerIn(16);
    CShopStayPage& page = OpenInn(33115);
    EXPECT_FALSE(page.GetDlgItem(1047)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(1065)->IsWindowEnabled());
    EXPECT_EQ(Text(page, 1025), "0");
    EXPECT_EQ(Text(page, 1007), "0");
}

TEST_F(StayPageTest, TheBeggarSpeaksOnceWhenTheBalanceSwordIsSoughtAndCarried)
{
    const int player = MakePlayerIn(0);
    // State 1 alone doesn't bring the beggar; the item must also be in the bag, so this first
    // opening leaves the state at 1.
    world.SetTrackedItemState(257, 1);
    ASSERT_NE(OpenFacility(33100), nullptr);  // nobody carries it
    windows->CloseWindow(WND_TOWN_FACILITY);
    EXPECT_FALSE(Logged("ShowMessage(乞丐|在摘下星星的城鎮中能找到答案吧？)"));
    EXPECT_EQ(world.GetTrackedItemState(257), 1);

    roster.AddItemById(player, 257, 0);
    testing_support::CallLog().clear();
    ASSERT_NE(OpenFacility(33100), nullptr);
    // Entries 0 and 4 are read next, so a short log has to stop the test here.
    ASSERT_GE(testing_support::CallLog().size(), 6u);
    EXPECT_EQ(testing_support::CallLog()[0], "ShowMessage(確定|旅館的入口，有一個衣衫襤褸的乞丐，操奇怪的口音說起話來。)");
    EXPECT_EQ(testing_support::CallLog()[4], "ShowMessage(乞丐|在摘下星星的城鎮中能找到答案吧？)");
    // The step from 1 to 2 is what silences the beggar: the sword is still carried at the third
    // opening.
    EXPECT_EQ(world.GetTrackedItemState(257), 2);
    windows->CloseWindow(WND_TOWN_FACILITY);

    testing_support::CallLog().clear();
    ASSERT_NE(OpenFacility(33100), nullptr);
    EXPECT_FALSE(Logged("ShowMessage(乞丐|在摘下星星的城鎮中能找到答案吧？)"));
}

}  // namespace
