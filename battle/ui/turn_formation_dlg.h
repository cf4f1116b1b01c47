// CTurnFormationDlg: the party's formation turned right or left (window
// row WND_TURN_FORMATION, template 123); "決定" waits for a direction.
#pragma once

#include "battle/ui/battle_command_dlg.h"
#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"

class CTurnFormationDlg : public CBattleCommandDlg {
    DECLARE_DYNCREATE(CTurnFormationDlg)

public:
    void InitContents() override;
    void FillDirectionList();
    void OnSelChangeDirection();

    int m_nDirection = -1;  // 0 right, 1 left
    CListBox m_wndList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnListSelChange(int id) override;
    bool OnListDoubleClick(int id) override;
};
