// The keyboard of the dialog system: the focus mark on the focused control
// and the default frame on the button Enter presses, the keys of a dialog
// that paints its own client, and the sheets' keys (Escape as the close box,
// Ctrl+Tab and Ctrl+PageDown turning the pages, Enter outside the pages).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/help_window.h"
#include "platform/message_box.h"
#include "platform/mini_frame.h"
#include "platform/property_sheet.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/wait.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"

using namespace platform;
using platform_testing::AnswerNextModal;
using platform_testing::FocusMarksOf;
using platform_testing::PressKeyIn;

namespace {

constexpr int kTab = 0x09, kReturn = 0x0D, kEscape = 0x1B, kSpace = 0x20, kPageUp = 0x21, kPageDown = 0x22,
              kLeft = 0x25, kDown = 0x28;

// Dialog 9001 with three rows in its list box (the second chosen) and a
// picture button, logging its commands.
class MarkedDlg : public CDialog {
public:
    MarkedDlg() : CDialog(9001) {}
    std::vector<int> commands;
    CBitmapButton picture;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        auto* list = static_cast<CListBox*>(GetDlgItem(102));
        for (const char* row : {"甲", "乙", "丙"}) list->AddString(row);
        list->SetCurSel(1);
        picture.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{300, 200, 360, 240}, this, 34012);
        return 1;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == 0) commands.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

using DialogKeysTest = platform_tests::FrameFixture;

// The dialog active, as the window system makes it once it shows.
void Activate(CWnd* dialog)
{
    platform_testing::ActivateWindow(dialog);
    PumpPendingMessages();
}

// Each control the focus lies on shows the focus mark, and no other does;
// the default frame is on the focused push button, else on the default one
// (109), whatever Qt's style draws for either.
TEST_F(DialogKeysTest, TheFocusedControlShowsTheMarkAndTheButtonEnterPressesTheFrame)
{
    const struct {
        int focused;
        int row;     // of the list box's mark
        int framed;  // the button with the default frame
    } cases[] = {
        {100, -1, 109},  // an edit: its caret; the default button framed
        {102, 1, 109},   // the list box: its chosen row
        {103, -1, 109},  // a drop-down list
        {108, -1, 109},  // a trackbar
        {104, -1, 109},  // a check box
        {105, -1, 109},  // a radio button
        {109, -1, 109},  // the default button itself
        {1, -1, 1},      // another push button takes the frame from the default one
        {2, -1, 2},
        {34012, -1, 0},  // a picture button: Enter presses it, no plain button framed
    };
    const int marked[] = {102, 103, 104, 105, 108, 109, 1, 2, 34012};
    MarkedDlg dialog;
    AnswerNextModal([&](CWnd*) {
        Activate(&dialog);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.focused);
            platform_testing::FocusControl(&dialog, c.focused);
            ASSERT_TRUE(platform_testing::HasFocus(&dialog, c.focused));
            for (int id : marked) {
                const platform_testing::FocusMarks marks = FocusMarksOf(&dialog, id);
                EXPECT_EQ(marks.focus, id == c.focused) << id;
                EXPECT_EQ(marks.defaultFrame, id == c.framed) << id;
                if (id == 102) {
                    EXPECT_EQ(marks.row, id == c.focused ? c.row : -1);
                }
            }
        }
        // The arrows move the list's chosen row, and the mark with it.
        platform_testing::FocusControl(&dialog, 102);
        PressKeyIn(&dialog, kDown);
        EXPECT_EQ(static_cast<CListBox*>(dialog.GetDlgItem(102))->GetCurSel(), 2);
        EXPECT_EQ(FocusMarksOf(&dialog, 102).row, 2);
        // Tab takes the focus, and the mark, on to the next control.
        platform_testing::FocusControl(&dialog, 109);
        PressKeyIn(&dialog, kTab);
        EXPECT_TRUE(FocusMarksOf(&dialog, 1).focus);
        EXPECT_FALSE(FocusMarksOf(&dialog, 109).focus);
        EXPECT_FALSE(FocusMarksOf(&dialog, 109).defaultFrame);
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(DialogKeysTest, AnEmptyListBoxMarksWhereItsFirstRowWouldBe)
{
    MarkedDlg dialog;
    AnswerNextModal([&](CWnd*) {
        Activate(&dialog);
        static_cast<CListBox*>(dialog.GetDlgItem(102))->ResetContent();
        platform_testing::FocusControl(&dialog, 102);
        const platform_testing::FocusMarks marks = FocusMarksOf(&dialog, 102);
        EXPECT_TRUE(marks.focus);
        EXPECT_EQ(marks.row, 0);
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// A dialog that paints its own client: the client takes the focus first,
// shows the mark where the dialog says, and hears its keys; Tab, Enter and
// Escape keep the dialog's meaning.
class PaintingDlg : public CDialog {
public:
    PaintingDlg() : CDialog(9001) {}
    std::vector<UINT> keys;
    std::vector<int> commands;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        PaintOwnClient();
        SetFocusMarkRect(RECT{10, 10, 50, 40});
        return 1;
    }
    void OnKeyDown(UINT virtualKey) override { keys.push_back(virtualKey); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == 0) commands.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(DialogKeysTest, AClientThePogramPaintsTakesTheFocusFirstAndHearsTheKeysButTabEnterAndEscape)
{
    PaintingDlg dialog;
    AnswerNextModal([&](CWnd*) {
        Activate(&dialog);
        EXPECT_EQ(platform_testing::FocusedControl(&dialog), nullptr);  // the client, no control
        EXPECT_TRUE(platform_testing::ClientShowsFocusMark(&dialog));
        for (int key : {kLeft, kDown, kSpace, int('A')}) PressKeyIn(&dialog, key);
        EXPECT_EQ(dialog.keys, (std::vector<UINT>{kLeft, kDown, kSpace, 'A'}));
        PressKeyIn(&dialog, kReturn);
        EXPECT_EQ(dialog.commands, std::vector<int>{109});  // the default button
        PressKeyIn(&dialog, kTab);
        EXPECT_TRUE(platform_testing::HasFocus(&dialog, 100));
        EXPECT_FALSE(platform_testing::ClientShowsFocusMark(&dialog));
        PressKeyIn(&dialog, kLeft);  // the edit's own
        EXPECT_EQ(dialog.keys.size(), 4u);
        PressKeyIn(&dialog, kEscape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// --- sheets ---

class KeyPage : public CPropertyPage {
public:
    explicit KeyPage(UINT templateId) : CPropertyPage(templateId) {}
    int okCount = 0;
    bool keep = false;
    BOOL OnKillActive() override { return keep ? 0 : 1; }

protected:
    void OnOK() override { ++okCount; }
};

// A sheet of three pages with its close button 34000, in a mini frame or
// run modally.
class KeySheet : public CPropertySheet {
public:
    KeySheet()
    {
        AddPage(&first);
        AddPage(&second);
        AddPage(&third);
    }
    KeyPage first{9002}, second{9003}, third{9002};
    CButton close;
    int closePressed = 0;

    void AddCloseButton()
    {
        RECT client;
        GetClientRect(&client);
        close.Create("關閉", WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{7, client.bottom - 30, 103, client.bottom - 7}, this,
                     34000);
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 34000) {
            ++closePressed;
            return 1;
        }
        return CPropertySheet::OnCommand(wParam, lParam);
    }
};

class SheetKeysTest : public platform_tests::FrameFixture {
protected:
    // The sheet in a mini frame, shown and active, the focus in its first page.
    void Frame(KeySheet& sheet)
    {
        ASSERT_TRUE(host.Create("框", WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{0, 0, 0, 0}, &frame));
        ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
        sheet.AddCloseButton();
        RECT rect;
        sheet.GetWindowRect(&rect);
        host.CalcWindowRect(&rect);
        host.MoveWindow(rect);
        host.ShowWindow(SW_SHOW);
        platform_testing::ActivateWindow(&host);
        PumpPendingMessages();
        platform_testing::FocusControl(&sheet.first, 201);
    }
    CMiniFrameWnd host;
};

// Where the focus lies, as the player puts it there before the key.
enum class Focus { PageEdit, PageList, CloseButton };

void PutFocus(KeySheet& sheet, Focus focus)
{
    switch (focus) {
    case Focus::PageEdit:
        sheet.SetActivePage(0);
        platform_testing::FocusControl(&sheet.first, 201);
        break;
    case Focus::PageList:
        sheet.SetActivePage(1);
        platform_testing::FocusControl(&sheet.second, 300);
        break;
    case Focus::CloseButton: platform_testing::FocusControl(&sheet, 34000); break;
    }
}

TEST_F(SheetKeysTest, CtrlTabAndCtrlPageDownTurnThePagesRoundWhereverTheFocusLies)
{
    KeySheet sheet;
    Frame(sheet);
    const struct {
        Focus focus;
        int key;
        bool shift;
        int from, to;
    } cases[] = {
        {Focus::PageEdit, kTab, false, 0, 1},       {Focus::PageEdit, kTab, true, 0, 2},
        {Focus::PageList, kPageDown, false, 1, 2},  {Focus::PageList, kPageUp, false, 1, 0},
        {Focus::PageList, kTab, true, 1, 0},        {Focus::CloseButton, kPageDown, false, 2, 0},
        {Focus::CloseButton, kTab, false, 2, 0},    {Focus::CloseButton, kPageUp, false, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.shift ? " shift from " : " from ") + std::to_string(c.from));
        PutFocus(sheet, c.focus);
        sheet.SetActivePage(c.from);
        PressKeyIn(&sheet, c.key, true, c.shift);
        EXPECT_EQ(sheet.GetActiveIndex(), c.to);
        EXPECT_TRUE(sheet.GetPage(c.to)->IsWindowVisible());
        if (c.focus == Focus::CloseButton) {
            EXPECT_TRUE(platform_testing::HasFocus(&sheet, 34000));  // the focus stays where it was
        } else {
            // It leaves the hidden page for the new page's first control.
            CWnd* focused = platform_testing::FocusedControl(&sheet);
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->GetParent(), sheet.GetPage(c.to));
        }
    }
    // A page that refuses to be left keeps the sheet where it is.
    sheet.SetActivePage(0);
    sheet.first.keep = true;
    PutFocus(sheet, Focus::PageEdit);
    PressKeyIn(&sheet, kTab, true);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    sheet.first.keep = false;
    // The list box has its Page Down still without Ctrl.
    PutFocus(sheet, Focus::PageList);
    PressKeyIn(&sheet, kPageDown);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    host.DestroyWindow();
}

TEST_F(SheetKeysTest, EscapeClosesAFramedSheetAsItsCloseBoxDoesWhereverTheFocusLies)
{
    for (Focus focus : {Focus::PageEdit, Focus::PageList, Focus::CloseButton}) {
        SCOPED_TRACE(static_cast<int>(focus));
        KeySheet sheet;
        Frame(sheet);
        PutFocus(sheet, focus);
        PressKeyIn(&sheet, kEscape);
        EXPECT_EQ(host.GetSafeHwnd(), nullptr);
        EXPECT_EQ(sheet.GetSafeHwnd(), nullptr);
        EXPECT_EQ(sheet.closePressed, 0);
        PumpPendingMessages();
    }
}

// A modal sheet gives the close box's answer, and nothing more.
TEST_F(SheetKeysTest, EscapeEndsAModalSheetWithTheCloseBoxsAnswer)
{
    for (bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        KeySheet sheet;
        AnswerNextModal([&](CWnd*) {
            sheet.AddCloseButton();
            PutFocus(sheet, Focus::PageList);
            if (closeBox) {
                platform_testing::ClickCloseBox(&sheet);
            } else {
                PressKeyIn(&sheet, kEscape);
            }
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(sheet.closePressed, 0);
        EXPECT_EQ(sheet.first.okCount + sheet.second.okCount, 0);
    }
}

// Enter with the focus on the tab row is the active page's Enter; on the
// close button it presses the button.
TEST_F(SheetKeysTest, EnterOutsideThePagesIsTheActivePagesOrTheFocusedButtons)
{
    KeySheet sheet;
    Frame(sheet);
    sheet.SetActivePage(1);
    platform_testing::FocusTabRow(&sheet);
    PressKeyIn(&sheet, kReturn);
    EXPECT_EQ(sheet.second.okCount, 1);
    EXPECT_EQ(sheet.first.okCount, 0);
    EXPECT_EQ(sheet.closePressed, 0);
    platform_testing::FocusControl(&sheet, 34000);
    EXPECT_TRUE(FocusMarksOf(&sheet, 34000).focus);
    PressKeyIn(&sheet, kReturn);
    EXPECT_EQ(sheet.closePressed, 1);
    EXPECT_EQ(sheet.second.okCount, 1);
    host.DestroyWindow();
}

TEST_F(SheetKeysTest, EscapeClosesTheHelpWindow)
{
    ShowHelpWindow("說明", "第一行\n第二行");
    PumpPendingMessages();
    ASSERT_TRUE(platform_testing::HelpWindow().shown);
    platform_testing::PressKey(kEscape);
    PumpPendingMessages();
    EXPECT_FALSE(platform_testing::HelpWindow().shown);
}

}  // namespace
