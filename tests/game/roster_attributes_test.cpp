/*
 * Pins down the roster's arithmetic on one character record: maximum points, damage and healing,
 * ageing, and the values that equipment and conditions alter. Each test adds character 7, writes
 * the record's fields directly, calls the roster and compares the results with worked numbers.
 * Steps within a test build on one another, since the record keeps its points, age and flags from
 * call to call.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "tests/game/roster_fixture.h"

namespace {

TEST_F(RosterTest, MaxHPLosesToAgeFromForty)
{
    CharRecord& c = Add(7);
    c.Ability[AbilityStrength] = 100;
    c.Ability[AbilityAgility] = 60;  // 1,800 before the penalty
    const struct {
        int age;
        int expected;
    } cases[] = {{39, 180}, {40, 180}, {50, 150}, {80, 60}};
    // Each year past 40 takes 30 off the 1,800 before the division by ten: age 50 leaves 1,500 and
    // so 150, age 80 leaves 600 and so 60.
    for (const auto& k : cases) {
        c.Age = k.age;
        EXPECT_EQ(roster.ComputeMaxHP(7), k.expected) << "age " << k.age;
    }
    c.Ability[AbilityStrength] = 10;
    c.Ability[AbilityAgility] = 10;
    c.Age = 70;
    EXPECT_EQ(roster.ComputeMaxHP(7), 20);  // raised to 200 first
}

TEST_F(RosterTest, RecalcCutsPointsToTheNewMaxima)
{
    CharRecord& c = Add(7, 30);
    c.Ability[AbilityStrength] = 20;
    c.Ability[AbilityAgility] = 20;  // 400 -> 40
    c.Ability[AbilityIntelligence] = 15;
    c.HP = 90;
    c.MP = 10;
    // The returned 30 is also the ceiling that SetHPMP puts on the 99 below. MP of 10 is under it
    // and stays, as recalculating cuts points but does not refill them.
    EXPECT_EQ(roster.RecalcMaxHPMP(7), 30);
    EXPECT_EQ(c.MaxHP, 40);
    EXPECT_EQ(c.HP, 40);
    EXPECT_EQ(c.MP, 10);
    roster.SetHPMP(7, -5, 99);
    EXPECT_EQ(c.HP, 0);
    EXPECT_EQ(c.MP, 30);
}

TEST_F(RosterTest, DamageKeepsPointsInRange)
{
    CharRecord& c = Add(7);
    c.HP = c.MaxHP = 100;
    c.MP = c.MaxMP = 20;
    // Negative damage heals, here stopping at the maximum of 100. The result is 1 only when a blow
    // brings the points to zero.
    EXPECT_EQ(roster.DamageHP(7, -60), 0);
    EXPECT_EQ(c.HP, 100);
    EXPECT_EQ(roster.DamageHP(7, 30), 0);
    EXPECT_EQ(c.HP, 70);
    EXPECT_EQ(roster.DamageHP(7, 500), 1);
    EXPECT_EQ(c.HP, 0);

    EXPECT_EQ(roster.DamageMP(7, -50), 0);
    EXPECT_EQ(c.MP, 20);
    EXPECT_EQ(roster.DamageMP(7, 25), 1);
    EXPECT_EQ(c.MP, 0);

    c.MP = 5;
    c.HP = 5;
    // With the dead flag set neither damage nor healing changes the points, and both calls return
    // 0.
    c.Flags |= CharFlagDead;
    EXPECT_EQ(roster.DamageMP(7, 3), 0);
    EXPECT_EQ(roster.DamageHP(7, -3), 0);
    EXPECT_EQ(c.MP, 5);
    EXPECT_EQ(c.HP, 5);
}

TEST_F(RosterTest, AgeAndLifespan)
{
    CharRecord& c = Add(7, 17);
    c.Lifespan = 18;
    EXPECT_EQ(roster.MakeYounger(7), 1);
    // Sixteen is the floor for growing younger, and 0 reports that nothing changed. AddYearOfAge
    // returns 1 on reaching the lifespan, here at 18.
    EXPECT_EQ(roster.MakeYounger(7), 0);
    EXPECT_EQ(c.Age, 16);
    EXPECT_EQ(roster.AddYearOfAge(7), 0);
    EXPECT_EQ(roster.AddYearOfAge(7), 1);
    EXPECT_EQ(c.Age, 18);
    // A value below the present lifespan still adds one year, 18 to 19, while the higher 60 is
    // taken as it is.
    roster.ExtendLifespan(7, 10);
    EXPECT_EQ(c.Lifespan, 19);
    roster.ExtendLifespan(7, 60);
    EXPECT_EQ(c.Lifespan, 60);
    c.Flags |= CharFlagDead;
    EXPECT_EQ(roster.AddYearOfAge(7), 0);
    EXPECT_EQ(c.Age, 18);
}

TEST_F(RosterTest, EffectiveValuesFollowEquipmentAndConditions)
{
    CharRecord& c = Add(7);
    const int base[4] = {30, 40, 50, 60};
    const int bonus[4] = {5, -45, 0, 1};
    for (int i = 0; i < 4; ++i) {
        c.Ability[i] = base[i];
        c.EquipmentBonus[i] = bonus[i];
        c.MagicDefence[i] = 10 * i;
    }
    c.AttackPower = 40;
    int values[4];
    roster.GetEffectiveAbilities(values, 7);
    EXPECT_EQ(values[0], 35);
    // 40 with a bonus of -45 stops at 0 instead of going negative.
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[2], 50);
    EXPECT_EQ(roster.GetEvasion(7), 20);
    EXPECT_EQ(roster.GetAttackPower(7), 40);

    // The conditions add 30 to attack power, 40 to 70, and 50 to magic defence, 30 to 80. They
    // stay set for the overflow checks below, which need a bonus to push past the limit.
    c.Flags |= CondAgilityUp | CondAttackUp | CondMagicDefenseUp;
    EXPECT_EQ(roster.GetEvasion(7), 24);
    EXPECT_EQ(roster.GetAttackPower(7), 70);
    roster.GetMagicDefence(values, 7);
    EXPECT_EQ(values[3], 80);
    roster.GetAbilities(values, 7);
    EXPECT_EQ(values[2], 50);

    // A damaged record's largest values stop at the largest int with a bonus
    // instead of wrapping.
    c.AttackPower = INT32_MAX;
    c.MagicDefence[1] = INT32_MAX - 10;
    EXPECT_EQ(roster.GetAttackPower(7), INT32_MAX);
    roster.GetMagicDefence(values, 7);
    EXPECT_EQ(values[1], INT32_MAX);
}

}  // namespace
