#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/system_metrics.h"
#include "platform/wait.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/base_child_wnd.h"
#include "shell/base_popup_wnd.h"
#include "shell/dialog_units.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"
#include "tests/support/counting_wait.h"
#include "tests/shell/windows/test_windows.h"

using namespace platform;
using namespace windows_tests;

namespace {

TEST_F(WindowsTest, StatusWindowsFollowTheirMembersWhenThePartyChanges)
{
    CWnd* first = windows->m_windows[6];
    CWnd* second = windows->m_windows[7];
    windows->OpenWindow(6, nullptr);
    windows->OpenWindow(7, nullptr);
    const int oldIds[6] = {10, 20, -1, -1, -1, -1};
    const int newIds[6] = {20, 30, -1, -1, -1, -1};
    Log().clear();
    windows->ReassignStatusWindows(oldIds, newIds, nullptr);
    EXPECT_EQ(windows->m_windows[6], second);  // member 20's window moved to slot 0
    EXPECT_EQ(windows->m_windows[7], first);   // the one not kept fills the next row
    EXPECT_EQ(static_cast<CBaseChildWnd*>(second)->m_nRow, 6);
    EXPECT_EQ(static_cast<CBaseChildWnd*>(first)->m_nRow, 7);
    EXPECT_EQ(first->GetSafeHwnd(), nullptr);  // member 10 left: its window closed
    EXPECT_EQ(Count("refresh 7"), 1);          // the broadcast of the party change
    EXPECT_EQ(Count("refresh 6"), 1);
    PumpPendingMessages();
}

TEST_F(WindowsTest, OnlyTheMessagePopupsWaitForAClick)
{
    testing_support::CountingWait waits;
    auto* layout = new CWndLayout;
    layout->Owned = 1;
    layout->WaitForClick = 1;
    CWnd* popup = windows->OpenWindow(WND_STATUS_POPUP, layout);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(waits.durations.empty());  // returned at once
    EXPECT_EQ(windows->ShowStatusPopup(7, 0), popup);  // the open popup is reused
    EXPECT_EQ(static_cast<CBasePopupWnd*>(popup)->m_pLayout->CharacterId, 7);
    popup->SendMessage(WM_CLOSE);
    EXPECT_EQ(windows->m_windows[WND_STATUS_POPUP], nullptr);

    CWndLayout kept;
    kept.WaitForClick = 1;
    kept.Text = "保留";
    CWnd* message = windows->OpenWindow(WND_MESSAGE_KEPT, &kept);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(waits.durations, (std::vector<unsigned>{0}));
    EXPECT_TRUE(message->IsWindowVisible());
    windows->CloseWindow(WND_MESSAGE_KEPT);
    EXPECT_EQ(windows->m_windows[WND_MESSAGE_KEPT], nullptr);
}

TEST_F(WindowsTest, PlacementModesAndTheScreensEdges)
{
    const RECT client = CMDIChildWnd::GetClientAreaRect(&frame);
    const int screenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
    struct Case {
        int mode;
        int x, y;
    };
    const int w = 100;
    const int h = 50;
    const Case cases[] = {
        {0, std::max(5, client.left), std::max(6, client.top)},  // kept, but in the client
        {1, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2},
        {2, client.left + (client.right - client.left - w) / 2, client.top + (client.bottom - client.top - h) / 2},
        {3, client.left + 8, client.top + 8},
        // No picture window: its corners are the MDI client's.
        {4, client.right - 8 - w, client.top + GetSystemMetrics(SM_CYCAPTION) + 8},
        {5, client.left + 8, client.bottom - 8 - h},
    };
    for (const Case& c : cases) {
        CWndLayout layout;
        layout.Placement = c.mode;
        RECT rect{5, 6, 5 + w, 6 + h};
        layout.PlaceWindow(rect);
        EXPECT_EQ(rect.left, c.x) << c.mode;
        EXPECT_EQ(rect.top, c.y) << c.mode;
        EXPECT_EQ(rect.right - rect.left, w);
    }
    RECT outside{-20, screenHeight - 10, -20 + w, screenHeight - 10 + h};
    ClampRectToScreen(outside);
    EXPECT_TRUE((outside == RECT{0, screenHeight - h, w, screenHeight}));
    RECT wide{screenWidth - 10, -5, screenWidth - 10 + w, -5 + h};
    ClampRectToScreen(wide);
    EXPECT_TRUE((wide == RECT{screenWidth - w, 0, screenWidth, h}));
}

TEST_F(WindowsTest, AWindowOutsideTheVisibleClientIsShiftedIntoItByEachEdge)
{
    frame.MoveWindow(60, 80, 600, 400);  // the client within the screen on every side
    PumpPendingMessages();
    const RECT client = CMDIChildWnd::GetClientAreaRect(&frame);
    ASSERT_GT(client.top, 10);
    const int w = 100;
    const int h = 50;
    struct Case {
        const char* edge;
        int x, y;            // where the window is
        int wantX, wantY;    // where it is shifted to
    };
    const Case cases[] = {
        {"left", client.left - 30, client.top + 20, client.left, client.top + 20},
        {"right", client.right - 40, client.top + 20, client.right - w, client.top + 20},
        {"top", client.left + 20, client.top - 10, client.left + 20, client.top},
        {"bottom", client.left + 20, client.bottom - 10, client.left + 20, client.bottom - h},
        {"inside", client.left + 20, client.top + 20, client.left + 20, client.top + 20},
    };
    for (const Case& c : cases) {
        RECT rect{c.x, c.y, c.x + w, c.y + h};
        ShiftRectIntoFrame(rect);
        EXPECT_TRUE((rect == RECT{c.wantX, c.wantY, c.wantX + w, c.wantY + h}))
            << c.edge << ": " << rect.left << "," << rect.top;
    }
    // Larger than the client: its top-left corner stays in view.
    const int big = client.bottom - client.top + 40;
    RECT tall{client.left + 20, client.top - 5, client.left + 20 + w, client.top - 5 + big};
    ShiftRectIntoFrame(tall);
    EXPECT_EQ(tall.top, client.top);
    EXPECT_EQ(tall.bottom - tall.top, big);
}

// A popup and the window it is opened for, side by side: the popup moves
// where it fits beside the window, the window where only the two together
// fit, within the visible client, else the screen.
TEST_F(WindowsTest, APopupGoesBesideItsOpenerAndTheOpenerMovesOnlyWhenItMust)
{
    const int sw = GetSystemMetrics(SM_CXFULLSCREEN);
    ASSERT_GE(sw, 760);
    const RECT visible{100, 50, 600, 500};
    const RECT corner{108, 58, 308, 258};  // 200 wide, in the client's corner
    struct Case {
        const char* name;
        int openerLeft, openerWidth;
        int wantPopupLeft, wantOpenerLeft;
    };
    const Case cases[] = {
        {"apart", 320, 250, 108, 320},
        {"room on its left", 300, 250, 100, 300},
        {"just room on both sides: its left", 300, 100, 100, 300},
        {"room on its right only", 150, 250, 400, 150},
        {"both fit in the client: the opener moves least", 200, 250, 400, 150},
        {"the opener to the right, moved least", 230, 280, 100, 300},
        {"either way the opener moves as far: the popup at the left", 225, 250, 100, 300},
        {"both fill the client exactly", 150, 300, 400, 100},
        {"room on the screen only", 150, 350, 500, 150},
        {"both fit on the screen only", 120, sw - 250, sw - 200, 50},
        {"wider than the screen", 50, sw - 100, 0, 100},
    };
    for (const Case& c : cases) {
        RECT popup = corner;
        RECT opener{c.openerLeft, 60, c.openerLeft + c.openerWidth, 400};
        PlaceBeside(popup, opener, visible);
        EXPECT_EQ(popup.left, c.wantPopupLeft) << c.name;
        EXPECT_EQ(opener.left, c.wantOpenerLeft) << c.name;
        EXPECT_EQ(popup.right - popup.left, 200) << c.name;
        EXPECT_EQ(opener.right - opener.left, c.openerWidth) << c.name;
        EXPECT_EQ(popup.top, corner.top) << c.name;
        EXPECT_EQ(opener.top, 60) << c.name;
    }
}

// A balloon laid clear of the tool palette: beside it where the area has
// room (its row kept), else under or over it (its column kept); left where
// it is when it doesn't cover the palette or fits nowhere clear of it.
TEST(LayClearOf, ABalloonGoesBesideThePaletteElseUnderOrOverIt)
{
    const RECT balloon{108, 58, 308, 98};  // 200 x 40, the picture's top-left corner
    struct Case {
        const char* name;
        RECT palette, area;
        int wantLeft, wantTop;
    };
    const Case cases[] = {
        {"apart", {400, 58, 470, 188}, {100, 50, 600, 500}, 108, 58},
        {"touching edges only", {308, 58, 378, 188}, {100, 50, 600, 500}, 108, 58},
        {"room on its right", {100, 50, 170, 180}, {100, 50, 600, 500}, 178, 58},
        {"just room on its right", {100, 50, 170, 180}, {100, 50, 378, 500}, 178, 58},
        {"room on its left only", {300, 50, 370, 180}, {50, 50, 400, 500}, 92, 58},
        {"room under it only", {100, 50, 370, 180}, {100, 50, 400, 500}, 108, 188},
        {"room over it only", {100, 90, 370, 180}, {100, 20, 400, 200}, 108, 42},
        {"no room clear of it", {100, 50, 370, 180}, {100, 50, 400, 200}, 108, 58},
    };
    for (const Case& c : cases) {
        RECT rect = balloon;
        LayClearOf(rect, c.palette, c.area);
        EXPECT_EQ(rect.left, c.wantLeft) << c.name;
        EXPECT_EQ(rect.top, c.wantTop) << c.name;
        EXPECT_EQ(rect.right - rect.left, 200) << c.name;
        EXPECT_EQ(rect.bottom - rect.top, 40) << c.name;
    }
}

TEST(DialogUnits, SheetFontUnitsToPixelsAndBack)
{
    SIZE size;
    EXPECT_EQ(DialogUnitsToPixels(kWindowFontFace, 12, 48, 14, &size, true), 28);
    EXPECT_EQ(size.cx, 96);  // the 12-point face: 8 x 16 pixels a character
    EXPECT_EQ(DialogUnitsToPixels(kWindowFontFace, 12, 96, 28, &size, false), 14);
    EXPECT_EQ(size.cx, 48);
    DialogUnitsToPixels("FixedSys", 14, 45, 14, &size, true);
    EXPECT_EQ(size.cx, 90);
}

}  // namespace
