// Whole-file loading: a file in the compressed format is unpacked on the way,
// any other file is read as it stands. The result is a memory block the caller
// frees with FreeBlock; nothing here shows a message.
#pragma once

#include <cstddef>

#include "platform/file.h"

// Null when the file can't be opened or read, is shorter than its header's
// total size or is malformed. A compressed file is unpacked into buffer when
// one is given (null when it unpacks to more than bufferSize bytes), else into
// a new block; a plain file, or one shorter than 24 bytes, always goes to a
// new block. On a failure the buffer stays the caller's.
void* LoadFileBlock(const char* path, void* buffer, size_t bufferSize = 0);
// The same from a file open at its start.
void* LoadFileBlock(platform::CFile& file, void* buffer, size_t bufferSize = 0);
void* LoadFileBlockByName(const char* path);
// Loads the file named by string-table entry id.
void* LoadFileBlockById(unsigned id);

// Reads 24 bytes at the file's position: without "HF" at bytes 8-9 it seeks
// back and returns null; otherwise it reads the rest of the header's total
// size and unpacks it (into buffer when given, as LoadFileBlock does).
void* UnpackOpenFile(platform::CFile& file, void* buffer, size_t bufferSize = 0);
