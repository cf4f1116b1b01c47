// The rest at home: the estimate, the days' range, the questions, the days
// passed with the town view hidden and restored however they end, and the
// child a long rest may bring with its date of birth.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "dialogs/house_rest_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/house_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Runs the rest page against a live world: the tests pick a whole year or a number of days, click
// the rest button and compare the day count, the purse and the town view with what they should be.
// The estimate is 5 gold per person and day. A child after a long rest is a matter of chance, so
// the birth tests seed the random numbers first, and two of them call TryForChild directly on a
// page that was never opened. A living baby prevents another birth, which decides the order of
// steps there.
class HouseRestTest : public HouseTest {
protected:
    static constexpr int kSpouse = 200;

    CHouseRestPage& OpenRest(CShopSheet*& sheet)
    {
        sheet = OpenHouse();
        CHouseRestPage& page = ShowTab(sheet, kRest, sheet->m_restPage);
        testing_support::CallLog().clear();
        return page;
    }
    // A young married couple at home.
    void MarriedOwner(int gold = 200000)
    {
        // The default of 200000 is far above a year's estimate for two, 2 * 5 * 365 = 3650, so the
        // question about too little gold does not come up.
        MakeOwner(0, gold);
        roster.Record(kPlayer).Sex = 0;
        roster.Record(kPlayer).Age = 18;
        Person(kSpouse, 1, 18).Affinity[kPlayer] = 80;
        roster.SetActivity(kSpouse, ActivityAtHome, 0);
        Wed(kSpouse);
    }
    // The player's child of age 0, -1 none.
    int Baby() const
    {
        for (int n = 0, child; (child = roster.FindChild(kPlayer, n)) != -1; ++n)
            if (roster.Record(child).Age == 0) return child;
        return -1;
    }
    static bool ValidDate(int month, int day)
    {
        // The month is checked first: && stops there, so DaysPerMonth[month - 1] is not read for a
        // month outside 1 to 12.
        return month >= 1 && month <= 12 && day >= 1 && day <= CWorld::DaysPerMonth[month - 1];
    }
};

TEST_F(HouseRestTest, TheEstimateCountsResidentsAndPartyAndEveryShowingChoosesAWholeYear)
{
    MakeOwner(2);
    for (int i = 0; i < 3; ++i) Person(200 + i, i % 2);
    Person(210, 0, 30, LodgingTown);
    Follow(210);
    CShopSheet* sheet = nullptr;
    CHouseRestPage& page = OpenRest(sheet);
    EXPECT_EQ(page.GetCheckedRadioButton(1032, 1033), 1032);
    EXPECT_EQ(Text(page, 1070), "365");
    // Five people count: the player, three residents and one follower. 5 * 5 * 365 = 9125, and the
    // 30 days below give 5 * 5 * 30 = 750.
    EXPECT_EQ(Text(page, 1030), "9125");
    EXPECT_FALSE(platform_testing::IsControlEnabled(&page, 1070));
    EXPECT_FALSE(platform_testing::IsControlEnabled(&page, 1067));

    platform_testing::ClickButton(&page, 1033);
    EXPECT_EQ(page.WholeYear, 0);
    EXPECT_EQ(Text(page, 1070), "30");
    EXPECT_EQ(Text(page, 1030), "750");
    EXPECT_TRUE(platform_testing::IsControlEnabled(&page, 1070));
    EXPECT_TRUE(platform_testing::IsControlEnabled(&page, 1067));

    // Left with 30 days chosen, the page comes back with the whole year: showing it resets the
    // choice, unlike the gold page's amount.
    ShowTab(sheet, kGold, sheet->m_goldPage);
    ShowTab(sheet, kRest, sheet->m_restPage);
    EXPECT_EQ(page.GetCheckedRadioButton(1032, 1033), 1032);
    EXPECT_EQ(page.Days, 365);
    EXPECT_EQ(Text(page, 1070), "365");
    EXPECT_EQ(Text(page, 1030), "9125");
}

TEST_F(HouseRestTest, DaysOutsideOneToThreeSixtyFiveAreRefusedAndSetToThirty)
{
    MakeOwner();
    CShopSheet* sheet = nullptr;
    CHouseRestPage& page = OpenRest(sheet);
    platform_testing::ClickButton(&page, 1033);
    page.SetDlgItemText(1070, "200");
    EXPECT_EQ(page.Days, 200);
    EXPECT_EQ(Text(page, 1030), "1000");
    EXPECT_TRUE(Calls("ShowInfoBox").empty());
    // 4294967326 is 2^32 + 30 and would turn into 30, the fallback itself, if cut to 32 bits, so
    // the box is what proves the refusal. The 20-digit number is past a signed 64-bit integer.
    for (const char* typed : {"366", "0", "", "x", "4294967326", "12345678901234567890"}) {
        testing_support::CallLog().clear();
        page.SetDlgItemText(1070, typed);
        EXPECT_EQ(Calls("ShowInfoBox"), (std::vector<std::string>{"ShowInfoBox(確定|可休養的日數是1日到365日。)"}))
            << typed;
        EXPECT_EQ(page.Days, 30) << typed;
        EXPECT_EQ(Text(page, 1070), "30") << typed;
    }
}

TEST_F(HouseRestTest, TheQuestionsAndTheDaysThatPass)
{
    const int player = MakeOwner(0, 100);
    CShopSheet* sheet = nullptr;
    CHouseRestPage& page = OpenRest(sheet);
    const int start = world.Date.DayCount;
    // Too little gold for the estimate: asked, and no is no rest.
    EXPECT_EQ(Text(page, 1030), "1825");
    // The purse of 100 is short of 1825, so this question comes instead of the one about a whole
    // year; only one is asked.
    test.screen.answers = {false};
    platform_testing::ClickButton(&page, 1);
    EXPECT_EQ(Calls("AskYesNo"), (std::vector<std::string>{"AskYesNo(費用不足，要休養嗎？)"}));
    EXPECT_EQ(world.Date.DayCount, start);

    // Enough gold: a chosen number of days passes without a question, the
    // upkeep paid day by day.
    roster.Record(player).Gold = 10000;
    platform_testing::ClickButton(&page, 1033);
    page.SetDlgItemText(1070, "3");
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    EXPECT_TRUE(Calls("AskYesNo").empty());
    EXPECT_EQ(world.Date.DayCount, start + 3);
    EXPECT_EQ(world.RestingAtHome, 0);
    EXPECT_EQ(towns.TownViewOn, 1);
    EXPECT_LT(roster.GetGold(player), 10000);

    // A whole year is asked about.
    platform_testing::ClickButton(&page, 1032);
    testing_support::CallLog().clear();
    test.screen.answers = {false};
    platform_testing::ClickButton(&page, 1);
    EXPECT_EQ(Calls("AskYesNo"), (std::vector<std::string>{"AskYesNo(休養一整年嗎？)"}));
    EXPECT_EQ(world.Date.DayCount, start + 3);
}

TEST_F(HouseRestTest, ThePlayersDeathOnHisBirthdayEndsTheRestAndTheTownComesBack)
{
    const int player = MakeOwner();
    CShopSheet* sheet = nullptr;
    CHouseRestPage& page = OpenRest(sheet);
    CharRecord& record = roster.Record(player);
    record.Age = 119;
    record.Lifespan = 120;
    // He is one year short of his lifespan and his birthday is the day the rest starts, so death
    // comes before the 30 days are over.
    roster.SetBirthday(player, world.GetMonth(), world.GetDay());
    const int start = world.Date.DayCount;
    platform_testing::ClickButton(&page, 1033);
    platform_testing::ClickButton(&page, 1);
    EXPECT_LT(world.Date.DayCount, start + 30);
    EXPECT_TRUE(record.Flags & CharFlagDead);
    EXPECT_EQ(world.RestingAtHome, 0);
    EXPECT_EQ(towns.TownViewOn, 1);
    EXPECT_EQ(Text(page, 1030), std::to_string(page.Cost));
}

TEST_F(HouseRestTest, OnlyARestOfMoreThanThreeHundredDaysMayBringAChild)
{
    int born = 0;
    // 300 goes first because it leaves no baby, which would keep the 301-day rest from bringing
    // one. Both rounds start from the same seed, so the outcome turns on the length.
    for (const int days : {300, 301}) {
        SeedRandom(3);
        MarriedOwner();
        CShopSheet* sheet = nullptr;
        CHouseRestPage& page = OpenRest(sheet);
        platform_testing::ClickButton(&page, 1033);
        page.SetDlgItemText(1070, std::to_string(days).c_str());
        const int start = world.Date.DayCount;
        platform_testing::ClickButton(&page, 1);
        EXPECT_EQ(world.Date.DayCount, start + days);
        // The wife is still married to him and in town, so a missing child after 300 days is not
        // due to a lost spouse.
        EXPECT_EQ(roster.Record(kPlayer).Spouse, kSpouse);
        EXPECT_EQ(roster.Record(kSpouse).CurrentTown, kTown);
        const int baby = Baby();
        if (days == 300) {
            EXPECT_EQ(baby, -1);
        } else {
            ASSERT_NE(baby, -1);
            int month = 0, day = 0;
            roster.GetBirthday(month, day, baby);
            EXPECT_TRUE(ValidDate(month, day)) << month << "/" << day;
            ++born;
        }
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
    EXPECT_EQ(born, 1);
}

TEST_F(HouseRestTest, NoChildWhileABabyOfThePlayerLives)
{
    MarriedOwner();
    Child(201, 0, 0, kSpouse);
    CHouseRestPage page;
    for (int seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        page.TryForChild(world.GetYear(), world.GetMonth(), world.GetDay());
        ASSERT_EQ(roster.CountChildren(kPlayer), 1) << seed;
    }
}

TEST_F(HouseRestTest, ARestEndedInTheMonthItBeganGivesABirthdayWithinItsDaysOnADayItsMonthHas)
{
    MarriedOwner();
    const struct {
        int month, startDay, endDay;
    } rests[] = {{7, 12, 20}, {3, 31, 31}, {5, 30, 31}, {9, 1, 2}};
    for (const auto& r : rests) {
        bool shorterMonth = false;  // a birth in a month without the first day
        bool first = false, last = false;  // births on the rest's first and last days
        for (int seed = 1; seed <= 100; ++seed) {
            SeedRandom(seed);
            // The world is put on the rest's last day and TryForChild is told the first; it takes
            // the end of the span from the world's date.
            test.SetDate(world.GetYear(), r.month, r.endDay);
            CHouseRestPage page;
            page.TryForChild(world.GetYear(), r.month, r.startDay);
            const int baby = Baby();
            if (baby == -1) continue;
            int month = 0, day = 0;
            roster.GetBirthday(month, day, baby);
            EXPECT_TRUE(ValidDate(month, day)) << month << "/" << day;
            // A month too short for the first day gives its own last day instead: after a rest on
            // March 31, a birth in February falls on February's last day.
            EXPECT_TRUE(day >= r.startDay || day == CWorld::DaysPerMonth[month - 1]) << month << "/" << day;
            EXPECT_LE(day, r.endDay) << month << "/" << day;
            first = first || day == r.startDay;
            last = last || day == r.endDay;
            // The birth month may lie up to three months back, counted around the year: for March,
            // December gives (3 - 12 + 12) % 12 = 3 and passes, November gives 4 and fails.
            EXPECT_TRUE(month == r.month || (r.month - month + 12) % 12 <= 3) << month;
            shorterMonth = shorterMonth || CWorld::DaysPerMonth[month - 1] < r.startDay;
            // Without this the baby would live on and prevent a birth under the seeds that follow.
            roster.RemoveCharacter(baby);
        }
        // March 31 must have met a shorter month, and July 12-20 and September 1-2 must have seen
        // births on both edge days. May 30-31 enters neither branch and rests on the checks in the
        // loop.
        if (r.startDay > 30) {
            EXPECT_TRUE(shorterMonth) << r.month;
        } else if (r.endDay <= 28) {
            EXPECT_TRUE(first && last) << r.month << "/" << r.startDay << "-" << r.endDay;
        }
    }
}

}  // namespace
