// The action step: every action type reaches its script and ends; the
// scripts of turning, death and the large monsters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/battle_test.h"

using testing_support::RunEnd;

// Steps queued actions through their scripts and checks what they leave behind in poses, scene
// numbers, commands, formations and the events sent to others. StandAgainst sets up a fight
// against one monster and fills in monster, which the tests then use as target or performer. A
// test queues an action at a chosen step and either calls StepActions itself, to see the effect of
// each call, or lets the fight run on until it settles. Loops that stay in one fight must undo
// what an action changed before they queue the next.
class ActionStepTest : public FightTest {
protected:
    // Asks for the monster in the centre cell and keeps its participant id. If cell 4 is empty
    // once the fight stands, the id comes from Cell(1) instead. HP and MaxHP are raised together,
    // so HP stays within its maximum.
    void StandAgainst(int type)
    {
        const int monsters[9] = {kNone, kNone, kNone, kNone, type, kNone, kNone, kNone, kNone};
        Stand(monsters);
        monster = battle.Formation[1][4] != -1 ? battle.Formation[1][4] : Cell(1);
        for (int id : {0, 1}) roster.Record(id).HP = roster.Record(id).MaxHP = 900;
    }
    int monster = -1;
    int32_t formationBefore[9] = {};
};

TEST_F(ActionStepTest, EveryActionTypeReachesItsScriptAndEnds)
{
    StandAgainst(1013);
    battle.SetDialogueSpeed(10);
    for (int type = 0; type <= 107; ++type) {
        SCOPED_TRACE(type);
        Clear();
        battle.SetCommandState(0, BattleCommandAttack, monster, type, -1, 2);
        battle.StateOf(0)->WaitTicks = 0;
        // Types 91 and 93 start at -1, 102 at 1 and 105 at 13; the other 104 of the 108 types
        // enter at step 5.
        const int step = type == 91 || type == 93 ? -1 : type == 102 ? 1 : type == 105 ? 13 : 5;
        // Type 102 turns the formation, so the nine cells of side 0 are saved here and put back
        // afterwards; otherwise the types after it would start from a turned formation.
        if (type == 102) std::copy(battle.Formation[0], battle.Formation[0] + 9, std::begin(formationBefore));
        ASSERT_TRUE(battle.QueueAction(0, monster, kSerial, type, type == 102 ? 1 : -1, step));
        EXPECT_LT(Settle(), 600);
        EXPECT_TRUE(Actions(0).empty());
        EXPECT_FALSE(battle.PromptShown);
        // A pause left by one script would carry over into the next type.
        battle.PauseTicks = 0;
        if (type == ActionFlee) {  // the player fled: back into his cell
            battle.Formation[0][0] = 0;
            battle.SetCommandState(0, BattleCommandNone, -1, 0, -1, -1);
        }
        if (type == 102) std::copy(std::begin(formationBefore), std::end(formationBefore), battle.Formation[0]);
        // Damage would add up over the 108 types in this one fight, so the player and the monster
        // go back to 900 HP before the next type.
        roster.Record(0).HP = 900;
        roster.Record(0).Flags &= ~kFlagOut;  // banishment takes the fighter out
        battle.Monsters.Slot(monster)->HP = 900;
    }
    // With the queue drained there is nothing left to step, which StepActions reports by returning
    // false.
    EXPECT_FALSE(battle.StepActions(0));
}

TEST_F(ActionStepTest, PerformersFinishTheirCommandAndTheDefenceEndsAtItsTurn)
{
    StandAgainst(1013);
    // One call is enough for each of these types: entered at step 2, the script ends at once and
    // the command with its wait of 12 is cleared to none and -1.
    for (int type : {24, 33, 38, 70, 74, 106, 0}) {
        SCOPED_TRACE(type);
        battle.SetCommandState(0, BattleCommandDefend, 0, type, -1, 2);
        battle.StateOf(0)->WaitTicks = 12;
        battle.QueueAction(0, monster, kSerial, type, -1, 2);
        EXPECT_FALSE(battle.StepActions(0));
        EXPECT_EQ(battle.StateOf(0)->Command, BattleCommandNone);
        EXPECT_EQ(battle.StateOf(0)->WaitTicks, -1);
    }
}

TEST_F(ActionStepTest, TurningTheFormationPutsTheFrontRowOnTheRightAndResetsCommands)
{
    StandAgainst(1013);
    // Three ids fill the front row. The turn sends cell 0 to 2, cell 1 to 5 and cell 2 to 8, so
    // the row keeps its order along the right-hand column.
    const int formation[9] = {0, 1, 9, kNone, kNone, kNone, kNone, kNone, kNone};
    std::copy(formation, formation + 9, battle.Formation[0]);
    // Fighter 1 is not the one performing the turn, yet its pending attack must be dropped too.
    battle.SetCommandState(1, BattleCommandAttack, monster, 14, -1, 2);
    battle.QueueAction(0, 0, kSerial, 102, 0, 0);
    battle.StepActions(0);
    EXPECT_EQ(battle.Formation[0][2], 0);
    EXPECT_EQ(battle.Formation[0][5], 1);
    EXPECT_EQ(battle.Formation[0][8], 9);
    EXPECT_EQ(battle.StateOf(1)->Command, BattleCommandNone);
    EXPECT_TRUE(battle.SceneFlags & SceneFlagShowBackground);
}

TEST_F(ActionStepTest, TheLargeMonstersStrikeAndEvadeThroughTheirScenes)
{
    struct Case {
        int monsterType, actionType, firstStep;
        std::vector<int> scenes;  // the scene number after each call
        int blowAt;               // the call after which the blow is queued
    };
    // In the first row the script enters at step 9, and ten calls show scenes 9 down to 0; the
    // blow comes at call 3, counted from 0, when the scene number is 6. A blowAt of -1 marks a
    // script that queues no blow.
    const Case cases[] = {
        {1113, 29, 9, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 3},
        {1115, 31, 18, {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 15},
        {1113, 88, 2, {12, 11, 0}, -1},
        {1114, 88, 2, {15, 14, 0}, -1},
        {1116, 88, 2, {21, 20, 0}, -1},
    };
    for (const Case& c : cases) {
        // Packs both numbers into one trace: type 1113 with action 29 reads 1113029.
        SCOPED_TRACE(c.monsterType * 1000 + c.actionType);
        StandAgainst(c.monsterType);
        ASSERT_EQ(battle.GetTypeId(monster), c.monsterType);
        battle.QueueAction(monster, 0, kSerial, c.actionType, -1, c.firstStep);
        for (size_t call = 0; call < c.scenes.size(); ++call) {
            battle.StepActions(monster);
            EXPECT_EQ(battle.SpecialSceneNumber, c.scenes[call]) << call;
            // Only the monster is stepped, so nothing takes fighter 0's events: once queued, the
            // blow (55) stays at the front and is seen at the later calls as well.
            const bool blow = !Events(0).empty() && Events(0)[0][0] == 55;
            // Since call >= -1 holds from the start, the second condition is what makes the rows
            // with -1 expect no blow.
            EXPECT_EQ(blow, static_cast<int>(call) >= c.blowAt && c.blowAt >= 0) << call;
        }
        EXPECT_TRUE(Actions(monster).empty());
        if (c.actionType == 88) {
            // An evasion leaves its target a single event 105 under the action's own serial.
            EXPECT_EQ(Events(0), (Entries{{105, monster, kSerial, 0, 0}}));
        }
    }
    // 1114 strikes every fighter of side 0 at its last step; 1118 raises its
    // arm and strikes.
    StandAgainst(1114);
    // Entered at step 12, the script needs twelve calls to reach its end, where the monster's own
    // queue holds event 51 with the action's serial.
    battle.QueueAction(monster, 0, kSerial, 30, -1, 12);
    for (int call = 0; call < 12; ++call) battle.StepActions(monster);
    EXPECT_EQ(Events(monster), (Entries{{51, monster, kSerial, -1, -1}}));
    StandAgainst(1118);
    // The first call raises the arm (pose 2), the second lowers it and queues the blow, and the
    // third finds nothing left to do. This blow carries serial -1, not the action's kSerial.
    battle.QueueAction(monster, 0, kSerial, 14, -1, 2);
    battle.StepActions(monster);
    EXPECT_EQ(battle.StateOf(monster)->Pose, 2);
    battle.StepActions(monster);
    EXPECT_EQ(battle.StateOf(monster)->Pose, 1);
    EXPECT_EQ(Events(0), (Entries{{55, monster, -1, -1, 0}}));
    EXPECT_FALSE(battle.StepActions(monster));
}

TEST_F(ActionStepTest, DeathWithAndWithoutItsLastWords)
{
    StandAgainst(1013);
    struct Case {
        int dialogueOn, speed;
        int calls;  // until the fighter is dead
    };
    // With dialogue off, or on at speed 0, the death takes 2 calls; at speed 10 the last words
    // stretch it to 12.
    for (const Case c : {Case{0, 5, 2}, Case{1, 0, 2}, Case{1, 10, 12}}) {
        SCOPED_TRACE(c.dialogueOn * 100 + c.speed);
        Clear();
        battle.SetDialogueOn(c.dialogueOn);
        battle.SetDialogueSpeed(c.speed);
        CharRecord& fallen = roster.Record(1);
        // Overwriting the flags also drops the dead mark of the previous case, which would
        // otherwise end the loop below before its first call.
        fallen.Flags = CharFlagAlive;
        fallen.HP = 0;
        ASSERT_TRUE(battle.DeathCheck(1));
        int calls = 0;
        // The cap of 200 turns a death that never completes into a wrong count instead of an
        // endless loop.
        while (!(fallen.Flags & CharFlagDead) && calls < 200) {
            battle.StepActions(1);
            ++calls;
            // Everyone else learns of the death at the first call.
            if (calls == 1) {
                // DeathCheck has used up a serial and moved the counter on, so the event bears
                // DecisionSerial less 1.
                EXPECT_EQ(Events(0), (Entries{{109, 1, battle.DecisionSerial - 1, 0, 0}}));
                EXPECT_EQ(battle.PromptShown, c.dialogueOn);
            }
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(battle.PromptShown);
        EXPECT_FALSE((battle.GetBattleFlags(1) & BattleFlagOverlay));
        EXPECT_EQ(fallen.HP, 0);
    }
    // A second death waits while the first one's words are shown.
    Clear();
    battle.SetDialogueSpeed(5);
    roster.Record(0).HP = 0;
    // Stands in for the first death's words. Dialogue is still on from the last case, so fighter 0
    // has words of its own to show: its action must stay at step -1 and fighter 1 must hear
    // nothing yet.
    battle.PromptShown = 1;
    battle.DeathCheck(0);
    battle.StepActions(0);
    EXPECT_EQ(Actions(0)[0][4], -1);
    EXPECT_TRUE(Events(1).empty());
}

TEST_F(ActionStepTest, APerformerWaitingForOthersNeverHangsOnADeathToBeHandledLater)
{
    // The player's blow reached a monster that had fallen meanwhile: no
    // reaction, so no report; the player waits at Step 1 for the others.
    // The companion holds the death of that monster, which it handles only
    // once the fallen has left its cell, which happens only once nobody is
    // busy.
    const int monsters[9] = {1013, 1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    Stand(monsters);
    battle.SetInputTime(10);
    const int fallen = Cell(0);
    battle.Monsters.Slot(fallen)->HP = 0;
    // Out and dead, but still in its cell: the companion's event can't be handled until that cell
    // is cleared.
    battle.Monsters.Slot(fallen)->Flags |= kFlagOut | CharFlagDead;
    battle.SetCommandState(0, BattleCommandAttack, fallen, 14, -1, 2);
    battle.QueueAction(0, fallen, kSerial, 14, -1, 1);
    battle.ActivityMask |= 1;
    battle.QueueEvent(1, fallen, kSerial + 1, 109, 0, 0);
    for (int n = 0; n < 60; ++n) run.Step();
    EXPECT_EQ(battle.FormationIndex(fallen), -1);
    // After 60 steps the queues may already hold something new, so the checks look for this
    // action's serial and for event 109 rather than for empty queues.
    EXPECT_TRUE(Actions(0).empty() || Actions(0)[0][2] != kSerial);
    EXPECT_TRUE(Events(1).empty() || Events(1)[0][0] != 109);
    // The second monster still stands, so clearing the first one's cell must not end the battle.
    EXPECT_TRUE(battle.IsRunning);
}
