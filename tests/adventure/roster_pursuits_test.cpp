// The adventurers' own training and requests, theft from a character, talk,
// and followers freed for another's request leaving the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/party_record.h"
#include "platform/cstring.h"
#include "tests/adventure/request_fixture.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

// Sets up characters, requests and bags through the fixtures, calls one roster method at a time
// and checks the character records, the town's wanted days and the logged calls. Training, theft
// and talk change records directly, while taking up and releasing requests also depend on records
// in the scenario manager. Where a result hangs on a draw, a test loops over seeds or days until
// the outcome shows up. Setup has to precede the call, because flags, party links and gold are
// read from the shared roster. The class adds one helper, a total that stays comparable when
// experience turns into a higher limit.
class PursuitsTest : public RequestTest {
protected:
    int TotalExperience(int index) const
    {
        // Experience rolls over at 1000, so a limit point is counted as 1000. An ability going
        // from 990 at limit 50 to 10 at limit 51 moves from 50990 to 51010, a gain of 20 and not a
        // loss of 980.
        const CharRecord& c = roster.Record(index);
        int sum = 0;
        for (int k = 0; k < 4; ++k)
            sum += c.AbilityExperience[k] + 1000 * c.AbilityLimit[k];
        return sum;
    }
};

// An adventurer must keep 5000 after the fee, while the player may spend his last coin. The two
// halves test the same fee of 300 on both sides of that difference.
TEST_F(PursuitsTest, GoingToTrainPaysTheFeeWithAMarginForAdventurers)
{
    const int pupil = FreeAdventurer();
    CharRecord& c = roster.Record(pupil);
    c.FirstClass = ClassThief;
    for (int k = 0; k < 4; ++k) {
        c.Ability[k] = 40;  // fee 300
        // The limit and the maximum lie well above the current 40, so there is room to train and
        // only gold and activity decide the result.
        c.AbilityLimit[k] = c.AbilityMaximum[k] = 100;
    }
    // One short of the fee of 300 plus the margin of 5000. The next try has exactly 5300, which
    // shows that the bound itself is accepted.
    c.Gold = 5299;
    EXPECT_FALSE(roster.GoTraining(pupil));
    EXPECT_EQ(c.Activity, ActivityIdle);
    c.Gold = 5300;
    EXPECT_TRUE(roster.GoTraining(pupil));
    EXPECT_EQ(c.Activity, ActivityTraining);
    EXPECT_EQ(c.ActivityDays, 14);
    EXPECT_EQ(c.TrainingAbility, AbilityAgility);  // a thief's first
    EXPECT_EQ(c.Gold, 5000);
    EXPECT_FALSE(roster.GoTraining(pupil));  // busy now

    CharRecord& player = roster.Record(kPlayer);
    player.Activity = ActivityIdle;
    player.FirstClass = ClassWarrior;
    for (int k = 0; k < 4; ++k) {
        player.Ability[k] = 40;
        player.AbilityLimit[k] = player.AbilityMaximum[k] = 100;
    }
    // Exactly the fee. An adventurer with this sum would be refused, but the player goes and ends
    // with 0.
    player.Gold = 300;
    EXPECT_TRUE(roster.GoTraining(kPlayer));
    EXPECT_EQ(player.TrainingAbility, AbilityStrength);
    EXPECT_EQ(player.Gold, 0);
}

// The second argument decides whether the leader goes too. With 1 he trains first and the first
// refusal stops the rest; with 0 he is left out and a follower who can't pay doesn't hold back the
// next one.
TEST_F(PursuitsTest, AWholePartyTrainsUntilTheFirstWhoCannotGo)
{
    const int leader = FreeAdventurer();
    const int a = FreeAdventurer(leader + 1);
    const int b = FreeAdventurer(a + 1);
    roster.Record(leader).PartyLink = kPartyLeader;
    // A follower's link holds the leader's roster index, while the leader carries the special
    // value kPartyLeader. GetParty builds the member list from these links.
    roster.Record(a).PartyLink = roster.Record(b).PartyLink = leader;
    for (int who : {leader, a, b}) {
        CharRecord& c = roster.Record(who);
        for (int k = 0; k < 4; ++k) {
            c.Ability[k] = 40;
            c.AbilityLimit[k] = c.AbilityMaximum[k] = 100;
        }
        // 6000 covers the 5300 an adventurer needs, so whoever stays behind does so because of the
        // change made below.
        c.Gold = 6000;
    }
    PartyRecord party;
    // The followers are addressed through the list GetParty fills and not as a and b, since the
    // test is about the order of that list.
    roster.GetParty(party, leader);
    roster.Record(party.Members[1]).Gold = 0;  // the first follower can't pay
    roster.TrainPartyMembers(leader, 1);
    EXPECT_EQ(roster.Record(leader).Activity, ActivityTraining);
    EXPECT_EQ(roster.Record(party.Members[1]).Activity, ActivityIdle);
    EXPECT_EQ(roster.Record(party.Members[2]).Activity, ActivityIdle);
    // Without this the leader would still be training from the first call, and the check that the
    // second call passes him over would prove nothing.
    roster.Record(leader).Activity = ActivityIdle;
    roster.TrainPartyMembers(leader, 0);  // the followers only, each on its own
    EXPECT_EQ(roster.Record(leader).Activity, ActivityIdle);
    EXPECT_EQ(roster.Record(party.Members[2]).Activity, ActivityTraining);
}

TEST_F(PursuitsTest, MonthlyExperienceSkipsThePlayersParty)
{
    const int companion = FreeAdventurer();
    const int other = FreeAdventurer(companion + 1);
    // The companion joins before the totals are taken, so joining can't count as a change made by
    // the monthly grant.
    JoinPlayersParty(companion);
    const int player = TotalExperience(kPlayer);
    const int mate = TotalExperience(companion);
    const int stranger = TotalExperience(other);
    roster.GrantMonthlyExperience();
    EXPECT_EQ(TotalExperience(kPlayer), player);
    EXPECT_EQ(TotalExperience(companion), mate);
    // The bound is 1600 - 4000 = -2400, so a total that starts at 200000 passes from 197600 up.
    // The check after it demands that the total moved at all.
    EXPECT_GE(TotalExperience(other) - stranger, 4 * 400 - 4000);
    EXPECT_NE(TotalExperience(other), stranger);
}

// The outcome of a theft is drawn, so seeds are tried until both a success and a discovery were
// seen, at most 60. A try that fails unnoticed counts as neither.
TEST_F(PursuitsTest, StealingFromACharacterGetsTheItemOrAFight)
{
    const int victim = FreeAdventurer();
    // The victim stands in town 0, the town whose wanted notice is cleared and read in the loop.
    roster.Record(victim).CurrentTown = 0;
    roster.Record(victim).Affinity[kPlayer] = 70;
    roster.Record(kPlayer).Ability[AbilityAgility] = 95;
    roster.Record(kPlayer).EquipmentBonus[AbilityAgility] = 0;
    EmptyBag(kPlayer);
    int stolen = 0;
    int caught = 0;
    for (uint32_t seed = 1; seed <= 60 && (stolen == 0 || caught == 0); ++seed) {
        EmptyBag(victim);
        roster.AddItemById(victim, 10, 0);
        SeedRandom(seed);
        testing_support::CallLog().clear();
        // Bag, log and notice are reset for each seed. A notice left from an earlier discovery
        // would otherwise satisfy the check for 365 days.
        towns.SetWanted(0, 0, 0);
        const int result = roster.StealFrom(kPlayer, victim, 0);
        if (result == 1) {
            ++stolen;
            EXPECT_TRUE(roster.HasItem(kPlayer, 10, 1));
            EXPECT_FALSE(roster.HasItem(victim, 10, 1));
            // The stolen item must go, or the player would still hold it when the next seed is
            // judged.
            EmptyBag(kPlayer);
        } else if (Logged("ShowMessage(確定|而且還被發現了！)")) {
            ++caught;
            EXPECT_EQ(towns.GetWantedDays(0), 365);
            EXPECT_TRUE(roster.HasItem(victim, 10, 1));
        }
        EXPECT_TRUE(Logged("RefreshWindows(4096)"));
    }
    EXPECT_GT(stolen, 0);
    EXPECT_GT(caught, 0);
    // The affinity is not reset between seeds, so this sees the combined effect of the tries,
    // starting from 70.
    EXPECT_LT(roster.Record(victim).Affinity[kPlayer], 70);
}

TEST_F(PursuitsTest, AnEquippedItemIsCaughtOnADrawAboveTen)
{
    const int victim = FreeAdventurer();
    roster.Record(victim).CurrentTown = 0;
    EmptyBag(kPlayer);
    int caughtFirst = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        EmptyBag(victim);
        roster.AddItemById(victim, 10, 0);
        // The bag was emptied first, so the added item sits in slot 0, the slot that is equipped
        // here and robbed below.
        ASSERT_TRUE(roster.EquipItem(victim, 0));
        // The generator is seeded twice. The first time the test peeks at the draw, the second
        // time it rewinds so that StealFrom gets the same one. This holds only while that draw is
        // the first one StealFrom makes; a draw of 10 or less leaves the outcome open.
        SeedRandom(seed);
        const bool caught = RandomRange(0, 100) > 10;
        SeedRandom(seed);
        testing_support::CallLog().clear();
        roster.StealFrom(kPlayer, victim, 0);
        if (caught) {
            ++caughtFirst;
            EXPECT_TRUE(Logged("ShowMessage(確定|而且還被發現了！)")) << seed;
        }
    }
    EXPECT_GT(caughtFirst, 0);
}

TEST_F(PursuitsTest, TalkAnswersByTheFirstRuleThatHoldsAndTrainsCharisma)
{
    const int target = FreeAdventurer();
    const int leader = FreeAdventurer(target + 1);
    CharRecord& t = roster.Record(target);
    auto talk = [&] {
        CString out;
        const int before = roster.Record(kPlayer).AbilityExperience[AbilityCharisma];
        roster.TalkTo(out, kPlayer, target);
        const int after = roster.Record(kPlayer).AbilityExperience[AbilityCharisma];
        // Talking gives 10 points, and the second form covers the rollover: 995 becomes 5, a
        // difference of -990. EXPECT is needed here, as ASSERT can't be used in a lambda that
        // returns a value.
        EXPECT_TRUE(after - before == 10 || after - before == 10 - 1000);
        return std::string(out.GetString());
    };
    // All three flags are set at once and then removed step by step, so each answer also shows
    // which rule comes before the others.
    t.Flags |= CharFlagArrested | CharFlagFugitive | CharFlagToRescue;
    EXPECT_EQ(talk(), "..............................（沈默不語）");
    t.Flags &= ~CharFlagArrested;
    const std::string fugitive = talk();
    EXPECT_TRUE(fugitive == "不管怎樣快逃哦！" || fugitive == "不管怎樣快逃呀！");
    t.Flags &= ~(CharFlagFugitive | CharFlagToRescue);
    t.Activity = ActivityTraining;
    t.Sex = 0;
    const char* const training[] = {"訓練到一半。", "要會活用經驗就不能缺少訓練。", "要變得強悍就要訓練。",
                                    "現在正在訓練。確實感覺到變強了。"};
    EXPECT_NE(std::find(std::begin(training), std::end(training), talk()), std::end(training));
    t.Activity = ActivityIdle;
    roster.Record(leader).PartyLink = kPartyLeader;
    t.PartyLink = leader;
    t.Affinity[leader] = 90;
    const std::string follower = talk();
    EXPECT_NE(follower.find(roster.GetName(leader).GetString()), std::string::npos) << follower;
    // Both links are undone, or the follower's answer would come before the client's.
    t.PartyLink = -1;
    roster.Record(leader).PartyLink = -1;
    const int i = AddRequest(0, ScenarioOffered);
    Rec(i).Client = target;
    // The record is indexed after its client has been written, so that the index is built from the
    // new client.
    scenarios.IndexRecord(i);
    const std::string client = talk();
    EXPECT_TRUE(client == "現在有事拜託你。" || client.find("拜託") != std::string::npos
                || client.find("忙") != std::string::npos) << client;
}

TEST_F(PursuitsTest, AdventurersTakeOnlyRequestsThatSuitTheirAlignment)
{
    // Everybody is made neutral first, which leaves the rogue as the one character with a marked
    // leaning.
    for (int i = 0; i < 256; ++i) {
        if (!roster.IsUsed(i))
            continue;
        int32_t* a = roster.Record(i).Alignment;
        a[AlignOrder] = a[AlignChaos] = a[AlignGood] = a[AlignEvil] = 50;
    }
    const int rogue = FreeAdventurer();
    roster.Record(rogue).CurrentTown = 3;
    roster.Record(rogue).Whereabouts = WhereaboutsTown;
    int32_t* a = roster.Record(rogue).Alignment;
    a[AlignChaos] = a[AlignEvil] = 80;
    a[AlignOrder] = a[AlignGood] = 20;
    const int i = AddRequest(20, ScenarioOffered);
    Rec(i).Town = 3;
    // One call need not place the request, so up to 40 are made, ending as soon as it is no longer
    // on offer.
    for (int day = 0; day < 40 && Rec(i).State == ScenarioOffered; ++day)
        roster.TakeUpRequests();
    EXPECT_EQ(Rec(i).Taker, rogue);
    EXPECT_EQ(roster.Record(rogue).RequestLink[0], i);
}

TEST_F(PursuitsTest, AFollowerRescuedForAnotherThanksThePlayerAndLeaves)
{
    const int rescued = FreeAdventurer();
    const int other = FreeAdventurer(rescued + 1);
    JoinPlayersParty(rescued);
    roster.Record(rescued).Flags |= CharFlagToRescue;
    roster.Record(rescued).Affinity[kPlayer] = 85;
    // An odd sum shows the rounding: 1001 / 2 gives the player 500, and the follower keeps the odd
    // coin with 501.
    roster.Record(rescued).Gold = 1001;
    AddRequest(ScenarioRescue, ScenarioInAction, other, rescued);
    const int gold = roster.GetGold(kPlayer);
    roster.ReleaseRescuedMembers();
    EXPECT_EQ(roster.Record(rescued).PartyLink, -1);
    EXPECT_FALSE(roster.Record(rescued).Flags & CharFlagToRescue);
    EXPECT_EQ(roster.GetGold(kPlayer), gold + 500);
    EXPECT_EQ(roster.Record(rescued).Gold, 501);
    EXPECT_TRUE(Logged("ShowGoldGained(確定|500)"));

    // The player's own rescue target stays with him.
    const int own = FreeAdventurer(other + 1);
    JoinPlayersParty(own);
    AddRequest(ScenarioRescue, ScenarioInAction, kPlayer, own);
    // Two running requests name the same target. The player's own one wins, so the other taker's
    // doesn't pull the follower out of the party.
    AddRequest(ScenarioRescue, ScenarioInAction, other, own);
    roster.ReleaseRescuedMembers();
    EXPECT_EQ(roster.Record(own).PartyLink, kPlayer);

    const int prisoner = FreeAdventurer(own + 1);
    JoinPlayersParty(prisoner);
    roster.Record(prisoner).Flags |= CharFlagJailbreak;
    AddRequest(ScenarioJailbreak, ScenarioInAction, other, prisoner);
    roster.ReleaseFreedPrisoners();
    EXPECT_EQ(roster.Record(prisoner).PartyLink, -1);
    EXPECT_FALSE(roster.Record(prisoner).Flags & CharFlagJailbreak);
}
