// The window table for the window manager's tests: the real kinds, with test
// classes in rows whose own classes are not built yet.
#include "shell/explanation_wnd.h"
#include "shell/message_popup_wnd.h"
#include "shell/window_table.h"
#include "shell/yesno_dlg.h"
#include "tests/shell/windows/test_windows.h"

using windows_tests::TestChildWnd;
using windows_tests::TestModelessDlg;
using windows_tests::TestPopupWnd;
using windows_tests::TestSheet;

const WindowTableRow WindowTable[kWindowRowCount] = {
    {0, nullptr, 0},
    {0, nullptr, 0},
    {0, nullptr, 0},
    {WND_KIND_CHILD, RUNTIME_CLASS(TestChildWnd), 132},                // 3 picture
    {WND_KIND_CHILD, RUNTIME_CLASS(TestChildWnd), 135},                // 4 information
    {WND_KIND_CHILD, nullptr, 134},
    {WND_KIND_CHILD, RUNTIME_CLASS(TestChildWnd), 133},                // 6-11 status
    {WND_KIND_CHILD, RUNTIME_CLASS(TestChildWnd), 133},
    {WND_KIND_CHILD, nullptr, 133},
    {WND_KIND_CHILD, nullptr, 133},
    {WND_KIND_CHILD, nullptr, 133},
    {WND_KIND_CHILD, nullptr, 133},
    {WND_KIND_CHILD, nullptr, 136},
    {WND_KIND_CHILD, nullptr, 136},
    {WND_KIND_CHILD, nullptr, 136},
    {WND_KIND_CHILD, nullptr, 136},
    {WND_KIND_CHILD, nullptr, 136},
    {WND_KIND_CHILD, nullptr, 136},
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CYesnoDlg), 132},            // 18
    {WND_KIND_FRAMED_SHEET | WND_KIND_TOWN_ONLY, RUNTIME_CLASS(TestSheet), 0},  // 19 facility
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(TestSheet), 0},              // 20
    {WND_KIND_POPUP_TRANSIENT, RUNTIME_CLASS(CMessagePopupWnd), 0},    // 21
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(TestModelessDlg), 9101},  // 22
    {WND_KIND_MODELESS_DIALOG, nullptr, 167},
    {WND_KIND_MODAL_DIALOG, nullptr, 168},
    {WND_KIND_POPUP, RUNTIME_CLASS(TestPopupWnd), 0},                  // 25
    {WND_KIND_MODELESS_DIALOG, nullptr, 169},
    {WND_KIND_MODELESS_DIALOG, nullptr, 170},
    {WND_KIND_FRAMED_SHEET, nullptr, 0},
    {WND_KIND_MODELESS_DIALOG, nullptr, 174},
    {WND_KIND_MODELESS_DIALOG, nullptr, 172},
    {WND_KIND_MODAL_DIALOG, nullptr, 173},
    {WND_KIND_POPUP, RUNTIME_CLASS(CMessagePopupWnd), 0},              // 32
    {WND_KIND_POPUP_TRANSIENT, RUNTIME_CLASS(CExplanationWnd), 0},     // 33
    {WND_KIND_FRAMED_SHEET, nullptr, 0},
    {WND_KIND_FRAMED_SHEET, nullptr, 0},
    {WND_KIND_FRAMED_SHEET, nullptr, 0},
    {WND_KIND_MODAL_DIALOG, nullptr, 180},
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CYesnoDlg), 150},            // 38
    {WND_KIND_MODELESS_DIALOG, nullptr, 292},
    {WND_KIND_POPUP, nullptr, 0},
    {WND_KIND_POPUP, nullptr, 0},
    {WND_KIND_POPUP, nullptr, 0},
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(TestSheet), 0},              // 43 give
    {WND_KIND_MODAL_DIALOG, nullptr, 451},
    {WND_KIND_FRAMED_SHEET, nullptr, 0},
    {WND_KIND_MODELESS_DIALOG, nullptr, 120},
    {WND_KIND_MODELESS_DIALOG, nullptr, 121},
    {WND_KIND_MODELESS_DIALOG, nullptr, 518},
    {WND_KIND_POPUP, nullptr, 0},
    {WND_KIND_MODELESS_DIALOG, nullptr, 122},
    {WND_KIND_MODELESS_DIALOG, nullptr, 123},
    {WND_KIND_MODAL_SHEET, RUNTIME_CLASS(TestSheet), 0},               // 52
    {0, nullptr, 0},
    {0, nullptr, 0},
};
