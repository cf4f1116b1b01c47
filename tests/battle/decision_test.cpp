// The fighters' own decisions: the noise, the command category by class,
// tactics, HP and the sides' strength, and what the decision keeps, drops
// or overrides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ios>
#include <string>

#include "base/random.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "tests/battle/ai_test.h"
#include "tests/battle/battle_test.h"

class DecisionTest : public FightTest {
protected:
    void SetUp() override
    {
        const int monsters[9] = {1013, 1004, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
    }
    FighterState Pending(int target) const
    {
        FighterState pending{};
        pending.Target = target;
        return pending;
    }
    // A fifth adventurer (no special character) standing on side 0 in cell 2.
    int Fifth()
    {
        CharRecord& c = run.AddCharacter(5, ClassMagic);
        c.BattleSide = 0;
        battle.Formation[0][2] = 5;
        ++battle.Side0Count;
        return 5;
    }
};

TEST_F(DecisionTest, NoiseGrowsWithHurtDrainAndDullness)
{
    const int id = Fifth();
    CharRecord& c = roster.Record(id);
    struct Case {
        int intelligence, hp, mp, maxHp, maxMp, noise;
    } const cases[] = {
        {99, 60, 20, 60, 20, 1},   // 20 - 19 + 0 + 0
        {0, 0, 0, 60, 20, 60},     // 20 + 20 + 20
        {50, 30, 10, 60, 20, 30},  // 10 + 10 + 10
        {50, 30, 0, 60, 0, 30},    // no MP at all counts 10
    };
    for (const Case& k : cases) {
        for (int32_t& a : c.Ability) a = k.intelligence;
        c.HP = k.hp;
        c.MP = k.mp;
        c.MaxHP = k.maxHp;
        c.MaxMP = k.maxMp;
        EXPECT_EQ(battle.GetDecisionNoise(id), k.noise) << k.intelligence << " " << k.hp << " " << k.mp;
    }
    // The special characters 0-3 never stray.
    roster.Record(1).HP = 0;
    EXPECT_EQ(battle.GetDecisionNoise(1), 1);
}

TEST_F(DecisionTest, CategoryByTargetClassAndSides)
{
    // No target, or a target that is no fighter: idle.
    EXPECT_EQ(battle.ChooseCommandCategory(1, Pending(kNone)), BattleCommandIdle);
    EXPECT_EQ(battle.ChooseCommandCategory(1, Pending(PARTICIPANT_SCENE)), BattleCommandIdle);
    // A warrior without spells or items attacks an enemy...
    EXPECT_EQ(battle.ChooseCommandCategory(1, Pending(Cell(0))), BattleCommandAttack);
    // ...and a monster without them too.
    EXPECT_EQ(battle.ChooseCommandCategory(Cell(1), Pending(1)), BattleCommandAttack);
    // Towards an ally every score is 0 (no noise to start a scuffle): the
    // tie goes to the item.
    EXPECT_EQ(battle.ChooseCommandCategory(1, Pending(0)), BattleCommandItem);
    // A charmed fighter takes the other side as its own: the monster is its ally.
    roster.Record(1).Flags |= CondCharm;
    EXPECT_EQ(battle.ChooseCommandCategory(1, Pending(Cell(0))), BattleCommandItem);
}

TEST_F(DecisionTest, FlightComesWithTheLevelAndTheAffinityOnlyAgainstAStrongerSide)
{
    CharRecord& companion = roster.Record(1);
    companion.BattleTactics = 7;  // flight level 7
    companion.Affinity[0] = 99;   // willingness 7 - 3 = 4: flees at 1-3 of 8
    auto flights = [&](int id) {
        int n = 0;
        for (int i = 0; i < 400; ++i) n += battle.ChooseCommandCategory(id, Pending(Cell(0))) == BattleCommandFlee;
        return n;
    };
    // The enemies hold less than twice the party's HP: nobody flees.
    EXPECT_EQ(flights(1), 0);
    roster.Record(0).HP = 1;
    companion.HP = 1;
    const int fled = flights(1);
    EXPECT_GT(fled, 100);
    EXPECT_LT(fled, 200);
    // The player's character never decides to flee.
    roster.Record(0).BattleTactics = 7;
    EXPECT_EQ(flights(0), 0);
}

// The flight level 7 gives a willingness of 7 - 4 x affinity / 100 to one
// who follows a leader, and 7 / 2 to a leader or a loner; it flees when a
// draw of 1-8 lies below it, once the enemies hold twice the side's HP.
TEST_F(DecisionTest, FlightWillingnessOfAFollowerALeaderAndALoner)
{
    CharRecord& companion = roster.Record(1);
    companion.BattleTactics = 7;
    roster.Record(0).HP = 1;
    companion.HP = 1;
    struct Case {
        const char* who;
        int partyLink, affinity, willingness;
    } const cases[] = {
        {"a follower liking its leader at 99", 0, 99, 4},
        {"a follower who doesn't like its leader", 0, 0, 7},
        {"a leader", 999, 0, 3},
        {"a loner", -1, 0, 3},
    };
    for (const Case& c : cases) {
        companion.PartyLink = c.partyLink;
        companion.Affinity[0] = c.affinity;
        SeedRandom(11);
        int fled = 0;
        for (int i = 0; i < 400; ++i) fled += battle.ChooseCommandCategory(1, Pending(Cell(0))) == BattleCommandFlee;
        const int expected = 400 * (c.willingness - 1) / 8;
        EXPECT_NEAR(fled, expected, 45) << c.who << ": willingness " << c.willingness;
    }
}

TEST_F(DecisionTest, DecisionsKeepGivenCommandsAndOverrideTheHelpless)
{
    // A given attack is kept as it is.
    battle.SetCommandState(1, BattleCommandAttack, Cell(1), ActionAttack, -1, 0);
    battle.DecideCommand(1);
    const FighterState& s = *battle.StateOf(1);
    EXPECT_EQ(s.Command, BattleCommandAttack);
    EXPECT_EQ(s.Target, Cell(1));
    EXPECT_EQ(s.ActionType, ActionAttack);
    EXPECT_GE(s.WaitTicks, 5);
    EXPECT_TRUE(Called("RefreshWindows(4096)"));

    // A target that fell meanwhile: the command is dropped and made afresh.
    battle.Monsters.Slot(Cell(1))->Flags |= kFlagOut;
    battle.Formation[1][1] = kNone;
    battle.DecideCommand(1);
    EXPECT_EQ(s.Target, Cell(0));
    EXPECT_NE(s.ActionType, 0);

    // Paralysed: idle, aimed at the scene.
    roster.Record(1).Flags |= CondParalysis;
    battle.DecideCommand(1);
    EXPECT_EQ(s.Command, BattleCommandIdle);
    EXPECT_EQ(s.Target, PARTICIPANT_SCENE);
    EXPECT_EQ(s.ActionType, 106);
    roster.Record(1).Flags &= ~CondParalysis;

    // An escorted companion defends whatever it was told, unless it flees
    // or is wanted itself.
    struct Case {
        int flags, command, expected;
    } const cases[] = {
        {0x100, BattleCommandAttack, BattleCommandDefend},
        {0x100, BattleCommandFlee, BattleCommandFlee},
        {0x100 | 0x2000, BattleCommandAttack, BattleCommandAttack},
    };
    for (const Case& k : cases) {
        roster.Record(1).Flags = (roster.Record(1).Flags & ~0xFF00) | k.flags;
        battle.SetCommandState(1, k.command, Cell(0), k.command == BattleCommandFlee ? ActionFlee : ActionAttack, -1, 0);
        battle.DecideCommand(1);
        EXPECT_EQ(s.Command, k.expected) << k.flags;
    }
    // The player is never overridden so.
    roster.Record(0).Flags |= 0x100;
    battle.SetCommandState(0, BattleCommandAttack, Cell(0), ActionAttack, -1, 0);
    battle.DecideCommand(0);
    EXPECT_EQ(battle.StateOf(0)->Command, BattleCommandAttack);
}

TEST_F(DecisionTest, SideStatisticsAndPickers)
{
    // Side 0: the player (60 HP) and the companion (60 HP).
    roster.Record(1).HP = 20;
    int hpmp[2];
    battle.SideHPMPTotal(hpmp, 0);
    EXPECT_EQ(hpmp[0], 80);
    EXPECT_EQ(hpmp[1], 40);
    battle.SideHPMPAverage(hpmp, 0);
    EXPECT_EQ(hpmp[0], 40);
    battle.SideMaxHPMPAverage(hpmp, 0);
    EXPECT_EQ(hpmp[0], 60);
    EXPECT_EQ(battle.SideAttackAverage(0) * 2, battle.SideAttackTotal(0) - battle.SideAttackTotal(0) % 2);
    EXPECT_EQ(battle.FindHealthiestMember(0), 0);
    roster.Record(1).HP = 60;
    EXPECT_EQ(battle.FindHealthiestMember(0), 0);  // the first in cell order on a tie
    bool seen[2] = {false, false};
    for (int i = 0; i < 100; ++i) {
        const int id = battle.PickRandomMember(1);
        ASSERT_TRUE(id == Cell(0) || id == Cell(1));
        seen[id == Cell(1)] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    std::fill(battle.Formation[1], battle.Formation[1] + 9, kNone);
    EXPECT_EQ(battle.PickRandomMember(1), kNone);
    EXPECT_EQ(battle.FindHealthiestMember(1), kNone);
}

// The category chosen by the companion (noise 1, so each weight strays by at
// most 1) from its two classes' weights and its tactics, towards an enemy it
// may strike or cast at, or towards the player hurt below half, whom it may
// heal by spell or potion.
class CategoryWeightsTest : public AiTest {
protected:
    static std::string Category(int command)
    {
        switch (command) {
        case BattleCommandAttack: return "attack";
        case BattleCommandMagic: return "magic";
        case BattleCommandItem: return "item";
        default: return std::to_string(command);
        }
    }
};

TEST_F(CategoryWeightsTest, ClassWeightsAndTacticsBitsChooseTheCategory)
{
    constexpr int kNoClass = 4;
    constexpr int kPrefersWeapons = 1 << 16;
    constexpr int kPrefersMagic = 1 << 17;
    constexpr int kSecondLevel7 = 7 << 4;
    const int companion = Put(1, 0, 4);
    const int player = Put(0, 0, 1);
    const int enemy = Monster(1, 0);
    battle.Monsters.Slot(enemy)->HP = battle.Monsters.Slot(enemy)->MaxHP = 1000;
    CharRecord& c = roster.Record(companion);
    c.HP = c.MaxHP = 100;
    c.MP = c.MaxMP = 100;
    Give(companion, 1, 59, true);  // an offensive spell
    Give(companion, 2, 75, true);  // a healing spell
    Give(companion, 3, 25);        // a healing potion
    roster.Record(player).HP = 10;
    roster.Record(player).MaxHP = 100;

    struct Case {
        int first, second, tactics;
        bool atEnemy;
        int expected;
    } const cases[] = {
        // attack, magic, item: warrior 90 65 70, magic 65 90 80, priest 80
        // 80 80, thief 80 70 80; a second class counts half.
        {ClassWarrior, kNoClass, 0, true, BattleCommandAttack},
        {ClassWarrior, kNoClass, 0, false, BattleCommandItem},
        {ClassMagic, kNoClass, 0, true, BattleCommandMagic},
        {ClassMagic, kNoClass, 0, false, BattleCommandMagic},
        {ClassThief, kNoClass, 0, true, BattleCommandAttack},
        {ClassThief, kNoClass, 0, false, BattleCommandItem},
        {ClassPriest, ClassWarrior, 0, true, BattleCommandAttack},   // 125 112
        {ClassPriest, ClassWarrior, 0, false, BattleCommandItem},    // 112 115
        {ClassPriest, ClassMagic, 0, true, BattleCommandMagic},      // 112 125
        {ClassPriest, ClassMagic, 0, false, BattleCommandMagic},     // 125 120
        {ClassPriest, ClassThief, 0, true, BattleCommandAttack},     // 120 115
        {ClassPriest, ClassThief, 0, false, BattleCommandItem},      // 115 120
        {ClassWarrior, ClassMagic, 0, true, BattleCommandAttack},    // 122 110
        {ClassMagic, ClassWarrior, 0, false, BattleCommandMagic},    // 122 115
        {ClassThief, ClassPriest, 0, false, BattleCommandItem},      // 110 120
        // Tactics: weapons or magic preferred add 60; the second level 7
        // adds 60 to magic for a magician or priest with an offensive spell,
        // to the attack for the others.
        {ClassMagic, kNoClass, kPrefersWeapons, true, BattleCommandAttack},
        {ClassWarrior, kNoClass, kPrefersMagic, true, BattleCommandMagic},
        {ClassWarrior, kNoClass, kPrefersMagic, false, BattleCommandMagic},
        {ClassPriest, ClassWarrior, kSecondLevel7, true, BattleCommandMagic},
        {ClassThief, kNoClass, kPrefersMagic, true, BattleCommandMagic},
        {ClassThief, kNoClass, kPrefersMagic | kSecondLevel7, true, BattleCommandAttack},
    };
    for (const Case& k : cases) {
        c.FirstClass = k.first;
        c.SecondClass = k.second;
        c.BattleTactics = k.tactics;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SeedRandom(seed);
            FighterState pending{};
            pending.Target = k.atEnemy ? enemy : player;
            EXPECT_EQ(Category(battle.ChooseCommandCategory(companion, pending)), Category(k.expected))
                << "classes " << k.first << "/" << k.second << ", tactics 0x" << std::hex << k.tactics << std::dec
                << (k.atEnemy ? ", at the enemy" : ", at the hurt player") << ", seed " << seed;
        }
    }
}
