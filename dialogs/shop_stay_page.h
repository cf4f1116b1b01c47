// CShopStayPage: the page "住宿  " of the inn: the player chooses 1 to 30
// nights and the world passes them while the party sleeps; the town's inn
// charges each day while the party is in it. The beggar who tells of the
// balance sword when the inn's sheet opens is this page's too.
#pragma once

#include "dialogs/facility_page.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CShopStayPage : public CFacilityPage {
public:
    CShopStayPage();

    platform::BOOL OnSetActive() override;
    void OnNightsChanged();
    void OnStay();
    // The beggar at the inn's door, when the balance sword is sought and a
    // member of the party carries it.
    void RunBeggarEvent();

    // The daily price of the town's inn (its size class / 50).
    static int DailyPrice(int town);

    int m_nNights = 1;
    int m_nDailyPrice = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void ShowFigures();

    CSpinButtonCtrl m_wndNights;
};
