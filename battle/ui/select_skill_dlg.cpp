/*
 * Offers the acting character's special skills and the possible targets, then turns the choice
 * into a skill command. The fillers depend on InitContents, which sets the actor and empties the
 * lists. Selection changes store a skill number and a participant id, and OnOK checks the cost
 * again before it writes the command.
 */
#include "battle/ui/select_skill_dlg.h"

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CSelectSkillDlg, CBattleCommandDlg)

namespace {

constexpr int kSkillList = 1065;
constexpr int kTargetList = 1045;
// The action types of the four skills.
constexpr int kSkillActions[4] = {96, 99, 98, 97};

}  // namespace

CSelectSkillDlg::CSelectSkillDlg()
{
    for (int& row : m_Skills) row = -1;
}

void CSelectSkillDlg::DoDataExchange(CDataExchange* pDX)
{
    CBattleCommandDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kSkillList, m_wndSkills);
    DDX_Control(pDX, kTargetList, m_wndTargets);
}

void CSelectSkillDlg::InitContents()
{
    m_nActor = PlayerActor();
    for (int& row : m_Skills) row = -1;
    m_Targets.Clear();
    m_nSkillCount = 0;
    m_nSkill = m_nTarget = -1;
    m_wndSkills.ResetContent();
    m_wndTargets.ResetContent();
}

void CSelectSkillDlg::FillSkillList()
{
    const CCharRoster* roster = m_pGame ? m_pGame->m_pRoster : nullptr;
    if (!roster || m_nActor < 0) return;
    for (int skill = 0; skill < kSkillRows; ++skill) {
        // A cost of -1 keeps a skill off the list, so list rows and skill numbers can differ. If
        // only skills 0 and 2 have a cost, m_Skills starts {0, 2} and row 1 means skill 2.
        if (roster->GetSpecialSkillCost(m_nActor, skill) == -1) continue;
        m_wndSkills.AddString(CCharRoster::GetSpecialSkillName(skill));
        m_Skills[m_nSkillCount++] = skill;
    }
}

void CSelectSkillDlg::FillTargetList()
{
    const CBattle* battle = CurrentBattle();
    if (!battle) return;
    // Side 1 is listed before side 0, and empty places (-1) are skipped. The actor's own row gets
    // a mark different from its companions'.
    for (int id : battle->Formation[1])
        if (id != -1) m_Targets.Add(m_wndTargets, id, "●");
    for (int id : battle->Formation[0])
        if (id != -1) m_Targets.Add(m_wndTargets, id, id == m_nActor ? "◎" : "○");
}

BOOL CSelectSkillDlg::OnInitDialog()
{
    CBattleCommandDlg::OnInitDialog();
    InitContents();
    FillSkillList();
    FillTargetList();
    return 1;
}

bool CSelectSkillDlg::OnListSelChange(int id)
{
    if (id == kSkillList) {
        OnSelChangeSkill();
        return true;
    }
    if (id == kTargetList) {
        OnSelChangeTarget();
        return true;
    }
    return false;
}

void CSelectSkillDlg::OnSelChangeSkill()
{
    const int row = m_wndSkills.GetCurSel();
    // Without a selection GetCurSel gives a negative row, and the earlier choice stands.
    if (row >= 0 && row < kSkillRows) m_nSkill = m_Skills[row];
}

void CSelectSkillDlg::OnSelChangeTarget()
{
    const int id = m_Targets.At(m_wndTargets.GetCurSel());
    if (id == -1) return;
    m_nTarget = id;
    if (CBattle* battle = CurrentBattle()) battle->HighlightTarget(m_nTarget);
}

void CSelectSkillDlg::OnOK()
{
    CBattle* battle = CurrentBattle();
    const CCharRoster* roster = m_pGame ? m_pGame->m_pRoster : nullptr;
    if (!battle || !roster) return;
    if (m_nSkillCount == 0) {
        ShowInfoBox("沒有可以使用的特殊技能。", "確定");
        return;
    }
    int target = m_nTarget;
    int action = -1;
    if (m_nSkill >= 0 && m_nSkill < kSkillRows) {
        const int cost = roster->GetSpecialSkillCost(m_nActor, m_nSkill);
        int hpmp[2];
        roster->GetHPMP(hpmp, m_nActor);
        // Skills 1 and 2 are paid in HP (hpmp[0]), the others in MP (hpmp[1]).
        const bool paysHP = m_nSkill == 1 || m_nSkill == 2;
        // Skill 3 hides the actor, which needs at least one other participant on side 0.
        if (m_nSkill == 3 && battle->Side0Count <= 1) {
            ShowInfoBox("沒有伙伴的話不能隱藏。", "確定");
            return;
        }
        // HP must exceed the cost, while MP may equal it: at a cost of 20, 20 HP is refused but 20
        // MP is enough. Paying thus leaves at least 1 HP.
        if (paysHP ? hpmp[0] <= cost : hpmp[1] < cost) {
            ShowInfoBox(paysHP ? " HP不足。" : " MP不足。", "確定");
            return;
        }
        action = kSkillActions[m_nSkill];
        // A skill paid in HP acts on the actor, whatever target was selected.
        if (paysHP) target = m_nActor;
    }
    WriteCommand(BattleCommandSkill, target, action, -1);
}
