// CLoadDataDlg: the load dialog ("載入資料"), in which the player picks a saved
// game. Not built yet. The dialog can't run; it tells the player so and
// chooses nothing (an empty path).
#pragma once

#include "platform/cstring.h"

class CWnd;

class CLoadDataDlg {
public:
    // parent: null for the main window.
    explicit CLoadDataDlg(CWnd* parent = nullptr);

    // IDOK or IDCANCEL.
    int DoModal();
    // The chosen saved game's full path; empty: nothing to load.
    CString GetPath() const { return m_strPath; }

    CString m_strPath;
};
