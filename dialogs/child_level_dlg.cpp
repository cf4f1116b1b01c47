// The class choice dialog. Not built yet. It can't be shown, so no class is
// chosen and the child keeps its classes.
#include "dialogs/child_level_dlg.h"

#include "platform/message_box.h"

CChildLevelDlg::CChildLevelDlg(int child, CWnd* /*parent*/) : m_nChild(child) {}

int CChildLevelDlg::DoModal() { return platform::IDCANCEL; }
