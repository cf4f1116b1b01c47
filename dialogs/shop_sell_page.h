// CShopSellPage: the page "賣掉  " of the shops: the player's carried items
// the shop buys, at half the town's price. CShopPowerupPage: the page
// "強化  " of the weapon shop (strengthening) and the temple (enhancing the
// value of the town's nation).
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CShopSellPage : public CFacilityPage {
public:
    CShopSellPage();

    platform::BOOL OnSetActive() override;
    void OnExplain();

    // Whether the shop of the facility kind buys items of the category.
    static bool ShopBuysCategory(int facilityKind, int category);

    // Row ids: carried slots 0-15.
    RowIdTable<272> m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRowChosen() override;
    void OnInspect() override { OnExplain(); }

private:
    // The row table from the carried items; their lines too when asked.
    void BuildList(bool withLines);

    CListBox m_wndList;
};

class CShopPowerupPage : public CFacilityPage {
public:
    CShopPowerupPage();

    platform::BOOL OnSetActive() override;
    void OnExplain();

    int m_nNation = -1;  // the town's nation when the sheet was made
    // Row ids: carried slots 0-15; the selected one in selectedId.
    RowIdTable<256> m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRowChosen() override;
    void OnInspect() override { OnExplain(); }

private:
    void BuildList();

    CListBox m_wndList;
};
