// Blows and effects turned into numbers, checked against the same draws
// worked out by hand: hit chance, damage, critical hits, protection,
// effects, poison and death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/battle_test.h"

namespace {

// The draws of a plain blow (no special, may miss) in their order.
struct BlowDraws {
    // The two dodge draws and the critical draw are made for each blow, the miss draws only when
    // it may miss. roll is the damage roll, a percentage from 90 to 110.
    int dodge1, dodge2, miss1, miss2, roll, critical;
};

BlowDraws DrawBlow(uint32_t seed, bool mayMiss)
{
    // The tests seed again with the same number before the real blow, so the battle meets exactly
    // these draws. One draw more or fewer in the battle's code would shift the ones after it and
    // break the expected numbers.
    SeedRandom(seed);
    BlowDraws d{};
    d.dodge1 = RandomRange(0, 100);
    d.dodge2 = RandomRange(0, 100);
    // A blow that cannot miss skips both draws, so its damage roll is the third draw instead of
    // the fifth. Drawing them here regardless would give the wrong roll.
    if (mayMiss) {
        d.miss1 = RandomRange(1, 100);
        d.miss2 = RandomRange(1, 100);
    }
    d.roll = RandomRange(90, 110);
    d.critical = RandomRange(1, 100);
    return d;
}

ItemRecord Weapon(int category, int reach, int critical)
{
    ItemRecord item{};
    item.Id = 1;
    item.Category = category;
    item.Reach = reach;
    item.CriticalChance = critical;
    // An action of -1 means no special; the zeros from the initialisation would name action 0
    // instead.
    for (int32_t& action : item.UseAction) action = -1;
    return item;
}

}  // namespace

// Fixes the fighters' values so that a blow depends only on its weapon, the flags set by the test
// and the random seed. A typical test draws the numbers itself, works out the result, seeds again
// and lets the battle resolve the same blow. Values a test changes stay in the battle until it
// sets them anew, which is why HP, flags and the attack scale are written again inside the loops.
class ResolutionTest : public FightTest {
protected:
    ResolutionTest()
    {
        const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        monster = Cell(0);
        MonsterSlot& slot = *battle.Monsters.Slot(monster);
        slot.Abilities[2] = 0;  // no dodging unless a case asks for it
        slot.DefencePower = 40;
        slot.HP = slot.MaxHP = 900;
        for (int32_t& value : slot.MagicDefence) value = 0;
        // With an attack power of 100, the defence formula's result is directly the percentage
        // applied to the damage roll.
        roster.Record(0).AttackPower = 100;
        roster.Record(0).Ability[2] = 0;
    }
    // The player strikes the monster with the weapon carried in slot 0.
    int Strike(const ItemRecord& weapon, int mayMiss, int type = 55)
    {
        roster.Record(0).Items[0] = weapon;
        // The step of -1 says that no carried item is joined to the blow.
        const BattleQueueEntry blow{0, 5, type, 0, -1};
        // Gives 0 for a miss, 1 for a hit and 2 for a critical hit.
        return battle.ResolveAttack(monster, blow, mayMiss);
    }
    int monster = -1;
};

TEST_F(ResolutionTest, TheHitChanceFollowsTheWeaponHeightReachAndScale)
{
    struct Case {
        const char* name;
        int category, reach;
        bool targetFloats;
        int agility, scale, defend;
        // The chance is in per cent after whole-number division: 60 agility adds 60 / 20 = 3 to
        // 95, one cell short of reach gives 95 / 4 = 23, and a polearm at half scale 85 x 50 / 100
        // = 42.
        int chance;
    };
    // The player stands in the front row, the monster in the front row:
    // distance 1.
    const Case cases[] = {
        {"small weapon", 0, 1, false, 0, 100, 0, 95},
        {"small weapon, different height", 0, 1, true, 0, 100, 0, 80},
        {"large weapon", 1, 1, false, 0, 100, 0, 90},
        {"large weapon, different height", 1, 1, true, 0, 100, 0, 85},
        {"polearm", 2, 1, false, 0, 100, 0, 85},
        {"polearm, different height", 2, 1, true, 0, 100, 0, 90},
        {"missile", 3, 1, false, 0, 100, 0, 90},
        {"missile, different height", 3, 1, true, 0, 100, 0, 95},
        {"another category", 7, 1, false, 0, 100, 0, 95},
        {"agility adds a twentieth", 0, 1, false, 60, 100, 0, 98},
        {"short of reach by one: divided by 4", 0, 0, false, 0, 100, 0, 23},
        {"scaled by the attack scale", 2, 1, false, 0, 50, 0, 42},
        {"clamped to 5 before scaling", 0, -20, false, 0, 100, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roster.Record(0).Ability[2] = c.agility;
        battle.AttackScale = c.scale;
        MonsterSlot& slot = *battle.Monsters.Slot(monster);
        // The player does not float, so the target's float flag alone decides whether the two
        // differ in height.
        slot.Flags = c.targetFloats ? CondFloat : 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            const BlowDraws d = DrawBlow(seed, true);
            SeedRandom(seed);
            // Refilled for each seed, so the damage of earlier blows does not add up over the
            // loop.
            slot.HP = 900;
            const int result = Strike(Weapon(c.category, c.reach, 0), 1);
            // The blow lands when the mean of the two draws, rounded down, is not above the
            // chance. Draws of 95 and 96 have the mean 95 and still hit at a chance of 95.
            EXPECT_EQ(result != 0, (d.miss1 + d.miss2) / 2 <= c.chance) << "seed " << seed;
        }
        // Without may-miss every blow lands.
        SeedRandom(7);
        EXPECT_NE(Strike(Weapon(c.category, c.reach, 0), 0), 0);
    }
}

TEST_F(ResolutionTest, ADodgeLeavesFivePercentAndOnlyWhenTheBlowMayMiss)
{
    battle.Monsters.Slot(monster)->Abilities[2] = 2000;  // dodges every blow
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const BlowDraws d = DrawBlow(seed, true);
        SeedRandom(seed);
        // An agility of 2000 makes the dodge succeed whatever is drawn, and the hit chance drops
        // to its floor of 5.
        EXPECT_EQ(Strike(Weapon(0, 1, 0), 1) != 0, (d.miss1 + d.miss2) / 2 <= 5) << seed;
        SeedRandom(seed);
        // The dodge draws are made here too, but without may-miss a successful dodge has no
        // effect.
        EXPECT_NE(Strike(Weapon(0, 1, 0), 0), 0);
    }
}

// The chance never falls below 5: for a weapon far out of reach and for a
// target that dodges every blow, the seeds whose miss draws fall at 5 or just
// above it (rare among seeds, so looked for) hit and miss on that line.
TEST_F(ResolutionTest, TheHitChanceHasAFloorOfFive)
{
    std::vector<uint32_t> within, beyond;
    // A mean of 5 or less needs two draws with a sum of at most 11, which is 55 of the 10000
    // pairs, or about one seed in 180. The upper limit keeps the search from running on without
    // end.
    for (uint32_t seed = 1; seed < 200000 && (within.size() < 4 || beyond.size() < 4); ++seed) {
        const BlowDraws d = DrawBlow(seed, true);
        const int drawn = (d.miss1 + d.miss2) / 2;
        if (drawn >= 1 && drawn <= 5 && within.size() < 4) within.push_back(seed);
        if (drawn >= 6 && drawn <= 8 && beyond.size() < 4) beyond.push_back(seed);
    }
    // With an empty list the loops below would pass without testing a blow, so the test stops here
    // instead.
    ASSERT_EQ(within.size(), 4u);
    ASSERT_EQ(beyond.size(), 4u);
    for (bool dodging : {false, true}) {
        SCOPED_TRACE(dodging ? "a target that dodges every blow" : "a weapon far out of reach");
        battle.Monsters.Slot(monster)->Abilities[2] = dodging ? 2000 : 0;
        // Only one cause is at work at a time: the dodging target is struck from within reach, and
        // the weapon far out of reach meets a target without agility.
        const ItemRecord weapon = Weapon(0, dodging ? 1 : -20, 0);
        for (uint32_t seed : within) {
            SeedRandom(seed);
            battle.Monsters.Slot(monster)->HP = 900;
            EXPECT_NE(Strike(weapon, 1), 0) << "seed " << seed << ": a draw within the floor of 5 missed";
        }
        for (uint32_t seed : beyond) {
            SeedRandom(seed);
            battle.Monsters.Slot(monster)->HP = 900;
            EXPECT_EQ(Strike(weapon, 1), 0) << "seed " << seed << ": a draw above the floor of 5 hit";
        }
    }
}

TEST_F(ResolutionTest, DamageCriticalHitsAndTheirDivisors)
{
    struct Case {
        const char* name;
        int defence, critical, type, scale;
        bool ally, defends;
        // Worked through: defence 40 gives 70 - 10 = 60, a defender's 80 gives 70 - 20 = 50, and
        // 280 gives 0. A scale of 200 halves a defence of 80 to 40, which is 60 again.
        int factor;  // (70 - defence / 4) x attack / 100 before the roll
    };
    const Case cases[] = {
        {"a plain blow", 40, 0, 55, 100, false, false, 60},
        {"defence 280 leaves the minimum of 1", 280, 0, 55, 100, false, false, 0},
        {"a defender doubles its defence", 40, 0, 55, 100, false, true, 50},
        {"the attack scale lowers defence", 80, 0, 55, 200, false, false, 60},
        {"an ally hits for a fifth", 40, 0, 55, 100, true, false, 60},
        {"a charge hit is a third", 40, 0, 118, 100, false, false, 60},
        {"a backstab is a half", 40, 0, 116, 100, false, false, 60},
        {"a sure critical doubles", 40, 101, 55, 100, false, false, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterSlot& slot = *battle.Monsters.Slot(monster);
        slot.DefencePower = c.defence;
        // Sharing the player's side is what makes the monster an ally for this blow.
        slot.Side = c.ally ? 0 : 1;
        slot.State.Command = c.defends ? BattleCommandDefend : BattleCommandNone;
        battle.AttackScale = c.scale;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            const BlowDraws d = DrawBlow(seed, false);
            // Each division drops its remainder before the next step, so the order counts. A roll
            // of 95 gives 95 x 60 / 100 = 57, then 11 for an ally, 19 for a charge and 28 for a
            // backstab.
            int damage = d.roll * c.factor / 100;
            if (c.ally) damage /= 5;
            if (c.type == 118) damage /= 3;
            if (c.type == 116) damage /= 2;
            // The minimum is applied before the doubling, so the weakest critical hit takes 2 HP,
            // not 1.
            damage = std::max(damage, 1);
            // The draw goes up to 100, so a chance of 101 lies above each possible draw and a
            // chance of 0 above none.
            const bool critical = d.critical < c.critical;
            if (critical) damage *= 2;
            SeedRandom(seed);
            slot.HP = 900;
            EXPECT_EQ(Strike(Weapon(0, 9, c.critical), 0, c.type), critical ? 2 : 1);
            EXPECT_EQ(battle.GetLastDamage(monster), damage) << seed;
            EXPECT_EQ(slot.HP, 900 - damage);
        }
        slot.Side = 1;
        slot.State.Command = BattleCommandNone;
    }
}

// The line between a critical hit and a plain one: the draw 1-100 must lie
// below the weapon's chance. Seeds whose draw falls on the chance or just
// below it are looked for.
TEST_F(ResolutionTest, ACriticalHitNeedsADrawBelowTheWeaponsChance)
{
    constexpr int kChance = 30;
    std::vector<uint32_t> on, below;
    // A given draw from 1 to 100 turns up in about one seed of a hundred, so three of each kind
    // are found long before the limit.
    for (uint32_t seed = 1; seed < 100000 && (on.size() < 3 || below.size() < 3); ++seed) {
        const int drawn = DrawBlow(seed, false).critical;
        if (drawn == kChance && on.size() < 3) on.push_back(seed);
        if (drawn == kChance - 1 && below.size() < 3) below.push_back(seed);
    }
    ASSERT_EQ(on.size(), 3u);
    ASSERT_EQ(below.size(), 3u);
    // A draw of 30 against a chance of 30 stays a plain hit, with the result 1, while 29 is
    // critical, with the result 2.
    for (const auto& [seeds, result] : {std::pair{on, 1}, std::pair{below, 2}}) {
        for (uint32_t seed : seeds) {
            SeedRandom(seed);
            battle.Monsters.Slot(monster)->HP = 900;
            // The message draws the blow again only when the check fails. That moves the generator
            // on, but the next round seeds it anew.
            EXPECT_EQ(Strike(Weapon(0, 9, kChance), 0), result)
                << "seed " << seed << ": a draw of " << DrawBlow(seed, false).critical << " against a chance of "
                << kChance;
        }
    }
}

// A weapon's own special (its first use action) and an item joined to the
// blow (the entry's step names its slot): banes against their class only,
// scaling with its HP and MP costs, a fixed bonus, and the drains that end
// the blow.
TEST_F(ResolutionTest, WeaponSpecialsAndItemBlowsChangeTheDamageAndCostTheAttacker)
{
    struct Case {
        const char* name;
        int action;  // the weapon's special, -1 none
        int joined;  // the joined item's action, -1 none
        int mp;      // the attacker's MP before the blow
        int hpCost, mpCost;
        int drained;  // HP the attacker gains
    };
    // The monster is a beast (1013); a plain blow's damage is roll x 60 / 100,
    // and a bonus draws 80-120 after the critical draw.
    const Case cases[] = {
        {"bane of beasts on a beast: + bonus of 80", 5, -1, 50, 0, 0, 0},
        {"bane of the undead on a beast: nothing", 4, -1, 50, 0, 0, 0},
        {"bane of dragons on a beast: nothing", 9, -1, 50, 0, 0, 0},
        {"scaled by 120 for 1 HP", 14, -1, 50, 1, 0, 0},
        {"scaled by 1200 for 256 HP", 22, -1, 50, 256, 0, 0},
        {"scaled by 80 for 5 MP", 13, -1, 50, 0, 5, 0},
        {"scaled by 80 with 2 MP of 5: power 32", 13, -1, 2, 0, 2, 0},
        {"a drain of 50 heals the attacker", 85, -1, 50, 0, 0, 1},
        {"a joined item scaling by 150", -1, 44, 50, 0, 0, 0},
        {"a joined drain", -1, 85, 50, 0, 0, 1},
    };
    CharRecord& attacker = roster.Record(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            const BlowDraws d = DrawBlow(seed, false);
            // Continues the sequence DrawBlow began and is therefore the fifth draw. Only the bane
            // that applies uses it, and nothing is drawn afterwards that the other cases depend
            // on.
            const int bonus = RandomRange(80, 120);
            const int base = std::max(d.roll * 60 / 100, 1);
            int damage = base;
            int healed = 0;
            // The table gives a row either a weapon special or a joined item, so one switch serves
            // both.
            switch (c.action == -1 ? c.joined : c.action) {
            // With a roll of 100 and a bonus of 100 the damage is 60 + 80 = 140.
            case 5: damage = base + bonus * 80 / 100; break;
            case 14: damage = base * 120 / 100; break;
            case 22: damage = base * 1200 / 100; break;
            // Too little MP weakens the special instead of stopping it: 2 of 5 MP leave a power of
            // 2 x 80 / 5 = 32, and a base of 60 becomes 19.
            case 13: damage = base * (c.mp >= 5 ? 80 : c.mp * 80 / 5) / 100; break;
            case 44: damage = base * 150 / 100; break;
            case 85:
                damage = base * 50 / 100;
                // The attacker regains half of the damage already reduced, at least 1: a base of
                // 60 deals 30 and heals 15.
                healed = std::max(1, damage * 50 / 100);
                break;
            default: break;
            }
            // 400 HP pay the largest cost of 256 and leave room below the maximum of 1000, so
            // neither cost nor healing is cut short.
            attacker.HP = 400;
            attacker.MaxHP = 1000;
            attacker.MP = c.mp;
            attacker.MaxMP = 100;
            ItemRecord weapon = Weapon(0, 9, 0);
            weapon.UseAction[0] = c.action;
            ItemRecord joined = Weapon(7, 0, 0);
            joined.UseAction[0] = c.joined;
            attacker.Items[1] = joined;
            attacker.Items[0] = weapon;
            // The heaviest blow is 66 x 1200 / 100 = 792, so with 5000 HP the target survives and
            // its loss is the whole damage.
            battle.Monsters.Slot(monster)->HP = 5000;
            battle.Monsters.Slot(monster)->MaxHP = 5000;
            SeedRandom(seed);
            // The step of 1 points at slot 1, where the joined item was put; -1 leaves that item
            // out of the blow although it is still carried.
            const BattleQueueEntry blow{0, 5, 55, 0, c.joined == -1 ? -1 : 1};
            EXPECT_EQ(battle.ResolveAttack(monster, blow, 0), 1);
            EXPECT_EQ(battle.Monsters.Slot(monster)->HP, 5000 - damage) << "seed " << seed << ": the damage";
            // The last factor is 0 or 1 and only switches the healing on for the two drains.
            EXPECT_EQ(attacker.HP, 400 - c.hpCost + healed * c.drained) << "seed " << seed << ": the attacker's HP";
            EXPECT_EQ(attacker.MP, c.mp - c.mpCost) << "seed " << seed << ": the attacker's MP";
        }
    }
}

TEST_F(ResolutionTest, ElementsAreBiasedAndReducedBeforeTheyAdd)
{
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    slot.Alignment[1] = 50;
    slot.MagicDefence[1] = 50;
    for (int element : {0, 1, 20}) {
        ItemRecord weapon = Weapon(0, 9, 0);
        weapon.Enhancement[1] = element;
        const BlowDraws d = DrawBlow(3, false);
        SeedRandom(3);
        slot.HP = 900;
        Strike(weapon, 0);
        // v = element x 3 / 2; the bias of an even alignment keeps it; a
        // magic defence of 50 halves it.
        const int v = element * 3 / 2;
        // The reduction comes before the sum and leaves at least 1 of an element that is present:
        // 20 becomes 30 and then 15, 1 stays 1, and 0 adds nothing.
        const int added = v > 0 ? std::max(v - v * 50 / 100, 1) : 0;
        EXPECT_EQ(battle.GetLastDamage(monster), d.roll * 60 / 100 + added) << element;
    }
}

TEST_F(ResolutionTest, PoisonTakesAFifthAtLeastFiveAndShowsThreeDigits)
{
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    // The columns are HP before, damage shown and HP after. 6000 loses 1200 but shows 999, 10
    // loses the minimum of 5 instead of 2, and 3 stops at 0 rather than going below.
    const int cases[][3] = {{100, 20, 80}, {10, 5, 5}, {3, 5, 0}, {6000, 999, 4800}};
    for (const auto& c : cases) {
        slot.MaxHP = slot.HP = c[0];
        battle.ApplyPoisonDamage(monster);
        EXPECT_EQ(battle.GetLastDamage(monster), c[1]) << c[0];
        EXPECT_EQ(slot.HP, c[2]) << c[0];
    }
}

TEST_F(ResolutionTest, ProtectorsStepInByCommandOrByAffinity)
{
    const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    struct Case {
        const char* name;
        int hp, affinity;
        bool defends, charmed, commandActor;
        bool expectAlways, expectNever;
    };
    const Case cases[] = {
        {"a defender aimed at it always protects", 60, 0, true, false, false, true, false},
        {"even a charmed one", 60, 0, true, true, false, true, false},
        {"9 HP and affinity 51 or more may protect", 9, 99, false, false, false, false, false},
        {"affinity 50 never protects", 9, 50, false, false, false, false, true},
        {"a charmed character gets no other protector", 9, 99, false, true, false, false, true},
        {"healthy and not below a third of the ally's HP", 60, 99, false, false, false, false, true},
        {"the one the battle waits for never steps in", 9, 99, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle for each case keeps flags, affinity and wait ticks of one case out of the
        // next.
        testing_support::BattleRunner r(5);
        r.AddCharacter(0);
        r.AddCharacter(1);
        r.MakeParty({1, 0});
        r.Start(monsters);
        CBattle& b = *r.battle;
        r.roster.Record(0).HP = c.hp;
        r.roster.Record(0).Flags = CharFlagAlive | (c.charmed ? CondCharm : 0);
        r.roster.Record(1).Affinity[0] = c.affinity;
        b.CommandActor = c.commandActor ? 1 : -1;
        // The companion is aimed at fighter 0 in each case, so the defend command alone makes the
        // difference.
        b.SetCommandState(1, c.defends ? BattleCommandDefend : BattleCommandNone, 0, 0, -1, 0);
        int chosen = 0;
        for (int n = 0; n < 200; ++n) {
            // Read before each call, because a protector who steps in by affinity pays 15 more
            // ticks each time and the sum grows over the loop. One who defends by command pays
            // nothing.
            const int wait = b.StateOf(1)->WaitTicks;
            const int protector = b.ChooseProtector(0);
            if (protector == 1) {
                ++chosen;
                EXPECT_EQ(b.StateOf(1)->WaitTicks, c.defends ? wait : wait + 15);
            } else {
                EXPECT_EQ(protector, -1);
            }
        }
        if (c.expectAlways) {
            EXPECT_EQ(chosen, 200);
        } else if (c.expectNever) {
            EXPECT_EQ(chosen, 0);
        } else {
            // Affinity makes it a matter of chance; the bounds fit about one in two and leave
            // ample room for the spread over 200 calls.
            EXPECT_TRUE(chosen > 60 && chosen < 140) << chosen;
        }
        // Monsters have no protector.
        EXPECT_EQ(b.ChooseProtector(b.Formation[1][0]), -1);
    }
}

TEST_F(ResolutionTest, CoverCountsNeighboursAndThoseInFront)
{
    const struct {
        int cells[9];
        // The nine cells are three rows of three. The results fit 1 for the fighter, 1 for each
        // neighbour beside it and 2 for each one in front: cell 6 with cells 3 and 0 taken gives 1
        // + 2 + 2 = 5, and the one standing diagonally at cell 4 adds nothing. The cell number
        // only labels a failure.
        int cell, cover;
    } cases[] = {
        {{0, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}, 0, 1},
        {{9, 0, 1, kNone, kNone, kNone, kNone, kNone, kNone}, 1, 3},
        {{1, kNone, kNone, 0, kNone, kNone, kNone, kNone, kNone}, 3, 3},
        {{1, kNone, kNone, 9, 8, kNone, 0, kNone, kNone}, 6, 5},
    };
    for (const auto& c : cases) {
        std::copy(c.cells, c.cells + 9, battle.Formation[0]);
        EXPECT_EQ(battle.CountCover(0), c.cover) << c.cell;
    }
    // The scene stands in no cell and gets the base value of 1.
    EXPECT_EQ(battle.CountCover(PARTICIPANT_SCENE), 1);
}

TEST_F(ResolutionTest, MonsterClassesByType)
{
    const std::pair<int, int> cases[] = {{1013, MClassBeast}, {1019, MClassUndead}, {1080, MClassDragon},
                                         {1110, MClassDivine}, {1046, MClassConstruct}, {1001, MClassNone},
                                         {0, MClassHuman}};
    for (const auto& [type, cls] : cases) {
        EXPECT_TRUE(battle.IsOfMonsterClass(type, cls)) << type;
        // Tests a class the type does not have: MClassNone for those with a class, MClassHuman for
        // the one without.
        EXPECT_FALSE(battle.IsOfMonsterClass(type, cls == MClassNone ? MClassHuman : MClassNone)) << type;
    }
    // The function also accepts a fighter's id and then goes by that monster's type. A group id
    // belongs to no class, not even to MClassNone.
    EXPECT_TRUE(battle.IsOfMonsterClass(monster, MClassBeast));
    EXPECT_FALSE(battle.IsOfMonsterClass(PARTICIPANT_GROUP_UNDER, MClassNone));
}

TEST_F(ResolutionTest, EffectsTakeHoldByResistanceAndImmunity)
{
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    // Use-action 55 is a poison of power 20, 88 a death of power 10; the
    // player's even alignment leaves the amount as drawn.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SeedRandom(seed);
        // The amount lies between 16 and 24, and the second draw runs from 0 to it. Despite its
        // name a high resistance lets the poison in: 10, half of the power, is enough.
        const int amount = 20 * RandomRange(80, 120) / 100;
        const int resistance = RandomRange(0, amount);
        SeedRandom(seed);
        slot.Flags = 0;
        // The entry's fourth value is the use action and its first the caster.
        EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, 55, 0}), resistance >= 10) << seed;
        EXPECT_EQ((slot.Flags & CondPoison) != 0, resistance >= 10);
    }
    // A full magic defence gives a resistance value of 0: poison never
    // takes hold, death still does when the draw from 0 to 50 is 0.
    slot.MagicDefence[0] = 100;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SeedRandom(seed);
        // These two draws are thrown away. They only bring the generator to where the battle
        // stands when it makes the death draw; the second covers 0 to 0 because the full magic
        // defence leaves nothing to draw from.
        RandomRange(80, 120);
        RandomRange(0, 0);
        // One value of 51 kills, about two in a hundred seeds.
        const bool dies = RandomRange(0, 50) == 0;
        SeedRandom(seed);
        slot.HP = 900;
        EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, 88, 0}), dies) << seed;
        EXPECT_EQ(slot.HP, dies ? 0 : 900);
        EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, 55, 0}), 0);
    }
    slot.MagicDefence[0] = 0;
    // Divine monsters are immune.
    slot.TypeId = 1110;
    EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, 55, 0}), 0);
    slot.TypeId = 1013;
    // A heal above 90 % tells the allies; the heal of kind 5 always does.
    roster.Record(0).HP = 50;
    roster.Record(0).MaxHP = 100;
    SeedRandom(2);
    EXPECT_EQ(battle.ResolveEffectDamage(0, 0, BattleQueueEntry{1, 1, 57, 25, 0}), 1);
    EXPECT_LT(battle.GetLastDamage(0), 0);
    EXPECT_EQ(roster.Record(0).HP, 50 - battle.GetLastDamage(0));
    // The draw decides how much is healed, so the expected news depends on the HP reached: up to
    // 90 of 100 the companion hears nothing.
    EXPECT_EQ(Events(1).empty(), roster.Record(0).HP <= 90);
    Clear();
    roster.Record(0).HP = 10;
    battle.ResolveEffectDamage(0, 0, BattleQueueEntry{1, 1, 57, 82, 0});
    EXPECT_EQ(roster.Record(0).HP, 100);
    EXPECT_EQ(Events(1), (std::vector<std::vector<int>>{{111, 0, -1, 0, 0}}));
}

// Silence takes hold when the resistance drawn reaches the whole power, the
// other conditions when it reaches half of it.
TEST_F(ResolutionTest, EachConditionHasItsResistanceThreshold)
{
    struct Case {
        int effect;
        int condition;
        bool halfPower;
    };
    const Case cases[] = {
        {EffectSilence, CondSilence, false},
        {EffectCharm, CondCharm, true},
        {EffectPoison, CondPoison, true},
        {EffectParalysis, CondParalysis, true},
    };
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    for (const Case& c : cases) {
        int id = 0;
        ActionTypeRecord action{};
        // Takes the first catalogue entry with the effect wanted instead of a fixed number. An id
        // of -1 marks an entry without an action, and a power of at least 4 keeps half the power
        // well above 0.
        for (; id < 300; ++id) {
            run.items.GetActionType(action, id);
            if (action.Id != -1 && action.Effect == c.effect && action.Power >= 4) break;
        }
        ASSERT_LT(id, 300) << "no action of effect " << c.effect;
        // At a power of 20, silence needs a drawn resistance of 20 and the other three need 10.
        // Since the amount is 16 to 24, silence takes hold far less often.
        const int threshold = c.halfPower ? action.Power / 2 : action.Power;
        SCOPED_TRACE("effect " + std::to_string(c.effect) + ", action " + std::to_string(id) + ", threshold " +
                     std::to_string(threshold));
        int held = 0, resisted = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            SeedRandom(seed);
            const int amount = action.Power * RandomRange(80, 120) / 100;
            const int resistance = RandomRange(0, amount);
            SeedRandom(seed);
            slot.Flags = 0;
            const bool takes = resistance >= threshold;
            EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, id, 0}), takes ? 1 : 0)
                << "seed " << seed << ": resistance " << resistance;
            EXPECT_EQ((slot.Flags & c.condition) != 0, takes) << "seed " << seed;
            ++(takes ? held : resisted);
        }
        // Both outcomes must have occurred among the 200 seeds, otherwise one side of the
        // threshold would have gone untested.
        EXPECT_GT(held, 0);
        EXPECT_GT(resisted, 0);
    }
}

// Magic defence up halves what a spell takes, whether it wounds or drains.
TEST_F(ResolutionTest, MagicDefenceUpHalvesWhatASpellTakes)
{
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    for (const int effect : {int{EffectDamage}, int{EffectDrainHP}, int{EffectDrainMP}}) {
        int id = 0;
        ActionTypeRecord action{};
        for (; id < 300; ++id) {
            run.items.GetActionType(action, id);
            // A power of at least 10 leaves enough damage for the halving to show.
            if (action.Id != -1 && action.Effect == effect && action.Power >= 10) break;
        }
        ASSERT_LT(id, 300) << "no action of effect " << effect;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            int taken[2];
            for (const bool up : {false, true}) {
                slot.Flags = up ? CondMagicDefenseUp : 0;
                // HP and MP are refilled before each casting, so neither pool limits what the
                // spell takes.
                slot.HP = slot.MaxHP = 900;
                slot.MP = slot.MaxMP = 900;
                // The same seed for both castings means the flag is the only difference between
                // the two amounts.
                SeedRandom(seed);
                EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, id, 0}), 1);
                taken[up] = battle.GetLastDamage(monster);
            }
            // An amount of 0 or 1 would halve to 0 and prove nothing.
            EXPECT_GE(taken[0], 2) << "effect " << effect;
            EXPECT_EQ(taken[1], taken[0] / 2) << "effect " << effect << " seed " << seed;
        }
    }
}

// Float lifts a fighter of common size, never a large monster.
TEST_F(ResolutionTest, FloatNeverLiftsALargeMonster)
{
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    int id = 0;
    ActionTypeRecord action{};
    for (; id < 300; ++id) {
        run.items.GetActionType(action, id);
        if (action.Id != -1 && action.Effect == EffectFloat) break;
    }
    ASSERT_LT(id, 300);
    // Keeps the other bits of the kind word and removes the shadow class, which the loop then
    // replaces.
    const int kind = slot.KindWord & ~kShadowClassMask;
    for (const int shadow : {0, 5, 7}) {
        slot.KindWord = kind | shadow;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            slot.Flags = 0;
            SeedRandom(seed);
            // Shadow class 0 is the common size; 5 and 7 are the large ones, as in the reaction
            // tests.
            const bool lifted = shadow == 0;
            EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, id, 0}), lifted ? 1 : 0)
                << "shadow " << shadow << " seed " << seed;
            // The flag is checked along with the result, so an effect that reports failure but
            // still lifts the monster is caught.
            EXPECT_EQ((slot.Flags & CondFloat) != 0, lifted) << "shadow " << shadow << " seed " << seed;
        }
    }
}

// Use-action 90 exchanges the caster's HP with the target's (power 0: it
// always takes hold, but never on the divine).
TEST_F(ResolutionTest, TheExchangeOfHPSwapsTheCastersAndTheTargetsHP)
{
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    CharRecord& caster = roster.Record(0);
    // The maximum must hold the 700 HP coming from the monster, since the caster's HP is expected
    // to arrive uncut.
    caster.MaxHP = 1000;
    caster.HP = 50;
    slot.HP = 700;
    SeedRandom(4);
    EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, 90, 0}), 1);
    EXPECT_EQ(caster.HP, 700) << "the caster takes the target's HP";
    EXPECT_EQ(slot.HP, 50) << "the target takes the caster's HP";
    // The last damage is the whole HP received, written as a gain, not the difference: the caster
    // rises from 50 to 700 and shows -700, not -650.
    EXPECT_EQ(battle.GetLastDamage(0), -700);
    EXPECT_EQ(battle.GetLastDamage(monster), -50);

    slot.TypeId = 1110;
    SeedRandom(4);
    EXPECT_EQ(battle.ResolveEffectDamage(monster, 0, BattleQueueEntry{0, 1, 49, 90, 0}), 0);
    // A refused exchange leaves both sides as they were, so the values of the first one still
    // stand.
    EXPECT_EQ(caster.HP, 700);
    EXPECT_EQ(slot.HP, 50);
}

TEST_F(ResolutionTest, ADeathIsQueuedOnceAndAnElixirSavesTheFighter)
{
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    slot.HP = 10;
    EXPECT_FALSE(battle.DeathCheck(monster));
    slot.HP = 0;
    // Kept because queueing the death uses this serial and moves the counter on by one.
    const int serial = battle.DecisionSerial;
    EXPECT_TRUE(battle.DeathCheck(monster));
    // The second call again reports a death but finds the action already queued; otherwise the
    // fighter would die twice and the serial would advance again.
    EXPECT_TRUE(battle.DeathCheck(monster));
    EXPECT_EQ(Actions(monster), (std::vector<std::vector<int>>{{93, monster, serial, 0, -1}}));
    EXPECT_EQ(battle.DecisionSerial, serial + 1);

    // The player carries an elixir: the bottle breaks and the fighter lives.
    roster.AddItemById(0, ELIXIR_ITEM, 0);
    roster.Record(0).HP = 0;
    // The check queues a death even for a fighter who carries an elixir. The bottle is used only
    // when the action plays, in Finish.
    EXPECT_TRUE(battle.DeathCheck(0));
    EXPECT_TRUE(battle.DeathCheck(0));
    EXPECT_EQ(Actions(0).size(), 1u);
    Finish(0);
    EXPECT_EQ(roster.Record(0).HP, roster.Record(0).MaxHP);
    EXPECT_FALSE(roster.HasItem(0, ELIXIR_ITEM, 1));
    EXPECT_EQ(roster.Record(0).Flags & CharFlagDead, 0);
    EXPECT_TRUE(Called("ShowMessage(確定|帶在身邊的耶利克莎小瓶子打碎了。!)"));
    // A death whose fighter was healed while it waited ends quietly.
    roster.Record(0).HP = 0;
    // The death is queued while the HP is 0 and played after the healing, so the script must look
    // at the HP again before it sets the dead flag.
    battle.DeathCheck(0);
    roster.Record(0).HP = 30;
    Finish(0);
    EXPECT_EQ(roster.Record(0).Flags & CharFlagDead, 0);
}
