// The attack, the hit reactions, the display reactions and the steps every
// script shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "tests/battle/battle_test.h"

// Steps single action scripts call by call and checks what each call leaves: body offset, effect
// mode, sounds, flags and events. A test queues an action at a chosen step, so it can begin in the
// middle of a script or at its last call. StepActions returns false once the fighter has no action
// left, and the events in the other fighters' queues are the script's reports. Clear empties the
// queues between the parts of a test, which otherwise share positions, HP and flags.
class ReactionsTest : public FightTest {
protected:
    ReactionsTest()
    {
        const int monsters[9] = {1013, 1024, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        monster = Cell(0);
        // With 100 as the maximum, an HP value is also its percentage, which the recovery test
        // further down uses.
        for (int id : {0, 1}) roster.Record(id).HP = roster.Record(id).MaxHP = 100;
        battle.Monsters.Slot(monster)->HP = battle.Monsters.Slot(monster)->MaxHP = 100;
        battle.SetDialogueOn(0);
    }
    const int* Offset(int id) { return battle.StateOf(id)->BodyOffset; }
    int monster = -1;
};

TEST_F(ReactionsTest, TheAttackStrikesWaitsForTheOthersAndFinishes)
{
    // Target gone from its cell: no sound, no event, the command ends.
    battle.Formation[1][0] = -1;
    // The command state is set along with the action so that the test can see the script end the
    // command too.
    battle.SetCommandState(0, BattleCommandAttack, monster, 14, -1, 2);
    battle.QueueAction(0, monster, kSerial, 14, -1, 2);
    EXPECT_FALSE(battle.StepActions(0));
    EXPECT_TRUE(run.screen.effects.empty());
    EXPECT_TRUE(Events(monster).empty());
    EXPECT_EQ(battle.StateOf(0)->Command, BattleCommandNone);

    // Back in its cell the monster counts as present again, and the same action now sends its blow
    // as event 55.
    battle.Formation[1][0] = monster;
    battle.QueueAction(0, monster, kSerial, 14, -1, 2);
    EXPECT_TRUE(battle.StepActions(0));
    EXPECT_EQ(Events(monster), (Entries{{55, 0, kSerial, -1, -1}}));
    EXPECT_EQ(run.screen.effects.size(), 1u);
    EXPECT_EQ(battle.StateOf(0)->Pose, 1);
    // Step 1 holds while the monster has its event.
    for (int n = 0; n < 3; ++n) {
        battle.StepActions(0);
        // The last value of an action is its step. It stays at 1 because the blow's event still
        // lies unprocessed in the monster's queue.
        EXPECT_EQ(Actions(0)[0][4], 1);
    }
    Clear();
    // Clear has removed that event, so step 1 now passes to 0, and the next call ends the script
    // and restores the pose.
    battle.QueueAction(0, monster, kSerial, 14, -1, 1);
    battle.StepActions(0);
    EXPECT_EQ(Actions(0)[0][4], 0);
    EXPECT_FALSE(battle.StepActions(0));
    EXPECT_EQ(battle.StateOf(0)->Pose, 0);
}

TEST_F(ReactionsTest, ALightHitShakesSoundsShowsItsNumberAndReports)
{
    // Step 5 gives five shaking calls. The sound comes with the second call and the damage number
    // with the third.
    battle.QueueAction(monster, 0, kSerial, 85, 0, 5);
    const int offsets[5][2] = {{-1, 2}, {0, -2}, {1, 2}, {-2, -1}, {2, 1}};
    for (int call = 0; call < 5; ++call) {
        battle.StepActions(monster);
        EXPECT_EQ(Offset(monster)[0], offsets[call][0]);
        EXPECT_EQ(Offset(monster)[1], offsets[call][1]);
        EXPECT_EQ(run.screen.effects.size(), call >= 1 ? 1u : 0u) << call;
        // Action 91 is the damage number. It may stand beside the hit or, once the hit has ended,
        // alone in the queue, so both forms count.
        const bool number = Actions(monster).size() > 1 || (Actions(monster).size() == 1 && Actions(monster)[0][0] == 91);
        EXPECT_EQ(number, call >= 2) << call;
    }
    Clear();
    // Starting at step 0 goes straight to the last call, the one that sends the report to the
    // attacker.
    battle.QueueAction(monster, 0, kSerial, 85, 0, 0);
    battle.StepActions(monster);
    EXPECT_EQ(Events(0), (Entries{{101, monster, kSerial, 0, 0}}));
    // The target fell: 103. Parameter -1: no report.
    Clear();
    battle.Monsters.Slot(monster)->HP = 0;
    battle.QueueAction(monster, 0, kSerial, 85, 0, 0);
    battle.StepActions(monster);
    // The death starts in the same step and tells everyone.
    EXPECT_EQ(Events(0), (Entries{{103, monster, kSerial, 0, 0}, {109, monster, battle.DecisionSerial - 1, 0, 0}}));
    EXPECT_EQ(Actions(monster)[0][0], 93);
    Clear();
    battle.Monsters.Slot(monster)->HP = 100;
    battle.QueueAction(monster, 0, -1, 86, 0, 0);
    battle.StepActions(monster);
    EXPECT_TRUE(Events(0).empty());
}

TEST_F(ReactionsTest, ACriticalHitThrowsTheFighterAwayFromTheEnemy)
{
    // Each side is thrown along its own diagonal, side 0 towards (-8, 8) and the monster towards
    // (8, -8). The fourth call reaches that offset and two more bring the body back to 0.
    for (const auto& [id, x, y] : {std::tuple{0, -8, 8}, std::tuple{monster, 8, -8}}) {
        battle.QueueAction(id, id == 0 ? monster : 0, kSerial, 86, 0, 5);
        for (int call = 0; call < 4; ++call) battle.StepActions(id);
        EXPECT_EQ(Offset(id)[0], x);
        EXPECT_EQ(Offset(id)[1], y);
        battle.StepActions(id);
        battle.StepActions(id);
        EXPECT_EQ(Offset(id)[0], 0);
        EXPECT_EQ(battle.SpriteOf(id)->BodyEffect.Mode, 0);
    }
}

TEST_F(ReactionsTest, AChainPassesAlongItsSideOrReportsItsEnd)
{
    const int formation[9] = {0, kNone, kNone, kNone, kNone, 1, kNone, kNone, kNone};
    std::copy(formation, formation + 9, battle.Formation[0]);
    struct Case {
        // With value 3 the chain goes on to fighter 1, who gets event 56 with the value 5. The
        // values 9 and 5 find nobody further, so the performer hears 102. A parameter of -1
        // suppresses both messages.
        int value, parameter;
        Entries toNext, toPerformer;
    };
    const Case cases[] = {
        {3, kSerial, {{56, monster, kSerial, 5, 0}}, {}},
        {9, kSerial, {}, {{102, 0, kSerial, 0, 0}}},
        {5, kSerial, {}, {{102, 0, kSerial, 0, 0}}},
        {3, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value * 10 + c.parameter);
        Clear();
        battle.QueueAction(0, monster, c.parameter, 87, c.value, 5);
        for (int call = 0; call < 5; ++call) battle.StepActions(0);
        EXPECT_EQ(Events(1), c.toNext);
        EXPECT_EQ(Events(monster), c.toPerformer);
    }
}

TEST_F(ReactionsTest, EvasionsByFloatingFadingAndStepping)
{
    // A floating fighter on side 0 rises and stays at -34.
    battle.QueueAction(0, monster, kSerial, 88, 0, 11);
    EXPECT_EQ(Finish(0), 3);
    // The lift outlasts the script: the fighter stays in the air after the action has left the
    // queue.
    EXPECT_EQ(battle.StateOf(0)->Lift, -34);
    EXPECT_EQ(Events(monster), (Entries{{105, 0, kSerial, 0, 0}}));
    // A monster of type 1024 fades out and back in three steps.
    Clear();
    const int ghost = Cell(1);
    std::vector<int> modes;
    battle.QueueAction(ghost, 0, kSerial, 88, 0, 14);
    // GetActionEntry gives null when the queue is empty, so the loop records one mode for each
    // call, including the call that ends the script.
    while (battle.GetActionEntry(ghost, 0)) {
        battle.StepActions(ghost);
        modes.push_back(battle.SpriteOf(ghost)->BodyEffect.Mode);
    }
    EXPECT_EQ(modes, (std::vector<int>{3, 2, 0}));
    EXPECT_TRUE(Events(ghost).empty());
    // The plain step aside: report at its first call, four calls in all.
    Clear();
    battle.QueueAction(0, monster, kSerial, 88, 0, 5);
    EXPECT_EQ(Finish(0), 3);
    EXPECT_EQ(Offset(0)[0], 0);
    // A large monster does not move: it ends in its first call.
    Clear();
    // A kind word of 5 makes the monster large. It skips the movement but still has to report, or
    // the attacker would go without event 105.
    battle.Monsters.Slot(monster)->KindWord = 5;
    battle.QueueAction(monster, 0, kSerial, 88, 0, 5);
    EXPECT_FALSE(battle.StepActions(monster));
    EXPECT_EQ(Events(0), (Entries{{105, monster, kSerial, 0, 0}}));
}

TEST_F(ReactionsTest, TheDamageNumberBouncesForItsTimeAndTellsOfAFullRecovery)
{
    // The four pairs agree with 22 less two for each point of speed, but no less than 13: speed 3
    // gives 16, while speed 5 would give 12 and is held at 13.
    for (const auto& [speed, steps] : {std::pair{5, 13}, std::pair{10, 13}, std::pair{0, 22}, std::pair{3, 16}}) {
        Clear();
        battle.SetDialogueSpeed(speed);
        // Step -1 means not yet begun. The first call sets the length and already counts one off,
        // hence steps - 1 below.
        battle.QueueAction(0, 0, kSerial, 91, 0, -1);
        battle.StepActions(0);
        EXPECT_EQ(Actions(0)[0][4], steps - 1) << speed;
        EXPECT_TRUE((battle.GetBattleFlags(0) & BattleFlagDamage));
    }
    Clear();
    battle.SetDialogueSpeed(5);
    std::vector<int> heights;
    battle.QueueAction(0, 0, kSerial, 91, 0, -1);
    while (battle.GetActionEntry(0, 0)) {
        battle.StepActions(0);
        // The number rests 80 pixels above the fighter and its offset grows more negative as it
        // rises: an offset of -95 is a height of 15. The call that ends the action is left out,
        // which makes 13 heights for 13 steps.
        if (battle.GetActionEntry(0, 0)) heights.push_back(-80 - battle.SpriteOf(0)->DamageOffset[1]);
    }
    EXPECT_EQ(heights, (std::vector<int>{1, 4, 7, 10, 12, 14, 15, 14, 12, 10, 7, 0, 0}));
    EXPECT_FALSE((battle.GetBattleFlags(0) & BattleFlagDamage));
    // A large monster's number stands 90 pixels to the left.
    battle.Monsters.Slot(monster)->KindWord = 7;
    battle.QueueAction(monster, 0, kSerial, 91, 0, -1);
    battle.StepActions(monster);
    EXPECT_EQ(battle.SpriteOf(monster)->DamageOffset[0], -90);
    // A recovery above 90 % tells the others; with ShowDamage 0 the number
    // ends at once but the test is made.
    battle.SetShowDamage(0);
    // 95 of 100 is above the limit, while exactly 90 is not.
    for (const auto& [hp, told] : {std::pair{95, true}, std::pair{90, false}}) {
        Clear();
        roster.Record(0).HP = hp;
        // A negative last damage stands for HP gained.
        battle.SetLastDamage(0, -45);
        battle.QueueAction(0, 0, kSerial, 91, 0, -1);
        EXPECT_FALSE(battle.StepActions(0));
        EXPECT_EQ(Events(1), told ? (Entries{{111, 0, kSerial, 0, 0}}) : Entries{}) << hp;
    }
}

TEST_F(ReactionsTest, TheMarkerStaysWhileTheBattleAwaitsACommand)
{
    battle.AwaitingCommand = 1;
    battle.HighlightTarget(monster);
    // The highlight reaches the monster as an event, so the marker action exists only after
    // ProcessEvents.
    battle.ProcessEvents(monster);
    for (int n = 0; n < 5; ++n) battle.StepActions(monster);
    EXPECT_TRUE((battle.GetBattleFlags(monster) & BattleFlagMarker));
    battle.AwaitingCommand = 0;
    // Once the wait is over the marker runs out in two calls, the first of which still finds it in
    // the queue.
    EXPECT_TRUE(battle.StepActions(monster));
    EXPECT_FALSE(battle.StepActions(monster));
    EXPECT_FALSE((battle.GetBattleFlags(monster) & BattleFlagMarker));
    // A highlight moving on ends it at once.
    battle.AwaitingCommand = 1;
    battle.HighlightTarget(monster);
    battle.ProcessEvents(monster);
    battle.StepActions(monster);
    battle.ClearHighlight();
    // Clearing the highlight also works through an event; without this call the marker would not
    // yet know of it.
    battle.ProcessEvents(monster);
    EXPECT_FALSE(battle.StepActions(monster));
}

TEST_F(ReactionsTest, APoisonFlashShowsItsNumberAndChecksDeath)
{
    roster.Record(0).HP = 3;
    battle.QueueEvent(0, 0, kSerial, EventPoison, 0, 0);
    EXPECT_TRUE(battle.ProcessEvents(0));
    // A fifth is taken of the present HP, not of the maximum: 3 / 5 gives 0, which is raised to
    // the least loss of 5, where 100 / 5 would have shown 20.
    EXPECT_EQ(battle.GetLastDamage(0), 5);
    battle.StepActions(0);
    EXPECT_EQ(battle.SpriteOf(0)->BodyEffect.Colour, 43);
    battle.StepActions(0);
    battle.StepActions(0);
    // The third call appends the damage number behind the flash, and the rest of the queue then
    // leads on to the death.
    EXPECT_EQ(Actions(0).back()[0], 91);
    Finish(0, 30);
    EXPECT_TRUE(roster.Record(0).Flags & CharFlagDead);
}

TEST_F(ReactionsTest, TheEntrancePausesBetweenItsFrames)
{
    battle.QueueAction(monster, PARTICIPANT_SCENE, -1, 105, 0, 13);
    std::vector<int> pauses;
    while (battle.GetActionEntry(monster, 0)) {
        battle.StepActions(monster);
        // The call that ends the entrance is not recorded, so step 13 yields twelve pauses, which
        // shrink from 10 ticks to 2.
        if (battle.GetActionEntry(monster, 0)) pauses.push_back(battle.PauseTicks);
    }
    EXPECT_EQ(pauses, (std::vector<int>{10, 5, 4, 4, 3, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_FALSE((battle.GetBattleFlags(monster) & BattleFlagOverlay));
    EXPECT_EQ(battle.SpriteOf(monster)->BodyEffect.Mode, 0);
}

TEST_F(ReactionsTest, CostsLeaveOneHPAndBalloonsFollowTheSettings)
{
    // Action 22 costs 256 HP.
    battle.PayActionCost(0, 22);
    // The fighter has 100 HP and the cost is 256; the payment stops at 1 so that a cost alone does
    // not kill.
    EXPECT_EQ(roster.Record(0).HP, 1);
    battle.PayActionCost(0, 13);  // 5 MP
    EXPECT_EQ(roster.Record(0).MP, 15);

    BattleQueueEntry entry{0, kSerial, 90, 0, -1};
    battle.SetDialogueOn(0);
    // With dialogue off the call still returns true and sets the step to 0, so the script can go
    // on although no prompt appears.
    EXPECT_TRUE(battle.OpenBalloon(0, entry, "text", 1, 1));
    EXPECT_EQ(entry.Step, 0);
    EXPECT_FALSE(battle.PromptShown);
    battle.SetDialogueOn(1);
    battle.SetDialogueSpeed(0);
    // Step -1 marks the balloon as not yet opened; the first call has changed it, so it is set
    // back.
    entry.Step = -1;
    EXPECT_TRUE(battle.OpenBalloon(0, entry, "text", 1, 1));
    EXPECT_EQ(entry.Step, 0);
    EXPECT_TRUE(battle.PromptShown);
    EXPECT_TRUE((battle.GetBattleFlags(0) & BattleFlagOverlay));
    // Another balloon waits while this one is up.
    BattleQueueEntry other{1, kSerial, 90, 0, -1};
    // A refusal leaves the step at -1, so the waiting script can ask again on a later call.
    EXPECT_FALSE(battle.OpenBalloon(1, other, "text", 1, 1));
    EXPECT_EQ(other.Step, -1);
    battle.CloseBalloonOf(0);
    EXPECT_FALSE(battle.PromptShown);
    battle.SetDialogueSpeed(4);
    EXPECT_TRUE(battle.OpenBalloon(1, other, "text", 1, 1));
    // At speed 4 the balloon gets 70 steps to count down, where speed 0 gave it 0.
    EXPECT_EQ(other.Step, 70);
    battle.StateOf(1)->Lift = -34;
    battle.SwayBalloon(1, other);
    // The sway is added to the fighter's lift, so the balloon follows a floating fighter.
    EXPECT_EQ(battle.SpriteOf(1)->LayerOffset[1], -34 - 1);  // 70 mod 6 is 4
    EXPECT_EQ(other.Step, 69);
}
