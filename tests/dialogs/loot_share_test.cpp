// The sharing out of won items without its window: claims, contests,
// staying out, identical items, a full bag and the end of the share-out.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>

#include "adventure/scenario_records.h"
#include "base/random.h"
#include "adventure/scenario_manager.h"
#include "dialogs/loot_share.h"
#include "game/blackjack_state.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/loot_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/step_record.h"

namespace {

// Runs CLootShare on a pool filled by the test and follows an item from the pool to a bag, to the
// card game, or out of play. An item is put in the pool and selected before Claim, StayOut or
// HandOverItem acts on it. Claim returns true when the item is contested, and then it stays in the
// pool with its id set as the card game's prize. False means that no game follows. Pool, bags and
// log last through a whole test, so loops clear what the next pass would misread.
class LootShareTest : public LootTest {
protected:
    void Select(int id)
    {
        CString name;
        items.GetItemName(name, id);
        share.SelectByName(name);
        ASSERT_EQ(share.m_nSelectedId, id);
    }
    int Holders(int id) const
    {
        int holders = 0;
        for (int member : {kPlayer, 30, 31, 32, 33, 34}) holders += roster.HasItem(member, id, 1);
        return holders;
    }

    CLootShare share;
};

class AloneTest : public LootTest {
protected:
    // With no followers the prize need suit the player alone, and there is nobody to contest it.
    AloneTest() : LootTest(0) {}
    CLootShare share;
};

TEST_F(LootShareTest, CrownsRelicsAndOrbsAreNeverContested)
{
    for (int id : {46, 110, 174, 238, 47, 111, 175, 239, 261, 262, 263}) EXPECT_TRUE(IsUncontestedItem(id)) << id;
    EXPECT_FALSE(IsUncontestedItem(prize));
    for (int id : {46, 47, 261}) {
        PutInPool(id);
        // Set directly, not through Select, so that the rule is tested by id without the search by
        // name.
        share.m_nSelectedId = id;
        EXPECT_FALSE(share.Claim()) << id;
        EXPECT_TRUE(roster.HasItem(kPlayer, id, 1)) << id;
    }
    EXPECT_EQ(PoolCount(), 0);
}

// An item a request the player is carrying out asks for is his without a
// game; a request of another taker's, or one not taken, leaves it contested.
TEST_F(LootShareTest, AnItemThePlayersRequestAsksForGoesToThePlayerWithoutAGame)
{
    CScenarioManager& scenarios = test.scenarios;
    const int i = scenarios.FindFreeRecord();
    ASSERT_GE(i, 0);
    ScenarioRecord& request = *scenarios.Records[i];
    const struct {
        int taker, state;
        // The prize is uncontested only when taker and state both fit, so each of the first two
        // rows gets one of them wrong.
        bool contested;
    } cases[] = {
        {30, ScenarioInAction, true},
        {kPlayer, ScenarioOffered, true},
        {kPlayer, ScenarioInAction, false},
    };
    for (const auto& c : cases) {
        testing_support::MakeNeutralStep(request, i, 1, 0, 10, c.state, roster.Record(kPlayer).CurrentTown);
        request.Taker = c.taker;
        request.Item = prize;
        // A contested row leaves the prize in the pool; without clearing, the count of 1 would
        // become 2 in the next row.
        world.ClearWonItems();
        PutInPool(prize);
        Select(prize);
        // Removes the prize set by the row before, so a prize read afterwards was set by this
        // claim.
        roster.SetBlackJackPrize(-1);
        testing_support::CallLog().clear();
        EXPECT_EQ(share.Claim(), c.contested) << c.taker << "/" << c.state;
        BlackJackState state;
        roster.GetBlackJackState(state);
        EXPECT_EQ(state.PrizeItem, c.contested ? prize : -1);
        // The bag is not emptied between rows, so the row that gives the item has to stay last.
        EXPECT_EQ(roster.HasItem(kPlayer, prize, 1), !c.contested);
        EXPECT_EQ(Count(Message(Name(kPlayer) + "得到" + ItemName(prize) + "了。")), c.contested ? 0 : 1);
        EXPECT_EQ(PoolCount(), c.contested ? 1 : 0);
    }
    request.Kind = -1;
}

TEST_F(LootShareTest, AClaimOnAnItemFollowersCanUseStartsTheCardGame)
{
    PutInPool(prize);
    Select(prize);
    roster.SetBlackJackPrize(-1);
    EXPECT_TRUE(share.Claim());
    BlackJackState state;
    roster.GetBlackJackState(state);
    EXPECT_EQ(state.PrizeItem, prize);
    EXPECT_EQ(PoolCount(), 1);  // the game hands it over
    // While the game is still to be played the item is in the pool and in nobody's bag.
    EXPECT_EQ(Holders(prize), 0);
}

TEST_F(LootShareTest, TheContestTestsRoomWithoutThrowingAnythingAway)
{
    const int potion = FindItem([&](int i) { return items.IsConsumable(i) != 0 && i != prize; });
    ASSERT_GE(potion, 0);
    for (int follower : kFollowers) FillBag(follower, potion);
    PutInPool(prize);
    Select(prize);
    // The contest starts although all five bags are full; the check for room must not drop a
    // potion to make some.
    EXPECT_TRUE(share.Claim());
    for (int follower : kFollowers) EXPECT_EQ(Carried(follower), 16) << follower;
}

TEST_F(LootShareTest, StayingOutGivesTheItemToAFollowerWhoCanTakeIt)
{
    std::set<int> receivers;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        // Emptied each round, so that one holder means one gift in this round and the bags never
        // fill up.
        for (int member : {kPlayer, 30, 31, 32, 33, 34}) roster.ClearInventory(member);
        PutInPool(prize);
        Select(prize);
        // A fixed seed makes the receiver repeatable, and changing it from round to round varies
        // the choice.
        SeedRandom(seed);
        share.StayOut();
        ASSERT_EQ(Holders(prize), 1);
        EXPECT_FALSE(roster.HasItem(kPlayer, prize, 1));
        for (int follower : kFollowers)
            if (roster.HasItem(follower, prize, 1)) {
                receivers.insert(follower);
                EXPECT_EQ(Count(Message(Name(follower) + "得到" + ItemName(prize) + "了。")), 1);
            }
        testing_support::CallLog().clear();
    }
    // Over the 30 seeds each of the five followers receives the item at least once, so the choice
    // does not always favour the same one.
    EXPECT_EQ(receivers.size(), 5u);
    EXPECT_EQ(PoolCount(), 0);
}

TEST_F(LootShareTest, StayingOutWithNobodyToTakeItAsksThePlayer)
{
    const int potion = FindItem([&](int i) { return items.IsConsumable(i) != 0 && i != prize; });
    for (int follower : kFollowers) FillBag(follower, potion);  // full bags: nobody is given it
    // The no comes first: it throws the item away, and the player's bag is still without it when
    // the yes is tested.
    for (bool answer : {false, true}) {
        PutInPool(prize);
        Select(prize);
        test.screen.answers = {answer};
        testing_support::CallLog().clear();
        share.StayOut();
        EXPECT_EQ(Count(Message("沒有人爭奪道具")), 1);
        EXPECT_TRUE(Logged("AskYesNo(自己取得嗎？)"));
        EXPECT_EQ(roster.HasItem(kPlayer, prize, 1), answer);
        EXPECT_EQ(Count(Message(ItemName(prize) + "丟掉了")), answer ? 0 : 1);
        EXPECT_EQ(PoolCount(), 0);
    }
    for (int follower : kFollowers) EXPECT_EQ(Carried(follower), 16);
}

TEST_F(AloneTest, AlonePlayerGetsEveryClaimAndStayingOutDoesNothing)
{
    ASSERT_GE(prize, 0);
    PutInPool(prize);
    CString name;
    items.GetItemName(name, prize);
    share.SelectByName(name);
    share.StayOut();
    // Nobody else can take the item, so staying out asks nothing of the pool and leaves the item
    // there.
    EXPECT_EQ(PoolCount(), 1);
    EXPECT_FALSE(share.Claim());
    EXPECT_TRUE(roster.HasItem(kPlayer, prize, 1));
    EXPECT_EQ(PoolCount(), 0);
}

TEST_F(LootShareTest, TwoIdenticalItemsSelectAndGiveTheFirstSlot)
{
    const int other = FindItem([&](int i) { return i != prize; });
    // The prizes lie in slots 1 and 3. Handing one over empties slot 1 and does not move the
    // others up.
    for (int id : {other, prize, other, prize}) PutInPool(id);
    Select(prize);
    share.HandOverItem(kPlayer);
    EXPECT_EQ(world.WonItemsPool[1].Id, -1);
    EXPECT_EQ(world.WonItemsPool[3].Id, prize);
    EXPECT_EQ(PoolCount(), 3);
}

TEST_F(LootShareTest, AFullBagIsSortedOrTheItemGivenUp)
{
    const int potion = FindItem([&](int i) { return items.IsConsumable(i) != 0 && i != prize; });
    FillBag(kPlayer, potion);
    PutInPool(prize);
    Select(prize);
    // The yes sorts the bag without freeing a slot, so the player is told of the full bag a second
    // time and asked again; the no then gives the item up.
    test.screen.answers = {true, false};  // sorts once, frees nothing, then gives up
    share.HandOverItem(kPlayer);
    EXPECT_EQ(Count("SortItems"), 1);
    EXPECT_EQ(Count(Message("道具有一堆")), 2);
    EXPECT_EQ(Count(Message(ItemName(prize) + "放棄。")), 1);
    EXPECT_FALSE(roster.HasItem(kPlayer, prize, 1));
    EXPECT_EQ(PoolCount(), 0);

    PutInPool(prize);
    Select(prize);
    test.screen.answers = {true};
    // This time the sorting frees slot 4, so one reply is enough and the item goes into the bag.
    test.screen.sortItems = [&] { roster.RemoveItemAt(kPlayer, 4); };
    share.HandOverItem(kPlayer);
    EXPECT_TRUE(roster.HasItem(kPlayer, prize, 1));
    EXPECT_EQ(PoolCount(), 0);
}

TEST_F(LootShareTest, TheShareOutEndsOnlyWithThePoolEmptyAndFollowersReEquip)
{
    const int weapon = FindItem([&](int i) {
        ItemRecord record;
        items.GetItemRecord(record, i);
        return Usable(30, i) && !items.IsConsumable(i) && record.Category < 10;
    });
    ASSERT_GE(weapon, 0);
    // The follower starts with nothing worn and just the weapon in the bag, so its being worn at
    // the end is the work of the share-out.
    roster.UnequipAll(30);
    roster.ClearInventory(30);
    roster.AddItemById(30, weapon, 0);
    world.DivisionRequired = 1;
    PutInPool(prize);
    // With an item still in the pool nothing may change: the division stays required and the
    // weapon unworn.
    EXPECT_FALSE(CLootShare::FinishIfPoolEmpty());
    EXPECT_EQ(world.DivisionRequired, 1);
    EXPECT_FALSE(roster.IsItemEquipped(30, weapon));
    world.ClearWonItems();
    EXPECT_TRUE(CLootShare::FinishIfPoolEmpty());
    EXPECT_EQ(world.DivisionRequired, 0);
    EXPECT_TRUE(roster.IsItemEquipped(30, weapon));
}

}  // namespace
