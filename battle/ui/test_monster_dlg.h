// CTestMonsterDlg: the test mode's choice of a battle's opponents (template
// 450): an encounter group's formation or a single monster by its number,
// and the region whose monster set they come from.
#pragma once

#include "platform/dialog.h"
#include "platform/win_types.h"

class CTestMonsterDlg : public CDialog {
public:
    explicit CTestMonsterDlg(CWnd* parent = nullptr);

    // 0 a formation, 1 a single monster.
    int Mode = 1;
    // The group's or the monster's number, as typed.
    int Number = 0;
    // 0-3.
    int Region = 0;

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
