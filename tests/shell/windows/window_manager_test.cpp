/*
 * Drives a window manager through the WindowsTest fixture: windows are opened by row number, acted
 * on through the dialog probe, and checked in the m_windows table, the refresh log and the
 * placement block. Child rows hold one object from the start, whose window comes and goes, while
 * dialog and sheet rows hold a pointer just while they are open. A modal row hands its outcome
 * back through OpenWindow's last argument instead of the returned pointer. The later tests save
 * the layout, load it into a new manager and compare placements, stacking and positions.
 */
#include "shell/window_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/screen.h"
#include "platform/frame_wnd.h"
#include "platform/mdi_child.h"
#include "platform/message_box.h"
#include "platform/property_sheet.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/base_child_wnd.h"
#include "shell/base_sheet.h"
#include "shell/sheet_frame_wnd.h"
#include "shell/wnd_layout.h"
#include "tests/shell/windows/test_windows.h"

using namespace platform;
using namespace windows_tests;

namespace {

TEST_F(WindowsTest, ResetMakesTheChildObjectsWithoutWindows)
{
    // These four rows hold an object before any window exists, so a non-null slot does not mean
    // that the window is open; the handle tells that.
    for (int row : {3, 4, 6, 7}) {
        ASSERT_NE(windows->m_windows[row], nullptr) << row;
        EXPECT_EQ(windows->m_windows[row]->GetSafeHwnd(), nullptr);
    }
    EXPECT_EQ(windows->m_windows[5], nullptr);  // its class isn't built
    EXPECT_EQ(windows->OpenWindow(5, nullptr), nullptr);
    // Starts at 0 so that the -1 checked after opening row 0 must have been written by the failed
    // call.
    int result = 0;
    EXPECT_EQ(windows->OpenWindow(0, nullptr, &result), nullptr);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(windows->OpenWindow(WND_DUNGEON, nullptr, &result), nullptr);  // a modal row whose class is not built yet
    EXPECT_EQ(result, -1);
    // Failed opens leave the count at -1, the value for a layout that has not been collected yet.
    // CollectPlacements later replaces it with a real count, and ResetPlacements brings the -1
    // back.
    EXPECT_EQ(windows->m_nOpenCount, -1);
}

TEST_F(WindowsTest, AChildKeepsItsObjectThroughMinimiseRestoreAndClose)
{
    // Taken before the first open, so the comparisons below show that OpenWindow gives a window to
    // the object already in the table and does not make another.
    CWnd* object = windows->m_windows[4];
    auto* child = static_cast<CBaseChildWnd*>(object);
    EXPECT_EQ(windows->OpenWindow(4, nullptr), object);
    EXPECT_TRUE(child->IsWindowVisible());
    EXPECT_EQ(child->m_nState, 1);
    // Opening a child refreshes it once. The number in a log entry is the row.
    EXPECT_EQ(Count("refresh 4"), 1);

    platform_testing::ClickMinimizeBox(child);
    // m_nState follows the window: 0 with no window, 1 open, 2 minimised. The minimise box must
    // update it, because the next OpenWindow has to restore the icon and bring the state back to
    // 1.
    EXPECT_EQ(child->m_nState, 2);
    EXPECT_EQ(windows->OpenWindow(4, nullptr), object);  // restored and activated
    EXPECT_EQ(child->m_nState, 1);
    EXPECT_FALSE(child->IsIconic());
    // GetChildren lists the topmost child first, so being at the front shows that the restored
    // window was activated too.
    EXPECT_EQ(CMDIChildWnd::GetChildren(&frame).front(), child);

    windows->CloseWindow(4);
    // Closing destroys the window but not the object, which is why child may still be read here.
    EXPECT_EQ(child->GetSafeHwnd(), nullptr);
    EXPECT_EQ(child->m_nState, 0);
    EXPECT_EQ(windows->m_windows[4], object);
    EXPECT_EQ(windows->OpenWindow(4, nullptr), object);  // a new window for the same object
    EXPECT_EQ(child->m_nState, 1);
}

TEST_F(WindowsTest, AModelessDialogOpensCentredAndReopensWhereItWas)
{
    CWnd* dialog = windows->OpenWindow(WND_TRAVEL, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_EQ(windows->OpenWindow(WND_TRAVEL, nullptr), dialog);  // no second one
    RECT rect;
    dialog->GetWindowRect(&rect);
    const RECT client = CMDIChildWnd::GetClientAreaRect(&frame);
    // The centres are compared with a tolerance of 1 because halving an odd sum of edges drops
    // half a pixel.
    EXPECT_NEAR((rect.left + rect.right) / 2, (client.left + client.right) / 2, 1);
    EXPECT_NEAR((rect.top + rect.bottom) / 2, (client.top + client.bottom) / 2, 1);

    // rect keeps the position from before this move, so the reopened dialog is expected at rect
    // plus 40 and 30. A dialog is placed in screen coordinates, unlike the child windows.
    dialog->SetWindowPos(rect.left + 40, rect.top + 30);
    platform_testing::ClickButton(dialog, IDCANCEL);  // destroys it and frees the slot
    EXPECT_EQ(windows->m_windows[WND_TRAVEL], nullptr);

    // The earlier dialog pointer is dead once its slot is cleared; the new dialog must be reached
    // through the pointer returned here.
    CWnd* again = windows->OpenWindow(WND_TRAVEL, nullptr);
    ASSERT_NE(again, nullptr);
    RECT reopened;
    again->GetWindowRect(&reopened);
    EXPECT_EQ(reopened.left, rect.left + 40);
    EXPECT_EQ(reopened.top, rect.top + 30);
    platform_testing::ClickCloseBox(again);
    EXPECT_EQ(windows->m_windows[WND_TRAVEL], nullptr);
    PumpPendingMessages();  // the Cancel the close box posted finds no window
}

TEST_F(WindowsTest, FramedSheetsLiveInTheirMiniFrameWithTheCloseButton)
{
    struct Case {
        int row;
        const char* button;
    };
    for (const Case& c : {Case{WND_EQUIP, "關閉"}, Case{WND_TOWN_FACILITY, "出去"}}) {
        CWndLayout layout;
        layout.Id = 40000;
        auto* sheet = dynamic_cast<CBaseSheet*>(windows->OpenWindow(c.row, &layout));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(windows->m_windows[c.row], sheet);
        // The table stores the sheet and not its frame, so the frame is reached through the
        // sheet's parent.
        auto* host = dynamic_cast<CSheetFrameWnd*>(sheet->GetParent());
        ASSERT_NE(host, nullptr);
        EXPECT_TRUE(host->IsWindowVisible());
        EXPECT_EQ(host->GetWindowText(), "金錢不夠");
        EXPECT_EQ(platform_testing::ControlText(sheet, ID_SHEET_CLOSE), c.button);
        EXPECT_EQ(sheet->GetActiveIndex(), 0);
        // The frame holds the sheet whole: the close button lies 7 pixels in.
        RECT sheetRect;
        RECT buttonRect;
        sheet->GetWindowRect(&sheetRect);
        sheet->m_closeButton.GetWindowRect(&buttonRect);
        EXPECT_EQ(buttonRect.left - sheetRect.left, 7);
        EXPECT_EQ(sheetRect.bottom - buttonRect.bottom, 7);
        platform_testing::ClickButton(sheet, ID_SHEET_CLOSE);
        EXPECT_EQ(windows->m_windows[c.row], nullptr);
    }
    CWndLayout layout;
    EXPECT_NE(windows->OpenWindow(WND_EQUIP, &layout), nullptr);
    // CloseAll must clear the slot as the close button does, or the table would keep a pointer to
    // a destroyed sheet.
    windows->CloseAll();
    EXPECT_EQ(windows->m_windows[WND_EQUIP], nullptr);
    EXPECT_EQ(windows->OpenWindow(WND_EQUIP, nullptr), nullptr);  // a framed sheet needs its layout
}

TEST_F(WindowsTest, AFramedSheetClosedWhileItsHandlersRunClosesWhenTheOutermostReturns)
{
    CWndLayout layout;
    auto* sheet = dynamic_cast<TestSheet*>(windows->OpenWindow(WND_EQUIP, &layout));
    ASSERT_NE(sheet, nullptr);
    // The second page is brought forward first, so that its button can be clicked and the active
    // index is 1 while the handlers run.
    platform_testing::ClickTab(sheet, 1);
    std::vector<bool> openInside;
    bool nested = false;
    sheet->first.onCommand = [&] {
        // The heartbeat closes the row while a handler of the sheet waits.
        windows->CloseWindow(WND_EQUIP);
        // Still set although CloseWindow has returned: the close is only noted while a handler is
        // running, since destroying the sheet here would pull it from under both handlers.
        openInside.push_back(windows->m_windows[WND_EQUIP] != nullptr);
    };
    sheet->second.onCommand = [&] {
        nested = true;
        // SendMessage returns after the first page's handler has finished, so the handlers really
        // nest: button 1003 runs this one, which runs the one for 1001, which asks for the close.
        // The inner return must not carry the close out, as this handler still uses the sheet.
        sheet->first.SendMessage(WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED));
        openInside.push_back(windows->m_windows[WND_EQUIP] != nullptr);
        openInside.push_back(sheet->GetActiveIndex() == 1);  // the sheet is still whole
    };
    platform_testing::ClickButton(&sheet->second, 1003);
    EXPECT_TRUE(nested);
    // In order: inside the inner handler, back in the outer one, and the active tab still being 1.
    EXPECT_EQ(openInside, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(windows->m_windows[WND_EQUIP], nullptr);  // closed once the click was handled

    // With no handler running, a close is at once; the close button still closes.
    ASSERT_NE(windows->OpenWindow(WND_EQUIP, &layout), nullptr);
    windows->CloseWindow(WND_EQUIP);
    EXPECT_EQ(windows->m_windows[WND_EQUIP], nullptr);
    // The sheet is a new object after each close, so the pointer has to be fetched again before it
    // is used.
    sheet = dynamic_cast<TestSheet*>(windows->OpenWindow(WND_EQUIP, &layout));
    ASSERT_NE(sheet, nullptr);
    platform_testing::ClickButton(sheet, ID_SHEET_CLOSE);
    EXPECT_EQ(windows->m_windows[WND_EQUIP], nullptr);
    PumpPendingMessages();
}

TEST_F(WindowsTest, AModalSheetEndsWithOneFromItsCloseButton)
{
    int result = 0;
    // The answer is set up before the open, because OpenWindow does not return until the modal
    // sheet has ended.
    platform_testing::AnswerNextModal([](CWnd* sheet) {
        EXPECT_FALSE(platform_testing::IsMainFrameUsable());
        platform_testing::ClickTab(sheet, 1);
        EXPECT_EQ(static_cast<CPropertySheet*>(sheet)->GetActiveIndex(), 1);
        platform_testing::ClickButton(sheet, ID_SHEET_CLOSE);
    });
    CWndLayout layout;
    layout.Caption = "歷史";
    // Null is the normal return for a modal row, even when it ran; a result of 1 tells the close
    // button's ending from the -1 of a failed open.
    EXPECT_EQ(windows->OpenWindow(WND_HISTORY, &layout, &result), nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(windows->m_windows[WND_HISTORY], nullptr);
}

TEST_F(WindowsTest, BroadcastsReachEveryOpenWindowButTheSenderAndPopups)
{
    windows->OpenWindow(4, nullptr);
    windows->OpenWindow(3, nullptr);
    CWnd* dialog = windows->OpenWindow(WND_TRAVEL, nullptr);
    CWndLayout layout;
    CWnd* sheet = windows->OpenWindow(WND_EQUIP, &layout);
    // Allocated with new and marked Owned, and not deleted by the test, unlike the layouts on the
    // stack that the sheets use.
    auto* popupLayout = new CWndLayout;
    popupLayout->Owned = 1;
    ASSERT_NE(windows->OpenWindow(WND_STATUS_POPUP, popupLayout), nullptr);
    Log().clear();

    EXPECT_EQ(windows->RefreshWindows(UPDATE_STATE, dialog), 1);
    EXPECT_EQ(Count("refresh 4"), 1);
    EXPECT_EQ(Count("refresh 3"), 1);
    EXPECT_EQ(Count("refresh 20"), 1);
    EXPECT_EQ(Count("refresh 22"), 0);  // the sender
    EXPECT_EQ(Count("refresh 25"), 0);  // popups hear no broadcast
    EXPECT_EQ(Count("refresh 6"), 1);   // a status object without a window still refreshes

    Log().clear();
    windows->RefreshWindows(WND_VISUAL);  // never by row
    windows->RefreshWindows(WND_STATUS_POPUP);
    // A row number addresses one window, so the popup that broadcasts skip is reached here. The
    // whole log is compared, which also shows that the first call refreshed nothing.
    windows->RefreshWindows(4);
    EXPECT_EQ(Log(), (std::vector<std::string>{"refresh 25", "refresh 4"}));

    // A party change closes the give sheet and the status windows of slots
    // the party no longer has (no world here: no party).
    CWnd* give = windows->OpenWindow(WND_GIVE, &layout);
    ASSERT_NE(give, nullptr);
    windows->OpenWindow(6, nullptr);
    Log().clear();
    windows->RefreshWindows(UPDATE_PARTY_CHANGED, nullptr);
    EXPECT_EQ(windows->m_windows[WND_GIVE], nullptr);
    // The give sheet is closed without being refreshed first, so it never redraws for a party that
    // has changed.
    EXPECT_EQ(Count("refresh 43"), 0);
    // Row 6 is a child row: its object stays in the slot and just the window goes, so the handle
    // is checked and not the pointer.
    EXPECT_EQ(windows->m_windows[6]->GetSafeHwnd(), nullptr);
    EXPECT_EQ(windows->m_windows[WND_EQUIP], sheet);
    PumpPendingMessages();
}

TEST_F(WindowsTest, PlacementsRoundTripByteForByte)
{
    windows->OpenWindow(4, nullptr);
    windows->OpenWindow(3, nullptr);
    // Placed before it is maximised, so that 120 becomes its normal position; the saved slot must
    // keep that left edge and not the maximised one.
    windows->m_windows[3]->SetWindowPos(120, 40);
    auto* picture = static_cast<CMDIChildWnd*>(windows->m_windows[3]);
    WINDOWPLACEMENT maximised;
    picture->GetWindowPlacement(&maximised);
    maximised.showCmd = SW_SHOWMAXIMIZED;
    picture->SetWindowPlacement(&maximised);
    platform_testing::ClickMinimizeBox(windows->m_windows[4]);
    CWnd* dialog = windows->OpenWindow(WND_TRAVEL, nullptr);
    dialog->SetWindowPos(50, 60);

    windows->CollectPlacements();
    // The travel dialog is open as well, but the count and the row list cover the child windows
    // alone. The list ends with -1.
    EXPECT_EQ(windows->m_nOpenCount, 2);
    EXPECT_EQ(windows->m_nOpenRows[0], 3);  // topmost first: the picture window was opened last
    EXPECT_EQ(windows->m_nOpenRows[1], 4);
    EXPECT_EQ(windows->m_nOpenRows[2], -1);
    const PlacementSlot& slot = windows->m_pPlacements->slots[4];
    // 44 is the size of a 32-bit WINDOWPLACEMENT: three 4-byte fields, two 8-byte points and a
    // 16-byte rectangle.
    EXPECT_EQ(slot.length, 44u);
    EXPECT_EQ(slot.flags, 0u);
    EXPECT_EQ(slot.showCmd, static_cast<uint32_t>(SW_SHOWMINIMIZED));
    EXPECT_EQ(windows->m_pPlacements->slots[3].flags, 2u);  // maximised
    EXPECT_EQ(windows->m_pPlacements->slots[3].showCmd, static_cast<uint32_t>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(windows->m_pPlacements->slots[3].left, 120);
    EXPECT_EQ(windows->m_pPlacements->slots[WND_YESNO].flags, kPlacementNotOpen);

    // A new game's manager, loaded from the saved block.
    const std::vector<unsigned char> saved = SaveAndRestoreLayout();
    EXPECT_TRUE(static_cast<CMDIChildWnd*>(windows->m_windows[4])->IsIconic());
    EXPECT_TRUE(static_cast<CMDIChildWnd*>(windows->m_windows[3])->IsZoomed());
    EXPECT_EQ(CMDIChildWnd::GetChildren(&frame).size(), 2u);
    // The load brings back the two children but not the dialog, which has to be opened again to
    // take up its saved place.
    CWnd* reopened = windows->OpenWindow(WND_TRAVEL, nullptr);
    RECT rect;
    reopened->GetWindowRect(&rect);
    // Writes the reopened dialog's place into its slot before the blocks are compared, so the
    // comparison covers its row too.
    windows->SavePlacement(reopened, WND_TRAVEL);
    EXPECT_EQ(std::memcmp(windows->CollectPlacements(), saved.data(), saved.size()), 0);
    EXPECT_EQ(windows->m_nOpenCount, 2);

    windows->ResetPlacements();
    EXPECT_EQ(windows->m_nOpenCount, -1);
    EXPECT_EQ(windows->m_pPlacements->slots[3].length, 0u);
}

TEST_F(WindowsTest, ChildrenOpenBesideOneAnotherAndComeBackInTheirStackingAfterALoad)
{
    for (int row : {3, 4, 6, 7}) windows->OpenWindow(row, nullptr);
    // Gives positions relative to the frame's client area, since GetWindowRect answers in screen
    // coordinates.
    auto at = [this](int row) {
        RECT rect;
        windows->m_windows[row]->GetWindowRect(&rect);
        const RECT area = CMDIChildWnd::GetClientAreaRect(&frame);
        return std::pair<int, int>{rect.left - area.left, rect.top - area.top};
    };
    const SIZE picture = windows->ChildOuterSize(3);
    const SIZE card = windows->ChildOuterSize(6);
    // Guards the checks below: with a picture of no size, several expected positions would fall
    // together and prove little.
    ASSERT_GT(picture.cx, 200);
    // The column at the left stays free for the tool palette.
    const int left = CWindowManager::kPaletteColumn;
    EXPECT_TRUE((at(3) == std::pair<int, int>{left, 0}));
    // Windows fill a line from left to right and then start the next: row 4 stands right of the
    // picture, row 6 begins a new line under it, and row 7 stands right of row 6.
    EXPECT_TRUE((at(4) == std::pair<int, int>{left + picture.cx, 0}));
    EXPECT_TRUE((at(6) == std::pair<int, int>{left, picture.cy}));
    EXPECT_TRUE((at(7) == std::pair<int, int>{left + card.cx, picture.cy}));

    // Saved with the picture window at the bottom, the others over it.
    static_cast<CMDIChildWnd*>(windows->m_windows[6])->MDIActivate();
    // Opening left the order 7, 6, 4, 3 from the top; activating row 6 makes it 6, 7, 4, 3.
    const std::vector<CMDIChildWnd*> before = CMDIChildWnd::GetChildren(&frame);
    std::vector<int> rowsBefore;
    // Stacking is compared by row and not by pointer, because the loaded manager has its own child
    // objects.
    for (CMDIChildWnd* child : before) rowsBefore.push_back(windows->FindRow(child));
    EXPECT_EQ(rowsBefore, (std::vector<int>{6, 7, 4, 3}));
    // Moves row 4 off its default place, so finding it at 300, 200 after the load shows that the
    // position came from the save.
    windows->m_windows[4]->SetWindowPos(300, 200);
    SaveAndRestoreLayout();
    std::vector<int> rowsAfter;
    for (CMDIChildWnd* child : CMDIChildWnd::GetChildren(&frame)) rowsAfter.push_back(windows->FindRow(child));
    EXPECT_EQ(rowsAfter, rowsBefore);
    EXPECT_TRUE((at(4) == std::pair<int, int>{300, 200}));
}

TEST_F(WindowsTest, DraggedChildSnapsToTheClientEdge)
{
    windows->OpenWindow(4, nullptr);
    CWnd* child = windows->m_windows[4];
    // Child positions count from the client area, so the window starts 30 pixels in. The drag's
    // last offset is then -30 + 4 = -26, which leaves the left edge 4 pixels from the client's.
    child->SetWindowPos(30, 30);
    RECT before;
    child->GetWindowRect(&before);
    const RECT client = CMDIChildWnd::GetClientAreaRect(&frame);
    // Dragged to 4 pixels from the client's left edge: it jumps to it.
    platform_testing::DragCaption(child, {{-10, 0}, {-(before.left - client.left) + 4, 0}});
    RECT after;
    child->GetWindowRect(&after);
    EXPECT_EQ(after.left, client.left);
    // The drag has no vertical part and the top is 30 pixels from the edge, so snapping sideways
    // must leave it alone.
    EXPECT_EQ(after.top, before.top);
}

}  // namespace
