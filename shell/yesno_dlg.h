// CYesnoDlg: the yes/no question (template 132, "是" and "否") and the
// one-button notice (template 150, "OK"); the question or notice is the
// dialog's caption. CApproachDlg has the same shape and no use.
#pragma once

#include "platform/object.h"
#include "shell/base_dlg.h"

class CYesnoDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CYesnoDlg)
};

class CApproachDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CApproachDlg)
};
