// The temple's own pages: "起死回生  ", where the player's dead companions
// are brought back to life, and "捐獻  ", where a donation strengthens the
// world's trend toward the values of the town's nation.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CShopCurePage : public CFacilityPage {
public:
    CShopCurePage();

    platform::BOOL OnSetActive() override;

    // Row ids: the roster indices of the dead members listed.
    RowIdTable<6> m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRowChosen() override;
    void OnInspect() override { OnOK(); }

private:
    CListBox m_wndList;
};

class CShopDonatePage : public CFacilityPage {
public:
    CShopDonatePage();

    platform::BOOL OnSetActive() override;
    void OnAmountChanged();
    void OnDonate();

    // The amount offered; kept while the sheet is open.
    int m_nAmount = 1000;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CSpinButtonCtrl m_wndAmount;
};
