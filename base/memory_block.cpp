#include "base/memory_block.h"

#include <cstdlib>
#include <cstring>

#include "platform/fatal_exit.h"
#include "platform/string_table.h"

// Each block keeps its size in front of the bytes handed out, so that it can
// be grown with its new part zeroed.
namespace {

struct BlockHeader {
    size_t size;
    size_t padding;  // keeps the caller's bytes 16-byte aligned
};

BlockHeader* HeaderOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

}  // namespace

void ExitOutOfMemory()
{
    const char* text = platform::FindString(32768);
    platform::FatalAppExit(text ? text : "Out of memory");
}

void* AllocBlock(size_t size)
{
    if (size > static_cast<size_t>(-1) - sizeof(BlockHeader)) ExitOutOfMemory();
    auto* header = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + size));
    if (!header) ExitOutOfMemory();
    header->size = size;
    return header + 1;
}

void* ResizeBlock(void* block, size_t newSize)
{
    if (!block) return AllocBlock(newSize);
    if (newSize > static_cast<size_t>(-1) - sizeof(BlockHeader)) ExitOutOfMemory();
    BlockHeader* header = HeaderOf(block);
    const size_t oldSize = header->size;
    header = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + newSize));
    if (!header) ExitOutOfMemory();
    if (newSize > oldSize) std::memset(reinterpret_cast<char*>(header + 1) + oldSize, 0, newSize - oldSize);
    header->size = newSize;
    return header + 1;
}

size_t BlockSize(const void* block)
{
    return static_cast<const BlockHeader*>(block)[-1].size;
}

void FreeBlock(void* block)
{
    if (block) std::free(HeaderOf(block));
}
