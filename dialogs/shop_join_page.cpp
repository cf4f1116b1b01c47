/*
 * Shows the adventurers to be met in the tavern of the player's town and recruits the chosen one.
 * OnSetActive puts every roster slot through IsTavernGuest and keeps the slot as row id, which
 * OnOK and OnDetails pass on. A successful invitation removes just that row and gives the window
 * manager the party as it was before and after. Songs and rumours do not depend on the list and
 * arrive through OnCommand.
 */
#include "dialogs/shop_join_page.h"

#include <algorithm>

#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

constexpr int kList = 1000;
constexpr int kSongs = 1012;
constexpr int kRumours = 1013;
constexpr int kGuestFilter = CharFilterAlone | CharFilterIdle | CharFilterNoRequest;
// Bits 8 to 15 of an adventurer's flags, cleared for each guest as the list is filled.
constexpr int kStateBits = 0xFF00;

void CloseStatusPopup()
{
    if (CWindowManager* manager = Manager()) manager->CloseWindow(WND_STATUS_POPUP);
}

}  // namespace

CShopJoinPage::CShopJoinPage() : CFacilityPage(143) { m_rows.Clear(); }

CShopJoinPage::~CShopJoinPage() { CloseStatusPopup(); }

void CShopJoinPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

// All four conditions must hold: the filter, lodging in the tavern, the host's town and no
// dungeon, which the roster reports as -1. A running game with a roster is required.
bool CShopJoinPage::IsTavernGuest(int host, int slot)
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    return roster.MatchesFilter(slot, kGuestFilter) && roster.Record(slot).Lodging == LodgingTavern
        && roster.IsInSameTown(host, slot) && roster.GetDungeon(slot) == -1;
}

BOOL CShopJoinPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_rows.Clear();
    m_wndList.ResetContent();
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return 1;
    CCharRoster& roster = *game->m_pRoster;
    // Without a current player the town is -1, so the roster is not read at a negative index.
    const int town = roster.PlayerIndex >= 0 ? roster.Record(roster.PlayerIndex).CurrentTown : -1;
    if (CWnd* songs = GetDlgItem(kSongs)) songs->EnableWindow(town == game->m_pTowns->GetBardTown());
    for (int slot = 0; slot < 256; ++slot) {
        if (!IsTavernGuest(m_nPlayer, slot)) continue;
        // Filling the list also changes the roster: each guest loses his upper flag bits here,
        // while those who are not guests keep theirs.
        roster.ClearFlags(slot, kStateBits);
        CString row;
        row.Format("%s", static_cast<const char*>(roster.GetName(slot)));
        m_wndList.AddString(row);
        m_rows.Push(slot);
    }
    return 1;
}

void CShopJoinPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    // The party must be copied before RecruitToParty changes it, since the status windows are
    // reassigned by comparing both states.
    PartyRecord before;
    roster.GetPlayerParty(before);
    if (roster.RecruitToParty({m_nPlayer, m_rows.selectedId, 0})) {
        // The list row and its id go together; removing only one would make the later rows point
        // at the wrong adventurers.
        RemoveChosenRow(m_wndList, m_rows);
        PartyRecord after;
        roster.GetPlayerParty(after);
        CloseStatusPopup();
        if (CWindowManager* manager = Manager())
            manager->ReassignStatusWindows(before.Members, after.Members, manager->m_windows[WND_TOWN_FACILITY]);
    }
    // The base handler runs after a refused invitation too, but not when nobody is selected.
    CFacilityPage::OnOK();
}

void CShopJoinPage::OnDetails()
{
    if (m_rows.selectedId < 0) return;
    if (CWindowManager* manager = Manager()) manager->ShowStatusPopup(m_rows.selectedId, WS_SYSMENU);
}

void CShopJoinPage::OnSongs()
{
    Screen().SetMode(ModeMinstrel);
    CWndLayout layout;
    CWindowManager* manager = Manager();
    // Without the minstrel's window the tale could never end: the party
    // stays in town.
    if (!manager || !manager->OpenWindow(WND_MINSTREL, &layout)) Screen().SetMode(ModeTown);
}

void CShopJoinPage::OnRumours()
{
    if (CGame* game = Game()) game->m_pTowns->TellRumour(1);
}

void CShopJoinPage::OnRowChosen() { m_rows.Select(m_wndList.GetCurSel()); }

BOOL CShopJoinPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kSongs) {
        OnSongs();
        return 1;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kRumours) {
        OnRumours();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
