// The program's own compressed file format, recognised by "HF" at bytes 8-9
// of its 24-byte header: a series of stored or prefix-coded blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/file.h"

struct HfFileHeader {
    uint32_t totalSize;     // header plus all blocks, in bytes
    uint32_t unpackedSize;  // bytes the blocks produce
    char magic[2];          // "HF"
    uint8_t unused[14];
};
static_assert(sizeof(HfFileHeader) == 24, "the compressed-file header is 24 bytes");

// True when bytes 8-9 of the 24 header bytes are "HF".
bool IsHfHeader(const void* header);

// Unpacks a packed image (header and blocks, packedSize bytes in memory) into
// a new memory block of the unpacked size; null when it is malformed.
void* UnpackHf(const void* packed, size_t packedSize);

// The same into the caller's buffer of at least the unpacked size; returns
// buffer, or null when the image is malformed (the buffer stays the caller's).
void* UnpackHfInto(const void* packed, size_t packedSize, void* buffer);

// Reads 24 bytes of an open file, tests them and seeks back to the file's start.
bool ProbeHfFile(platform::CFile& file);

// Tests the first 24 bytes of a resource in place.
bool ProbeHfResource(const void* data, size_t size);
