/*
 * Switches the hold on a window's timers on and off through its handle, and does nothing for a
 * null window or one without a handle.
 */
#include "platform/testing/timer_hold.h"

#include "platform/internal/event_loop_internal.h"
#include "platform/wnd.h"

namespace platform_testing {

void HoldTimers(CWnd* window)
{
    if (window && window->GetSafeHwnd()) platform::detail::HoldWindowTimers(window->GetSafeHwnd(), true);
}

void ReleaseTimers(CWnd* window)
{
    if (window && window->GetSafeHwnd()) platform::detail::HoldWindowTimers(window->GetSafeHwnd(), false);
}

}  // namespace platform_testing
