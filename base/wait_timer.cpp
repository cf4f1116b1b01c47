/*
 * Hands one request to the platform, begun at construction, finished at destruction.
 */
#include "base/wait_timer.h"

CWaitTimer::CWaitTimer(uint32_t durationMs, bool showCursor, int mode) : m_request{durationMs, showCursor, mode, 0}
{
    platform::BeginWait(m_request);
}

CWaitTimer::~CWaitTimer() { platform::FinishWait(m_request); }
