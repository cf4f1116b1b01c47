// Entering and leaving, the groups' walk by behaviour class, contact and the
// battle it starts, and what a battle leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_fixture.h"
#include "tests/adventure/dungeon_world_fixture.h"
#include "tests/support/call_log.h"

// Puts hand-written groups and a party on small maps and drives the engine one call at a time. The
// first two tests go through Repopulate and Enter, so the engine fills the dungeon itself. The
// others load a carved map first, write groups into the state of kDungeon, and then call
// MoveGroups, CheckContact, StartContactBattle, ApplyBattleResult or MeetAdventurers directly. A
// contact has to be found by CheckContact before a battle can start from it or a result be applied
// to it. Results are read back from the live state, the roster and the call log.
class DungeonGroupsTest : public DungeonWorldTest {
protected:
    DungeonGroup& AddGroup(int slot, int kindMask, int boss, int x, int y, int facing)
    {
        DungeonGroup& group = dungeon.GetState(kDungeon).Groups[slot];
        // Wipes the whole slot first, so nothing of an earlier group there survives in the fields
        // not set below.
        group = DungeonGroup{};
        group.InUse = 1;
        group.Hostile = 1;
        group.Boss = boss;
        group.Masks[1] = 3;
        group.Masks[2] = kindMask;
        // A formation has nine places and -1 marks an empty one; the single member 1001 stands in
        // the middle place, index 4.
        std::fill(group.Formation, group.Formation + 9, -1);
        group.Formation[4] = 1001;
        // The class comes from the kind mask and the boss flag together, and the table row of that
        // class gives movement type, sight range and waking speed.
        group.BehaviourClass = CDungeon::BehaviourClassOf(kindMask, boss);
        const GroupBehaviour& behaviour = CDungeon::kGroupBehaviourTable[group.BehaviourClass];
        group.MovementType = behaviour.MovementType;
        group.SightRange = behaviour.SightRange;
        // A boss starts asleep with speed 15 in place of its table speed; any other group starts
        // awake.
        group.Awake = boss ? 0 : 1;
        group.Speed = group.Awake ? behaviour.Speed : 15;
        group.X = x;
        group.Y = y;
        group.Facing = group.PreviousFacing = facing;
        return group;
    }
};

TEST_F(DungeonGroupsTest, EnteringSetsUpBoxesGroupsAndTrapsAndLeavingBringsThePartyOut)
{
    WriteMap(kDungeon, *CorridorMap());
    dungeon.Repopulate(kDungeon);
    dungeon.Enter(kDungeon);
    EXPECT_EQ(roster.GetWhereabouts(kPlayer), WhereaboutsDungeon);
    EXPECT_EQ(roster.GetDungeon(kPlayer), kDungeon);
    EXPECT_EQ(dungeon.GetPosition().X, 0);
    EXPECT_EQ(dungeon.GetPosition().Y, 10);
    EXPECT_EQ(dungeon.GetFacing(), 1);
    // A reference to the live state, so the Explored check after Leave sees what leaving wrote.
    const DungeonState& state = dungeon.GetState(kDungeon);
    for (const DungeonTreasureBox& box : state.Boxes) {
        if (!box.Present) continue;
        EXPECT_EQ(box.X, 30);
        // Only kind 1 boxes are locked and trapped, with trap kinds 8 to 15; the others carry -1
        // for no trap.
        if (box.Kind == 1) {
            EXPECT_EQ(box.Locked, 1);
            EXPECT_GE(box.TrapKind, 8);
            EXPECT_LE(box.TrapKind, 15);
        } else {
            EXPECT_EQ(box.Locked, 0);
            EXPECT_EQ(box.TrapKind, -1);
        }
    }
    // The boxes' cell is taken: its guards stand beside it in the corridor.
    int guards = 0;
    for (const DungeonGroup& group : state.Groups) {
        if (!group.InUse) continue;
        EXPECT_EQ(group.Awake, group.Boss ? 0 : 1);
        EXPECT_EQ(group.Y, 10);
        guards += group.X == 29 ? 1 : 0;
    }
    EXPECT_GE(guards, 1);

    // Marks the cell at x = 3, y = 10 by hand, so that leaving has a known cell to store.
    dungeon.m_Flags[0][10 * kDungeonSide + 3] |= CellExplored;
    dungeon.Leave();
    EXPECT_EQ(roster.GetWhereabouts(kPlayer), WhereaboutsTown);
    EXPECT_EQ(roster.GetDungeon(kPlayer), -1);
    // The state keeps one bit per cell: the cell's index divided by 8 picks the byte, the
    // remainder picks the bit, lowest first.
    EXPECT_TRUE(state.Explored[(10 * kDungeonSide + 3) / 8] & (1 << ((10 * kDungeonSide + 3) % 8)));
}

TEST_F(DungeonGroupsTest, TrapKindsStayInTheirRowsAtEveryLevel)
{
    WriteMap(kDungeon, *CorridorMap());
    // The abilities run from nothing to far beyond the other values, so a trap kind that grew with
    // them unchecked would leave its range.
    for (int ability : {0, 60, 150, 270, 100000}) {
        CharRecord& player = roster.Record(kPlayer);
        player.Ability[AbilityStrength] = player.Ability[AbilityIntelligence] = player.Ability[AbilityAgility] = ability;
        // Trap kinds are drawn at random, so each ability level gets ten fresh populations.
        for (int round = 0; round < 10; ++round) {
            dungeon.Repopulate(kDungeon);
            dungeon.Enter(kDungeon);
            for (const DungeonTrap& trap : dungeon.GetState(kDungeon).Traps) {
                if (!trap.Present) continue;
                EXPECT_GE(trap.Kind, 0);
                EXPECT_LE(trap.Kind, 7);
            }
            for (const DungeonTreasureBox& box : dungeon.GetState(kDungeon).Boxes) {
                // Written as one condition: absent boxes and those of other kinds pass, and a kind
                // 1 box must have a trap from 8 to 15.
                EXPECT_TRUE(!box.Present || box.Kind != 1 || (box.TrapKind >= 8 && box.TrapKind <= 15));
            }
            dungeon.Leave();
        }
    }
}

TEST_F(DungeonGroupsTest, OnlyTheDoorPassingClassWalksThroughAClosedDoor)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 1, 10, 40, 10, 24);
    // The door fills the corridor's only cell at x = 20, so there is no way round it.
    testing_support::Fill(*map, 0, 20, 10, 20, 10, 40);
    testing_support::Fill(*map, 1, 1, 1, 1, 1, 24);
    LoadEmpty(*map, 1, 1);
    dungeon.m_nFloor = 1;  // out of sight
    AddGroup(4, 0x10, 0, 17, 10, 1);  // class 3
    AddGroup(5, 0x01, 0, 17, 10, 1);  // class 0
    // Groups may turn back, so the farthest x reached is kept for each instead of its last
    // position; index 0 is slot 4, index 1 is slot 5.
    int farthest[2] = {0, 0};
    for (int step = 0; step < 3000; ++step) {
        dungeon.MoveGroups();
        for (int k = 0; k < 2; ++k)
            farthest[k] = std::max(farthest[k], static_cast<int>(dungeon.GetState(kDungeon).Groups[4 + k].X));
    }
    EXPECT_GT(farthest[0], 20);
    // The second group must not even stand on the door's cell, so its farthest x stays below 20.
    EXPECT_LT(farthest[1], 20);
    EXPECT_EQ(dungeon.GetState(kDungeon).Groups[4].Y, 10);
}

TEST_F(DungeonGroupsTest, SleepingBossesWakeOnlyInLineAndLargeOnesNever)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 1, 1, 40, 40, 32);
    LoadEmpty(*map, 10, 10);
    // It stands right beside the party and still must not wake.
    DungeonGroup& large = AddGroup(0, 0x40, 1, 11, 10, 0);  // class 6, movement type 2
    // Same column as the party, three rows away, while the next group is two cells off on both
    // axes and so in no line with it.
    DungeonGroup& inLine = AddGroup(1, 0x01, 1, 10, 13, 0);
    DungeonGroup& aside = AddGroup(2, 0x01, 1, 12, 12, 0);
    // The test rests on this group having movement type 2, so it stops here if the behaviour table
    // gives another.
    ASSERT_EQ(large.MovementType, 2);
    for (int step = 0; step < 50; ++step) {
        dungeon.MoveGroups();
        EXPECT_EQ(large.X, 11);
        EXPECT_EQ(large.Y, 10);
        EXPECT_EQ(aside.X, 12);
        EXPECT_EQ(aside.Y, 12);
    }
    EXPECT_EQ(large.Awake, 0);
    EXPECT_EQ(aside.Awake, 0);
    EXPECT_EQ(inLine.Awake, 1);
}

TEST_F(DungeonGroupsTest, AChasingGroupComesIntoContactAndTheBattleStartsFromItsSide)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 1, 10, 40, 10, 24);
    LoadEmpty(*map, 10, 10, 0);
    AddGroup(7, 0x01, 0, 14, 10, 3);  // east of the party, facing it
    int steps = 0;
    do {
        // Contact is looked for after every move, and the count ends the loop after 100 steps if
        // the two never meet.
        dungeon.MoveGroups();
        dungeon.CheckContact();
    } while (!dungeon.m_bContact && ++steps < 100);
    ASSERT_TRUE(dungeon.m_bContact);
    EXPECT_EQ(dungeon.m_nContactGroup, 7);
    EXPECT_EQ(dungeon.m_nContactSide, 1);
    const DungeonGroup& group = dungeon.GetState(kDungeon).Groups[7];

    CBattle battle;
    test.game.m_pBattle = &battle;
    dungeon.StartContactBattle();
    // The battle is a local object, so the game's pointer to it is cleared before the test ends.
    test.game.m_pBattle = nullptr;
    EXPECT_EQ(Count("ShowMessage(確定|戰鬥！)"), 1);
    EXPECT_EQ(test.screen.mode, ModeBattle);
    EXPECT_EQ(battle.Terrain, 0);
    EXPECT_EQ(battle.StartArrangement[0], 0);                           // the party faces north
    EXPECT_EQ(battle.StartArrangement[1], 1);                           // the group to its right
    // Seen from the group, the party lies opposite to side 1, at 1 + 2 = 3, west. Taking off the
    // group's facing makes it relative: a group facing 3 gets 0, straight ahead, and one facing 0
    // gets 3, on its left. The mask keeps the result within 0 to 3.
    EXPECT_EQ(battle.StartArrangement[2], (1 + 2 - group.Facing) & 3);  // the party seen by the group
    EXPECT_EQ(battle.BattleKind, 0);
}

TEST_F(DungeonGroupsTest, AnEmptyRecordGivesNoBattleAndItsContactIsNotAnnouncedAgain)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 1, 10, 40, 10, 24);
    LoadEmpty(*map, 10, 10, 1);
    DungeonGroup& group = AddGroup(3, 0x01, 1, 11, 10, 3);
    // With this mask at zero the contact is still announced, but no battle follows and the screen
    // mode does not change.
    group.Masks[1] = 0;
    dungeon.CheckContact();
    dungeon.StartContactBattle();
    EXPECT_EQ(Count("ShowMessage(確定|戰鬥！)"), 1);
    EXPECT_EQ(test.screen.mode, ModeTown);
    // Moves the group out of reach; the log is not cleared, so a count still at 1 shows the old
    // contact was not announced again.
    group.X = 20;
    dungeon.CheckContact();
    dungeon.StartContactBattle();
    EXPECT_EQ(Count("ShowMessage(確定|戰鬥！)"), 1);
}

TEST_F(DungeonGroupsTest, ABattleLeavesTheSurvivorsAndClearsABeatenBoss)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 1, 1, 40, 40, 32);
    LoadEmpty(*map, 10, 10, 1);
    DungeonGroup& group = AddGroup(0, 0x01, 1, 11, 10, 3);
    dungeon.CheckContact();
    const int survivors[9] = {-1, -1, -1, -1, 1001, -1, -1, -1, -1};
    // With a first argument of 1 the group gives way; with 0, further down, the party is moved
    // instead.
    dungeon.ApplyBattleResult(1, 1, survivors);
    EXPECT_EQ(group.MovementMode, 1);
    EXPECT_EQ(group.X, 12);  // the free cell farthest from the party
    EXPECT_EQ(group.Formation[4], 1001);
    EXPECT_FALSE(dungeon.m_bContact);

    group.X = 11;
    dungeon.CheckContact();
    dungeon.ApplyBattleResult(0, 1, survivors);
    // The party's distance from the group's cell, counted along both axes, grows from 1 to 3.
    EXPECT_EQ(std::abs(dungeon.m_nX - 11) + std::abs(dungeon.m_nY - 10), 3);

    // The party has been moved, so the group is set beside its new position for a third contact.
    group.X = dungeon.m_nX + 1;
    group.Y = dungeon.m_nY;
    dungeon.CheckContact();
    const int none[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    // No survivors: the slot is freed, and because the group was a boss the beaten flag is set.
    dungeon.ApplyBattleResult(1, 0, none);
    EXPECT_EQ(group.InUse, 0);
    EXPECT_EQ(dungeon.m_bBossBeaten, 1);
}

TEST_F(DungeonGroupsTest, AnotherAdventurerIsMetOnceAndTalksBySex)
{
    auto map = testing_support::EmptyMap();
    testing_support::Fill(*map, 0, 1, 10, 40, 10, 24);
    LoadEmpty(*map, 10, 10, 1);
    // Takes the first roster entry from 30 up that is in use and not dead.
    int other = 30;
    while (!roster.IsUsed(other) || (roster.Record(other).Flags & CharFlagDead)) ++other;
    ASSERT_EQ(dungeon.PlaceAdventurerGroup(kDungeon, other), 1);
    DungeonGroup& group = dungeon.GetState(kDungeon).Groups[4];
    group.X = 11;
    group.Y = 10;
    group.Floor = 0;
    test.screen.answers = {true};
    dungeon.MeetAdventurers();
    // The second call finds the same group still adjacent; Met keeps it from being announced
    // twice.
    dungeon.MeetAdventurers();
    EXPECT_EQ(Count("ShowMessage(確定|有其他的探險家。)"), 1);
    EXPECT_EQ(Count("AskYesNo(要交談嗎？)"), 1);
    EXPECT_EQ(group.Met, 1);
    int lines = 0;
    // Counts messages whose speaker is the other adventurer, matching the name only at the start
    // of the call.
    for (const std::string& call : testing_support::CallLog())
        lines += call.rfind("ShowMessage(" + std::string(roster.GetName(other)) + "|", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1);
}
