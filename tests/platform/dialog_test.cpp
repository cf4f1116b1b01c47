/*
 * Drives dialogs and their controls the way a player would, through the platform_testing probes,
 * and checks what the dialog reports and what state it is left in. Most tests build a dialog on
 * the stack, queue a lambda with AnswerNextModal and then call DoModal; the lambda runs while the
 * dialog is open, and the checks after DoModal see the closed dialog. The lambda has to end the
 * dialog by a button, a key, a command or EndDialog, since one left open is reported as a failure.
 * TestDlg records what reaches it as strings, so counting entries tells a reported change from a
 * silent one. Tests that need menus, bitmaps or icons install a table first and remove it at the
 * end.
 */
#include "platform/dialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/popup_wnd.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "tests/platform/clicked_popup.h"
#include "platform/resources.h"
#include "platform/wait.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/testing/window_probe.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/platform/recording_window.h"

using namespace platform;
using platform_testing::AnswerNextModal;

namespace {

// The test dialog 9001, logging what reaches it.
class TestDlg : public CDialog {
public:
    TestDlg() : CDialog(9001) {}

    // Entries take the forms "id:code", "id:code hidden", "OnOK", "scroll code position" and "sys
    // id". The tests compare these strings literally, so a change of format here breaks their
    // counts.
    std::vector<std::string> log;
    // When set, OnOK is still logged but the base class is not reached, so the dialog stays open
    // and the answer can go on working it.
    bool refuseOk = false;
    // Starts true so that finding it false afterwards proves OnInitDialog ran and saw a hidden
    // window.
    bool visibleAtInit = true;

    void Log(const std::string& entry) { log.push_back(entry); }
    // Matches whole entries: "100:768" does not count "100:768 hidden".
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        visibleAtInit = IsWindowVisible();
        auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(101));
        // The range goes in before the position because the position is clamped to it. Setting 5
        // also writes "5" into the buddy edit 100, which sends a change notification while the
        // dialog is still hidden; a later test looks for it.
        spin->SetRange(1, 30);
        spin->SetPos(5);
        auto* list = static_cast<CListBox*>(GetDlgItem(102));
        list->AddString("甲\t1");
        list->AddString("乙\t2");
        list->AddString("丙\t3");
        // Row 1, "乙", is selected here by the program. Tests rely on this row and on the order of
        // the three rows.
        list->SetCurSel(1);
        static_cast<CComboBox*>(GetDlgItem(103))->SetCurSel(0);
        auto* bar = static_cast<CSliderCtrl*>(GetDlgItem(108));
        // With a page of 2 in a range of 0 to 6, a page step moves two places and a line step one.
        bar->SetRange(0, 6);
        bar->SetPageSize(2);
        bar->SetPos(3);
        return 1;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The low word is the control's id and the high word its notification code, so a click on
        // button 109 gives "109:0". Logging comes before the base call, so the entry is there even
        // if the base ends the dialog.
        Log(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)) + (IsWindowVisible() ? "" : " hidden"));
        return CDialog::OnCommand(wParam, lParam);
    }

    void OnOK() override
    {
        Log("OnOK");
        if (!refuseOk) CDialog::OnOK();
    }

    void OnHScroll(UINT code, UINT position, CWnd* bar) override
    {
        // A scroll from any window but trackbar 108 gets " ?" added, so an exact count of "scroll
        // 1 5" also checks which control sent it.
        Log("scroll " + std::to_string(code) + " " + std::to_string(position) + (bar == GetDlgItem(108) ? "" : " ?"));
    }

    void OnSysCommand(UINT id, LPARAM lParam) override
    {
        // The id is written in decimal: a command of 0x30 appears as "sys 48".
        Log("sys " + std::to_string(id));
        CDialog::OnSysCommand(id, lParam);
    }
};

// A modeless dialog that deletes itself when its window is gone and closes
// from inside its own button handler.
class SelfClosingDlg : public CDialog {
public:
    // The flag belongs to the caller and must outlive the dialog, as the destructor writes through
    // the pointer. The object has to come from new, because PostNcDestroy deletes it.
    explicit SelfClosingDlg(bool* deleted) : m_deleted(deleted) {}
    ~SelfClosingDlg() override { *m_deleted = true; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 109) {
            // This leads to PostNcDestroy, which deletes the object, so nothing after this line
            // may touch a member or call the base class. Returning a constant is all that is left
            // to do.
            DestroyWindow();
            return 1;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    void PostNcDestroy() override { delete this; }

private:
    bool* m_deleted;
};

// A modeless dialog that places itself when told it is shown, as the game's
// dialogs put themselves back where they were last.
class PlacingDlg : public CDialog {
public:
    // Counts showings only, since OnShowWindow returns early for a hide.
    int told = 0;
    // This flag and the next start true, so the test's checks for false can pass only if
    // OnShowWindow has really run and written them.
    bool madeWhenTold = true;
    bool visibleWhenTold = true;

protected:
    void OnShowWindow(BOOL show, UINT status) override
    {
        CDialog::OnShowWindow(show, status);
        if (!show) return;
        ++told;
        // Both states are sampled before the move below, so they describe the moment of the call
        // and not an effect of SetWindowPos.
        madeWhenTold = platform_testing::NativeWindowMade(this);
        visibleWhenTold = IsWindowVisible();
        // An odd position that a default placement is unlikely to give, so finding the window
        // there later points to this call.
        SetWindowPos(37, 41);
    }
};

using DialogTest = platform_tests::FrameFixture;

TEST_F(DialogTest, ModalDialogRunsOnTheStackAndEndsWithTheButtonPressed)
{
    TestDlg dialog;
    bool ran = false;
    // This only queues the lambda; it runs inside DoModal below. Capturing locals by reference
    // works because DoModal returns before they go out of scope.
    AnswerNextModal([&](CWnd* shown) {
        ran = true;
        EXPECT_EQ(shown, &dialog);
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(platform_testing::CaptionText(&dialog), "測試對話盒");
        EXPECT_EQ(dialog.GetDlgItemText(110), "標籤");
        platform_testing::ClickButton(&dialog, 1);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Without this check, an answer that never ran would take its expectations with it unnoticed.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(dialog.visibleAtInit);  // initialised before it shows
    // The C++ object outlives its window: once DoModal has returned, the handle is null and
    // controls can no longer be looked up.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(1), nullptr);

    // There is no dialog 4242 to open, so DoModal returns -1 without showing a window. That is why
    // no answer is queued for it.
    CDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), -1);
}

// Keeps the dialog's whole life within one call, so that the failure raised while it is open falls
// inside the statement EXPECT_NONFATAL_FAILURE watches.
int ShowTestDialogUnanswered()
{
    TestDlg dialog;
    return dialog.DoModal();
}

// The test programs' main fails a test whose modal dialog opens with no
// answer queued, naming what it shows, and ends the dialog instead of waiting.
TEST_F(DialogTest, AModalDialogWithNoAnswerFailsTheTestAtOnceWithItsTexts)
{
    // Starts at 0, which is not IDCANCEL, so the check below proves that DoModal returned and its
    // result was stored.
    static int result = 0;
    // The macro passes only if the statement raises exactly one non-fatal failure whose message
    // contains the given text.
    EXPECT_NONFATAL_FAILURE(result = ShowTestDialogUnanswered(),
                            u8"a modal window opened with no answer for it: 測試對話盒");
    EXPECT_EQ(result, IDCANCEL);
    // A second run looks for the label's text. As one failure is allowed per run, the caption and
    // the label must stand in the same message.
    EXPECT_NONFATAL_FAILURE(ShowTestDialogUnanswered(), u8"標籤");
}

// A dialog that opens while a pump of ours handles a posted message (a
// question after a fall on the road, say) still takes the click its answer
// gives, though the pump holds the mouse from every other window.
TEST_F(DialogTest, AnAnswerReachesADialogOpenedInsideAPump)
{
    platform_tests::RecordingWindow window;
    int result = 0;
    // The reaction claims WM_USER alone. It queues the answer before calling DoModal, since a
    // dialog that opens with no answer waiting is failed at once.
    window.react = [&result](UINT message, WPARAM, LPARAM) {
        if (message != WM_USER) return false;
        TestDlg dialog;
        AnswerNextModal([&dialog](CWnd*) { platform_testing::ClickButton(&dialog, IDOK); });
        result = dialog.DoModal();
        return true;
    };
    // Posting rather than sending puts the dialog inside the pump: it opens while
    // PumpPendingMessages handles the message, and that call returns only after the dialog has
    // ended. So result is set by the next check.
    window.PostMessage(WM_USER);
    PumpPendingMessages();
    EXPECT_EQ(result, IDOK);
}

int ShowTestDialogAnsweredWithNothing()
{
    TestDlg dialog;
    // The empty answer is taken up but does nothing, so the dialog is still open when it returns.
    // This differs from queuing no answer, which gives another message.
    AnswerNextModal([](CWnd*) {});
    return dialog.DoModal();
}

// An answer that leaves its dialog open (a click that missed) would leave
// it waiting for ever: the test fails at once with the dialog's texts.
TEST_F(DialogTest, ADialogItsAnswerLeftOpenFailsTheTestAtOnce)
{
    static int result = 0;
    EXPECT_NONFATAL_FAILURE(result = ShowTestDialogAnsweredWithNothing(),
                            u8"a modal window still open after its answer: 測試對話盒");
    // The dialog was ended with IDCANCEL rather than left running, so the test program can go on.
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(DialogTest, SelectionChangesAreNotifiedOnlyForThePlayer)
{
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(102));
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(103));
        EXPECT_EQ(list->GetCurSel(), 1);
        // These three changes are made by the program and must add nothing to the log. Deleting
        // row 0 leaves "乙" and "丙", so row 0 is "乙" from here on.
        list->SetCurSel(2);
        list->DeleteString(0);
        combo->SetCurSel(2);
        EXPECT_EQ(dialog.Count("102:1"), 0);
        EXPECT_EQ(dialog.Count("103:1"), 0);

        // The same kind of change made as the player does send a notification: code 1 for a new
        // selection in either control.
        platform_testing::ChooseRow(&dialog, 102, 0);
        EXPECT_EQ(dialog.Count("102:1"), 1);
        EXPECT_EQ(list->GetCurSel(), 0);
        CString text;
        list->GetText(0, text);
        EXPECT_EQ(text, "乙\t2");
        platform_testing::ChooseRow(&dialog, 103, 1);
        EXPECT_EQ(dialog.Count("103:1"), 1);
        EXPECT_EQ(combo->GetCurSel(), 1);
        platform_testing::DropDown(&dialog, 103);
        EXPECT_EQ(dialog.Count("103:7"), 1);

        platform_testing::DoubleClickRow(&dialog, 102, 1);
        EXPECT_EQ(dialog.Count("102:2"), 1);
        list->ResetContent();
        platform_testing::DoubleClickRow(&dialog, 102, 5);  // an empty list: harmless, no row chosen
        EXPECT_EQ(list->GetCurSel(), LB_ERR);
        // None of the clicks above ends the dialog, so the answer does it itself.
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, EditChangesAreNotifiedAlsoForTheProgramAndWhileHidden)
{
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        // The spin position written during initialisation changed the buddy while hidden.
        EXPECT_GE(dialog.Count("100:768 hidden"), 1);
        // Drops what initialisation logged, so the counts below start from zero.
        dialog.log.clear();
        dialog.SetDlgItemText(100, "7");
        EXPECT_EQ(dialog.Count("100:768"), 1);
        // Typing adds to the text already there, so "7" becomes "78". One typed character sends
        // one notification, bringing the count from 1 to 2.
        platform_testing::TypeText(&dialog, 100, "8");
        EXPECT_EQ(dialog.Count("100:768"), 2);
        EXPECT_EQ(dialog.GetDlgItemText(100), "78");
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, ReadsIntegersAsGetDlgItemIntDoes)
{
    // One text to read, whether a sign is allowed, and the value and success flag expected.
    // Leading blanks are skipped, but an empty text, trailing letters, a minus in unsigned mode or
    // a number too large make the whole reading fail with 0. A signed -5 comes back as the same
    // bits in a UINT, 4294967291, while 4294967295 still fits when unsigned.
    struct Case {
        const char* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    };
    const Case cases[] = {
        {"12", 1, 12, 1},      {"  42", 1, 42, 1},      {"-5", 1, static_cast<UINT>(-5), 1},
        {"-5", 0, 0, 0},       {"", 1, 0, 0},           {"abc", 1, 0, 0},
        {"12a", 1, 0, 0},      {"99999999999", 1, 0, 0}, {"4294967295", 0, 4294967295u, 1},
    };
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        for (const Case& c : cases) {
            dialog.SetDlgItemText(100, c.text);
            // Starts at 7, neither of the expected results, so the check fails if GetDlgItemInt
            // leaves the flag unwritten.
            BOOL translated = 7;
            EXPECT_EQ(dialog.GetDlgItemInt(100, &translated, c.isSigned), c.value) << c.text;
            EXPECT_EQ(translated, c.translated) << c.text;
        }
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, EditLimitsCountCodePageBytesAndDigitEditsTakeOnlyDigits)
{
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        static_cast<CEdit*>(dialog.GetDlgItem(100))->LimitText(4);
        dialog.SetDlgItemText(100, "");
        // "a" and "b" take one byte each and "中" two, which fills the limit of 4. "文" would bring
        // it to 6 and is dropped whole, not cut in half.
        platform_testing::TypeText(&dialog, 100, "ab中文");
        EXPECT_EQ(dialog.GetDlgItemText(100), "ab中");
        // Characters are filtered one at a time: "a" and "-" are dropped while the digits around
        // them are kept, giving "123" rather than a refused text.
        platform_testing::TypeText(&dialog, 112, "1a2-3");
        EXPECT_EQ(dialog.GetDlgItemText(112), "123");
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, UpDownLetsThePlayerTypeOutOfRangeAndStepsInsideIt)
{
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        auto* spin = static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(101));
        EXPECT_EQ(dialog.GetDlgItemText(100), "5");
        EXPECT_EQ(spin->GetBuddy(), dialog.GetDlgItem(100));
        // The edit holds "5" from initialisation and typing adds to it, so it is emptied first.
        dialog.SetDlgItemText(100, "");
        platform_testing::TypeText(&dialog, 100, "99");
        EXPECT_EQ(dialog.GetDlgItemText(100), "99");  // the game answers this itself
        // 99 lies outside 1 to 30, so the control goes on reporting its last valid position
        // although the edit shows the new text.
        EXPECT_EQ(spin->GetPos(), 5);
        dialog.SetDlgItemText(100, "12");
        // A text within the range is taken over as the position, so the next step up goes from 12
        // to 13.
        EXPECT_EQ(spin->GetPos(), 12);
        platform_testing::ClickUpDown(&dialog, 101, true);
        EXPECT_EQ(dialog.GetDlgItemText(100), "13");
        spin->SetPos(30);
        // At the upper end a step stays at 30; it does not wrap round to 1.
        platform_testing::ClickUpDown(&dialog, 101, true);
        EXPECT_EQ(spin->GetPos(), 30);
        // A position set by the program is clamped: -4 becomes 1, and the edit shows the clamped
        // value. The step down that follows stays there too.
        spin->SetPos(-4);
        EXPECT_EQ(dialog.GetDlgItemText(100), "1");
        platform_testing::ClickUpDown(&dialog, 101, false);
        EXPECT_EQ(spin->GetPos(), 1);
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, TrackbarReportsThePlayersMovesOnly)
{
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        auto* bar = static_cast<CSliderCtrl*>(dialog.GetDlgItem(108));
        EXPECT_EQ(bar->GetRangeMin(), 0);
        EXPECT_EQ(bar->GetRangeMax(), 6);
        EXPECT_EQ(bar->GetPos(), 3);
        // A move by the program, which must not be logged. It also sets the starting point for the
        // steps below.
        bar->SetPos(4);
        EXPECT_EQ(dialog.Count("scroll 5 4"), 0);
        // From 4, a line step forward gives 5 with code 1; the page step back then takes off the
        // page size of 2 and gives 3 with code 2.
        platform_testing::StepTrackbar(&dialog, 108, true);
        platform_testing::StepTrackbar(&dialog, 108, false, true);
        EXPECT_EQ(dialog.Count("scroll 1 5"), 1);
        EXPECT_EQ(dialog.Count("scroll 2 3"), 1);
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, RadioGroupsAndCheckBoxes)
{
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        platform_testing::ClickButton(&dialog, 106);
        EXPECT_EQ(dialog.GetCheckedRadioButton(105, 107), 106);
        platform_testing::ClickButton(&dialog, 107);
        EXPECT_EQ(dialog.GetCheckedRadioButton(105, 107), 107);
        // Choosing 107 has to clear 106, as only one button of the group may be checked.
        EXPECT_EQ(dialog.IsDlgButtonChecked(106), 0u);
        dialog.CheckRadioButton(105, 107, 105);
        EXPECT_EQ(dialog.GetCheckedRadioButton(105, 107), 105);
        EXPECT_EQ(dialog.Count("105:0"), 0);  // checked by the program: no click
        dialog.CheckDlgButton(106, 0);
        platform_testing::ClickButton(&dialog, 104);
        EXPECT_EQ(dialog.IsDlgButtonChecked(104), 1u);
        dialog.GetDlgItem(105)->EnableWindow(0);
        // The button is disabled, so the click must not arrive and the count remains 0.
        platform_testing::ClickButton(&dialog, 105);
        EXPECT_EQ(dialog.Count("105:0"), 0);
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, EnterRunsTheFocusedButtonElseTheDefaultOne)
{
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        // An edit has the focus, so Enter has no focused button to press and goes to the default
        // one.
        platform_testing::FocusControl(&dialog, 100);
        platform_testing::PressKeyIn(&dialog, 0x0D);
        EXPECT_EQ(dialog.Count("109:0"), 1);  // the default push button
        platform_testing::FocusControl(&dialog, 2);
        dialog.GetDlgItem(109)->EnableWindow(0);
        // The focus has to be back in the edit before Enter, since Enter on the focused Cancel
        // button would end the dialog.
        platform_testing::FocusControl(&dialog, 100);
        platform_testing::PressKeyIn(&dialog, 0x0D);
        EXPECT_EQ(dialog.Count("109:0"), 1);  // a disabled default does nothing
        // Makes OK the default, so Enter now reaches OnOK. Refusing it keeps the dialog open for
        // the last step.
        dialog.SetDefID(1);
        dialog.refuseOk = true;
        platform_testing::PressKeyIn(&dialog, 0x0D);
        EXPECT_EQ(dialog.Count("OnOK"), 1);  // refused: still open
        EXPECT_TRUE(dialog.IsWindowVisible());
        platform_testing::FocusControl(&dialog, 2);
        platform_testing::PressKeyIn(&dialog, 0x0D);  // the focused Cancel button
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, EscapeAndTheCloseBoxCancel)
{
    // Each way of cancelling gets a fresh dialog, because either of them ends the one it is used
    // on.
    for (bool closeBox : {false, true}) {
        TestDlg dialog;
        AnswerNextModal([&](CWnd*) {
            if (closeBox) {
                // The close box works through the Cancel button: with that disabled it must do
                // nothing. The pump gives any posted close a chance to act before the dialog is
                // checked.
                dialog.GetDlgItem(2)->EnableWindow(0);
                platform_testing::ClickCloseBox(&dialog);  // Cancel disabled: stays
                PumpPendingMessages();
                EXPECT_TRUE(dialog.IsWindowVisible());
                dialog.GetDlgItem(2)->EnableWindow(1);
                platform_testing::ClickCloseBox(&dialog);
            } else {
                platform_testing::PressKeyIn(&dialog, 0x1B);
            }
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

TEST_F(DialogTest, TheWindowMenuOpensOnARightClickOnceItHoldsAnItem)
{
    using platform_testing::PopupMenuItems;
    using platform_testing::RightClickClient;
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        CMenu* menu = dialog.GetSystemMenu(0);
        // A failed ASSERT inside the lambda leaves only the lambda, not the test. DoModal then
        // finds the dialog still open and reports that as well.
        ASSERT_NE(menu, nullptr);
        RightClickClient(&dialog, 2, 2);
        EXPECT_TRUE(PopupMenuItems().empty());
        menu->AppendMenu(MF_SEPARATOR, 0, nullptr);
        RightClickClient(&dialog, 2, 2);
        EXPECT_TRUE(PopupMenuItems().empty());  // a separator alone shows nothing
        menu->AppendMenu(MF_STRING, 0x20, "關於(&A)");
        menu->AppendMenu(MF_SEPARATOR, 0, nullptr);
        menu->AppendMenu(MF_STRING, 0x30, "其他");
        // Over the list the request passes on to the dialog.
        RECT list{50, 50, 50, 50};
        // The point is given in dialog units and converted to pixels, so it falls on the list
        // whatever size the font gives the dialog.
        dialog.MapDialogRect(&list);
        RightClickClient(&dialog, list.left, list.top);
        EXPECT_EQ(PopupMenuItems(), (std::vector<std::string>{u8"關於(&A)", "", u8"其他"}));
        // The index counts separators but not the leading one, which is not shown: 0 is "關於", 1
        // the separator and 2 "其他", whose id 0x30 is logged as 48.
        platform_testing::ChoosePopupMenuItem(2);
        EXPECT_EQ(dialog.Count("sys 48"), 0);  // handled once the menu has closed
        PumpPendingMessages();
        EXPECT_TRUE(PopupMenuItems().empty());
        EXPECT_EQ(dialog.Count("sys 48"), 1);
        EXPECT_TRUE(dialog.IsWindowVisible());  // not the framework's: nothing happens
        // Closing through the system command goes by OnSysCommand to the base class, which ends
        // the dialog with IDCANCEL.
        dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The next window of the same dialog starts with an empty menu; reverting
    // empties it.
    AnswerNextModal([&](CWnd*) {
        EXPECT_TRUE(dialog.GetSystemMenu(0)->Items().empty());
        dialog.GetSystemMenu(0)->AppendMenu(MF_STRING, 0x20, "關於(&A)");
        // A non-zero argument reverts the menu and returns null, so the menu has to be fetched
        // again with 0 before it is looked at.
        EXPECT_EQ(dialog.GetSystemMenu(1), nullptr);
        EXPECT_TRUE(dialog.GetSystemMenu(0)->Items().empty());
        dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, ModalDialogHoldsEveryOtherWindowButThoseItOpens)
{
    ClickedPopup sheet;
    ASSERT_TRUE(sheet.CreatePopupEx("表", WS_CAPTION | WS_SYSMENU | WS_BORDER, RECT{10, 10, 210, 110}, nullptr));
    sheet.ShowWindow(SW_SHOW);
    EXPECT_TRUE(platform_testing::IsMainFrameUsable());
    // Declared outside the lambda, which only creates its window, so the object is still there
    // when the dialog ends and the later checks run.
    ClickedPopup status;
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        EXPECT_FALSE(platform_testing::IsWindowUsable(&sheet));
        EXPECT_FALSE(platform_testing::IsMainFrameUsable());
        platform_testing::ClickClient(&sheet, 20, 20);  // the window beneath takes no click
        EXPECT_EQ(sheet.clicks, 0);
        // A popup the dialog opens is its own: the player works it.
        ASSERT_TRUE(status.CreatePopupEx("狀態", WS_CAPTION | WS_BORDER, RECT{300, 10, 400, 110}, nullptr));
        status.ShowWindow(SW_SHOW);
        EXPECT_TRUE(platform_testing::IsWindowUsable(&status));
        platform_testing::ClickClient(&status, 20, 20);
        EXPECT_EQ(status.clicks, 1);
        EXPECT_TRUE(platform_testing::IsWindowUsable(&dialog));
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    EXPECT_TRUE(platform_testing::IsMainFrameUsable());
    EXPECT_TRUE(platform_testing::IsWindowUsable(&sheet));
    // The same point as the click refused earlier. That it counts now shows the modal hold stopped
    // the first click, not a badly aimed position.
    platform_testing::ClickClient(&sheet, 20, 20);
    EXPECT_EQ(sheet.clicks, 1);
}

// A first field of 0 starts a top-level menu and 1 puts an item under the one before it, so these
// lines make three menus of one item each.
const MenuResourceLine kHeldMenuLines[] = {
    {0, 0, "檔案"}, {1, 1001, "開啟"}, {0, 0, "城鎮"}, {1, 1002, "旅館"}, {0, 0, "洞窟"}, {1, 1003, "調查"},
};
const MenuResource kHeldMenu[] = {{9100, kHeldMenuLines, std::size(kHeldMenuLines)}};

TEST_F(DialogTest, TheMenusGreyedBeforeAModalLoopStayGreyAfterIt)
{
    // The table must be installed before LoadMenu looks up 9100.
    InstallMenuResources(kHeldMenu, std::size(kHeldMenu));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(9100));
    // Counted by position from 0, this greys the middle menu, which is why the flags read "101".
    menu.EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED);
    frame.SetMenu(&menu);
    // Gives one character per top-level menu in bar order, 1 for usable and 0 for grey.
    const auto enabled = [] {
        std::string flags;
        for (const platform_testing::TopMenu& top : platform_testing::MainMenuBar()) flags += top.enabled ? '1' : '0';
        return flags;
    };
    EXPECT_EQ(enabled(), "101");
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        EXPECT_EQ(enabled(), "000");  // the frame is held
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    // The hold must bring back the earlier state. Simply enabling the whole bar would give "111"
    // and lose the program's own greying.
    EXPECT_EQ(enabled(), "101");
    CDialog question(9004);
    AnswerNextModal([&](CWnd*) { platform_testing::ClickButton(&question, IDOK); });
    question.DoModal();
    EXPECT_EQ(enabled(), "101");
    // The frame outlives this local menu, so it is detached before the menu goes out of scope.
    frame.SetMenu(nullptr);
    InstallMenuResources(nullptr, 0);
}

TEST_F(DialogTest, ModalDialogOpenedFromAModalDialogHoldsItUntilItEnds)
{
    ClickedPopup sheet;
    ASSERT_TRUE(sheet.CreatePopupEx("表", WS_CAPTION | WS_SYSMENU | WS_BORDER, RECT{10, 10, 210, 110}, nullptr));
    sheet.ShowWindow(SW_SHOW);
    TestDlg outer;
    TestDlg inner;
    AnswerNextModal([&](CWnd*) {
        // The inner answer is queued while the outer one runs and just before inner.DoModal, so
        // the inner dialog is the one that takes it up.
        AnswerNextModal([&](CWnd*) {
            EXPECT_TRUE(platform_testing::IsWindowUsable(&inner));
            EXPECT_FALSE(platform_testing::IsWindowUsable(&outer));
            EXPECT_FALSE(platform_testing::IsWindowUsable(&sheet));
            EXPECT_FALSE(platform_testing::IsMainFrameUsable());
            // If this click got through it would end the outer dialog with IDOK. The outer is
            // later closed with IDCANCEL, so the final result would show that as well.
            platform_testing::ClickButton(&outer, IDOK);  // the outer dialog takes no click
            EXPECT_FALSE(outer.IsEnded());
            platform_testing::ClickButton(&inner, IDOK);
        });
        EXPECT_EQ(inner.DoModal(), IDOK);
        // The outer dialog has its input back; the rest stays held.
        EXPECT_TRUE(platform_testing::IsWindowUsable(&outer));
        EXPECT_FALSE(platform_testing::IsWindowUsable(&sheet));
        EXPECT_FALSE(platform_testing::IsMainFrameUsable());
        platform_testing::ClickButton(&outer, IDCANCEL);
    });
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_TRUE(platform_testing::IsWindowUsable(&sheet));
    EXPECT_TRUE(platform_testing::IsMainFrameUsable());
}

TEST_F(DialogTest, AHeldWindowActivatedGivesTheActivationBackToTheModalDialog)
{
    CPopupWnd sheet;
    ASSERT_TRUE(sheet.CreatePopupEx("表", WS_CAPTION | WS_SYSMENU | WS_BORDER, RECT{10, 10, 210, 110}, nullptr));
    sheet.ShowWindow(SW_SHOW);
    TestDlg dialog;
    AnswerNextModal([&](CWnd*) {
        // Lets the messages from opening the dialog settle first, so that the activation checked
        // below comes from the sheet losing it again.
        PumpPendingMessages();
        platform_testing::ActivateWindow(&sheet);
        PumpPendingMessages();
        EXPECT_TRUE(platform_testing::IsActiveWindow(&dialog));
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
}

// With holds nested, every held window that the player activates (the
// frame, the outer dialog) hands the activation to the innermost holder.
TEST_F(DialogTest, AHeldWindowActivatedUnderNestedHoldsGivesTheActivationToTheInnermost)
{
    TestDlg outer;
    TestDlg inner;
    AnswerNextModal([&](CWnd*) {
        AnswerNextModal([&](CWnd*) {
            // The casts give both windows the common type CWnd* that the list needs. Each must
            // hand the activation to inner, although outer is itself a modal dialog.
            for (CWnd* held : {static_cast<CWnd*>(&frame), static_cast<CWnd*>(&outer)}) {
                PumpPendingMessages();
                platform_testing::ActivateWindow(held);
                // The window system's activation of the held window, the
                // holder's answer and its own activation: a pass each.
                for (int pass = 0; pass < 3; ++pass) PumpPendingMessages();
                EXPECT_TRUE(platform_testing::IsActiveWindow(&inner)) << (held == &frame ? "frame" : "outer");
            }
            inner.EndDialog(IDOK);
        });
        inner.DoModal();
        outer.EndDialog(IDOK);
    });
    outer.DoModal();
}

TEST_F(DialogTest, PendingQuestionBlocksEveryOtherWindowAndStaysOnTop)
{
    ClickedPopup sheet;
    ASSERT_TRUE(sheet.CreatePopupEx("表", WS_CAPTION | WS_SYSMENU | WS_BORDER, RECT{10, 10, 210, 110}, nullptr));
    sheet.ShowWindow(SW_SHOW);
    platform_testing::ClickClient(&sheet, 20, 20);
    ASSERT_EQ(sheet.clicks, 1);
    CDialog question(9004);
    AnswerNextModal([&](CWnd*) {
        EXPECT_TRUE(platform_testing::IsProgramModal(&question));
        EXPECT_FALSE(platform_testing::IsWindowUsable(&sheet));
        EXPECT_FALSE(platform_testing::IsMainFrameUsable());
        platform_testing::ClickClient(&sheet, 20, 20);  // the sheet beneath takes no click
        // Still 1 from the click made before the question opened, so the one above was not taken.
        EXPECT_EQ(sheet.clicks, 1);
        EXPECT_TRUE(platform_testing::IsWindowUsable(&question));
        platform_testing::ClickButton(&question, IDOK);
    });
    EXPECT_EQ(question.DoModal(), IDOK);
    EXPECT_TRUE(platform_testing::IsWindowUsable(&sheet));
    EXPECT_TRUE(platform_testing::IsMainFrameUsable());
    platform_testing::ClickClient(&sheet, 20, 20);
    EXPECT_EQ(sheet.clicks, 2);
}

TEST_F(DialogTest, ModelessDialogClosesItselfFromInsideAHandler)
{
    bool deleted = false;
    // Allocated with new because the dialog deletes itself. After the click below the pointer
    // dangles, so only the local flag may be read.
    auto* dialog = new SelfClosingDlg(&deleted);
    ASSERT_TRUE(dialog->Create(9001, &frame));
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_TRUE(platform_testing::IsMainFrameUsable());  // modeless: the frame stays usable
    platform_testing::ClickButton(dialog, 109);
    EXPECT_TRUE(deleted);
    // Handles whatever is still queued for the closed window now that its object is gone.
    PumpPendingMessages();
}

// A window moved after its window-system window is made but before that is
// mapped is placed through the window manager while it takes the window in,
// and the toolkit can be told a place the window never had (the screen's
// corner). Told before it shows, a window places itself before it is made.
TEST_F(DialogTest, AWindowIsToldItShowsBeforeItIsMadeSoItIsMadeWhereItPlacesItself)
{
    PlacingDlg dialog;
    // Create alone shows the dialog here, with no ShowWindow call, so this is the first showing
    // that OnShowWindow counts.
    ASSERT_TRUE(dialog.Create(9001, &frame));
    ASSERT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.told, 1);
    EXPECT_FALSE(dialog.madeWhenTold);
    EXPECT_FALSE(dialog.visibleWhenTold);
    RECT rect;
    dialog.GetWindowRect(&rect);
    // The position set inside OnShowWindow survived the making of the native window.
    EXPECT_EQ(rect.left, 37);
    EXPECT_EQ(rect.top, 41);
    dialog.ShowWindow(SW_SHOW);  // shown already: not told again
    EXPECT_EQ(dialog.told, 1);
    // Hiding adds nothing to the count; the showing after it takes it from 1 to 2.
    dialog.ShowWindow(SW_HIDE);
    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(dialog.told, 2);
}

}  // namespace

namespace {

// A packed 8-bit bitmap of 4 x 2 pixels in one colour.
std::vector<uint8_t> OneColourBitmap(uint8_t red, uint8_t green, uint8_t blue)
{
    // 40 bytes of header, 4 for a single palette entry and 8 for two rows of four pixels. A row is
    // already a multiple of 4 bytes, so it needs no padding, and the zero pixels all use palette
    // entry 0.
    std::vector<uint8_t> bytes(40 + 4 + 8, 0);
    // Writes a header field with its lowest byte first, whatever the byte order of the machine.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    // The fields filled in are the header size, width 4, height 2, one plane, 8 bits a pixel and
    // one colour used.
    put32(0, 40);
    put32(4, 4);
    put32(8, 2);
    bytes[12] = 1;
    bytes[14] = 8;
    put32(32, 1);
    // Palette entries are stored blue, green, red, the reverse of the parameters.
    bytes[40] = blue;
    bytes[41] = green;
    bytes[42] = red;
    return bytes;
}

class ButtonHost : public CDialog {
public:
    int clicks = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Counts only the button the test adds at run time, so commands from the template's
        // controls do not disturb the number.
        if (LOWORD(wParam) == 34012) ++clicks;
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(DialogTest, BitmapButtonsShowTheirImageAndReportClicks)
{
    // The resource table keeps pointers into these vectors, so they are static and are not changed
    // after the table is built.
    static const std::vector<uint8_t> up = OneColourBitmap(255, 0, 0);
    static const std::vector<uint8_t> disabled = OneColourBitmap(0, 0, 255);
    static const ResourceEntry resources[] = {
        {900, ResourceType::Bitmap, up.data(), up.size()},
        {902, ResourceType::Bitmap, disabled.data(), disabled.size()},
    };
    InstallResources(resources, 2);
    ButtonHost host;
    ASSERT_TRUE(host.Create(9001, &frame));
    CBitmapButton button;
    // 900 is the normal image and 902 the disabled one; the zeros leave the pressed and focused
    // images out.
    EXPECT_TRUE(button.LoadBitmaps(900, 0, 0, 902));
    // The rectangle is 4 by 2, the size of the bitmap, so the pixel read at (1, 1) lies within the
    // image.
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE, RECT{4, 4, 8, 6}, &host, 34012));
    platform_testing::ClickButton(&host, 34012);
    EXPECT_EQ(host.clicks, 1);
    // Colours read as 0xRRGGBB: red from the normal image here, and blue from the disabled one
    // once the button is disabled.
    EXPECT_EQ(platform_testing::PixelOf(&button, 1, 1), 0xFF0000u);
    button.EnableWindow(0);
    EXPECT_EQ(platform_testing::PixelOf(&button, 1, 1), 0x0000FFu);
    // Destroying the host takes the child window with it. The button object lives on, and its
    // handle must then be null.
    host.DestroyWindow();
    EXPECT_EQ(button.GetSafeHwnd(), nullptr);
    InstallResources(nullptr, 0);
}

TEST_F(DialogTest, AStaticIconControlDrawsItsIconAtTheIconsSize)
{
    // A 32 x 32 icon of two colours: index 0 (see-through) in the left
    // half, index 1 (green) in the right.
    static std::vector<uint8_t> icon(40 + 8 + 32 * 32, 0);
    // Header of 40 bytes, two palette entries in 8, then 32 rows of 32 one-byte pixels, so the
    // pixels begin at offset 48.
    icon[0] = 40;
    icon[4] = 32;
    icon[8] = 32;
    icon[12] = 1;
    icon[14] = 8;
    icon[32] = 2;
    // Palette entry 1 starts at offset 44, so 45 is its green byte.
    icon[45] = 255;  // index 1: blue, green, red
    // A row starts at 48 + row * 32, and adding 16 skips its left half. Row 0 fills offsets 64 to
    // 79 with index 1.
    for (size_t row = 0; row < 32; ++row) std::fill_n(icon.begin() + 48 + row * 32 + 16, 16, 1);
    static const ResourceEntry resources[] = {{950, ResourceType::Icon, icon.data(), icon.size()}};
    InstallResources(resources, 1);
    TestDlg dialog;
    ASSERT_TRUE(dialog.Create(9001, &frame));
    CWnd* control = dialog.GetDlgItem(115);
    ASSERT_NE(control, nullptr);
    RECT rect;
    control->GetClientRect(&rect);
    EXPECT_EQ(rect.right, 32);
    EXPECT_EQ(rect.bottom, 32);
    // x = 24 falls in the green right half and x = 8 in the see-through left one. What shows
    // through there depends on the background, so that check only rules out green.
    EXPECT_EQ(platform_testing::PixelOf(control, 24, 16), 0x00FF00u);
    EXPECT_NE(platform_testing::PixelOf(control, 8, 16), 0x00FF00u);
    dialog.DestroyWindow();
    InstallResources(nullptr, 0);
}

}  // namespace

namespace {

// Members bound to controls by data exchange, and a text exchanged.
class BoundDlg : public CDialog {
public:
    BoundDlg() : CDialog(9001) {}
    CSpinButtonCtrl spin;
    CListBox sorted;
    // Written to control 110 when the dialog opens, in place of the template's own text.
    CString label = "交換";

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Data exchange ties each member to the control with that id, so GetDlgItem returns the
        // member itself. DDX_Text copies both ways: into the control on opening, and back into
        // label on OK.
        DDX_Control(pDX, 101, spin);
        DDX_Control(pDX, 114, sorted);
        DDX_Text(pDX, 110, label);
    }
};

TEST_F(DialogTest, DataExchangeBindsMembersThatOutliveTheWindow)
{
    BoundDlg dialog;
    AnswerNextModal([&](CWnd*) {
        EXPECT_EQ(dialog.GetDlgItem(101), &dialog.spin);
        EXPECT_EQ(dialog.GetDlgItemText(110), "交換");
        dialog.spin.SetRange(1, 8);
        // The bound member works the real control: position 4 appears in the buddy edit 100.
        dialog.spin.SetPos(4);
        EXPECT_EQ(dialog.GetDlgItemText(100), "4");
        // The sorted list box keeps rows in byte order: "%3d:" rows keep slot order.
        for (const char* row : {" 12:乙", "  3:甲", "100:丙"}) dialog.sorted.AddString(row);
        CString first;
        dialog.sorted.GetText(0, first);
        EXPECT_EQ(first, "  3:甲");
        // Starting from -1 searches from the first row.
        EXPECT_EQ(dialog.sorted.FindStringExact(-1, "100:丙"), 2);
        dialog.SetDlgItemText(110, "已讀");
        platform_testing::ClickButton(&dialog, 1);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.label, "已讀");  // read back by OnOK's exchange
    // The members outlive the window, so they must let go of their widgets. Asking for the
    // position then gives 0 instead of reaching a control that is gone.
    EXPECT_EQ(dialog.spin.Widget(), nullptr);
    EXPECT_EQ(dialog.spin.GetPos(), 0);
}

}  // namespace
