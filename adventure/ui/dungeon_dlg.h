// CDungeonDlg: the choice of a dungeon of the player's current town (window
// row WND_DUNGEON, template 168): the castle prison first in castle towns,
// then the town's dungeons. The chosen dungeon goes to the main frame, which
// enters it when the dialog ends with IDOK.
#pragma once

#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CDungeonDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CDungeonDlg)

public:
    static constexpr int kRows = 9;

    CDungeonDlg();

    // The guard at the castle prison: 1 when the player shows a pass (which
    // is used up), else 0.
    static int CheckPrisonPass();

    int m_nSelected = -1;
    int m_Rows[kRows];  // dungeon ids, -1 empty
    CStatic m_wndTown;
    CListBox m_wndList;
    int m_nPlayer = -1;
    int m_nTown = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    // The refusals and confirmations of a dungeon; true when the party may go.
    static bool MayEnter(int dungeon);

};
