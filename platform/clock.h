// The system's millisecond clock.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the program started, from a clock that never goes back;
// wraps around after 2^32 ms (about 49.7 days), so compare differences.
uint32_t timeGetTime();

// Tests may put a clock of their own in the system clock's place (null
// restores it); returns the previous one.
using ClockSource = uint32_t (*)();
ClockSource SetClockSource(ClockSource source);

}  // namespace platform
