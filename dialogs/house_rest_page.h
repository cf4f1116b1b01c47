// CHouseRestPage: the house's page "休養  ": the player stays at home for a
// whole year or 1 to 365 days while the world goes on; a long rest of a
// married player may bring a child.
#pragma once

#include "dialogs/facility_page.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CHouseRestPage : public CFacilityPage {
public:
    CHouseRestPage();

    platform::BOOL OnSetActive() override;
    void OnWholeYear();
    void OnChooseDays();
    void OnDaysChanged();
    void ShowCost();

    // After a long rest that began on the date: the child of the player and
    // the spouse, born in the last months, no earlier than the rest began
    // when it ended within the month it began in.
    void TryForChild(int year, int month, int day);

    int WholeYear = 1;
    int Cost = 0;  // the estimate last shown
    int Days = 30;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The days pass at home; whatever ends them, the town comes back.
    void RestDays();
    void EnableDays(bool enable);

    CSpinButtonCtrl m_wndDays;
};
