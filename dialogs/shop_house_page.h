// CShopHousePage: the page "建築  " of the inn, where a player without a
// house buys one in the current town, poor, ordinary or luxurious.
#pragma once

#include "dialogs/facility_page.h"
#include "platform/win_types.h"

class CShopHousePage : public CFacilityPage {
public:
    CShopHousePage();

    platform::BOOL OnSetActive() override;
    void OnSizeSmall();
    void OnSizeNormal();
    void OnSizeLarge();

    // The chosen size 0-2; kept while the sheet is open.
    int m_nSize = 1;

protected:
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void ChooseSize(int size);
    void ShowFigures();
};
