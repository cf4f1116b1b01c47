// CBattleCommandDlg: what the battle's command dialogs share: the battle
// they command, the command record written as they close, the empty record
// on cancel, the target mark removed by the close box, and the notifications
// of their lists passed to the dialog's handlers. BattleTargetRows: a list of
// participants and the ids behind its rows.
#pragma once

#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CBattle;

// A target list's row: the mark of the participant's side and its name.
CString TargetRowText(const CBattle& battle, int id, const char* mark);
// Whether the participant has left the fight (no fighter, out, or dead).
bool HasFallen(const CBattle& battle, int id);
// The battle of the game, or null.
CBattle* CurrentBattle();
// A command dialog closed without a command: the mark is removed and the
// battle no longer holds the menu command (the countdown goes on).
void LeaveBattleCommand();
// The same, and the empty command record.
void CancelBattleCommand();

// The participants of a target list, row by row (-1 after the last).
struct BattleTargetRows {
    static constexpr int kRows = 18;

    BattleTargetRows() { Clear(); }
    void Clear();
    // A row of the mark and the participant's name added to the list; none
    // without a battle or once the list is full.
    void Add(CListBox& list, int id, const char* mark);
    // The participant of a row, -1 none.
    int At(int row) const { return row >= 0 && row < kRows ? ids[row] : -1; }

    int count = 0;
    int ids[kRows];
};

class CBattleCommandDlg : public CBaseDlg {
    DECLARE_DYNAMIC(CBattleCommandDlg)

protected:
    // The player's character, who is given the command; -1 without a roster.
    int PlayerActor() const;
    // The command record, then the dialog closes.
    void WriteCommand(int command, int target, int actionType, int argument);
    // A list's selection changed, or a row was double-clicked; true when
    // the dialog handled it.
    virtual bool OnListSelChange(int id);
    virtual bool OnListDoubleClick(int id);

    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The empty command record, the mark removed, closed.
    void OnCancel() override;
    // The mark removed, the record kept, closed.
    void OnClose() override;
};
