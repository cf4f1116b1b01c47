// The balance of the dungeons as a new party meets them, and of the road's
// pack of slimes, on the game's own draws: seeded fights of new adventurers
// fought out by the battle's own decisions (the survey, `battle_survey
// dungeons` and `battle_survey roads`, fights the same rows at length). A
// change of the monster or encounter tables that undoes the balance fails
// here with the row or the group that broke.
#include <gtest/gtest.h>

#include "battle/encounter_groups.h"
#include "game/char_enums.h"
#include "game/screen.h"
#include "resources/encounter_table.h"
#include "resources/road_tables.h"
#include "tests/battle/dungeon_fights.h"

namespace {

using testing_support::BattleRunner;
using testing_support::DungeonPlay;
using testing_support::FightInDungeon;
using testing_support::FightOut;
using testing_support::FightTally;

// The bounds are the targets less what so few fights may miss them by.
constexpr int kFights = 100;
constexpr int kFleeingAlive = 65;       // target 70 %: the player gets away alive or its party wins
constexpr int kFourAliveAtTwelve = 75;  // target 80 %
constexpr int kFellBeforeTurn = 3;      // of the fights at strengths 6 and 12 (none of 300 at 6)
constexpr int kGroupFights = 24;
// Every group a dungeon of strength 24 or less holds: those of the shallower
// groups (strength 8 or less), and the deeper ones of strength 16.
constexpr int kGroupFleeingAlive = 40;
constexpr int kDeeperGroupFleeingAlive = 10;
// The heaviest single blow of those groups, a critical one included: under a
// new adventurer's full hit points (72 on average) in the shallower ones
// (61 measured), and under two and a half times that in the deeper (160).
constexpr int kHeaviestBlow = 72;
constexpr int kDeeperHeaviestBlow = 180;
constexpr int kSlimeFights = 40;
constexpr int kSlimeWins = 55;          // target 60 %
constexpr int kDungeonPlace = 64;
constexpr int kSlimes = 3;
constexpr int kSlimesTerrain = 3;  // the road points where the slimes come

FightTally DungeonRow(int row, int members, int strength, DungeonPlay play)
{
    FightTally tally;
    for (int n = 0; n < kFights; ++n)
        FightInDungeon(static_cast<uint32_t>(row * 1000 + n + 1), members, strength, n % 4, play, tally);
    return tally;
}

// A party of four new adventurers whose player flees from its first turn,
// against one group, in the regions' sets that hold it in turn.
FightTally FleeFromGroup(int index, const EncounterGroup& group)
{
    FightTally tally;
    int fought = 0;
    for (int n = 0; fought < kGroupFights; ++n) {
        if (!(group.Mask0 & (1 << (n % 4)))) continue;
        testing_support::FightGroupInDungeon(static_cast<uint32_t>(index * 1000 + n + 1), 4, group, n % 4,
                                             DungeonPlay::Flee, tally);
        ++fought;
    }
    return tally;
}

}  // namespace

// A new party of three or four that flees from its first turn gets its
// player away alive from the dungeons of strengths 12 and 24; a party of four
// that fights at strength 12, its player running once worn down, comes out
// alive; and in the shallower dungeons a group seldom fells the player before
// its first turn.
TEST(DungeonBalanceTest, ANewPartyCanReadTheDangerAndGetAway)
{
    int row = 0;
    for (int members = 3; members <= 4; ++members) {
        for (int strength : {12, 24}) {
            const FightTally t = DungeonRow(++row, members, strength, DungeonPlay::Flee);
            SCOPED_TRACE(testing::Message() << members << " fleeing at strength " << strength << ": " << t.AlivePercent()
                                            << " % alive, " << t.downBeforeTurn << " fell before their flight");
            EXPECT_EQ(t.stopped, 0);
            EXPECT_GE(t.AlivePercent(), kFleeingAlive);
        }
        for (int strength : {6, 12}) {
            const FightTally t = DungeonRow(++row, members, strength, DungeonPlay::Fight);
            SCOPED_TRACE(testing::Message() << members << " fighting at strength " << strength << ": " << t.victories
                                            << " won, " << t.AlivePercent() << " % alive, " << t.downBeforeTurn
                                            << " players fell before their first turn");
            EXPECT_EQ(t.stopped, 0);
            EXPECT_LE(t.downBeforeTurn, kFellBeforeTurn);
            if (members == 4 && strength == 12) {
                EXPECT_GE(t.AlivePercent(), kFourAliveAtTwelve);
            }
        }
    }
}

// No single group a dungeon of strength 24 or less can hold traps a new
// party: its player, fleeing from the first turn, mostly gets away from the
// shallower ones, and now and then even from the packs of strength 16; no
// blow of the shallower ones fells a new adventurer at its full hit points.
TEST(DungeonBalanceTest, EveryGroupOfTheShallowerDungeonsLetsANewPartyGo)
{
    for (int g = 0; g < resources::kEncounterGroupCount; ++g) {
        EncounterGroup group;
        GetEncounterGroup(group, g);
        if (!(group.Mask3 & kDungeonPlace) || !(group.Mask1 & 0x1F)) continue;
        const FightTally t = FleeFromGroup(g, group);
        SCOPED_TRACE(testing::Message() << "group " << g << ": " << t.AlivePercent() << " % alive, heaviest blow "
                                        << t.heaviestBlow);
        const bool deeper = group.Mask1 & 0x10;
        EXPECT_GE(t.AlivePercent(), deeper ? kDeeperGroupFleeingAlive : kGroupFleeingAlive);
        EXPECT_LE(t.heaviestBlow, deeper ? kDeeperHeaviestBlow : kHeaviestBlow);
    }
}

// The road's pack of nine slimes: a lone newcomer of each class wins it in
// every region's set.
TEST(DungeonBalanceTest, ALoneNewcomerOfEachClassBeatsTheNineSlimes)
{
    EncounterGroup slimes;
    GetEncounterGroup(slimes, kSlimes);
    // The newcomers' hit points are known before the fights start.
    for (int cls = 0; cls < 4; ++cls) testing_support::NewcomerHP(cls);
    for (int cls : {ClassWarrior, ClassMagic, ClassPriest, ClassThief}) {
        for (int set = 0; set < 4; ++set) {
            FightTally t;
            t.byNewcomer = true;
            for (int n = 0; n < kSlimeFights; ++n) {
                BattleRunner run(static_cast<uint32_t>(cls * 10000 + set * 1000 + n + 1));
                testing_support::MakeNewAdventurer(run, 10, cls);
                FightOut(run, {10}, slimes.Formation, resources::RoadTerrainTable[kSlimesTerrain], set, 0,
                         ModeTravelling, t);
            }
            SCOPED_TRACE(testing::Message() << "class " << cls << ", set " << set << ": " << t.victories << " of "
                                            << t.fights << " won, " << t.HpLostPercent() << " % HP lost");
            EXPECT_EQ(t.stopped, 0);
            EXPECT_GE(t.WinPercent(), kSlimeWins);
        }
    }
}
