// CWaitTimer: a wait as a scope object. The constructor notes the start and
// sets the cursor; the destructor waits (messages are pumped, timer ticks
// dropped, so the game clock stands still) until the duration has passed
// since the start or, in mode 1, a key or mouse button is pressed.
#pragma once

#include <cstdint>

#include "platform/wait.h"

class CWaitTimer {
public:
    // durationMs 0: no limit.
    CWaitTimer(uint32_t durationMs, bool showCursor, int mode);
    ~CWaitTimer();
    CWaitTimer(const CWaitTimer&) = delete;
    CWaitTimer& operator=(const CWaitTimer&) = delete;

private:
    platform::WaitRequest m_request;
};
