// CWndLayout: the placement and arguments with which a window of the window
// table is opened. Only the placement mode is here yet (0: the default place).
#pragma once

struct CWndLayout {
    int Mode = 0;
};
