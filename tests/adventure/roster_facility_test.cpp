// The roster's facility actions in a peopled world: theft at the counter,
// improving items, training, recruiting and companions leaving, the temple.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

namespace {

// The outcome the theft table gives for the class on the next two draws.
int ExpectedTheft(int cls)
{
    // Both rows are indexed by the theft class, 0 to 9. A higher class means more success and less
    // risk of capture: class 0 has limits 1 and 50, class 9 has 60 and 32.
    static constexpr int kSuccess[10] = {1, 5, 10, 15, 20, 25, 30, 40, 50, 60};
    static constexpr int kCaught[10] = {50, 48, 46, 44, 42, 40, 38, 36, 34, 32};
    // A result of 2 means stolen, 1 caught, and 0 failed but unnoticed. The second draw happens
    // only when the first fails, so a replay has to draw in this same order to stay in step with
    // the roster.
    if (RandomRange(0, 100) <= kSuccess[cls])
        return 2;
    // In class 9, a first draw of 61 fails, and then a second draw of 32 is caught while 33 gets
    // away empty-handed.
    return RandomRange(0, 100) <= kCaught[cls] ? 1 : 0;
}

// Returns the lowest filled catalogue id with the wanted uniqueness, or -1 if there is none. Ids
// 261 to 263 are passed over; the theft test expects 262 to be caught whatever the seed, which
// would upset cases built on the class table.
int FirstItem(const CItemCatalog& items, bool unique)
{
    for (int id = 0; id <= kLastItemId; ++id) {
        ItemRecord record;
        items.GetItemRecord(record, id);
        if (record.Id != -1 && (items.IsUniqueItem(id) != 0) == unique && (id < 261 || id > 263))
            return id;
    }
    return -1;
}

}  // namespace

class FacilityTest : public RequestTest {
protected:
    // Starts from a real catalogue record so that the id and its uniqueness are genuine, then sets
    // the price and zeroes strengthening and enhancements, so that nothing but the given price
    // counts towards the computed one.
    ItemRecord ItemPriced(bool unique, int price)
    {
        ItemRecord item;
        items.GetItemRecord(item, FirstItem(items, unique));
        item.Price = price;
        item.StrengthenLevel = 0;
        for (int32_t& e : item.Enhancement)
            e = 0;
        return item;
    }
};

// The roster draws from the shared generator, so each case is played twice from one seed: first
// through ExpectedTheft to learn the answer, then through the roster. A change in the number or
// order of the roster's draws breaks this test even if the odds stay the same.
TEST_F(FacilityTest, TheTheftClassFollowsAgilityPriceAndUniqueness)
{
    const int thief = FreeAdventurer();
    EmptyBag(thief);
    struct Case {
        int agility;
        bool unique;
        int price;
        int cls;
    };
    // The class starts at a tenth of the agility. Agility 40 gives 4, and a price of 500 makes it
    // 5. Agility 5 gives 0, which uniqueness and a price of 20,000 push below zero, hence the
    // clamp. Agility 120 gives 12, and the cheap price raises it further before it is cut to 9.
    const Case cases[] = {
        {95, true, 50, 9},      // 9 - 2 + 2
        {95, false, 10000, 8},  // exactly 10,000 lowers the class
        {95, false, 9999, 9},   // 9,999 does not
        {40, false, 500, 5},    // 100-999 adds one
        {5, true, 20000, 0},    // clamped at 0
        {120, false, 50, 9},    // clamped at 9
    };
    for (const Case& c : cases) {
        roster.Record(thief).Ability[AbilityAgility] = c.agility;
        // With no equipment bonus, the agility written above is the whole of the agility that
        // counts.
        roster.Record(thief).EquipmentBonus[AbilityAgility] = 0;
        const ItemRecord item = ItemPriced(c.unique, c.price);
        // Guards the table: if anything else fed into the price, a case could slip into another
        // price band and test the wrong class.
        ASSERT_EQ(items.ComputePrice(item), c.price);
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SeedRandom(seed);
            const int expected = ExpectedTheft(c.cls);
            SeedRandom(seed);
            EXPECT_EQ(roster.RollTheftOutcome(thief, item), expected) << c.agility << "/" << c.price << " seed " << seed;
        }
    }
    ItemRecord alarmed;
    // Item 262 ignores the class table. It is caught for each seed even though the last case left
    // the thief with agility 120.
    items.GetItemRecord(alarmed, 262);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        EXPECT_EQ(roster.RollTheftOutcome(thief, alarmed), 1);
    }
}

// Tries seeds until both a theft and a capture have turned up, at most 40 of them. The two counts
// checked after the loop prove that both branches really ran.
TEST_F(FacilityTest, ShopliftingTakesTheItemOrBringsTheGuardsAndAlwaysLeansTowardChaos)
{
    EmptyBag(kPlayer);
    const ItemRecord item = ItemPriced(false, 50);
    roster.Record(kPlayer).Ability[AbilityAgility] = 95;
    roster.Record(kPlayer).EquipmentBonus[AbilityAgility] = 0;
    int stolen = 0;
    int caught = 0;
    for (uint32_t seed = 1; seed <= 40 && (stolen == 0 || caught == 0); ++seed) {
        SeedRandom(seed);
        // Agility 95 gives 9 and the price of 50 adds 2, so the class is clamped to 9.
        const int expected = ExpectedTheft(9);
        SeedRandom(seed);
        testing_support::CallLog().clear();
        // The wanted days and the log are reset for each seed, so a capture cannot pass on traces
        // left by an earlier one.
        towns.SetWanted(0, 0, 0);
        const int order = roster.Record(kPlayer).Alignment[AlignOrder];
        const bool result = roster.Shoplift(0, FACILITY_ITEM_SHOP, kPlayer, item);
        EXPECT_EQ(result, expected == 2);
        EXPECT_TRUE(Logged("RefreshWindows(4096)"));
        // An unchanged value is accepted as well; what is ruled out is a move towards order.
        EXPECT_LE(roster.Record(kPlayer).Alignment[AlignOrder], order);
        if (expected == 2) {
            ++stolen;
            EXPECT_TRUE(roster.HasItem(kPlayer, item.Id, 1));
            // Makes room for the next seed and stops a copy stolen earlier from satisfying
            // HasItem.
            EmptyBag(kPlayer);
        } else if (expected == 1) {
            ++caught;
            EXPECT_TRUE(Logged("ShowMessage(確定|而且還被發現了！)"));
            EXPECT_EQ(towns.GetWantedDays(0), 1825);
        }
    }
    EXPECT_GT(stolen, 0);
    EXPECT_GT(caught, 0);
    // A full bag ends the theft before any roll.
    for (int k = 0; k < kCarriedSlots; ++k)
        roster.AddItemById(kPlayer, 1, 0);
    testing_support::CallLog().clear();
    EXPECT_FALSE(roster.Shoplift(0, FACILITY_ITEM_SHOP, kPlayer, item));
    EXPECT_TRUE(Logged("ShowCannotAddMore"));
}

TEST_F(FacilityTest, ImprovingAnItemNeedsTheCostAndAMarginForAdventurers)
{
    const int smith = FreeAdventurer();
    roster.AddItemById(smith, FirstItem(items, false), 0);
    const int cost = roster.GetStrengthenCost(smith, 0);
    // A positive cost matters here, because the refusals below are meant to come from the purse.
    ASSERT_GT(cost, 0);
    EXPECT_EQ(roster.GetStrengthenCost(smith, 5), 0);
    EXPECT_EQ(roster.GetEnhanceCost(smith, 5, 0), 0);
    // An adventurer must still hold 5000 after paying. One coin below that margin is refused with
    // gold and item untouched; exactly at the margin it goes through and leaves 5000.
    roster.SetGold(smith, cost + 4999);
    // This is a copy, not a reference, so it keeps the old level for comparison after the item has
    // been improved.
    const ItemRecord before = roster.Record(smith).Items[0];
    EXPECT_FALSE(roster.StrengthenItem(smith, 0));
    EXPECT_EQ(roster.GetGold(smith), cost + 4999);
    EXPECT_EQ(roster.Record(smith).Items[0].StrengthenLevel, before.StrengthenLevel);
    roster.SetGold(smith, cost + 5000);
    EXPECT_TRUE(roster.StrengthenItem(smith, 0));
    EXPECT_EQ(roster.GetGold(smith), 5000);
    EXPECT_EQ(roster.Record(smith).Items[0].StrengthenLevel, before.StrengthenLevel + 1);
    EXPECT_FALSE(roster.StrengthenItem(smith, 7));  // an empty slot

    // The player pays the bare cost; at the maximum nothing changes.
    EmptyBag(kPlayer);
    roster.AddItemById(kPlayer, FirstItem(items, false), 0);
    ItemRecord top = roster.Record(kPlayer).Items[0];
    top.StrengthenLevel = top.StrengthenMax;
    roster.SetItemAt(kPlayer, 0, top);
    const int topCost = roster.GetStrengthenCost(kPlayer, 0);
    // The purse holds exactly the cost, so the refusal can only come from the item being at its
    // maximum level.
    roster.SetGold(kPlayer, topCost);
    testing_support::CallLog().clear();
    EXPECT_FALSE(roster.StrengthenItem(kPlayer, 0));
    EXPECT_TRUE(Logged("ShowInfoBox(確定|不能再強化了。)"));
    EXPECT_EQ(roster.GetGold(kPlayer), topCost);
}

TEST_F(FacilityTest, TrainingGainsFollowTheTableAndStopAtTheLimit)
{
    const int pupil = FreeAdventurer();
    // A reference into the roster: values written through it are what TrainAbility sees, and its
    // results can be read back here directly.
    CharRecord& c = roster.Record(pupil);
    c.Ability[AbilityStrength] = 90;
    c.AbilityAptitude[AbilityStrength] = 95;
    // Limit and maximum are both 100, ten above the starting 90, so the largest gain of 3 is not
    // cut short.
    c.AbilityLimit[AbilityStrength] = c.AbilityMaximum[AbilityStrength] = 100;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        c.Ability[AbilityStrength] = 90;
        const int column = RandomRange(0, 3);
        SeedRandom(seed);
        roster.TrainAbility(pupil, AbilityStrength, 0);
        // The gains for an aptitude of 95, one for each value of the draw: 0 lifts 90 to 93, while
        // 3 lifts it to 91. The ability is set back to 90 for each seed, or the gains would add
        // up.
        static constexpr int kRowFour[4] = {3, 2, 2, 1};
        EXPECT_EQ(c.Ability[AbilityStrength], 90 + kRowFour[column]);
        EXPECT_EQ(c.HP, c.MaxHP);
    }
    c.Ability[AbilityStrength] = 99;
    c.AbilityAptitude[AbilityStrength] = 100;
    roster.TrainAbility(pupil, AbilityStrength, 0);
    EXPECT_EQ(c.Ability[AbilityStrength], 100);
    c.Ability[AbilityStrength] = 50;
    // With 1 as the last argument the gain is expected to be a single point, with no seed set,
    // unlike the drawn gain that goes with 0.
    roster.TrainAbility(pupil, AbilityStrength, 1);
    EXPECT_EQ(c.Ability[AbilityStrength], 51);

    c.AbilityLimit[AbilityStrength] = 60;
    c.AbilityMaximum[AbilityStrength] = 80;
    // The room is the limit less the ability, 60 - 51 = 9. At the limit but below the maximum the
    // answer is -1, and with both reached it is -2, so callers must treat negative values as codes
    // and not as amounts.
    EXPECT_EQ(roster.GetTrainingRoom(pupil, AbilityStrength), 9);
    c.Ability[AbilityStrength] = 60;
    EXPECT_EQ(roster.GetTrainingRoom(pupil, AbilityStrength), -1);
    c.Ability[AbilityStrength] = c.AbilityLimit[AbilityStrength] = 80;
    EXPECT_EQ(roster.GetTrainingRoom(pupil, AbilityStrength), -2);
    // A fee is quoted even though no room is left, so the fee alone does not tell whether training
    // is possible.
    EXPECT_EQ(roster.GetTrainingFee(pupil, AbilityStrength), 500);
    c.Ability[AbilityCharisma] = 0;
    EXPECT_EQ(roster.GetTrainingFee(pupil, AbilityCharisma), 0);
}

// The answer has three parts: whether the candidate accepts, whether compatibility was used in
// place of affinity, and how warm the answer is, from 0 to 2.
TEST_F(FacilityTest, TheRecruitAnswerWeighsAffinityOrCompatibilityAndLevel)
{
    const int leader = FreeAdventurer();
    const int candidate = FreeAdventurer(leader + 1);
    CharRecord& c = roster.Record(candidate);
    int answer[3];
    c.Affinity[leader] = 59;
    roster.GetRecruitAnswer(answer, leader, candidate);
    EXPECT_EQ(std::vector<int>(answer, answer + 3), (std::vector<int>{0, 0, 0}));
    c.Affinity[leader] = 75;
    roster.GetRecruitAnswer(answer, leader, candidate);
    EXPECT_EQ(std::vector<int>(answer, answer + 3), (std::vector<int>{1, 0, 1}));
    c.Affinity[leader] = 95;
    roster.GetRecruitAnswer(answer, leader, candidate);
    EXPECT_EQ(std::vector<int>(answer, answer + 3), (std::vector<int>{1, 0, 2}));

    // An affinity of -1 switches the judgement to compatibility, which the second part of the
    // answer reports as 1.
    c.Affinity[leader] = -1;
    const int compatibility = roster.GetCompatibility(candidate, leader);
    const bool muchStronger = roster.GetLevel(candidate) > roster.GetLevel(leader) + 1;
    roster.GetRecruitAnswer(answer, leader, candidate);
    // A candidate more than one level above the leader has 30 taken off, which raises the bar from
    // 60 to 90. With a compatibility of 95 he counts as 65: he accepts, but with warmth 1. Without
    // the level gap the same 95 would give 2.
    const int counted = muchStronger ? compatibility - 30 : compatibility;
    const int accepts = compatibility >= (muchStronger ? 90 : 60) ? 1 : 0;
    EXPECT_EQ(answer[0], accepts);
    EXPECT_EQ(answer[1], 1);
    EXPECT_EQ(answer[2], !accepts ? 0 : counted >= 90 ? 2 : counted >= 60 ? 1 : 0);
}

TEST_F(FacilityTest, RecruitingAsksThePlayerAndJoinsTheParty)
{
    const int candidate = FreeAdventurer();
    roster.Record(candidate).CurrentTown = 0;
    // High enough for the candidate to be willing, which leaves the decision to the player's
    // answer.
    roster.Record(candidate).Affinity[kPlayer] = 85;
    EXPECT_FALSE(roster.RecruitToParty({kPlayer, kPlayer, 0}));
    // The player says no, then yes.
    test.screen.answers = {false};
    EXPECT_FALSE(roster.RecruitToParty({kPlayer, candidate, 0}));
    EXPECT_TRUE(Logged("AskYesNo(要入伙嗎？)"));
    EXPECT_EQ(roster.Record(candidate).PartyLink, -1);
    test.screen.answers = {true};
    EXPECT_TRUE(roster.RecruitToParty({kPlayer, candidate, 0}));
    // A follower's link holds the leader's index, the leader's own link holds kPartyLeader, and -1
    // means no party.
    EXPECT_EQ(roster.Record(candidate).PartyLink, kPlayer);
    EXPECT_EQ(roster.Record(kPlayer).PartyLink, kPartyLeader);

    // A busy candidate declines; a disliked one refuses; forced, both join.
    const int busy = FreeAdventurer(candidate + 1);
    roster.Record(busy).Activity = ActivityTraining;
    testing_support::CallLog().clear();
    EXPECT_FALSE(roster.RecruitToParty({kPlayer, busy, 0}));
    EXPECT_EQ(roster.Record(busy).PartyLink, -1);
    const int cold = FreeAdventurer(busy + 1);
    roster.Record(cold).Affinity[kPlayer] = 10;
    EXPECT_FALSE(roster.RecruitToParty({kPlayer, cold, 0}));
    testing_support::CallLog().clear();
    // A last field of 1 forces the matter: the same candidate who has just refused with an
    // affinity of 10 now joins.
    EXPECT_TRUE(roster.RecruitToParty({kPlayer, cold, 1}));
    EXPECT_TRUE(Logged("ShowMessage(確定|增加伙伴。)"));

    // Six is the most.
    for (int other = cold + 1; other < 256 && roster.CountPartyMembers(kPlayer) < 6; ++other) {
        // The busy candidate is left out on purpose, so that he is still free to be turned away as
        // the seventh member, even when forced.
        if (roster.IsUsed(other) && roster.Record(other).PartyLink == -1 && other != busy)
            roster.RecruitToParty({kPlayer, other, 1});
    }
    ASSERT_EQ(roster.CountPartyMembers(kPlayer), 6);
    testing_support::CallLog().clear();
    EXPECT_FALSE(roster.RecruitToParty({kPlayer, busy, 1}));
    EXPECT_TRUE(Logged("ShowPartyFull"));
}

TEST_F(FacilityTest, AnArrestOrKidnappingTargetJoinsMarkedAndAForcedOneLeavesItsOldParty)
{
    const int target = FreeAdventurer();
    const int oldLeader = FreeAdventurer(target + 1);
    roster.Record(oldLeader).PartyLink = kPartyLeader;
    roster.Record(target).PartyLink = oldLeader;
    AddRequest(ScenarioArrest, ScenarioInAction, kPlayer, target);
    EXPECT_TRUE(roster.RecruitToParty({kPlayer, target, 1}));
    EXPECT_TRUE(roster.Record(target).Flags & CharFlagArrested);
    EXPECT_EQ(roster.Record(target).PartyLink, kPlayer);
    // The old leader has lost his one follower, so he goes back to -1 and does not stay the leader
    // of an empty party.
    EXPECT_EQ(roster.Record(oldLeader).PartyLink, -1);
}

// The limit is 30: at that affinity no seed makes the follower go, while at 29 he goes when a draw
// from 0 to 4 gives 0.
TEST_F(FacilityTest, AFollowerWhoDislikesTheLeaderMayWalkOut)
{
    const int follower = FreeAdventurer();
    JoinPlayersParty(follower);
    roster.Record(follower).CurrentTown = 0;
    roster.Record(follower).Affinity[kPlayer] = 30;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        EXPECT_FALSE(roster.MaybeLeaveParty(follower));
    }
    roster.Record(follower).Affinity[kPlayer] = 29;
    // The marriage is recorded on both sides, and walking out has to clear both.
    roster.Record(kPlayer).Spouse = follower;
    roster.Record(follower).Spouse = kPlayer;
    bool left = false;
    for (uint32_t seed = 1; seed <= 50 && !left; ++seed) {
        SeedRandom(seed);
        const bool draw = RandomRange(0, 4) == 0;
        SeedRandom(seed);
        left = roster.MaybeLeaveParty(follower);
        EXPECT_EQ(left, draw);
    }
    ASSERT_TRUE(left);
    EXPECT_EQ(roster.Record(follower).PartyLink, -1);
    EXPECT_EQ(roster.Record(kPlayer).PartyLink, -1);
    EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);
    EXPECT_EQ(roster.Record(follower).Spouse, -1);
}

TEST_F(FacilityTest, ADonationMovesTheTrendByAHundredthAndAboveFiveHundredTheAlignment)
{
    // The donation has to be made in a town of nation 2, the one whose gifts are expected to move
    // GoodTrend here.
    int town = -1;
    for (int t = 0; t < 16 && town == -1; ++t)
        if (towns.GetTownNation(t) == 2) town = t;
    ASSERT_NE(town, -1);
    const int good = roster.Record(kPlayer).Alignment[AlignGood];
    const int trend = world.GoodTrend;
    roster.SetGold(kPlayer, 1000);
    EXPECT_TRUE(roster.Donate(town, kPlayer, 499));
    // Whole hundreds count, rounded down for each gift: 499 adds 4 and 500 adds 5, making 9 in
    // all. The alignment moves from exactly 500 upwards and stops at 100.
    EXPECT_EQ(world.GoodTrend, trend + 4);
    EXPECT_EQ(roster.Record(kPlayer).Alignment[AlignGood], good);
    EXPECT_TRUE(roster.Donate(town, kPlayer, 500));
    EXPECT_EQ(world.GoodTrend, trend + 9);
    EXPECT_EQ(roster.Record(kPlayer).Alignment[AlignGood], std::min(good + 1, 100));
    EXPECT_EQ(roster.GetGold(kPlayer), 1);
    EXPECT_FALSE(roster.Donate(town, kPlayer, 2));
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
}

TEST_F(FacilityTest, RevivalTakesTheNationsRelicAndTheFee)
{
    const int town = 0;
    const int nation = towns.GetTownNation(town);
    // The nation is used as an index into the four relics below.
    ASSERT_TRUE(nation >= 0 && nation < 4);
    const int dead = FreeAdventurer();
    roster.Record(dead).Flags |= CharFlagDead;
    EmptyBag(kPlayer);
    EXPECT_FALSE(roster.ReviveAtTemple(town, dead));
    EXPECT_TRUE(roster.Record(dead).Flags & CharFlagDead);

    static constexpr int kRelics[4] = {47, 111, 175, 239};
    const int relic = kRelics[nation];
    roster.AddItemById(kPlayer, relic, 0);
    // One coin short of the fee. The relic must survive this failed attempt, since the next one
    // needs it.
    roster.SetGold(kPlayer, 9999);
    test.screen.answers = {true};
    EXPECT_FALSE(roster.ReviveAtTemple(town, dead));
    EXPECT_TRUE(roster.HasItem(kPlayer, relic, 1));
    roster.SetGold(kPlayer, 10000);
    test.screen.answers = {true};
    EXPECT_TRUE(roster.ReviveAtTemple(town, dead));
    EXPECT_FALSE(roster.Record(dead).Flags & CharFlagDead);
    EXPECT_FALSE(roster.HasItem(kPlayer, relic, 1));
    EXPECT_EQ(roster.GetGold(kPlayer), 0);
    EXPECT_FALSE(roster.ReviveAtTemple(town, dead));  // no longer dead
}
