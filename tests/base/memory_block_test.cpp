/*
 * Checks that new bytes are zero after allocating and after growing, and that growing keeps the
 * old ones.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/memory_block.h"

TEST(MemoryBlock, ZeroedAndGrowable)
{
    auto* block = static_cast<unsigned char*>(AllocBlock(24));
    for (int i = 0; i < 24; ++i) ASSERT_EQ(block[i], 0);
    std::memset(block, 0xAB, 24);
    block = static_cast<unsigned char*>(ResizeBlock(block, 4096));
    EXPECT_EQ(block[23], 0xAB);
    EXPECT_EQ(BlockSize(block), 4096u);
    for (int i = 24; i < 4096; ++i) ASSERT_EQ(block[i], 0);
    FreeBlock(block);
    FreeBlock(nullptr);
}

TEST(MemoryBlockDeathTest, RunningOutEndsTheProgram)
{
    // No system can grant half of the size_t range, so the program exits with code 1.
    EXPECT_EXIT(AllocBlock(static_cast<size_t>(-1) / 2), testing::ExitedWithCode(1), "");
}
