// Timed waits that keep the windows alive: the program's message loop (a
// backend it installs) pumps messages and drops timer ticks until a wait's
// time is up or, in mode 1, a key or mouse button is pressed. Tests install
// a backend that returns at once and counts.
#pragma once

#include <cstdint>

namespace platform {

struct WaitRequest {
    uint32_t durationMs;  // 0: no limit
    bool showCursor;
    int mode;             // 1: ends on a key or mouse button too
    uint32_t startMs;     // noted by the backend when the wait is made
};

class WaitBackend {
public:
    virtual ~WaitBackend() = default;
    // A wait is made: note its start and show its cursor.
    virtual void BeginWait(WaitRequest& request) = 0;
    // Performs the wait, then restores the cursor.
    virtual void FinishWait(WaitRequest& request) = 0;
    // The wait cursor (hourglass) on or off, for work that takes a while.
    virtual void ShowWaitCursor(bool on) = 0;
};

// Installs the backend (null restores the fallback); the previous one. The
// fallback has no message loop: it sleeps out time-only waits and ends a
// wait for input at once.
WaitBackend* SetWaitBackend(WaitBackend* backend);

void BeginWait(WaitRequest& request);
void FinishWait(WaitRequest& request);
void ShowWaitCursor(bool on);

}  // namespace platform
