/*
 * Lets the player pick a participant to attack or defend, with one shared implementation. The
 * defence dialog replaces only the row source and the confirmation; Rebuild reaches its rows
 * through the virtual FillTargetList. The selected id is kept in m_nTarget and tested with
 * HasFallen both on selection and on confirmation, since a target may fall while the dialog is
 * open.
 */
#include "battle/ui/select_target_dlg.h"

#include <initializer_list>

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CSelectAttackDlg, CBattleCommandDlg)
IMPLEMENT_DYNCREATE(CSelectDefenceDlg, CSelectAttackDlg)

namespace {

constexpr int kTargetList = 1065;

}  // namespace

void CSelectAttackDlg::DoDataExchange(CDataExchange* pDX)
{
    CBattleCommandDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kTargetList, m_wndList);
}

void CSelectAttackDlg::InitContents()
{
    m_Rows.Clear();
    m_nTarget = -1;
    m_nActor = PlayerActor();
    m_wndList.ResetContent();
}

void CSelectAttackDlg::AddTargetRow(int id)
{
    const CBattle* battle = CurrentBattle();
    if (!battle) return;
    m_Rows.Add(m_wndList, id, battle->GetSide(id) != 0 ? "●" : id == m_nActor ? "◎" : "○");
}

void CSelectAttackDlg::FillTargetList()
{
    const CBattle* battle = CurrentBattle();
    if (!battle) return;
    for (int side : {1, 0})
        for (int id : battle->Formation[side])
            if (id != -1) AddTargetRow(id);
}

void CSelectDefenceDlg::FillTargetList()
{
    const CBattle* battle = CurrentBattle();
    if (!battle) return;
    for (int id : battle->Formation[0])
        if (id != -1) AddTargetRow(id);
}

void CSelectAttackDlg::Rebuild()
{
    // InitContents must come first: it sets m_nActor, which AddTargetRow compares with each id to
    // choose the mark.
    InitContents();
    FillTargetList();
}

BOOL CSelectAttackDlg::OnInitDialog()
{
    CBattleCommandDlg::OnInitDialog();
    Rebuild();
    // With nobody to choose, the dialog cancels itself at once.
    if (m_Rows.count == 0) OnCancel();
    return 1;
}

bool CSelectAttackDlg::OnListSelChange(int id)
{
    if (id != kTargetList) return false;
    OnSelChangeTarget();
    return true;
}

bool CSelectAttackDlg::OnListDoubleClick(int id)
{
    if (id != kTargetList) return false;
    // The first click of the pair has already sent the selection change that set m_nTarget.
    OnOK();
    return true;
}

void CSelectAttackDlg::OnSelChangeTarget()
{
    CBattle* battle = CurrentBattle();
    const int id = m_Rows.At(m_wndList.GetCurSel());
    if (!battle || id == -1) return;
    // A fallen participant can't be chosen; rebuilding also drops any earlier choice.
    if (HasFallen(*battle, id)) {
        Rebuild();
        return;
    }
    m_nTarget = id;
    battle->HighlightTarget(id);
}

void CSelectAttackDlg::OnOK()
{
    const CBattle* battle = CurrentBattle();
    if (battle && m_nTarget != -1 && HasFallen(*battle, m_nTarget)) {
        Rebuild();
        return;
    }
    WriteCommand(BattleCommandAttack, m_nTarget, ActionAttack, -1);
}

void CSelectDefenceDlg::OnOK()
{
    const CBattle* battle = CurrentBattle();
    // Without a selection the actor defends itself, so OK works straight after opening.
    if (m_nTarget == -1) {
        WriteCommand(BattleCommandDefend, m_nActor, ActionDefend, -1);
        return;
    }
    if (battle && HasFallen(*battle, m_nTarget)) {
        Rebuild();
        return;
    }
    WriteCommand(BattleCommandDefend, m_nTarget, ActionDefend, -1);
}

void CSelectAttackDlg::OnCancel()
{
    m_nTarget = -1;
    CBattleCommandDlg::OnCancel();
}
