// Window timers. Each period a timer marks itself due and the window gets one
// WM_TIMER (wParam = the timer id) from the message queue; a timer that is
// still due when its next period ends stays one WM_TIMER, as on Windows. The
// ticks go on inside modal loops, also those opened by the timer's own
// handler; timed waits (CWaitTimer) drop them.
#pragma once

#include "platform/win_types.h"
#include "platform/window_messages.h"

namespace platform {

// Starts, or restarts with the new period, timer id of the window. Periods
// below 10 ms count as 10 ms. Returns a nonzero value, or 0 when the window
// doesn't exist or no timer can be had.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs);

// Stops the timer and forgets a tick still due; 0 when there was no such timer.
BOOL KillTimer(HWND window, UINT_PTR id);

}  // namespace platform
