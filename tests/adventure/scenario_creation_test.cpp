// Creating requests from the templates: the pickers, the rewards, and the
// boards filled to their quotas.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_tables.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/scenario_fixture.h"
#include "tests/adventure/town_fixture.h"

namespace {

using ScenarioCreationTest = ScenarioTest;

// The quota is the least number of live requests a town's board should hold.
int Quota(int town) { return ScenarioQuotaTable[town]; }

}  // namespace

// Code 10000 reads the scenario's variable 0 and -1 is a literal. With the variable unset, the
// same delivery gets an unknown client from 10000 but a merchant from -1, so the two must not be
// merged into one case.
TEST_F(ScenarioCreationTest, TheClientPickerTellsAnUnsetVariableFromTheLiteral)
{
    struct Case {
        int type;
        int code;
        int client;
    };
    const Case cases[] = {
        {ScenarioDelivery, 10000, ClientUnknown}, {ScenarioDelivery, -1, ClientMerchant},
        {ScenarioExpulsion, 10000, ClientResidents}, {ScenarioSubjugation2, -1, ClientResidents},
        {ScenarioArrest, -1, ClientKing},           {ScenarioItemSearch, -1, ClientUnknown},
        {ScenarioRobbery, -1, ClientUnknown},       {ScenarioDelivery, 1003, ClientKing},
    };
    for (const Case& c : cases) {
        const int i = AddRecord(1, 1, 0, c.type, ScenarioOffered);
        // The flag stays set until somebody clears it, and a set flag makes the pickers give up,
        // so it is cleared before each case.
        scenarios.CreationFailed = 0;
        EXPECT_EQ(scenarios.PickClient(c.code, i), c.client) << c.type << " " << c.code;
        EXPECT_EQ(scenarios.CreationFailed, 0);
        if (c.code == 10000) {
            // A client picked for an unset variable is written back, so that later steps of the
            // scenario find the same one.
            EXPECT_EQ(ScenarioVariables[1][0], c.client);
        }
        // The third case uses code 10000 again under the same scenario id, although the first
        // stored a client there. The variable has to be unset again by then.
        scenarios.FreeRecord(i, 1);
    }
}

// Rejection shows in the result of -1 and in the flag, but the variable is left alone.
TEST_F(ScenarioCreationTest, AClientOfThePlayersPartyIsRejectedButKeptInTheVariable)
{
    const int member = Adventurer();
    roster.Record(kPlayer).PartyLink = 999;
    roster.Record(member).PartyLink = kPlayer;
    const int i = AddRecord(2, 4, 1, ScenarioEscort, ScenarioOffered);
    ScenarioVariables[2][0] = member;
    scenarios.CreationFailed = 0;
    EXPECT_EQ(scenarios.PickClient(10000, i), -1);
    EXPECT_EQ(scenarios.CreationFailed, 1);
    EXPECT_EQ(ScenarioVariables[2][0], member);
    // While a step has failed every picker gives 0.
    EXPECT_EQ(scenarios.PickItem(-1, i), 0);
    EXPECT_EQ(scenarios.ComputeReward(i), 0);

    // A free adventurer is accepted and takes the request to its town.
    const int other = Adventurer(member + 1);
    roster.Record(other).CurrentTown = 9;
    ScenarioVariables[2][0] = other;
    // The failure above would otherwise still block this pick.
    scenarios.CreationFailed = 0;
    EXPECT_EQ(scenarios.PickClient(10000, i), other);
    EXPECT_EQ(Rec(i).Town, 9);
}

// The same -1 can mean "no target needed" or "no target found", and only CreationFailed tells them
// apart. The test goes through both meanings.
TEST_F(ScenarioCreationTest, PickersWithoutACandidateFailTheStepCleanly)
{
    // A literal -1 target of an untargeted type is no failure; a robbery
    // target needs a carrier.
    const int delivery = AddRecord(4, 1, 0, ScenarioDelivery, ScenarioOffered);
    scenarios.CreationFailed = 0;
    EXPECT_EQ(scenarios.PickTarget(-1, delivery), -1);
    EXPECT_EQ(scenarios.CreationFailed, 0);
    const int dead = Adventurer();
    // A dead person named outright is refused even for a type that needs no target.
    roster.SetFlags(dead, CharFlagDead);
    EXPECT_EQ(scenarios.PickTarget(dead, delivery), -1);
    EXPECT_EQ(scenarios.CreationFailed, 1);

    // Delivery goods are the nation's own ordinary items.
    const int nation = towns.GetTownNation(Rec(delivery).Town);
    scenarios.CreationFailed = 0;
    const int item = scenarios.PickItem(-1, delivery);
    // Each nation has a block of 64 items, and the goods come from its first 32. For nation 2 that
    // is 128 to 159.
    EXPECT_GE(item, 64 * nation);
    EXPECT_LE(item, 64 * nation + 31);
    EXPECT_EQ(scenarios.CreationFailed, 0);

    // With roster slots 4 to 255 dead, none of them can carry the item or be chosen to receive it.
    for (int i = 4; i < 256; ++i)
        roster.SetFlags(i, CharFlagDead);
    const int robbery = AddRecord(3, 6, 0, ScenarioRobbery, ScenarioOffered);
    Rec(robbery).Item = 5;
    scenarios.CreationFailed = 0;
    scenarios.PickTarget(-1, robbery);
    EXPECT_EQ(scenarios.CreationFailed, 1);  // nobody carries it, nobody could take it
}

TEST_F(ScenarioCreationTest, AJailbreakBelongsToTheFirstFreePrisonsTownAndPaysByThePrisonersLevel)
{
    const int i = AddRecord(5, 33, 0, ScenarioJailbreak, ScenarioOffered);
    Rec(i).Town = 4;
    // Dungeon 66 gets a mission target and so is taken, which makes the picker move on to 67.
    // Destinations that are dungeons are stored with 1000 added, hence 1067.
    test.dungeon.SetMissionTarget(66, 200, 10, -1);
    scenarios.CreationFailed = 0;
    EXPECT_EQ(scenarios.PickDestination(-1, i), 1067);
    // The pick also moves the request from town 4 to the town of the chosen prison.
    EXPECT_EQ(Rec(i).Town, CDungeon::GetTownOfDungeon(67));
    const int prisoner = Adventurer();
    Rec(i).Target = prisoner;
    Rec(i).Opponent = 49;
    const int level = roster.GetLevel(prisoner);
    // The reward is drawn anew each time. A prisoner of level 10 is worth 20000 to 21000; a result
    // of 0 or less is not a sum of gold and is passed over.
    for (int n = 0; n < 20; ++n) {
        const int reward = scenarios.ComputeReward(i);
        if (reward > 0) {
            EXPECT_GE(reward, 1600 * level + 4000);
            EXPECT_LE(reward, 1600 * level + 5000);
        }
    }
}

// The fairy land counts as 4 hops here, so the reward is 500 * 4 + 2000 = 4000 and the time limit
// 135 to 144 days.
TEST_F(ScenarioCreationTest, AJourneyIsPricedByItsRoadHopsAndTheFairyLandByAFixedDistance)
{
    // An escort out of the fairy land: its client lives elsewhere.
    const int person = Adventurer();
    CharRecord& c = roster.Record(person);
    c.CurrentTown = 3;
    c.HomeTown = kFairyTown;
    // The person is put into variable 0 before the step is created, and the step takes its target
    // from there. The destination then follows from his home town.
    ScenarioVariables[6][0] = person;
    const int i = scenarios.CreateStep(6, 4, 1, 3);
    // A failed creation gives -1, which must not be used as a record index below.
    ASSERT_NE(i, -1);
    EXPECT_EQ(Rec(i).Destination, kFairyTown);
    EXPECT_EQ(Rec(i).Reward, 500 * 4 + 2000);
    EXPECT_GE(Rec(i).DaysLeft, 30 * 4 + 15);
    EXPECT_LE(Rec(i).DaysLeft, 30 * 4 + 24);
    EXPECT_EQ(Rec(i).Target, person);
    EXPECT_EQ(Rec(i).Town, 3);
}

TEST_F(ScenarioCreationTest, APurchasePutsItsItemOnSaleInAnotherTown)
{
    int created = -1;
    // Creation may fail when no fitting goods or town are drawn, so it is repeated with a new
    // scenario id each time.
    for (int tries = 0; tries < 50 && created == -1; ++tries)
        created = scenarios.CreateStep(scenarios.NewScenarioId(), 2, 0, 1);
    ASSERT_NE(created, -1);
    const ScenarioRecord& r = Rec(created);
    EXPECT_EQ(r.Type, ScenarioPurchase);
    EXPECT_NE(r.Destination, 1);
    EXPECT_TRUE(towns.IsItemInTownShops(r.Destination, r.Item));
    EXPECT_TRUE(towns.HasFacility(r.Destination, r.Place));
    EXPECT_TRUE(r.Client == ClientMerchant || r.Client == ClientUnknown);
}

TEST_F(ScenarioCreationTest, FillingStopsWhenNoRecordIsFree)
{
    // The records are used up by one town, which leaves other towns below their quota. The filling
    // therefore still has work to do but no record to do it with, and has to return instead of
    // trying forever.
    for (int i = 0; i < kScenarioRecords; ++i)
        AddRecord(i, 1, 0, ScenarioDelivery, ScenarioOffered, kFairyTown);
    ASSERT_NE(scenarios.PickTownBelowQuota(), -1);
    scenarios.CreateNewScenarios();  // returns
    EXPECT_EQ(LiveCount(), kScenarioRecords);
}

TEST_F(ScenarioCreationTest, BoardsFillToTheirQuotasAndStayFilledForAYear)
{
    scenarios.CreateNewScenarios();
    EXPECT_EQ(scenarios.PickTownBelowQuota(), -1);
    std::set<int> createdTypes;
    std::set<int> endedTypes;
    for (int day = 0; day < 365; ++day) {
        // The types are noted before the day passes and compared afterwards. A record counts as
        // ended when it is no longer live or now holds another type; one reused for the same type
        // within a day goes unseen.
        int states[kScenarioRecords];
        for (int i = 0; i < kScenarioRecords; ++i) {
            states[i] = CScenarioManager::IsLive(Rec(i)) ? Rec(i).Type : -1;
            if (states[i] != -1) createdTypes.insert(states[i]);
        }
        test.world->DayTick(0x10000);
        for (int i = 0; i < kScenarioRecords; ++i) {
            const ScenarioRecord& r = Rec(i);
            if (states[i] != -1 && (!CScenarioManager::IsLive(r) || r.Type != states[i])) endedTypes.insert(states[i]);
            if (!CScenarioManager::IsLive(r)) continue;
            // No live record refers to an empty roster slot.
            for (int person : {r.Client, r.Taker, r.Target}) {
                // Only 0 to 255 are roster slots. A client or taker outside that range is no
                // character and has no record to check.
                if (person >= 0 && person < 256) {
                    ASSERT_TRUE(roster.Record(person).Flags & (CharFlagAlive | CharFlagDead)) << day;
                }
            }
            // Ended ones wait for the next day's purge.
            ASSERT_TRUE(r.State >= ScenarioScheduled && r.State <= ScenarioEnded) << day;
        }
        ASSERT_EQ(scenarios.PickTownBelowQuota(), -1) << "day " << day;
        // No captive is locked into two boxes.
        std::set<int> captives;
        // The set is built afresh each day, and insert reports false for a captive already found
        // in another box.
        for (int d = 0; d < kDungeonCount; ++d) {
            for (const DungeonTreasureBox& box : test.dungeon.GetState(d).Boxes) {
                if (box.Present && box.Kind == 2) {
                    ASSERT_TRUE(captives.insert(box.Content).second) << day;
                }
            }
        }
    }
    for (int t = 0; t < 16; ++t) {
        int n = 0;
        for (const ScenarioRecord* r : scenarios.Records)
            n += CScenarioManager::IsLive(*r) && r->Town == t ? 1 : 0;
        // The quota is a lower bound, so a town may hold more.
        EXPECT_GE(n, Quota(t)) << t;
    }
    EXPECT_GE(createdTypes.size(), 5u);
    // Every type seen live during the year must also have been seen to end, so no type can stay on
    // the boards for good.
    EXPECT_EQ(createdTypes, endedTypes);
}

TEST_F(ScenarioCreationTest, ASubjugationSetsABossOfTheDungeonsNationAndPaysByIt)
{
    struct Range {
        int boss;
        int low;
        int high;
    };
    // The bounds are added to a base of 10000, so boss 74 pays 12000 to 13000.
    const Range ranges[] = {{74, 2000, 3000}, {81, 4000, 5000}, {89, 4000, 5000}, {82, 3000, 4000},
                            {97, 3000, 4000}, {83, 1000, 2000}, {84, 0, 1000},    {105, 1800, 2600}};
    int made = 0;
    for (int tries = 0; tries < 60 && made < 6; ++tries) {
        // The tries switch between two kinds and go round the 16 towns, so that several nations
        // and bosses come up. Failed tries are skipped, and six successes are enough.
        const int i = scenarios.CreateStep(scenarios.NewScenarioId(), tries % 2 ? 26 : 31, 0, tries % 16);
        if (i == -1) continue;
        ++made;
        const ScenarioRecord& r = Rec(i);
        // Takes off the 1000 that marks a dungeon, so 1012 becomes dungeon 12. A town as
        // destination would come out negative and stop the test.
        const int d = r.Destination - 1000;
        ASSERT_GE(d, 0);
        const int nation = test.dungeon.GetNationOfDungeon(d);
        bool ofNation = false;
        // Rows with monster -1 are unused and must not match.
        for (const auto& row : SubjugationTable[nation])
            ofNation = ofNation || (row[0].Monster != -1 && row[0].Monster == r.Opponent);
        EXPECT_TRUE(ofNation) << r.Opponent << " nation " << nation;
        EXPECT_TRUE(test.dungeon.HasMissionTarget(d));
        if (r.Reward <= 0) continue;  // an item of about that value
        // A boss without an entry in the table is passed over, so its reward is not checked.
        for (const Range& range : ranges) {
            if (range.boss != r.Opponent) continue;
            EXPECT_GE(r.Reward, 10000 + range.low);
            EXPECT_LE(r.Reward, 10000 + range.high);
        }
    }
    EXPECT_GT(made, 0);
}
