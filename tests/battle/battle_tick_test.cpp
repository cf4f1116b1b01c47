// The tick: the player's command and its countdown, turns, the removal of
// the fallen, closing the ranks, and the tick never running inside itself.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/screen.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/battle_test.h"
#include "tests/support/call_log.h"

using testing_support::RunEnd;
using testing_support::ScriptedFate;

namespace {

// Drives a seeded battle tick by tick through the runner and checks what the ticks do to commands,
// waiting times and the formation. A test fills nine cells, where kNone leaves a cell empty,
// starts the battle and often steps it until AwaitingCommand is set. It then writes the battle's
// fields directly, as a player's choice or a fighter's fall would change them, and steps again to
// see the result. Monsters are addressed by the ids 2000, 2001 and so on, given in cell order.
constexpr int kNone = -1;

}  // namespace

class BattleTickTest : public BattleTest {
protected:
    void StartAgainstWolf()
    {
        const int formation[9] = {kNone, kNone, kNone, kNone, 1013, kNone, kNone, kNone, kNone};
        run.Start(formation);
    }
    // Steps until the battle waits for the player, at most n steps.
    bool StepUntilAwaiting(int n = 200)
    {
        // The loop ends with the step that raised the flag, so the caller sees the very start of
        // the wait. A false result means that n steps were not enough.
        for (int i = 0; i < n && !battle.AwaitingCommand; ++i) run.Step();
        return battle.AwaitingCommand;
    }
};

TEST_F(BattleTickTest, ThePlayerCanThinkForEverOrTimeRunsOut)
{
    StartAgainstWolf();
    ASSERT_TRUE(StepUntilAwaiting());
    const int serial = battle.DecisionSerial;
    // No input time is set yet, so 300 steps must neither end the wait nor move the serial, and
    // the prompt must not come again.
    for (int n = 0; n < 300; ++n) run.Step();
    EXPECT_TRUE(battle.AwaitingCommand);
    EXPECT_EQ(Calls("ShowBattleSpeech(0|怎麼辦．．．)"), 1);
    EXPECT_EQ(battle.DecisionSerial, serial);

    // With the input time at 10 the choice times out after 5 ticks and the
    // player's character decides for itself: the wolf is all it can strike.
    battle.SetInputTime(10);
    // The battle above is still waiting for its command, so the running flag is cleared by hand
    // before the same object starts again.
    battle.IsRunning = 0;
    StartAgainstWolf();
    ASSERT_TRUE(StepUntilAwaiting());
    for (int n = 0; n < 5; ++n) run.Step();
    EXPECT_FALSE(battle.AwaitingCommand);
    EXPECT_EQ(battle.StateOf(0)->Command, BattleCommandAttack);
    EXPECT_EQ(battle.StateOf(0)->Target, 2000);
    EXPECT_TRUE(Called("CloseWindow(46)"));
}

TEST_F(BattleTickTest, AGivenCommandIsCarriedOutAndAParalysedPlayerIsDecidedFor)
{
    StartAgainstWolf();
    ASSERT_TRUE(StepUntilAwaiting());
    battle.Command = BattleCommand{BattleCommandAttack, 2000, ActionAttack, -1};
    run.Step();
    EXPECT_FALSE(battle.AwaitingCommand);
    EXPECT_EQ(battle.StateOf(0)->Command, BattleCommandAttack);
    EXPECT_EQ(battle.StateOf(0)->Target, 2000);
    // The tick moves the order into the fighter's state and empties this slot, so that one order
    // is not taken twice.
    EXPECT_EQ(battle.Command.Command, BattleCommandNone);
    EXPECT_GE(battle.StateOf(0)->WaitTicks, 0);

    battle.IsRunning = 0;
    StartAgainstWolf();
    ASSERT_TRUE(StepUntilAwaiting());
    // The paralysis strikes after the wait has begun. With no order given and no input time set,
    // it alone must end the wait within one step.
    roster.Record(0).Flags |= CondParalysis;
    run.Step();
    EXPECT_FALSE(battle.AwaitingCommand);
}

TEST_F(BattleTickTest, AMenuCommandChosenEarlyIsHandedOnWhenTheBattleWaits)
{
    StartAgainstWolf();
    battle.PendingMenuCommand = 32866;
    ASSERT_TRUE(StepUntilAwaiting());
    // The wait began in the last step above; this one gives the tick a chance to hand the command
    // on with the flag already set.
    run.Step();
    EXPECT_TRUE(Called("OnBattleCommand(32866)"));
    EXPECT_EQ(battle.PendingMenuCommand, 0);
}

TEST_F(BattleTickTest, TheTickNeverRunsInsideItself)
{
    StartAgainstWolf();
    ASSERT_TRUE(StepUntilAwaiting());
    // The balloon's message pumps the heartbeat: a tick from inside it does
    // nothing.
    int inner = 0;
    testing_support::CallHook() = [&](const std::string& call) {
        // The recorded text holds the arguments too, so only its beginning is compared.
        if (call.rfind("OnBattleCommand", 0) != 0) return;
        const int serial = battle.DecisionSerial;
        const int countdown = battle.InputCountdown;
        battle.Tick();
        battle.Tick();
        EXPECT_EQ(battle.DecisionSerial, serial);
        EXPECT_EQ(battle.InputCountdown, countdown);
        ++inner;
    };
    battle.PendingMenuCommand = 32869;
    run.Step();
    // A count of 1 shows that the hook did run, so its checks were made, and that the inner ticks
    // did not hand the command on again.
    EXPECT_EQ(inner, 1);
}

TEST_F(BattleTickTest, ACommandAimedAtNobodyIsDecidedAgain)
{
    StartAgainstWolf();
    battle.SetCommandState(2000, BattleCommandAttack, -1, ActionAttack, -1, -1);
    // With the target -1 no action is queued. The wolf decides anew and picks the player, the only
    // fighter facing it.
    battle.StartAction(2000);
    EXPECT_EQ(battle.GetActionEntry(2000, 0), nullptr);
    EXPECT_EQ(battle.StateOf(2000)->Target, 0);
    EXPECT_EQ(battle.StateOf(2000)->WaitTicks, -1);
    // A proper command becomes an action under the next serial.
    battle.SetCommandState(2000, BattleCommandAttack, 0, ActionAttack, -1, -1);
    battle.StartAction(2000);
    const BattleQueueEntry* action = battle.GetActionEntry(2000, 0);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Type, ActionAttack);
    EXPECT_EQ(action->Other, 0);
    // The entry's Parameter and the fighter's ActionSerial carry the same number, 1, and the
    // counter then stands at 2 for the next action.
    EXPECT_EQ(action->Parameter, 1);
    EXPECT_EQ(battle.StateOf(2000)->ActionSerial, 1);
    EXPECT_EQ(battle.DecisionSerial, 2);
}

TEST_F(BattleTickTest, TheFallenLeaveWhenTheirActionsAreOver)
{
    const int formation[9] = {1013, 1004, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    battle.SetInputTime(10);
    run.Start(formation);
    battle.Monsters.Slot(2000)->Flags |= kFlagOut;
    battle.ActivityMask |= 0x200;  // its death still plays
    battle.QueueAction(PARTICIPANT_GROUP_UNDER, 2000, 0, 1, 0, -1);
    battle.ActivityMask |= 0x40000;
    run.Step();
    // The fallen monster keeps its cell while the activity mask is set. This tick clears the mask,
    // and only the next one takes the monster out.
    EXPECT_EQ(battle.FormationIndex(2000), 0);  // its actions ended in this tick
    EXPECT_EQ(battle.ActivityMask, 0);
    run.Step();
    EXPECT_EQ(battle.FormationIndex(2000), -1);
    EXPECT_EQ(battle.DefeatedCount, 1);
    // The entry is marked empty with -1; the next opponent does not move up into it.
    EXPECT_EQ(battle.OpponentList[0], -1);
    // The rear ranks close up when the front row is empty.
    EXPECT_EQ(battle.Formation[1][1], 2001);
}

TEST_F(BattleTickTest, RanksCloseUpUnlessALargeMonsterHoldsTheCentre)
{
    const int rear[9] = {kNone, kNone, kNone, kNone, kNone, kNone, 1013, kNone, kNone};
    run.Start(rear);
    run.Step();
    // The cells run in rows of three from the front, so cell 6 closes up to cell 0 in its own
    // column.
    EXPECT_EQ(battle.Formation[1][0], 2000);
    battle.IsRunning = 0;
    const int large[9] = {kNone, kNone, kNone, kNone, 1113, kNone, 1013, kNone, kNone};
    run.Start(large);
    run.Step();
    EXPECT_EQ(battle.Formation[1][4], 2000);
    // Monster 1113 in cell 4 is 2000 and the one behind it is 2001. The front row is just as empty
    // as before, yet neither of them moves.
    EXPECT_EQ(battle.Formation[1][6], 2001);
}

TEST_F(BattleTickTest, ATournamentRevivesTheFallenAsTheyLeave)
{
    const int formation[9] = {kNone, kNone, kNone, kNone, 1034, kNone, kNone, kNone, kNone};
    battle.SetInputTime(10);
    run.Start(formation, 6, 0, 0, BattleKindTournament, ModeTournament);
    run.fates = {{12, 1034, ScriptedFate::Falls}};
    ASSERT_EQ(run.Run(), RunEnd::Ended);
    const MonsterSlot& slot = *battle.Monsters.Slot(2000);
    // The revival clears the out flag and gives back 1 to 5 HP, but the bout still counts as a
    // victory.
    EXPECT_FALSE(slot.Flags & kFlagOut);
    EXPECT_GE(slot.HP, 1);
    EXPECT_LE(slot.HP, 5);
    EXPECT_EQ(run.world.LastBattleResult, BattleResultVictory);
    EXPECT_TRUE(Called("OnTournamentBout"));
    EXPECT_EQ(run.screen.mode, ModeTown);
}

TEST_F(BattleTickTest, OnlyOneFighterGetsTheTurnInATick)
{
    const int formation[9] = {1013, 1004, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    battle.SetInputTime(10);
    run.Start(formation);
    // The waits given by the start are overwritten to make a tie at 7, with the player far behind
    // at 40.
    battle.StateOf(0)->WaitTicks = 40;
    battle.StateOf(2000)->WaitTicks = 7;
    battle.StateOf(2001)->WaitTicks = 7;
    run.Step();
    // The clock jumps by the shortest wait at once, which leaves 33 for the player and 0 for both
    // monsters.
    EXPECT_EQ(battle.ElapsedTicks, 7);
    run.Step();
    const bool first = battle.GetEventEntry(2000, 0) != nullptr;
    const bool second = battle.GetEventEntry(2001, 0) != nullptr;
    // The turn shows as an event in the fighter's queue. Either monster may get it, but not both.
    EXPECT_TRUE(first != second);
    EXPECT_EQ(battle.PauseTicks, 5);
    // The other waits one tick longer for its turn.
    EXPECT_EQ(battle.StateOf(first ? 2001 : 2000)->WaitTicks, 1);
    // The player's wait also grows by one in the tick that gives the turn: 40 - 7 + 1 = 34.
    EXPECT_EQ(battle.StateOf(0)->WaitTicks, 34);
}
