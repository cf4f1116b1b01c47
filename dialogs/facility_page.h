// CFacilityPage: what every page of the facility sheet shares: the player's
// roster index and current town, copied when the sheet is made and kept for
// its life, and the player's gold shown.
#pragma once

#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"
#include "shell/base_sheet.h"

class CGame;

// 1 while the two weeks of a training pass run, 0 otherwise: items gained
// then are thrown away from a full bag without a question.
extern int TrainingInProgress;

class CFacilityPage : public CBasePage {
public:
    explicit CFacilityPage(platform::UINT templateId);

    int m_nPlayer = -1;  // the player's roster index when the sheet was made
    int m_nTown = -1;    // the player's current town then

protected:
    // The current game object (null while no world exists).
    static CGame* Game();
    // The town manager's current facility (FacilityKind).
    static int CurrentFacility();
    // The player's gold ("%ld") in the control (1003 on most pages).
    void ShowGold(int control = 1003);
    // The number typed into an edit, read as a signed integer. Outside
    // lowest-highest (an empty or non-numeric text, or one too long for an
    // int, reads as 0) the player is told the range, formatted with the two
    // bounds, and the up-down and the result become the fallback. number
    // tells whether the text was a number.
    int ReadTypedNumber(int edit, CSpinButtonCtrl& upDown, int lowest, int highest, int fallback,
                        const char* rangeFormat, bool& number);
    // Every window but the facility sheet shows the state anew.
    static void RefreshOtherWindows();
    // The list 1000's selection changed.
    virtual void OnRowChosen() {}
    // A double click on the list 1000, or button 1004: the chosen row looked
    // at closer (an item's explanation, an adventurer's details).
    virtual void OnInspect() {}
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

    // The chosen row taken out of the list: the ids behind it move up, and
    // the row now at its place is chosen when it carries an id.
    template <int N>
    static void RemoveChosenRow(CListBox& list, RowIdTable<N>& rows)
    {
        const int row = rows.selectedRow;
        list.DeleteString(row);
        rows.RemoveAt(row);
        rows.Select(row);
        if (rows.selectedId != -1) {
            list.SetCurSel(row);
        } else {
            rows.selectedRow = -1;
        }
    }
};
