// A character's battle values: readied for a battle, its queues and orders,
// its timed conditions.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <utility>

#include "base/random.h"
#include "battle/battle.h"
#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/game/roster_fixture.h"

using RosterBattleTest = RosterTest;

namespace {

// The first catalogue item of the category that carries no usage restriction.
int PlainItemOfCategory(const CItemCatalog& items, int category)
{
    // Ids run from 0 to 445. A record whose Id differs from the id asked for is passed over, and
    // the mask rejects an item with any of bits 16 to 24 set in its Flags.
    for (int id = 0; id < 446; ++id) {
        ItemRecord item;
        items.GetItemRecord(item, id);
        if (item.Id == id && item.Category == category && !(item.Flags & 0x1FF0000)) return id;
    }
    // Callers must rule out -1 before they use the id.
    return -1;
}

}  // namespace

// The record is first given spent points, conditions, a queued event and an order, so that each
// reset checked below has something to undo.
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
    // The call returns the fighter's own index on success, and its third argument ends up in
    // BattleSide. The tactics used in battle are a copy of OwnBattleTactics, so 0x10023 appears in
    // both words.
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
    // The reset does not wipe the whole sprite: LastDamage keeps the 12 set above.
    EXPECT_EQ(roster.SpriteOf(4).LastDamage, 12);
    EXPECT_EQ(roster.SpriteOf(4).BodyEffect.Colour, 255);
    // A dead character can't be readied, and -1 tells the caller so.
    c.Flags |= CharFlagDead;
    EXPECT_EQ(roster.PrepareForBattle(4, 0, 0), -1);
}

TEST_F(RosterBattleTest, QueuesAndOrders)
{
    Add(2);
    roster.PrepareForBattle(2, 0, 0);
    // The action queue holds ten entries, so the eleventh call is refused. Parameter carries n,
    // which lets the checks below follow each entry: entry 9 holds 9.
    for (int n = 0; n < 10; ++n) EXPECT_TRUE(roster.AppendBattleAction(2, 2000, n, 14, 0, -1));
    EXPECT_FALSE(roster.AppendBattleAction(2, 2000, 10, 14, 0, -1));
    EXPECT_EQ(roster.Record(2).ActionQueue[9].Parameter, 9);
    // Removing the head moves the rest down by one, so the entry with parameter 1 becomes entry 0.
    // The last place is then free, which an Other of -1 marks.
    roster.RemoveBattleAction(2, 0);
    EXPECT_EQ(roster.Record(2).ActionQueue[0].Parameter, 1);
    EXPECT_EQ(roster.Record(2).ActionQueue[9].Other, -1);
    // An event whose Other is -1 would look like a free entry, so it is refused even though there
    // is room.
    EXPECT_FALSE(roster.AppendBattleEvent(2, -1, 0, 1, 0, 0));

    // Three orders can wait, and the fourth is refused without disturbing them.
    EXPECT_TRUE(roster.QueueBattleOrder(2, 1, 2000));
    EXPECT_TRUE(roster.QueueBattleOrder(2, 2, 2001));
    EXPECT_TRUE(roster.QueueBattleOrder(2, 7, 2002));
    EXPECT_FALSE(roster.QueueBattleOrder(2, 1, 2003));
    // Finishing a command takes up the oldest waiting order: kind 1 and argument 2000 become
    // Command and Target. The other two move forward, and the place left at the end reads kind 0,
    // argument -1.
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
    // Each condition bit with the turns it is given. The position in the table is also the
    // condition's slot in ConditionTurns, so the order of the rows matters.
    const std::pair<int, int> turns[] = {{CondPoison, 3}, {CondParalysis, 3}, {CondCharm, 3}, {CondSilence, 3},
                                         {CondAgilityUp, 6}, {CondAttackUp, 6}, {CondMagicDefenseUp, 6},
                                         {CondFloat, 9}};
    for (int slot = 0; slot < 8; ++slot) {
        roster.SetCondition(3, turns[slot].first);
        EXPECT_EQ(c.ConditionTurns[slot], turns[slot].second);
    }
    EXPECT_TRUE(c.BattleFlags & 4);
    // No counter runs out on this tick, the shortest being 3, yet the result is true and events
    // are queued. The float's counter goes from 9 to 8.
    EXPECT_TRUE(roster.TickConditions(3));
    EXPECT_EQ(c.EventQueue[0].Type, 8);
    EXPECT_EQ(c.EventQueue[1].Type, 9);
    EXPECT_EQ(c.ConditionTurns[7], 8);
    // Poison with one turn left ends without its event.
    roster.ClearAllConditions(3);
    // Setting Other to -1 frees every entry, so the check of entry 0 below sees only what the next
    // tick adds.
    for (BattleQueueEntry& entry : c.EventQueue) entry.Other = -1;
    roster.SetCondition(3, CondPoison);
    // One turn left means the next tick ends the poison. That tick still returns true, and the one
    // after it, with no condition left to end, returns false.
    c.ConditionTurns[0] = 1;
    EXPECT_TRUE(roster.TickConditions(3));
    EXPECT_FALSE(c.Flags & CondPoison);
    EXPECT_EQ(c.EventQueue[0].Other, -1);
    EXPECT_FALSE(roster.TickConditions(3));
    // A permanent float stays.
    c.Flags |= CharFlagPermanentFloat;
    // For a permanent float, clearing everything leaves the bit set and puts 9999 in the counter
    // instead of zero. Clearing the float by name does not remove it either.
    roster.ClearAllConditions(3);
    EXPECT_TRUE(c.Flags & CondFloat);
    EXPECT_EQ(c.ConditionTurns[7], 9999);
    roster.ClearCondition(3, CondFloat);
    EXPECT_TRUE(c.Flags & CondFloat);
}

TEST_F(RosterBattleTest, OwnTacticsDrawTwoLevelsFromTheTable)
{
    // The draws 1-100 and the level each gives, at both ends of every row.
    const std::pair<int, int> rows[] = {{1, 0},  {2, 1},  {4, 1},  {5, 2},  {19, 2}, {20, 3},  {49, 3},
                                        {50, 4}, {79, 4}, {80, 5}, {94, 5}, {95, 6}, {100, 6}};
    // Each row is an upper bound and its level, and the first row not below the draw decides. A
    // draw of 3 passes the rows for 1 and 2 and stops at 4, giving level 1; a draw of 20 gives 3.
    // The test on found keeps later rows from replacing the match.
    auto level = [&](int draw) {
        int found = -1;
        for (const auto& [upper, value] : rows)
            if (found < 0 && draw <= upper) found = value;
        return found;
    };
    CharRecord& c = Add(5);
    for (unsigned seed = 1; seed <= 400; ++seed) {
        // The generator is seeded twice with the same value: once to learn the two draws, and
        // again so that InitBattleTactics meets the same ones. This holds only while that method
        // makes these two draws first, in this order and with the same range.
        SeedRandom(seed);
        const int first = RandomRange(1, 100);
        const int second = RandomRange(1, 100);
        SeedRandom(seed);
        // Any value but zero would do here; it shows that the method clears the field.
        c.ReservedC = 77;
        roster.InitBattleTactics(5);
        // The first draw's level fills the low four bits and the second's the next four, the shift
        // binding tighter than the or. Draws of 30 and 96 give levels 3 and 6, so the word is
        // 0x63.
        ASSERT_EQ(c.OwnBattleTactics, level(first) | level(second) << 4) << first << " " << second;
        EXPECT_EQ(c.ReservedC, 0);
    }
}

TEST_F(RosterBattleTest, AdjustingTheTacticsWord)
{
    struct Case {
        int word, field, delta, expected;
    };
    // Fields 0 and 1 are the two low hex digits, each held between 0 and 7: 0x65 with 3 added to
    // field 1 stops at 0x75, and 0x23 with 5 taken from field 0 stops at 0x20. Fields 2 and 3
    // choose between the bits 0x10000 and 0x20000, where setting one clears the other and
    // repeating a choice changes nothing. Field 4 does not exist and leaves the word alone.
    const Case cases[] = {
        {0x23, 0, 1, 0x24},        {0x27, 0, 1, 0x27},          {0x23, 0, -5, 0x20},
        {0x25, 1, 2, 0x45},        {0x65, 1, 3, 0x75},          {0x20023, 2, 1, 0x10023},
        {0x10023, 3, 1, 0x20023},  {0x10023, 2, 1, 0x10023},    {0x23, 4, 1, 0x23},
    };
    CharRecord& c = Add(6);
    // A value found in none of the cases, so the check after the loop can tell that adjusting
    // touches only the battle copy.
    c.OwnBattleTactics = 0x11;
    for (const Case& k : cases) {
        c.BattleTactics = k.word;
        roster.AdjustBattleTactics(6, k.field, k.delta);
        EXPECT_EQ(c.BattleTactics, k.expected) << std::hex << k.word << " field " << k.field;
    }
    EXPECT_EQ(c.OwnBattleTactics, 0x11);
    // These reads depend on the last case, which leaves BattleTactics at 0x23: digit 3 for field 0
    // and digit 2 for field 1.
    EXPECT_EQ(roster.GetTacticsField(6, 0), 3);
    EXPECT_EQ(roster.GetTacticsField(6, 1), 2);
}

TEST_F(RosterBattleTest, QueueRemovalKeepsTheOrderAndEndingNeedsAMatch)
{
    CharRecord& c = Add(2);
    roster.PrepareForBattle(2, 0, 0);
    // The entries get the Other values 2000, 2001 and 2002, which identify them once they move.
    for (int n = 0; n < 3; ++n) roster.AppendBattleEvent(2, 2000 + n, 10 + n, 4, n, 3);
    roster.RemoveBattleEvent(2, 5);  // a free entry: nothing moves
    EXPECT_EQ(c.EventQueue[2].Other, 2002);
    roster.RemoveBattleEvent(2, 0);
    EXPECT_EQ(c.EventQueue[0].Other, 2001);
    EXPECT_EQ(c.EventQueue[1].Other, 2002);
    EXPECT_EQ(c.EventQueue[2].Other, -1);

    // Three actions with parameters 20, 21 and 22, all at step 5.
    for (int n = 0; n < 3; ++n) roster.AppendBattleAction(2, 2000, 20 + n, 14, 0, 5);
    // No action has parameter 99, so no step changes. With 21 only the middle action drops to step
    // 0, and it stays in its place in the queue.
    roster.EndBattleActionWithParameter(2, 99);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(c.ActionQueue[n].Step, 5);
    roster.EndBattleActionWithParameter(2, 21);
    EXPECT_EQ(c.ActionQueue[0].Step, 5);
    EXPECT_EQ(c.ActionQueue[1].Step, 0);
    EXPECT_EQ(c.ActionQueue[2].Step, 5);

    // An order is queued first so that the clearing has something to empty.
    roster.QueueBattleOrder(2, 1, 2000);
    roster.ClearBattleOrders(2);
    for (const BattleOrder& order : roster.FighterStateOf(2).PendingOrders) {
        EXPECT_EQ(order.Kind, 0);
        EXPECT_EQ(order.Argument, -1);
    }
}

TEST_F(RosterBattleTest, HarmfulConditionsSpeakTheirGroup)
{
    CBattle battle;
    // With a battle attached to the game, SetCondition can queue a spoken line. The battle is
    // local to this test, so the pointer is taken out again at the end, before the object goes
    // away.
    game.m_pBattle = &battle;
    struct Row {
        int bit, turns, group;
    };
    // The group is the first line number of a condition's lines, and -1 marks a condition that
    // says nothing. The row's position is again the slot in ConditionTurns.
    const Row rows[] = {{CondPoison, 3, 500},       {CondParalysis, 3, 550}, {CondCharm, 3, 450},
                        {CondSilence, 3, 400},      {CondAgilityUp, 6, -1},  {CondAttackUp, 6, -1},
                        {CondMagicDefenseUp, 6, -1}, {CondFloat, 9, -1}};
    CharRecord& c = Add(3);
    c.Sex = 1;
    c.FirstClass = ClassPriest;
    for (int slot = 0; slot < 8; ++slot) {
        // Readying the fighter anew each round empties the queue and ends the previous condition,
        // so entry 0 can only come from this round.
        roster.PrepareForBattle(3, 0, 0);
        roster.SetCondition(3, rows[slot].bit);
        EXPECT_TRUE(c.Flags & rows[slot].bit);
        EXPECT_EQ(c.ConditionTurns[slot], rows[slot].turns);
        const BattleQueueEntry& spoken = c.EventQueue[0];
        if (rows[slot].group < 0) {
            EXPECT_EQ(spoken.Other, -1) << slot;
            continue;
        }
        EXPECT_EQ(spoken.Other, 3);
        EXPECT_EQ(spoken.Parameter, -1);
        EXPECT_EQ(spoken.Type, 6);
        EXPECT_EQ(spoken.Step, 0);
        // A woman's lines are the second six of the group.
        EXPECT_GE(spoken.Value, rows[slot].group + 6) << slot;
        EXPECT_LT(spoken.Value, rows[slot].group + 12) << slot;
    }
    // With dialogue switched off the poison still goes through SetCondition, but no line is
    // queued.
    battle.SetDialogueOn(0);
    roster.PrepareForBattle(3, 0, 0);
    roster.SetCondition(3, CondPoison);
    EXPECT_EQ(c.EventQueue[0].Other, -1);
    // Several bits at once are only set.
    roster.SetCondition(3, CondSilence | CondAttackUp);
    EXPECT_EQ(c.ConditionTurns[3], 0);
    EXPECT_TRUE(c.Flags & CondAttackUp);
    game.m_pBattle = nullptr;
}

TEST_F(RosterBattleTest, CharmCuredEarlyTakesUpTheFirstOrder)
{
    CharRecord& c = Add(4);
    roster.PrepareForBattle(4, 0, 0);
    // A reference into the roster, so every later check reads the current state without fetching
    // it again.
    const FighterState& state = roster.FighterStateOf(4);
    // Old orders are cleared first, so that kinds 3 and 5 always stand at places 0 and 1 when the
    // charm begins.
    auto charmWithOrders = [&] {
        roster.ClearBattleOrders(4);
        roster.QueueBattleOrder(4, 3, 2001);
        roster.QueueBattleOrder(4, 5, 2002);
        roster.SetCondition(4, CondCharm);
    };
    charmWithOrders();
    // The charm goes from 3 turns to 2. Nothing ends, so the result is false.
    EXPECT_FALSE(roster.TickConditions(4));
    EXPECT_EQ(c.ConditionTurns[2], 2);
    // With turns still left, clearing the charm alone also starts the first waiting order: kind 3
    // on 2001 becomes the command and kind 5 moves to the front.
    roster.ClearCondition(4, CondCharm);
    EXPECT_FALSE(c.Flags & CondCharm);
    EXPECT_EQ(state.Command, 3);
    EXPECT_EQ(state.Target, 2001);
    EXPECT_EQ(state.WaitTicks, -1);
    EXPECT_EQ(state.PendingOrders[0].Kind, 5);
    EXPECT_EQ(state.PendingOrders[1].Kind, 0);

    // Run out on its own after three turns: the orders stay.
    charmWithOrders();
    // The counter goes 3, 2, 1, 0, and only the third tick, which ends the charm, returns true.
    EXPECT_FALSE(roster.TickConditions(4));
    EXPECT_FALSE(roster.TickConditions(4));
    EXPECT_TRUE(roster.TickConditions(4));
    EXPECT_FALSE(c.Flags & CondCharm);
    EXPECT_EQ(state.PendingOrders[0].Kind, 3);
    EXPECT_EQ(state.PendingOrders[1].Kind, 5);

    // The cure of the four harmful conditions takes their bits and leaves
    // the counters and the orders.
    charmWithOrders();
    roster.SetCondition(4, CondPoison);
    // Charm is among the four bits, yet the combined call does not start an order as clearing
    // charm alone does. Both counters still read the 3 they were just given.
    roster.ClearCondition(4, CondPoison | CondParalysis | CondCharm | CondSilence);
    EXPECT_EQ(c.Flags & 0xFF0000, 0);
    EXPECT_EQ(c.ConditionTurns[0], 3);
    EXPECT_EQ(c.ConditionTurns[2], 3);
    EXPECT_EQ(state.PendingOrders[0].Kind, 3);
}

TEST_F(RosterBattleTest, InnateFloatNeverEnds)
{
    CharRecord& c = Add(8);
    // The flag has to be set before the fighter is readied, since that is the step which turns it
    // into a float of 9999 turns.
    c.Flags |= CharFlagPermanentFloat;
    EXPECT_TRUE(roster.HasInnateFloat(8));
    roster.PrepareForBattle(8, 0, 0);
    EXPECT_TRUE(c.Flags & CondFloat);
    EXPECT_EQ(c.ConditionTurns[7], 9999);
    // Forced down to the last turn, the counter would run out on the next tick. The tick returns
    // true as for an ending, but the float stays and its counter goes back to 9999.
    c.ConditionTurns[7] = 1;
    EXPECT_TRUE(roster.TickConditions(8));
    EXPECT_TRUE(c.Flags & CondFloat);
    EXPECT_EQ(c.ConditionTurns[7], 9999);
    EXPECT_EQ(c.EventQueue[0].Other, -1);  // no landing event

    // An ordinary float lands with its event.
    c.Flags &= ~CharFlagPermanentFloat;
    EXPECT_FALSE(roster.HasInnateFloat(8));
    // The float bit is still set from before, and without the permanent flag it can now be
    // cleared. The queue was empty, so the landing event takes entry 0 with the character's own
    // index as Other.
    roster.ClearCondition(8, CondFloat);
    EXPECT_FALSE(c.Flags & CondFloat);
    EXPECT_EQ(c.EventQueue[0].Type, 108);
    EXPECT_EQ(c.EventQueue[0].Other, 8);
}

TEST_F(RosterBattleTest, SpecialSkillsByClassAndName)
{
    CharRecord& c = Add(9);
    roster.SetName(9, "Arden");
    c.FirstClass = ClassWarrior;
    c.SecondClass = ClassThief;
    // Cost of each skill for a warrior whose second class is thief, with -1 for a skill this pair
    // of classes does not have.
    const int costs[4] = {20, -1, -1, 30};
    for (int skill = 0; skill < 4; ++skill) EXPECT_EQ(roster.GetSpecialSkillCost(9, skill), costs[skill]) << skill;
    EXPECT_EQ(roster.GetSpecialSkillCost(9, 4), -1);
    // With warrior as both classes, skill 0 costs 10 instead of 20.
    c.SecondClass = ClassWarrior;
    EXPECT_EQ(roster.GetSpecialSkillCost(9, 0), 10);
    // This name overrides the classes: skill 2, refused above, costs 0, and so does number 9,
    // which lies outside the four skills.
    roster.SetName(9, "QUILLFEN");
    EXPECT_EQ(roster.GetSpecialSkillCost(9, 2), 0);
    EXPECT_EQ(roster.GetSpecialSkillCost(9, 9), 0);

    EXPECT_STREQ(CCharRoster::GetSpecialSkillName(1), "分斷敵方隊形");
    EXPECT_STREQ(CCharRoster::GetSpecialSkillName(3), "背後偷襲");
    EXPECT_STREQ(CCharRoster::GetSpecialSkillName(4), "");
    // Classes 0 to 3 map to the skill of the same number, and a class on either side of that range
    // falls back to skill 0.
    const std::pair<int, int> ofClass[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto& [cls, skill] : ofClass) EXPECT_EQ(GetSpecialSkillOfClass(cls), skill) << cls;
}

TEST_F(RosterBattleTest, ClassSetsOfItemCategories)
{
    // Category, then whether warrior, magic user, priest and thief may use it.
    struct Row {
        int category;
        bool allowed[4];
    };
    const Row rows[] = {
        {CategorySmallWeapon, {true, true, true, true}},   {CategoryLargeWeapon, {true, false, false, false}},
        {CategoryPoleWeapon, {true, false, false, true}},  {CategoryBracer, {true, false, false, true}},
        {CategoryAmulet, {false, true, true, false}},      {CategoryMagicMedium, {false, true, true, false}},
        {CategoryMagicPotion, {false, true, true, false}}, {CategoryHealPotion, {true, true, true, true}},
        {CategoryTreasure, {false, false, false, false}},
    };
    CharRecord& c = Add(10);
    for (const Row& row : rows) {
        // An item without usage restrictions is needed, so that the class alone decides the
        // answer.
        const int id = PlainItemOfCategory(items, row.category);
        ASSERT_NE(id, -1) << row.category;
        for (int cls = 0; cls < 4; ++cls) {
            c.FirstClass = cls;
            EXPECT_EQ(roster.CanUseItem(10, id) != 0, row.allowed[cls]) << row.category << " class " << cls;
        }
        // An undecided character can use none of these categories, not even those open to all four
        // classes.
        c.FirstClass = ClassUndecided;
        EXPECT_FALSE(roster.CanUseItem(10, id)) << row.category;
    }
    c.FirstClass = ClassThief;
    const int polearm = PlainItemOfCategory(items, CategoryPoleWeapon);
    // Checked before the arrest, so that the refusal below can come only from the flag.
    EXPECT_TRUE(roster.CanUseItem(10, polearm));
    c.Flags |= CharFlagArrested;
    EXPECT_FALSE(roster.CanUseItem(10, polearm));
}

TEST_F(RosterBattleTest, UsableMagicNeedsItsCostsAndAbilities)
{
    CharRecord& c = Add(11);
    int spell = -1;
    ActionTypeRecord action{};
    // Looks for a spell that costs magic points but no hit points. The loop stops as soon as one
    // is found, which leaves its action record in action for the cost checks below.
    for (int id = 0; id < 446 && spell < 0; ++id) {
        ItemRecord item;
        items.GetItemRecord(item, id);
        if (item.Category != CategoryMagicMedium || item.UseAction[0] < 24) continue;
        items.GetActionType(action, item.UseAction[0]);
        if (action.MPCost > 0 && action.HPCost == 0) spell = id;
    }
    ASSERT_NE(spell, -1);
    const int potion = PlainItemOfCategory(items, CategoryHealPotion);
    items.GetItemRecord(c.Items[0], spell);
    items.GetItemRecord(c.Items[1], potion);
    // High enough that no ability requirement stands in the way until one is raised on purpose.
    for (int32_t& a : c.Ability) a = 999;
    c.MaxHP = c.HP = 10;
    // Exactly the cost is enough; one point less, further down, makes the spell unusable.
    c.MaxMP = c.MP = action.MPCost;
    // The search begins after the slot it is given, so -1 includes slot 0, while starting from 0
    // passes the only spell.
    EXPECT_EQ(roster.FindNextUsableMagic(11, -1), 0);
    EXPECT_EQ(roster.FindNextUsableMagic(11, 0), -1);
    EXPECT_EQ(roster.FindNextUsableMagic(11, 15), -1);
    c.MP = action.MPCost - 1;
    EXPECT_EQ(roster.FindNextUsableMagic(11, -1), -1);
    c.MP = action.MPCost;
    // One more than the character's 999. Only the carried copy of the item changes, so the
    // requirement is read from there and not from the catalogue.
    c.Items[0].AbilityMinimum[1] = 1000;
    EXPECT_EQ(roster.FindNextUsableMagic(11, -1), -1);
    // The other items skip the spell.
    ItemRecord potionRecord;
    items.GetItemRecord(potionRecord, potion);
    // The potion in slot 1 counts only if its first use action is above 23, so the expected result
    // is taken from the catalogue.
    EXPECT_EQ(roster.FindNextUsableItem(11, -1), potionRecord.UseAction[0] > 23 ? 1 : -1);
    EXPECT_EQ(roster.FindFreeItemSlot(11), 2);
}

TEST_F(RosterBattleTest, WeaponKindOnlyOfAWornWeapon)
{
    CharRecord& c = Add(12);
    // With no weapon worn the kind is 0.
    EXPECT_EQ(roster.GetWeaponKind(12), 0);
    items.GetItemRecord(c.Items[0], PlainItemOfCategory(items, CategorySmallWeapon));
    c.Items[0].BattleWordE = 3;
    // Equipment holds the index of a carried item, here slot 0, and the kind is then read from
    // that item's BattleWordE. A negative value there gives 0.
    c.Equipment[PosWeapon] = 0;
    EXPECT_EQ(roster.GetWeaponKind(12), 3);
    c.Items[0].BattleWordE = -2;
    EXPECT_EQ(roster.GetWeaponKind(12), 0);
}
