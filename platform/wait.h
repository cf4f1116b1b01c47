// Timed waits that keep the windows alive: a message loop of the wait's own
// pumps messages and drops timer ticks until the wait's time is up or, in
// mode 1, a key or mouse button is pressed. Windows repaint as usual; the
// mouse belongs to the main frame (no window sees clicks) and keys reach
// their windows without accelerators, but for the key that ends a wait of
// mode 1, which the wait takes. Tests may install a backend that returns at
// once and counts.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/cursor.h"

namespace platform {

struct WaitRequest {
    uint32_t durationMs;  // 0: no limit
    bool showCursor;
    int mode;             // 1: ends on a key or mouse button too
    uint32_t startMs;     // noted when the wait is made
    HCURSOR previousCursor = nullptr;  // restored after a mode-1 wait with the cursor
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

// Installs the backend (null restores the message-loop wait); returns the
// previous one.
WaitBackend* SetWaitBackend(WaitBackend* backend);

void BeginWait(WaitRequest& request);
void FinishWait(WaitRequest& request);
void ShowWaitCursor(bool on);

// Called from inside the loop of every message-loop wait once it runs, as the
// first thing it handles; tests deliver input to a wait from here. An empty
// function removes the hook; returns the previous one.
using WaitLoopHook = std::function<void()>;
WaitLoopHook SetWaitLoopHook(WaitLoopHook hook);

}  // namespace platform

// Handles every message that is waiting (timer ticks included), with the
// mouse held for the main frame, and returns.
void PumpPendingMessages();
