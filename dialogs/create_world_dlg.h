// CCreateWorldDlg: the world-creation dialog ("創造世界", template 179). Its
// three sliders set the balance of the three pairs of forces; "創造" builds
// the world from them (again on every press) and plays the world map's
// transition beside it; OK keeps the world once one was built, Cancel
// throws it away.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/win_types.h"

class CBalancePopupWnd;

class CCreateWorldDlg : public CDialog {
public:
    explicit CCreateWorldDlg(CWnd* parent);

    CSliderCtrl OrderChaosSlider;
    CSliderCtrl GoodEvilSlider;
    CSliderCtrl WeaponMagicSlider;
    CBalancePopupWnd* Popup = nullptr;
    // 1 once a world was built in this run of the dialog and not cancelled.
    int WorldCreated = 0;

    void OnCreateWorld();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
};
