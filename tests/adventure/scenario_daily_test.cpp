// The request engine's daily update: countdowns, expired offers, deadlines
// by type, ending records and applying outcomes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "tests/adventure/scenario_fixture.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

namespace {

using ScenarioDailyTest = ScenarioTest;

}  // namespace

// EndRecord returns true just where the record ends up failed. A scheduled step survives only if
// its wait is running and its prerequisites are complete; it, a running one and an achieved one
// then merely lose their outcomes. A withdrawn record keeps both its state and its outcomes.
TEST_F(ScenarioDailyTest, EndingARecordDependsOnItsState)
{
    struct Case {
        int state;
        int waitDays;
        // All eight bits set means complete, so 0x0F leaves four steps open.
        uint8_t prerequisites;
        bool failed;
        int stateAfter;
        int outcomesAfter;
    };
    const Case cases[] = {
        {ScenarioScheduled, -2, 0xFF, true, ScenarioFailed, 1},
        {ScenarioScheduled, 3, 0x0F, true, ScenarioFailed, 1},
        {ScenarioScheduled, 3, 0xFF, false, ScenarioScheduled, 0},
        {ScenarioOffered, 0, 0xFF, true, ScenarioFailed, 1},
        {ScenarioEnded, 0, 0xFF, true, ScenarioFailed, 1},
        {ScenarioInAction, 0, 0xFF, false, ScenarioInAction, 0},
        {ScenarioAchieved, 0, 0xFF, false, ScenarioAchieved, 0},
        {ScenarioWithdrawn, 0, 0xFF, false, ScenarioWithdrawn, 1},
    };
    for (const Case& c : cases) {
        const int i = AddRecord(1, 1, 0, 0, c.state);
        Rec(i).WaitDays = c.waitDays;
        Rec(i).Prerequisites = c.prerequisites;
        EXPECT_EQ(scenarios.EndRecord(i), c.failed) << c.state;
        EXPECT_EQ(Rec(i).State, c.stateAfter) << c.state;
        EXPECT_EQ(Rec(i).OutcomesEnabled, c.outcomesAfter) << c.state;
        // Each case gets a fresh record under the same scenario, so the one before has to be gone.
        scenarios.FreeRecord(i, 1);
    }
}

TEST_F(ScenarioDailyTest, CountdownsStopAtMinusOneAndScheduledStepsAreOffered)
{
    const int waiting = AddRecord(1, 1, 0, 0, ScenarioScheduled);
    Rec(waiting).WaitDays = 0;
    const int blocked = AddRecord(1, 1, 1, 0, ScenarioScheduled);
    Rec(blocked).WaitDays = 0;
    // Bit 7 is missing, so this step stays scheduled even though its wait runs out together with
    // the other's.
    Rec(blocked).Prerequisites = 0x7F;
    const int fixed = AddRecord(1, 1, 2, 0, ScenarioInAction);
    // -2 stands for no deadline and must not be counted down or taken for an expired one.
    Rec(fixed).DaysLeft = -2;
    Rec(fixed).OfferDays = 0;
    scenarios.CountDownDays();
    // The second pass shows the floor: the wait goes from 0 to -1 and then stays there. Without it
    // the count would reach -2, the value that means something else.
    scenarios.CountDownDays();
    EXPECT_EQ(Rec(waiting).WaitDays, -1);
    EXPECT_EQ(Rec(fixed).DaysLeft, -2);
    EXPECT_EQ(Rec(fixed).OfferDays, 0);  // only the state's own countdown runs
    scenarios.UpdateStates();
    EXPECT_EQ(Rec(waiting).State, ScenarioOffered);
    EXPECT_EQ(Rec(blocked).State, ScenarioScheduled);
}

TEST_F(ScenarioDailyTest, AnExpiredOfferEndsItsWholeScenarioAndFreesItThatEvening)
{
    const int first = AddRecord(7, 4, 0, ScenarioAssassinationForHire, ScenarioOffered);
    const int second = AddRecord(7, 4, 1, ScenarioEscort, ScenarioOffered);
    // A scheduled step whose prerequisites are complete only loses its outcomes.
    const int later = AddRecord(7, 4, 2, ScenarioEscort, ScenarioScheduled);
    Rec(later).WaitDays = 5;
    ScenarioVariables[7][0] = 55;
    // One day's countdown takes this to -1, and a value below 0 is what makes the offer expire.
    Rec(first).OfferDays = 0;
    scenarios.CountDownDays();
    scenarios.UpdateStates();
    EXPECT_EQ(Rec(first).State, ScenarioFailed);
    EXPECT_EQ(Rec(second).State, ScenarioFailed);
    // This step is waiting with complete prerequisites, so it isn't failed along with the offered
    // ones but can no longer start anything.
    EXPECT_EQ(Rec(later).State, ScenarioScheduled);
    EXPECT_EQ(Rec(later).OutcomesEnabled, 0);
    scenarios.PurgeEnded();
    // A kind of -1 marks a free record.
    EXPECT_EQ(Rec(first).Kind, -1);
    EXPECT_EQ(Rec(second).Kind, -1);
    EXPECT_EQ(ScenarioVariables[7][0], 55);  // the scheduled step still holds them
    // The last record of the scenario goes, and with it the variables are set back to -1.
    scenarios.FreeRecord(later, 0);
    EXPECT_EQ(ScenarioVariables[7][0], -1);
}

// Expiry removes a single piece. With two on sale one must remain, both after the first update and
// after the second, which finds the purchase already failed and must not take another.
TEST_F(ScenarioDailyTest, AnExpiredPurchaseTakesItsItemOffTheShopOnce)
{
    const int item = 5;
    towns.AddShopItem(3, FACILITY_WEAPON_SHOP, item);
    towns.AddShopItem(3, FACILITY_WEAPON_SHOP, item);  // a second one, on sale anyway
    const int purchase = AddRecord(9, 13, 0, ScenarioPurchase, ScenarioOffered);
    Rec(purchase).Destination = 3;
    Rec(purchase).Place = FACILITY_WEAPON_SHOP;
    Rec(purchase).Item = item;
    // Already expired, so no countdown is needed before the update.
    Rec(purchase).OfferDays = -1;
    AddRecord(9, 13, 1, ScenarioRobbery, ScenarioOffered);
    AddRecord(9, 13, 2, ScenarioItemSearch, ScenarioOffered);
    scenarios.UpdateStates();
    EXPECT_EQ(Rec(purchase).State, ScenarioFailed);
    EXPECT_TRUE(towns.IsItemInTownShops(3, item));
    scenarios.UpdateStates();
    EXPECT_TRUE(towns.IsItemInTownShops(3, item));
}

TEST_F(ScenarioDailyTest, AWantedNoticeNobodyClaimedPostsTheNextOneOnTheSamePerson)
{
    const int person = Adventurer();
    ASSERT_NE(person, -1);
    // The flag is set beforehand to show that posting the notice replaces it: at the end the
    // person is wanted and no longer kidnapped.
    roster.SetFlags(person, CharFlagKidnapped);
    const int id = 20;
    // Variable 1 carries the person through the chain of notices. That is how the next step finds
    // the same target without being told.
    ScenarioVariables[id][1] = person;
    const int step0 = scenarios.CreateStep(id, 29, 0, 2);
    ASSERT_NE(step0, -1);
    EXPECT_EQ(Rec(step0).Client, ClientKing);
    EXPECT_TRUE(roster.Record(person).Flags & CharFlagWanted);
    Rec(step0).OfferDays = -1;
    scenarios.UpdateStates();
    EXPECT_EQ(Rec(step0).State, ScenarioFailed);
    // The next step was not created by the test, so finding it proves that the expiry posted it.
    const int step1 = scenarios.FindRecord(id, 29, 1);
    ASSERT_NE(step1, -1);
    EXPECT_EQ(Rec(step1).Target, person);
    EXPECT_EQ(Rec(step1).State, ScenarioOffered);
    EXPECT_TRUE(roster.Record(person).Flags & CharFlagWanted);
    EXPECT_FALSE(roster.Record(person).Flags & CharFlagKidnapped);
    // The last notice's expiry is told as news.
    const int step3 = AddRecord(id, 29, 3, ScenarioWantedNotice, ScenarioOffered);
    Rec(step3).Target = person;
    Rec(step3).OfferDays = -1;
    const int news = towns.NewsCount;
    scenarios.UpdateStates();
    EXPECT_GT(towns.NewsCount, news);
    EXPECT_EQ(Rec(step3).State, ScenarioFailed);
}

// The same request ends differently by taker and progress. An achieved arrest leaves the target
// alive when the player holds it but kills him under an adventurer, and a rescue still in action
// kills him under both. Whatever happens, the request fails and the target's state bits are
// cleared.
TEST_F(ScenarioDailyTest, DeadlinesFailRunningRequestsByType)
{
    struct Case {
        int type;
        int state;
        bool playerTakes;
        int flag;          // the target's state bit before, in the taker's party
        int dies;          // 1 dies, 0 lives, -1 by chance
        bool farewell;     // the target says goodbye
        std::string message;  // "" none
    };
    const Case cases[] = {
        {ScenarioRescue, ScenarioInAction, true, 0, 1, false, "ShowMessage(確定|營救委託的期限到了！)"},
        {ScenarioRescue, ScenarioAchieved, true, CharFlagToRescue, 0, false, ""},
        {ScenarioArrest, ScenarioAchieved, true, CharFlagArrested, 0, false, ""},
        {ScenarioKidnappingForHire, ScenarioAchieved, true, CharFlagKidnapped, 0, false, ""},
        {ScenarioEscort, ScenarioInAction, true, CharFlagEscorted, -1, true, ""},
        {ScenarioEscape, ScenarioInAction, true, CharFlagFugitive, -1, true, ""},
        {ScenarioPersonSearch, ScenarioAchieved, true, CharFlagMissing, 0, true, ""},
        {ScenarioJailbreak, ScenarioAchieved, true, CharFlagJailbreak, 0, true, ""},
        {ScenarioJailbreak, ScenarioInAction, true, CharFlagJailbreak, 0, false, ""},
        {ScenarioEscort, ScenarioInAction, false, 0, 1, false, ""},
        {ScenarioRescue, ScenarioInAction, false, 0, 1, false, ""},
        {ScenarioArrest, ScenarioAchieved, false, CharFlagArrested, 1, false, ""},
        {ScenarioKidnappingForHire, ScenarioAchieved, false, CharFlagKidnapped, 1, false, ""},
        {ScenarioEscapeDarkGuild, ScenarioInAction, false, CharFlagFugitive, -1, false, ""},
        {ScenarioJailbreak, ScenarioAchieved, false, CharFlagJailbreak, 0, false, ""},
        {ScenarioPersonSearch, ScenarioAchieved, false, CharFlagMissing, 0, false, ""},
    };
    // The search goes on from the last target, so each case gets somebody untouched by the deaths
    // and flags of earlier ones.
    int target = 40;
    for (const Case& c : cases) {
        testing_support::CallLog().clear();
        target = Adventurer(target + 1);
        const int adventurer = Adventurer(target + 1);
        ASSERT_NE(adventurer, -1);
        const int taker = c.playerTakes ? kPlayer : adventurer;
        roster.Record(taker).PartyLink = 999;
        roster.Record(target).PartyLink = taker;
        if (c.flag) roster.SetFlags(target, c.flag);
        const int i = AddRecord(30 + c.type, 1, 0, c.type, c.state);
        // The message expected in the first case begins with this label.
        std::memcpy(Rec(i).Label, "營救", 5);
        Rec(i).Taker = taker;
        Rec(i).Target = target;
        Rec(i).DaysLeft = -1;
        scenarios.UpdateStates();
        EXPECT_EQ(Rec(i).State, ScenarioFailed) << c.type;
        const int flags = roster.Record(target).Flags;
        EXPECT_EQ(flags & CharFlagStateBits, 0) << c.type;
        // Where chance decides between life and death, only the cleared flags and the farewell are
        // checked.
        if (c.dies != -1) {
            EXPECT_EQ((flags & CharFlagDead) != 0, c.dies == 1) << c.type << " state " << c.state;
        }
        int farewells = 0;
        // A farewell is recognised by its title, the target's name up to the separator. Messages
        // titled 確定 are therefore not counted.
        const std::string byTarget = "ShowMessage(" + std::string(roster.GetName(target).GetString()) + "|";
        for (const std::string& call : testing_support::CallLog())
            farewells += call.compare(0, byTarget.size(), byTarget) == 0 ? 1 : 0;
        EXPECT_EQ(farewells, c.farewell ? 1 : 0) << c.type << " state " << c.state;
        if (!c.message.empty()) {
            EXPECT_EQ(Count(c.message), 1);
        }
        // Both links are undone so that neither person enters the next case as a member or leader
        // of a party.
        roster.Record(target).PartyLink = -1;
        roster.Record(adventurer).PartyLink = -1;
        scenarios.FreeRecord(i, 1);
    }
}

TEST_F(ScenarioDailyTest, AMissedDeliveryMakesThePlayersPartyWantedInTheRequestsTown)
{
    const int i = AddRecord(3, 1, 0, ScenarioDelivery, ScenarioInAction, 6);
    Rec(i).Taker = kPlayer;
    // The countdown makes this -1, and the update after it fails the delivery. Calling them the
    // other way round would leave the request running.
    Rec(i).DaysLeft = 0;
    scenarios.CountDownDays();
    scenarios.UpdateStates();
    // The notice is posted in town 6, where the request was made, for 120 days.
    EXPECT_EQ(towns.Town(6).WantedState, 1);
    EXPECT_EQ(towns.Town(6).WantedDays, 120);
}

// Ending a step treats its records by their state: the running one is withdrawn, the one still on
// offer fails. The record whose outcome is applied is spared although it belongs to the step being
// ended.
TEST_F(ScenarioDailyTest, OutcomesEndStepsStartStepsAndStopWhenDisabled)
{
    const int id = 11;
    const int person = Adventurer();
    // The started step takes its target from this variable, so it must be set before the outcome
    // is applied.
    ScenarioVariables[id][1] = person;
    const int own = AddRecord(id, 29, 0, ScenarioWantedNotice, ScenarioAchieved);
    const int twin = AddRecord(id, 29, 0, ScenarioWantedNotice, ScenarioInAction);
    const int offered = AddRecord(id, 29, 2, ScenarioWantedNotice, ScenarioOffered);
    // A reference into the record itself, so later changes through it are seen by the next
    // ApplyOutcome.
    ScenarioOutcome& o = Rec(own).Outcomes[OutcomeAchieved];
    o.EndSteps[0] = 0;  // its own step: the other record of it withdraws
    o.EndSteps[1] = 2;
    o.StartSteps[0] = 1;
    o.StartBits[0] = 0x0F;
    EXPECT_EQ(scenarios.ApplyOutcome(own, OutcomeAchieved), 1);
    EXPECT_EQ(Rec(own).State, ScenarioAchieved);
    EXPECT_EQ(Rec(twin).State, ScenarioWithdrawn);
    EXPECT_EQ(Rec(offered).State, ScenarioFailed);
    const int started = scenarios.FindRecord(id, 29, 1);
    ASSERT_NE(started, -1);
    EXPECT_EQ(Rec(started).Target, person);

    // With outcomes disabled the call returns 0 and does nothing. Step 3 is named as the one to
    // start because it doesn't exist yet, so its absence afterwards is proof.
    Rec(own).OutcomesEnabled = 0;
    o.StartSteps[0] = 3;
    EXPECT_EQ(scenarios.ApplyOutcome(own, OutcomeAchieved), 0);
    EXPECT_EQ(scenarios.FindRecord(id, 29, 3), -1);
    EXPECT_EQ(scenarios.ApplyOutcome(own, 13), 0);
}
