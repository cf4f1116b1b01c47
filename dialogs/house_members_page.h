// CHouseMemchanPage: the house's page "伙伴  ": party members move into the
// house ("<< 脫離") and residents join the party ("加入>>"); a resident
// complains at once when the house gets too crowded.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

// The party member behind each row of the party list.
using PartySlotTable = RowIdTable<6>;

class CHouseMemchanPage : public CFacilityPage {
public:
    CHouseMemchanPage();

    platform::BOOL OnSetActive() override;
    void OnJoin();
    void OnLeave();

    RowIdList m_residents;
    PartySlotTable m_party;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void FillResidents();
    void FillParty();
    // The status windows follow the party as it is now.
    void FollowParty(const int before[6]);
    void ComplainOfCrowding();

    CListBox m_wndResidents;
    CListBox m_wndParty;
};
