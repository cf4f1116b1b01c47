/*
 * Measures the time from MarkProgramStart to the first FramePainted after it, less the waits added
 * by AddMessageBoxWait in between; the state is plain globals without a lock.
 */
#include "platform/startup_time.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ratio>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

bool g_started = false;
bool g_painted = false;
Clock::time_point g_start;
double g_messageBoxMs = 0;

}  // namespace

void MarkProgramStart()
{
    g_start = Clock::now();
    g_started = true;
}

void detail::AddMessageBoxWait(double ms) { g_messageBoxMs += ms; }

bool detail::FramePainted()
{
    if (!g_started || g_painted) return false;
    // Set before the environment check, so later paints return at once whether or not the time was
    // printed.
    g_painted = true;
    if (!std::getenv("VG95_STARTUP_TIME")) return false;
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - g_start).count();
    std::printf("start-up to the first painted frame: %.0f ms (message boxes waiting for an answer: %.0f ms, left out)\n",
                total - g_messageBoxMs, g_messageBoxMs);
    std::fflush(stdout);
    return true;
}

}  // namespace platform
