// The spell, potion and orb pickers.
#include <gtest/gtest.h>

#include <initializer_list>

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "tests/battle/ai_test.h"
#include "tests/battle/battle_test.h"

class SpellChoiceTest : public AiTest {
protected:
    // A level-headed caster (noise 1, so its weights are its alignment / 5
    // and at most 1 more) in cell 4 of side 0.
    int Caster(int order, int chaos, int good, int evil)
    {
        const int id = Adventurer(5, 0, 4, ClassMagic);
        roster.Record(id).Ability[AbilityIntelligence] = 99;
        roster.Record(id).MP = roster.Record(id).MaxMP = 100;
        Alignment(id, order, chaos, good, evil);
        return id;
    }
};

TEST_F(SpellChoiceTest, LawfulAndChaoticCastersChooseApart)
{
    const int enemy = Monster(1, 0);
    battle.Monsters.Slot(enemy)->HP = 10;
    struct Case {
        int order, chaos, slot;
    } const cases[] = {{100, 0, 1}, {0, 100, 2}};
    for (const Case& k : cases) {
        const int caster = Caster(k.order, k.chaos, 0, 0);
        Give(caster, 1, 59, true);  // + Wo
        Give(caster, 2, 69, true);  // + Wc
        FighterState pending = Pending(enemy, ActionSpell);
        EXPECT_EQ(battle.ChooseSpell(caster, pending, 0), k.slot) << k.order;
        EXPECT_EQ(pending.Target, enemy);
    }
    // Without any spell: idle and nothing.
    const int bare = Caster(100, 0, 0, 0);
    FighterState pending = Pending(enemy, ActionSpell);
    EXPECT_EQ(battle.ChooseSpell(bare, pending, 0), kNone);
    EXPECT_EQ(pending.ActionType, 106);
    // No target: idle and nothing.
    Give(bare, 1, 59, true);
    pending = Pending(kNone, ActionSpell);
    EXPECT_EQ(battle.ChooseSpell(bare, pending, 0), kNone);
    EXPECT_EQ(pending.ActionType, 106);
}

TEST_F(SpellChoiceTest, AHealerHealsAndADrainerAimsAnew)
{
    const int caster = Caster(0, 0, 50, 0);
    const int ally = Adventurer(6, 0, 1);
    const int weak = Monster(1, 0);
    const int healthy = Monster(1, 1);
    battle.Monsters.Slot(weak)->HP = 5;
    battle.Monsters.Slot(healthy)->HP = 30;
    Give(caster, 3, 75, true);
    // A single spell that scores is cast on the hurt ally...
    roster.Record(ally).HP = 10;
    FighterState pending = Pending(ally, ActionSpell);
    EXPECT_EQ(battle.ChooseSpell(caster, pending, 0), 3);
    // ...and not on a sound one.
    roster.Record(ally).HP = 60;
    EXPECT_EQ(battle.ChooseSpell(caster, pending, 0), kNone);

    // The exchange of HP turns to the healthiest enemy.
    Alignment(caster, 0, 0, 0, 100);
    Give(caster, 3, 90, true);
    pending = Pending(weak, ActionSpell);
    EXPECT_EQ(battle.ChooseSpell(caster, pending, 0), 3);
    EXPECT_EQ(pending.Target, healthy);
}

TEST_F(SpellChoiceTest, TheLineSpellCountsTheLineAndLosesForAlliesAhead)
{
    // Three enemies in the caster's line; the chaotic bolt (69) scores
    // Wc = 12, the line spell (65) Wo / 4 = 5 for each of them.
    for (int cell : {1, 4, 7}) battle.Monsters.Slot(Monster(1, cell))->HP = 10;
    const int caster = Caster(100, 60, 0, 0);
    Give(caster, 1, 69, true);
    Give(caster, 2, 65, true);
    FighterState pending = Pending(battle.Formation[1][1], ActionSpell);
    Adventurer(7, 0, 7);  // behind the caster: no matter
    EXPECT_EQ(battle.ChooseSpell(caster, pending, 0), 2);
    // An ally ahead costs Wo / 6: 12 against 12, and the first slot wins.
    Adventurer(6, 0, 1);
    EXPECT_EQ(battle.ChooseSpell(caster, pending, 0), 1);
}

TEST_F(SpellChoiceTest, PotionsOnlyForAlliesInNeed)
{
    const int user = Caster(0, 0, 0, 0);
    const int ally = Adventurer(6, 0, 1);
    const int enemy = Monster(1, 0);
    // Nothing to use: a plain strike at a random enemy.
    FighterState pending = Pending(ally, ActionItem);
    EXPECT_EQ(battle.ChooseItem(user, pending, 0), kNone);
    EXPECT_EQ(pending.ActionType, ActionAttack);
    EXPECT_EQ(pending.Target, enemy);

    Give(user, 2, 28);  // the elixir
    Give(user, 3, 27);  // the cure
    struct Case {
        const char* what;
        int target, hp, mp, flags, expected;
    } const cases[] = {
        {"an enemy", enemy, 10, 0, CondPoison, kNone},
        {"a sound ally", ally, 60, 20, 0, kNone},
        {"a hurt ally: the elixir is for oneself", ally, 10, 20, 0, kNone},
        {"oneself hurt", user, 10, 20, 0, 2},
        {"a drained ally", ally, 60, 5, 0, 2},
        {"a poisoned ally", ally, 60, 20, CondPoison, 3},
    };
    for (const Case& k : cases) {
        for (int id : {user, ally}) {
            roster.Record(id).HP = 60;
            roster.Record(id).MP = 20;
            roster.Record(id).Flags &= ~CondPoison;
        }
        if (k.target != enemy) {
            roster.Record(k.target).HP = k.hp;
            roster.Record(k.target).MP = k.mp;
            roster.Record(k.target).Flags |= k.flags;
        }
        pending = Pending(k.target, ActionItem);
        EXPECT_EQ(battle.ChooseItem(user, pending, 0), k.expected) << k.what;
    }
}

TEST_F(SpellChoiceTest, TheOrbChoosesItsOwnSpell)
{
    const int user = Caster(0, 0, 50, 0);
    const int ally = Adventurer(6, 0, 1);
    Monster(1, 0);
    // A sound ally, raised and floating already: every other entry gets
    // Wg / 2 and the last of them wins.
    roster.Record(ally).Flags |= CondFloat | CondAgilityUp | CondAttackUp | CondMagicDefenseUp;
    FighterState pending = Pending(ally);
    EXPECT_EQ(battle.ChooseOrbSpell(user, pending), 88);
    // Wg below 2: nothing scores, the orb heals.
    Alignment(user, 0, 0, 0, 0);
    EXPECT_EQ(battle.ChooseOrbSpell(user, pending), 75);
    // A charmed user still counts its own side as its allies.
    roster.Record(user).Flags |= CondCharm;
    EXPECT_EQ(battle.ChooseOrbSpell(user, pending), 75);
    // A hurt ally: the heal scores twice.
    roster.Record(user).Flags &= ~CondCharm;
    Alignment(user, 0, 0, 50, 0);
    roster.Record(ally).HP = 10;
    EXPECT_EQ(battle.ChooseOrbSpell(user, pending), 75);
    // No target: idle.
    pending = Pending(kNone);
    EXPECT_EQ(battle.ChooseOrbSpell(user, pending), kNone);
    EXPECT_EQ(pending.ActionType, 106);
}

TEST_F(SpellChoiceTest, ActionScriptsAndTheirAbsence)
{
    EXPECT_EQ(CBattle::GetActionScript(37), 11);
    EXPECT_EQ(CBattle::GetActionScript(54), 0);
    for (int missing : {-1, 23, 58, 106, 500}) EXPECT_EQ(CBattle::GetActionScript(missing), -1) << missing;
}
