// The target a deciding fighter turns to: enemies by its classes, allies
// by the help it can give, bent by the chosen action and, on the player's
// side, by its weapon's reach.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle/battle_types.h"
#include "game/char_enums.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/battle/ai_test.h"
#include "tests/battle/battle_test.h"

class TargetChoiceTest : public AiTest {
protected:
    // A level-headed adventurer (noise 1) of the classes in the cell.
    int Chooser(int index, int side, int cell, int cls)
    {
        const int id = Adventurer(index, side, cell, cls);
        roster.Record(id).Ability[AbilityIntelligence] = 99;
        return id;
    }
    void Weapon(int id, int reach)
    {
        Give(id, 0, -1);
        ItemRecord& weapon = roster.Record(id).Items[0];
        weapon.Category = CategoryPoleWeapon;
        weapon.Reach = reach;
        roster.Record(id).Equipment[PosWeapon] = 0;
    }
    // The targets chosen over the draws, each counted.
    std::map<int, int> Choices(int id, const FighterState& pending, int side, int draws = 60)
    {
        std::map<int, int> seen;
        for (int n = 0; n < draws; ++n) ++seen[battle.ChooseTarget(id, pending, side)];
        return seen;
    }
};

TEST_F(TargetChoiceTest, APriestHelpsTheAllyItCanCure)
{
    const int priest = Chooser(5, 0, 4, ClassPriest);
    const int ally = Adventurer(6, 0, 1);
    const int enemy = Monster(1, 0);
    roster.Record(ally).Flags |= CondPoison;
    // Without a cure the poisoned ally is no reason to turn round.
    EXPECT_EQ(Choices(priest, Pending(kNone), 0), (std::map<int, int>{{enemy, 60}}));
    Give(priest, 3, 27);
    EXPECT_EQ(Choices(priest, Pending(kNone), 0), (std::map<int, int>{{ally, 60}}));
    // An attack zeroes the allies; a defence the enemies.
    EXPECT_EQ(Choices(priest, Pending(kNone, ActionAttack), 0), (std::map<int, int>{{enemy, 60}}));
    roster.Record(ally).Flags &= ~CondPoison;
    EXPECT_EQ(Choices(priest, Pending(kNone, ActionDefend), 0).count(enemy), 0u);
}

TEST_F(TargetChoiceTest, TheChosenSpellOrItemBendsTheChoice)
{
    const int priest = Chooser(5, 0, 4, ClassPriest);
    const int ally = Adventurer(6, 0, 1);
    const int enemy = Monster(1, 0);
    roster.Record(ally).HP = 10;
    Give(priest, 2, 75, true);  // heal
    Give(priest, 3, 59, true);  // a bolt
    Give(priest, 4, 37);        // a blade struck with
    Give(priest, 5, 41);        // the orb: both ways
    struct Case {
        int actionType, argument;
        bool enemy;
    } const cases[] = {
        {ActionSpell, 2, false}, {ActionSpell, 3, true}, {ActionItem, 4, true}, {96, kNone, true}, {99, kNone, true},
    };
    for (const Case& k : cases) {
        const auto seen = Choices(priest, Pending(kNone, k.actionType, k.argument), 0);
        EXPECT_EQ(seen, (std::map<int, int>{{k.enemy ? enemy : ally, 60}})) << k.actionType << " " << k.argument;
    }
    // The blessing turns to the chooser itself, whatever the scores.
    EXPECT_EQ(battle.ChooseTarget(priest, Pending(kNone, 98), 0), priest);
    // The orb leaves the scores as they are: the hurt ally still draws a
    // priest who can heal.
    EXPECT_EQ(battle.ChooseTarget(priest, Pending(kNone, ActionItem, 5), 0), ally);
}

TEST_F(TargetChoiceTest, ThePlayersSideReachesForWhatItsWeaponReaches)
{
    // The enemy in the rear row is the stronger one, which a warrior prefers.
    struct Case {
        int cell, reach, chosen;  // the enemy cell chosen
    } const cases[] = {
        {1, 3, 7},  // a spear from the front row reaches every row
        {4, 3, 4},  // from the middle row rows 0 and 1
        {1, 2, 4},  // a whip from the front row rows 0 and 1
        {1, 1, 7},  // a sword reaches nobody here: the best enemy
    };
    for (const Case& k : cases) {
        Empty();
        battle.Monsters.ResetSlots();
        const int warrior = Chooser(5, 0, k.cell, ClassWarrior);
        Weapon(warrior, k.reach);
        const int middle = Monster(1, 4);
        const int rear = Monster(1, 7);
        battle.Monsters.Slot(middle)->HP = 50;
        battle.Monsters.Slot(rear)->HP = 200;
        EXPECT_EQ(Choices(warrior, Pending(kNone, ActionAttack), 0),
                  (std::map<int, int>{{k.chosen == 4 ? middle : rear, 60}}))
            << k.cell << " " << k.reach;
    }
    // Reaching nobody with a front row standing: one of the front row.
    Empty();
    Put(5, 0, 4);
    const int front = Monster(1, 2);
    battle.Monsters.Slot(Monster(1, 7))->HP = 200;
    EXPECT_EQ(Choices(5, Pending(kNone, ActionAttack), 0), (std::map<int, int>{{front, 60}}));

    // The other side never bends so: the stronger, rear enemy.
    Empty();
    const int fighter = Chooser(7, 1, 1, ClassWarrior);
    Weapon(fighter, 1);
    Adventurer(8, 0, 1);
    const int far = Adventurer(9, 0, 7);
    roster.Record(far).HP = 200;
    EXPECT_EQ(Choices(fighter, Pending(kNone, ActionAttack), 1), (std::map<int, int>{{far, 60}}));
}

TEST_F(TargetChoiceTest, NoEnemyNoTargetAndTheFrontRowPicker)
{
    const int alone = Chooser(5, 0, 4, ClassWarrior);
    EXPECT_EQ(battle.ChooseTarget(alone, Pending(kNone), 0), kNone);
    EXPECT_EQ(battle.PickFrontRowTarget(42), 42);
    const int a = Monster(1, 0);
    const int b = Monster(1, 2);
    Monster(1, 3);
    std::map<int, int> seen;
    for (int n = 0; n < 200; ++n) ++seen[battle.PickFrontRowTarget(42)];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[a], 60);
    EXPECT_GT(seen[b], 60);
}
