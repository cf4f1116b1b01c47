// CMissionDlg: the list of the requests the player has taken (row
// WND_MISSION, template 169); "詳細" shows one in the request details for
// viewing.
#pragma once

#include "adventure/scenario_records.h"
#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CMissionDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CMissionDlg)

public:
    CMissionDlg();
    ~CMissionDlg() override;

    void InitContents() override;
    // Rebuilt after an update of the requests (UPDATE_STATE).
    int Refresh(unsigned mask) override;
    void OnSelChangeList();
    void OnOK() override;

    int m_Rows[kScenarioRecords];  // the record of each row, -1 empty
    int m_nRowCount = 0;
    int m_nSelected = -1;          // the selected record, -1 none

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CListBox m_wndList;
};
