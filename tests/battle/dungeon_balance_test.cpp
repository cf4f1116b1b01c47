// The balance of the dungeons as a new party meets them, and of the road's
// pack of slimes, on the game's own draws: seeded fights of new adventurers
// fought out by the battle's own decisions (the survey, `battle_survey
// dungeons`, `battle_survey roads` and `battle_survey balance`, fights the
// same rows at length). A change of the monster or encounter tables that
// undoes the balance fails here with the row or the group that broke.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "battle/encounter_groups.h"
#include "game/char_enums.h"
#include "game/screen.h"
#include "resources/encounter_table.h"
#include "resources/road_tables.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/dungeon_fights.h"
#include "tests/battle/road_fights.h"
#include "tests/battle/top_level_fights.h"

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

// Four adventurers at the top level, the fights of `battle_survey balance
// 300` with its own seeds, which give the tables of resources/README.md. A
// share measured stays within this many points of the tables'.
constexpr int kTopWorlds = 300;
constexpr int kBossFights = 31;
constexpr int kTablePoints = 10;

// The survey's rows as the tables give them: won of fought, and the share of
// the opponents' hit points left standing at the end.
struct TableRow {
    int won, fought, enemyHpLeft;
};

// Whether the tally's share of victories and of the opponents' hit points
// left lie within kTablePoints of the table's.
testing::AssertionResult WithinTheTable(const FightTally& t, const TableRow& row)
{
    const int won = t.victories * 100 / t.fights;
    const int wonInTable = row.won * 100 / row.fought;
    if (std::abs(won - wonInTable) > kTablePoints || std::abs(t.EnemyHpLeftPercent() - row.enemyHpLeft) > kTablePoints)
        return testing::AssertionFailure() << won << " % won and " << t.EnemyHpLeftPercent()
                                           << " % of the enemies' HP left, the tables " << wonInTable << " % and "
                                           << row.enemyHpLeft << " %";
    return testing::AssertionSuccess();
}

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

// Four adventurers at the highest level win in the deep dungeons and against
// each guardian about as often as the survey's tables say, and leave about as
// much of their opponents standing: a change that makes the deep dungeons or
// the guardians easy (or hard) fails here with the row.
TEST(DungeonBalanceTest, TheDeepDungeonsAndTheGuardiansHoldToTheSurveysTables)
{
    // The survey's seeds: a world's rows one hundred thousand apart, the
    // deep ones its fourth to sixth.
    const struct {
        int strength;
        TableRow table;
    } rows[] = {{24, {255, 300, 16}}, {48, {153, 300, 46}}, {96, {53, 300, 74}}};
    for (int r = 0; r < 3; ++r) {
        FightTally t;
        for (int world = 1; world <= kTopWorlds; ++world) {
            BattleRunner run(static_cast<uint32_t>(world + (r + 3) * 100000));
            for (int id : testing_support::PartyOfFour()) testing_support::MakeAdventurer(run, id, -1, true);
            testing_support::FightDungeonGroup(run, testing_support::PartyOfFour(), rows[r].strength, world % 4, t);
        }
        EXPECT_EQ(t.stopped, 0);
        EXPECT_TRUE(WithinTheTable(t, rows[r].table)) << "strength " << rows[r].strength;
    }
    // The boss groups 187 to 197, then the god's true form (1112).
    const TableRow bosses[testing_support::kBossGroups + 1] = {
        {16, 31, 16}, {12, 31, 20}, {10, 31, 30}, {11, 31, 23}, {7, 31, 40}, {15, 31, 21},
        {18, 31, 13}, {13, 31, 20}, {16, 31, 16}, {0, 31, 89},  {2, 31, 59}, {0, 31, 96},
    };
    for (int b = 0; b <= testing_support::kBossGroups; ++b) {
        FightTally t;
        for (int world = 1; world <= kBossFights; ++world) {
            BattleRunner run(static_cast<uint32_t>(world * 16 + b + 300000));
            for (int id : testing_support::PartyOfFour()) testing_support::MakeAdventurer(run, id, -1, true);
            testing_support::FightBoss(run, testing_support::PartyOfFour(), b, t);
        }
        EXPECT_EQ(t.stopped, 0);
        EXPECT_TRUE(WithinTheTable(t, bosses[b]))
            << (b < testing_support::kBossGroups ? "boss group " + std::to_string(testing_support::kFirstBossGroup + b)
                                                 : std::string("the god's true form (1112)"));
    }
}
