// Two screens side by side (two_screens.json): the primary of 800 x 800 at
// the left, a second of 1024 x 768 at its right. The frame comes back on the
// screen that holds its kept place, and every window opens on (the movie
// window covers) the screen the frame stands on.
#include <gtest/gtest.h>

#include <string>

#include "game/screen.h"
#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/system_metrics.h"
#include "platform/wait.h"
#include "platform/wnd.h"
#include "shell/avi_win.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"
#include "tests/shell/frame_fixture.h"
#include "tests/shell/windows/test_windows.h"

using namespace platform;

namespace {

const RECT kFirst{0, 0, 800, 800};
const RECT kSecond{800, 0, 1824, 768};

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

RECT WindowRect(CWnd* window)
{
    RECT rect;
    window->GetWindowRect(&rect);
    return rect;
}

std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

class TwoScreensStart : public FrameTest {
protected:
    // The frame's place after a start with the place kept in the settings.
    RECT StartAt(const RECT& kept)
    {
        Start("[Settings]\r\nFrameWindowPos=0,1,-1,-1,-1,-1," + Text(kept) + "\r\n");
        Pump();
        WINDOWPLACEMENT placement;
        frame->GetWindowPlacement(&placement);
        app->ExitInstance();
        delete app;
        app = nullptr;
        return placement.rcNormalPosition;
    }
};

TEST_F(TwoScreensStart, TheFrameComesBackOnTheScreenThatHoldsItsKeptPlace)
{
    struct Case {
        const char* name;
        RECT kept;
        RECT back;
    };
    const Case cases[] = {
        {"on the second", {900, 50, 1540, 530}, {900, 50, 1540, 530}},
        {"over the second's right edge", {1400, 100, 2040, 580}, {1184, 100, 1824, 580}},
        {"mostly on the second", {700, 100, 1340, 580}, {800, 100, 1440, 580}},
        {"mostly on the first", {300, 100, 940, 580}, {160, 100, 800, 580}},
        {"on neither", {3000, 100, 3640, 580}, {160, 100, 800, 580}},
        // 320 x 780 on the first, 325 x 768 on the second: as much on each,
        // and the primary is taken; one more column or row would tip it.
        {"as much on each", {480, 0, 1125, 780}, {155, 0, 800, 780}},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(StartAt(c.kept)), Text(c.back)) << c.name;
}

using TwoScreensWindows = windows_tests::WindowsTest;

// The frame on the second screen: the opening picture's place (the
// screen's corner, brought into the client), the client's centre and
// corner, the screen's centre, and a sheet and a popup opened there.
TEST_F(TwoScreensWindows, EveryWindowOpensOnTheScreenTheFrameStandsOn)
{
    frame.MoveWindow(1000, 40, 760, 640);
    PumpPendingMessages();
    const RECT client = CMDIChildWnd::GetClientAreaRect(&frame);
    ASSERT_TRUE(Inside(client, kSecond)) << Text(client);

    struct Case {
        const char* name;
        int placement;
        RECT opens;  // a window of 200 x 100 from the screen's corner
    };
    const int middleX = (client.left + client.right) / 2 - 100, middleY = (client.top + client.bottom) / 2 - 50;
    const Case cases[] = {
        {"where it is", 0, {client.left, client.top, client.left + 200, client.top + 100}},
        {"the screen's centre", 1, {1212, 334, 1412, 434}},
        {"the client's centre", 2, {middleX, middleY, middleX + 200, middleY + 100}},
        {"the client's corner", 3, {client.left + 8, client.top + 8, client.left + 208, client.top + 108}},
    };
    for (const Case& c : cases) {
        CWndLayout layout;
        layout.Placement = c.placement;
        RECT rect{0, 0, 200, 100};
        layout.PlaceWindow(rect);
        EXPECT_EQ(Text(rect), Text(c.opens)) << c.name;
    }

    CWndLayout sheetLayout;
    sheetLayout.Id = 40000;
    CWnd* sheet = windows->OpenWindow(WND_EQUIP, &sheetLayout)->GetParent();
    sheet->BringWindowToTop();
    PumpPendingMessages();
    EXPECT_TRUE(Inside(WindowRect(sheet), client)) << Text(WindowRect(sheet));
    CWnd* popup = windows->ShowStatusPopup(7, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Inside(WindowRect(popup), client)) << Text(WindowRect(popup));
    EXPECT_FALSE(RectsOverlap(WindowRect(popup), WindowRect(sheet)));
    windows->CloseAll();
}

// The frame mostly on the second screen and over its left edge: a popup
// laid beside the window it is opened for stays on that screen, on the part
// of the client it shows.
TEST_F(TwoScreensWindows, APopupBesideItsOpenerStaysOnTheScreenTheFrameStandsOn)
{
    frame.MoveWindow(700, 40, 760, 640);
    PumpPendingMessages();
    CWndLayout sheetLayout;
    sheetLayout.Id = 40000;
    CWnd* sheet = windows->OpenWindow(WND_EQUIP, &sheetLayout)->GetParent();
    // Less than the popup's width from the screen's edge, more from the client's.
    sheet->SetWindowPos(950, CMDIChildWnd::GetClientAreaRect(&frame).top);
    PumpPendingMessages();
    CWndLayout layout;
    layout.Placement = 3;
    layout.OwnerWindow = sheet;
    RECT rect{0, 0, 200, 100};
    layout.PlaceWindow(rect);
    EXPECT_TRUE(Inside(rect, kSecond)) << Text(rect);
    EXPECT_FALSE(RectsOverlap(rect, WindowRect(sheet))) << Text(rect) << " beside " << Text(WindowRect(sheet));
    windows->CloseAll();
}

TEST_F(TwoScreensWindows, TheMovieWindowCoversTheScreenTheFrameStandsOn)
{
    const struct {
        RECT frame;
        RECT covered;
    } cases[] = {{{1000, 40, 1760, 680}, kSecond}, {{20, 40, 780, 680}, kFirst}};
    for (const auto& c : cases) {
        frame.MoveWindow(c.frame.left, c.frame.top, c.frame.right - c.frame.left, c.frame.bottom - c.frame.top);
        PumpPendingMessages();
        CAviWin movie(2, 1, 0);
        EXPECT_EQ(Text(WindowRect(&movie)), Text(c.covered)) << "the frame at " << Text(WindowRect(&frame));
    }
}

}  // namespace
