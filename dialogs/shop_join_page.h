// CShopJoinPage: the page "酒館  " of the inn: the idle adventurers sitting
// in the tavern of the player's town, their details and the invitation into
// the party; the townsfolk's rumours and, where the bard is, his songs.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CShopJoinPage : public CFacilityPage {
public:
    CShopJoinPage();
    ~CShopJoinPage() override;

    platform::BOOL OnSetActive() override;
    void OnDetails();
    void OnSongs();
    void OnRumours();

    // Whether the adventurer in the slot sits idle in the host's tavern.
    static bool IsTavernGuest(int host, int slot);

    // Row ids: roster indices.
    RowIdList m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRowChosen() override;
    void OnInspect() override { OnDetails(); }
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CListBox m_wndList;
};
