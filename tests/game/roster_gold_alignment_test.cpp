/*
 * Checks the roster's arithmetic on hand-made records: purses, levels and experience, affinity,
 * alignment, and amounts bent by alignment or magic defence. The tests write fields straight into
 * a record, call the roster with that record's index, and read the outcome from the return value
 * or the same record. Calls that depend on who the player is need PlayerIndex set first. Where a
 * draw decides the size of a result, the generator is seeded and a range is expected instead of
 * one value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_enums.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

TEST_F(RosterTest, GoldStopsAtTheCap)
{
    CharRecord& c = Add(8);
    // A gift is taken whole or refused whole, and a refusal leaves the purse as it was: 99,999,999
    // + 1 just reaches the cap, 0 + 100,000,001 is one too many. SetGold itself doesn't apply the
    // cap, so a purse can start above it.
    const struct {
        int gold, amount;
        bool received;
        int after;
    } kCases[] = {
        {99999999, 1, true, 100000000},
        {100000000, 1, false, 100000000},
        {100000000, 0, true, 100000000},
        {2147483647, 1, false, 2147483647},  // a special name's purse: no overflow
        {2147483647, 2147483647, false, 2147483647},
        {0, 100000001, false, 0},
    };
    for (const auto& row : kCases) {
        roster.SetGold(8, row.gold);
        EXPECT_EQ(roster.ReceiveGold(8, row.amount), row.received) << row.gold << " + " << row.amount;
        EXPECT_EQ(roster.GetGold(8), row.after);
    }
    roster.SetGold(8, 500);
    EXPECT_FALSE(roster.PayGold(8, 501));
    EXPECT_EQ(c.Gold, 500);
    EXPECT_TRUE(roster.PayGold(8, 500));
    EXPECT_EQ(c.Gold, 0);
    // The purse is empty here, and -1 read as unsigned is 4,294,967,295, far more than 0, so the
    // payment fails instead of adding gold.
    EXPECT_FALSE(roster.PayGold(8, -1));  // compared unsigned
}

TEST_F(RosterTest, LevelAndAbilityExperience)
{
    CharRecord& c = Add(8);
    // The level is the sum of these three abilities / 30, rounded down and at most 9: 89 + 89 + 91
    // = 269 gives 8, and 300 gives 9, not 10.
    const struct {
        int strength, intelligence, agility, level;
    } kLevels[] = {{90, 90, 90, 9}, {89, 89, 91, 8}, {100, 100, 100, 9}, {0, 0, 29, 0}};
    for (const auto& row : kLevels) {
        c.Ability[AbilityStrength] = row.strength;
        c.Ability[AbilityIntelligence] = row.intelligence;
        c.Ability[AbilityAgility] = row.agility;
        EXPECT_EQ(roster.GetLevel(8), row.level);
    }

    c.Ability[AbilityAgility] = 50;
    c.AbilityLimit[AbilityAgility] = 58;
    c.AbilityMaximum[AbilityAgility] = 90;
    // A step of the limit takes 1,000 points and the rest is kept: 2,500 raises it from 58 to 60
    // and leaves 500.
    roster.AddExperience(8, AbilityAgility, 2500);
    EXPECT_EQ(c.AbilityLimit[AbilityAgility], 60);
    EXPECT_EQ(c.AbilityExperience[AbilityAgility], 500);
    roster.AddExperience(8, AbilityAgility, 1500);  // 10 above the ability: no more
    EXPECT_EQ(c.AbilityLimit[AbilityAgility], 60);
    EXPECT_EQ(c.AbilityExperience[AbilityAgility], 0);
    // With the ability at 85, ten above it would be 95, so here it is the maximum of 90 that stops
    // the limit.
    c.Ability[AbilityAgility] = 85;
    roster.AddExperience(8, AbilityAgility, 60000);  // up to the maximum
    EXPECT_EQ(c.AbilityLimit[AbilityAgility], 90);

    // The whole party learns; the dead learn nothing.
    c.PartyLink = kPartyLeader;
    Add(9).PartyLink = 8;
    roster.Record(9).AbilityLimit[AbilityCharisma] = 10;
    roster.Record(9).AbilityMaximum[AbilityCharisma] = 50;
    roster.Record(9).Ability[AbilityCharisma] = 10;
    roster.AddPartyExperience(8, AbilityCharisma, 1000);
    EXPECT_EQ(roster.Record(9).AbilityLimit[AbilityCharisma], 11);
    roster.Record(9).Flags |= CharFlagDead;
    roster.AddExperience(9, AbilityCharisma, 1000);
    EXPECT_EQ(roster.Record(9).AbilityExperience[AbilityCharisma], 0);
    EXPECT_EQ(roster.Record(9).AbilityLimit[AbilityCharisma], 11);
}

TEST_F(RosterTest, EncounterChanceOfThePlayer)
{
    EXPECT_EQ(roster.GetEncounterChance(), 0);
    CharRecord& c = Add(8);
    roster.PlayerIndex = 8;
    c.Ability[AbilityStrength] = c.Ability[AbilityIntelligence] = c.Ability[AbilityAgility] = 40;  // level 4
    c.Gold = 30000;
    for (int32_t& standing : c.TownStanding)
        standing = 10;  // 170 / 85 = 2
    // The parts are gold, level and town standing: 30,000 G give 3, and 17 standings of 10 make
    // the 170 that gives 2. The part for gold doesn't grow in proportion, as 2,000,000,000 G give
    // 51.
    EXPECT_EQ(roster.GetEncounterChance(), 3 + 4 + 2);
    c.Gold = 2000000000;
    EXPECT_EQ(roster.GetEncounterChance(), 51 + 4 + 2);
    roster.AddItemById(8, 58, 0);  // 84,000 G
    EXPECT_EQ(roster.GetEncounterChance(), 51 + 4 + 2 + 10);
}

TEST_F(RosterTest, BestFriendAndWorstEnemy)
{
    Add(8);
    for (int i : {20, 21, 22})
        Add(i);
    CharRecord& c = roster.Record(8);
    // 79 is the least that makes a friend, as the 78 further down shows. The adventurer's own
    // entry, 99, is passed over, and so are the dead and a child of 10, however well liked.
    c.Affinity[20] = 79;
    c.Affinity[21] = 90;
    c.Affinity[22] = 90;
    c.Affinity[8] = 99;
    EXPECT_EQ(roster.FindBestFriend(8), 21);  // the first of equals
    roster.Record(21).Flags |= CharFlagDead;
    roster.Record(22).Age = 10;
    EXPECT_EQ(roster.FindBestFriend(8), 20);
    c.Affinity[20] = 78;
    EXPECT_EQ(roster.FindBestFriend(8), -1);

    EXPECT_EQ(roster.FindWorstEnemy(8), -1);  // 78 is no enemy; unknown ones don't count
    c.Affinity[20] = 20;
    EXPECT_EQ(roster.FindWorstEnemy(8), 20);
    roster.PlayerIndex = 20;  // the player is never among them
    EXPECT_EQ(roster.FindWorstEnemy(8), -1);
}

TEST_F(RosterTest, AlignmentShiftsAreCappedByARandomStep)
{
    CharRecord& c = Add(8);
    roster.PlayerIndex = 8;
    for (int seed = 1; seed <= 20; ++seed) {
        // The cap is drawn again for each seed, so the values are reset and the move is checked as
        // a range. The -1 passed as second target leaves good and evil alone.
        SeedRandom(seed);
        c.Alignment[AlignOrder] = 20;
        c.Alignment[AlignChaos] = 80;
        c.Alignment[AlignGood] = 50;
        c.Alignment[AlignEvil] = 50;
        roster.ShiftAlignment(8, 100, -1);
        const int moved = c.Alignment[AlignOrder] - 20;  // a third of 80 is 26
        EXPECT_GE(moved, 5);
        EXPECT_LE(moved, 10);
        EXPECT_EQ(c.Alignment[AlignChaos], 80 - moved);
        EXPECT_EQ(c.Alignment[AlignGood], 50);
    }
    // A near target moves a third of the way; toward a lower one likewise.
    c.Alignment[AlignOrder] = 50;
    c.Alignment[AlignChaos] = 50;
    // 12 / 3 = 4 and -9 / 3 = -3 are both smaller than the lowest cap of 5, so the draw can't
    // change these results.
    roster.ShiftAlignment(8, 62, 41);
    EXPECT_EQ(c.Alignment[AlignOrder], 54);
    EXPECT_EQ(c.Alignment[AlignChaos], 46);
    EXPECT_EQ(c.Alignment[AlignGood], 47);
    EXPECT_EQ(c.Alignment[AlignEvil], 53);

    // Only the player's alignment shifts.
    CharRecord& other = Add(9);
    roster.ShiftAlignment(9, 100, 100);
    roster.RaiseAlignment(9, AlignOrder);
    EXPECT_EQ(other.Alignment[AlignOrder], 50);
    EXPECT_EQ(other.Alignment[AlignGood], 50);

    c.Alignment[AlignEvil] = 100;
    // Good still holds 47 here, so the pair sums to 147. The opposite is set to 100 minus the
    // raised value, not lowered by one, which gives 0.
    roster.RaiseAlignment(8, AlignEvil);
    EXPECT_EQ(c.Alignment[AlignEvil], 100);
    EXPECT_EQ(c.Alignment[AlignGood], 0);
    roster.RaiseAlignment(8, AlignGood);
    EXPECT_EQ(c.Alignment[AlignGood], 1);
    EXPECT_EQ(c.Alignment[AlignEvil], 99);
}

TEST_F(RosterTest, AllowedItemsStayOnWhenTheAlignmentChanges)
{
    CharRecord& c = Add(8);
    roster.PlayerIndex = 8;
    c.FirstClass = ClassUndecided;
    roster.AddItemById(8, 2, 0);
    roster.EquipItem(8, 0);
    CallLog().clear();
    roster.UnequipForbiddenItems(8);  // the table's items are for anyone
    EXPECT_EQ(c.Equipment[PosWeapon], 0);
    EXPECT_TRUE(CallLog().empty());
}

TEST_F(RosterTest, AmountsBentByAlignmentAndMagicDefence)
{
    CharRecord& c = Add(8);
    c.Alignment[AlignGood] = 80;
    c.MagicDefence[1] = 100;
    c.MagicDefence[2] = 99;
    c.MagicDefence[3] = 40;
    // Good at 80 is 30 above the middle of 50, so an amount gains or loses 30 percent. A result of
    // 0 doesn't stay 0: 1 x 70 / 100 rounds to 0 and returns 1, while an amount of 0 returns -1. 7
    // is no alignment and leaves the amount as it is.
    const struct {
        int value, amount, favourHigh, result;
    } kBias[] = {
        {AlignGood, 100, 1, 130}, {AlignGood, 100, 0, 70}, {AlignGood, -100, 1, -130},
        {AlignGood, 1, 0, 1},     {AlignGood, 0, 1, -1},   {7, 100, 1, 100},
    };
    for (const auto& row : kBias)
        EXPECT_EQ(roster.ApplyAlignmentBias(8, row.value, row.amount, row.favourHigh), row.result)
            << row.value << " " << row.amount;
    EXPECT_EQ(roster.ApplyMagicDefence(8, 3, 50), 30);
    EXPECT_EQ(roster.ApplyMagicDefence(8, 2, 50), 1);   // 50 - 49 = 1
    EXPECT_EQ(roster.ApplyMagicDefence(8, 1, 5), 1);    // 0 becomes 1
    EXPECT_EQ(roster.ApplyMagicDefence(8, 1, -5), -1);  // or -1
    EXPECT_EQ(roster.ApplyMagicDefence(8, 1, 0), -1);
}

TEST(AlignmentWeights, DrawsFollowTheValuesAndMissOnADamagedRecord)
{
    SeedRandom(2);
    int counts[4] = {};
    for (int i = 0; i < 400; ++i) {
        const int d = CCharRoster::PickAlignmentWeighted(0, 100, 100, 0);
        // Has to stop the test, not just report: a -1 from a miss would index outside counts on
        // the next line.
        ASSERT_TRUE(d == 1 || d == 2) << d;
        ++counts[d];
    }
    EXPECT_GT(counts[1], 100);
    EXPECT_GT(counts[2], 100);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(CCharRoster::PickAlignmentWeighted(0, 0, 0, 0), -1);
}
