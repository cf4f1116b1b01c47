// The balloon scripts (speech, flight, shouted orders) and the special
// skills with their reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/battle_test.h"
#include "tests/support/call_log.h"

// Drives battle scripts one step at a time and checks what they leave behind: logged balloon
// calls, events queued for other fighters, flags, formation cells and points. A test queues an
// action, steps it by StepActions or a helper, then compares the queues read by Actions and
// Events. In both lists an entry starts with the script number; the second value is the target in
// an action and the sender in an event. The first fixture puts two monsters in the field with
// dialogue on; the second builds on it with dialogue off and round HP and MP.
class BalloonScriptsTest : public FightTest {
protected:
    BalloonScriptsTest()
    {
        // Cells 0 and 3 lie in one column, three cells to a row, so the second monster stands
        // right behind the first; the charge test needs that.
        const int monsters[9] = {1013, kNone, kNone, 1024, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        battle.SetDialogueOn(1);
    }
    // Steps the fighter's actions until its queue is empty; the steps.
    int Run(int id) { return Finish(id, 2000); }
};

TEST_F(BalloonScriptsTest, ABalloonStaysUpByTheDialogueSpeed)
{
    struct Case {
        int speed, steps;
    } const cases[] = {{5, 62}, {10, 12}, {0, 2}};
    battle.CustomSpeechText = "我來了";
    for (const Case& k : cases) {
        // The log is shared by the three rounds, so without clearing it the count of 1 below would
        // be 2 in the second round.
        testing_support::CallLog().clear();
        battle.SetDialogueSpeed(k.speed);
        battle.QueueAction(0, 0, kSerial, 90, 9999, -1);
        battle.StepActions(0);
        EXPECT_TRUE(battle.PromptShown) << k.speed;
        EXPECT_EQ(Calls("ShowBattleSpeech(0|我來了)"), 1) << k.speed;
        // The opening step was taken by hand above, hence the 1 added: at speed 10 the helper
        // needs 11 more steps, 12 in all.
        EXPECT_EQ(1 + Run(0), k.steps) << k.speed;
        EXPECT_FALSE(battle.PromptShown) << k.speed;
        EXPECT_FALSE(battle.GetBattleFlags(0) & BattleFlagOverlay) << k.speed;
    }
    // A second balloon waits for the first to close.
    battle.SetDialogueSpeed(10);
    // Fighter 0 must step first to get its balloon up; fighter 1's step then leaves its own entry
    // in the queue unchanged, to be tried again.
    battle.QueueAction(0, 0, kSerial, 90, 9999, -1);
    battle.QueueAction(1, 1, kSerial, 90, 9999, -1);
    battle.StepActions(0);
    battle.StepActions(1);
    EXPECT_EQ(Actions(1), (Entries{{90, 1, kSerial, 9999, -1}}));
}

// An order arrives as event 94, whose last two values are the order's own number and its first
// parameter: order 78 with 4 arrives as 94 with 78 and 4. With PARTICIPANT_SCENE as target it goes
// to the shouter's side, without the shouter; otherwise only to the named fighter.
TEST_F(BalloonScriptsTest, AnOrderReachesTheAddresseeOrTheWholeSideButTheShouter)
{
    const int wolf = Cell(0), other = Cell(3);
    battle.SetDialogueSpeed(10);
    battle.QueueAction(wolf, PARTICIPANT_SCENE, kSerial, 78, 4, -1);
    Run(wolf);
    EXPECT_TRUE(Called("ShowBattleSpeech(" + std::to_string(wolf) + "|拿武器攻過來呀!)"));
    EXPECT_TRUE(Events(wolf).empty());
    EXPECT_EQ(Events(other), (Entries{{94, wolf, kSerial, 78, 4}}));
    EXPECT_TRUE(Events(0).empty());
    EXPECT_TRUE(Events(1).empty());

    // A woman's order to one companion; a fallen addressee hears nothing.
    roster.Record(1).Sex = 1;
    battle.QueueAction(1, 0, kSerial, 84, -1, -1);
    Run(1);
    EXPECT_TRUE(Called("ShowBattleSpeech(1|你快逃啊!)"));
    EXPECT_EQ(Events(0), (Entries{{94, 1, kSerial, 84, -1}}));
    Clear();
    // The flag is set after Clear, so the empty queue checked below comes from this order and not
    // from the one that was heard before.
    battle.SetParticipantFlags(0, kFlagOut);
    battle.QueueAction(1, 0, kSerial, 80, -1, -1);
    Run(1);
    EXPECT_TRUE(Events(0).empty());
}

// Fleeing takes two steps even with no balloon to wait for. The first sends event 110 to both
// sides and returns true; the second returns false with the fighter out of the formation, marked
// as fled and counted. From then on QueueEvent refuses events for it.
TEST_F(BalloonScriptsTest, AFighterWithoutALineStillFleesInTheNextStep)
{
    battle.SetDialogueOn(0);
    const int wolf = Cell(0);
    battle.SetCommandState(1, BattleCommandFlee, -1, 76, -1, -1);
    battle.QueueAction(1, PARTICIPANT_SCENE, kSerial, 76, -1, -1);
    EXPECT_TRUE(battle.StepActions(1));
    for (int id : {0, wolf}) EXPECT_EQ(Events(id), (Entries{{110, 1, kSerial, 0, 0}})) << id;
    EXPECT_FALSE(battle.StepActions(1));
    EXPECT_EQ(battle.FormationIndex(1), -1);
    EXPECT_EQ(battle.StateOf(1)->Command, BattleCommandFled);
    EXPECT_EQ(battle.Side0Fled, 1);
    EXPECT_FALSE(battle.QueueEvent(1, wolf, kSerial, 55, -1, -1));
}

TEST_F(BalloonScriptsTest, ThePlayerFleeingAloneEndsTheBattleWhileAMonsterStrikesAtHim)
{
    battle.SetDialogueOn(0);
    battle.Formation[0][1] = kNone;
    // The count has to follow the cell cleared by hand, so that the player is the last one
    // standing on his side.
    --battle.Side0Count;
    const int wolf = Cell(0);
    battle.QueueAction(wolf, 0, kSerial, 14, -1, 2);
    battle.QueueAction(0, PARTICIPANT_SCENE, kSerial, 76, -1, -1);
    EXPECT_LT(Settle(), 10);  // the wolf doesn't wait for him
    EXPECT_EQ(battle.FormationIndex(0), -1);
    EXPECT_TRUE(Actions(wolf).empty());
    EXPECT_EQ(run.Run(50), testing_support::RunEnd::Ended);
    EXPECT_EQ(battle.PlayerFled, 1);
}

class SkillScriptsTest : public BalloonScriptsTest {
protected:
    SkillScriptsTest()
    {
        // The base constructor has already set up the battle with dialogue on, so this overrides
        // it; a test that wants speech turns it on again.
        battle.SetDialogueOn(0);
        for (int id : {0, 1}) roster.Record(id).HP = roster.Record(id).MP = roster.Record(id).MaxHP = roster.Record(id).MaxMP = 100;
    }
    // GetHPMP fills a pair, and the magic points are its second value.
    int MP(int id) const
    {
        int values[2];
        battle.GetHPMP(values, id);
        return values[1];
    }
};

// The charge is aimed at the rear monster, but its first step rewrites the queued target to the
// one in front and takes the cost. Two steps later the charger's body and shadow are both hidden
// and the struck monster has event 117; the body is back once everything has settled.
TEST_F(SkillScriptsTest, AChargeStrikesTheOneInTheWayOrEndsWithoutCost)
{
    const int front = Cell(0), hidden = Cell(3);
    battle.SetDialogueOn(1);
    ASSERT_EQ(battle.FindChargeTarget(0, hidden), front);
    const int cost = roster.GetSpecialSkillCost(0, 0);
    battle.QueueAction(0, hidden, kSerial, 96, -1, 4);
    battle.StepActions(0);
    EXPECT_EQ(Actions(0)[0][1], front);
    EXPECT_EQ(MP(0), 100 - cost);
    // Whether a line exists depends on the speech data, so the test asks for it and expects event
    // 6 exactly when there is one.
    const bool diverted = battle.ChooseSpeechLine(0, 1250) != -1;
    for (const auto& event : Events(0)) EXPECT_EQ(event[0], 6);
    EXPECT_EQ(!Events(0).empty(), diverted);
    battle.StepActions(0);
    battle.StepActions(0);
    EXPECT_FALSE(battle.GetBattleFlags(0) & (BattleFlagBody | BattleFlagShadow));
    EXPECT_EQ(Events(front).back(), (std::vector<int>{117, 0, kSerial, -1, -1}));
    Settle();
    EXPECT_TRUE(battle.GetBattleFlags(0) & BattleFlagBody);
    EXPECT_TRUE(Actions(0).empty());

    // The companion can't charge the player in front of it: no cost.
    Clear();
    // The command is set beforehand so that its fall back to BattleCommandNone shows the refused
    // charge cancelled it.
    battle.SetCommandState(1, BattleCommandSkill, 0, 96, -1, 4);
    battle.QueueAction(1, 0, kSerial, 96, -1, 4);
    EXPECT_FALSE(battle.StepActions(1));
    EXPECT_EQ(MP(1), 100);
    EXPECT_EQ(battle.StateOf(1)->Command, BattleCommandNone);
    // It says so, when it has a line for it.
    for (const auto& event : Events(1)) EXPECT_EQ(event[0], 6);
    EXPECT_EQ(!Events(1).empty(), battle.ChooseSpeechLine(1, 1200) != -1);
}

// Where the player pays for a skill, a monster gains: 5 points become 6 after script 96 and 7
// after script 97. The maximum of 50 leaves room for both.
TEST_F(SkillScriptsTest, AMonsterGainsAPointOfMagicByItsSkills)
{
    const int wolf = Cell(0);
    battle.Monsters.Slot(wolf)->MP = 5;
    battle.Monsters.Slot(wolf)->MaxMP = 50;
    battle.QueueAction(wolf, 0, kSerial, 96, -1, 4);
    battle.StepActions(wolf);
    EXPECT_EQ(MP(wolf), 6);
    Clear();
    battle.QueueAction(wolf, 0, kSerial, 97, -1, 2);
    battle.StepActions(wolf);
    EXPECT_EQ(MP(wolf), 7);
    EXPECT_EQ(Events(0), (Entries{{116, wolf, kSerial, -1, -1}}));
}

// One row back is the cell index plus 3: from cell 0 the player lands in 3, while from 6 it would
// be 9, past the last cell, so he stays. If cell 3 is taken, he stays in 0 and the one there
// receives the same event 118.
TEST_F(SkillScriptsTest, AChargedFighterIsPushedBackOnlyIntoAnEmptyCell)
{
    const int wolf = Cell(0);
    struct Case {
        int cell, behind;  // the player's cell; who stands behind it
        int endCell, struckBehind;
    } const cases[] = {
        {0, kNone, 3, 0},  // pushed one row back
        {0, 1, 0, 1},      // the companion behind is hit as well
        {6, kNone, 6, 0},  // the last row: only hit
        {-1, kNone, -1, 0},  // out of the formation: not moved
    };
    for (const Case& k : cases) {
        // A push moves the player, so the side is emptied and set up afresh for each case.
        std::fill(battle.Formation[0], battle.Formation[0] + 9, kNone);
        if (k.cell != -1) battle.Formation[0][k.cell] = 0;
        if (k.behind != kNone) battle.Formation[0][k.cell + 3] = k.behind;
        Clear();
        battle.QueueAction(0, wolf, kSerial, 101, -1, 0);
        EXPECT_FALSE(battle.StepActions(0));
        EXPECT_EQ(battle.FormationIndex(0), k.endCell) << k.cell;
        EXPECT_EQ(Events(0)[0], (std::vector<int>{118, wolf, kSerial, -1, 0})) << k.cell;
        if (k.struckBehind) {
            EXPECT_EQ(Events(1), (Entries{{118, wolf, kSerial, -1, 0}})) << k.cell;
        }
        // The charger gets its answer, event 102, in all four cases, even when nobody was moved.
        EXPECT_EQ(Events(wolf), (Entries{{102, 0, kSerial, 0, 0}})) << k.cell;
    }
}

// The first step takes the cost from HP. Seven more return true, with pauses growing from 3 to 9,
// and the last returns false and so adds no pause.
TEST_F(SkillScriptsTest, ASplitPausesBetweenItsShufflesAndRestartsEveryone)
{
    std::vector<int> pauses;
    roster.Record(0).FirstClass = 1;  // the class whose skill the split is
    ASSERT_GT(roster.GetSpecialSkillCost(0, 1), 0);
    battle.QueueAction(0, 0, kSerial, 99, -1, 8);
    battle.StepActions(0);
    EXPECT_EQ(roster.Record(0).HP, 100 - roster.GetSpecialSkillCost(0, 1));
    while (battle.StepActions(0)) pauses.push_back(battle.PauseTicks);
    EXPECT_EQ(pauses, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(battle.SceneFlags & SceneFlagShowBackground);

    // A large monster in the centre holds the formation together.
    std::vector<int> monsters;
    // The ids are gathered before the cells are wiped, because the formation is where the test
    // finds them.
    for (int id : battle.Formation[1])
        if (id != kNone) monsters.push_back(id);
    ASSERT_EQ(monsters.size(), 2u);
    const int big = monsters[0], small = monsters[1];
    battle.Monsters.Slot(big)->KindWord = 5;
    std::fill(battle.Formation[1], battle.Formation[1] + 9, kNone);
    battle.Formation[1][4] = big;
    battle.Formation[1][0] = small;
    int32_t before[9];
    std::copy(battle.Formation[1], battle.Formation[1] + 9, before);
    battle.QueueAction(0, 0, kSerial, 99, -1, 8);
    int steps = 0;
    while (battle.StepActions(0)) ++steps;
    // The script runs its full length although no monster moves: the opening step and the seven
    // pauses make 8.
    EXPECT_EQ(steps, 8);
    EXPECT_TRUE(std::equal(before, before + 9, battle.Formation[1]));
}
