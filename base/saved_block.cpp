/*
 * Moves a block between memory and an open file in a single call, turning failure into an error
 * box and 0.
 */
#include "base/saved_block.h"

#include "base/error_boxes.h"
#include "platform/file.h"

int WriteSavedBlock(platform::CFile& file, const void* block, size_t size)
{
    if (file.Write(block, size)) return 1;
    ShowWriteError();
    return 0;
}

int ReadWholeBlock(platform::CFile& file, void* buffer, size_t size)
{
    if (file.Read(buffer, size) == static_cast<long>(size)) return 1;
    ShowReadError();
    return 0;
}
