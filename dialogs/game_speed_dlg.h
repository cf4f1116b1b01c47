// CGameSpeedDlg: the game speed (template 452), run modally on the caller's
// stack. The slider's right end ("快") is speed 0, the fastest; its left end
// speed 9.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/win_types.h"

class CGameSpeedDlg : public CDialog {
public:
    explicit CGameSpeedDlg(CWnd* parent = nullptr);

    CSliderCtrl m_wndSlider;
    int m_nSpeed = 5;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
};
