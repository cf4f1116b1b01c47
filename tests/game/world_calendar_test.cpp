// Spending days and their stop rules, date arithmetic, the dungeon clock,
// day numbers and the dark guild's invitation.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/cursor.h"
#include "tests/game/game_test.h"
#include "tests/game/world_neighbours_script.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;
using testing_support::Date;
using testing_support::WorldNeighbours;

namespace {

// Runs the world's calendar against scripted neighbours and reads the outcome from the date, the
// day count and the call log. A test scripts a festival, a death or a roster event for a date,
// spends days through AdvanceDays or half minutes through AddThirtySeconds, and checks where time
// stopped. Count matches whole log entries, and DayTicks applies it to a call that a day tick
// makes once, so it gives the number of days begun, including one cut short. PartyRestTest adds a
// small party for the healing and regeneration rules.
int Count(const std::string& call) { return static_cast<int>(std::count(CallLog().begin(), CallLog().end(), call)); }

int DayTicks() { return Count("CScenarioManager::OnDayPassed"); }

TEST_F(GameTest, NewWorldStartsAtNoonOnTheTwelfthOfJuly971)
{
    EXPECT_EQ(testing_support::WorldDate(), (Date{971, 7, 12}));
    EXPECT_EQ(world.Date.Hour, 12);
    EXPECT_EQ(world.Date.Minute, 0);
    EXPECT_EQ(world.Date.Second, 0);
    EXPECT_EQ(world.GetDayCount(), 0);
    EXPECT_EQ(world.FreshWorld, 1);
    CString name;
    world.GetWorldName(name);
    EXPECT_STREQ(name, "百剌達斯");
}

TEST_F(GameTest, DaysCarryAcrossMonthAndYearEnds)
{
    // Years have 365 days throughout: 12 July 971 plus 365 days is 12 July 972, although 972
    // divides by four. From 20 November, 50 days are 10 to the end of the month, 31 for December
    // and 9 more, which gives 9 January.
    struct Case {
        Date start;
        int days;
        Date end;
    } cases[] = {
        {{971, 7, 12}, 1, {971, 7, 13}},   {{971, 7, 31}, 1, {971, 8, 1}},    {{971, 2, 28}, 1, {971, 3, 1}},
        {{972, 4, 30}, 1, {972, 5, 1}},    {{971, 12, 31}, 1, {972, 1, 1}},   {{971, 7, 12}, 365, {972, 7, 12}},
        {{971, 11, 20}, 50, {972, 1, 9}},  {{971, 1, 1}, 3650, {981, 1, 1}},  {{971, 7, 12}, 0, {971, 7, 12}},
    };
    for (const Case& c : cases) {
        test.SetDate(c.start[0], c.start[1], c.start[2]);
        // Reset for each case, so that the count afterwards is just the days spent in it.
        world.Date.DayCount = 0;
        test.AdvanceDays(c.days);
        EXPECT_EQ(testing_support::WorldDate(), c.end) << c.start[0] << "-" << c.start[1] << "-" << c.start[2]
                                                       << " + " << c.days;
        EXPECT_EQ(world.GetDayCount(), c.days);
    }
}

TEST_F(GameTest, DayCountMatchesTheDayNumberOfTheDate)
{
    for (int step : {1, 20, 173, 365, 1000}) {
        // The steps add up, so the checks fall on days 1, 21, 194, 559 and 1559.
        test.AdvanceDays(step, 0x10001);
        EXPECT_EQ(CWorld::GetDayNumber(world.GetYear(), world.GetMonth(), world.GetDay()), world.GetDayCount());
    }
}

TEST(WorldDayNumber, CountsFromTheTwelfthOfJuly971)
{
    // Dates before day 0 are negative. 1 August is 19 days to the 31st plus one, so 20. 1 March
    // 981 lies 133 days before the tenth anniversary, hence 3650 - 133. 28 February and 1 March
    // 972 are neighbours, 231 and 232, as there is no 29th.
    struct Case {
        Date date;
        int number;
    } cases[] = {
        {{971, 7, 12}, 0},  {{971, 7, 13}, 1},    {{971, 7, 11}, -1},   {{971, 8, 1}, 20},
        {{972, 1, 1}, 173}, {{972, 7, 12}, 365},  {{971, 1, 1}, -192},  {{981, 3, 1}, 3650 - 133},
        // Months of 30 and 28 days.
        {{971, 9, 1}, 51},  {{971, 9, 30}, 80},   {{971, 10, 1}, 81},   {{972, 2, 1}, 204},
        {{972, 2, 28}, 231}, {{972, 3, 1}, 232},  {{971, 6, 30}, -12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWorld::GetDayNumber(c.date[0], c.date[1], c.date[2]), c.number)
            << c.date[0] << "-" << c.date[1] << "-" << c.date[2];
}

TEST_F(GameTest, ZeroDaysOnlyRefreshTheWindows)
{
    world.AdvanceDays(0, 1);
    // The closing refresh comes even when no day is spent, and no manager's day appears before it.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"RefreshWindows(4096)"}));
    EXPECT_EQ(testing_support::WorldDate(), (Date{971, 7, 12}));
    EXPECT_EQ(platform::GetCursor(), nullptr);  // the wait cursor is gone again
}

TEST_F(GameTest, FestivalInThePlayersTownEndsAStayAfterItsDay)
{
    test.SetDate(971, 8, 1);
    WorldNeighbours().festivals.insert({971, 8, 11});
    test.AdvanceDays(30, 1);
    // The tenth tick starts on 10 August and checks the festival of the 11th. That day is finished
    // and counted, and the other 20 are dropped.
    EXPECT_EQ(DayTicks(), 10);
    EXPECT_EQ(testing_support::WorldDate(), (Date{971, 8, 11}));
    EXPECT_EQ(world.GetDayCount(), 10);
    EXPECT_EQ(CallLog().back(), "RefreshWindows(4096)");
}

TEST_F(GameTest, FestivalsOffSpendEveryDay)
{
    test.SetDate(971, 8, 1);
    WorldNeighbours().festivals.insert({971, 8, 11});
    // The bit 0x10000 turns the festival check off, so the scripted festival is never asked about
    // and the stay runs its full length.
    test.AdvanceDays(30, 0x10001);
    EXPECT_EQ(DayTicks(), 30);
    EXPECT_EQ(testing_support::WorldDate(), (Date{971, 8, 31}));
}

TEST_F(GameTest, DeathOfOldAgeStopsTrainingOnTheBirthday)
{
    test.SetDate(971, 8, 1);
    WorldNeighbours().playerDies.insert({971, 8, 3});
    test.AdvanceDays(14, 1);
    // Ticks begin on 1, 2 and 3 August, but the third ends at the birthdays, before the date and
    // the day count move. So three ticks go with a day count of 2, and the fairy kingdom's call,
    // which follows the birthdays, is logged twice.
    EXPECT_EQ(DayTicks(), 3);
    EXPECT_EQ(testing_support::WorldDate(), (Date{971, 8, 3}));
    EXPECT_EQ(world.GetDayCount(), 2);
    EXPECT_EQ(Count("CTownManager::UpdateFairyKingdom"), 2);
}

TEST_F(GameTest, EventInTheRostersDayStopsAfterTheDay)
{
    test.SetDate(971, 8, 1);
    WorldNeighbours().rosterEvents.insert({971, 8, 5});
    test.AdvanceDays(14, 0x10001);
    // Unlike a death, the event lets its day finish: the fifth tick begins on 5 August and leaves
    // the date on the 6th.
    EXPECT_EQ(DayTicks(), 5);
    EXPECT_EQ(testing_support::WorldDate(), (Date{971, 8, 6}));
}

class PartyRestTest : public GameTest {
protected:
    // The player (0) leads a party with a wounded member (1) and a dead one (2).
    void SetUp() override
    {
        Member(0, 999, 10, 5);
        Member(1, 0, 90, 95);
        // Member has already set the alive flag; the dead flag is added to it through the returned
        // reference.
        Member(2, 0, 0, 0).Flags |= CharFlagDead;
        Member(3, -1, 10, 10);  // in no party
        roster.PlayerIndex = 0;
    }
    // Fills one roster record with a maximum of 100 for both HP and MP. The link is the leader's
    // index, 0, for those who follow the player, 999 for the leader and -1 outside a party.
    CharRecord& Member(int index, int link, int hp, int mp)
    {
        CharRecord& c = roster.Record(index);
        c.Id = index;
        c.Flags = CharFlagAlive;
        c.PartyLink = link;
        c.HP = hp;
        c.MP = mp;
        c.MaxHP = c.MaxMP = 100;
        return c;
    }
    void ExpectHPMP(int index, int hp, int mp)
    {
        EXPECT_EQ(roster.Record(index).HP, hp) << index;
        EXPECT_EQ(roster.Record(index).MP, mp) << index;
    }
};

TEST_F(PartyRestTest, TownDaysHealThePartyWithinItsMaximum)
{
    test.AdvanceDays(1);
    // A day in town gives 60 HP and 40 MP up to the maximum: the player goes from 10 to 70 and
    // from 5 to 45, while member 1 stops at 100. The dead member and the outsider gain nothing.
    ExpectHPMP(0, 70, 45);
    ExpectHPMP(1, 100, 100);
    ExpectHPMP(2, 0, 0);
    ExpectHPMP(3, 10, 10);
    test.AdvanceDays(2);
    ExpectHPMP(0, 100, 100);
}

TEST_F(PartyRestTest, DaysOutsideTownHealNobody)
{
    test.screen.mode = ModeTravelling;
    test.AdvanceDays(3);
    ExpectHPMP(0, 10, 5);
    ExpectHPMP(1, 90, 95);
}

TEST_F(PartyRestTest, DungeonClockMakesADayOf2880Steps)
{
    test.screen.mode = ModeDungeon;
    // 120 steps of 30 seconds make one hour, from noon to 13:00.
    for (int step = 1; step <= 120; ++step)
        world.AddThirtySeconds();
    EXPECT_EQ(world.Date.Hour, 13);
    EXPECT_EQ(world.Date.Minute, 0);
    EXPECT_EQ(world.Date.Second, 0);
    // The return value is the new second: 30 after an odd step, 0 after an even one.
    for (int step = 121; step <= 2880; ++step)
        EXPECT_EQ(world.AddThirtySeconds(), step % 2 ? 30 : 0);
    EXPECT_EQ(testing_support::WorldDate(), (Date{971, 7, 13}));
    EXPECT_EQ(world.Date.Hour, 12);
    EXPECT_EQ(world.Date.Minute, 0);
    EXPECT_EQ(world.GetDayCount(), 1);
    EXPECT_EQ(DayTicks(), 1);
    // The dungeon's day runs with the flags 1: redraw and festival check.
    EXPECT_EQ(Count("CTownManager::CheckFestivals(971,7,13)"), 1);
    EXPECT_EQ(Count("RedrawFrame"), 1);
    // Every fifth minute of the day the party may drink; the day tick adds one.
    EXPECT_EQ(Count("CCharRoster::DrinkPotionsInDungeon"), 24 * 12 + 1);
    ExpectHPMP(0, 10, 5);  // no regeneration item worn
    EXPECT_EQ(Count("RefreshWindows(6)"), 0);
}

TEST_F(PartyRestTest, DungeonItemsRegenerateThePlayerEveryFifthMinute)
{
    test.screen.mode = ModeDungeon;
    test.dungeon.HPRegeneration = 1;
    for (int step = 0; step < 60; ++step)  // 30 minutes
        world.AddThirtySeconds();
    // 60 steps pass six five-minute marks, 12:05 to 12:30, and each gives the player 1 HP. The
    // other party member gains nothing from the items.
    ExpectHPMP(0, 16, 5);
    ExpectHPMP(1, 90, 95);
    EXPECT_EQ(Count("RefreshWindows(6)"), 6);
    EXPECT_EQ(Count("RefreshWindows(12)"), 6);

    test.dungeon.MPRegeneration = 1;
    for (int step = 0; step < 10; ++step)
        world.AddThirtySeconds();
    ExpectHPMP(0, 17, 6);

    // Outside a dungeon the clock regenerates nothing.
    test.screen.mode = ModeTown;
    // Cleared so that the check for an empty log covers just the steps in town, where the potions
    // are left out too.
    CallLog().clear();
    for (int step = 0; step < 10; ++step)
        world.AddThirtySeconds();
    ExpectHPMP(0, 17, 6);
    EXPECT_TRUE(CallLog().empty());
}

TEST_F(GameTest, DarkGuildInvitationFollowsTheDayNumberAndTheForces)
{
    // With both forces at 0 the period is 30 days, and with both at 1000 it is 2. 11 August is day
    // 30 and 14 July is day 2, so the same 14 July misses with weak forces and hits with full
    // ones.
    struct Case {
        const char* what;
        Date date;
        int chaos;
        int evil;
        int invited;
    } cases[] = {
        {"day 0 is divisible by every period", {971, 7, 12}, 0, 0, 1},
                {"weak forces: period 30 only", {971, 8, 11}, 0, 0, 1},
        {"weak forces: an even day is not enough", {971, 7, 14}, 0, 0, 0},
        {"full forces: period 2", {971, 7, 14}, 1000, 1000, 1},
        {"full forces: an odd day misses", {971, 7, 15}, 1000, 1000, 0},
    };
    for (const Case& c : cases) {
        test.SetDate(c.date[0], c.date[1], c.date[2]);
        world.Forces[ForceChaos] = c.chaos;
        world.Forces[ForceEvil] = c.evil;
        CWorld::DarkGuildRolledToday = 0;
        for (int attempt = 0; attempt < 20; ++attempt) {
            // An invitation sets the flag to 1, which would refuse the next attempt, while a miss
            // leaves it at 0. The repeats show that date and forces decide the result, not chance.
            CWorld::DarkGuildRolledToday = 0;
            EXPECT_EQ(world.RollDarkGuildInvitation(), c.invited) << c.what;
            EXPECT_EQ(CWorld::DarkGuildRolledToday, c.invited) << c.what;
        }
    }
}

TEST_F(GameTest, DarkGuildInvitesOnceADay)
{
    ASSERT_EQ(world.RollDarkGuildInvitation(), 1);  // day 0
    EXPECT_EQ(world.RollDarkGuildInvitation(), 0);
    world.DayTick(1);
    // The tick cleared the flag but also moved the date on to day 1. Going back to day 0 makes the
    // invitation certain again.
    test.SetDate(971, 7, 12);
    EXPECT_EQ(world.RollDarkGuildInvitation(), 1);
}

}  // namespace
