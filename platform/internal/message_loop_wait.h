// The wait that runs a message loop of its own (the default behind wait.h).
#pragma once

#include "platform/wait.h"

class QEventLoop;

namespace platform::detail {

// Runs the loop as one of our own waits until it quits: timer messages are
// dropped (no heartbeat) and the mouse is held, while paints and the loop's
// own timers are delivered.
void RunWaitLoop(QEventLoop& loop);

// Whether a loop of our own runs: a wait, or messages pumped by
// PumpPendingMessages.
bool OwnLoopRunning();

// Notes the start and sets the cursor: 103 for a mode-1 wait, the wait
// cursor for any other, nothing without the cursor flag.
void BeginMessageLoopWait(WaitRequest& request);
// Waits, then restores the cursor.
void FinishMessageLoopWait(WaitRequest& request);

}  // namespace platform::detail
