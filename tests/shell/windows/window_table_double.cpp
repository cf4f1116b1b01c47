// The window table for the window manager's tests: the real kinds, with test
// classes in rows whose own classes are not built yet.
#include "battle/ui/battle_popup_wnd.h"
#include "battle/ui/runaway_dlg.h"
#include "battle/ui/select_skill_dlg.h"
#include "battle/ui/select_target_dlg.h"
#include "battle/ui/shout_sheet.h"
#include "battle/ui/turn_formation_dlg.h"
#include "dialogs/balance_popup_wnd.h"
#include "dialogs/char_type_dlg.h"
#include "dialogs/symbol_dlg.h"
#include "platform/object.h"
#include "shell/explanation_wnd.h"
#include "shell/message_popup_wnd.h"
#include "shell/window_table.h"
#include "shell/yesno_dlg.h"
#include "tests/shell/windows/test_windows.h"

using windows_tests::TestChildWnd;
using windows_tests::TestModelessDlg;
using windows_tests::TestPopupWnd;
using windows_tests::TestSheet;

// A row's number is its position here, counted from 0, so a row added or dropped in the middle
// shifts every later one under the wrong number; the trailing numbers let the count be checked.
// More rows than kWindowRowCount don't compile, but missing ones at the end are silently
// zero-filled. A null class keeps the row's kind and number without a class to create. The third
// value is nonzero for child windows and dialogs and 0 for sheets and popups. A class doesn't
// identify a row: CYesnoDlg stands in 18 with 132 and in 38 with 150.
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
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(CShoutSheet), 0},            // 36
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CCharTypeDlg), 180},         // 37
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CYesnoDlg), 150},            // 38
    {WND_KIND_MODELESS_DIALOG, nullptr, 292},
    {WND_KIND_POPUP, RUNTIME_CLASS(CBalancePopupWnd), 0},              // 40
    {WND_KIND_POPUP, nullptr, 0},
    {WND_KIND_POPUP, RUNTIME_CLASS(CBattlePopupWnd), 0},               // 42
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(TestSheet), 0},              // 43 give
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CSymbolDlg), 451},           // 44
    {WND_KIND_FRAMED_SHEET, nullptr, 0},
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CSelectAttackDlg), 120},  // 46
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CSelectDefenceDlg), 121}, // 47
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CRunawayDlg), 518},       // 48
    {WND_KIND_POPUP, nullptr, 0},
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CSelectSkillDlg), 122},   // 50
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CTurnFormationDlg), 123}, // 51
    {WND_KIND_MODAL_SHEET, RUNTIME_CLASS(TestSheet), 0},               // 52
    {0, nullptr, 0},
    {0, nullptr, 0},
};
