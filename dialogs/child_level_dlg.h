// The class choice of one of the player's family turning 16.
#pragma once

class CWnd;

class CChildLevelDlg {
public:
    CChildLevelDlg(int child, CWnd* parent);
    // IDOK when a class was chosen.
    int DoModal();

private:
    int m_nChild;
};
