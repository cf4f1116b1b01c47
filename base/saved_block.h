// A manager's block of a saved game: written whole, and read whole before any
// of it is taken, so that a short or failing read leaves the manager as it
// was.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/file.h"

// Writes the block; a failure shows the write-failure box. 1 or 0.
int WriteSavedBlock(platform::CFile& file, const void* block, size_t size);

// Reads exactly size bytes; a short or failing read shows the read-failure
// box. 1 or 0.
int ReadWholeBlock(platform::CFile& file, void* buffer, size_t size);

// Reads the block whole and only then hands it to take (a callable that takes
// the bytes and returns 1, or 0 when it refuses them); its result, or 0 after
// a short or failing read, with nothing handed over.
template <class Take>
int ReadSavedBlock(platform::CFile& file, size_t size, Take&& take)
{
    std::vector<char> block(size);
    if (!ReadWholeBlock(file, block.data(), size)) return 0;
    return take(block.data());
}
