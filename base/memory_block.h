// Zero-filled memory blocks for loaded files, pictures and large tables. The
// caller owns a block and frees it with FreeBlock.
#pragma once

#include <cstddef>

// A new zero-filled block; running out of memory ends the program with
// string 32768, so the result is never null.
void* AllocBlock(size_t size);

// Grows (or shrinks) a block, keeping its bytes; new bytes are zero. Running
// out of memory ends the program as AllocBlock does.
void* ResizeBlock(void* block, size_t newSize);

// The byte count of a block made by AllocBlock, ResizeBlock or a loader.
size_t BlockSize(const void* block);

// Frees a block made by AllocBlock, ResizeBlock or a loader; null is ignored.
void FreeBlock(void* block);

// Ends the program with string 32768.
[[noreturn]] void ExitOutOfMemory();
