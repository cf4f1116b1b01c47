// The day tick's order of calls, checked against the recording doubles, and
// the periodic redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "game/screen.h"
#include "game/world.h"
#include "tests/game/game_test.h"
#include "tests/game/world_neighbours_script.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;
using testing_support::Date;
using testing_support::WorldNeighbours;

namespace {

using Calls = std::vector<std::string>;

// Runs day ticks and, in the order tests, compares the whole call log with an expected list, so
// that an extra, absent or misplaced call fails. Join builds the lists from fixed pieces in the
// order the tick passes through them: the managers' day, the part that depends on the screen mode,
// the redraw, the birthdays with what follows them, and the calls tied to the date.
// DayTickOrderTest takes its date, mode and flags from a DayCase. The later tests cover the new
// year, a death that cuts the tick short, the dark guild's flag and the redraw period.
const Calls kManagersDay = {
    "CScenarioManager::OnDayPassed", "CDungeon::OnDayPassed",       "CTownManager::OnDayPassed",
    "CRobberBands::OnDayPassed",     "CBanditGangs::OnDayPassed",   "CTravelingVendors::OnDayPassed",
};
// Both calls come from RedrawWorld, the windows before the frame.
const Calls kRedraw = {"RefreshWindowsExcept(4096,19)", "RedrawFrame"};
// These still run on the old date. When the birthdays report the player's death the tick ends
// there, and the other two are not reached.
const Calls kBeforeTheDateMoves = {"CCharRoster::CelebrateBirthdays", "CTownManager::UpdateFairyKingdom",
                                   "CTownManager::UpdateBard"};

// Appends the lists in the order given and keeps repeated entries, since the log is compared entry
// by entry.
Calls Join(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One tick with the state before it and the outcome expected. The low 16 bits of the flags are the
// redraw period in days, and 0x10000 turns the festival check off. The end date is the one after
// any carry into a new month.
struct DayCase {
    const char* what;
    Date start;
    int mode;
    int flags;
    Calls expected;
    Date end;
};

// Shown with a case's name and in the test's listing instead of its bytes.
void PrintTo(const DayCase& c, std::ostream* out) { *out << c.what; }

class DayTickOrderTest : public GameTest, public testing::WithParamInterface<DayCase> {};

TEST_P(DayTickOrderTest, CallsTheManagersInTheirOrder)
{
    const DayCase& c = GetParam();
    test.SetDate(c.start[0], c.start[1], c.start[2]);
    test.screen.mode = c.mode;
    // 0 means that the day ran to its end; a tick cut short by the player's death returns 1.
    EXPECT_EQ(world.DayTick(c.flags), 0);
    EXPECT_EQ(CallLog(), c.expected) << c.what;
    EXPECT_EQ(testing_support::WorldDate(), c.end) << c.what;
}

// Expected in town and while travelling. In a dungeon the first call gives way to the party's
// potions, and outside a town it drops out, while the roster's own day stays.
const Calls kTownDay = {"CCharRoster::SimulateAdventurersDay", "CCharRoster::OnDayPassed"};

// Watch which day a rule goes by. The population upkeep goes by the starting day: 16 and 31 have
// it, while 4, 12, 14 and 19 do not. The monthly calls go by the day arrived at, so the 5th, 15th
// and 20th are reached from the 4th, 14th and 19th. CheckFestivals gets the new day before the
// month carries, hence 8,32, and ExpireNews gets the carried 9,1.
INSTANTIATE_TEST_SUITE_P(
    Days, DayTickOrderTest,
    testing::Values(
        DayCase{"an ordinary day in town", {971, 7, 12}, ModeTown, 1,
                Join({kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,7,13)", "CTownManager::ExpireNews(7,13)"}}),
                {971, 7, 13}},
        DayCase{"every fifth day: population upkeep first", {971, 7, 16}, ModeTown, 1,
                Join({{"CCharRoster::SpawnCharacter"}, kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,7,17)", "CTownManager::ExpireNews(7,17)"}}),
                {971, 7, 17}},
        DayCase{"day 31 is a fifth day; the festival check sees day 32", {971, 8, 31}, ModeTown, 1,
                Join({{"CCharRoster::SpawnCharacter"}, kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,8,32)", "CTownManager::ExpireNews(9,1)"}}),
                {971, 9, 1}},
        DayCase{"the 5th: the towns' month", {971, 8, 4}, ModeTown, 1,
                Join({kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,8,5)", "CTownManager::OnMonthPassed",
                       "CTownManager::ExpireNews(8,5)"}}),
                {971, 8, 5}},
        DayCase{"the 15th: the dead are purged", {971, 8, 14}, ModeTown, 1,
                Join({kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,8,15)", "CCharRoster::PurgeDead",
                       "CTownManager::ExpireNews(8,15)"}}),
                {971, 8, 15}},
        DayCase{"the 20th: tracked items registered again", {971, 8, 19}, ModeTown, 1,
                Join({kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,8,20)", "CItemCatalog::ReregisterTrackedItems",
                       "CTownManager::ExpireNews(8,20)"}}),
                {971, 8, 20}},
        DayCase{"travelling: the adventurers' day too", {971, 7, 12}, ModeTravelling, 1,
                Join({kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,7,13)", "CTownManager::ExpireNews(7,13)"}}),
                {971, 7, 13}},
        DayCase{"in a dungeon: the party's potions", {971, 7, 12}, ModeDungeon, 1,
                Join({kManagersDay, {"CCharRoster::DrinkPotionsInDungeon", "CCharRoster::OnDayPassed"}, kRedraw,
                      kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,7,13)", "CTownManager::ExpireNews(7,13)"}}),
                {971, 7, 13}},
        DayCase{"outside a town: neither", {971, 7, 12}, ModeOutsideTown, 1,
                Join({kManagersDay, {"CCharRoster::OnDayPassed"}, kRedraw, kBeforeTheDateMoves,
                      {"CTownManager::CheckFestivals(971,7,13)", "CTownManager::ExpireNews(7,13)"}}),
                {971, 7, 13}},
        DayCase{"festivals off", {971, 7, 12}, ModeTown, 0x10001,
                Join({kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves, {"CTownManager::ExpireNews(7,13)"}}),
                {971, 7, 13}}),
    [](const testing::TestParamInfo<DayCase>& info) {
        // The start date, and the mode and flags when they are not a plain day in town.
        const DayCase& c = info.param;
        char name[64];
        // GoogleTest needs a different name for each case, made of plain letters and digits. Five
        // cases start on 12 July 971, so Y971M07D12 alone is not enough and the suffixes tell them
        // apart, as in Y971M07D12Travelling.
        std::snprintf(name, sizeof name, "Y%dM%02dD%02d", c.start[0], c.start[1], c.start[2]);
        std::string result = name;
        switch (c.mode) {
        case ModeTravelling: result += "Travelling"; break;
        case ModeDungeon: result += "InADungeon"; break;
        case ModeOutsideTown: result += "OutsideTown"; break;
        default: break;
        }
        if (c.flags & 0x10000) result += "FestivalsOff";
        return result;
    });

TEST_F(GameTest, NewYearMovesTheTrendsAfterTheFestivalCheck)
{
    // Chaos and evil pinned at 1000 by falling trends: the yearly step calls
    // for the world destroyer, which shows where it ran.
    world.Forces[ForceOrder] = world.Forces[ForceGood] = 0;
    world.Forces[ForceChaos] = world.Forces[ForceEvil] = 1000;
    world.OrderTrend = world.GoodTrend = -1000;
    test.SetDate(971, 12, 31);
    EXPECT_EQ(world.DayTick(1), 0);
    // The festival check still gets the old year with day 32, the yearly step follows it, and the
    // news expiry already sees 1 January.
    const Calls expected =
        Join({{"CCharRoster::SpawnCharacter"}, kManagersDay, kTownDay, kRedraw, kBeforeTheDateMoves,
              {"CTownManager::CheckFestivals(971,12,32)", "CTownManager::UpdateSpecialDungeons",
               "CTownManager::ExpireNews(1,1)"}});
    EXPECT_EQ(CallLog(), expected);
    EXPECT_EQ(testing_support::WorldDate(), (Date{972, 1, 1}));
    // The yearly step has set this count to 30 and turned the order trend from -1000 to 500.
    EXPECT_EQ(world.WorldDestroyerDays, 30);
    EXPECT_EQ(world.OrderTrend, 500);
}

TEST_F(GameTest, PlayersDeathOfOldAgeEndsTheDayBeforeTheDateMoves)
{
    WorldNeighbours().playerDies.insert({971, 7, 12});
    EXPECT_EQ(world.DayTick(1), 1);
    EXPECT_EQ(CallLog().back(), "CCharRoster::CelebrateBirthdays");
    // The managers' day has already run by the time the death ends the tick, but neither the date
    // nor the day count moves.
    EXPECT_EQ(testing_support::WorldDate(), (Date{971, 7, 12}));
    EXPECT_EQ(world.GetDayCount(), 0);
}

TEST_F(GameTest, DayTickClearsTheDarkGuildRoll)
{
    // Set as if an invitation had already come today; the tick has to open the way for a new one.
    CWorld::DarkGuildRolledToday = 1;
    world.DayTick(1);
    EXPECT_EQ(CWorld::DarkGuildRolledToday, 0);
}

int CountRedraws()
{
    return static_cast<int>(std::count(CallLog().begin(), CallLog().end(), "RedrawFrame"));
}

TEST_F(GameTest, RedrawPeriodPicksTheDaysOfTheMonth)
{
    // The redraw runs when the day of the month divides by the period. A period of 7 picks the
    // 7th, 14th, 21st and 28th, and 0x1E, which is 30, picks the 30th alone. Zero turns the redraw
    // off, and 0xFFFF is larger than any day of the month, so it never matches.
    struct Case {
        int flags;
        int redraws;  // in the 31 days of August
    } cases[] = {{1, 31}, {0x10001, 31}, {0x1001E, 1}, {0x10007, 4}, {0, 0}, {0x10000, 0}, {0x1FFFF, 0}};
    for (const Case& c : cases) {
        test.SetDate(971, 8, 1);
        // The log runs on from case to case, so without this the redraws of earlier cases would be
        // counted again.
        CallLog().clear();
        for (int day = 0; day < 31; ++day)
            world.DayTick(c.flags);
        EXPECT_EQ(CountRedraws(), c.redraws) << "flags " << c.flags;
    }
}

TEST_F(GameTest, RedrawSkipsTheFacilitySheetAndCanBeSuppressed)
{
    world.RedrawWorld();
    EXPECT_EQ(CallLog(), (Calls{"RefreshWindowsExcept(4096,19)", "RedrawFrame"}));

    CallLog().clear();
    // The flags below ask for a redraw on every day, so its absence can only come from this field.
    world.SuppressRedraw = 1;
    world.DayTick(1);
    EXPECT_EQ(CountRedraws(), 0);
}

}  // namespace
