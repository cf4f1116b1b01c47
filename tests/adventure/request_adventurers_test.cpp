// The adventurers of the world carrying out their requests and reporting
// back, and the robber who steals from the player.
#include <gtest/gtest.h>

#include <initializer_list>

#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/screen.h"
#include "game/world.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"

namespace {

constexpr int kItem = 10;

}  // namespace

class AdventurerRequestTest : public RequestTest {
protected:
    // The adventurer, at work on a request in the town.
    int Worker(int town, int from = 40)
    {
        const int taker = Adventurer(from);
        roster.Record(taker).CurrentTown = town;
        roster.Record(taker).Lodging = LodgingTown;
        roster.SetActivity(taker, ActivityOnRequest, 100);
        return taker;
    }

    // Daily rolls until the record leaves the state (at most a year).
    template <typename Roll>
    void RollUntilNot(int i, int state, Roll roll)
    {
        for (int day = 0; day < 365 && Rec(i).State == state; ++day)
            roll();
    }
    void AdvanceUntilNot(int i, int state)
    {
        RollUntilNot(i, state, [this] { scenarios.AdvanceAdventurerRequests(); });
    }
    void CompleteUntilNot(int i, int state)
    {
        RollUntilNot(i, state, [this] { scenarios.CompleteAdventurerRequests(); });
    }
};

TEST_F(AdventurerRequestTest, AnEscapeIsDoneOnArrivalAndPaidOnceOnReporting)
{
    const int taker = Worker(2);
    const int fugitive = Adventurer(taker + 1);
    roster.Record(taker).PartyLink = kPartyLeader;
    roster.Record(fugitive).PartyLink = taker;
    roster.SetFlags(fugitive, CharFlagFugitive);
    const int i = AddRequest(140, ScenarioInAction, taker, fugitive, -1, 700);
    Rec(i).Destination = 2;
    roster.Record(taker).RequestLink[0] = i;
    AdvanceUntilNot(i, ScenarioInAction);
    ASSERT_EQ(Rec(i).State, ScenarioAchieved);
    EXPECT_FALSE(roster.IsSameParty(taker, fugitive));
    EXPECT_FALSE(roster.Record(fugitive).Flags & CharFlagFugitive);
    EXPECT_EQ(roster.Record(taker).Activity, ActivityTravelling);
    EXPECT_EQ(roster.Record(taker).Destination, 0);

    // Back in the request's town, at work again.
    roster.Record(taker).CurrentTown = 0;
    roster.SetActivity(taker, ActivityOnRequest, 100);
    const int gold = roster.GetGold(taker);
    CompleteUntilNot(i, ScenarioAchieved);
    EXPECT_EQ(Rec(i).State, ScenarioEnded);
    EXPECT_EQ(roster.GetGold(taker), gold + 700);
    scenarios.CompleteAdventurerRequests();
    EXPECT_EQ(roster.GetGold(taker), gold + 700);
    EXPECT_EQ(roster.Record(taker).Activity, ActivityIdle);
    EXPECT_EQ(roster.Record(taker).RequestLink[0], -1);
    EXPECT_EQ(scenarios.GetTownReport(0, 0)->Type, 140);
}

TEST_F(AdventurerRequestTest, ADeadTargetIsNeitherKidnappedNorRescued)
{
    for (int type : {50, 60}) {
        const int taker = Worker(2);
        const int target = Adventurer(taker + 1);
        roster.Record(target).CurrentTown = 2;
        roster.Record(target).PartyLink = -1;
        roster.SetFlags(target, CharFlagDead);
        const int i = AddRequest(type, ScenarioInAction, taker, target);
        for (int day = 0; day < 50; ++day)
            scenarios.AdvanceAdventurerRequests();
        EXPECT_EQ(Rec(i).State, ScenarioInAction) << type;
        EXPECT_EQ(roster.Record(target).PartyLink, -1) << type;
        EXPECT_FALSE(roster.Record(target).Flags & CharFlagToRescue) << type;
    }
}

TEST_F(AdventurerRequestTest, WorkAndReportsWaitForTheTakersPlace)
{
    const int courier = Worker(1);
    EmptyBag(courier);
    roster.AddItemById(courier, kItem, 1);
    const int delivery = AddRequest(0, ScenarioInAction, courier, -1, kItem);
    Rec(delivery).Destination = 3;
    const int idle = Adventurer(courier + 1);
    const int hunt = AddRequest(100, ScenarioInAction, idle);  // not at work
    for (int day = 0; day < 50; ++day)
        scenarios.AdvanceAdventurerRequests();
    EXPECT_EQ(Rec(delivery).State, ScenarioInAction);
    EXPECT_EQ(Rec(hunt).State, ScenarioInAction);
    roster.Record(courier).CurrentTown = 3;
    AdvanceUntilNot(delivery, ScenarioInAction);
    EXPECT_EQ(Rec(delivery).State, ScenarioAchieved);
    EXPECT_FALSE(roster.HasItem(courier, kItem, 1));
}

// The robber takes an unworn item from the player standing in the street of
// his town in the town mode; the day then reports an event.
TEST_F(AdventurerRequestTest, ARobberStealsTheRequestedItemFromThePlayerInTheStreet)
{
    const int robber = Worker(0);
    // The player is the item's only carrier in the world.
    for (int c = 0; c < kRosterSize; ++c)
        while (roster.HasItem(c, kItem, 1))
            roster.RemoveItemById(c, kItem, 1);
    EmptyBag(robber);
    EmptyBag(kPlayer);
    roster.AddItemById(kPlayer, kItem, 0);
    PlaceIn(0, LodgingTown);
    const int i = AddRequest(20, ScenarioInAction, robber, kPlayer, kItem);
    test.screen.mode = ModeDungeon;
    for (int day = 0; day < 50; ++day)
        scenarios.AdvanceAdventurerRequests();
    EXPECT_EQ(Rec(i).State, ScenarioInAction);
    test.screen.mode = ModeTown;
    world.EventResult = 0;
    AdvanceUntilNot(i, ScenarioInAction);
    EXPECT_EQ(Rec(i).State, ScenarioAchieved);
    EXPECT_FALSE(roster.HasItem(kPlayer, kItem, 1));
    EXPECT_TRUE(roster.HasItem(robber, kItem, 1));
    EXPECT_EQ(world.EventResult, 1);
    ASSERT_FALSE(test.screen.effects.empty());
    EXPECT_EQ(test.screen.effects.back().first, 954);
}

// What the player wears is spared, whatever the item's id.
TEST_F(AdventurerRequestTest, ARobberLeavesThePlayersWornItem)
{
    const int robber = Worker(0);
    EmptyBag(robber);
    EmptyBag(kPlayer);
    // The first item the player can wear, alone in the bag (slot 0, below
    // its id).
    int worn = -1;
    for (int id = 1; id < 64 && worn == -1; ++id) {
        EmptyBag(kPlayer);
        if (roster.EquipItem(kPlayer, roster.AddItemById(kPlayer, id, 0)))
            worn = id;
    }
    ASSERT_NE(worn, -1);
    PlaceIn(0, LodgingTown);
    const int i = AddRequest(20, ScenarioInAction, robber, kPlayer, worn);
    for (int day = 0; day < 100; ++day)
        scenarios.AdvanceAdventurerRequests();
    EXPECT_EQ(Rec(i).State, ScenarioInAction);
    EXPECT_TRUE(roster.IsItemEquipped(kPlayer, worn));
}

// Experience lands in the party's ability experience within the type's
// ranges; a jailbreak teaches an adventurer nothing.
TEST_F(AdventurerRequestTest, RequestExperienceFollowsTheTypeAndWhoDidIt)
{
    const int adventurer = Adventurer();
    for (int ability = 0; ability < 4; ++ability)
        roster.Record(adventurer).AbilityExperience[ability] = 0;
    scenarios.GrantRequestExperience(130, adventurer, 1);
    scenarios.GrantRequestExperience(90, adventurer, 1);
    for (int ability = 0; ability < 4; ++ability)
        EXPECT_EQ(roster.Record(adventurer).AbilityExperience[ability], 0);
    scenarios.GrantRequestExperience(0, adventurer, 0);
    const int low[4] = {100, 100, 200, 100};
    const int high[4] = {200, 200, 300, 200};
    for (int ability = 0; ability < 4; ++ability) {
        EXPECT_GE(roster.Record(adventurer).AbilityExperience[ability], low[ability]);
        EXPECT_LE(roster.Record(adventurer).AbilityExperience[ability], high[ability]);
    }
}
