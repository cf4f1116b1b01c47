// Repopulation, the daily countdowns and the placing of groups, captives
// and treasure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <set>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/town_manager.h"
#include "battle/encounter_groups.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "resources/dungeon_tables.h"
#include "resources/encounter_table.h"
#include "tests/adventure/dungeon_world_fixture.h"

namespace {

// Counts only groups in use, either the bosses or the others. Boss is compared with 0 first, so
// any nonzero value counts as a boss.
int CountGroups(const DungeonState& state, bool boss)
{
    return static_cast<int>(std::count_if(std::begin(state.Groups), std::end(state.Groups),
                                          [boss](const DungeonGroup& g) { return g.InUse && (g.Boss != 0) == boss; }));
}

// Both ends are included. The tests use 0 to 3 for the treasure slots and 4 to 15 for the gold
// slots.
int CountBoxes(const DungeonState& state, int first, int last)
{
    int count = 0;
    for (int i = first; i <= last; ++i)
        count += state.Boxes[i].Present ? 1 : 0;
    return count;
}

// The first used adventurer from index on who is not the player.
int SomeAdventurer(const CCharRoster& roster, int from)
{
    // The dead are passed over too, and -1 means nobody was found. Callers start the next search
    // one past the last result, which keeps the chosen people distinct.
    for (int i = from; i < kRosterSize; ++i)
        if (i != 20 && roster.IsUsed(i) && !(roster.Record(i).Flags & CharFlagDead)) return i;
    return -1;
}

}  // namespace

using PopulationTest = DungeonWorldTest;

// The world is made as the program makes it (the managers first, then the
// world's creation, which distributes the dungeons): every dungeon carries
// its town's nation before anyone enters it, so its repopulation draws from it.
TEST_F(PopulationTest, EveryDungeonOfANewWorldCarriesItsTownsNation)
{
    // A negative entry in the town's table is an unused slot and is skipped. The minimum of 48
    // checks keeps the test from passing on an empty table, and the set shows that all four
    // nations occur.
    const CTownManager& towns = test.towns;
    int checked = 0;
    std::set<int> nations;
    for (int town = 0; town < kTownTotal; ++town) {
        for (int32_t d : towns.TownDungeonTable[town]) {
            if (d < 0) continue;
            EXPECT_EQ(dungeon.GetState(d).Nation, towns.GetTownNation(town)) << "dungeon " << d << " of town " << town;
            nations.insert(towns.GetTownNation(town));
            ++checked;
        }
    }
    EXPECT_GE(checked, 48);
    EXPECT_EQ(nations.size(), 4u);
}

// Slots have fixed roles: groups 0 to 3 are for bosses and the rest for wanderers, boxes 0 to 3
// hold treasure and 4 to 15 gold. The results are random, so most checks are ranges rather than
// exact values.
TEST_F(PopulationTest, AnOrdinaryDungeonGetsABossWanderersGoldAndOneTreasure)
{
    for (int d : {0, 5, 33, 47}) {
        dungeon.Repopulate(d);
        const DungeonState& state = dungeon.GetState(d);
        EXPECT_EQ(CountGroups(state, true), 1) << d;
        // If no boss is found this becomes the number of group slots, which then fails the check
        // against 4.
        const int bossSlot = static_cast<int>(
            std::find_if(std::begin(state.Groups), std::end(state.Groups), [](const DungeonGroup& g) { return g.Boss; })
            - std::begin(state.Groups));
        EXPECT_LT(bossSlot, 4);
        EXPECT_GE(CountGroups(state, false), 10) << d;
        for (int i = 4; i < kDungeonGroups; ++i) {
            const DungeonGroup& group = state.Groups[i];
            EXPECT_TRUE(!group.InUse || (group.Hostile && group.Masks[1] != 0));
        }
        EXPECT_EQ(CountBoxes(state, 0, 3), 1) << d;
        EXPECT_GE(CountBoxes(state, 4, 15), 1) << d;
        EXPECT_GE(state.Countdown, 30);
        EXPECT_LE(state.Countdown, 60);
        EXPECT_EQ(state.ReservedForRequest, 0);
    }
}

// The trial dungeon has every wanderer slot filled, which is all groups but the four boss slots,
// and its token, content 174, lies in exactly one treasure slot. Dungeons from 65 up go through
// the same call and must come out with no groups and no boxes.
TEST_F(PopulationTest, TrialDungeonsHoldTheirTokenAndTheSpecialOnesStayEmpty)
{
    dungeon.Repopulate(50);
    const DungeonState& trial = dungeon.GetState(50);
    EXPECT_EQ(CountGroups(trial, false), kDungeonGroups - 4);  // a size class outside 1-5 counts as 5
    EXPECT_EQ(std::count_if(trial.Boxes, trial.Boxes + 4, [](const DungeonTreasureBox& b) { return b.Content == 174; }), 1);
    for (int d = 65; d < kDungeonCount; ++d) {
        dungeon.Repopulate(d);
        EXPECT_EQ(CountGroups(dungeon.GetState(d), true) + CountGroups(dungeon.GetState(d), false), 0) << d;
        EXPECT_EQ(CountBoxes(dungeon.GetState(d), 0, 15), 0) << d;
    }
}

// Three dungeons meet the same day with different rules. Number 67 has its countdown at 0 but
// holds a prisoner, number 3 is about to run out while the party is inside, and number 7 has a
// mission with one day left.
TEST_F(PopulationTest, TheDayKeepsPrisonersAndThePartysDungeonAndDropsExpiredMissions)
{
    const int prisoner = SomeAdventurer(roster, 30);
    ASSERT_EQ(dungeon.PlaceInTreasureBox(67, prisoner, -1), 1);
    dungeon.GetState(67).Countdown = 0;

    // Both the current dungeon and the player's whereabouts are set, since together they say that
    // the party is in dungeon 3.
    dungeon.m_nCurrentDungeon = 3;
    roster.SetWhereabouts(kPlayer, WhereaboutsDungeon);
    dungeon.GetState(3).Countdown = 1;

    dungeon.ClearGroups(7, 0);
    dungeon.SetMissionTarget(7, 12, 1, kPlayer);

    dungeon.OnDayPassed();
    EXPECT_EQ(dungeon.GetState(67).Boxes[0].Content, prisoner);
    EXPECT_EQ(roster.GetWhereabouts(prisoner), WhereaboutsDungeon);
    // Dungeon 3 had no groups, so a count of 0 shows that it was not repopulated under the party's
    // feet.
    EXPECT_EQ(CountGroups(dungeon.GetState(3), false) + CountGroups(dungeon.GetState(3), true), 0);
    // An expired mission is cleared together with its reservation, and the dungeon is filled again
    // on that same day.
    EXPECT_EQ(dungeon.GetState(7).MissionRecord, -1);
    EXPECT_EQ(dungeon.GetState(7).MissionTaker, -1);
    EXPECT_FALSE(dungeon.IsReserved(7));
    EXPECT_GT(CountGroups(dungeon.GetState(7), false), 0);

    // With the player back in town nothing holds dungeon 3 any longer, so the next day repopulates
    // it, although it is still the current dungeon.
    roster.SetWhereabouts(kPlayer, WhereaboutsTown);
    dungeon.OnDayPassed();
    EXPECT_GT(CountGroups(dungeon.GetState(3), false), 0);
}

// For a lair the dungeon number decides the encounter, and all nine cells of its formation are
// compared with the encounter table. The towers, 62 to 64, refuse a boss by returning 0.
TEST_F(PopulationTest, TheLairsHaveTheirOwnBossesAndTheTowersNone)
{
    const struct {
        int d;
        int encounter;
    } kLairs[] = {{52, 192}, {56, 196}, {57, 197}, {58, 187}, {61, 190}};
    for (const auto& lair : kLairs) {
        ASSERT_EQ(dungeon.PlaceBossGroup(lair.d, 3, 0xFFFF, -1), 1) << lair.d;
        EncounterGroup expected;
        GetEncounterGroup(expected, lair.encounter);
        const DungeonGroup& boss = dungeon.GetState(lair.d).Groups[0];
        EXPECT_TRUE(boss.InUse && boss.Boss && boss.Hostile);
        EXPECT_TRUE(std::equal(expected.Formation, expected.Formation + 9, boss.Formation)) << lair.d;
    }
    for (int d : {62, 63, 64})
        EXPECT_EQ(dungeon.PlaceBossGroup(d, 3, 0xFFFF, -1), 0);

    // A second boss replaces the first, releasing nothing but its slot.
    ASSERT_EQ(dungeon.PlaceBossGroup(10, 6, 0xFFFF, 1003), 1);
    // The loop below looks at every group in use, so the first boss would be caught if it were
    // left in any slot. The new one must hold monster 1010 exactly once and carry the 8 passed
    // here in Masks[2].
    ASSERT_EQ(dungeon.PlaceMonsterBoss(10, 6, 8, 1010), 1);
    EXPECT_EQ(CountGroups(dungeon.GetState(10), true), 1);
    for (const DungeonGroup& group : dungeon.GetState(10).Groups) {
        if (!group.InUse) continue;
        EXPECT_EQ(std::count(group.Formation, group.Formation + 9, 1010), 1);
        EXPECT_EQ(group.Masks[2], 8);
    }
}

// One dungeon gets a captive in a box, a hostile boss party led by a person, and a peaceful
// wanderer. Each placement also updates the roster, so box, group and roster have to agree until
// the dungeon is cleared.
TEST_F(PopulationTest, APersonsPartyGuardsItsCaptiveWithHelpersAndFights)
{
    const int captive = SomeAdventurer(roster, 30);
    const int person = SomeAdventurer(roster, captive + 1);
    dungeon.ClearGroups(9, 0);
    dungeon.ClearBoxes(9, 0);
    // Content below the item numbers is a roster index, and the box becomes Kind 2, a captive.
    ASSERT_EQ(dungeon.PlaceInTreasureBox(9, captive, -1), 1);
    const DungeonTreasureBox& box = dungeon.GetState(9).Boxes[0];
    EXPECT_EQ(box.Kind, 2);
    EXPECT_EQ(roster.GetDungeon(captive), 9);

    ASSERT_EQ(dungeon.PlacePersonGroup(9, person), 1);
    const DungeonGroup& group = dungeon.GetState(9).Groups[0];
    EXPECT_TRUE(group.InUse && group.Boss && group.Hostile);
    EXPECT_EQ(group.MadeOfCharacters, 1);
    EXPECT_NE(group.Masks[1], 0);  // a person's group is never an empty record
    // std::find returns the end pointer when the person is missing, hence the comparison with
    // Formation + 9.
    EXPECT_NE(std::find(group.Formation, group.Formation + 9, person), group.Formation + 9);
    const auto helpers = std::count_if(group.Formation, group.Formation + 9,
                                       [](int32_t cell) { return cell >= 1050 && cell <= 1054; });
    EXPECT_LE(helpers, 3);

    const int wanderer = SomeAdventurer(roster, person + 1);
    // A wandering adventurer takes slot 4, the first one after the boss slots, and is neither boss
    // nor hostile.
    ASSERT_EQ(dungeon.PlaceAdventurerGroup(9, wanderer), 1);
    const DungeonGroup& other = dungeon.GetState(9).Groups[4];
    EXPECT_TRUE(other.InUse && !other.Hostile && !other.Boss);
    EXPECT_EQ(roster.GetWhereabouts(wanderer), WhereaboutsDungeon);
    EXPECT_EQ(roster.Record(wanderer).CurrentTown, CDungeon::GetTownOfDungeon(9));

    // Clearing the dungeon sends everyone home.
    dungeon.ClearGroups(9, 1);
    dungeon.ClearBoxes(9, 1);
    EXPECT_EQ(roster.GetWhereabouts(captive), WhereaboutsTown);
    EXPECT_EQ(roster.GetWhereabouts(wanderer), WhereaboutsTown);
}

// Gold can use only slots 4 to 15, so twelve boxes fit and the thirteenth call returns 0. The
// treasure slots are still free at that point: four treasures go in afterwards, and the fifth is
// refused.
TEST_F(PopulationTest, BoxesRunOutAndGoldHasItsRange)
{
    dungeon.ClearBoxes(11, 0);
    // A negative amount asks for a random sum: -400 must give from 100 to 400.
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(dungeon.PlaceGoldBox(11, -400), 1);
    EXPECT_EQ(dungeon.PlaceGoldBox(11, 100), 0);
    for (int i = 4; i < kDungeonBoxes; ++i) {
        const DungeonTreasureBox& box = dungeon.GetState(11).Boxes[i];
        EXPECT_EQ(box.Kind, 0);
        EXPECT_GE(box.Gold, 100);
        EXPECT_LE(box.Gold, 400);
    }
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(dungeon.PlaceInTreasureBox(11, 1000, 50), 1);
    EXPECT_EQ(dungeon.PlaceInTreasureBox(11, 1000, 50), 0);
}
