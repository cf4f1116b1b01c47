#include "battle/ui/select_target_dlg.h"

#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "platform/window_styles.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CSelectAttackDlg, CBaseDlg)
IMPLEMENT_DYNCREATE(CSelectDefenceDlg, CSelectAttackDlg)

namespace {

constexpr int kTargetList = 1065;

}  // namespace

CBattle* CurrentBattle()
{
    CGame* game = GetGame();
    return game ? game->m_pBattle : nullptr;
}

void LeaveBattleCommand()
{
    if (CBattle* battle = CurrentBattle()) {
        battle->ClearHighlight();
        battle->ActiveMenuCommand = 0;
    }
}

void CancelBattleCommand()
{
    if (CBattle* battle = CurrentBattle()) battle->Command = BattleCommand{};
    LeaveBattleCommand();
}

CString TargetRowText(const CBattle& battle, int id, const char* mark)
{
    CString text(mark);
    text += battle.GetParticipantName(id);
    return text;
}

bool HasFallen(const CBattle& battle, int id)
{
    if (IsSceneOrGroup(id)) return true;
    if (IsMonsterParticipant(id)) return battle.TestFlags(id, kFlagOut) != 0;
    return battle.Roster && IsRosterIndex(id) && (battle.Roster->Record(id).Flags & CharFlagDead);
}

CSelectAttackDlg::CSelectAttackDlg()
{
    for (int& row : m_Rows) row = -1;
}

void CSelectAttackDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kTargetList, m_wndList);
}

void CSelectAttackDlg::InitContents()
{
    m_nRowCount = 0;
    for (int& row : m_Rows) row = -1;
    m_nTarget = -1;
    m_nActor = m_pGame && m_pGame->m_pRoster ? m_pGame->m_pRoster->PlayerIndex : -1;
    m_wndList.ResetContent();
}

void CSelectAttackDlg::AddTargetRow(int id)
{
    const CBattle* battle = CurrentBattle();
    if (!battle || m_nRowCount >= kRows) return;
    const char* mark = battle->GetSide(id) != 0 ? "●" : id == m_nActor ? "◎" : "○";
    m_wndList.AddString(TargetRowText(*battle, id, mark));
    m_Rows[m_nRowCount++] = id;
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
    InitContents();
    FillTargetList();
}

BOOL CSelectAttackDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    Rebuild();
    if (m_nRowCount == 0) OnCancel();
    return 1;
}

BOOL CSelectAttackDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kTargetList) {
        if (HIWORD(wParam) == LBN_SELCHANGE) {
            OnSelChangeTarget();
            return 1;
        }
        if (HIWORD(wParam) == LBN_DBLCLK) {
            OnOK();
            return 1;
        }
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CSelectAttackDlg::OnSelChangeTarget()
{
    CBattle* battle = CurrentBattle();
    const int row = m_wndList.GetCurSel();
    if (!battle || row < 0 || row >= kRows || m_Rows[row] == -1) return;
    const int id = m_Rows[row];
    if (HasFallen(*battle, id)) {
        Rebuild();
        return;
    }
    m_nTarget = id;
    battle->HighlightTarget(id);
}

void CSelectAttackDlg::WriteCommand(int command, int target, int actionType, int argument)
{
    if (CBattle* battle = CurrentBattle()) battle->Command = BattleCommand{command, target, actionType, argument};
    CBaseDlg::OnOK();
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
    CancelBattleCommand();
    CBaseDlg::OnCancel();
}

void CSelectAttackDlg::OnClose()
{
    LeaveBattleCommand();
    CBaseDlg::OnClose();
}
