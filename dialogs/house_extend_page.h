// CHouseExtendPage: the house's page "增建  ": the house grows one size,
// for the difference of the two prices and 10000 more.
#pragma once

#include "dialogs/facility_page.h"
#include "platform/win_types.h"

class CHouseExtendPage : public CFacilityPage {
public:
    CHouseExtendPage();

    platform::BOOL OnSetActive() override;

protected:
    void OnOK() override;
};
