/*
 * Pins the numbers the generator gives after a fixed seed and the bounds RandomRange keeps. The
 * seed decides the whole sequence, so each test seeds first.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/random.h"

TEST(Random, SequenceOfTheStandardGenerator)
{
    // The classic sequence after seeding with 1.
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 41);
    EXPECT_EQ(NextRandom(), 18467);
    EXPECT_EQ(NextRandom(), 6334);
}

TEST(Random, RangeBounds)
{
    struct Case {
        int a, b, low, high;
    } cases[] = {
        {3, 3, 3, 3},
        {1, 6, 1, 6},
        {5, 1, 5, 9},  // the offset is added to a even when a is the larger bound
        {-4, -2, -4, -2},
    };
    SeedRandom(12345);
    for (const Case& c : cases) {
        std::set<int> seen;
        // 2000 draws over at most six values make each value turn up, so the size of the set
        // proves that no value is left out.
        for (int i = 0; i < 2000; ++i) {
            const int r = RandomRange(c.a, c.b);
            ASSERT_GE(r, c.low) << c.a << ".." << c.b;
            ASSERT_LE(r, c.high) << c.a << ".." << c.b;
            seen.insert(r);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.a << ".." << c.b;
    }
}

TEST(Random, WideRangesReachOnlyTheirFirst32768Values)
{
    SeedRandom(7);
    // The span asked for is 100001 values, but the result stays within 0 to 32767.
    for (int i = 0; i < 5000; ++i) EXPECT_LT(RandomRange(0, 100000), 32768);
}
