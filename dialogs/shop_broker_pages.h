// The information broker's pages: "情報  ", where the player asks where an
// item, a person or a dungeon is; "有關委託    ", where the broker is asked
// about the target of a request the player is carrying out; "通行證  ",
// where the four nations' entry passes are sold.
#pragma once

#include "adventure/broker_search.h"
#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CShopGInfPage : public CFacilityPage, public CBrokerSearch {
public:
    CShopGInfPage();

    platform::BOOL OnSetActive() override;
    void OnKindItem();
    void OnKindPerson();
    void OnKindDungeon();

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};

class CShopGIraPage : public CFacilityPage {
public:
    CShopGIraPage();

    platform::BOOL OnSetActive() override;

    // Row ids: the scenario records listed.
    RowIdList m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CListBox m_wndList;
};

class CShopGTegPage : public CFacilityPage {
public:
    CShopGTegPage();

    platform::BOOL OnSetActive() override;

    // The price of a pass, set at each activation.
    int m_nPrice = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CListBox m_wndList;
};
