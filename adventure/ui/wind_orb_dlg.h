// CWindOrbDlg: the wind orb's choice of a town to fly to (template 464), run
// modally by the travel dialog. Castle towns are listed only with their
// nation's entry pass; the fairy land never.
#pragma once

#include "platform/dialog.h"
#include "platform/win_types.h"

class CWindOrbDlg : public CDialog {
public:
    explicit CWindOrbDlg(CWnd* parent = nullptr);

    void AddRow(int town);
    // The town of a row, -1 for a row not filled.
    int GetRowTown(int row) const;
    void OnSelect();
    // Fills the rows from the world (also without a window).
    void FillRows();

    int m_nChosen = -1;
    int m_RowTowns[17];
    int m_nRowCount = 0;

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
