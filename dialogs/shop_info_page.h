// CShopInfoPage: the page "情報  " of the inn: the town's reports of
// finished requests of the inn's board, newest first, each shown in the
// request details. CShopDarkInfoPage: the same for the dark guild's board at
// the information broker's.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CShopInfoPage : public CFacilityPage {
public:
    CShopInfoPage();
    ~CShopInfoPage() override;

    platform::BOOL OnSetActive() override;
    void OnDetails();

    // Row ids: report numbers 0-9 of the town, 0 the newest.
    RowIdTable<10> m_rows;

protected:
    CShopInfoPage(platform::UINT templateId, int board);

    void DoDataExchange(CDataExchange* pDX) override;
    // Enter: the default button, 詳細.
    void OnOK() override { OnDetails(); }
    void OnRowChosen() override;
    void OnInspect() override { OnDetails(); }

private:
    int m_nBoard;
    CListBox m_wndList;
};

class CShopDarkInfoPage : public CShopInfoPage {
public:
    CShopDarkInfoPage();
};
