/*
 * Gives milliseconds since a start point taken when the program's statics are initialized, unless
 * a replacement source is set.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {

namespace {

const std::chrono::steady_clock::time_point g_programStart = std::chrono::steady_clock::now();

ClockSource g_source = nullptr;

}  // namespace

uint32_t timeGetTime()
{
    if (g_source) return g_source();
    const auto elapsed = std::chrono::steady_clock::now() - g_programStart;
    // The cast keeps the low 32 bits, which makes the wrap-around.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

ClockSource SetClockSource(ClockSource source)
{
    const ClockSource previous = g_source;
    g_source = source;
    return previous;
}

}  // namespace platform
