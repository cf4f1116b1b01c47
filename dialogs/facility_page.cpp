#include "dialogs/facility_page.h"

#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"

using namespace platform;

int TrainingInProgress = 0;

CFacilityPage::CFacilityPage(UINT templateId) : CBasePage(templateId, 0)
{
    if (CGame* game = Game(); game && game->m_pRoster) {
        const CCharRoster& roster = *game->m_pRoster;
        m_nPlayer = roster.PlayerIndex;
        if (m_nPlayer >= 0) m_nTown = roster.Record(m_nPlayer).CurrentTown;
    }
}

CGame* CFacilityPage::Game() { return GetGame(); }

int CFacilityPage::CurrentFacility()
{
    CGame* game = Game();
    return game && game->m_pTowns ? game->m_pTowns->CurrentFacility : FACILITY_NONE;
}

void CFacilityPage::ShowGold(int control)
{
    CGame* game = Game();
    if (!game || !game->m_pRoster || m_nPlayer < 0) return;
    CString text;
    text.Format("%ld", static_cast<long>(game->m_pRoster->Record(m_nPlayer).Gold));
    SetDlgItemText(control, text);
}

BOOL CFacilityPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == 1000 && code == LBN_SELCHANGE) {
        OnRowChosen();
        return 1;
    }
    if ((id == 1000 && code == LBN_DBLCLK) || (id == 1004 && code == BN_CLICKED)) {
        OnInspect();
        return 1;
    }
    return CBasePage::OnCommand(wParam, lParam);
}
