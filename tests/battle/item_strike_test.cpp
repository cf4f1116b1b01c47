// The strikes items give their bearers: every type sends its events and
// ends, the costs with and without the 1-HP rule, the orbs' side strike,
// the vanishing chain along a formation, the burst and banishment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/battle/battle_test.h"

namespace {

// A carried item whose battle use-action is the given one.
ItemRecord StrikeItem(int useAction)
{
    ItemRecord item{};
    item.Id = 310;
    item.Category = CategorySpecialThing;
    // Entries other than the first end as -1, so the item offers a single use-action, the one
    // whose costs the strike is charged with.
    for (int32_t& use : item.UseAction) use = -1;
    item.UseAction[0] = useAction;
    item.Chance = 100;
    return item;
}

}  // namespace

// Fixture with the player, a companion and monsters in cells 0, 4 and 6. Only the pieces a case
// needs are stepped, so events stay in their receivers' queues, where they can be read.
class ItemStrikeTest : public FightTest {
protected:
    ItemStrikeTest()
    {
        const int monsters[9] = {1013, kNone, kNone, kNone, 1013, kNone, 1013, kNone, kNone};
        Stand(monsters);
        // Monsters get 500 HP and the player 200 HP and MP, well above the costs used here, so
        // nobody falls unless a case lowers the HP itself.
        for (int id : battle.Formation[1])
            if (id != -1) battle.Monsters.Slot(id)->HP = battle.Monsters.Slot(id)->MaxHP = 500;
        roster.Record(0).HP = roster.Record(0).MaxHP = 200;
        roster.Record(0).MP = roster.Record(0).MaxMP = 200;
    }
    // The player strikes the monster in cell 0 with the item in slot 0.
    void Strike(int type, int step, int useAction = 37)
    {
        // The item must be in slot 0 before the action is queued, since the plan noted next points
        // at that slot and not at an item of its own.
        roster.Record(0).Items[0] = StrikeItem(useAction);
        battle.NotePlannedItem(0, 0);
        battle.QueueAction(0, Cell(0), kSerial, type, 0, step);
    }
    // The event types each fighter (and the two groups) got.
    std::vector<std::pair<int, int>> Sent() const
    {
        // Pairs come out in a fixed order: player, companion, the two groups, then the monsters by
        // cell. The player and companion are included so that an event sent to the wrong side
        // shows up in a comparison.
        std::vector<std::pair<int, int>> sent;
        std::vector<int> ids = {0, 1, PARTICIPANT_GROUP_UNDER, PARTICIPANT_GROUP_OVER};
        for (int id : battle.Formation[1])
            if (id != -1) ids.push_back(id);
        for (int id : ids)
            for (const auto& e : Events(id)) sent.push_back({id, e[0]});
        return sent;
    }
    // Steps the performer until it has sent its events, which are returned;
    // then, everyone else quiet, until it ends.
    std::vector<std::pair<int, int>> RunStrike()
    {
        // Only the player's actions are stepped and no events are processed, so whatever the
        // strike sends stays queued. The loop also ends if the action goes away without sending,
        // and after eight calls in case it does neither.
        for (int call = 0; call < 8 && Sent().empty() && battle.GetActionEntry(0, 0); ++call) battle.StepActions(0);
        // The list has to be copied before the queues are emptied below.
        const auto sent = Sent();
        // The other fighters are emptied completely, but the player loses only its events: its own
        // action must survive to be run to its end.
        for (const auto& side : battle.Formation)
            for (int id : side)
                if (id != -1 && id != 0) ClearQueues(id);
        ClearQueues(PARTICIPANT_GROUP_UNDER);
        ClearQueues(PARTICIPANT_GROUP_OVER);
        while (battle.GetEventEntry(0, 0)) battle.RemoveEvent(0, 0);
        Finish(0, 8);
        return sent;
    }
};

TEST_F(ItemStrikeTest, EveryStrikeSendsItsEventsAndFinishesWithAnimationsOnAndOff)
{
    // A receiver of 0 stands for the monster in cell 0, whose id is looked up when the case runs;
    // other values are the group participants themselves. So {15, 2, 37, 0, 41} expects event 41
    // at that monster, and {37, 4, 37, under, 50} expects event 50 at the lower group.
    struct Case {
        int type, step, useAction, receiver, event;
    };
    const int under = PARTICIPANT_GROUP_UNDER, over = PARTICIPANT_GROUP_OVER;
    const Case cases[] = {
        {15, 2, 37, 0, 41}, {16, 2, 37, 0, 42}, {17, 2, 37, 0, 43}, {18, 2, 37, 0, 44},
        {19, 2, 37, over, 45}, {20, 2, 37, 0, 66}, {21, 2, 37, 0, 55}, {22, 4, 37, 0, 39},
        {23, 4, 37, 0, 40}, {32, 4, 37, 0, 40}, {25, 3, 37, 0, 46}, {27, 2, 37, 0, 48},
        {28, 2, 95, 0, 49}, {34, 3, 37, over, 52}, {35, 2, 37, over, 53}, {36, 2, 37, over, 54},
        {37, 4, 37, under, 50},
    };
    for (int animation : {1, 0}) {
        battle.SetAnimationOn(animation);
        for (const Case& c : cases) {
            Clear();
            // Restored for each case so that costs don't add up: record 37 alone takes 10 HP a
            // strike.
            roster.Record(0).HP = 200;
            Strike(c.type, c.step, c.useAction);
            const int receiver = c.receiver == 0 ? Cell(0) : c.receiver;
            // The whole list is compared, so a second event, or one at another fighter or group,
            // fails the case too.
            EXPECT_EQ(RunStrike(), (std::vector<std::pair<int, int>>{{receiver, c.event}})) << c.type;
            EXPECT_TRUE(Actions(0).empty()) << c.type;
        }
    }
    // The earth orb and the holy emblem strike every standing opponent.
    for (int type : {26, 28}) {
        Clear();
        // The use-action matters as well as the type: type 28 with record 95 sent one event in the
        // table above, while with 96 it reaches all three monsters.
        Strike(type, type == 26 ? 3 : 2, 96);
        const auto sent = RunStrike();
        EXPECT_EQ(sent.size(), 3u) << type;
        for (const auto& s : sent) EXPECT_EQ(s.second, type == 26 ? 47 : 49) << type;
    }
}

TEST_F(ItemStrikeTest, CostsKeepOneHPExceptForTheGroupStrikes)
{
    roster.Record(0).HP = 5;
    Strike(15, 2);  // record 37 costs 10 HP
    RunStrike();
    // 5 HP less a cost of 10 would fall below zero; this type of strike stops at 1.
    EXPECT_EQ(roster.Record(0).HP, 1);

    Clear();
    roster.Record(0).HP = 5;
    // The same record and the same 5 HP, but type 37 may take the last point.
    Strike(37, 4, 37);
    // One step is enough to charge the cost and to queue the striker's fall, action 93, which must
    // be there exactly once.
    battle.StepActions(0);
    EXPECT_EQ(roster.Record(0).HP, 0);
    const Entries actions = Actions(0);
    EXPECT_EQ(std::count_if(actions.begin(), actions.end(), [](const std::vector<int>& a) { return a[0] == 93; }), 1);
    // A striker at 0 HP still delivers its strike: one event goes out.
    EXPECT_EQ(RunStrike().size(), 1u);
}

// The group strikes fall on the side opposite the striker: the party's
// firearms and rockets on every monster, a monster's on the party.
TEST_F(ItemStrikeTest, AGroupStrikeFallsOnTheSideOppositeItsStriker)
{
    struct Case {
        int striker;  // 0: the player, 1: the monster in cell 0
        int item;
        int type;
        int step;
    };
    const Case cases[] = {
        {0, 188, 36, 2}, {0, 251, 34, 3}, {0, 329, 37, 4}, {0, 377, 35, 2}, {1, 329, 37, 4}, {1, 377, 35, 2},
    };
    const int kHP = 200, kMonsterHP = 500;
    for (int animation : {1, 0}) {
        battle.SetAnimationOn(animation);
        for (const Case& c : cases) {
            const std::string name = std::to_string(c.item) + (c.striker ? " by a monster" : "") +
                                     (animation ? "" : " without animation");
            Clear();
            for (int id : {0, 1}) {
                roster.Record(id).HP = roster.Record(id).MaxHP = kHP;
                roster.Record(id).MP = roster.Record(id).MaxMP = kHP;
                roster.Record(id).AttackPower = 80;
            }
            for (int id : battle.Formation[1])
                if (id != kNone) battle.Monsters.Slot(id)->HP = battle.Monsters.Slot(id)->MP = kMonsterHP;
            // The costs are read from the item's own first use-action, so the expected HP and MP
            // below follow the item data instead of being fixed here.
            ItemRecord item;
            run.items.GetItemRecord(item, c.item);
            ActionTypeRecord cost;
            run.items.GetActionType(cost, item.UseAction[0]);
            const int striker = c.striker ? Cell(0) : 0;
            const int target = c.striker ? 0 : Cell(0);
            // A monster holds just the item's id, whereas a character's slot takes the full
            // record. The plan is noted as slot 0 for both.
            if (c.striker)
                battle.Monsters.Slot(striker)->HeldItems[0] = c.item;
            else
                roster.Record(0).Items[0] = item;
            battle.NotePlannedItem(striker, 0);
            battle.QueueAction(striker, target, kSerial, c.type, 0, c.step);

            // Everyone steps, the groups too, until all is quiet; the chain
            // hits are counted as they come.
            std::map<int, int> hits;
            // The groups must be stepped with the fighters, because a group strike sends its event
            // to a group participant first and the hits on the single fighters come from there.
            std::vector<int> ids = {PARTICIPANT_GROUP_UNDER, PARTICIPANT_GROUP_OVER};
            for (const auto& side : battle.Formation)
                for (int id : side)
                    if (id != kNone) ids.push_back(id);
            auto busy = [&] {
                return std::any_of(ids.begin(), ids.end(), [&](int id) {
                    return battle.GetEventEntry(id, 0) || battle.GetActionEntry(id, 0);
                });
            };
            // The limit keeps a strike that never settles from hanging the test; the assertion
            // after the loop then reports it.
            for (int round = 0; busy() && round < 600; ++round) {
                for (int id : ids) {
                    // Counted before the events are processed, since processing takes them off the
                    // queue. The comparison adds 1 for an event 56 and 0 for others.
                    for (const auto& e : Events(id)) hits[id] += e[0] == 56;
                    battle.ProcessEvents(id);
                    battle.StepActions(id);
                }
                if (battle.SceneOverlayMode != 0) battle.DrawBattleScene(&frame);
            }
            ASSERT_FALSE(busy()) << name;

            // The striker pays the cost but isn't hit by its own strike, so its HP is known
            // exactly: a cost of 10 would leave the player at 190 or a monster at 490.
            const int strikerHP = (c.striker ? kMonsterHP : kHP) - cost.HPCost;
            for (int id : {0, 1}) {
                const bool struck = c.striker;
                // Exactly one hit each: none may be skipped or struck twice. A fighter that never
                // got an event has no entry yet, and the lookup gives 0.
                EXPECT_EQ(hits[id], struck ? 1 : 0) << name << " " << id;
                if (struck)
                    EXPECT_LT(roster.Record(id).HP, kHP) << name << " " << id;
                else
                    EXPECT_EQ(roster.Record(id).HP, id == 0 ? strikerHP : kHP) << name << " " << id;
            }
            // When a monster strikes, the player's MP must stay untouched at 200.
            EXPECT_EQ(roster.Record(0).MP, kHP - (c.striker ? 0 : cost.MPCost)) << name;
            for (int id : battle.Formation[1]) {
                if (id == kNone) continue;
                const bool struck = !c.striker;
                EXPECT_EQ(hits[id], struck ? 1 : 0) << name << " " << id;
                if (struck)
                    EXPECT_LT(battle.Monsters.Slot(id)->HP, kMonsterHP) << name << " " << id;
                else
                    EXPECT_EQ(battle.Monsters.Slot(id)->HP, id == striker ? strikerHP : kMonsterHP) << name;
            }
            EXPECT_TRUE(Actions(striker).empty()) << name;
        }
    }
}

TEST_F(ItemStrikeTest, TheEarthOrbEndsTwoStepsAfterItsStrike)
{
    // Starting at step 3, the second call sends the events, the third leaves the action queued and
    // the fourth removes it.
    Strike(26, 3, 94);
    battle.StepActions(0);
    battle.StepActions(0);
    ASSERT_FALSE(Events(Cell(0)).empty());
    battle.StepActions(0);
    EXPECT_FALSE(Actions(0).empty());
    battle.StepActions(0);
    EXPECT_TRUE(Actions(0).empty());
}

TEST_F(ItemStrikeTest, TheVanishingStrikeRunsAlongTheFormationWhileTheAttackerLives)
{
    // Cell 0 empty: the strike aimed at cell 6 starts at cell 4.
    const int first = Cell(4), second = Cell(6);
    battle.Formation[1][0] = kNone;
    roster.Record(0).Items[0] = StrikeItem(37);
    battle.NotePlannedItem(0, 0);
    battle.QueueAction(0, second, kSerial, 23, 0, 4);
    EXPECT_EQ(RunStrike(), (std::vector<std::pair<int, int>>{{first, 40}}));

    Clear();
    // Type 2 at step 8 is the reaction event 40 gives its receiver, queued here by hand. When it
    // finishes, the struck monster itself passes event 40 to the next one, still naming the player
    // as the attacker and keeping the serial.
    battle.QueueAction(first, 0, kSerial, 2, 0, 8);
    Finish(first);
    EXPECT_EQ(Events(second), (Entries{{40, 0, kSerial, 0, -1}}));
    // Only this exact entry is counted below, so other events in the player's queue don't disturb
    // the result. It must be absent while the chain goes on and present once when it stops.
    const std::vector<int> report{102, first, kSerial, -1, -1};
    Entries told = Events(0);
    EXPECT_EQ(std::count(told.begin(), told.end(), report), 0);

    // The attacker fallen: the chain stops and reports.
    Clear();
    // Set after the queues are cleared and before the reaction runs, so the same reaction now
    // finds its attacker at 0 HP.
    roster.Record(0).HP = 0;
    battle.QueueAction(first, 0, kSerial, 2, 0, 8);
    Finish(first);
    EXPECT_TRUE(Events(second).empty());
    told = Events(0);
    EXPECT_EQ(std::count(told.begin(), told.end(), report), 1);
}

TEST_F(ItemStrikeTest, AVanishingStrikeAtAnEmptySideGoesStraightToItsEnd)
{
    Strike(23, 4);
    battle.StepActions(0);
    battle.StepActions(0);
    // The side is emptied between two steps, after the strike has begun but before it picks whom
    // to hit.
    for (int32_t& cell : battle.Formation[1]) cell = kNone;
    battle.StepActions(0);
    // The action is still queued but has jumped to step 0; the next call removes it, and the
    // player's body flag must be on by then.
    EXPECT_EQ(battle.GetActionEntry(0, 0)->Step, 0);
    battle.StepActions(0);
    EXPECT_TRUE(Actions(0).empty());
    EXPECT_TRUE(battle.TestBattleFlags(0, BattleFlagBody));
}

TEST_F(ItemStrikeTest, TheBurstSitsHigherOnALargeMonsterAndBanishmentWithoutAnimationIsAtOnce)
{
    MonsterSlot& slot = *battle.Monsters.Slot(Cell(0));
    for (int shadow : {0, 5}) {
        Clear();
        // Replaces only the shadow class bits and keeps the rest of the word. Class 0 leaves the
        // overlay at offset 0, class 5 moves it by -30 on both axes.
        slot.KindWord = (slot.KindWord & ~kShadowClassMask) | shadow;
        battle.QueueAction(Cell(0), 0, kSerial, 1, 0, 11);
        battle.StepActions(Cell(0));
        EXPECT_EQ(battle.SpriteOf(Cell(0))->OverlaySheet, 8231);
        EXPECT_EQ(battle.SpriteOf(Cell(0))->LayerOffset[0], shadow ? -30 : 0);
        EXPECT_EQ(battle.SpriteOf(Cell(0))->LayerOffset[1], shadow ? -30 : 0);
    }

    Clear();
    battle.SetAnimationOn(0);
    battle.QueueAction(Cell(4), 0, kSerial, 8, 0, 17);
    // With animation off, a single step both marks the monster as out and reports event 102 to the
    // player.
    battle.StepActions(Cell(4));
    EXPECT_TRUE(battle.TestFlags(Cell(4), kFlagOut));
    EXPECT_EQ(Events(0), (Entries{{102, Cell(4), kSerial, 0, 0}}));
}

// A bearer alone against a monster that can't move: the group strike's cost
// takes its last HP.
class ItemStrikeAloneTest : public FightTest, public testing::WithParamInterface<int> {};

// Runs a real battle from a command instead of a hand-queued action, so that the cost, the fall
// and the end of the battle are checked together.
TEST_P(ItemStrikeAloneTest, ABearerKilledByItsStrikesCostFallsOnceAndTheBattleIsLost)
{
    const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    Stand(monsters, false);
    battle.SetAnimationOn(GetParam());
    MonsterSlot& monster = *battle.Monsters.Slot(Cell(0));
    monster.HP = monster.MaxHP = 500;
    // The monster can't act, so nothing but the strike's cost can take the player's 10 HP.
    monster.Flags |= CondParalysis;
    roster.Record(0).HP = 10;
    roster.Record(0).Items[0] = StrikeItem(43);  // costs 20 HP
    run.commands.push_back({0, BattleCommand{BattleCommandAttack, Cell(0), 37, 0}});
    int deaths = 0;
    bool dying = false;
    bool emptiedByTheStrike = false;  // the strike ran in the step the HP ran out
    // The tick limit ends the loop if the battle never does; the IsRunning check below then fails.
    while (battle.IsRunning && run.tick < 2000) {
        // Taken before the step, to recognise the one step in which the HP goes from above 0 to 0.
        const int hp = roster.Record(0).HP;
        run.Step();
        const Entries actions = Actions(0);
        if (hp > 0 && roster.Record(0).HP == 0)
            emptiedByTheStrike = std::any_of(actions.begin(), actions.end(), [](const std::vector<int>& a) { return a[0] == 37; });
        const bool now = std::any_of(actions.begin(), actions.end(), [](const std::vector<int>& a) { return a[0] == 93; });
        // Counts the beginnings of action 93, not the steps it lasts: seen in five steps running
        // it adds 1, and it adds another only if it returns after a step without it.
        deaths += now && !dying;
        dying = now;
    }
    EXPECT_TRUE(emptiedByTheStrike);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(roster.Record(0).HP, 0);
    EXPECT_FALSE(battle.IsRunning);
    EXPECT_EQ(run.world.LastBattleResult, BattleResultDefeat);
}

// The parameter is the animation setting, so the battle is fought once with animations and once
// without.
INSTANTIATE_TEST_SUITE_P(AnimationsOnAndOff, ItemStrikeAloneTest, testing::Values(1, 0));
