// CWndLayout: what an opener hands over with a row of the window table:
// where to place the window, its style and caption, and the opener's
// arguments (a facility id, a text, a character).
#pragma once

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "platform/window_styles.h"

class CWnd;

class CWndLayout : public CObject {
public:
    void* Pointer = nullptr;          // the explanation popup's data
    const char* Caption = nullptr;    // replaces the window's own caption
    int Id = 0;                       // a framed sheet's caption string (and facility id); a mode
    int WaitForClick = 0;             // 1: a popup waits for a key or mouse button
    platform::DWORD Style = platform::WS_VISIBLE;  // added to the class's own
    int Mode = 0;                     // second integer argument
    int Placement = 0;                // 0-7
    int ById = 0;                     // the detailed-status popup shows CharacterId
    int ArrowCursor = 1;              // an MDI child's class gets the arrow cursor
    int Owned = 0;                    // the window deletes the record when destroyed
    int CharacterId = 0;
    const char* Text = nullptr;       // the message popups' text
    CWnd* OwnerWindow = nullptr;      // a popup's owner; null: the main frame

    // Moves a rectangle (screen coordinates) of the window's size to the
    // place of Placement (mode 0 leaves it), then into the frame's visible
    // client and the screen. A popup in the client's corner (mode 3) that
    // would cover the dialog or sheet it is opened for lies beside it
    // (PlaceBeside), that window moved when it must. A balloon in a corner
    // of the picture window (modes 4-7) that would cover the tool palette
    // is laid clear of it (LayClearOf), so that the palette's buttons stay
    // in sight while the battle waits for a command.
    void PlaceWindow(platform::RECT& rect) const;
};

// Lays a popup's rectangle and the rectangle of the window it is opened for
// side by side when they overlap: the popup to the opener's left, else its
// right, where it fits within the columns of the visible client; else both
// in the client, the popup at one edge and the opener moved beside it (on
// the side that moves it least); else the same within the screen; wider
// than the screen together, each at its own edge of the screen. Only the
// columns change.
void PlaceBeside(platform::RECT& popup, platform::RECT& opener, const platform::RECT& visible);

// Moves a rectangle that overlaps the obstacle clear of it, a margin away:
// to the obstacle's right, else its left (its row kept), else under it,
// else over it (its column kept), the first place wholly within the area;
// unchanged when none is.
void LayClearOf(platform::RECT& rect, const platform::RECT& obstacle, const platform::RECT& area);

// Lays the window manager's open popups placed in the client's corner
// (mode 3) beside the window, which is being shown: what a dialog opened
// while it was being made lies beside it, not under it.
void LayCornerPopupsBeside(CWnd* window);

// Shifts a rectangle without resizing it into the part of the main frame's
// MDI client that lies on the screen (its top-left kept in view when it is
// larger), then into the screen (ClampRectToScreen).
void ShiftRectIntoFrame(platform::RECT& rect);

// Whether two rectangles share any point inside both (touching edges don't).
bool RectsOverlap(const platform::RECT& a, const platform::RECT& b);

// Shifts a rectangle without resizing it into the full-screen work area of
// the monitor the main frame stands on (the primary one without a frame):
// left edge inside, right edge inside, top inside, bottom inside, in that
// order. "The screen" of this layout is that area; a window centred on the
// screen (mode 1) is centred in that monitor's work area.
void ClampRectToScreen(platform::RECT& rect);
