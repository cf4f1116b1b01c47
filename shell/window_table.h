// The window table: one row per window of the game, with its kind, its class
// (created through the class's run-time record) and its resource id.
#pragma once

#include "game/screen.h"
#include "platform/object.h"

// The low four bits of a row's flags.
enum WindowKind : int {
    WND_KIND_NONE = 0,
    WND_KIND_CHILD = 1,              // MDI child, object kept for the manager's life
    WND_KIND_POPUP = 3,              // popup kept in its slot
    WND_KIND_POPUP_TRANSIENT = 4,    // popup made, run and closed within the open call
    WND_KIND_MODELESS_DIALOG = 5,
    WND_KIND_MODAL_DIALOG = 6,
    WND_KIND_FRAMED_SHEET = 7,       // modeless sheet inside its mini frame
    WND_KIND_MODAL_SHEET = 8,
    WND_KIND_MASK = 0x0F,
    WND_KIND_TOWN_ONLY = 0x10,       // closed when the party leaves the town
};

constexpr int kWindowRowCount = 55;

struct WindowTableRow {
    int kind;                            // WindowKind, with WND_KIND_TOWN_ONLY
    const CRuntimeClass* runtimeClass;   // null while the row's class isn't built
    int resourceId;                      // icon and caption, template or caption string
};

extern const WindowTableRow WindowTable[kWindowRowCount];

inline int WindowKindOf(int row)
{
    return row >= 0 && row < kWindowRowCount ? (WindowTable[row].kind & WND_KIND_MASK) : WND_KIND_NONE;
}
