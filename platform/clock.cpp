#include "platform/clock.h"

#include <chrono>

namespace platform {

namespace {

const std::chrono::steady_clock::time_point g_programStart = std::chrono::steady_clock::now();

}  // namespace

uint32_t timeGetTime()
{
    const auto elapsed = std::chrono::steady_clock::now() - g_programStart;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace platform
