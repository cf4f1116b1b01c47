// Who takes part in which request, the boards, the road's ambushes, people
// leaving the requests, the bounty and the dark guild's jailbreaks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

using RequestQueryTest = RequestTest;

TEST_F(RequestQueryTest, ClientsTakersAndTargetsOfLiveRecordsAreInvolved)
{
    // Each search starts behind the person found before, which keeps the three roles on different
    // people.
    const int client = Adventurer();
    const int taker = Adventurer(client + 1);
    const int target = Adventurer(taker + 1);
    const int i = AddRequest(110, ScenarioInAction, taker, target);
    Rec(i).Client = client;
    // AddRequest indexed the record before its client was changed, so it must be indexed again for
    // the queries about involvement to know the new client.
    scenarios.IndexRecord(i);
    for (int ch : {client, taker, target})
        EXPECT_TRUE(scenarios.IsCharacterInvolved(ch));
    EXPECT_TRUE(scenarios.IsClient(client));
    EXPECT_FALSE(scenarios.IsClient(taker));
    EXPECT_TRUE(scenarios.IsArresting(taker, target));
    EXPECT_FALSE(scenarios.IsKidnapping(taker, target));
    // An arrest counts only while the request is in action, but its taker stays known until the
    // hand-over.
    Rec(i).State = ScenarioAchieved;
    EXPECT_FALSE(scenarios.IsArresting(taker, target));
    EXPECT_TRUE(scenarios.IsTakerOfAchieved(taker));
    scenarios.FreeRecord(i, 1);
    EXPECT_FALSE(scenarios.IsCharacterInvolved(client));
}

TEST_F(RequestQueryTest, BoardsByType)
{
    // Neighbouring numbers may belong to different boards: 42 is on board 0 while 40 and 41 are on
    // board 1, and 140 and 141 are split as well.
    for (int type : {0, 10, 30, 42, 60, 70, 71, 80, 81, 90, 100, 101, 110, 120, 121, 140})
        EXPECT_EQ(CScenarioManager::GetBoardOfType(type), 0) << type;
    for (int type : {1, 11, 20, 40, 41, 50, 51, 130, 141})
        EXPECT_EQ(CScenarioManager::GetBoardOfType(type), 1) << type;
    // Numbers that are no request type get -1 rather than a default board.
    for (int type : {2, 43, 131, -1})
        EXPECT_EQ(CScenarioManager::GetBoardOfType(type), -1) << type;
    EXPECT_EQ(scenarios.GetBoard(0), -1);  // a free record
}

TEST_F(RequestQueryTest, RescuesAndJailbreaksOfOthersIncludeTheUntaken)
{
    const int target = Adventurer();
    // A taker of -1 counts as someone other than the player, so an offer nobody has taken already
    // makes its target one of others.
    const int i = AddRequest(60, ScenarioOffered, -1, target);
    EXPECT_TRUE(scenarios.IsRescueTargetOfOthers(target));
    Rec(i).Taker = kPlayer;
    EXPECT_FALSE(scenarios.IsRescueTargetOfOthers(target));
    Rec(i).State = ScenarioAchieved;
    // A rescue, unlike an arrest, still counts once the request is achieved.
    EXPECT_TRUE(scenarios.IsRescuing(kPlayer, target));
    EXPECT_FALSE(scenarios.IsJailbreakTargetOfOthers(target));
}

TEST_F(RequestQueryTest, AnOfferedRequestOfTheTownIsPicked)
{
    EXPECT_EQ(scenarios.PickOfferedInTown(0), -1);
    // This one is in the same town but already taken, so the pick below has a single candidate and
    // does not depend on the draw.
    AddRequest(0, ScenarioInAction, kPlayer);
    const int offered = AddRequest(0, ScenarioOffered);
    EXPECT_EQ(scenarios.PickOfferedInTown(0), offered);
    EXPECT_EQ(scenarios.PickOfferedInTown(1), -1);
}

// The offers gathered once draw the same request as a pick from the records.
TEST_F(RequestQueryTest, GatheredOffersPickAsTheRecordsDo)
{
    // Town 3 gets three offers and towns 0 and 16 two each, so the draw has a real choice to make
    // in each of them.
    for (int town : {3, 0, 16, 3, 3, 16, 0})
        Rec(AddRequest(0, ScenarioOffered)).Town = town;
    // A taken request in town 3 must not be gathered, or the two draws would choose from different
    // lists.
    Rec(AddRequest(0, ScenarioInAction, kPlayer)).Town = 3;
    CScenarioManager::OfferedRequests offered;
    scenarios.GatherOffered(offered);
    // The range runs one step past both ends, so -1 and kTownCount check that both ways agree on
    // towns that do not exist.
    for (int town = -1; town <= kTownCount; ++town) {
        for (int seed = 1; seed <= 8; ++seed) {
            SeedRandom(seed);
            const int expected = scenarios.PickOfferedInTown(town);
            // Seeding again gives both picks the same random numbers. They agree only if they also
            // draw alike and keep the candidates in the same order.
            SeedRandom(seed);
            EXPECT_EQ(scenarios.PickOffered(offered, town), expected) << town << " " << seed;
        }
    }
}

TEST_F(RequestQueryTest, AnAdventurerHuntingThePlayersPartyAmbushesIt)
{
    const int hunter = Adventurer();
    const int member = Adventurer(hunter + 1);
    JoinPlayersParty(member);
    // The hunted person is a member of the party and not the player himself, which must be enough
    // for an ambush.
    const int i = AddRequest(40, ScenarioInAction, hunter, member);
    bool pending = false;
    // Whether an ambush is pending is partly chance, so the question is repeated up to 40 times.
    // No day passes in the world meanwhile.
    for (int day = 0; day < 40 && !pending; ++day)
        pending = scenarios.IsAmbushPending();
    EXPECT_TRUE(pending);
    EXPECT_EQ(scenarios.PickAmbush(), 1);
    // The speech names the target; the attack is the hunter's pending event.
    bool named = false;
    for (const std::string& call : testing_support::CallLog())
        named = named || call.find(std::string(roster.GetName(member))) != std::string::npos;
    EXPECT_TRUE(named);
    // A dead hunter strikes no more, although his request is still in action.
    roster.SetFlags(hunter, CharFlagDead);
    EXPECT_EQ(scenarios.PickAmbush(), 0);
    EXPECT_EQ(scenarios.IsAmbushPending(), 0);
    (void)i;
}

TEST_F(RequestQueryTest, ARobberStrikesOnlyWhileHisTargetCarriesTheGoods)
{
    const int robber = Adventurer();
    EmptyBag(kPlayer);
    AddRequest(20, ScenarioInAction, robber, kPlayer, 10);
    // Forty refusals in a row show that the missing item prevents the ambush and not an unlucky
    // draw.
    for (int day = 0; day < 40; ++day)
        EXPECT_EQ(scenarios.IsAmbushPending(), 0);
    roster.AddItemById(kPlayer, 10, 0);
    bool pending = false;
    for (int day = 0; day < 40 && !pending; ++day)
        pending = scenarios.IsAmbushPending();
    EXPECT_TRUE(pending);
}

TEST_F(RequestQueryTest, AClientLeavingFreesHisRequestsAndATakerLeavingFailsHis)
{
    const int client = Adventurer();
    const int taker = Adventurer(client + 1);
    const int i = AddRequest(70, ScenarioInAction, taker);
    Rec(i).Client = client;
    Rec(i).Destination = 1000 + 3;
    // AddRequest fills only the request's record, so the taker's own link and activity are set by
    // hand for the drop to undo.
    roster.Record(taker).RequestLink[0] = i;
    roster.SetActivity(taker, ActivityOnRequest, 100);
    // The same person is client of the first request and taker of this one, so a single drop shows
    // both outcomes.
    const int j = AddRequest(0, ScenarioInAction, client);
    scenarios.DropRequestsOf(client);
    EXPECT_FALSE(CScenarioManager::IsLive(Rec(i)));
    EXPECT_EQ(roster.Record(taker).Activity, ActivityIdle);
    EXPECT_EQ(roster.Record(taker).RequestLink[0], -1);
    // The failed request stays live, unlike the freed one, because its own client has not left.
    EXPECT_EQ(Rec(j).State, ScenarioFailed);
    EXPECT_TRUE(CScenarioManager::IsLive(Rec(j)));
}

TEST_F(RequestQueryTest, ADeadWantedManPaysThePlayerTheBountyOfHisNotice)
{
    const int wanted = Adventurer();
    const int hunter = Adventurer(wanted + 1);
    const int i = AddRequest(120, ScenarioInAction, hunter, wanted, -1, 3000);
    Rec(i).Step = 3;
    // A refused claim returns -1, which cannot be mistaken for a bounty.
    EXPECT_EQ(scenarios.ClaimBounty(wanted), -1);  // still alive
    roster.SetFlags(wanted, CharFlagDead);
    const int hero = towns.Town(0).HeroPoints;
    EXPECT_EQ(scenarios.ClaimBounty(wanted), 3000);
    EXPECT_EQ(Rec(i).State, ScenarioEnded);
    // The notice was the hunter's, but whoever claims the bounty is entered as its taker.
    EXPECT_EQ(Rec(i).Taker, kPlayer);
    // A claimed bounty earns 3 points of regard, while a request of type 120 handed over at the
    // board earns 6.
    EXPECT_EQ(towns.Town(0).HeroPoints, hero + 3);
    // The first claim ended the request, so the same death cannot be paid twice.
    EXPECT_EQ(scenarios.ClaimBounty(wanted), -1);
}

TEST_F(RequestQueryTest, TheDarkGuildPrefersAJailbreakOfTheTown)
{
    EXPECT_EQ(scenarios.FindJailbreakTown(2), -1);
    const int first = AddRequest(130, ScenarioOffered, -1, Adventurer());
    Rec(first).Town = 5;
    Rec(first).Destination = 1000 + 66;
    const int second = AddRequest(130, ScenarioOffered, -1, Adventurer(60));
    Rec(second).Town = 2;
    Rec(second).Destination = 1000 + 67;
    // Town 2 has a jailbreak of its own, which goes before the one found earlier in town 5. Town 9
    // has none and falls back on town 5.
    EXPECT_EQ(scenarios.FindJailbreakTown(2), 2);
    EXPECT_EQ(scenarios.FindJailbreakTown(9), 5);
    // Here the search goes by the town of the prison and not by the town of the request:
    // destination 1067 is dungeon 67, and its town leads back to the second record.
    EXPECT_EQ(scenarios.FindJailbreakForPrisonTown(CDungeon::GetTownOfDungeon(67)), second);
    EXPECT_EQ(scenarios.GetTarget(second), Rec(second).Target);
}
