// CWindowManager: opens the game's windows by their row of the window table,
// keeps one slot per row, refreshes one row or broadcasts an update mask to
// every open window, closes rows singly and in groups, and saves and
// restores the windows' placements with the game.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/win_types.h"
#include "shell/window_table.h"

class CGame;
class CVisualWnd;
class CWnd;
class CWndLayout;

// One row's placement in the layout of the system's window placement.
struct PlacementSlot {
    uint32_t length;
    uint32_t flags;
    uint32_t showCmd;
    int32_t minX, minY;
    int32_t maxX, maxY;
    int32_t left, top, right, bottom;
};
static_assert(sizeof(PlacementSlot) == 44, "a placement slot is 44 bytes");

// The placements the saved game carries: one slot per row.
struct WindowPlacements {
    PlacementSlot slots[kWindowRowCount];
};
static_assert(sizeof(WindowPlacements) == 2420, "the placement block is 2,420 bytes");

// The manager's part of a saved game: the open MDI children, topmost first.
struct OpenRowsState {
    int32_t openCount;  // -1: no saved layout
    int32_t openRows[kWindowRowCount];
};
static_assert(sizeof(OpenRowsState) == 224, "the open rows are 224 bytes");

constexpr uint32_t kPlacementNotOpen = 0xFFFF;

class CWindowManager {
public:
    CWindowManager() : CWindowManager(nullptr) {}
    explicit CWindowManager(CGame* game);
    ~CWindowManager();
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;

    // Closes every window, deletes every object, makes the object of every
    // MDI child row (no window yet) and resets the placements.
    void Reset();
    // Opens the row with the layout (or none). Windows that live on: their
    // object; the object already open when there is one (an MDI child is
    // restored and activated). Rows run within the call (transient popups,
    // modal dialogs and sheets): null, with *result the modal result (1 for a
    // transient popup). Null with *result -1 when the row can't be opened
    // (no window, its class not built yet, a facility sheet while a town
    // event is pending).
    CWnd* OpenWindow(int row, CWndLayout* layout, int* result = nullptr);
    // Deletes the object of the slot and empties it; 0 when it was empty.
    int ReleaseSlot(int row);
    // An MDI child row: restored and activated when its window is open or
    // minimised, else created from its layout. Always 1.
    int ShowChild(int row);
    // Sends WM_CLOSE to the row's window (a framed sheet's mini frame).
    void CloseWindow(int row);
    // Every window, or every one but the picture window, closes for good: a
    // window that stays open when asked (the share-out while the spoils must
    // be shared) is destroyed all the same, for its game ends or moves on.
    void CloseAll();
    void CloseTownWindows();
    void ClosePartyCommandWindows();
    void CloseAllButVisual();

    // Refreshes one row (a below 256) or broadcasts an update mask to every
    // open window except the one to skip; 1 when a window repainted.
    int RefreshWindows(unsigned a, CWnd* skip = nullptr);
    // After the party changed: the status windows follow their members.
    int ReassignStatusWindows(const int oldIds[6], const int newIds[6], CWnd* skip);
    // The detailed-status popup showing a character (opened when needed).
    CWnd* ShowStatusPopup(int characterId, platform::DWORD style);

    // Before a save: every row's placement, the open MDI children topmost first.
    WindowPlacements* CollectPlacements();
    // After a load: the MDI children saved as open come back where they were.
    void RestorePlacements();
    void ResetPlacements();
    // A dialog's or sheet's top-left in client coordinates of the main frame.
    void SavePlacement(CWnd* window, int row);
    void RestorePlacement(CWnd* window, int row, int width, int height);
    // The screen rectangles of the other MDI children that have windows.
    std::vector<platform::RECT> GetChildWindowRects(CWnd* skip) const;
    // Where an MDI child row opens while no saved layout places it (client
    // coordinates of the MDI client area), and a child row's window size.
    platform::POINT DefaultChildPosition(int row) const;
    platform::SIZE ChildOuterSize(int row) const;
    // Once the windows of a new adventurer are open where they first open:
    // when one found no room beside the picture window and lies over it (a
    // client area as narrow as 800 x 600 leaves none for the information and
    // map windows), the picture comes in front, so that the scene shows
    // whole; a click on what shows of the others brings them forward.
    void UncoverPicture();
    // The column the children leave free at the client area's left for the
    // tool palette, which first floats at its top-left corner: the widest
    // palette's three columns of 31-pixel buttons between 5-pixel borders,
    // and 8 pixels for its window frame on either side.
    static constexpr int kPaletteColumn = 3 * 31 + 2 * 5 + 2 * 8;

    // The window of the row when it is open, else null.
    CWnd* GetOpenWindow(int row) const;
    // The picture window's object (it exists from the manager's creation on).
    CVisualWnd* GetVisualWnd() const;
    // The row of an object held in a slot, or -1.
    int FindRow(const CWnd* window) const;

    int32_t m_nOpenCount = -1;
    int32_t m_nOpenRows[kWindowRowCount] = {};
    platform::CFont m_fontLarge;
    platform::CFont m_fontMedium;
    platform::CFont m_fontSmall;
    CWnd* m_windows[kWindowRowCount] = {};  // the object of each row, or null
    WindowPlacements* m_pPlacements = nullptr;

private:
    CGame* m_pGame;
    CWnd* CreateRowObject(int row) const;
    void EndWindow(int row);
};

// The current game object's window manager; null while no world exists.
CWindowManager* Manager();

// The face of the window manager's and the sheets' fonts.
inline constexpr char kWindowFontFace[] = "細明體 & 新細明體(TrueType)";
