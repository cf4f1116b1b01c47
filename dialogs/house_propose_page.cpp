/*
 * Lists the characters the player may propose to and passes the chosen one to the roster.
 * OnSetActive runs the whole roster through IsCandidate and stores each match's index beside its
 * row, so a selection leads back to a character. OnPropose then makes the proposal, counts it and
 * refreshes the other windows.
 */
#include "dialogs/house_propose_page.h"

#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

namespace {

constexpr int kList = 1039;
constexpr int kPropose = 1037;
constexpr int kSameSexAffinity = 99;

}  // namespace

CHouseProposePage::CHouseProposePage() : CFacilityPage(162) { m_rows.Clear(); }

void CHouseProposePage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

// Living, idle, no request's client, at home or in the party, no family;
// one of the player's own sex only when the player loves it dearly.
bool CHouseProposePage::IsCandidate(int index) const
{
    // Takes a game and a valid player index for granted; OnSetActive checks both before its loop.
    const CCharRoster& roster = *Game()->m_pRoster;
    if (index == m_nPlayer || !roster.IsUsed(index)) return false;
    const CharRecord& record = roster.Record(index);
    const CharRecord& player = roster.Record(m_nPlayer);
    if (record.Lodging != LodgingPlayerHouse && !roster.IsSameParty(m_nPlayer, index)) return false;
    // Any one of the three flags rules the character out.
    if (roster.GetCategoryFlags(index, CharFilterDead | CharFilterClient | CharFilterBusy) != 0) return false;
    if (roster.IsFamily(m_nPlayer, index)) return false;
    // The other sex passes without a look at affinity. For the same sex the player's feeling
    // towards the candidate counts, not the reverse: 98 fails, 99 passes.
    return record.Sex != player.Sex || player.Affinity[index] >= kSameSexAffinity;
}

BOOL CHouseProposePage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_wndList.ResetContent();
    m_rows.Clear();
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return 1;
    if (game->m_pTowns) game->m_pTowns->RedrawTownView(1);
    const CCharRoster& roster = *game->m_pRoster;
    for (int index = 0; index < 256; ++index) {
        if (!IsCandidate(index)) continue;
        m_wndList.AddString(roster.GetName(index));
        m_rows.Push(index);
    }
    // A spouse of -1 means unmarried; anyone else finds the button disabled.
    if (roster.Record(m_nPlayer).Spouse != -1) {
        if (CWnd* button = GetDlgItem(kPropose)) button->EnableWindow(0);
    }
    return 1;
}

void CHouseProposePage::OnPropose()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0 || m_rows.selectedId < 0) return;
    // The roster settles the proposal first; it is then counted without a look at the outcome.
    game->m_pRoster->ProposeMarriage(m_nPlayer, m_rows.selectedId);
    game->CountProposalMade();
    RefreshOtherWindows();
}

void CHouseProposePage::OnOK()
{
    // The key follows the button's state, so a married player's Enter does nothing.
    if (CWnd* button = GetDlgItem(kPropose); button && button->IsWindowEnabled()) OnPropose();
}

BOOL CHouseProposePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kList && code == LBN_SELCHANGE) {
        m_rows.Select(m_wndList.GetCurSel());
        return 1;
    }
    if ((id == kPropose && code == BN_CLICKED) || (id == kList && code == LBN_DBLCLK)) {
        OnPropose();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
