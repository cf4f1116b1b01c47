/*
 * Checks that the millisecond clock advances by at least the length of a real sleep, and that the
 * MMX query follows the processor family of the build.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/clock.h"
#include "platform/cpu.h"

using namespace platform;

TEST(Clock, CountsMillisecondsFromTheStart)
{
    const uint32_t first = timeGetTime();
    EXPECT_LT(first, 10u * 60 * 1000);  // counted from the program's start
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Unsigned subtraction gives the right difference even across a wrap.
    const uint32_t elapsed = timeGetTime() - first;
    EXPECT_GE(elapsed, 30u);
}

TEST(Cpu, ReportsMmxOnX86)
{
#if defined(__i386__) || defined(__x86_64__)
    EXPECT_EQ(HasMMX(), 1);  // every x86-64 processor has MMX
#else
    EXPECT_EQ(HasMMX(), 0);
#endif
}
