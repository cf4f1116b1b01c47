// CPorterAboutDlg: the transfer tool's about box (template 100), opened from
// its window menu: the tool's icon, its name and version, and an OK button.
#pragma once

#include "platform/dialog.h"

class CPorterAboutDlg : public CDialog {
public:
    explicit CPorterAboutDlg(CWnd* parent = nullptr);
};
