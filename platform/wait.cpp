/*
 * Hands waits and the wait cursor to the installed backend, or to the message loop and
 * DoWaitCursor when there is none. The backend is looked up on every call, so it must stay
 * installed and alive from BeginWait to FinishWait.
 */
#include "platform/wait.h"

#include "platform/internal/message_loop_wait.h"

namespace platform {

namespace {
WaitBackend* g_backend = nullptr;
}  // namespace

WaitBackend* SetWaitBackend(WaitBackend* backend)
{
    WaitBackend* previous = g_backend;
    g_backend = backend;
    return previous;
}

void BeginWait(WaitRequest& request)
{
    if (g_backend) g_backend->BeginWait(request);
    else detail::BeginMessageLoopWait(request);
}

void FinishWait(WaitRequest& request)
{
    if (g_backend) g_backend->FinishWait(request);
    else detail::FinishMessageLoopWait(request);
}

void ShowWaitCursor(bool on)
{
    if (g_backend) g_backend->ShowWaitCursor(on);
    else DoWaitCursor(on ? 1 : -1);
}

}  // namespace platform
