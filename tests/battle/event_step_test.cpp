// The event step: what each event type does to its receiver.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/char_record.h"
#include "tests/battle/battle_test.h"

class EventStepTest : public FightTest {
protected:
    EventStepTest()
    {
        const int monsters[9] = {1013, 1004, kNone, 1013, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        for (int cell : {0, 1, 3}) {
            MonsterSlot& slot = *battle.Monsters.Slot(Cell(cell));
            slot.HP = slot.MaxHP = 900;
        }
        for (int id : {0, 1}) roster.Record(id).HP = roster.Record(id).MaxHP = 900;
        self = Cell(0);
        battle.SetDialogueOn(0);  // no chance lines unless a case asks for them
    }
    // The receiver handles one event from the player.
    int Receive(int type, int value = 65, int step = -1, int from = 0)
    {
        battle.QueueEvent(self, from, kSerial, type, value, step);
        return battle.ProcessEvents(self);
    }
    int self = -1;
};

TEST_F(EventStepTest, EachReactionRowQueuesItsActionAndMarksTheReceiverActive)
{
    // {event type, action type, initial step, value}; V is the event's value
    // (65, a damage effect), 1 the effect's result.
    constexpr int V = 65;
    const int rows[][4] = {
        {39, 1, 11, V},   {40, 2, 8, V},    {41, 3, 15, V},   {42, 4, 15, V},   {43, 68, 30, V},  {46, 5, 41, V},
        {48, 7, 6, V},    {50, 10, 20, V},  {52, 11, 18, 0},  {53, 12, 18, 0},  {54, 13, 17, 0},  {56, 87, 5, V},
        {57, 39, 9, 0},   {58, 40, 11, 1},  {59, 41, 11, 0},  {61, 45, 15, 0},  {62, 46, 17, 0},  {63, 44, 22, 0},
        {65, 42, 33, 0},  {66, 47, 11, 1},  {67, 48, 11, 0},  {68, 49, 20, 0},  {71, 52, 15, 0},  {72, 53, 12, 0},
        {73, 54, 19, 0},  {76, 50, 25, 0},  {77, 51, 25, 0},  {78, 55, 20, 0},  {79, 56, 20, 0},  {80, 57, 9, 0},
        {81, 58, 17, 0},  {82, 60, 31, 0},  {83, 59, 22, 0},  {84, 61, 31, 0},  {85, 62, 11, 0},  {86, 63, 15, 1},
        {87, 64, 15, 1},  {88, 66, 23, 0},  {89, 68, 30, 0},  {90, 69, 11, 1},  {91, 67, 22, 0},  {92, 65, 33, 0},
        {93, 75, 9, V},   {116, 100, 8, V}, {117, 101, 8, V}, {118, 85, 5, 0},  {8, 94, 4, 0},    {108, 95, 19, 0},
        {121, 104, 15, 0}, {122, 105, 13, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        Clear();
        EXPECT_TRUE(Receive(row[0]));
        EXPECT_EQ(Actions(self), (Entries{{row[1], 0, kSerial, row[3], row[2]}}));
    }
    // Rows that name the receiver as the other end.
    const int ownRows[][4] = {{6, 90, -1, V}, {7, 91, -1, 0}, {120, 103, 5, 0}};
    for (const auto& row : ownRows) {
        SCOPED_TRACE(row[0]);
        Clear();
        EXPECT_TRUE(Receive(row[0]));
        EXPECT_EQ(Actions(self), (Entries{{row[1], self, kSerial, row[3], row[2]}}));
    }
    Clear();
    battle.HighlightTarget(self);
    EXPECT_TRUE(battle.ProcessEvents(self));
    EXPECT_EQ(Actions(self), (Entries{{92, PARTICIPANT_SCENE, -2, 0, 2}}));
}

TEST_F(EventStepTest, RowsWithoutAReactionLeaveTheReceiverIdle)
{
    for (int type : {1, 3, 5, 51, 64, 70, 94, 101, 102, 103, 104, 105, 106, 107, 111, 113, 9, 38, 200}) {
        SCOPED_TRACE(type);
        Clear();
        EXPECT_FALSE(Receive(type));
        EXPECT_TRUE(Actions(self).empty());
    }
}

TEST_F(EventStepTest, AnEventWithoutARowEndsTheLinkedActionsOnBothEnds)
{
    for (int type : {0, 20, 96, 115, 119, 500}) {
        SCOPED_TRACE(type);
        Clear();
        battle.QueueAction(0, self, kSerial, 14, -1, 1);
        battle.QueueAction(self, 0, kSerial, 85, 0, 4);
        battle.QueueAction(self, 0, kSerial + 1, 85, 0, 4);
        EXPECT_FALSE(Receive(type));
        EXPECT_EQ(Actions(0), (Entries{{14, self, kSerial, -1, 0}}));
        EXPECT_EQ(Actions(self), (Entries{{85, 0, kSerial, 0, 0}, {85, 0, kSerial + 1, 0, 4}}));
    }
}

TEST_F(EventStepTest, AFallenReceiverStillTakesTheBlowButDoesNotReact)
{
    battle.QueueEvent(self, 0, kSerial, 39, 65, -1);
    battle.Monsters.Slot(self)->Flags |= kFlagOut;
    EXPECT_TRUE(battle.ProcessEvents(self));
    EXPECT_LT(battle.Monsters.Slot(self)->HP, 900);
    EXPECT_TRUE(Actions(self).empty());
}

TEST_F(EventStepTest, TheAttackAsksForAProtectorOnlyAcrossSides)
{
    // The companion defends the player: a monster's attack goes to it.
    battle.SetCommandState(1, BattleCommandDefend, 0, 0, -1, 0);
    self = 0;
    EXPECT_TRUE(Receive(55, -1, -1, Cell(0)));
    EXPECT_EQ(Actions(0), (Entries{{71, Cell(0), kSerial, 1, -1}}));
    // The companion's own blow never does.
    Clear();
    EXPECT_TRUE(Receive(55, -1, -1, 1));
    ASSERT_EQ(Actions(0).size(), 1u);
    EXPECT_NE(Actions(0)[0][0], 71);
}

TEST_F(EventStepTest, AResistedBlessingAnswersTheCasterAndEndsBothActions)
{
    battle.Monsters.Slot(self)->TypeId = 1110;  // divine: immune
    battle.QueueAction(0, self, kSerial, 28, 0, 1);
    EXPECT_FALSE(Receive(49, 55, 0));
    EXPECT_EQ(Events(0), (Entries{{115, self, kSerial, 0, 0}}));
    EXPECT_FALSE(battle.ProcessEvents(0));
    EXPECT_EQ(Actions(0)[0][4], 0);
}

TEST_F(EventStepTest, ADeathIsHandledOnlyAfterTheFallenHasLeftItsCell)
{
    const int fallen = Cell(1);
    battle.SetCommandState(self, BattleCommandAttack, fallen, 14, -1, 2);
    EXPECT_FALSE(Receive(109, 0, 0, fallen));
    EXPECT_EQ(Events(self).size(), 1u);
    EXPECT_EQ(battle.GetTarget(self), fallen);
    battle.Formation[1][1] = -1;
    EXPECT_FALSE(battle.ProcessEvents(self));
    EXPECT_TRUE(Events(self).empty());
    EXPECT_EQ(battle.GetTarget(self), -1);
    EXPECT_EQ(battle.StateOf(self)->WaitTicks, -1);
}

TEST_F(EventStepTest, BlowsOnASideAndAlongTheFormation)
{
    // 51: every fighter of side 0 is hit, the first one is sent on a chain.
    EXPECT_FALSE(Receive(51, -1, -1, self));
    EXPECT_LT(roster.Record(0).HP, 900);
    EXPECT_LT(roster.Record(1).HP, 900);
    EXPECT_EQ(Events(0), (Entries{{56, self, kSerial, 0, 0}}));
    // 44: every fighter of the receiver's side, and each of the others is told.
    Clear();
    EXPECT_TRUE(Receive(44, 3, 2));
    for (int cell : {0, 1, 3}) EXPECT_LT(battle.Monsters.Slot(Cell(cell))->HP, 900);
    EXPECT_EQ(Events(Cell(1)), (Entries{{77, 0, kSerial, 3, 2}}));
    EXPECT_TRUE(Events(self).empty());
    // 64 on side 1: the first occupied cell of each column, front first.
    Clear();
    battle.EffectSide = 1;
    const int caster = Cell(0);
    self = 0;
    EXPECT_FALSE(Receive(64, 65, 0, caster));
    EXPECT_EQ(Events(Cell(0)), (Entries{{65, caster, kSerial, 65, 0}}));
    EXPECT_EQ(Events(Cell(1)), (Entries{{65, caster, kSerial, 65, 0}}));
    EXPECT_TRUE(Events(Cell(3)).empty());
}

TEST_F(EventStepTest, AColumnOrRowBlastNeedsACell)
{
    for (int type : {74, 75}) {
        Clear();
        Receive(type, 65, 0);
        EXPECT_FALSE(Events(Cell(type == 74 ? 3 : 1)).empty()) << type;
    }
    // A fighter in no cell has no column or row: nothing is struck.
    Clear();
    battle.Monsters.Slot(Cell(3))->HP = 900;
    battle.Formation[1][0] = -1;
    EXPECT_FALSE(Receive(74, 65, 0));
    EXPECT_EQ(battle.Monsters.Slot(Cell(3))->HP, 900);
    EXPECT_TRUE(Events(Cell(3)).empty());
}

TEST_F(EventStepTest, ReportsEndTheActionGiveExperienceAndFamilyCallsSpeak)
{
    self = 0;
    const CharRecord& c = roster.Record(0);
    const int strength = c.AbilityExperience[0], agility = c.AbilityExperience[2];
    battle.QueueAction(0, Cell(0), kSerial, 14, -1, 1);
    EXPECT_FALSE(Receive(103, 0, 0, Cell(0)));
    EXPECT_EQ(Actions(0)[0][4], 0);
    EXPECT_EQ(c.AbilityExperience[0], strength + 20);
    EXPECT_EQ(c.AbilityExperience[2], agility + 5);
    // The companion is the player's father: his call is a father's line.
    Clear();
    roster.Record(0).Father = 1;
    battle.SetDialogueOn(1);
    EXPECT_TRUE(Receive(98, 0, 0, 1));
    const Entries actions = Actions(0);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0][0], 90);
    EXPECT_GE(actions[0][3], 10600);
    EXPECT_LT(actions[0][3], 10650);
}

TEST_F(EventStepTest, TheTurnStartsTheCommandAsAnAction)
{
    battle.SetCommandState(self, BattleCommandAttack, 0, 14, -1, 2);
    const int serial = battle.DecisionSerial;
    battle.QueueEvent(self, PARTICIPANT_SCENE, -1, EventTurn, 0, 0);
    EXPECT_TRUE(battle.ProcessEvents(self));
    EXPECT_EQ(Actions(self), (Entries{{14, 0, serial, -1, 2}}));
}

TEST_F(EventStepTest, AlliesDropAHealForOneWhoNeedsNoMoreAndCommandsAtTheFled)
{
    // 111: the companion drops its heal aimed at the player; the player keeps
    // its own command, and a monster is no ally.
    for (const auto& [receiver, keeps] : {std::pair{1, false}, std::pair{0, true}}) {
        Clear();
        battle.SetCommandState(receiver, BattleCommandItem, 1 - receiver, 74, 0, 18);
        battle.QueueEvent(receiver, 1 - receiver, -1, 111, 0, 0);
        EXPECT_FALSE(battle.ProcessEvents(receiver));
        EXPECT_EQ(battle.GetTarget(receiver) == 1 - receiver, keeps) << receiver;
    }
    battle.SetCommandState(self, BattleCommandAttack, 0, 74, 0, 18);
    EXPECT_FALSE(Receive(111, 0, 0, 0));
    EXPECT_EQ(battle.GetTarget(self), 0);
    // 110: a fled fighter's attackers drop their commands, without a word.
    const int fled = Cell(1);
    battle.Formation[1][1] = -1;
    battle.SetCommandState(0, BattleCommandAttack, fled, 14, -1, 2);
    battle.SetDialogueOn(1);
    self = 0;
    EXPECT_FALSE(Receive(110, 0, 0, fled));
    EXPECT_EQ(battle.GetTarget(0), -1);
    EXPECT_TRUE(Actions(0).empty());
}
