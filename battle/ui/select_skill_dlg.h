// CSelectSkillDlg: the waiting character's special skill and its target
// (window row WND_SELECT_SKILL, template 122). A skill it can't pay for is
// refused with a message and the dialog stays.
#pragma once

#include "platform/controls.h"
#include "shell/base_dlg.h"

class CSelectSkillDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CSelectSkillDlg)

public:
    static constexpr int kSkillRows = 4;
    static constexpr int kTargetRows = 18;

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
    int m_Targets[kTargetRows];
    int m_nTargetCount = 0;
    int m_nTarget = -1;
    CListBox m_wndSkills;
    CListBox m_wndTargets;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void AddTarget(int id, const char* mark);
};
