#include "platform/wait.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

WaitBackend* g_backend = nullptr;

uint32_t NowMs()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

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
    else request.startMs = NowMs();
}

void FinishWait(WaitRequest& request)
{
    if (g_backend) {
        g_backend->FinishWait(request);
        return;
    }
    if (request.durationMs == 0) return;
    const uint32_t passed = NowMs() - request.startMs;
    if (passed < request.durationMs) std::this_thread::sleep_for(std::chrono::milliseconds(request.durationMs - passed));
}

void ShowWaitCursor(bool on)
{
    if (g_backend) g_backend->ShowWaitCursor(on);
}

}  // namespace platform
