// What the roster tells the request engine reaches the running requests it
// concerns, through their outcome blocks.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "adventure/dungeon.h"
#include "adventure/scenario_records.h"
#include "game/char_enums.h"
#include "tests/adventure/scenario_fixture.h"
#include "tests/adventure/town_fixture.h"

namespace {

using ScenarioNotificationTest = ScenarioTest;

}  // namespace

// Two pairs of records are built for each case. In scenario 40 the step 0 record is in action and
// its outcome block ends step 1; scenario 41 is set up alike, but its step 0 is merely offered.
// One notification must therefore fail step 1 of scenario 40 and leave step 1 of scenario 41
// offered.
TEST_F(ScenarioNotificationTest, EachEventAppliesItsOutcomeToTheRunningRequestsItConcerns)
{
    const int taker = kPlayer;
    const int target = Adventurer();
    const int item = 70;
    // The Check methods take no arguments and find what happened from the roster, so prepare must
    // first bring the roster into that state. The On methods are told the character and item, so
    // their prepare is empty.
    struct Case {
        const char* name;
        int outcome;
        std::function<void()> prepare;
        std::function<void()> notify;
    };
    const Case cases[] = {
        {"joined", OutcomeTargetJoined,
         [&] {
             roster.Record(taker).PartyLink = 999;
             roster.Record(target).PartyLink = taker;
         },
         [&] { scenarios.CheckTargetsJoined(); }},
        {"left", OutcomeTargetLeft, [] {}, [&] { scenarios.OnTargetLeft(taker, target); }},
        {"dead", OutcomeTargetDead, [&] { roster.SetFlags(target, CharFlagDead); },
         [&] { scenarios.CheckTargetsDead(); }},
        {"obtained", OutcomeItemObtained, [&] { roster.AddItemById(taker, item, 0); },
         [&] { scenarios.CheckItemsObtained(); }},
        {"sold", OutcomeItemSold, [] {}, [&] { scenarios.OnItemSold(taker, item); }},
        {"discarded", OutcomeItemDiscarded, [] {}, [&] { scenarios.OnItemDiscarded(taker, item); }},
    };
    for (const Case& c : cases) {
        const int running = AddRecord(40, 1, 0, ScenarioRobbery, ScenarioInAction);
        Rec(running).Taker = taker;
        Rec(running).Target = target;
        Rec(running).Item = item;
        // The 1 names the step to end, which is the step 1 record added next under the same
        // scenario id and kind.
        Rec(running).Outcomes[c.outcome].EndSteps[0] = 1;
        const int offered = AddRecord(40, 1, 1, ScenarioRobbery, ScenarioOffered);
        // A request of the same taker that is not running is left alone.
        const int waiting = AddRecord(41, 1, 0, ScenarioRobbery, ScenarioOffered);
        Rec(waiting).Taker = taker;
        Rec(waiting).Target = target;
        Rec(waiting).Item = item;
        Rec(waiting).Outcomes[c.outcome].EndSteps[0] = 1;
        const int other = AddRecord(41, 1, 1, ScenarioRobbery, ScenarioOffered);
        c.prepare();
        c.notify();
        EXPECT_EQ(Rec(offered).State, ScenarioFailed) << c.name;
        EXPECT_EQ(Rec(other).State, ScenarioOffered) << c.name;
        // The four records go before the next case, whose event would otherwise also meet the
        // requests of this one.
        for (int i : {running, offered, waiting, other})
            scenarios.FreeRecord(i, 1);
    }
    // Out-of-range characters and items are ignored.
    scenarios.OnItemSold(300, item);
    scenarios.OnItemDiscarded(taker, 290);
    scenarios.OnTargetLeft(-1, target);
}

TEST_F(ScenarioNotificationTest, AnExpulsionClearsAndReservesItsDungeonAndPaysByItsMonsters)
{
    int i = -1;
    // CreateStep can come back with -1, so it gets up to twenty tries, each with a new scenario
    // id.
    for (int tries = 0; tries < 20 && i == -1; ++tries)
        i = scenarios.CreateStep(scenarios.NewScenarioId(), 7, 0, 5);
    ASSERT_NE(i, -1);
    const ScenarioRecord& r = Rec(i);
    EXPECT_EQ(r.Type, ScenarioExpulsion);
    EXPECT_EQ(r.Client, ClientResidents);
    ASSERT_GE(r.Destination, 1000);
    // Destinations from 1000 up stand for dungeons: 1004 would be dungeon 4.
    const int d = r.Destination - 1000;
    EXPECT_EQ(r.Town, CDungeon::GetTownOfDungeon(d));
    EXPECT_TRUE(test.dungeon.HasMissionTarget(d));
    EXPECT_EQ(test.dungeon.GetState(d).MissionRecord, i);
    // A reward of 0 passes unchecked; otherwise it must lie between 5500 and 46000.
    if (r.Reward > 0) {
        EXPECT_GE(r.Reward, 3000 + 2500);
        EXPECT_LE(r.Reward, 42000 + 3000 + 1000);
    }
    // The dungeon is taken: a second expulsion can't be set there.
    const int second = AddRecord(99, 7, 0, ScenarioExpulsion, ScenarioOffered);
    Rec(second).Destination = r.Destination;
    // Cleared first, so that the 1 expected below can only come from PickOpponent.
    scenarios.CreationFailed = 0;
    EXPECT_EQ(scenarios.PickOpponent(-1, second), -1);
    EXPECT_EQ(scenarios.CreationFailed, 1);
}
