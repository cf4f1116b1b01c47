// The battle object: participant ids, accessors, formations, queues,
// settings and the picture cache.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

#include "base/random.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "platform/cstring.h"
#include "tests/battle/battle_test.h"
#include "tests/support/recording_message_box.h"

namespace {

// Checks the battle object by calling its methods directly and reading back the state they change.
// Tests that need fighters start a battle first, usually through StartSmall, which gives the
// player id 0 and the monsters ids 2000 and 2001; characters and the party have to be set up
// before that start. From there a test sets flags, cells, waits or queues by hand and compares the
// answers. Such changes stay in force until the end of the test, so later checks in it build on
// earlier ones.
constexpr int kNone = -1;

}  // namespace

class BattleObjectTest : public BattleTest {
protected:
    // A battle against a wolf (2000) and a dog (2001), the player in cell 0.
    void StartSmall()
    {
        // Slot ids follow the order of the cells: type 1013 in cell 0 becomes 2000 and type 1004
        // in cell 1 becomes 2001.
        const int formation[9] = {1013, 1004, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        run.Start(formation);
    }
};

TEST_F(BattleObjectTest, IdsAreSortedSceneAndGroupsThenSlotsThenRoster)
{
    StartSmall();
    // These ids stand for no single fighter, so the accessors answer with neutral values. Side and
    // type are -1, but the target is 0, so a target of 0 doesn't prove that fighter 0 is meant.
    for (int id : {PARTICIPANT_SCENE, PARTICIPANT_GROUP_UNDER, PARTICIPANT_GROUP_OVER}) {
        EXPECT_TRUE(battle.TestFlags(id, 0)) << id;
        EXPECT_EQ(battle.GetSide(id), -1);
        EXPECT_EQ(battle.GetTypeId(id), -1);
        EXPECT_EQ(battle.GetTarget(id), 0);
        EXPECT_EQ(battle.GetParticipantName(id), CString());
    }
    EXPECT_EQ(battle.GetTypeId(2000), 1013);
    EXPECT_EQ(battle.GetSide(2001), 1);
    EXPECT_EQ(battle.GetSide(0), 0);
    EXPECT_EQ(battle.GetTypeId(0), 0);
    EXPECT_EQ(battle.GetParticipantName(2000), CString("灰狼"));
    // 1080 is no slot id but a number in the range of the monster types such as 1004 and 1013; the
    // name lookup takes it as well.
    EXPECT_EQ(battle.GetParticipantName(1080), CString("暗黑龍"));
    // Past the nine slots there is no fighter: out of the battle, no state.
    EXPECT_TRUE(battle.TestFlags(2009, kFlagOut));
    EXPECT_EQ(battle.StateOf(2050), nullptr);
    // The state 1 is the one a fighter flagged as out also gets, so an id without a slot reads as
    // out of the battle.
    EXPECT_EQ(battle.GetFighterState(2050), 1);
    EXPECT_FALSE(battle.QueueEvent(2050, 0, -1, EventSpeech, 0, 0));
}

TEST_F(BattleObjectTest, FighterStateAndFormationQueries)
{
    StartSmall();
    EXPECT_EQ(battle.FormationIndex(2001), 1);
    EXPECT_EQ(battle.FormationIndex(0), 0);
    // The states seen in this test are 3 for a monster standing idle, 0 while its activity bit is
    // set, 2 when it has no cell and 1 when it is flagged out.
    EXPECT_EQ(battle.GetFighterState(2000), 3);
    // 0x200 is bit 9, the bit that belongs to monster 2000.
    battle.ActivityMask = 0x200;
    EXPECT_EQ(battle.GetFighterState(2000), 0);
    battle.Formation[1][1] = kNone;
    EXPECT_EQ(battle.FormationIndex(2001), -1);
    EXPECT_EQ(battle.GetFighterState(2001), 2);
    // The activity bit is still set here, so the change from 0 to 1 shows that being out counts
    // before being active.
    battle.Monsters.Slot(2000)->Flags |= kFlagOut;
    EXPECT_EQ(battle.GetFighterState(2000), 1);

    EXPECT_FALSE(battle.OthersBusy(0));
    // An entry waiting for a group makes everyone else see others as busy, but the group's own
    // queue doesn't count against itself.
    battle.QueueEvent(PARTICIPANT_GROUP_OVER, 9999, -1, 1, 0, 0);
    EXPECT_TRUE(battle.OthersBusy(0));
    EXPECT_FALSE(battle.OthersBusy(PARTICIPANT_GROUP_OVER));

    battle.StateOf(0)->WaitTicks = 3;
    battle.StateOf(2000)->WaitTicks = -1;
    battle.StateOf(2000)->WaitTicks = 0;
    // Adds one tick to the others' waits, here from 0 to 1, and leaves the caller's own wait of 3
    // alone.
    battle.DelayOthers(0);
    EXPECT_EQ(battle.StateOf(0)->WaitTicks, 3);
    EXPECT_EQ(battle.StateOf(2000)->WaitTicks, 1);
}

TEST_F(BattleObjectTest, FinishingACommandTakesTheNextOrder)
{
    StartSmall();
    roster.QueueBattleOrder(0, 1, 2000);
    roster.QueueBattleOrder(0, 7, 2001);
    battle.SetCommandState(0, BattleCommandAttack, 2001, ActionAttack, -1, 3);
    // The running attack is dropped and the oldest order, kind 1 on 2000, becomes the command. Its
    // action isn't chosen yet, hence action type 0 and wait -1, and the order of kind 7 moves up
    // to the first place.
    battle.FinishCommand(0);
    FighterState& state = *battle.StateOf(0);
    EXPECT_EQ(state.Command, 1);
    EXPECT_EQ(state.Target, 2000);
    EXPECT_EQ(state.ActionType, 0);
    EXPECT_EQ(state.WaitTicks, -1);
    EXPECT_EQ(state.PendingOrders[0].Kind, 7);
    EXPECT_EQ(state.PendingOrders[2].Kind, 0);
    battle.SetCommandState(2000, BattleCommandAttack, 0, ActionAttack, -1, 3);
    // The reset finishes each command the same way: monster 2000 has no orders and ends with none
    // and target -1, while fighter 0 takes its remaining order 7.
    battle.ResetAllCommands();
    EXPECT_EQ(battle.StateOf(2000)->Command, 0);
    EXPECT_EQ(battle.StateOf(2000)->Target, -1);
    EXPECT_EQ(battle.StateOf(0)->Command, 7);
}

TEST_F(BattleObjectTest, RotationAndShuffle)
{
    StartSmall();
    int32_t cells[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // One quarter turn moves cell 0 to 6, cell 2 to 0 and cell 8 to 2, and the centre stays. The
    // three turns that follow make four in all, which must restore the start.
    battle.RotateFormation(cells, 1);
    EXPECT_EQ(std::vector<int32_t>(cells, cells + 9), (std::vector<int32_t>{2, 5, 8, 1, 4, 7, 0, 3, 6}));
    EXPECT_EQ(cells[6], 0);  // the front-left cell goes to the rear left
    battle.RotateFormation(cells, 3);
    EXPECT_EQ(std::vector<int32_t>(cells, cells + 9), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // Every cell, the first and the last included, can be exchanged.
    bool firstMoved = false;
    bool lastMoved = false;
    for (int seed = 1; seed < 40; ++seed) {
        SeedRandom(seed);
        int32_t shuffled[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        battle.ShuffleFormation(shuffled, 4);
        firstMoved |= shuffled[0] != 0;
        lastMoved |= shuffled[8] != 8;
        // Exchanges only move values about, so the sum of 0 to 8 stays 36; a lost or doubled id
        // would normally change it.
        EXPECT_EQ(std::accumulate(shuffled, shuffled + 9, 0), 36);
    }
    EXPECT_TRUE(firstMoved);
    EXPECT_TRUE(lastMoved);

    // A large monster in the centre keeps its formation as it is.
    const int boss[9] = {kNone, kNone, kNone, kNone, 1113, kNone, kNone, kNone, kNone};
    run.Start(boss);
    // The array is the test's own. What matters is that its centre holds 2000, which is of type
    // 1113 in the battle just started.
    int32_t withBoss[9] = {0, 1, 2, 3, 2000, 5, 6, 7, 8};
    battle.ShuffleFormation(withBoss, 10);
    EXPECT_EQ(std::vector<int32_t>(withBoss, withBoss + 9), (std::vector<int32_t>{0, 1, 2, 3, 2000, 5, 6, 7, 8}));
}

TEST_F(BattleObjectTest, TheMarkerIsQueuedToStandingFightersOnly)
{
    StartSmall();
    battle.HighlightTarget(2000);
    const BattleQueueEntry* on = battle.GetEventEntry(2000, 0);
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->Type, EventMarkerOn);
    EXPECT_EQ(on->Parameter, -2);
    // Moving the marker to the scene queues an "off" for the monster that had it. The "on" hasn't
    // been taken yet, so the "off" sits behind it at index 1; the scene itself has no queue to
    // receive one.
    battle.HighlightTarget(PARTICIPANT_SCENE);
    EXPECT_EQ(battle.GetEventEntry(2000, 1)->Type, EventMarkerOff);
    EXPECT_EQ(battle.HighlightedTarget, PARTICIPANT_SCENE);
    EXPECT_TRUE(battle.FormationChanged);
}

TEST_F(BattleObjectTest, QueuesKeepArrivalOrderAndRefuseSafely)
{
    StartSmall();
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(battle.QueueAction(0, 2000, n, 14, n, -1));
    // Removing the first entry closes the gap: parameters 0, 1, 2 become 1, 2 and a free place.
    battle.RemoveAction(0, 0);
    EXPECT_EQ(battle.GetActionEntry(0, 0)->Parameter, 1);
    EXPECT_EQ(battle.GetActionEntry(0, 1)->Parameter, 2);
    EXPECT_EQ(battle.GetActionEntry(0, 2), nullptr);
    battle.RemoveAction(0, 5);  // a free entry: nothing changes
    EXPECT_EQ(battle.GetActionEntry(0, 1)->Parameter, 2);

    // This entry shares serial 2 with the one before it but has parameter 0. Ending parameter 2
    // must set only the entry at index 1 to step 0, which shows that the match goes by parameter
    // and not by serial.
    battle.QueueAction(0, 2000, 2, 20, 0, -1);
    battle.EndActionWithParameter(0, 2);
    EXPECT_EQ(battle.GetActionEntry(0, 1)->Step, 0);
    EXPECT_EQ(battle.GetActionEntry(0, 2)->Step, -1);

    // A full queue refuses the next entry and keeps the ones it has.
    int count = 0;
    while (battle.GetEventEntry(2001, count)) ++count;
    // Filling goes on from what the queue already holds, up to ten entries, so the last one, at
    // index 9, has parameter 9. A group's queue takes 20.
    for (int n = count; n < 10; ++n) ASSERT_TRUE(battle.QueueEvent(2001, 0, n, 1, n, 0));
    EXPECT_FALSE(battle.QueueEvent(2001, 0, 100, 1, 0, 0));
    EXPECT_EQ(battle.GetEventEntry(2001, 9)->Parameter, 9);
    // An entry that names no one would read as free: it is never queued.
    EXPECT_FALSE(battle.QueueAction(0, -1, 7, 14, 0, -1));
    for (int n = 0; n < 20; ++n) EXPECT_TRUE(battle.QueueEvent(PARTICIPANT_GROUP_UNDER, 0, n, 1, 0, 0));
    EXPECT_FALSE(battle.QueueEvent(PARTICIPANT_GROUP_UNDER, 0, 20, 1, 0, 0));
    EXPECT_FALSE(battle.QueueEvent(PARTICIPANT_SCENE, 0, 0, 1, 0, 0));

    // A fallen fighter takes nothing.
    roster.Record(0).Flags |= kFlagOut;
    EXPECT_FALSE(battle.QueueEvent(0, 2000, -1, 1, 0, 0));
}

TEST_F(BattleObjectTest, ABroadcastSkipsTheSenderEmptyCellsAndTheFallen)
{
    run.AddCharacter(1);
    // The party has to be made before the battle starts, so that fighter 1 stands in the formation
    // and can receive the broadcast.
    run.MakeParty({0, 1});
    StartSmall();
    battle.Monsters.Slot(2001)->Flags |= kFlagOut;
    battle.BroadcastEvent(2000, -1, EventNewTurn, 0, 0);
    EXPECT_NE(battle.GetEventEntry(0, 0), nullptr);
    EXPECT_NE(battle.GetEventEntry(1, 0), nullptr);
    EXPECT_EQ(battle.GetEventEntry(2000, 0), nullptr);
    EXPECT_EQ(battle.GetEventEntry(2001, 0), nullptr);
    // Sent to side 1 on behalf of fighter 0, the event reaches 2000 and names 0 as the other
    // party; fighter 1, on side 0, gets no second entry.
    battle.BroadcastEventToSide(1, 0, -1, EventNewTurn, 0, 0);
    EXPECT_EQ(battle.GetEventEntry(2000, 0)->Other, 0);
    EXPECT_EQ(battle.GetEventEntry(1, 1), nullptr);
}

TEST_F(BattleObjectTest, TimingsFollowTheSettingsAndDamagedSettingsAreClamped)
{
    EXPECT_EQ(battle.GetTiming(0), 60);
    EXPECT_EQ(battle.GetTiming(1), 12);
    EXPECT_EQ(battle.GetTiming(2), 999);
    // A higher input time shortens the wait, here from 999 to 5, while dialogue speed 0 lengthens
    // timing 0 from 60 to 999. An unknown timing such as 7 gives 0.
    battle.SetInputTime(10);
    EXPECT_EQ(battle.GetTiming(2), 5);
    battle.SetDialogueSpeed(0);
    EXPECT_EQ(battle.GetTiming(0), 999);
    EXPECT_EQ(battle.GetTiming(7), 0);
    // Settings from a damaged saved game.
    battle.RestoreSettings(BattleSettings{7, -3, 1, 40, 99});
    EXPECT_EQ(battle.GetDialogueOn(), 1);
    EXPECT_EQ(battle.GetAnimationOn(), 1);
    EXPECT_EQ(battle.GetDialogueSpeed(), 10);
    EXPECT_EQ(battle.GetInputTime(), 10);
    battle.SetDialogueSpeed(25);  // the setters only store
    // The 25 is stored as it is, above the limit of 10, so GetTiming itself must keep the waits
    // from falling to 0 or below.
    EXPECT_GT(battle.GetTiming(1), 0);
    EXPECT_GT(battle.GetTiming(0), 0);
}

TEST_F(BattleObjectTest, ThePictureCacheLoadsOnceAndFailsHonestly)
{
    // The battle's art is not in the test's folder: the loader tells the
    // player which file it could not read, and the entry holds no picture.
    const int first = battle.GetPicture(4300);
    // The second request finds the entry by its id, even though it holds no picture. The single
    // message box counted below shows that no second load was tried.
    EXPECT_EQ(battle.GetPicture(4300), first);
    EXPECT_EQ(battle.GetCachedPicture(first), nullptr);
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_NE(testing_support::MessageBoxes().boxes[0].text.find("BA_MON000"), std::string::npos);
    const int second = battle.GetPicture(4301);
    EXPECT_NE(second, first);
    battle.ReleasePicture(4300);
    // An id of 0 marks the entry as free; releasing one picture leaves the other entry in place.
    EXPECT_EQ(battle.PictureCacheIds[first], 0);
    EXPECT_EQ(battle.PictureCacheIds[second], 4301);
    battle.ReleaseAllPictures();
    EXPECT_EQ(battle.PictureCacheIds[second], 0);
}

TEST_F(BattleObjectTest, BattleFlagsRefusedOnTerrainTenAndForTheDestroyersMarker)
{
    const int formation[9] = {1118, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    run.Start(formation, 10);
    // Taken after the start, so it holds the flags the fighter really begins with on this terrain,
    // and the refused shadow flag can be compared against it.
    const int before = roster.Record(0).BattleFlags;
    EXPECT_EQ(before & (BattleFlagShadow | BattleFlagFloating), 0);
    battle.SetBattleFlags(0, BattleFlagShadow);
    EXPECT_EQ(roster.Record(0).BattleFlags, before);
    battle.SetBattleFlags(2000, BattleFlagMarker);
    EXPECT_EQ(battle.Monsters.Slot(2000)->BattleFlags & BattleFlagMarker, 0);
    // For the scene id the flags go into the battle's own SceneFlags instead of a fighter's
    // record.
    battle.SetBattleFlags(PARTICIPANT_SCENE, 0x10);
    EXPECT_EQ(battle.SceneFlags & 0x10, 0x10);
}
