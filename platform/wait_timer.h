// Timed waits. The program has no worker threads: when it must pause (a
// dissolve step, the opening picture, a gap between two music tracks, a
// message the player clicks away) it runs a message loop of its own for the
// length of the pause. Windows repaint and messages are handled as usual,
// but timer ticks are dropped, so the heartbeat and the game clock stand still
// until the wait ends; mouse input belongs to the main frame (no window
// sees clicks) and keys reach their windows without accelerators.
#pragma once

#include "platform/cmd_target.h"
#include "platform/cursor.h"
#include "platform/win_types.h"

// A wait as a scope object: the constructor notes the start and sets the
// cursor, the destructor waits and then restores the cursor.
class CWaitTimer : public CCmdTarget {
public:
    // duration in ms, 0 = no limit. mode 1: a key or a mouse button ends the
    // wait (after the key is handled), and with the cursor flag the cursor
    // steps through 103, 104 and 105 once a second; any other mode: the wait
    // ends by time only and the cursor flag shows the wait cursor.
    CWaitTimer(platform::DWORD duration, platform::BOOL showCursor, int mode);
    ~CWaitTimer() override;

private:
    void Wait();

    long m_nDuration;              // -1: no limit
    platform::DWORD m_dwStart;     // ms
    platform::BOOL m_bShowCursor;
    int m_nMode;
    platform::HCURSOR m_hPrevCursor = nullptr;
};

// Handles every message that is waiting (timer ticks included), with the
// mouse held for the main frame, and returns.
void PumpPendingMessages();
