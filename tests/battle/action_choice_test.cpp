// The action of a command category, the attack items a fighter strikes
// with, and the completion of a command with its steps and its wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/item_enums.h"
#include "tests/battle/ai_test.h"
#include "tests/battle/battle_test.h"

class ActionChoiceTest : public AiTest {
protected:
    void SetUp() override
    {
        AiTest::SetUp();
        fighter = Adventurer(5, 0, 4);
        enemy = Monster(1, 0);
    }
    // Completes the pending command; the wait.
    int Complete(FighterState& pending, int& command) { return battle.CommandToAction(fighter, command, pending, 0); }
    int fighter = kNone;
    int enemy = kNone;
};

TEST_F(ActionChoiceTest, WaitsByActionAgilityWeightAndRow)
{
    // A weapon of weight 100 in slot 0.
    Give(fighter, 0, -1, false, 100);
    roster.Record(fighter).Items[0].Category = CategorySmallWeapon;
    roster.Record(fighter).Equipment[PosWeapon] = 0;
    // A staff of weight 200 in slot 3, the argument of every case: the
    // strikes made with it, planned through the attack command, are slowed
    // by its weight, not by the weapon's.
    Give(fighter, 3, 37, false, 200);
    struct Case {
        const char* what;
        int cell, agility, actionType, command, extra, base;
    } const cases[] = {
        {"strike, agility 0", 4, 0, ActionAttack, BattleCommandAttack, 2, 120},
        {"strike, agility 100", 4, 100, ActionAttack, BattleCommandAttack, 2, 40},
        {"item strike 15, agility 0", 4, 0, 15, BattleCommandAttack, 2, 190},
        {"item strike 15, agility 100", 4, 100, 15, BattleCommandAttack, 2, 70},
        {"item strike 22", 4, 50, 22, BattleCommandAttack, 4, 130},
        {"item strike 25", 4, 50, 25, BattleCommandAttack, 3, 130},
        {"item strike 26", 4, 50, 26, BattleCommandAttack, 3, 130},
        {"item strike 29", 4, 50, 29, BattleCommandAttack, 9, 130},
        {"item strike 30", 4, 50, 30, BattleCommandAttack, 12, 130},
        {"item strike 31", 4, 50, 31, BattleCommandAttack, 18, 130},
        {"item strike 37", 4, 50, 37, BattleCommandAttack, 4, 130},
        {"flight, agility 100, front", 1, 100, ActionFlee, BattleCommandFlee, -1, 25},
        {"flight, agility 100, middle", 4, 100, ActionFlee, BattleCommandFlee, -1, 20},
        {"flight, agility 100, rear", 7, 100, ActionFlee, BattleCommandFlee, -1, 10},
        {"flight, agility 0, front", 1, 0, ActionFlee, BattleCommandFlee, -1, 275},
        {"flight, agility 0, rear", 7, 0, ActionFlee, BattleCommandFlee, -1, 110},
        {"order", 4, 30, 80, BattleCommandOrder, -1, 5},
        {"defence", 4, 30, ActionDefend, BattleCommandDefend, -1, 100},
        {"split", 4, 50, 99, BattleCommandSkill, 8, 60},
        {"charge", 4, 0, 96, BattleCommandSkill, 4, 120},
        {"unknown action", 4, 30, 50, BattleCommandAttack, 0, 60},
    };
    for (const Case& k : cases) {
        Empty();
        Put(fighter, 0, k.cell);
        Put(enemy, 1, 0);
        roster.Record(fighter).Ability[AbilityAgility] = k.agility;
        for (int n = 0; n < 20; ++n) {
            FighterState pending = Pending(enemy, k.actionType, 3);
            int command = BattleCommandAttack;
            const int wait = Complete(pending, command);
            EXPECT_GE(wait, std::max(k.base * 90 / 100, 5)) << k.what;
            EXPECT_LE(wait, std::max(k.base * 110 / 100, 5)) << k.what;
            EXPECT_EQ(command, k.command) << k.what;
            EXPECT_EQ(pending.Extra, k.extra) << k.what;
        }
    }
    // An action the table doesn't know idles; a flight aims at nobody.
    FighterState pending = Pending(enemy, 50, 3);
    int command = BattleCommandAttack;
    Complete(pending, command);
    EXPECT_EQ(pending.ActionType, 106);
    EXPECT_EQ(pending.Argument, kNone);
    pending = Pending(enemy, ActionFlee);
    Complete(pending, command);
    EXPECT_EQ(pending.Target, PARTICIPANT_SCENE);
}

TEST_F(ActionChoiceTest, MagicFallsBackToAnItemAndThenToDefence)
{
    // Nothing to cast or use: the magic and item categories defend.
    for (int category : {BattleCommandMagic, BattleCommandItem}) {
        FighterState pending = Pending(enemy);
        battle.ChooseAction(fighter, category, pending, 0);
        EXPECT_EQ(pending.ActionType, ActionDefend) << category;
        int command = category;
        Complete(pending, command);
        EXPECT_EQ(command, BattleCommandDefend);
    }
    // A hurt ally and a healing potion: the magic command uses the potion.
    Give(fighter, 2, 25);
    const int ally = Adventurer(6, 0, 0);
    roster.Record(ally).HP = 10;
    FighterState pending = Pending(ally);
    battle.ChooseAction(fighter, BattleCommandMagic, pending, 0);
    EXPECT_EQ(pending.ActionType, ActionItem);
    EXPECT_EQ(pending.Argument, 2);
    int command = BattleCommandMagic;
    const int wait = Complete(pending, command);
    EXPECT_EQ(pending.Extra, 18);
    EXPECT_GE(wait, 36);
    EXPECT_LE(wait, 44);

    // A spell command without a chosen spell takes the first spell-like
    // item when no spell scores; its wait is the item's MP cost + 55.
    Give(fighter, 3, 56);
    pending = Pending(enemy, ActionSpell);
    command = BattleCommandMagic;
    Complete(pending, command);
    EXPECT_EQ(pending.ActionType, ActionSpell);
    EXPECT_EQ(pending.Argument, 3);
    EXPECT_EQ(pending.Extra, 7);
}

TEST_F(ActionChoiceTest, SkillsByClassAndTheirWarnings)
{
    struct Case {
        int first, second, expected[2];
    } const cases[] = {{ClassWarrior, ClassWarrior, {96, 96}}, {ClassMagic, ClassThief, {99, 97}},
                       {ClassPriest, ClassPriest, {98, 98}}, {4, ClassMagic, {96, 99}}};
    for (const Case& k : cases) {
        roster.Record(fighter).FirstClass = k.first;
        roster.Record(fighter).SecondClass = k.second;
        int seen[2] = {0, 0};
        for (int n = 0; n < 300; ++n) {
            FighterState pending = Pending(enemy);
            battle.ChooseAction(fighter, BattleCommandSkill, pending, 0);
            ASSERT_TRUE(pending.ActionType == k.expected[0] || pending.ActionType == k.expected[1]) << k.first;
            ++seen[pending.ActionType == k.expected[1] && k.expected[0] != k.expected[1]];
        }
        // The second class's skill comes with 3 chances in 10.
        if (k.expected[0] != k.expected[1]) {
            EXPECT_GT(seen[1], 50) << k.first;
            EXPECT_LT(seen[1], 130) << k.first;
        }
    }

    // The blessing makes the fighter its own target and warns its side.
    const int ally = Adventurer(6, 0, 0);
    Clear();
    FighterState pending = Pending(enemy, 98, 4);
    pending.ActionSerial = kSerial;
    int command = BattleCommandSkill;
    const int wait = Complete(pending, command);
    EXPECT_EQ(pending.Target, fighter);
    EXPECT_EQ(pending.Argument, kNone);
    EXPECT_GE(wait, 360);
    for (int member : {fighter, ally}) EXPECT_EQ(Events(member), (Entries{{121, fighter, kSerial, 0, 0}}));
    EXPECT_TRUE(Events(enemy).empty());
    // The stab from behind warns only its performer.
    Clear();
    pending = Pending(enemy, 97);
    pending.ActionSerial = kSerial;
    Complete(pending, command);
    EXPECT_EQ(Events(fighter), (Entries{{120, fighter, kSerial, 0, 0}}));
    EXPECT_TRUE(Events(ally).empty());
}

TEST_F(ActionChoiceTest, AttackItemsAreStruckWithOneTimeInFour)
{
    // Slot 1: a blade whose script needs a strong target (37 -> 15); slot 2:
    // a whirl that is always taken (44 -> 29).
    Give(fighter, 1, 37);
    Give(fighter, 2, 44);
    roster.Record(fighter).AttackPower = 20;
    battle.Monsters.Slot(enemy)->HP = 1;
    battle.Monsters.Slot(enemy)->AttackPower = 0;
    int struck[3] = {0, 0, 0};
    for (int n = 0; n < 400; ++n) {
        FighterState pending = Pending(enemy);
        battle.ChooseAction(fighter, BattleCommandAttack, pending, 0);
        if (pending.Argument == kNone) {
            EXPECT_EQ(pending.ActionType, ActionAttack);
            ++struck[0];
        } else {
            EXPECT_EQ(pending.Argument, 2);
            EXPECT_EQ(pending.ActionType, 29);
            ++struck[2];
        }
    }
    EXPECT_GT(struck[2], 60);
    EXPECT_LT(struck[2], 140);

    // A strong target lets the first item be taken first.
    battle.Monsters.Slot(enemy)->HP = 999;
    for (int n = 0; n < 400; ++n) {
        FighterState pending = Pending(enemy);
        battle.ChooseAction(fighter, BattleCommandAttack, pending, 0);
        if (pending.Argument == 1) {
            EXPECT_EQ(pending.ActionType, 15);
        }
        struck[1] += pending.Argument == 1;
    }
    EXPECT_GT(struck[1], 60);

    // The line strike (98) only while a line is free.
    Give(fighter, 1, -1);
    roster.Record(fighter).Items[1].Id = -1;
    Give(fighter, 2, 98);
    Empty();
    Put(fighter, 0, 4);
    Put(enemy, 1, 0);  // not in the fighter's line
    EXPECT_EQ(battle.FindNextItemOf(fighter, -1, CBattle::ItemGroupAttack), kNone);
    Empty();
    Put(fighter, 0, 4);
    Put(enemy, 1, 1);
    EXPECT_EQ(battle.FindNextItemOf(fighter, -1, CBattle::ItemGroupAttack), 2);

    // No target: idle.
    FighterState pending = Pending(kNone);
    EXPECT_EQ(battle.ChooseAttackSpecial(fighter, pending), kNone);
    EXPECT_EQ(pending.ActionType, 106);
}
