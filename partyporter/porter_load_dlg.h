// The tool's build of the load dialog (template 213): it starts on the drive
// and in the folder the main dialog remembers and writes the choice back
// there, and lists the saved games of both kinds whose header format is
// above 37. GetPath and m_nKind give the chosen file and its kind.
#pragma once

#include "shell/load_data_dlg.h"

class CPorterLoadDlg : public CLoadDataDlg {
public:
    CPorterLoadDlg(SaveFolderPlace* place, CWnd* parent);

protected:
    bool IsListed(const char* path, int kind) const override;
};
