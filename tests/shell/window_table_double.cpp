// The window table for the frame's tests: the real kinds, and in every row a
// class (a stand-in: the recording window manager makes no window) but in
// row 44, which stands for a row whose class isn't built yet.
#include "platform/object.h"
#include "shell/window_table.h"
#include "shell/yesno_dlg.h"

namespace {

const CRuntimeClass* const kStandIn = RUNTIME_CLASS(CYesnoDlg);

}  // namespace

const WindowTableRow WindowTable[kWindowRowCount] = {
    {0, nullptr, 0},                                                   // 0-2: no window
    {0, nullptr, 0},
    {0, nullptr, 0},
    {WND_KIND_CHILD, kStandIn, 132},                                    // 3 CVisualWnd
    {WND_KIND_CHILD, kStandIn, 135},                                    // 4 CInfoWnd
    {WND_KIND_CHILD, kStandIn, 134},                                    // 5 CMapWnd
    {WND_KIND_CHILD, kStandIn, 133},                                    // 6-11 CStatusWnd
    {WND_KIND_CHILD, kStandIn, 133},
    {WND_KIND_CHILD, kStandIn, 133},
    {WND_KIND_CHILD, kStandIn, 133},
    {WND_KIND_CHILD, kStandIn, 133},
    {WND_KIND_CHILD, kStandIn, 133},
    {WND_KIND_CHILD, kStandIn, 136},                                    // 12-17 CExStatusWnd
    {WND_KIND_CHILD, kStandIn, 136},
    {WND_KIND_CHILD, kStandIn, 136},
    {WND_KIND_CHILD, kStandIn, 136},
    {WND_KIND_CHILD, kStandIn, 136},
    {WND_KIND_CHILD, kStandIn, 136},
    {WND_KIND_MODAL_DIALOG, kStandIn, 132},            // 18 WND_YESNO
    {WND_KIND_FRAMED_SHEET | WND_KIND_TOWN_ONLY, kStandIn, 0},          // 19 CShopSheet
    {WND_KIND_FRAMED_SHEET, kStandIn, 0},                               // 20 CEquipSheet
    {WND_KIND_POPUP_TRANSIENT, kStandIn, 0},    // 21 WND_MESSAGE
    {WND_KIND_MODELESS_DIALOG, kStandIn, 154},                          // 22 CTravelDlg
    {WND_KIND_MODELESS_DIALOG, kStandIn, 167},                          // 23 CFormationDlg
    {WND_KIND_MODAL_DIALOG, kStandIn, 168},          // 24 WND_DUNGEON
    {WND_KIND_POPUP, kStandIn, 136},                                    // 25 CExStatusPopupWnd
    {WND_KIND_MODELESS_DIALOG, kStandIn, 169},                          // 26 CMissionDlg
    {WND_KIND_MODELESS_DIALOG, kStandIn, 170},                          // 27 CRemoveDlg
    {WND_KIND_FRAMED_SHEET, kStandIn, 0},                               // 28 CShopSheet
    {WND_KIND_MODELESS_DIALOG, kStandIn, 174},                          // 29 CKeyDlg
    {WND_KIND_MODELESS_DIALOG, kStandIn, 172},                          // 30 CDivideDlg
    {WND_KIND_MODAL_DIALOG, kStandIn, 173},                             // 31 CRestDlg
    {WND_KIND_POPUP, kStandIn, 0},              // 32 WND_MESSAGE_KEPT
    {WND_KIND_POPUP_TRANSIENT, kStandIn, 0},                            // 33 CExplanationWnd
    {WND_KIND_FRAMED_SHEET, kStandIn, 0},                               // 34 CMagicSheet
    {WND_KIND_FRAMED_SHEET, kStandIn, 0},                               // 35 CItemSheet
    {WND_KIND_FRAMED_SHEET, kStandIn, 0},                               // 36 CShoutSheet
    {WND_KIND_MODAL_DIALOG, kStandIn, 180},                             // 37 CCharTypeDlg
    {WND_KIND_MODAL_DIALOG, kStandIn, 150},            // 38 WND_OK
    {WND_KIND_MODELESS_DIALOG, kStandIn, 292},                          // 39 CScenarioDetailsDlg
    {WND_KIND_POPUP, kStandIn, 0},                                      // 40 CBalancePopupWnd
    {WND_KIND_POPUP, kStandIn, 0},                                      // 41 CBlackJack
    {WND_KIND_POPUP, kStandIn, 0},                                      // 42 CBattlePopupWnd
    {WND_KIND_FRAMED_SHEET, kStandIn, 0},                               // 43 CGiveSheet
    {WND_KIND_MODAL_DIALOG, nullptr, 451},                             // 44: a row still without a class
    {WND_KIND_FRAMED_SHEET, kStandIn, 0},                               // 45 CPatyTalkSheet
    {WND_KIND_MODELESS_DIALOG, kStandIn, 120},                          // 46 CSelectAttackDlg
    {WND_KIND_MODELESS_DIALOG, kStandIn, 121},                          // 47 CSelectDefenceDlg
    {WND_KIND_MODELESS_DIALOG, kStandIn, 518},                          // 48 CRunawayDlg
    {WND_KIND_POPUP, kStandIn, 0},                                      // 49 CMinstrel
    {WND_KIND_MODELESS_DIALOG, kStandIn, 122},                          // 50 CSelectSkillDlg
    {WND_KIND_MODELESS_DIALOG, kStandIn, 123},                          // 51 CTurnFormationDlg
    {WND_KIND_MODAL_SHEET, kStandIn, 0},                                // 52 CHistorySheet
    {0, nullptr, 0},                                                   // 53, 54: no window
    {0, nullptr, 0},
};
