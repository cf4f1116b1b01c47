/*
 * Lists the live scenarios taken by the player and opens the chosen one in the details window.
 * InitContents goes through all the scenario records and notes the record number of each row in
 * m_Rows, which leads from a selected row back to its record. A state update rebuilds the list and
 * drops the selection.
 */
#include "dialogs/mission_dlg.h"

#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "dialogs/request_common.h"
#include "dialogs/scenario_details_dlg.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "shell/window_manager.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CMissionDlg, CBaseDlg)

namespace {

constexpr int kList = 1073;

}  // namespace

CMissionDlg::CMissionDlg()
{
    for (int& row : m_Rows) row = -1;
}

CMissionDlg::~CMissionDlg()
{
    // The details window opened from this list does not outlive it.
    if (CWindowManager* manager = Manager()) manager->CloseWindow(WND_SCENARIO_DETAILS);
}

void CMissionDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

void CMissionDlg::InitContents()
{
    m_wndList.ResetContent();
    // Four stops for the four tabs in the row format below; a new column needs a change in both.
    static const int kStops[4] = {25, 52, 75, 150};
    m_wndList.SetTabStops(4, kStops);
    for (int& row : m_Rows) row = -1;
    m_nRowCount = 0;
    m_nSelected = -1;
    CGame* game = GetGame();
    if (!game || !game->m_pScenarios || !game->m_pRoster) return;
    const CScenarioManager& scenarios = *game->m_pScenarios;
    const int player = game->m_pRoster->PlayerIndex;
    // Without a player the list stays empty, and no taker is compared with a negative index.
    if (player < 0) return;
    for (int i = 0; i < kScenarioRecords; ++i) {
        if (!CScenarioManager::IsLive(*scenarios.Records[i]) || scenarios.GetTaker(i) != player) continue;
        CString town;
        GetTownName(town, scenarios.GetTown(i));
        CString row;
        row.Format("%s\t%5s\t%5s\t%-16s\t%4s", static_cast<const char*>(scenarios.GetLabel(i)),
                   static_cast<const char*>(ListedReward(i)),
                   static_cast<const char*>(DaysLeftText(scenarios.GetDaysLeft(i))), static_cast<const char*>(town),
                   static_cast<const char*>(scenarios.GetStateName(i)));
        m_wndList.AddString(row);
        // Each record gives at most one row, so m_Rows, sized by the record count, can't overflow.
        // If records 3 and 7 are the player's, selecting row 1 gives record 7.
        m_Rows[m_nRowCount++] = i;
    }
}

int CMissionDlg::Refresh(unsigned mask)
{
    if (!(mask & UPDATE_STATE)) return 0;
    InitContents();
    return 1;
}

void CMissionDlg::OnSelChangeList()
{
    const int row = m_wndList.GetCurSel();
    m_nSelected = row >= 0 && row < m_nRowCount ? m_Rows[row] : -1;
}

void CMissionDlg::OnOK()
{
    if (m_nSelected < 0) return;
    CWindowManager* manager = Manager();
    if (!manager) return;
    // The cast gives null both for a window that was not opened and for one of another class.
    auto* details = dynamic_cast<CScenarioDetailsDlg*>(manager->OpenWindow(WND_SCENARIO_DETAILS, nullptr));
    if (details) details->ShowScenario(m_nSelected, 0);
}

BOOL CMissionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_SELCHANGE) {
        OnSelChangeList();
        return 1;
    }
    if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_DBLCLK) {
        OnOK();
        return 1;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}
