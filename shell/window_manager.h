// The window manager: one slot per row of the window table. Only the
// refresh that the world uses is here yet.
#pragma once

class CWnd;

// Rows of the window table.
enum WindowRow : int {
    WND_STATUS_FIRST = 6,     // + party slot 0-5
    WND_EXSTATUS_FIRST = 12,  // + party slot 0-5
    WND_TOWN_FACILITY = 19,
};

constexpr int kWindowRowCount = 55;

// Broadcast masks of RefreshWindows (a row number is below 256).
enum UpdateMask : unsigned {
    UPDATE_STATE = 0x1000,
};

class CWindowManager {
public:
    // Refreshes one row (a below 256) or broadcasts an update mask to every
    // open window except the one to skip.
    int RefreshWindows(unsigned a, CWnd* skip = nullptr);

    CWnd* m_windows[kWindowRowCount] = {};  // the object of each row, or null
};
