// CRunawayDlg: "要逃走嗎？" (window row WND_RUNAWAY, template 518). Yes
// gives the flight command; no leaves the record as it was.
#pragma once

#include "battle/ui/battle_command_dlg.h"
#include "platform/object.h"

class CRunawayDlg : public CBattleCommandDlg {
    DECLARE_DYNCREATE(CRunawayDlg)

protected:
    void OnOK() override;
    // No: the mark removed, the record kept.
    void OnCancel() override;
};
