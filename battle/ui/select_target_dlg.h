// CSelectAttackDlg and CSelectDefenceDlg: the player's choice of whom the
// waiting character attacks (window row WND_SELECT_ATTACK, template 120) or
// protects (WND_SELECT_DEFENCE, 121). Each writes the battle's command record
// and closes; cancel writes the empty record.
#pragma once

#include "platform/controls.h"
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

class CSelectAttackDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CSelectAttackDlg)

public:
    static constexpr int kRows = 18;

    CSelectAttackDlg();

    void InitContents() override;
    // The rows: the enemy formation, then the player's.
    virtual void FillTargetList();
    void AddTargetRow(int id);
    void OnSelChangeTarget();

    int m_nRowCount = 0;
    int m_Rows[kRows];
    int m_nTarget = -1;
    int m_nActor = -1;
    CListBox m_wndList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The list again from the formations.
    void Rebuild();
    // The command record, then the dialog closes.
    void WriteCommand(int command, int target, int actionType, int argument);
};

class CSelectDefenceDlg : public CSelectAttackDlg {
    DECLARE_DYNCREATE(CSelectDefenceDlg)

public:
    // The rows: the player's formation only.
    void FillTargetList() override;

protected:
    void OnOK() override;
};
