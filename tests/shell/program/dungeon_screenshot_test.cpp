// A picture of the frame in a dungeon of a new world, taken only when
// VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh): the party
// entered through the dungeon dialog with its lamp lit and walked a while;
// one of the dungeon's wandering groups stands in its light beside an
// opened chest, and the map window shows the floor explored so far. And the
// frame in the dungeon's test battle against one of the great lords, taken
// while the lord strikes with copies of itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "battle/battle.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/testing/frame_probe.h"
#include "platform/window_messages.h"
#include "resources/dungeon_tables.h"
#include "shell/frame_mode.h"
#include "tests/shell/program/new_game_fixture.h"

namespace {

class DungeonScreenshotTest : public NewGameTest {
protected:
    // A lit cell within sight of the party, neither its own nor blocked.
    bool FreeCellInSight(CDungeon& d, int nearest, int skipX, int skipY, int& x, int& y) const
    {
        for (int distance = nearest; distance <= 4; ++distance) {
            for (int dy = -distance; dy <= distance; ++dy) {
                for (int dx = -distance; dx <= distance; ++dx) {
                    if (std::abs(dx) != distance && std::abs(dy) != distance) continue;
                    x = d.m_nX + dx;
                    y = d.m_nY + dy;
                    if (x == skipX && y == skipY) continue;
                    if (!InsideMap(d.m_nFloor, x, y)) continue;
                    if (!d.TestCellFlags(d.m_nFloor, x, y, CellVisible)) continue;
                    if (d.TestCellFlags(d.m_nFloor, x, y, CellBlocksMovement | CellSolid | CellBlocksSight)) continue;
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(DungeonScreenshotTest, ScreenshotOfThePartyInADungeon)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewWorld(1995);
    ExpectInTownWithTheFramesWindows();
    EnterTheTownsDungeon();
    ASSERT_EQ(frame->m_nMode, ModeDungeon);
    CDungeon& d = *GetGame()->m_pDungeon;
    // A walk: ahead while the way is open, else the next way round.
    static const int kWays[4] = {ID_MOVE_NORTH, ID_MOVE_EAST, ID_MOVE_SOUTH, ID_MOVE_WEST};
    int way = d.m_nFacing & 3;
    for (int step = 0; step < 16 && frame->m_nMode == ModeDungeon; ++step) {
        const int x = d.m_nX, y = d.m_nY;
        frame->SendMessage(platform::WM_COMMAND, kWays[way]);
        for (int tick = 0; tick < 40 && frame->m_nMode == ModeDungeon; ++tick) {
            Tick();
            Pump();
        }
        if (d.m_nX == x && d.m_nY == y) way = (way + 1) % 4;
    }
    ASSERT_EQ(frame->m_nMode, ModeDungeon);

    DungeonState& state = *d.m_pState;
    DungeonGroup* wanderer = nullptr;
    for (DungeonGroup& group : state.Groups)
        if (group.InUse && !group.Boss && group.MovementType != 2 && !wanderer) wanderer = &group;
    ASSERT_NE(wanderer, nullptr);
    int gx = 0, gy = 0, bx = 0, by = 0;
    ASSERT_TRUE(FreeCellInSight(d, 2, -1, -1, gx, gy));
    ASSERT_TRUE(FreeCellInSight(d, 1, gx, gy, bx, by));
    wanderer->Floor = d.m_nFloor;
    wanderer->X = gx;
    wanderer->Y = gy;
    DungeonTreasureBox& box = state.Boxes[0];
    box = DungeonTreasureBox{1, -1, 0, d.m_nFloor, bx, by, 1, 1, -1, 0, 1, 0, -1};
    d.UpdateBoxLook(0);
    d.DeriveCellFlags();
    d.MarkVisibleCells();
    d.DrawView(1);
    Screen().RefreshWindows(UPDATE_STATE);
    ArrangeWindowsForAPicture();
    frame->ForceRepaint();
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/frame_dungeon.png"));
}

TEST_F(DungeonScreenshotTest, ScreenshotOfALordStrikingInTheTestBattle)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewWorld(1995);
    CGame& game = *GetGame();
    CharRecord& me = game.m_pRoster->Record(game.m_pRoster->PlayerIndex);
    me.HP = me.MaxHP = 5000;
    EnterTheTownsDungeon();
    ASSERT_EQ(frame->m_nMode, ModeDungeon);
    // The party decides for itself once a command waits a moment (the
    // battle settings' input time).
    game.m_pBattle->SetInputTime(10);
    frame->SendMessage(platform::WM_COMMAND, ID_TEST_BATTLE);
    Pump();
    ASSERT_EQ(frame->m_nMode, ModeBattle);
    CBattle& battle = *game.m_pBattle;
    const int lord = battle.GetTypeId(battle.Formation[1][4]);
    EXPECT_TRUE(lord >= 1113 && lord <= 1115) << lord;
    // The lord's strike goes through its painter's numbers; the picture is
    // taken at the first copy of a number past the first.
    for (int tick = 0; tick < 4000 && battle.SpecialSceneNumber < 2; ++tick) {
        Tick();
        Pump();
    }
    ASSERT_GE(battle.SpecialSceneNumber, 2);
    ArrangeWindowsForAPicture();
    frame->ForceRepaint();
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/frame_lord_battle.png"));
}

}  // namespace
