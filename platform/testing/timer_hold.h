// Test hook: a window's timers held, so that its ticks come only from the
// test (WM_TIMER sent to it by hand), never from the clock. Work a window
// does on its timer then goes as far as the test's own steps, however busy
// the machine.
#pragma once

class CWnd;

namespace platform_testing {

// From now on the window's timers run but hand it no tick (one already due
// is dropped); a timer set again later stays held. Destroying the window
// ends the hold.
void HoldTimers(CWnd* window);
// Its timers tick as the clock says again.
void ReleaseTimers(CWnd* window);

}  // namespace platform_testing
