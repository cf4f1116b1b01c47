/*
 * Checks how a roster answers about its characters: their state name, death and lifespan, their
 * opinion of a request, and how affinity moves. The tests put characters into the fixture's roster
 * by slot number, then change flags, abilities or alignment through the returned reference, so the
 * next roster call sees the change at once. Order matters within a test, as later checks build on
 * flags and levels set earlier.
 */
#include <gtest/gtest.h>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "platform/cstring.h"
#include "tests/game/roster_fixture.h"

namespace {

TEST_F(RosterTest, FlagsAndStateNames)
{
    CharRecord& c = Add(8);
    c.HP = c.MaxHP = 120;
    c.MP = c.MaxMP = 40;
    CString state;
    roster.GetStateName(state, 8);
    EXPECT_EQ(state, "正常");

    roster.SetFlags(8, CharFlagWanted | CharFlagFugitive);
    roster.GetStateName(state, 8);
    EXPECT_EQ(state, "賞金首");
    EXPECT_EQ(c.HP, 120);

    // Dead wins over kidnapped in the name, and setting it empties HP and MP; the wanted flags
    // above left HP at 120.
    roster.SetFlags(8, CharFlagKidnapped | CharFlagDead);
    roster.GetStateName(state, 8);
    EXPECT_EQ(state, "死亡");
    EXPECT_EQ(c.HP, 0);
    EXPECT_EQ(c.MP, 0);

    // The mask takes off the wanted, fugitive and kidnapped bits together, while alive and dead
    // lie outside it and stay.
    roster.ClearFlags(8, 0xFF00);
    EXPECT_EQ(c.Flags, CharFlagAlive | CharFlagDead);
}

TEST_F(RosterTest, PlayerDeathAndLifespan)
{
    EXPECT_FALSE(roster.IsPlayerDead());
    EXPECT_FALSE(roster.IsPlayerAtLifespan());
    CharRecord& c = Add(4, 70);
    roster.PlayerIndex = 4;
    EXPECT_TRUE(roster.IsPlayerAtLifespan());
    EXPECT_FALSE(roster.IsPlayerDead());
    roster.SetFlags(4, CharFlagDead);
    EXPECT_TRUE(roster.IsPlayerDead());
    c.Age = 69;
    EXPECT_FALSE(roster.IsPlayerAtLifespan());
}

TEST_F(RosterTest, RequestOpinionByAlignmentAndLevel)
{
    CharRecord& c = Add(9);
    c.Ability[AbilityStrength] = c.Ability[AbilityIntelligence] = c.Ability[AbilityAgility] = 40;  // level 4
    c.Alignment[AlignOrder] = 70;
    c.Alignment[AlignEvil] = 20;
    EXPECT_EQ(roster.GetLevel(9), 4);
    // The first figure in these sums is the alignment less 40: 70 - 40 = 30 here, 20 - 40 = -20
    // for type 40. A sum below zero gives 2.
    EXPECT_EQ(roster.GetRequestOpinion(9, 60), 1);   // 30 + 5
    EXPECT_EQ(roster.GetRequestOpinion(9, 0), 0);    // no alignment: 10
    EXPECT_EQ(roster.GetRequestOpinion(9, 40), 2);   // -20 + 10
    EXPECT_EQ(roster.GetRequestOpinion(9, 999), 0);  // not a request type

    c.Ability[AbilityStrength] = c.Ability[AbilityIntelligence] = c.Ability[AbilityAgility] = 0;  // level 0
    c.Alignment[AlignGood] = 44;
    EXPECT_EQ(roster.GetRequestOpinion(9, 100), 2);  // 4 - 5 seven levels below
    c.Alignment[AlignGood] = 45;
    EXPECT_EQ(roster.GetRequestOpinion(9, 100), 0);

    roster.SetFlags(9, CharFlagDead);
    EXPECT_EQ(roster.GetRequestOpinion(9, 40), 0);
}

TEST_F(RosterTest, CompanionsWhoDisapproveLikeThePlayerLess)
{
    Add(10).PartyLink = 999;
    roster.PlayerIndex = 10;
    CharRecord& against = Add(11);
    CharRecord& willing = Add(12);
    CharRecord& fallen = Add(13);
    against.PartyLink = willing.PartyLink = fallen.PartyLink = 10;
    against.Alignment[AlignEvil] = 20;
    fallen.Alignment[AlignEvil] = 20;
    // Shares the low alignment of the one who disapproves, so only the dead flag can spare this
    // one the loss.
    fallen.Flags |= CharFlagDead;
    willing.Alignment[AlignEvil] = 80;
    against.Affinity[10] = 60;
    willing.Affinity[10] = 60;
    fallen.Affinity[10] = 60;

    roster.ReactToAcceptedRequest(40);
    EXPECT_EQ(against.Affinity[10], 54);  // pace (99 - 60 + 5) / 10 + 2 = 6
    EXPECT_EQ(willing.Affinity[10], 60);
    EXPECT_EQ(fallen.Affinity[10], 60);
}

TEST_F(RosterTest, AffinityChangesAtThePaceOfTheScale)
{
    Add(4);
    Add(5);
    // A delta of 0 still raises by one, and results stay within 0 to 99: 98 + 5 stops at 99, 5 -
    // 20 at 0.
    const struct {
        int start;
        int delta;
        int expected;
    } cases[] = {{50, 0, 51}, {50, -1, 49}, {98, 5, 99}, {5, -20, 0}, {50, 10, 60}};
    for (const auto& c : cases) {
        roster.Record(4).Affinity[5] = c.start;
        roster.ChangeAffinity(4, 5, c.delta);
        EXPECT_EQ(roster.Record(4).Affinity[5], c.expected) << c.start << " " << c.delta;
    }
    EXPECT_EQ(roster.Record(5).Affinity[4], 99);  // met: compatibility
    EXPECT_EQ(roster.Record(4).Familiarity[5], 5);
}

}  // namespace
