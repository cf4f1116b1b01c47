// The window manager: opens, refreshes and closes the game's windows by their
// row of the window table. Only what the game object, the frame and the game
// state call is here yet; until the window table's issue lands no window is
// ever open and a refresh reaches nobody.
#pragma once

class CGame;
class CVisualWnd;
class CWnd;

// Rows of the window table.
enum WindowRow : int {
    WND_VISUAL = 3,
    WND_STATUS_FIRST = 6,     // + party slot 0-5
    WND_EXSTATUS_FIRST = 12,  // + party slot 0-5
    WND_TOWN_FACILITY = 19,
    WND_TRAVEL = 22,
    WND_MINSTREL = 49,
};

constexpr int kWindowRowCount = 55;

// Update masks of a refresh broadcast (a refresh below 256 names one row).
enum UpdateMask : unsigned {
    UPDATE_PARTY = 0x100,
    UPDATE_STATE = 0x1000,
    UPDATE_PARTY_MENU = 0x10000,
    UPDATE_CHARACTER = 0x1000000,
    UPDATE_MODE_CHANGED = 0xFFFFF000,
};

class CWindowManager {
public:
    CWindowManager() = default;
    explicit CWindowManager(CGame* game);
    ~CWindowManager();
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;

    // The window of the row when it is open, else null.
    CWnd* GetOpenWindow(int row) const;
    // The picture window's object (it exists from the manager's creation on).
    CVisualWnd* GetVisualWnd() const;

    // Refreshes one row (a below 256) or broadcasts an update mask to every
    // open window except the one to skip; 1 when a window repainted.
    int RefreshWindows(unsigned a, CWnd* skip = nullptr);
    // The status windows follow a change of the player's party: the members
    // before and after (six roster indexes, -1 empty).
    int ReassignStatusWindows(const int oldParty[6], const int newParty[6], CWnd* skip);

    CWnd* m_windows[kWindowRowCount] = {};  // the object of each row, or null
};
