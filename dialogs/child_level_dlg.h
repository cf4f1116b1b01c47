// CChildLevelDlg: the two class levels of one of the player's children on
// its sixteenth birthday (template 465). Each choice refills the child's HP
// and MP to the new maxima; "詳細" shows its detailed status.
#pragma once

#include "platform/dialog.h"
#include "platform/win_types.h"

class CCharRoster;

class CChildLevelDlg : public CDialog {
public:
    CChildLevelDlg(int child, CWnd* parent);

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void SetClass(bool first, int cls);

    int Child;
    CCharRoster* Roster;
};
