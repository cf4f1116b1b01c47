#include "dialogs/shop_join_page.h"

#include <algorithm>

#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

constexpr int kList = 1000;
constexpr int kDetails = 1004;
constexpr int kSongs = 1012;
constexpr int kRumours = 1013;
constexpr int kGuestFilter = CharFilterAlone | CharFilterIdle | CharFilterNoRequest;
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
    const int town = roster.PlayerIndex >= 0 ? roster.Record(roster.PlayerIndex).CurrentTown : -1;
    if (CWnd* songs = GetDlgItem(kSongs)) songs->EnableWindow(town == game->m_pTowns->GetBardTown());
    for (int slot = 0; slot < 256; ++slot) {
        if (!IsTavernGuest(m_nPlayer, slot)) continue;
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
    PartyRecord before;
    roster.GetPlayerParty(before);
    if (roster.RecruitToParty({m_nPlayer, m_rows.selectedId, 0})) {
        const int row = m_rows.selectedRow;
        m_wndList.DeleteString(row);
        m_rows.RemoveAt(row);
        m_rows.selectedId = m_rows.Get(row);
        if (m_rows.selectedId != -1) {
            m_wndList.SetCurSel(row);
        } else {
            m_rows.selectedRow = -1;
        }
        PartyRecord after;
        roster.GetPlayerParty(after);
        CloseStatusPopup();
        if (CWindowManager* manager = Manager())
            manager->ReassignStatusWindows(before.Members, after.Members, manager->m_windows[WND_TOWN_FACILITY]);
    }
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

BOOL CShopJoinPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (ListNotification(wParam)) {
    case LBN_SELCHANGE:
        m_rows.selectedRow = m_wndList.GetCurSel();
        m_rows.selectedId = m_rows.Get(m_rows.selectedRow);
        return 1;
    case LBN_DBLCLK:
        OnDetails();
        return 1;
    default: break;
    }
    if (HIWORD(wParam) != BN_CLICKED) return CFacilityPage::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kDetails: OnDetails(); return 1;
    case kSongs: OnSongs(); return 1;
    case kRumours: OnRumours(); return 1;
    default: return CFacilityPage::OnCommand(wParam, lParam);
    }
}
