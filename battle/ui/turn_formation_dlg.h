// CTurnFormationDlg: the party's formation turned right or left (window
// row WND_TURN_FORMATION, template 123); "決定" waits for a direction.
#pragma once

#include "platform/controls.h"
#include "shell/base_dlg.h"

class CTurnFormationDlg : public CBaseDlg {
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
    void OnCancel() override;
    void OnClose() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
