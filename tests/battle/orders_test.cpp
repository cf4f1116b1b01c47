// The leader's orders and their answers, a new target for a command whose
// target died, and the cursed sword growing with its kills.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/battle/ai_test.h"
#include "tests/battle/battle_test.h"
#include "tests/support/call_log.h"

// Hands the battle hand-made queue entries and reads back what it answers and what it stores.
// Fighter 0 gives the orders, companion 1 receives them, and one monster is the usual target. An
// order goes straight to ObeyOrder, so its answer returns at once, while its effect shows in the
// tactics fields, the pending orders or the command state. The later tests leave orders aside:
// they set a command or queue an action first, then call the retarget or growth step that looks at
// it.
class OrdersTest : public AiTest {
protected:
    void SetUp() override
    {
        AiTest::SetUp();
        Put(0, 0, 0);
        Put(1, 0, 1);
        enemy = Monster(1, 0);
        // 75 lies in the middle band of 60 to 89, so an accepted order is answered 850 wherever a
        // test sets no affinity of its own.
        roster.Record(1).Affinity[0] = 75;
    }
    // The leader's order to the companion.
    int Order(int code, int target = -1, int receiver = 1)
    {
        // The order code travels as the entry's value and the target in its last field, the step.
        // Calling ObeyOrder directly avoids the event queue and gives the answer as the result.
        return battle.ObeyOrder(receiver, BattleQueueEntry{0, kSerial, 94, code, target});
    }
    std::vector<int> Orders(int id)
    {
        // Packs kind and argument into one number for easy comparison. Kind 0 marks a free slot
        // and is skipped; an argument of -1 shows as the kind times 1000, less 1.
        std::vector<int> out;
        for (const BattleOrder& o : battle.StateOf(id)->PendingOrders)
            if (o.Kind != 0) out.push_back(o.Kind * 1000 + o.Argument);
        return out;
    }
    // Clears through the roster what Orders reads through the battle's state; for a companion both
    // lead to the same slots.
    void ClearOrders(int id) { roster.ClearBattleOrders(id); }
    int enemy = kNone;
};

TEST_F(OrdersTest, TheAnswerFollowsTheAffinityUnlessCharmed)
{
    struct Case {
        // The pairs stand on both sides of each limit: 90 and 60 still belong to the better
        // answer, 89 and 59 no longer do.
        int affinity, answer;
    } const cases[] = {{99, 800}, {90, 800}, {89, 850}, {60, 850}, {59, 900}, {-1, 900}};
    for (const Case& k : cases) {
        roster.Record(1).Affinity[0] = k.affinity;
        EXPECT_EQ(Order(78), k.answer) << k.affinity;
    }
    EXPECT_EQ(TacticsField(roster.Record(1).BattleTactics, 2), 1);
    // The loop left the affinity at -1, hence 900. The order is carried out all the same: field 2
    // goes back to 0 and field 3 is set.
    EXPECT_EQ(Order(79), 900);
    EXPECT_EQ(TacticsField(roster.Record(1).BattleTactics, 2), 0);
    EXPECT_EQ(TacticsField(roster.Record(1).BattleTactics, 3), 1);

    // Charmed: every order is ignored.
    roster.Record(1).Flags |= CondCharm;
    for (int code : {78, 80, 83}) EXPECT_EQ(Order(code, enemy), 450) << code;
    // Order 78 would have moved the setting back to field 2, so field 3 still being 1 shows that
    // the charmed companion changed nothing.
    EXPECT_EQ(TacticsField(roster.Record(1).BattleTactics, 3), 1);
    EXPECT_TRUE(Orders(1).empty());
    EXPECT_NE(battle.StateOf(1)->Command, BattleCommandFlee);

    // A monster obeys with its fixed answer and keeps no orders.
    EXPECT_EQ(Order(78, -1, enemy), 850);
    // A monster keeps its tactics in its own slot, not in a roster record.
    EXPECT_EQ(TacticsField(battle.Monsters.Slot(enemy)->Tactics, 2), 1);
    EXPECT_EQ(Order(80, 0, enemy), 850);
    // Neither a monster nor the scene has pending orders, so queueing one is answered with -1.
    EXPECT_EQ(battle.QueueOrderFor(enemy, 1, 0), -1);
    EXPECT_EQ(battle.QueueOrderFor(PARTICIPANT_SCENE, 1, 0), -1);
}

TEST_F(OrdersTest, AttackAndSkillOrdersFillTheFreeSlotsMagicOrdersNeedASpell)
{
    const int attack = BattleCommandAttack * 1000 + enemy;
    // Takes one of the three slots beforehand; the attack order then fills the two that are left
    // and keeps the first.
    roster.QueueBattleOrder(1, BattleCommandDefend, -1);
    EXPECT_EQ(Order(80, enemy), 850);
    EXPECT_EQ(Orders(1), (std::vector<int>{BattleCommandDefend * 1000 - 1, attack, attack}));
    // Full: answered 950, nothing overwritten.
    EXPECT_EQ(Order(82, enemy), 950);
    // The slots are still full here, yet the answer is 1000 and not 950: the search for a spell
    // comes before the search for a free slot.
    EXPECT_EQ(Order(81, -1), 1000);  // no spell at all
    EXPECT_EQ(Orders(1), (std::vector<int>{BattleCommandDefend * 1000 - 1, attack, attack}));

    ClearOrders(1);
    EXPECT_EQ(Order(82, enemy), 850);
    EXPECT_EQ(Orders(1), (std::vector<int>(3, BattleCommandSkill * 1000 + enemy)));

    // Only a healing spell: accepted on an ally, refused on an enemy.
    ClearOrders(1);
    Give(1, 4, 75, true);
    EXPECT_EQ(Order(81, enemy), 1000);
    EXPECT_TRUE(Orders(1).empty());
    EXPECT_EQ(Order(81, 0), 850);
    EXPECT_EQ(Orders(1), (std::vector<int>{BattleCommandMagic * 1000 + 0}));
    EXPECT_EQ(Order(81, -1), 850);  // any spell will do without a target
    // The second item brings a spell that is accepted against an enemy, so the order refused above
    // now goes through and the slots end up full.
    Give(1, 5, 59, true);
    EXPECT_EQ(Order(81, enemy), 850);
    EXPECT_EQ(Orders(1).size(), 3u);
    EXPECT_EQ(Order(81, enemy), 950);
}

TEST_F(OrdersTest, TheFleeOrderPlansTheFlightAtTheNextDecision)
{
    // A running attack with 40 ticks to wait gives the flee order something to replace: the
    // command changes and the wait is dropped at once, but action and target are chosen only by
    // DecideCommand.
    battle.SetCommandState(1, BattleCommandAttack, enemy, ActionAttack, -1, 2);
    battle.SetWaitTicks(1, 40);
    EXPECT_EQ(Order(84), 850);
    EXPECT_EQ(battle.StateOf(1)->Command, BattleCommandFlee);
    EXPECT_EQ(battle.StateOf(1)->WaitTicks, kNone);
    battle.DecideCommand(1);
    EXPECT_EQ(battle.StateOf(1)->ActionType, ActionFlee);
    EXPECT_EQ(battle.StateOf(1)->Target, PARTICIPANT_SCENE);
    EXPECT_GE(battle.StateOf(1)->WaitTicks, 5);
}

TEST_F(OrdersTest, OnlyAreaCommandsMoveToANewTarget)
{
    const int other = Monster(1, 1);
    Give(1, 3, 42);  // an item whose blow sweeps the area
    Give(1, 4, 37);
    struct Case {
        const char* what;
        // The argument is the slot of the item used, 3 or 4 as given above, and kNone for the
        // fighter's own skills. kept is the result expected of RetargetAreaCommand.
        int command, actionType, argument, kept;
    } const cases[] = {
        {"split", BattleCommandSkill, 99, kNone, 1},
        {"charge", BattleCommandSkill, 96, kNone, 0},
        {"plain attack", BattleCommandAttack, ActionAttack, kNone, 0},
        {"sweeping item", BattleCommandAttack, 16, 3, 1},
        {"single blade", BattleCommandAttack, 15, 4, 0},
        {"sweeping item as an order", BattleCommandOrder, 16, 3, 0},
    };
    for (const Case& k : cases) {
        battle.SetCommandState(1, k.command, enemy, k.actionType, k.argument, 2);
        EXPECT_EQ(battle.RetargetAreaCommand(1), k.kept) << k.what;
        const int target = battle.GetTarget(1);
        // Both monsters stand, so a moved command may pick either of them; one that is not moved
        // must keep its old target.
        EXPECT_TRUE(k.kept ? target == enemy || target == other : target == enemy) << k.what;
    }
    // With nobody left on that side the command is dropped, not aimed at -1.
    Empty();
    // Only the companion is put back, which leaves the enemy side without a candidate.
    Put(1, 0, 1);
    battle.SetCommandState(1, BattleCommandSkill, enemy, 99, kNone, 2);
    EXPECT_EQ(battle.RetargetAreaCommand(1), 0);
    EXPECT_EQ(battle.GetTarget(1), enemy);
    // Through the event step: the command ends and the companion decides again.
    Clear();
    // Event 109 is the news of a death, the same one a dying monster sends to the others in the
    // reaction tests.
    battle.QueueEvent(1, enemy, kSerial, 109, 0, 0);
    battle.ProcessEvents(1);
    EXPECT_EQ(battle.StateOf(1)->Command, BattleCommandNone);
    EXPECT_EQ(battle.GetTarget(1), kNone);
    EXPECT_EQ(battle.StateOf(1)->WaitTicks, kNone);
}

TEST_F(OrdersTest, TheCursedSwordGrowsOnPlainStrikesUpToItsLastStage)
{
    ItemRecord sword;
    run.items.GetItemRecord(sword, 402);
    // The sword's first use action is also its stage: it starts at 14 and ends at 22, eight steps
    // later.
    ASSERT_EQ(sword.UseAction[0], 14);
    for (int id : {0, 1}) {
        roster.Record(id).Items[2] = sword;
        roster.Record(id).Equipment[PosWeapon] = 2;
    }
    auto stage = [&](int id) { return roster.Record(id).Items[2].UseAction[0]; };
    auto messages = [] {
        std::vector<std::string> out;
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind("ShowMessage", 0) == 0) out.push_back(call);
        return out;
    };
    // Kills with other actions never make it grow.
    battle.QueueAction(0, enemy, kSerial, 16, 0, 0);
    // The plain strike carries another serial than the kills reported below. Growth must look up
    // the action by its serial, find the type 16 action and refuse.
    battle.QueueAction(0, enemy, kSerial + 1, ActionAttack, 0, 0);
    // At one chance in six, a hundred kills without growth would come about by luck once in some
    // 80 million runs.
    for (int n = 0; n < 100; ++n) battle.CursedSwordGrows(0, kSerial);
    EXPECT_EQ(stage(0), 14);

    // The plain strike's kills: one in six grows it, eight times at most.
    battle.QueueAction(0, enemy, kSerial, ActionAttack, 0, 0);
    testing_support::CallLog().clear();
    int kills = 0;
    // The limit of 1000 ends the loop if the sword never reaches its last stage.
    while (stage(0) < 22 && kills < 1000) {
        battle.CursedSwordGrows(0, kSerial);
        ++kills;
    }
    EXPECT_EQ(stage(0), 22);
    // Eight steps at one in six take 48 kills on average, so 20 is a loose lower bound that a much
    // too frequent growth would miss.
    EXPECT_GT(kills, 20);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "ShowMessage(確定|妖刀村雨刀身的光芒好像變暗淡了．．．)",
                              "ShowMessage(確定|妖刀村雨刀身的光芒開始泛出紫黑的血色了)",
                              "ShowMessage(確定|妖刀村雨的刀身漸漸變成紅黑色了．．．)",
                              "ShowMessage(確定|妖刀村雨的紅黑色愈來愈濃了)",
                              "ShowMessage(確定|妖刀村雨的刀身幾乎變成漆黑了。)",
                              "ShowMessage(確定|妖刀村雨變得愈來愈黑了)",
                              "ShowMessage(確定|妖刀村雨的刀身黑得好像會把人捲進去。)",
                              "ShowMessage(確定|妖刀村雨閃耀異樣的光芒!)",
                          }));
    // At stage 22 further kills change neither the stage nor the message log.
    for (int n = 0; n < 100; ++n) battle.CursedSwordGrows(0, kSerial);
    EXPECT_EQ(stage(0), 22);
    EXPECT_EQ(messages().size(), 8u);

    // A companion's sword grows without a word; a monster has none.
    battle.QueueAction(1, enemy, kSerial, ActionAttack, 0, 0);
    testing_support::CallLog().clear();
    for (int n = 0; n < 200; ++n) battle.CursedSwordGrows(1, kSerial);
    EXPECT_GT(stage(1), 14);
    EXPECT_TRUE(messages().empty());
    battle.CursedSwordGrows(enemy, kSerial);
}
