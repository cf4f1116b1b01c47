// Refreshing windows: one row by number, or an update mask broadcast to every
// open window. Kept apart so that logic tests can record refreshes instead.
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/win_app.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/base_child_wnd.h"
#include "shell/base_dlg.h"
#include "shell/base_popup_wnd.h"
#include "shell/base_sheet.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"

using namespace platform;

namespace {

// Has the open windows read their data again and repaints those whose Refresh answers 1. The
// argument chooses between one row and a broadcast over the slots, in which each kind of window is
// refreshed through its own base class. A broadcast also closes status windows beyond the party's
// size, which is read afresh from the roster and is 0 without a game or roster. The main frame's
// party menu is rebuilt after the windows.
int CurrentPartySize()
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return 0;
    PartyRecord party;
    game->m_pRoster->GetPlayerParty(party);
    return party.MemberCount;
}

void Repaint(CWnd* window)
{
    window->Invalidate(1);
    // Paints at once instead of waiting for the message loop, so the change shows even if the
    // caller goes on working.
    window->UpdateWindow();
}

}  // namespace

int CWindowManager::RefreshWindows(unsigned a, CWnd* skip)
{
    int repainted = 0;
    // A bit above the low byte means a broadcast: 5 refreshes row 5 alone, while 0x100 goes to the
    // open windows, and the low byte then names no row.
    const bool broadcast = (a & ~0xFFu) != 0;
    const int partySize = broadcast ? CurrentPartySize() : 0;
    for (int row = 0; row < kWindowRowCount; ++row) {
        CWnd* object = m_windows[row];
        if (!object || object == skip) continue;
        if (broadcast) {
            switch (WindowKindOf(row)) {
            case WND_KIND_CHILD: {
                auto* child = static_cast<CBaseChildWnd*>(object);
                const bool statusRow = row >= WND_STATUS_FIRST && row < WND_STATUS_FIRST + 6;
                const bool detailRow = row >= WND_EXSTATUS_FIRST && row < WND_EXSTATUS_FIRST + 6;
                const int slot = statusRow ? row - WND_STATUS_FIRST : row - WND_EXSTATUS_FIRST;
                // With a party of four, slots 4 and 5 are asked to close, which are rows 10, 11,
                // 16 and 17. For other child rows slot has no meaning, so the two row tests guard
                // it.
                if (child->GetSafeHwnd() && (statusRow || detailRow) && slot >= partySize) child->SendMessage(WM_CLOSE);
                // Refresh is called even on a child without a window, whose object stays in its
                // slot. The handle is tested afterwards because the window may have closed just
                // above.
                if (child->Refresh() == 1 && child->GetSafeHwnd()) {
                    Repaint(child);
                    repainted = 1;
                }
                break;
            }
            case WND_KIND_MODELESS_DIALOG: {
                auto* dialog = static_cast<CBaseDlg*>(object);
                if (dialog->Refresh(a) == 1 && dialog->GetSafeHwnd()) {
                    Repaint(dialog);
                    repainted = 1;
                }
                break;
            }
            case WND_KIND_FRAMED_SHEET: {
                auto* sheet = static_cast<CBaseSheet*>(object);
                if (row == WND_GIVE) {
                    // This sheet is never refreshed: a change of party closes it through its
                    // frame, and other updates pass it by.
                    if ((a & UPDATE_PARTY_CHANGED) && sheet->GetParent()) sheet->GetParent()->SendMessage(WM_CLOSE);
                } else if (sheet->Refresh(a) == 1 && sheet->GetSafeHwnd()) {
                    Repaint(sheet);
                    repainted = 1;
                }
                break;
            }
            default: break;
            }
            continue;
        }
        if (row != static_cast<int>(a & 0xFF) || !object->GetSafeHwnd()) continue;
        int refreshed = 0;
        // One range covers both groups of status rows, 6 to 17, which works because they adjoin in
        // the window table.
        if (row == WND_INFO || row == WND_MAP || (row >= WND_STATUS_FIRST && row < WND_EXSTATUS_FIRST + 6)) {
            refreshed = static_cast<CBaseChildWnd*>(object)->Refresh();
        } else if (row == WND_STATUS_POPUP) {
            refreshed = static_cast<CBasePopupWnd*>(object)->Refresh();
        } else if (row == WND_MISSION) {
            refreshed = static_cast<CBaseDlg*>(object)->Refresh(WND_MISSION);
        }
        // Refresh may have closed the window and released its slot. The pointer is compared with
        // the slot before it is used, so that a deleted object isn't repainted.
        if (refreshed == 1 && m_windows[row] == object) {
            Repaint(object);
            repainted = 1;
        }
    }
    // Done whatever windows are open or skipped, and not counted in the return value.
    if (a & UPDATE_PARTY_MENU) {
        if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) frame->RebuildPartyMenu();
    }
    return repainted;
}
