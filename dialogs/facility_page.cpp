#include "dialogs/facility_page.h"

#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"

using namespace platform;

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

void CFacilityPage::ShowGold()
{
    CGame* game = Game();
    if (!game || !game->m_pRoster || m_nPlayer < 0) return;
    CString text;
    text.Format("%ld", static_cast<long>(game->m_pRoster->Record(m_nPlayer).Gold));
    SetDlgItemText(1003, text);
}

int CFacilityPage::ListNotification(WPARAM wParam)
{
    return LOWORD(wParam) == 1000 ? static_cast<int>(HIWORD(wParam)) : -1;
}
