// CCreateWorldDlg: the world-creation dialog ("創造世界"), whose three sliders
// set the balance of the new world's forces. Not built yet. The dialog can't
// run; it tells the player so and creates no world.
#pragma once

class CWnd;

class CCreateWorldDlg {
public:
    explicit CCreateWorldDlg(CWnd* parent);

    // IDOK or IDCANCEL.
    int DoModal();

    // 1 once a world was created in this run of the dialog and kept.
    int WorldCreated = 0;
};
