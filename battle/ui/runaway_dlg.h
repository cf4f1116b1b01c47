// CRunawayDlg: "要逃走嗎？" (window row WND_RUNAWAY, template 518). Yes
// gives the flight command; no leaves the record as it was.
#pragma once

#include "shell/base_dlg.h"

class CRunawayDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CRunawayDlg)

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
};
