/*
 * Defines the run-time classes through which the two dialogs can be created.
 */
#include "shell/yesno_dlg.h"

IMPLEMENT_DYNCREATE(CYesnoDlg, CBaseDlg)
IMPLEMENT_DYNCREATE(CApproachDlg, CBaseDlg)
