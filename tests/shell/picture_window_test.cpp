// The picture window: its surface on the game object, its refresh by mode,
// the snapshot, and the dungeon view's clicks turned into the party's
// commands.
#include <gtest/gtest.h>

#include "adventure/dungeon.h"
#include "base/dib_surface.h"
#include "resources/dungeon_tables.h"
#include "shell/visual_wnd.h"
#include "tests/shell/frame_fixture.h"

using namespace platform;

namespace {

class PictureWindowTest : public FrameTest {
protected:
    void SetUp() override
    {
        LinkGameData();
        Start();
        EnterTown();
        window = new CVisualWnd;
        window->m_nRow = WND_VISUAL;
        window->m_nResourceId = 132;
        ASSERT_EQ(window->CreateFromLayout(nullptr), 1);
        CDungeon& d = Dungeon();
        d.m_nFloor = 0;
        d.m_nX = 20;
        d.m_nY = 20;
        d.m_nFacing = 0;
    }
    void TearDown() override
    {
        delete window;
        FrameTest::TearDown();
    }
    CDungeon& Dungeon() { return *app->m_pGame->m_pDungeon; }

    CVisualWnd* window = nullptr;
};

TEST_F(PictureWindowTest, TheGameDrawsIntoTheWindowsSurfaceWhileItExists)
{
    EXPECT_EQ(app->m_pGame->m_pVisualWnd, window);
    EXPECT_EQ(app->m_pGame->m_pVisualSurface, window->GetSurface());
    delete window;
    window = nullptr;
    EXPECT_EQ(app->m_pGame->m_pVisualWnd, nullptr);
    EXPECT_EQ(app->m_pGame->m_pVisualSurface, nullptr);
}

TEST_F(PictureWindowTest, ARefreshOutsideTownLeavesThePictureButAsksForARepaint)
{
    frame->m_nMode = ModeDungeon;
    window->GetSurface()->FillRect(RECT{0, 0, 624, 336}, 77);
    EXPECT_EQ(window->Refresh(), 1);
    EXPECT_EQ(window->GetSurface()->GetPixel(300, 200), 77);
}

TEST_F(PictureWindowTest, TheSnapshotComesBackOnce)
{
    CDibSurface& s = *window->GetSurface();
    s.FillRect(RECT{0, 0, 624, 336}, 40);
    window->SaveSnapshot();
    s.FillRect(RECT{0, 0, 624, 336}, 90);
    window->RestoreSnapshot();
    EXPECT_EQ(s.GetPixel(10, 10), 40);
    s.FillRect(RECT{0, 0, 624, 336}, 90);
    window->RestoreSnapshot();  // nothing kept any more
    EXPECT_EQ(s.GetPixel(10, 10), 90);
}

TEST_F(PictureWindowTest, ClicksOnTheDungeonViewGiveThePartysCommands)
{
    frame->m_nMode = ModeDungeon;
    Dungeon().SetCellFlags(0, 21, 20, CellExaminable);  // the east neighbour
    const struct {
        POINT point;
        int facing;
        int command;
    } cases[] = {
        {{600, 20}, 0, CommandWalkNorth},
        {{600, 320}, 0, CommandWalkNorth + 1},
        {{20, 320}, 0, CommandWalkNorth + 2},
        {{20, 20}, 0, CommandWalkNorth + 3},
        {{312, 160}, 0, CommandStop},             // the party's own cell
        {{336, 180}, 1, CommandSearch},           // an examinable cell straight ahead
        {{336, 180}, 0, CommandFaceNorth + 1},    // the same to the side: turn to it
    };
    for (const auto& c : cases) {
        Dungeon().m_nFacing = c.facing;
        Dungeon().SetCommand(CommandIdle);
        window->OnLButtonDown(c.point);
        EXPECT_EQ(Dungeon().GetCommand(), c.command) << c.point.x << "," << c.point.y;
        EXPECT_EQ(Dungeon().m_bWalkWhileHeld, 1);
        window->OnLButtonUp(c.point);
        EXPECT_EQ(Dungeon().m_bWalkWhileHeld, 0);
    }
    // Near the party on a cell that can't be examined: nothing.
    Dungeon().SetCommand(CommandIdle);
    int direction = -1;
    EXPECT_EQ(window->ClassifyPoint(POINT{312, 192}, &direction), 0);  // the diagonal
    Dungeon().ClearCellFlags(0, 21, 20, CellExaminable);
    window->OnLButtonDown(POINT{336, 180});
    EXPECT_EQ(Dungeon().GetCommand(), CommandIdle);

    frame->m_nMode = ModeTown;  // outside the dungeon a click does nothing
    window->OnLButtonDown(POINT{600, 20});
    EXPECT_EQ(Dungeon().GetCommand(), CommandIdle);
}

}  // namespace
