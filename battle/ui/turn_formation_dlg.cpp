/*
 * Asks for a turning direction and writes the turn command for the player's actor. Opening the
 * dialog resets the choice and disables OK; selecting a row stores the direction and enables it. A
 * double click confirms through the same OnOK.
 */
#include "battle/ui/turn_formation_dlg.h"

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CTurnFormationDlg, CBattleCommandDlg)

namespace {

constexpr int kDirectionList = 1065;

}  // namespace

void CTurnFormationDlg::DoDataExchange(CDataExchange* pDX)
{
    CBattleCommandDlg::DoDataExchange(pDX);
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
    // The row number is stored as the direction, so these two must stay in this order: row 0
    // right, row 1 left.
    m_wndList.AddString("右回轉");
    m_wndList.AddString("左回轉");
}

BOOL CTurnFormationDlg::OnInitDialog()
{
    CBattleCommandDlg::OnInitDialog();
    InitContents();
    FillDirectionList();
    return 1;
}

bool CTurnFormationDlg::OnListSelChange(int id)
{
    if (id != kDirectionList) return false;
    OnSelChangeDirection();
    return true;
}

bool CTurnFormationDlg::OnListDoubleClick(int id)
{
    if (id != kDirectionList) return false;
    OnOK();
    return true;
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
    // A double click calls OnOK directly, past the disabled button, so the direction has to be
    // tested here too.
    if (m_nDirection == -1) return;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(0);
    WriteCommand(BattleCommandTurn, PlayerActor(), ActionTurn, m_nDirection);
}
