#include "battle/ui/turn_formation_dlg.h"

#include "battle/battle.h"
#include "battle/ui/select_target_dlg.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "platform/window_styles.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CTurnFormationDlg, CBaseDlg)

namespace {

constexpr int kDirectionList = 1065;

}  // namespace

void CTurnFormationDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kDirectionList, m_wndList);
}

void CTurnFormationDlg::InitContents()
{
    m_nDirection = -1;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(0);
    m_wndList.ResetContent();
}

void CTurnFormationDlg::FillDirectionList()
{
    m_wndList.AddString("右回轉");
    m_wndList.AddString("左回轉");
}

BOOL CTurnFormationDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    InitContents();
    FillDirectionList();
    return 1;
}

BOOL CTurnFormationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kDirectionList && HIWORD(wParam) == LBN_SELCHANGE) {
        OnSelChangeDirection();
        return 1;
    }
    if (LOWORD(wParam) == kDirectionList && HIWORD(wParam) == LBN_DBLCLK) {
        OnOK();
        return 1;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CTurnFormationDlg::OnSelChangeDirection()
{
    const int row = m_wndList.GetCurSel();
    if (row < 0 || row > 1) return;
    m_nDirection = row;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(1);
}

void CTurnFormationDlg::OnOK()
{
    if (m_nDirection == -1) return;
    const int actor = m_pGame && m_pGame->m_pRoster ? m_pGame->m_pRoster->PlayerIndex : -1;
    if (CBattle* battle = CurrentBattle())
        battle->Command = BattleCommand{BattleCommandTurn, actor, ActionTurn, m_nDirection};
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(0);
    CBaseDlg::OnOK();
}

void CTurnFormationDlg::OnCancel()
{
    CancelBattleCommand();
    CBaseDlg::OnCancel();
}

void CTurnFormationDlg::OnClose()
{
    LeaveBattleCommand();
    CBaseDlg::OnClose();
}
