// The townsfolk's news and rumours, the fairy kingdom and the bard, and the
// ambience of a town.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/town_rumours.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

namespace {

// Drives a CTownManager from date to date and checks the news it holds, the town it gives the
// fairy kingdom and the bard, and what the townsfolk say. State is read from the manager's public
// fields, while spoken lines are found in the shared CallLog, which a test clears before it counts
// a second round. Rumours and ambience are drawn at random, so those tests use many calls with
// loose bounds or the same seed twice. CountStartingWith counts logged calls by prefix; rfind from
// position 0 can match only at the very start.
int CountStartingWith(const std::string& prefix)
{
    int count = 0;
    for (const std::string& call : CallLog())
        count += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

}  // namespace

TEST_F(TownTest, NewsRunsOutAfterItsDaysAcrossMonthsAndTheNewYear)
{
    struct Case {
        int month, day, duration;
        int lastMonth, lastDay;  // the last date it is kept
    };
    // The first day without the news is the start day plus the duration, carried over the month's
    // end: 20 December + 30 is day 50, less 31 is 19 January, so 18 January is the last day kept.
    const Case cases[] = {
        {2, 3, 30, 3, 4},     // ends on 5 March (28 + 5)
        {5, 7, 7, 5, 13},     // ends on day 14
        {12, 20, 30, 1, 18},  // runs into January
        {1, 31, 2, 2, 1},
    };
    for (const Case& c : cases) {
        CTownManager fresh;
        fresh.AddNews({50, c.month, c.day, c.duration, 3, "消息"});
        // Neither the day the news is added nor its last day may remove it.
        fresh.ExpireNews(c.month, c.day);
        fresh.ExpireNews(c.lastMonth, c.lastDay);
        EXPECT_EQ(fresh.NewsCount, 1) << c.month << "/" << c.day;
        // Steps to the day after the last one kept; month % 12 + 1 turns 12 into 1. None of the
        // four cases rolls over here, but a new one ending on a month's last day would.
        int month = c.lastMonth;
        int day = c.lastDay + 1;
        if (day > CWorld::DaysPerMonth[month - 1]) {
            day = 1;
            month = month % 12 + 1;
        }
        fresh.ExpireNews(month, day);
        EXPECT_EQ(fresh.NewsCount, 0) << c.month << "/" << c.day;
        // An emptied slot is marked by a chance of -1, not 0.
        EXPECT_EQ(fresh.NewsChance[0], -1);
    }
}

TEST_F(TownTest, AFullNewsListTakesNothingMore)
{
    // kNewsSlots additions fill the list whatever it held before, so the two that follow, one with
    // an empty text, must leave the count as it is.
    for (int i = 0; i < kNewsSlots; ++i)
        towns.AddNews({10, 1, 1, 30, 3, "消息"});
    towns.AddNews({10, 1, 1, 30, 3, "再一則"});
    towns.AddNews({10, 1, 1, 30, 3, ""});
    EXPECT_EQ(towns.NewsCount, kNewsSlots);

    // The fairy kingdom still comes over its town.
    test.SetDate(975, 3, 3);
    // The town is chosen even though the list has no slot left to announce it.
    towns.UpdateFairyKingdom();
    EXPECT_GE(towns.GetFairyKingdomTown(), 0);
    EXPECT_LT(towns.GetFairyKingdomTown(), 16);
    EXPECT_EQ(towns.NewsCount, kNewsSlots);
}

TEST_F(TownTest, TheFairyKingdomAndTheBardComeOnTheirDays)
{
    test.SetDate(975, 2, 3);
    towns.UpdateFairyKingdom();
    EXPECT_EQ(towns.NewsCount, 3);
    EXPECT_EQ(towns.GetFairyKingdomTown(), -1);
    test.SetDate(975, 3, 3);
    towns.UpdateFairyKingdom();
    const int town = towns.GetFairyKingdomTown();
    ASSERT_GE(town, 0);
    CString name;
    GetTownName(name, town);
    // Three items were held before the kingdom came, in slots 0 to 2, so its own news is in slot
    // 3.
    EXPECT_EQ(std::string(towns.NewsText[3]), std::string("不得了，不得了! ") + name.GetString() + "的上空好像出現妖精之國了!!我也要早點去看!!");
    test.SetDate(975, 4, 3);
    towns.UpdateFairyKingdom();
    EXPECT_EQ(towns.GetFairyKingdomTown(), -1);
    test.SetDate(976, 3, 3);  // not a fairy year
    towns.UpdateFairyKingdom();
    EXPECT_EQ(towns.GetFairyKingdomTown(), -1);

    test.SetDate(976, 5, 7);
    towns.UpdateBard();
    EXPECT_GE(towns.GetBardTown(), 0);
    // The count runs on from the steps above, so a change in what they add to the list moves this
    // 8.
    EXPECT_EQ(towns.NewsCount, 8);
    test.SetDate(976, 5, 14);
    towns.UpdateBard();
    EXPECT_EQ(towns.GetBardTown(), -1);
}

TEST_F(TownTest, NewsIsToldEverywhereButInTheTownItIsAbout)
{
    MakePlayerIn(5);
    towns.AddNews({100, 1, 1, 30, 5, "五號城鎮的消息"});
    towns.AddNews({100, 1, 1, 30, 16, "妖精之國的消息"});
    towns.TellRumour(0);
    EXPECT_EQ(Count("ShowMessage(城鎮的人|五號城鎮的消息)"), 0);
    EXPECT_EQ(Count("ShowMessage(城鎮的人|妖精之國的消息)"), 1);
    // Without this the counts below would include what was said in town 5.
    CallLog().clear();
    roster.Record(kPlayer).CurrentTown = 16;
    towns.TellRumour(0);
    EXPECT_EQ(Count("ShowMessage(城鎮的人|五號城鎮的消息)"), 1);
    EXPECT_EQ(Count("ShowMessage(城鎮的人|妖精之國的消息)"), 0);
}

TEST_F(TownTest, WithoutNewsTheTownsfolkTellRumoursOfTheirTown)
{
    MakePlayerIn(5);
    // With 1 as the argument each call must end in a rumour, so 200 calls log exactly 200.
    for (int i = 0; i < 200; ++i)
        towns.TellRumour(1);
    EXPECT_EQ(CountStartingWith("ShowMessage(城鎮的傳言- "), 200);
    CallLog().clear();
    roster.Record(kPlayer).CurrentTown = 16;
    for (int i = 0; i < 200; ++i)
        towns.TellRumour(0);
    // With 0 in the fairy land, some of the 200 calls must bring a rumour from this speaker, and
    // some must bring no rumour at all.
    EXPECT_GT(CountStartingWith("ShowMessage(城鎮的傳言- 老妖精|"), 0);
    EXPECT_LT(CountStartingWith("ShowMessage(城鎮的傳言- "), 200);
}

TEST(TownRumours, EveryRowFitsItsFields)
{
    for (const resources::Rumour* table : {resources::kTownRumours, resources::kFairyRumours}) {
        const int count = table == resources::kTownRumours ? resources::kTownRumourCount : resources::kFairyRumourCount;
        for (int row = 0; row < count; ++row) {
            EXPECT_GT(std::strlen(table[row].Speaker), 0u) << row;
            // strlen counts bytes, and a Chinese character takes more than one. With the closing
            // zero the limits come to 16 and 128 bytes.
            EXPECT_LE(std::strlen(table[row].Speaker), 15u) << row;
            EXPECT_GT(std::strlen(table[row].Text), 0u) << row;
            EXPECT_LE(std::strlen(table[row].Text), 127u) << row;
        }
    }
    // Two rows pinned by number: a row inserted or removed ahead of them shifts the table and
    // shows here.
    EXPECT_STREQ(resources::kTownRumours[74].Speaker, "萬事通");
    EXPECT_STREQ(resources::kTownRumours[103].Speaker, "商人");
}

// A step's period of 0 would divide by zero: it counts as 1.
TEST_F(TownTest, AZeroAmbiencePeriodIsSafe)
{
    MakePlayerIn(3);
    // Period 0 plays the sounds of period 1, draw for draw.
    std::vector<std::pair<int, int>> played[2];
    for (int period : {0, 1}) {
        // Both runs start from the same seed and an empty list, so a difference can come only from
        // the period.
        SeedRandom(7);
        test.screen.effects.clear();
        for (int i = 0; i < 4000; ++i)
            towns.TickTownAmbience(period);
        played[period] = test.screen.effects;
    }
    EXPECT_GT(played[1].size(), 0u);
    // 4000 ticks at one in 401 give about 10 sounds; the wide limit only rules out a far higher
    // rate.
    EXPECT_LT(played[1].size(), 100u);  // about one tick in 401
    EXPECT_EQ(played[0], played[1]);
}
