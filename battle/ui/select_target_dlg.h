// CSelectAttackDlg and CSelectDefenceDlg: the player's choice of whom the
// waiting character attacks (window row WND_SELECT_ATTACK, template 120) or
// protects (WND_SELECT_DEFENCE, 121). Each writes the battle's command record
// and closes; cancel writes the empty record.
#pragma once

#include "battle/ui/battle_command_dlg.h"
#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"

class CSelectAttackDlg : public CBattleCommandDlg {
    DECLARE_DYNCREATE(CSelectAttackDlg)

public:
    void InitContents() override;
    // The rows: the enemy formation, then the player's.
    virtual void FillTargetList();
    void AddTargetRow(int id);
    void OnSelChangeTarget();

    BattleTargetRows m_Rows;
    int m_nTarget = -1;
    int m_nActor = -1;
    CListBox m_wndList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnListSelChange(int id) override;
    bool OnListDoubleClick(int id) override;
    // The list again from the formations.
    void Rebuild();
};

class CSelectDefenceDlg : public CSelectAttackDlg {
    DECLARE_DYNCREATE(CSelectDefenceDlg)

public:
    // The rows: the player's formation only.
    void FillTargetList() override;

protected:
    void OnOK() override;
};
