// Lines of attack across the mirrored formations, free lines and the paths
// of a charge.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "tests/battle/ai_test.h"
#include "tests/battle/battle_test.h"

using LinesTest = AiTest;

TEST_F(LinesTest, WhoStandsInWhoseLine)
{
    struct Case {
        int aSide, aCell, bSide, bCell, expected;
    } const cases[] = {
        {0, 4, 0, 1, 1},  // an ally ahead in the column
        {0, 1, 0, 4, 0},  // an ally behind
        {0, 4, 0, 3, 0},  // another column
        {0, 4, 1, 1, 1},  // the middle columns face each other
        {0, 3, 1, 2, 1},  // column 0 faces the other side's column 2
        {0, 3, 1, 0, 0},
        {0, 8, 1, 6, 1},
        {1, 0, 0, 8, 1},  // a monster's lines mirror the same way
        {1, 7, 1, 1, 1},
    };
    const int a = 5;
    const int b = 6;
    const int ma = battle.Monsters.AddMonster(1004, 0, 1);
    const int mb = battle.Monsters.AddMonster(1004, 0, 1);
    run.AddCharacter(a);
    run.AddCharacter(b);
    for (const Case& k : cases) {
        Empty();
        const int first = Put(k.aSide == 0 ? a : ma, k.aSide, k.aCell);
        const int second = Put(k.bSide == 0 ? b : mb, k.bSide, k.bCell);
        EXPECT_EQ(battle.InSameColumn(first, second), k.expected) << k.aSide << k.aCell << " " << k.bSide << k.bCell;
    }

    // Never in one's own line; a fighter in no cell stands in no line.
    EXPECT_EQ(battle.InSameColumn(b, b), 0);
    Empty();
    Put(a, 0, 4);
    EXPECT_EQ(battle.InSameColumn(a, ma), 0);
    EXPECT_EQ(battle.InSameColumn(ma, a), 0);

    // A large monster of shadow class 5 stands in every line, its own
    // side's too; class 7 keeps to its column.
    Put(ma, 1, 0);
    Put(mb, 1, 8);
    battle.Monsters.Slot(ma)->KindWord = 5;
    EXPECT_EQ(battle.InSameColumn(a, ma), 1);
    EXPECT_EQ(battle.InSameColumn(mb, ma), 1);
    battle.Monsters.Slot(ma)->KindWord = 7;
    EXPECT_EQ(battle.InSameColumn(a, ma), 0);
}

TEST_F(LinesTest, AFreeLineIsBlockedByAnAllyAheadUnlessTheFighterIsReckless)
{
    const int fighter = Adventurer(5, 0, 4);
    const int enemy = Monster(1, 1);
    EXPECT_EQ(battle.AnyTargetInLine(fighter), 1);
    Adventurer(6, 0, 7);  // behind: no block
    EXPECT_EQ(battle.AnyTargetInLine(fighter), 1);
    Adventurer(7, 0, 1);
    EXPECT_EQ(battle.AnyTargetInLine(fighter), 0);
    struct Case {
        int chaos, evil, expected;
    } const cases[] = {{61, 81, 1}, {60, 81, 0}, {61, 80, 0}};
    for (const Case& k : cases) {
        Alignment(fighter, 0, k.chaos, 0, k.evil);
        EXPECT_EQ(battle.AnyTargetInLine(fighter), k.expected) << k.chaos << " " << k.evil;
    }
    // Nobody in the line at all: reckless or not, no line.
    battle.Formation[1][1] = kNone;
    Put(enemy, 1, 0);
    EXPECT_EQ(battle.AnyTargetInLine(fighter), 0);
    // A large monster stands in it wherever it is.
    battle.Monsters.Slot(enemy)->KindWord = 5;
    Alignment(fighter, 0, 61, 0, 81);
    EXPECT_EQ(battle.AnyTargetInLine(fighter), 1);
    Alignment(fighter, 0, 0, 0, 0);
    EXPECT_EQ(battle.AnyTargetInLine(fighter), 0);  // the ally ahead still blocks
    battle.Formation[0][1] = kNone;
    EXPECT_EQ(battle.AnyTargetInLine(fighter), 1);
}

TEST_F(LinesTest, AChargeStrikesTheFirstFighterOnItsWay)
{
    // The party fills every cell of side 0, the monsters every cell of side 1.
    int own[9];
    int enemy[9];
    for (int cell = 0; cell < 9; ++cell) {
        own[cell] = Adventurer(5 + cell, 0, cell);
        enemy[cell] = Monster(1, cell);
    }
    // From the front row the enemy's front row is struck at once.
    for (int from : {0, 1, 2})
        for (int to : {0, 1, 2}) EXPECT_EQ(battle.FindChargeTarget(own[from], enemy[to]), enemy[to]) << from << to;
    // At an ally: only one in a row ahead.
    EXPECT_EQ(battle.FindChargeTarget(own[1], own[0]), kNone);
    EXPECT_EQ(battle.FindChargeTarget(own[4], own[3]), kNone);
    EXPECT_EQ(battle.FindChargeTarget(own[4], own[2]), own[2]);
    EXPECT_EQ(battle.FindChargeTarget(own[8], own[0]), own[0]);

    // From cell 8 at enemy cell 7 the way runs O5 O2 E0 E1 E4.
    const int path[] = {own[5], own[2], enemy[0], enemy[1], enemy[4]};
    for (int blocker : path) {
        EXPECT_EQ(battle.FindChargeTarget(own[8], enemy[7]), blocker);
        std::replace(&battle.Formation[0][0], &battle.Formation[1][9], blocker, kNone);
    }
    EXPECT_EQ(battle.FindChargeTarget(own[8], enemy[7]), enemy[7]);

    // A monster charges through its own formation first (from cell 6 at
    // cell 6: O4 O3 O1 E1 E4 E3).
    EXPECT_EQ(battle.FindChargeTarget(enemy[6], own[6]), enemy[3]);
    battle.Formation[1][3] = kNone;
    EXPECT_EQ(battle.FindChargeTarget(enemy[6], own[6]), own[1]);

    // A fighter in no cell can't charge or be charged.
    battle.Formation[0][6] = kNone;
    EXPECT_EQ(battle.FindChargeTarget(own[6], enemy[8]), kNone);
    EXPECT_EQ(battle.FindChargeTarget(enemy[8], own[6]), kNone);
}
