// CFormationDlg: the party placed on the 3 x 3 battle formation (row
// WND_FORMATION, template 167). The dialog edits its own copy of the grid
// and writes it to the roster only on "決定"; a party change reloads it.
#pragma once

#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CFormationDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CFormationDlg)

public:
    static constexpr int kCells = 9;  // cell = rank x 3 + column, rank 0 front

    void InitContents() override;
    int Refresh(unsigned mask) override;
    void OnSelChangeCell(int cell);
    void OnOK() override;
    void OnClear();

    void ResetCombos();
    void FillCombo(int cell);
    void AddMemberName(int cell, int index);
    void LoadCells();
    void SelectCells();
    // The index's position 0-5 in the player's party, 6 when not a member.
    int PartyPosition(int index) const;
    // Empties one list and fills it again with no selection.
    void ResetCombo(int cell);
    void SelectComboRow(int cell, int row);

    int m_Cells[kCells] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};  // roster index or -1

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // Cells 0-5 take the party's six member slots, 6-8 stay empty.
    void PlaceByDefault();

    CComboBox m_wndCells[kCells];
};
