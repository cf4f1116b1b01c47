// The picture window: its surface on the game object, its refresh by mode,
// the snapshot, the journey's opening and arrival, and the dungeon view's clicks turned into the party's
// commands.
#include <gtest/gtest.h>

#include <string>

#include "adventure/dungeon.h"
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/cursor.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/win_types.h"
#include "platform/wnd.h"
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

TEST_F(PictureWindowTest, TheMouseOverTheDungeonViewShowsItsZoneAndWalksWhileHeld)
{
    frame->m_nMode = ModeDungeon;
    Dungeon().SetCellFlags(0, 21, 20, CellExaminable);  // the east neighbour
    const struct {
        POINT point;
        UINT flags;
        unsigned cursor;
        int command;  // after the move
    } cases[] = {
        {{600, 20}, 0, 106, CommandIdle},                  // north, no button: only the cursor
        {{600, 20}, MK_LBUTTON, 106, CommandWalkNorth},     // held: the walk follows the mouse
        {{600, 320}, MK_LBUTTON, 107, CommandWalkNorth + 1},
        {{20, 320}, MK_LBUTTON, 108, CommandWalkNorth + 2},
        {{20, 20}, MK_LBUTTON, 109, CommandWalkNorth + 3},
        {{336, 180}, MK_LBUTTON, 110, CommandIdle},         // an examinable neighbour: no walk
        {{312, 160}, MK_LBUTTON, 111, CommandIdle},         // the party's own cell
        {{312, 192}, MK_LBUTTON, 0, CommandIdle},           // near the party: the arrow
    };
    for (const auto& c : cases) {
        Dungeon().SetCommand(CommandIdle);
        window->OnMouseMove(c.flags, c.point);
        EXPECT_EQ(window->GetCursorId(), c.cursor) << c.point.x << "," << c.point.y;
        EXPECT_EQ(Dungeon().GetCommand(), c.command) << c.point.x << "," << c.point.y;
        EXPECT_EQ(CWnd::GetCapture(), window);
    }
    for (int zone = 0; zone <= 6; ++zone)
        EXPECT_EQ(CVisualWnd::CursorForZone(zone), zone == 0 ? 0u : 105u + static_cast<unsigned>(zone));

    // Walking with the button held, the mouse leaves the window: the walk
    // stops with this step and the arrow comes back.
    window->OnLButtonDown(POINT{600, 20});
    window->OnMouseMove(MK_LBUTTON, POINT{700, 20});
    EXPECT_EQ(Dungeon().m_bWalkWhileHeld, 0);
    EXPECT_EQ(window->GetCursorId(), 0u);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // While the party rests only the wait cursor shows.
    Dungeon().SetCommand(CommandRest);
    window->OnMouseMove(MK_LBUTTON, POINT{600, 20});
    EXPECT_EQ(window->GetCursorId(), static_cast<unsigned>(IDC_WAIT));
    EXPECT_EQ(Dungeon().GetCommand(), CommandRest);

    // Out of the dungeon the window keeps no cursor of its own.
    frame->m_nMode = ModeTown;
    window->OnMouseMove(0, POINT{600, 20});
    EXPECT_EQ(window->GetCursorId(), 0u);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(PictureWindowTest, AJourneyOpensOnTheWorldMapAndArrivesInTownMode)
{
    CharRecord& player = app->m_pGame->m_pRoster->Record(5);
    player.Id = 5;
    player.Flags = CharFlagAlive;
    player.PartyLink = kPartyLeader;
    player.CurrentTown = 2;
    app->m_pGame->m_pRoster->PlayerIndex = 5;
    frame->SetMode(ModeTravelling);
    CString world;
    app->m_pGame->m_pWorld->GetWorldName(world);

    window->ShowTravelStart();
    EXPECT_EQ(CGraphicsManager::Instance()->GetCurrentSlot(), 1);  // the world map's colours
    CString caption;
    window->GetWindowText(caption);
    EXPECT_EQ(std::string(caption), std::string(world));
    EXPECT_EQ(frame->m_nMode, ModeTravelling);

    window->GetSurface()->FillRect(RECT{0, 0, 624, 336}, 77);
    window->ShowTravelArrival();
    EXPECT_EQ(frame->m_nMode, ModeTown);
    EXPECT_EQ(CGraphicsManager::Instance()->GetCurrentSlot(), 0);
    window->GetWindowText(caption);
    EXPECT_EQ(std::string(caption), "視訊視窗");
    // The picture is the town's view, as a town refresh composes it.
    CDibSurface& s = *window->GetSurface();
    CDibSurface arrived;
    ASSERT_TRUE(arrived.Create(624, 336));
    arrived.CopyFrom(s, nullptr);
    s.FillRect(RECT{0, 0, 624, 336}, 77);
    window->Refresh();
    int differ = 0, unchanged = 0;
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 624; ++x) {
            differ += arrived.GetPixel(x, y) != s.GetPixel(x, y);
            unchanged += s.GetPixel(x, y) == 77;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_LT(unchanged, 624 * 336 / 2);
}

}  // namespace
