/*
 * Gives facility pages a common base. The constructor copies the player's index and town once,
 * while the gold and facility helpers ask for the game at each call and cope with there being
 * none. OnCommand turns the shared list and button into two hooks that derived pages override, and
 * passes everything else on.
 */
#include "dialogs/facility_page.h"

#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/window_styles.h"
#include "shell/window_manager.h"

using namespace platform;

int TrainingInProgress = 0;

CFacilityPage::CFacilityPage(UINT templateId) : CBasePage(templateId, 0)
{
    if (CGame* game = Game(); game && game->m_pRoster) {
        const CCharRoster& roster = *game->m_pRoster;
        m_nPlayer = roster.PlayerIndex;
        // With no player (a negative index) the town stays -1 and the roster is not asked for a
        // record.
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

int CFacilityPage::ReadTypedNumber(int edit, CSpinButtonCtrl& upDown, int lowest, int highest, int fallback,
                                   const char* rangeFormat, bool& number)
{
    BOOL translated = 0;
    int value = static_cast<int>(GetDlgItemInt(edit, &translated, 1));
    number = translated != 0;
    // With bounds 1-50 and fallback 10, typing 80 returns 10 with number still true; an empty edit
    // also returns 10, with number false. If the range includes 0, an empty edit passes this test
    // as 0, and only number tells it apart from a typed zero.
    if (value < lowest || value > highest) {
        CString text;
        text.Format(rangeFormat, lowest, highest);
        ShowInfoBox(text, "確定");
        upDown.SetPos(fallback);
        value = fallback;
    }
    return value;
}

void CFacilityPage::RefreshOtherWindows()
{
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE, manager->m_windows[WND_TOWN_FACILITY]);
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
