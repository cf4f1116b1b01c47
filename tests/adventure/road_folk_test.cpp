// The roads' folk through simulated years: travelling vendors, bandit gangs
// and robber bands keep their timers and rules day by day, their saved
// blocks round-trip byte for byte, and the road's demands keep their rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "adventure/bandit_gangs.h"
#include "adventure/robber_bands.h"
#include "adventure/traveling_vendors.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/file.h"
#include "resources/road_tables.h"
#include "tests/game/game_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/temp_path.h"

namespace {

// Runs the vendors, gangs and bands through long spans of days with fixed seeds, checking their
// records after each OnDayPassed. A further test writes the three blocks to files and reads them
// back into managers with other contents. The last tests put a player on the road or in an inn and
// check who is stopped, what is paid and how a fight's result returns to its band. Those tests
// write the records directly, so that they need not wait for the daily draws to produce a
// situation.
TEST(TravelingVendors, AYearOnTheRoads)
{
    SeedRandom(11);
    CTravelingVendors vendors;
    const std::set<int> roads(std::begin(VendorRoadTable), std::end(VendorRoadTable));
    const std::set<int> goods(std::begin(VendorGoodsTable), std::end(VendorGoodsTable));
    int arrivals = 0;
    int wasPresent[kVendorCount] = {};
    for (int day = 0; day < 2 * 365; ++day) {
        vendors.OnDayPassed();
        // Made anew each day, since two vendors may use the same road on different days but not at
        // once.
        std::set<int> taken;
        for (int v = 0; v < kVendorCount; ++v) {
            const VendorRecord& r = vendors.Vendors[v];
            if (r.State == 0) {
                EXPECT_EQ(r.Road, -1);
                EXPECT_LE(r.Countdown, 148);
                wasPresent[v] = 0;
                continue;
            }
            // Counts only the change from absent to present, so a vendor who stays for many days
            // is one arrival.
            arrivals += wasPresent[v] == 0;
            wasPresent[v] = 1;
            EXPECT_LE(r.Countdown, 58);
            EXPECT_EQ(roads.count(r.Road), 1u) << r.Road;
            EXPECT_TRUE(taken.insert(r.Road).second) << "two vendors on road " << r.Road;
            std::set<int> stall;
            for (int32_t item : r.Goods) {
                // A negative entry is an empty place on the stall, and at least one place must be
                // filled.
                if (item < 0) continue;
                EXPECT_EQ(goods.count(item), 1u) << item;
                EXPECT_TRUE(stall.insert(item).second) << "item " << item << " twice";
            }
            EXPECT_GE(stall.size(), 1u);
        }
    }
    // Keeps the test from passing with roads that stay empty, where the checks on present vendors
    // would never run.
    EXPECT_GT(arrivals, 4);
}

TEST(TravelingVendors, NamesAreCutAtACharacterWithinTheirField)
{
    SeedRandom(1);
    CTravelingVendors vendors;
    // 22 bytes of name: the first nine characters (18 bytes) fit.
    EXPECT_STREQ(vendors.Vendors[0].Name, "柏加索斯坐騎烏爾姆");
    // The other names fit their field whole and must equal the table's.
    for (int v = 1; v < kVendorCount; ++v) EXPECT_STREQ(vendors.Vendors[v].Name, VendorNameTable[v]) << v;
    // No day has passed yet, so these are the constructor's own draws: all vendors start off the
    // roads.
    for (const VendorRecord& r : vendors.Vendors) {
        EXPECT_GE(r.Countdown, 0);
        EXPECT_LE(r.Countdown, 99);
        EXPECT_EQ(r.Road, -1);
    }
}

// Day by day a gang's timer falls by one; on the day it starts at 0 or
// below the gang changes: from rest to roaming for 20-39 days on a road of
// its route (or straight back to rest when the route has none), from roaming
// to rest for 60-79 days off the roads.
TEST(BanditGangs, TenYearsOfRoamingAndResting)
{
    SeedRandom(12);
    CBanditGangs gangs;
    int rests[kGangCount] = {};
    int roams[kGangCount] = {};
    for (int day = 0; day < 10 * 365; ++day) {
        // A copy of the whole manager from before the tick, so each gang can be compared with its
        // own previous day.
        const CBanditGangs before = gangs;
        gangs.OnDayPassed();
        for (int g = 0; g < kGangCount; ++g) {
            SCOPED_TRACE(testing::Message() << "gang " << g << ", day " << day);
            const BanditGangEntry& was = before.Gangs[g];
            const BanditGangEntry& now = gangs.Gangs[g];
            EXPECT_GE(now.Strength, 1);
            EXPECT_LE(now.Strength, 5);
            EXPECT_GE(now.Rank, 0);
            EXPECT_LE(now.Rank, 9);
            // A timer of 1 falls to 0 without a change. The gang changes on the next day, which
            // starts at 0.
            if (was.DayTimer > 0) {
                EXPECT_EQ(now.State, was.State) << "changed before its time";
                EXPECT_EQ(now.DayTimer, was.DayTimer - 1);
                EXPECT_EQ(now.TargetRoad, was.TargetRoad);
                continue;
            }
            if (now.State == GangResting) {
                ++rests[g];
                // A rest of 60 to 79 days is already counted down once on the day it begins, so 59
                // to 78 are seen here.
                EXPECT_GE(now.DayTimer, 59) << "a rest's days";
                EXPECT_LE(now.DayTimer, 78) << "a rest's days";
                EXPECT_EQ(now.TargetRoad, -1) << "a resting gang on a road";
            } else {
                ++roams[g];
                // Roaming must follow a rest, but a rest may follow a rest when the route has no
                // road.
                EXPECT_EQ(was.State, GangResting) << "roaming again without a rest";
                // The 20 to 39 days of roaming lose their first day at once too, which leaves 19
                // to 38.
                EXPECT_GE(now.DayTimer, 19) << "a roaming's days";
                EXPECT_LE(now.DayTimer, 38) << "a roaming's days";
                EXPECT_GE(now.TargetRoad, 0);
                EXPECT_NE(std::find(now.Roads, now.Roads + 6, now.TargetRoad), now.Roads + 6);
            }
        }
    }
    for (int g = 0; g < kGangCount; ++g) {
        // A roaming and a rest take at most 39 + 79 = 118 days together, so 3650 days hold about
        // 30 such rounds. The lower bound for roaming leaves room for rests that lead straight to
        // another rest.
        EXPECT_GE(rests[g], 20) << "gang " << g;
        EXPECT_GE(roams[g], 10) << "gang " << g;
    }
}

TEST(RobberBands, AfterTheirFirstRestBandsOnlyRaidTheirTowns)
{
    SeedRandom(13);
    CRobberBands bands;
    bool rested[kBandCount] = {};
    for (int day = 0; day < 365; ++day) {
        bands.OnDayPassed();
        for (int b = 0; b < kBandCount; ++b) {
            const RobberBandEntry& e = bands.Bands[b];
            // Once set, this stays set: a band may wait on a road before its first rest but never
            // after it.
            rested[b] = rested[b] || e.State == BandResting;
            if (rested[b]) {
                EXPECT_NE(e.State, BandWaiting) << b;
            }
            EXPECT_GE(e.Aggression, 1);
            EXPECT_LE(e.Aggression, 20);
            // Only a waiting band stands on a road, and it must be one of its own six. In the
            // other states the road is -1.
            if (e.State == BandWaiting) {
                EXPECT_NE(std::find(e.Roads, e.Roads + 6, e.Road), e.Roads + 6);
            } else {
                EXPECT_EQ(e.Road, -1);
            }
            // The limits hold after the day's countdown: 198 for a rest and 28 for the other
            // states.
            EXPECT_LE(e.Countdown, e.State == BandResting ? 198 : 28);
        }
    }
    // Beaten, a band comes back as the next generation, 9 wrapping to 0.
    bands.Bands[3].Suffix = 9;
    bands.OnBandBeaten(3);
    EXPECT_EQ(bands.Bands[3].Suffix, 0);
    // Being beaten keeps a band away far longer than an ordinary rest, which never showed more
    // than 198 days above.
    EXPECT_GE(bands.Bands[3].Countdown, 700);
}

// Saves a manager's block and loads it into a fresh one.
template <typename Manager, typename Records>
void RoundTrip(Manager& saved, const Records& savedRecords, Manager& loaded, const Records& loadedRecords,
               const char* name)
{
    const std::string path = testing_support::TempPath(name);
    {
        // The inner block ends the writing file's life before the path is opened again for
        // reading.
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
        ASSERT_EQ(saved.Save(file), 1);
    }
    {
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
        // Save must write exactly the size the manager announces, neither more nor less.
        ASSERT_EQ(file.GetLength(), Manager::GetSaveSize());
        ASSERT_EQ(loaded.Load(file), 1);
    }
    // Records is deduced as an array type, so sizeof covers the whole array and not a pointer.
    EXPECT_EQ(std::memcmp(&savedRecords, &loadedRecords, sizeof savedRecords), 0);
    std::remove(path.c_str());
}

TEST(RoadFolk, SavedBlocksRoundTripByteForByte)
{
    SeedRandom(3);
    CTravelingVendors vendors;
    CBanditGangs gangs;
    CRobberBands bands;
    // The days move the records away from their starting values, so the blocks hold states that
    // arise in play.
    for (int day = 0; day < 200; ++day) {
        vendors.OnDayPassed();
        gangs.OnDayPassed();
        bands.OnDayPassed();
    }
    // Another seed gives the loading managers different contents, so equal bytes afterwards must
    // come from the file.
    SeedRandom(4);
    CTravelingVendors otherVendors;
    CBanditGangs otherGangs;
    CRobberBands otherBands;
    // The sizes are fixed numbers here, so a change to a record's layout shows up even if saving
    // and loading still agree with each other.
    EXPECT_EQ(CTravelingVendors::GetSaveSize(), 224u);
    EXPECT_EQ(CBanditGangs::GetSaveSize(), 272u);
    EXPECT_EQ(CRobberBands::GetSaveSize(), 1024u);
    RoundTrip(vendors, vendors.Vendors, otherVendors, otherVendors.Vendors, "vendors");
    RoundTrip(gangs, gangs.Gangs, otherGangs, otherGangs.Gangs, "gangs");
    RoundTrip(bands, bands.Bands, otherBands, otherBands.Bands, "bands");
}

// A game with one player who has 5000 gold, more than the 1000 at which bands take notice. The
// call log is cleared after the setup, so the tests see only their own calls.
class RoadDemandTest : public testing::Test {
protected:
    RoadDemandTest()
    {
        test.MakePlayer(kPlayer);
        CharRecord& player = test.roster->Record(kPlayer);
        player.Gold = 5000;
        testing_support::CallLog().clear();
    }

    static constexpr int kPlayer = 20;
    testing_support::TestGame test;
};

TEST_F(RoadDemandTest, AGangStopsOnlyAPartyWithAWantedItemAndNeverFieldsNobody)
{
    CBanditGangs& gangs = test.gangs;
    // All gangs are sent to rest first, so only the two set up below can be found on road 7.
    for (BanditGangEntry& g : gangs.Gangs) g.State = GangResting;
    gangs.Gangs[2].State = GangWaiting;
    gangs.Gangs[2].TargetRoad = 7;
    gangs.Gangs[1].State = GangWaiting;
    gangs.Gangs[1].TargetRoad = 7;
    EXPECT_EQ(gangs.FindGangOnRoad(7), -1);  // nothing wanted
    // The item lies in slot 3 of the bag, and WantedIndex must report that slot and not the item's
    // number.
    test.roster->Record(kPlayer).Items[3].Id = 187;
    // The formation is drawn at random, so many seeds are tried to show that the gang's own
    // fighter, 1 + 1055 = 1056 for gang 1, is always among its nine places.
    for (int seed = 0; seed < 100; ++seed) {
        SeedRandom(static_cast<uint32_t>(seed));
        ASSERT_EQ(gangs.FindGangOnRoad(7), 1);  // the lower number stops the party
        EXPECT_EQ(gangs.WantedIndex, 3);
        EXPECT_NE(std::count(gangs.Formation, gangs.Formation + 9, 1 + 1055), 0) << "seed " << seed;
    }
}

TEST_F(RoadDemandTest, ABandStopsOnlyTheRichAndSeasoned)
{
    CRobberBands& bands = test.bands;
    for (RobberBandEntry& b : bands.Bands) b.State = BandResting;
    bands.Bands[5].State = BandWaiting;
    bands.Bands[5].Road = 12;
    bands.Bands[5].Aggression = 120;  // passes every draw
    CharRecord& player = test.roster->Record(kPlayer);
    player.Gold = 999;
    EXPECT_EQ(bands.PickRoadBand(12), -1);
    player.Gold = 1000;
    // The level comes from the fixture's player, so the expected answer follows it: with 1000 gold
    // the band stops him from level 3 on, and below that nobody does.
    const bool seasoned = test.roster->GetLevel(kPlayer) >= 3;
    EXPECT_EQ(bands.PickRoadBand(12), seasoned ? 5 : -1);
    if (seasoned) {
        EXPECT_NE(std::count_if(bands.Formation, bands.Formation + 9, [](int c) { return c >= 0; }), 0);
    }
    // This search looks only for a band on the road and ignores the player's gold and level.
    EXPECT_EQ(bands.FindRoamingBandAt(12), 5);
}

TEST_F(RoadDemandTest, TheTollLeavesAPurseOfThreeToFiveHundred)
{
    CRobberBands& bands = test.bands;
    bands.SelectedBand = 0;
    CharRecord& player = test.roster->Record(kPlayer);
    for (ItemRecord& item : player.Items) item.Id = -1;
    // Below 500 the toll takes nothing, so 499 stays as it is.
    player.Gold = 499;
    bands.PayRoadToll();
    EXPECT_EQ(player.Gold, 499);
    // Selected again so that the second toll does not depend on what the first one left selected.
    bands.SelectedBand = 0;
    player.Gold = 500;
    bands.PayRoadToll();
    // From 500 gold the toll takes between 10 and 200, so 300 to 490 remain.
    EXPECT_GE(player.Gold, 300);
    EXPECT_LE(player.Gold, 490);
    EXPECT_EQ(bands.Bands[0].State, BandResting);
}

TEST_F(RoadDemandTest, AnInnRobberyFoughtInTownIsReportedToItsBandAtTheBattlesEnd)
{
    CBattle battle;
    // The game only borrows this local battle, so the pointer is cleared at the end, before the
    // battle is destroyed.
    test.game.m_pBattle = &battle;
    CRobberBands& bands = test.bands;
    CharRecord& player = test.roster->Record(kPlayer);
    player.CurrentTown = 4;
    // The player is in town 4, and band 4 is the one that raids there.
    RobberBandEntry& band = bands.Bands[4];
    band.State = BandRaiding;
    band.Aggression = 120;  // robs every time
    band.Suffix = 2;

    test.screen.answers = {false};
    bands.RunInnRobberyEvent();  // the party declines
    // An empty queue proves that the question was really asked and used up the answer.
    EXPECT_TRUE(test.screen.answers.empty());
    EXPECT_EQ(bands.TownFightPending, TOWN_FIGHT_NONE);
    const auto& log = testing_support::CallLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "ShowMessage(旅館的主人|警衛來了。)"), log.end());

    test.screen.answers = {true};
    bands.RunInnRobberyEvent();
    // The pending mark is what ties the coming battle to the inn robbery, as the battle's result
    // alone does not name its cause.
    EXPECT_EQ(bands.TownFightPending, TOWN_FIGHT_INN_ROBBERY);
    EXPECT_EQ(test.screen.mode, ModeBattle);
    EXPECT_NE(std::count_if(bands.Formation, bands.Formation + 9, [](int c) { return c >= 0; }), 0);
    bands.OnTownFightEnded(BattleResultVictory);
    EXPECT_EQ(bands.TownFightPending, TOWN_FIGHT_NONE);
    EXPECT_EQ(band.State, BandResting);
    // The defeat brings the next generation, from 2 to 3, and uses up the pending mark.
    EXPECT_EQ(band.Suffix, 3);
    // A later fight's end reports nothing to the band.
    band.Suffix = 5;
    // With no fight pending, the same victory must leave the band alone, or any later battle in a
    // town would beat it again.
    bands.OnTownFightEnded(BattleResultVictory);
    EXPECT_EQ(band.Suffix, 5);
    test.game.m_pBattle = nullptr;
}

}  // namespace
