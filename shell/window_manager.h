// The window manager: opens, refreshes and closes the game's windows by their
// row of the window table. Only the refresh that the game state asks for is
// here yet.
#pragma once

class CWnd;

// Update masks of a refresh broadcast (a refresh below 256 names one row).
enum UpdateMask : int {
    UPDATE_PARTY = 0x100,
    UPDATE_STATE = 0x1000,
    UPDATE_PARTY_MENU = 0x10000,
    UPDATE_CHARACTER = 0x1000000,
};

class CWindowManager {
public:
    // Refreshes one row (below 256) or sends the mask to every open window
    // but skip; 1 when a window repainted.
    int RefreshWindows(int rowOrMask, CWnd* skip = nullptr);
};
