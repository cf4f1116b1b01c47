// The rows of the window table. A row whose class isn't built yet has no
// class: opening it does nothing and gives null.
#include "shell/window_table.h"

#include "adventure/ui/dungeon_dlg.h"
#include "adventure/ui/travel_dlg.h"
#include "battle/ui/battle_popup_wnd.h"
#include "battle/ui/runaway_dlg.h"
#include "battle/ui/select_skill_dlg.h"
#include "battle/ui/select_target_dlg.h"
#include "battle/ui/shout_sheet.h"
#include "battle/ui/turn_formation_dlg.h"
#include "dialogs/balance_popup_wnd.h"
#include "dialogs/blackjack_wnd.h"
#include "dialogs/char_type_dlg.h"
#include "dialogs/divide_dlg.h"
#include "dialogs/equip_sheet.h"
#include "dialogs/formation_dlg.h"
#include "dialogs/give_sheet.h"
#include "dialogs/history_sheet.h"
#include "dialogs/item_sheet.h"
#include "dialogs/key_dlg.h"
#include "dialogs/magic_sheet.h"
#include "dialogs/mission_dlg.h"
#include "dialogs/party_talk_sheet.h"
#include "dialogs/remove_dlg.h"
#include "dialogs/rest_dlg.h"
#include "dialogs/scenario_details_dlg.h"
#include "dialogs/shop_sheet.h"
#include "dialogs/symbol_dlg.h"
#include "platform/object.h"
#include "shell/ex_status_wnd.h"
#include "shell/explanation_wnd.h"
#include "shell/info_wnd.h"
#include "shell/map_wnd.h"
#include "shell/message_popup_wnd.h"
#include "shell/minstrel.h"
#include "shell/status_wnd.h"
#include "shell/visual_wnd.h"
#include "shell/yesno_dlg.h"

// Gives each window row its kind, its runtime class and a resource id, and the row number is the
// index, so entries must keep their places. The kind decides which path OpenWindow takes, the
// class what CreateRowObject makes, and the id goes to the child, popup or dialog; sheets take
// theirs from the layout. Rows 6 to 11 and 12 to 17 must stay unbroken runs of six, because a
// party slot is added to the first row of each. Rows 19 and 28 share a class, but only row 19 is
// marked town-only. A new row count would change the size of the saved placements.
const WindowTableRow WindowTable[kWindowRowCount] = {
    {0, nullptr, 0},                                                   // 0-2: no window
    {0, nullptr, 0},
    {0, nullptr, 0},
    {WND_KIND_CHILD, RUNTIME_CLASS(CVisualWnd), 132},                   // 3 CVisualWnd
    {WND_KIND_CHILD, RUNTIME_CLASS(CInfoWnd), 135},                     // 4 CInfoWnd
    {WND_KIND_CHILD, RUNTIME_CLASS(CMapWnd), 134},                      // 5 CMapWnd
    {WND_KIND_CHILD, RUNTIME_CLASS(CStatusWnd), 133},                   // 6-11 CStatusWnd
    {WND_KIND_CHILD, RUNTIME_CLASS(CStatusWnd), 133},
    {WND_KIND_CHILD, RUNTIME_CLASS(CStatusWnd), 133},
    {WND_KIND_CHILD, RUNTIME_CLASS(CStatusWnd), 133},
    {WND_KIND_CHILD, RUNTIME_CLASS(CStatusWnd), 133},
    {WND_KIND_CHILD, RUNTIME_CLASS(CStatusWnd), 133},
    {WND_KIND_CHILD, RUNTIME_CLASS(CExStatusWnd), 136},                 // 12-17 CExStatusWnd
    {WND_KIND_CHILD, RUNTIME_CLASS(CExStatusWnd), 136},
    {WND_KIND_CHILD, RUNTIME_CLASS(CExStatusWnd), 136},
    {WND_KIND_CHILD, RUNTIME_CLASS(CExStatusWnd), 136},
    {WND_KIND_CHILD, RUNTIME_CLASS(CExStatusWnd), 136},
    {WND_KIND_CHILD, RUNTIME_CLASS(CExStatusWnd), 136},
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CYesnoDlg), 132},            // 18 WND_YESNO
    {WND_KIND_FRAMED_SHEET | WND_KIND_TOWN_ONLY, RUNTIME_CLASS(CShopSheet), 0},  // 19 CShopSheet
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(CEquipSheet), 0},            // 20 CEquipSheet
    {WND_KIND_POPUP_TRANSIENT, RUNTIME_CLASS(CMessagePopupWnd), 0},    // 21 WND_MESSAGE
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CTravelDlg), 154},        // 22 CTravelDlg
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CFormationDlg), 167},     // 23 CFormationDlg
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CDungeonDlg), 168},          // 24 WND_DUNGEON
    {WND_KIND_POPUP, RUNTIME_CLASS(CExStatusPopupWnd), 136},           // 25 CExStatusPopupWnd
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CMissionDlg), 169},       // 26 CMissionDlg
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CRemoveDlg), 170},        // 27 CRemoveDlg
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(CShopSheet), 0},             // 28 CShopSheet
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CKeyDlg), 174},           // 29 CKeyDlg
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CDivideDlg), 172},        // 30 CDivideDlg
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CRestDlg), 173},             // 31 CRestDlg
    {WND_KIND_POPUP, RUNTIME_CLASS(CMessagePopupWnd), 0},              // 32 WND_MESSAGE_KEPT
    {WND_KIND_POPUP_TRANSIENT, RUNTIME_CLASS(CExplanationWnd), 0},     // 33 CExplanationWnd
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(CMagicSheet), 0},            // 34 CMagicSheet
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(CItemSheet), 0},             // 35 CItemSheet
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(CShoutSheet), 0},            // 36 CShoutSheet
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CCharTypeDlg), 180},         // 37 WND_CHAR_TYPE
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CYesnoDlg), 150},            // 38 WND_OK
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CScenarioDetailsDlg), 292}, // 39 CScenarioDetailsDlg
    {WND_KIND_POPUP, RUNTIME_CLASS(CBalancePopupWnd), 0},              // 40 WND_BALANCE
    {WND_KIND_POPUP, RUNTIME_CLASS(CBlackJack), 0},                    // 41 CBlackJack
    {WND_KIND_POPUP, RUNTIME_CLASS(CBattlePopupWnd), 0},               // 42 CBattlePopupWnd
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(CGiveSheet), 0},             // 43 CGiveSheet
    {WND_KIND_MODAL_DIALOG, RUNTIME_CLASS(CSymbolDlg), 451},           // 44 WND_SYMBOL
    {WND_KIND_FRAMED_SHEET, RUNTIME_CLASS(CPatyTalkSheet), 0},         // 45 CPatyTalkSheet
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CSelectAttackDlg), 120},  // 46 CSelectAttackDlg
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CSelectDefenceDlg), 121}, // 47 CSelectDefenceDlg
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CRunawayDlg), 518},       // 48 CRunawayDlg
    {WND_KIND_POPUP, RUNTIME_CLASS(CMinstrel), 0},                     // 49 CMinstrel
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CSelectSkillDlg), 122},   // 50 CSelectSkillDlg
    {WND_KIND_MODELESS_DIALOG, RUNTIME_CLASS(CTurnFormationDlg), 123}, // 51 CTurnFormationDlg
    {WND_KIND_MODAL_SHEET, RUNTIME_CLASS(CHistorySheet), 0},           // 52 CHistorySheet
    {0, nullptr, 0},                                                   // 53, 54: no window
    {0, nullptr, 0},
};
