// The windows the frame owns stay above it, and the one the player works in
// is active again after a question; popups lie beside what they were opened
// for and every window opens inside the frame's client, the picture in
// front of any that found no room beside it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/message_box.h"
#include "platform/system_metrics.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/window_probe.h"
#include "platform/wait.h"
#include "platform/win_app.h"
#include "platform/wnd.h"
#include "shell/base_sheet.h"
#include "shell/sheet_frame_wnd.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"
#include "tests/shell/windows/test_windows.h"

using namespace platform;
using namespace windows_tests;

namespace {

RECT WindowRect(CWnd* window)
{
    RECT rect;
    window->GetWindowRect(&rect);
    return rect;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

TEST_F(WindowsTest, ASheetStaysAboveTheFrameAndIsActiveAgainAfterItsQuestion)
{
    CWndLayout layout;
    layout.Id = 40000;
    auto* sheet = dynamic_cast<CBaseSheet*>(windows->OpenWindow(WND_EQUIP, &layout));
    ASSERT_NE(sheet, nullptr);
    CWnd* host = sheet->GetParent();
    host->BringWindowToTop();
    PumpPendingMessages();
    ASSERT_EQ(CWnd::GetActiveWindow(), host);
    EXPECT_EQ(platform_testing::TransientOwner(host), &frame);

    for (const int answer : {IDOK, IDCANCEL}) {
        platform_testing::AnswerNextModal([answer](CWnd* dialog) {
            EXPECT_EQ(platform_testing::TransientOwner(dialog), AfxGetMainWnd());
            platform_testing::ClickButton(dialog, answer);
        });
        EXPECT_EQ(AskYesNo("要住宿嗎？"), answer == IDOK);
        PumpPendingMessages();
        EXPECT_EQ(CWnd::GetActiveWindow(), host) << answer;
    }

    // A popup opened over the sheet lies above it.
    CWnd* popup = windows->ShowStatusPopup(7, 0);
    ASSERT_NE(popup, nullptr);
    PumpPendingMessages();
    EXPECT_EQ(platform_testing::TransientOwner(popup), host);
    windows->CloseAll();
}

TEST_F(WindowsTest, AStatusPopupOpensBesideTheSheetItIsOpenedForAndTheSheetMovesWhereItMust)
{
    CWndLayout layout;
    layout.Id = 40000;
    CWnd* host = windows->OpenWindow(WND_EQUIP, &layout)->GetParent();
    const int sheetWidth = WindowRect(host).right - WindowRect(host).left;
    CWnd* probe = windows->ShowStatusPopup(7, 0);
    ASSERT_NE(probe, nullptr);
    const int popupWidth = WindowRect(probe).right - WindowRect(probe).left;
    windows->CloseWindow(WND_STATUS_POPUP);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
    struct Case {
        const char* name;
        int frameWidth;
        int sheetX;         // from the client's left
        bool sheetMoves;
        bool inClient;      // the popup within the frame's client
    };
    const Case cases[] = {
        {"room on the sheet's right", sheetWidth + popupWidth + 100, 20, false, true},
        {"room for both, beside neither side", sheetWidth + popupWidth + 20, popupWidth / 2, true, true},
        {"room on the screen only", sheetWidth + 100, 20, false, false},
    };
    for (const Case& c : cases) {
        frame.MoveWindow(0, 0, c.frameWidth, 700);
        PumpPendingMessages();
        const RECT client = CMDIChildWnd::GetClientAreaRect(&frame);
        // The sheet near the client's top-left corner, where the popup would lie.
        host->SetWindowPos(client.left + c.sheetX, client.top + 20);
        host->BringWindowToTop();
        PumpPendingMessages();
        ASSERT_EQ(CWnd::GetActiveWindow(), host);
        const RECT before = WindowRect(host);
        CWnd* popup = windows->ShowStatusPopup(7, 0);
        ASSERT_NE(popup, nullptr);
        const RECT sheetRect = WindowRect(host);
        const RECT popupRect = WindowRect(popup);
        EXPECT_FALSE(RectsOverlap(popupRect, sheetRect)) << c.name;
        EXPECT_EQ(sheetRect.left != before.left, c.sheetMoves) << c.name;
        EXPECT_EQ(sheetRect.top, before.top) << c.name;
        EXPECT_EQ(popupRect.top, client.top + 8) << c.name;
        EXPECT_EQ(Inside(popupRect, client), c.inClient) << c.name;
        EXPECT_TRUE(Inside(popupRect, screen)) << c.name;
        EXPECT_TRUE(!c.inClient || Inside(sheetRect, client)) << c.name;
        windows->CloseWindow(WND_STATUS_POPUP);
    }
    windows->CloseAll();
}

// The picture, information and status windows opened where they first open:
// in a client area with room beside the picture they keep the stacking of
// their opening; in one too narrow for the information window there, it
// opens over the picture, which then comes in front of it.
TEST_F(WindowsTest, ThePictureComesInFrontOfAWindowWithNoRoomBesideIt)
{
    const SIZE picture = windows->ChildOuterSize(WND_VISUAL);
    const SIZE info = windows->ChildOuterSize(WND_INFO);
    ASSERT_GT(picture.cx, 0);
    const auto stacking = [this] {
        std::vector<int> rows;
        for (CMDIChildWnd* child : CMDIChildWnd::GetChildren(&frame)) rows.push_back(windows->FindRow(child));
        return rows;
    };
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room);
        frame.MoveWindow(0, 0, CWindowManager::kPaletteColumn + picture.cx + (room ? 2 * info.cx : info.cx / 2), 700);
        PumpPendingMessages();
        for (int row : {WND_VISUAL, WND_INFO, WND_STATUS_FIRST}) windows->OpenWindow(row, nullptr);
        const RECT scene = WindowRect(windows->GetOpenWindow(WND_VISUAL));
        const RECT beside = WindowRect(windows->GetOpenWindow(WND_INFO));
        EXPECT_TRUE(Inside(beside, CMDIChildWnd::GetClientAreaRect(&frame)));
        EXPECT_EQ(RectsOverlap(beside, scene), !room);
        windows->UncoverPicture();
        const std::vector<int> opened{WND_STATUS_FIRST, WND_INFO, WND_VISUAL};
        const std::vector<int> uncovered{WND_VISUAL, WND_STATUS_FIRST, WND_INFO};
        EXPECT_EQ(stacking(), room ? opened : uncovered);
        for (int row : {WND_VISUAL, WND_INFO, WND_STATUS_FIRST}) windows->CloseWindow(row);
        PumpPendingMessages();
    }
}

TEST_F(WindowsTest, ASheetReopensInsideTheFrameWhereverItWasLeft)
{
    frame.MoveWindow(0, 0, 640, 700);
    PumpPendingMessages();
    const RECT client = CMDIChildWnd::GetClientAreaRect(&frame);
    CWndLayout layout;
    layout.Id = 40000;
    CWnd* host = windows->OpenWindow(WND_EQUIP, &layout)->GetParent();
    const RECT opened = WindowRect(host);
    EXPECT_TRUE(Inside(opened, client));
    // Left by the player half out of the frame, on its right.
    host->SetWindowPos(client.right - (opened.right - opened.left) / 2, client.top + 30);
    windows->CloseWindow(WND_EQUIP);
    host = windows->OpenWindow(WND_EQUIP, &layout)->GetParent();
    const RECT reopened = WindowRect(host);
    EXPECT_TRUE(Inside(reopened, client));
    EXPECT_EQ(reopened.right, client.right);
    EXPECT_EQ(reopened.top, client.top + 30);
    windows->CloseAll();
}

}  // namespace
