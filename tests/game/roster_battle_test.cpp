// A character's battle values: readied for a battle, its queues and orders,
// its timed conditions.
#include "tests/game/roster_fixture.h"

using RosterBattleTest = RosterTest;

TEST_F(RosterBattleTest, ReadyingForBattleResetsTheFighter)
{
    CharRecord& c = Add(4);
    c.HP = 3;
    c.MaxHP = 50;
    c.MP = 0;
    c.MaxMP = 9;
    c.OwnBattleTactics = 0x10023;
    c.Flags |= CondPoison | CondCharm;
    c.ConditionTurns[0] = 2;
    roster.AppendBattleEvent(4, 9999, -1, 4, 0, 0);
    roster.QueueBattleOrder(4, 1, 2000);
    roster.SpriteOf(4).LastDamage = 12;
    EXPECT_EQ(roster.PrepareForBattle(4, 0, 1), 4);
    EXPECT_EQ(c.BattleSide, 1);
    EXPECT_EQ(c.BattleFlags, 3);
    EXPECT_EQ(c.BattleTactics, 0x10023);
    EXPECT_EQ(c.HP, 50);  // opponents fight fresh
    EXPECT_EQ(c.MP, 9);
    EXPECT_EQ(c.Flags & 0xFF0000, 0);
    EXPECT_EQ(c.ConditionTurns[0], 0);
    EXPECT_EQ(c.EventQueue[0].Other, -1);
    const FighterState& state = roster.FighterStateOf(4);
    EXPECT_EQ(state.WaitTicks, -1);
    EXPECT_EQ(state.Target, -1);
    EXPECT_EQ(state.PendingOrders[0].Kind, 0);
    EXPECT_EQ(roster.SpriteOf(4).LastDamage, 12);
    EXPECT_EQ(roster.SpriteOf(4).BodyEffect.Colour, 255);
    c.Flags |= CharFlagDead;
    EXPECT_EQ(roster.PrepareForBattle(4, 0, 0), -1);
}

TEST_F(RosterBattleTest, QueuesAndOrders)
{
    Add(2);
    roster.PrepareForBattle(2, 0, 0);
    for (int n = 0; n < 10; ++n) EXPECT_TRUE(roster.AppendBattleAction(2, 2000, n, 14, 0, -1));
    EXPECT_FALSE(roster.AppendBattleAction(2, 2000, 10, 14, 0, -1));
    EXPECT_EQ(roster.Record(2).ActionQueue[9].Parameter, 9);
    roster.RemoveBattleAction(2, 0);
    EXPECT_EQ(roster.Record(2).ActionQueue[0].Parameter, 1);
    EXPECT_EQ(roster.Record(2).ActionQueue[9].Other, -1);
    EXPECT_FALSE(roster.AppendBattleEvent(2, -1, 0, 1, 0, 0));

    EXPECT_TRUE(roster.QueueBattleOrder(2, 1, 2000));
    EXPECT_TRUE(roster.QueueBattleOrder(2, 2, 2001));
    EXPECT_TRUE(roster.QueueBattleOrder(2, 7, 2002));
    EXPECT_FALSE(roster.QueueBattleOrder(2, 1, 2003));
    roster.FinishBattleCommand(2);
    const FighterState& state = roster.FighterStateOf(2);
    EXPECT_EQ(state.Command, 1);
    EXPECT_EQ(state.Target, 2000);
    EXPECT_EQ(state.PendingOrders[0].Kind, 2);
    EXPECT_EQ(state.PendingOrders[2].Kind, 0);
    EXPECT_EQ(state.PendingOrders[2].Argument, -1);
}

TEST_F(RosterBattleTest, TimedConditionsCountDownAndEnd)
{
    CharRecord& c = Add(3);
    roster.PrepareForBattle(3, 0, 0);
    const std::pair<int, int> turns[] = {{CondPoison, 3}, {CondParalysis, 3}, {CondCharm, 3}, {CondSilence, 3},
                                         {CondAgilityUp, 6}, {CondAttackUp, 6}, {CondMagicDefenseUp, 6},
                                         {CondFloat, 9}};
    for (int slot = 0; slot < 8; ++slot) {
        roster.SetCondition(3, turns[slot].first);
        EXPECT_EQ(c.ConditionTurns[slot], turns[slot].second);
    }
    EXPECT_TRUE(c.BattleFlags & 4);
    EXPECT_TRUE(roster.TickConditions(3));
    EXPECT_EQ(c.EventQueue[0].Type, 8);
    EXPECT_EQ(c.EventQueue[1].Type, 9);
    EXPECT_EQ(c.ConditionTurns[7], 8);
    // Poison with one turn left ends without its event.
    roster.ClearAllConditions(3);
    for (BattleQueueEntry& entry : c.EventQueue) entry.Other = -1;
    roster.SetCondition(3, CondPoison);
    c.ConditionTurns[0] = 1;
    EXPECT_TRUE(roster.TickConditions(3));
    EXPECT_FALSE(c.Flags & CondPoison);
    EXPECT_EQ(c.EventQueue[0].Other, -1);
    EXPECT_FALSE(roster.TickConditions(3));
    // A permanent float stays.
    c.Flags |= CharFlagPermanentFloat;
    roster.ClearAllConditions(3);
    EXPECT_TRUE(c.Flags & CondFloat);
    EXPECT_EQ(c.ConditionTurns[7], 9999);
    roster.ClearCondition(3, CondFloat);
    EXPECT_TRUE(c.Flags & CondFloat);
}
