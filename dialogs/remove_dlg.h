// CRemoveDlg: sends a companion away from the player's party, or deals with
// a fallen companion's body (row WND_REMOVE, template 170). It asks what
// fits the companion (a burial, a relative, an unshared reward, a devoted
// companion's plea), lets it say farewell and stays open for the next.
#pragma once

#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CRemoveDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CRemoveDlg)

public:
    CRemoveDlg();

    void InitContents() override;
    int Refresh(unsigned mask) override;
    void OnSelChangeList();
    void OnOK() override;

    int m_Rows[6];          // roster index of each row, -1 empty
    int m_nRowCount = 0;
    int m_nSelected = -1;   // roster index, -1 none

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The decision for the selected companion: true when it goes.
    bool DealWithBody(int companion);
    bool AskToDisown(int companion);
    // false when the companion stays; *fought when it turned on the player.
    bool HearRewardComplaint(int companion, bool* fought);
    bool HearPlea(int companion);
    // The farewell, the windows closed, the companion out of the party.
    void Proceed(int companion);
    void AddSpouseEntry(int kind, int companion);
    int AffinityOf(int companion) const;

    CListBox m_wndList;
};
