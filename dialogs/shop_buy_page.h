// CShopBuyPage: the page "買入  " of the facility sheet: what the shop, the
// royal weapon dealer or a travelling vendor sells at the town's price;
// buying, the explanation and, in the town shops, shoplifting.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

struct ShopBlock;

class CShopBuyPage : public CFacilityPage {
public:
    CShopBuyPage();

    platform::BOOL OnSetActive() override;
    void OnExplain();
    void OnShoplift();

    // The royal weapon dealer's goods in the town: the regular weapons the
    // four nations' influence allows (the town's own nation favoured by a
    // fresh draw), then the four royal arms of the town's nation, sorted.
    static void BuildRoyalStock(ShopBlock& shop, int town);
    // The offered travelling vendor's five goods, sorted.
    static void BuildVendorStock(ShopBlock& shop);

    // Row ids: an item id of the stock list, the id + 1000 of the extra list.
    RowIdTable<272> m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRowChosen() override;
    void OnInspect() override { OnExplain(); }
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    bool AtVendorStall() const;

    CListBox m_wndList;
};
