// CRestDlg: a rest of 1-8 hours in a dungeon (row WND_REST, template 173).
// Each hour is 120 steps of the dungeon's rest state.
#pragma once

#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CRestDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CRestDlg)

public:
    CRestDlg();

    void InitContents() override;
    void OnChangeHours();
    void OnRest();
    void OnOK() override;

    int m_nHours = 1;
    CSpinButtonCtrl m_wndUpDown;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
