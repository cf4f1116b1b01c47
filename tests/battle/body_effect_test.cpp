// Rising to float and landing, the escape along the player's side and a
// thief vanishing.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "tests/battle/battle_test.h"

// Plays single body effects step by step, without the full tick, and checks the fighter's lift,
// its flags and the reports sent to the monster that caused them. Stand starts a battle and
// empties the queues, then a test queues one action or event by hand and lets Lifts, SettleSide0
// or its own loop step it to the end. The monster's events are not processed meanwhile, so its
// reports stay in its queue for Reports to read.
class BodyEffectTest : public BattleTest {
protected:
    // The player's side of the given size against one monster.
    void Stand(int members)
    {
        std::vector<int> party{0};
        for (int i = 1; i < members; ++i) {
            run.AddCharacter(i);
            party.push_back(i);
        }
        run.MakeParty(party);
        const int monsters[9] = {1013, -1, -1, -1, -1, -1, -1, -1, -1};
        run.Start(monsters);
        battle.PauseTicks = 0;
        battle.CloseBalloon();
        // Entries left from the start would be stepped along with the test's own and spoil the
        // recorded lifts and reports.
        ClearFightersQueues();
        monster = battle.Formation[1][0];
    }
    // The reports the monster (the cause) got.
    std::vector<int> Reports() const
    {
        std::vector<int> out;
        // The queue is read by position up to the first null and nothing is removed, so a test
        // that plays several effects must empty it in between.
        for (int p = 0; const BattleQueueEntry* e = battle.GetEventEntry(monster, p); ++p) out.push_back(e->Type);
        return out;
    }
    // Steps the fighter's actions until they end; the lifts after each step.
    std::vector<int> Lifts(int id)
    {
        std::vector<int> lifts;
        // The limit of 40 steps ends the loop even if an action never finishes.
        for (int n = 0; battle.GetActionEntry(id, 0) && n < 40; ++n) {
            battle.StepActions(id);
            lifts.push_back(battle.StateOf(id)->Lift);
        }
        return lifts;
    }
    // Event and action steps for the player's side until it is quiet.
    void SettleSide0()
    {
        for (int round = 0; round < 200; ++round) {
            bool busy = false;
            for (int id : battle.Formation[0]) {
                if (id == -1) continue;
                // Events go first, because an event such as the escape's sets off the actions that
                // are stepped after it.
                battle.ProcessEvents(id);
                battle.StepActions(id);
                busy = busy || battle.GetEventEntry(id, 0) || battle.GetActionEntry(id, 0);
            }
            if (!busy) return;
        }
    }
    int monster = -1;
};

TEST_F(BodyEffectTest, AFighterRisesOvershootsAndSettlesThenLands)
{
    Stand(1);
    battle.QueueAction(0, monster, 7, 43, 0, 19);
    const std::vector<int> rise = Lifts(0);
    // Upwards is negative: the fighter climbs to -40, 6 beyond its resting height, and sinks back
    // to -34.
    EXPECT_EQ(*std::min_element(rise.begin(), rise.end()), -40);
    EXPECT_EQ(rise.back(), -34);
    EXPECT_TRUE(roster.Record(0).Flags & CondFloat);
    EXPECT_TRUE(battle.TestBattleFlags(0, BattleFlagFloating));
    EXPECT_EQ(Reports(), std::vector<int>{107});

    // The comma expression queues the landing first and then passes 0, the fighter's id, to Lifts.
    const std::vector<int> landing = Lifts((battle.QueueAction(0, monster, 7, 95, 0, 19), 0));
    // From the second step on the lift may only go towards 0, with no new rise on the way down.
    EXPECT_TRUE(std::is_sorted(landing.begin() + 1, landing.end()));
    EXPECT_EQ(landing.back(), 0);
    EXPECT_FALSE(battle.TestBattleFlags(0, BattleFlagFloating));
}

TEST_F(BodyEffectTest, WithoutAnimationsAFighterFloatsAtOnceAndNoShadowRisesOnTerrain10)
{
    Stand(1);
    battle.SetAnimationOn(0);
    for (int terrain : {0, 10}) {
        battle.Terrain = terrain;
        // The flag is cleared so that the one set on terrain 0 can't be taken for a result of
        // terrain 10.
        battle.ClearBattleFlags(0, BattleFlagFloating);
        while (battle.GetEventEntry(monster, 0)) battle.RemoveEvent(monster, 0);
        battle.QueueAction(0, monster, 7, 43, 0, 19);
        // A list of exactly one lift shows that the whole rise took a single step.
        EXPECT_EQ(Lifts(0), std::vector<int>{-34}) << terrain;
        EXPECT_EQ(battle.TestBattleFlags(0, BattleFlagFloating), terrain != 10) << terrain;
        EXPECT_EQ(Reports(), std::vector<int>{107}) << terrain;
    }
    // The loop leaves terrain 10 in place, so this landing starts without the floating flag and
    // still ends at 0.
    battle.QueueAction(0, monster, 7, 95, 0, 19);
    EXPECT_EQ(Lifts(0), std::vector<int>{0});
}

TEST_F(BodyEffectTest, TheEscapeVanishesTheWholeSideOneAfterAnotherAndTheBattleIsFled)
{
    struct Case {
        int members;
        int fallen;  // a fighter out of the battle in the chain, -1 none
        int animation;
    };
    for (const Case& c : {Case{1, -1, 1}, Case{3, -1, 1}, Case{3, 1, 1}, Case{3, -1, 0}}) {
        run.battle->IsRunning = 0;
        Stand(c.members);
        battle.SetAnimationOn(c.animation);
        // The fallen fighter 1 stands between 0 and 2, so the chain has to pass over it and still
        // reach 2.
        if (c.fallen != -1) roster.Record(c.fallen).Flags |= kFlagOut;
        // Only fighter 0 gets the event; the others must vanish through the chain that it starts.
        ASSERT_TRUE(battle.QueueEvent(0, monster, 7, 62, 0, 0));
        SettleSide0();
        const std::string name = std::to_string(c.members) + " " + std::to_string(c.fallen) + " " + std::to_string(c.animation);
        for (int id = 0; id < c.members; ++id) {
            if (id == c.fallen) continue;
            EXPECT_FALSE(battle.TestBattleFlags(id, BattleFlagBody | BattleFlagShadow)) << name << " " << id;
        }
        EXPECT_EQ(battle.Side0Fled, 1) << name;
        EXPECT_EQ(battle.Side0Count, 0) << name;
        // The monster gets its one report, type 107, only when the escape is animated.
        EXPECT_EQ(Reports(), c.animation ? std::vector<int>{107} : std::vector<int>{}) << name;
        // The steps so far only left the side marked as fled with a count of 0; the tick then ends
        // the battle.
        battle.Tick();
        EXPECT_FALSE(battle.IsRunning) << name;
    }
}

TEST_F(BodyEffectTest, AThiefShrinksAwayAndStaysHidden)
{
    Stand(1);
    battle.QueueAction(0, 0, 7, 103, 0, 5);
    std::vector<int> widths;
    for (int n = 0; battle.GetActionEntry(0, 0) && n < 10; ++n) {
        battle.StepActions(0);
        const DrawEffect& effect = battle.SpriteOf(0)->BodyEffect;
        // Steps that end with the effect in another mode are left out, so the list holds only the
        // doubling from 2 to 16.
        if (effect.Mode == 7) widths.push_back(effect.Param1);
    }
    EXPECT_EQ(widths, (std::vector<int>{2, 4, 8, 16}));
    EXPECT_FALSE(battle.TestBattleFlags(0, BattleFlagBody));
    // The effect is reset at the end, and it is the cleared body flag that keeps the thief hidden.
    EXPECT_EQ(battle.SpriteOf(0)->BodyEffect.Mode, 0);
}
