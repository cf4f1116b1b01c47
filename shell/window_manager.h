// The window manager: opens, refreshes and closes the game's windows by their
// row of the window table. Only the refresh that the game state asks for is
// here yet.
#pragma once

class CWnd;

// Rows of the window table.
enum WindowRow : int {
    WND_STATUS_FIRST = 6,     // + party slot 0-5
    WND_EXSTATUS_FIRST = 12,  // + party slot 0-5
    WND_TOWN_FACILITY = 19,
};

constexpr int kWindowRowCount = 55;

// Update masks of a refresh broadcast (a refresh below 256 names one row).
enum UpdateMask : unsigned {
    UPDATE_PARTY = 0x100,
    UPDATE_STATE = 0x1000,
    UPDATE_PARTY_MENU = 0x10000,
    UPDATE_CHARACTER = 0x1000000,
};

class CWindowManager {
public:
    // Refreshes one row (a below 256) or broadcasts an update mask to every
    // open window except the one to skip; 1 when a window repainted.
    int RefreshWindows(unsigned a, CWnd* skip = nullptr);

    CWnd* m_windows[kWindowRowCount] = {};  // the object of each row, or null
};
