// CHouseGoldPage: the house's page "金錢  ": gold moves between the purse
// and the bank deposit kept with the house, 1 to 10000 at a time.
#pragma once

#include "dialogs/facility_page.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CHouseGoldPage : public CFacilityPage {
public:
    CHouseGoldPage();

    platform::BOOL OnSetActive() override;
    void OnDeposit();
    void OnWithdraw();
    void OnAmountChanged();

    // The amount moved; kept while the sheet lives.
    int Amount = 1000;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter: the default button, 存入.
    void OnOK() override { OnDeposit(); }
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void ShowFigures();

    CSpinButtonCtrl m_wndAmount;
};
