// The window manager: the game's windows by their row of the window table.
// Only what the game object and the frame call is here yet; until the window
// table's issue lands no window is ever open and a refresh reaches nobody.
#pragma once

class CGame;
class CVisualWnd;
class CWnd;

enum WindowRow {
    WND_VISUAL = 3,
    WND_TRAVEL = 22,
    WND_MINSTREL = 49,
};

enum : unsigned {
    UPDATE_STATE = 0x1000,
    UPDATE_MODE_CHANGED = 0xFFFFF000,
};

class CWindowManager {
public:
    explicit CWindowManager(CGame* game);
    ~CWindowManager();
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;

    // The window of the row when it is open, else null.
    CWnd* GetOpenWindow(int row) const;
    // The picture window's object (it exists from the manager's creation on).
    CVisualWnd* GetVisualWnd() const;
    void RefreshWindows(unsigned mask);
};
