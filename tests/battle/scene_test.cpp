// The battle scene: slots, the painter order, a fighter's layers, the damage
// digits and the scene flags, on hand-made sheets whose every frame is one
// colour (so a pixel tells which sheet and frame was drawn there).
#include <gtest/gtest.h>

#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "tests/battle/scene_test.h"
#include "tests/support/recording_message_box.h"

using scene_sheets::kGround;
using scene_sheets::kNone;

TEST_F(SceneTest, SlotsFollowTheFormationsAndThePainterOrderGoesDownTheScene)
{
    const int expected[18][2] = {{408, 128}, {456, 152}, {504, 176}, {360, 152}, {408, 176}, {456, 200},
                                 {312, 176}, {360, 200}, {408, 224}, {216, 224}, {264, 248}, {312, 272},
                                 {168, 248}, {216, 272}, {264, 296}, {120, 272}, {168, 296}, {216, 320}};
    for (int slot = 0; slot < 18; ++slot) {
        int x = -1;
        int y = -1;
        CBattle::GetSlotPosition(slot, x, y);
        EXPECT_EQ(x, expected[slot][0]) << slot;
        EXPECT_EQ(y, expected[slot][1]) << slot;
    }
    int x = 1;
    int y = 1;
    CBattle::GetSlotPosition(18, x, y);
    EXPECT_EQ(x + y, 0);
    // Increasing y, then increasing x.
    const int* order = CBattle::PainterOrder();
    for (int i = 1; i < 18; ++i) {
        int x0, y0, x1, y1;
        CBattle::GetSlotPosition(order[i - 1], x0, y0);
        CBattle::GetSlotPosition(order[i], x1, y1);
        EXPECT_TRUE(y0 < y1 || (y0 == y1 && x0 < x1)) << i;
    }

    const int monsters[9] = {1013, kNone, kNone, kNone, 1004, kNone, kNone, kNone, 1003};
    Stand(monsters);
    EXPECT_EQ(battle.GetSceneSlot(0), 9);
    EXPECT_EQ(battle.GetSceneSlot(battle.Formation[1][0]), 8);
    EXPECT_EQ(battle.GetSceneSlot(battle.Formation[1][8]), 0);
    EXPECT_EQ(battle.SlotFighter(4), battle.Formation[1][4]);
    EXPECT_EQ(battle.SlotFighter(9), 0);
    EXPECT_EQ(battle.SlotFighter(10), kNone);
}

TEST_F(SceneTest, LaterSlotsCoverEarlierOnesAndNumbersLieOverEveryBody)
{
    // Cell 8 stands in slot 0 (408, 128), cell 4 in slot 4 (408, 176): their
    // bodies overlap between y 32 and 128.
    const int monsters[9] = {kNone, kNone, kNone, kNone, 1004, kNone, kNone, kNone, 1003};
    Stand(monsters);
    const int back = battle.Formation[1][8];
    const int front = battle.Formation[1][4];
    battle.SetLastDamage(back, 7);
    battle.SetDamageOffset(back, 0, 40);  // units digit at (408, 168): inside the front body
    battle.SetBattleFlags(back, BattleFlagDamage);
    battle.DrawBattleScene(&picture);

    const int backColour = At(408, 20);     // only the back body reaches there
    const int frontColour = At(408, 100);  // both: the front one wins
    EXPECT_NE(backColour, frontColour);
    EXPECT_GE(backColour, 160);
    EXPECT_GE(frontColour, 160);
    EXPECT_EQ(At(410, 120), frontColour);
    EXPECT_EQ(At(410, 170), 107);  // the digit 7 of the damage row
    EXPECT_EQ(At(12, 12), kGround);
    EXPECT_EQ(battle.SlotFighter(4), front);
}

TEST_F(SceneTest, AFightersLayersMoveByTheirOwnOffsets)
{
    const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    Stand(monsters);
    // The player in slot 9, foot point (216, 224): shadow frame 0 and the
    // body from (168, 80).
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(170, 82), 140);
    EXPECT_EQ(At(167, 82), kGround);

    // Floating: the body 34 pixels up, the shadow on the ground in its
    // floating frame; the body offset moves body and shadow together.
    battle.SetLift(0, -34);
    battle.SetBodyOffset(0, 4, -4);
    battle.SetBattleFlags(0, BattleFlagFloating);
    battle.Roster->Record(0).BattleFlags &= ~BattleFlagBody;
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(172, 223 - 4), 21);
    EXPECT_EQ(At(171, 219), kGround);
    battle.SetBattleFlags(0, BattleFlagBody);
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(172, 80 - 4 - 34), 140);
    EXPECT_EQ(At(172, 80 - 4 - 35), kGround);

    // The marker takes the shadow's place.
    battle.SetBattleFlags(0, BattleFlagMarker);
    battle.Roster->Record(0).BattleFlags &= ~BattleFlagBody;
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(172, 223 - 4), 24);

    // A recovery of 25: the digits 2 and 5 of the recovery row, the units at
    // the foot point (raised by the lift).
    battle.SetLastDamage(0, -25);
    battle.SetBattleFlags(0, BattleFlagDamage);
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(216 - 8, 224 - 34), 112);
    EXPECT_EQ(At(216, 224 - 34), 115);
    EXPECT_EQ(At(216 - 16, 224 - 34), 24);  // no hundreds digit: the marker shows
}

TEST_F(SceneTest, SceneFlagsFillOneFrameAndTheDarkGroundStays)
{
    const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    Stand(monsters);
    battle.SceneFlags = SceneFlagBlankWhite | SceneFlagDarkFrame | SceneFlagDarkGround;
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(170, 82), 255);  // nothing but the fill
    EXPECT_EQ(battle.SceneFlags, SceneFlagDarkFrame | SceneFlagDarkGround);
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(170, 82), 16);
    EXPECT_EQ(battle.SceneFlags, SceneFlagDarkGround);
    for (int frame = 0; frame < 2; ++frame) {
        battle.DrawBattleScene(&picture);
        EXPECT_EQ(At(170, 82), 140);  // fighters on the dark ground
        EXPECT_EQ(At(12, 12), 16);
    }
    battle.SceneFlags |= SceneFlagShowBackground;
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(12, 12), kGround);
    EXPECT_EQ(battle.SceneFlags, SceneFlagDarkGround);
    battle.SceneFlags = SceneFlagWhiteGround;
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(12, 12), 255);
    EXPECT_EQ(At(170, 82), 140);
    EXPECT_EQ(battle.SceneFlags, 0);
}

TEST_F(SceneTest, OddWeaponKindsAndMissingSheetsDrawSafely)
{
    const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    Stand(monsters);
    // A weapon kind past the sheet's columns draws the bare hand's frame.
    CharRecord& player = roster.Record(0);
    player.Items[0].Id = 1;
    player.Items[0].Category = 0;
    player.Equipment[PosWeapon] = 0;
    const int worn = 0;
    player.Items[worn].BattleWordE = 9;
    battle.SetPose(0, 1);
    EXPECT_EQ(battle.BodyFrameOf(0), 1);
    player.Items[worn].BattleWordE = 3;
    EXPECT_EQ(battle.BodyFrameOf(0), 7);
    // A pose past the sheet draws nothing, and so does a sheet that could
    // not be read.
    battle.SetPose(0, 20);
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(170, 82), 20);  // the shadow only
    FreeBlock(battle.PictureCache[0]);
    battle.PictureCache[0] = nullptr;
    battle.SetPose(0, 0);
    battle.DrawBattleScene(&picture);
    EXPECT_EQ(At(170, 82), 20);
}

TEST_F(SceneTest, AFullPictureCacheGivesUpEntriesInTurn)
{
    for (int i = 0; i < kPictureCacheSize; ++i) battle.PictureCacheIds[i] = 20000 + i;
    const int first = battle.GetPicture(30000);
    EXPECT_EQ(battle.PictureCacheIds[first], 30000);
    const int second = battle.GetPicture(30001);
    EXPECT_NE(second, first);
    EXPECT_EQ(battle.PictureCacheIds[second], 30001);
    EXPECT_EQ(battle.GetPicture(30000), first);
    testing_support::MessageBoxes().boxes.clear();
}
