// The mouse cursor: the program's own cursors by resource id, the system's
// wait cursor, the current cursor and the display counter.
#pragma once

#include "platform/win_types.h"

namespace platform {

struct HCURSOR__;
using HCURSOR = const HCURSOR__*;

enum : UINT { IDC_WAIT = 32514 };

// The program's cursor of that resource id (103-105 the wait for the player,
// 106-111 the dungeon view's zones, 113 the movie window), or null when the
// program has no such cursor resource.
HCURSOR LoadCursor(UINT id);

// The system's cursor of that id (IDC_WAIT), or null.
HCURSOR LoadStandardCursor(UINT id);

// Makes the cursor current and returns the one that was; null stands for no
// cursor of the program's own, so that every window shows its usual one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// Raises (show) or lowers the display counter and returns its new value; the
// cursor is hidden while the counter is below 0.
int ShowCursor(BOOL show);

// The wait cursor of the application: 1 begins a wait (the first begin shows
// the wait cursor and keeps the current one), -1 ends one (the last end puts
// the kept cursor back).
void DoWaitCursor(int code);

}  // namespace platform
