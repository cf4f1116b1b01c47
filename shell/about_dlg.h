// The about box (captioned "版本資訊"): the program's icon, its name, a notice,
// the version and whether the MMX copies are in use, with an OK button.
#pragma once

#include "platform/cstring.h"

class CAboutDlg {
public:
    CAboutDlg();

    // Shows the box and returns when the player has closed it (IDOK).
    int DoModal();

    CString m_strProduct;
    CString m_strNotice;
    CString m_strVersion;  // "Version 1.0", read as 1.2 once initialised
    CString m_strMMX;      // control 1064

protected:
    // Sets the version line and, with MMX in use, the MMX line.
    int OnInitDialog();
};
