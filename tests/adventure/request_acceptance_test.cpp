// Taking requests and giving them up.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "adventure/dungeon.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/item_catalog.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

namespace {

// The goods carried by the delivery requests below. The tests that look for them after taking a
// request empty the bag first, so finding this item means the acceptance put it there.
constexpr int kItem = 10;
// The item id that turns up in the bag after a type 130 request is taken, and after no other type.
constexpr int kPass = 440;

}  // namespace

using RequestAcceptanceTest = RequestTest;

// Follows one acceptance through everything it changes: the record's state and taker, the player's
// link back to the record, the bag and the message. Record and link must agree, because each
// points at the other.
TEST_F(RequestAcceptanceTest, ThePlayerTakesADeliveryWithItsGoodsThroughHisRequestLink)
{
    EmptyBag(kPlayer);
    // With every pass held, no yes/no question should come up.
    // WithoutTheEntryPassThePlayerIsAskedFirst covers the case where one is 0.
    for (int32_t& pass : world.Passes)
        pass = 1;
    const int i = AddRequest(0, ScenarioOffered, -1, -1, kItem);
    // Small destinations are towns and those from 1000 up are dungeons, so 0 is a town here while
    // 1066 below is dungeon 66.
    Rec(i).Destination = 0;
    EXPECT_EQ(roster.AcceptRequest(kPlayer, i), 1);
    EXPECT_EQ(Rec(i).State, ScenarioInAction);
    EXPECT_EQ(Rec(i).Taker, kPlayer);
    EXPECT_EQ(roster.Record(kPlayer).RequestLink[0], i);
    EXPECT_TRUE(roster.HasItem(kPlayer, kItem, 0));
    CString name;
    items.GetItemName(name, kItem);
    EXPECT_TRUE(Logged("ShowMessage(確定|接受" + std::string(name) + "。)"));
}

TEST_F(RequestAcceptanceTest, RefusedRequestsStayOfferedAndUnlinked)
{
    // A full bag refuses the goods and the pass.
    for (int32_t& pass : world.Passes)
        pass = 1;
    EmptyBag(kPlayer);
    // Sixteen items leave no room, so the delivery fails over its goods and the jailbreak over its
    // pass.
    for (int k = 0; k < 16; ++k)
        roster.AddItemById(kPlayer, 1, 0);
    const int delivery = AddRequest(0, ScenarioOffered, -1, -1, kItem);
    Rec(delivery).Destination = 0;
    const int jailbreak = AddRequest(130, ScenarioOffered, -1, Adventurer());
    Rec(jailbreak).Destination = 1066;
    EXPECT_EQ(roster.AcceptRequest(kPlayer, delivery), 0);
    EXPECT_EQ(roster.AcceptRequest(kPlayer, jailbreak), 0);
    EXPECT_TRUE(Logged("ShowCannotAddMore"));
    // Nobody takes a request aimed at himself.
    const int arrest = AddRequest(110, ScenarioOffered, -1, kPlayer);
    EXPECT_EQ(roster.AcceptRequest(kPlayer, arrest), 0);
    EXPECT_TRUE(Logged("ShowMessage(訊息|喂，你不是這個委託案的目標嗎？還不快溜啊！)"));
    // A refusal has to leave nothing half done: had the state or taker been set before the bag was
    // checked, it would show here.
    for (int i : {delivery, jailbreak, arrest}) {
        EXPECT_EQ(Rec(i).State, ScenarioOffered);
        EXPECT_EQ(Rec(i).Taker, -1);
    }
    EXPECT_EQ(roster.Record(kPlayer).RequestLink[0], -1);
    // The jailbreak's dungeon must not hold the mission either, since the pass that goes with it
    // could not be given.
    EXPECT_EQ(test.dungeon.GetState(66).MissionRecord, -1);
}

TEST_F(RequestAcceptanceTest, WithoutTheEntryPassThePlayerIsAskedFirst)
{
    // The same index 1 picks the castle town and the pass, so clearing Passes[1] removes the pass
    // that matters for this destination.
    const int castle = towns.FindCastleTown(1);
    world.Passes[1] = 0;
    const int i = AddRequest(20, ScenarioOffered, -1, Adventurer());
    Rec(i).Destination = castle;
    // Answers are queued before the call that asks for them. The first, false, makes Accept return
    // 0 and leaves the request open, so the same record can be accepted once the answer is true.
    test.screen.answers.push_back(false);
    EXPECT_EQ(scenarios.Accept(i, kPlayer), 0);
    EXPECT_TRUE(Logged("AskYesNo(真的要接受嗎？)"));
    test.screen.answers.push_back(true);
    EXPECT_EQ(scenarios.Accept(i, kPlayer), 1);
}

TEST_F(RequestAcceptanceTest, DungeonRequestsGiveTheMissionAndWantedNoticesMarkTheirMan)
{
    const int target = Adventurer();
    EmptyBag(kPlayer);
    const int rescue = AddRequest(60, ScenarioOffered, -1, target);
    Rec(rescue).Destination = 1000 + 7;
    // The dungeon's countdown starts one above the days left: 30 here gives the 31 expected below,
    // and 20 gives 21 in the test of every type.
    Rec(rescue).DaysLeft = 30;
    const int jailbreak = AddRequest(130, ScenarioOffered, -1, Adventurer(target + 1));
    Rec(jailbreak).Destination = 1000 + 66;
    const int wanted = AddRequest(120, ScenarioOffered, -1, Adventurer(target + 2));
    EXPECT_EQ(scenarios.Accept(rescue, kPlayer), 1);
    // AcceptForPlayer takes no character, yet the mission's taker must still come out as the
    // player.
    EXPECT_EQ(scenarios.AcceptForPlayer(jailbreak), 1);
    EXPECT_EQ(scenarios.Accept(wanted, kPlayer), 1);
    EXPECT_EQ(test.dungeon.GetState(7).MissionRecord, rescue);
    EXPECT_EQ(test.dungeon.GetState(7).Countdown, 31);
    EXPECT_EQ(test.dungeon.GetState(66).MissionTaker, kPlayer);
    EXPECT_TRUE(roster.HasItem(kPlayer, kPass, 0));
    EXPECT_TRUE(roster.Record(Rec(wanted).Target).Flags & CharFlagWanted);
}

TEST_F(RequestAcceptanceTest, AnAdventurersPartySetsOutForTheTaskTown)
{
    const int taker = Adventurer();
    const int follower = Adventurer(taker + 1);
    // The party is linked by hand: the leader carries kPartyLeader and the follower carries the
    // leader's index. Only the leader accepts, but both must set out for town 3.
    roster.Record(taker).PartyLink = kPartyLeader;
    roster.Record(follower).PartyLink = taker;
    const int away = AddRequest(40, ScenarioOffered, -1, Adventurer(follower + 1));
    Rec(away).Destination = 3;
    EXPECT_EQ(roster.AcceptRequest(taker, away), 1);
    for (int member : {taker, follower}) {
        EXPECT_EQ(roster.Record(member).Activity, ActivityTravelling);
        EXPECT_EQ(roster.Record(member).Destination, 3);
    }
    const int here = AddRequest(70, ScenarioOffered);
    Rec(here).Destination = 1000 + test.towns.TownDungeonTable[0][0];
    const int loner = Adventurer(follower + 2);
    // The expectations apply only when the dungeon maps back to town 0, the request's own town.
    // The taker then has no journey to make and goes straight to work for 200 days instead of
    // travelling.
    if (CDungeon::GetTownOfDungeon(Rec(here).Destination - 1000) == 0) {
        EXPECT_EQ(scenarios.Accept(here, loner), 1);
        EXPECT_EQ(roster.Record(loner).Activity, ActivityOnRequest);
        EXPECT_EQ(roster.Record(loner).ActivityDays, 200);
    }
}

TEST_F(RequestAcceptanceTest, GivingUpADeliveryWithoutTheGoodsMakesThePartyWanted)
{
    // The empty bag is what makes this a loss of the goods. The request is created already in
    // action, so no acceptance has handed them over.
    EmptyBag(kPlayer);
    const int i = AddRequest(0, ScenarioInAction, kPlayer, -1, kItem);
    // The second record shares the scenario id and is given step 5, the step named in the failure
    // outcome's EndSteps. Its change from offered to failed is therefore the sign that the outcome
    // ran.
    const int next = AddRecord(Rec(i).ScenarioId, 1, 5, 0, ScenarioOffered);
    Rec(i).Outcomes[OutcomeFailed].EndSteps[0] = 5;
    EXPECT_EQ(scenarios.Cancel(i), 1);
    EXPECT_EQ(Rec(i).State, ScenarioFailed);
    EXPECT_EQ(towns.GetWantedState(0), 1);
    EXPECT_EQ(towns.GetWantedDays(0), 730);
    EXPECT_EQ(Rec(next).State, ScenarioFailed);  // the failure outcome ran
}

TEST_F(RequestAcceptanceTest, GivingUpAWantedNoticeRunsNoFailureOutcome)
{
    const int target = Adventurer();
    // Taking a wanted notice marks its target, so the mark is set by hand for a request that
    // starts in action. Cancelling has to lift it again.
    roster.SetFlags(target, CharFlagWanted);
    const int i = AddRequest(120, ScenarioInAction, kPlayer, target);
    // The same arrangement as for the delivery above, but here the record at step 5 must stay
    // offered: the notice itself fails without running its outcome.
    const int next = AddRecord(Rec(i).ScenarioId, 1, 5, 120, ScenarioOffered);
    Rec(i).Outcomes[OutcomeFailed].EndSteps[0] = 5;
    scenarios.Cancel(i);
    EXPECT_EQ(Rec(i).State, ScenarioFailed);
    EXPECT_EQ(Rec(next).State, ScenarioOffered);
    EXPECT_FALSE(roster.Record(target).Flags & CharFlagWanted);
}

TEST_F(RequestAcceptanceTest, GivingUpAnEscortSendsThePersonAwayDispleased)
{
    const int target = Adventurer();
    // Joining the party and setting the flag reproduce what taking a type 30 request leaves
    // behind.
    JoinPlayersParty(target);
    roster.SetFlags(target, CharFlagEscorted);
    roster.Record(target).Affinity[kPlayer] = 60;
    const int i = AddRequest(30, ScenarioInAction, kPlayer, target);
    scenarios.Cancel(i);
    EXPECT_FALSE(roster.IsSameParty(kPlayer, target));
    // Only the direction of the change is fixed, so the size of the loss can be altered without
    // breaking this test.
    EXPECT_LT(roster.Record(target).Affinity[kPlayer], 60);
}

// Every type the player takes: each is in action with him as its taker and
// his request link on it, with what the type gives or marks on taking.
TEST_F(RequestAcceptanceTest, ThePlayerTakesEveryTypeWithWhatItGivesOrMarks)
{
    // Bits, so that one case can expect several effects: type 130 has Pass | Mission, 2 + 4 = 6.
    // An effect whose bit is missing is checked to be absent, not ignored.
    enum : int { Goods = 1, Pass = 2, Mission = 4, Wanted = 8, Escorted = 16, Fugitive = 32, Paid = 64 };
    const struct {
        int type;
        int dungeon;  // the destination's dungeon, -1 a town
        int effects;
    } cases[] = {
        {0, -1, Goods},     {1, -1, Goods},     {10, -1, Paid},     {11, -1, Paid},     {20, -1, 0},
        {30, -1, Escorted}, {40, -1, 0},        {41, -1, 0},        {42, -1, 0},        {50, -1, 0},
        {51, -1, 0},        {60, 7, Mission},   {70, 8, Mission},   {71, 9, Mission},   {80, 10, Mission},
        {81, 11, Mission},  {100, 12, Mission}, {101, 13, Mission}, {110, -1, 0},       {120, -1, Wanted},
        {121, -1, Wanted},  {130, 66, Pass | Mission}, {140, -1, Fugitive}, {141, -1, Fugitive},
    };
    for (int32_t& pass : world.Passes)
        pass = 1;
    // Where the search for a target starts. It moves past each target found, so no later case
    // meets a person already changed by an earlier one.
    int next = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        EmptyBag(kPlayer);
        // The previous case left its request in this link, and the check below looks at link 0
        // alone.
        roster.Record(kPlayer).RequestLink[0] = -1;
        const int target = FreeAdventurer(next);
        ASSERT_GE(target, 0);
        next = target + 1;
        const int i = AddRequest(c.type, ScenarioOffered, -1, target, c.effects & Goods ? kItem : -1);
        // For example, type 60 with dungeon 7 goes to 1007, while a case with -1 goes to town 0.
        Rec(i).Destination = c.dungeon == -1 ? 0 : 1000 + c.dungeon;
        Rec(i).DaysLeft = 20;
        // Without this the payment message logged for types 10 and 11 would still be found in the
        // cases after them.
        testing_support::CallLog().clear();
        ASSERT_EQ(roster.AcceptRequest(kPlayer, i), 1);
        EXPECT_EQ(Rec(i).State, ScenarioInAction);
        EXPECT_EQ(Rec(i).Taker, kPlayer);
        EXPECT_EQ(roster.Record(kPlayer).RequestLink[0], i);
        EXPECT_EQ(roster.HasItem(kPlayer, kItem, 0), (c.effects & Goods) != 0) << "the goods";
        EXPECT_EQ(roster.HasItem(kPlayer, kPass, 0), (c.effects & Pass) != 0) << "the dungeon pass";
        if (c.dungeon != -1) {
            // Each dungeon appears in one case only, so a mission left by an earlier case cannot
            // be mistaken for this one.
            EXPECT_EQ(test.dungeon.GetState(c.dungeon).MissionRecord, c.effects & Mission ? i : -1) << "the mission";
            EXPECT_EQ(test.dungeon.GetState(c.dungeon).Countdown, 21) << "the mission's days";
        }
        const int flags = roster.Record(target).Flags;
        EXPECT_EQ((flags & CharFlagWanted) != 0, (c.effects & Wanted) != 0) << "the target wanted";
        EXPECT_EQ((flags & CharFlagEscorted) != 0, (c.effects & Escorted) != 0) << "the target escorted";
        EXPECT_EQ((flags & CharFlagFugitive) != 0, (c.effects & Fugitive) != 0) << "the target a fugitive";
        // Escorted people and fugitives both travel with the player; every other target must stay
        // out of his party.
        EXPECT_EQ(roster.IsSameParty(kPlayer, target), (c.effects & (Escorted | Fugitive)) != 0)
            << "the target in the party";
        EXPECT_EQ(Logged("ShowMessage(旅館的主人|買物品的貨款會跟酬勞一併交付的。)"), (c.effects & Paid) != 0);
        // The escorted and the fugitives leave again for the next case.
        if (roster.IsSameParty(kPlayer, target)) roster.UnlinkFromParty(target);
        roster.Record(target).Flags &= ~CharFlagStateBits;
    }
}
