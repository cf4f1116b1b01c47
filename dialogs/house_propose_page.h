// CHouseProposePage: the house's page "求婚  ": the player proposes to a
// companion or a housemate who is no family of his.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CHouseProposePage : public CFacilityPage {
public:
    CHouseProposePage();

    platform::BOOL OnSetActive() override;
    void OnPropose();

    RowIdList m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter: the default button, 決定, while it is enabled.
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    bool IsCandidate(int index) const;

    CListBox m_wndList;
};
