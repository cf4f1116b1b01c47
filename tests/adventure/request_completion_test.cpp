// The player's requests of every type found done and handed over at the
// board: the state changes, rewards, the towns' regard and the client's due.
#include <gtest/gtest.h>

#include <functional>

#include "adventure/dungeon.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"

namespace {

// Takes a request of each listed type through its two stages and checks what each stage changes.
// CheckAllAccomplished moves the player's own requests from in action to achieved once their
// conditions hold, and ReportAccomplished then ends them and settles the reward, the town's regard
// and the delivered item. The second stage works only on achieved requests, so the later tests
// that are just about handing over create their request in that state. Each test builds its
// conditions by hand on the records of the shared fixture.
constexpr int kDungeon = 5;
constexpr int kItem = 10;

struct CompletionCase {
    int type;
    int flag;        // the person's flag in the player's party, 0 none
    int dungeon;     // the destination is the dungeon
    int carry;       // the player carries the item
    int heroPoints;  // the town's regard at the hand-over
};

const CompletionCase kCases[] = {
    {0, 0, 0, 1, 0},   {1, 0, 0, 1, 0},
    {10, 0, 0, 1, 0},  {11, 0, 0, 1, 0},
    {20, 0, 0, 1, -3}, {30, CharFlagEscorted, 0, 0, 0},
    {40, 0, 0, 0, -5}, {42, 0, 0, 0, -5},
    {50, CharFlagKidnapped, 0, 0, -4}, {60, CharFlagToRescue, 1, 0, 4},
    {70, 0, 1, 0, 6},  {80, 0, 1, 1, 0},
    {81, CharFlagMissing, 1, 0, 1}, {100, 0, 1, 0, 6},
    {110, CharFlagArrested, 0, 0, 5}, {120, 0, 0, 0, 6},
    {130, CharFlagJailbreak, 1, 0, -5}, {140, CharFlagFugitive, 0, 0, 0},
};

}  // namespace

class RequestCompletionTest : public RequestTest, public testing::WithParamInterface<CompletionCase> {};

TEST_P(RequestCompletionTest, IsDoneThenHandedOverForItsReward)
{
    const CompletionCase c = GetParam();
    const int target = Adventurer();
    const int client = Adventurer(target + 1);
    EmptyBag(kPlayer);
    // The fixed reward of 500 is the base of the gold check at the hand-over.
    const int i = AddRequest(c.type, ScenarioInAction, kPlayer, target, kItem, 500);
    Rec(i).Client = client;
    // A destination of 1000 or more names a dungeon, so dungeon 5 is stored as 1005, while the
    // plain 1 is town 1.
    Rec(i).Destination = c.dungeon ? 1000 + kDungeon : 1;
    Rec(i).Place = FACILITY_WEAPON_SHOP;
    roster.Record(kPlayer).Flags |= CharFlagDarkGuild;
    if (c.flag) {
        JoinPlayersParty(target);
        roster.SetFlags(target, c.flag);
    }
    // Of the listed types, 40, 42 and 120 count as done only through the target's death.
    if ((c.type >= 40 && c.type <= 42) || c.type == 120)
        roster.SetFlags(target, CharFlagDead);
    if (c.dungeon)
        test.dungeon.ClearGroups(kDungeon, 0);
    if (c.carry)
        roster.AddItemById(kPlayer, kItem, 0);
    // Town and shop match the destination and place set above, which the deliveries need. The
    // dungeon cases are also checked from here, so they must be found done while the player stands
    // in a town.
    PlaceIn(1, FACILITY_WEAPON_SHOP);
    test.screen.mode = ModeTown;

    // The cases with a flagged person run the check twice. Everything else is already in place for
    // the first run, so the death alone must hold the request back, and clearing it must be enough
    // for the second run.
    if (c.flag) {
        // The person in the party must be alive.
        roster.SetFlags(target, CharFlagDead);
        scenarios.CheckAllAccomplished();
        EXPECT_EQ(Rec(i).State, ScenarioInAction) << "type " << c.type << " done with its person dead";
        roster.ClearFlags(target, CharFlagDead);
    }
    scenarios.CheckAllAccomplished();
    // The hand-over below needs an achieved request, so the case stops here if this fails.
    ASSERT_EQ(Rec(i).State, ScenarioAchieved) << "type " << c.type;
    EXPECT_TRUE(Logged("RefreshWindows(4096)"));

    // Handed over at the inn of the request's town.
    const int gold = roster.GetGold(kPlayer);
    const int hero = towns.Town(0).HeroPoints;
    const int standingClient = roster.Record(client).Affinity[kPlayer];
    PlaceIn(0, FACILITY_INN);
    test.screen.answers.push_back(true);
    // With -1 the inn hands over requests of both boards: type 1 belongs to board 1 and type 0 to
    // board 0, and both must end here.
    scenarios.ReportAccomplished(-1);
    EXPECT_EQ(Rec(i).State, ScenarioEnded) << "type " << c.type;
    // Types 10 and 11 pay the item's price on top of the reward, so the gold grows by 500 plus
    // that price.
    const int price = c.type == 10 || c.type == 11 ? items.GetItemPrice(kItem) : 0;
    EXPECT_EQ(roster.GetGold(kPlayer), gold + 500 + price) << "type " << c.type;
    EXPECT_EQ(towns.Town(0).HeroPoints, hero + c.heroPoints) << "type " << c.type;
    EXPECT_FALSE(roster.IsSameParty(kPlayer, target)) << "type " << c.type;
    // The person must lose the state the request gave him, such as escorted or kidnapped. Being
    // wanted is masked out, as it may outlast the request.
    EXPECT_EQ(roster.Record(target).Flags & CharFlagStateBits & ~CharFlagWanted, 0) << "type " << c.type;
    // The bag was emptied at the start, so this holds for the cases without an item too.
    EXPECT_FALSE(roster.HasItem(kPlayer, kItem, 1)) << "type " << c.type;
    if (c.type == 10 || c.type == 20 || c.type == 80) {
        EXPECT_TRUE(roster.HasItem(client, kItem, 1)) << "type " << c.type;
    }
    // The client's regard for the player must rise only when it started from 0 to 89. Other values
    // are not checked.
    if (standingClient >= 0 && standingClient <= 89) {
        EXPECT_GT(roster.Record(client).Affinity[kPlayer], standingClient) << "type " << c.type;
    }
    EXPECT_EQ(scenarios.GetTownReport(0, 0)->Type, c.type);
}

INSTANTIATE_TEST_SUITE_P(EveryType, RequestCompletionTest, testing::ValuesIn(kCases));

TEST_F(RequestTest, NothingIsDoneBeforeItsConditionsHold)
{
    const int target = Adventurer();
    const int delivery = AddRequest(0, ScenarioInAction, kPlayer, -1, kItem);
    Rec(delivery).Destination = 1;
    Rec(delivery).Place = FACILITY_WEAPON_SHOP;
    const int escort = AddRequest(30, ScenarioInAction, kPlayer, target);
    Rec(escort).Destination = 0;
    JoinPlayersParty(target);
    roster.SetFlags(target, CharFlagEscorted);
    // The target's death would complete this request of type 40, so only its taker, who is not the
    // player, keeps it open.
    const int others = AddRequest(40, ScenarioInAction, Adventurer(target + 1), target);
    roster.SetFlags(target, CharFlagDead);  // dead: no escort
    EmptyBag(kPlayer);
    // The item is in the bag and the town is right, which leaves the shop as the one condition the
    // delivery lacks.
    roster.AddItemById(kPlayer, kItem, 0);
    PlaceIn(1, FACILITY_ITEM_SHOP);  // the wrong shop
    scenarios.CheckAllAccomplished();
    EXPECT_EQ(Rec(delivery).State, ScenarioInAction);
    EXPECT_EQ(Rec(escort).State, ScenarioInAction);
    EXPECT_EQ(Rec(others).State, ScenarioInAction);  // only the player's are looked at
}

TEST_F(RequestTest, EachBoardHandsOverOnlyItsOwnRequests)
{
    // Type 0 belongs to board 0, asked for at the inn, and type 1 to board 1, asked for at the
    // information broker.
    const int inn = AddRequest(0, ScenarioAchieved, kPlayer);
    const int guild = AddRequest(1, ScenarioAchieved, kPlayer);
    PlaceIn(0, FACILITY_INN);
    scenarios.ReportAccomplished(0);
    EXPECT_EQ(Rec(inn).State, ScenarioEnded);
    EXPECT_EQ(Rec(guild).State, ScenarioAchieved);
    PlaceIn(0, FACILITY_INFORMATION_BROKER);
    scenarios.ReportAccomplished(1);
    EXPECT_EQ(Rec(guild).State, ScenarioEnded);
}

TEST_F(RequestTest, AHandOverAwayFromTheInnOrRefusedChangesNothing)
{
    EmptyBag(kPlayer);
    roster.AddItemById(kPlayer, kItem, 0);
    const int i = AddRequest(20, ScenarioAchieved, kPlayer, -1, kItem);
    // No answer is queued here, since the request must stay untouched without the player's consent
    // being given.
    PlaceIn(0, FACILITY_TEMPLE);
    scenarios.ReportAccomplished(-1);
    EXPECT_EQ(Rec(i).State, ScenarioAchieved);
    PlaceIn(0, FACILITY_INN);
    test.screen.answers.push_back(false);
    scenarios.ReportAccomplished(-1);
    EXPECT_EQ(Rec(i).State, ScenarioAchieved);
    EXPECT_TRUE(roster.HasItem(kPlayer, kItem, 1));
}

TEST_F(RequestTest, AnItemRewardGoesToTheLootAndItsSharingIsSent)
{
    // A negative reward names an item instead of gold: -10 stands for item 10.
    const int i = AddRequest(0, ScenarioAchieved, kPlayer, -1, -1, -kItem);
    PlaceIn(0, FACILITY_INN);
    // The pool is emptied first so that the reward must land in its slot 0.
    world.EmptyWonItems();
    scenarios.ReportAccomplished(-1);
    EXPECT_EQ(Rec(i).State, ScenarioEnded);
    EXPECT_EQ(world.WonItemsPool[0].Id, kItem);
    EXPECT_EQ(world.DivisionRequired, 1);
    EXPECT_TRUE(Logged("SendCommand(32822)"));
}

TEST_F(RequestTest, TheClientsLastSlotMakesRoomForTheDeliveredItem)
{
    const int client = Adventurer();
    EmptyBag(client);
    // Sixteen items fill the client's bag, so the delivery has no free slot to go to.
    for (int k = 0; k < 16; ++k)
        roster.AddItemById(client, 1, 0);
    EmptyBag(kPlayer);
    roster.AddItemById(kPlayer, kItem, 0);
    const int i = AddRequest(10, ScenarioAchieved, kPlayer, -1, kItem);
    Rec(i).Client = client;
    PlaceIn(0, FACILITY_INN);
    test.screen.answers.push_back(true);
    scenarios.ReportAccomplished(-1);
    EXPECT_TRUE(roster.HasItem(client, kItem, 1));
    int ones = 0;
    for (const ItemRecord& item : roster.Record(client).Items)
        ones += item.Id == 1 ? 1 : 0;
    // One of the sixteen gave way to the delivery and the other fifteen stayed.
    EXPECT_EQ(ones, 15);
}
