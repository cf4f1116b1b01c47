// CSelectSkillDlg: the waiting character's special skill and its target
// (window row WND_SELECT_SKILL, template 122). A skill it can't pay for is
// refused with a message and the dialog stays.
#pragma once

#include "battle/ui/battle_command_dlg.h"
#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"

class CSelectSkillDlg : public CBattleCommandDlg {
    DECLARE_DYNCREATE(CSelectSkillDlg)

public:
    static constexpr int kSkillRows = 4;

    CSelectSkillDlg();

    void InitContents() override;
    void FillSkillList();
    void FillTargetList();
    void OnSelChangeSkill();
    void OnSelChangeTarget();

    int m_nActor = -1;
    int m_Skills[kSkillRows];
    int m_nSkillCount = 0;
    int m_nSkill = -1;
    BattleTargetRows m_Targets;
    int m_nTarget = -1;
    CListBox m_wndSkills;
    CListBox m_wndTargets;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnListSelChange(int id) override;
};
