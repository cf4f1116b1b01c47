// The program's own compressed file format, recognised by "HF" at bytes 8-9
// of its 24-byte header: a series of stored or prefix-coded blocks.
//
// Every block starts with HfBlock. Data bit count 0: a stored block, N raw
// bytes follow. Otherwise a coded block producing N bytes: 256 code lengths
// (one byte per byte value, 0 when the value doesn't occur), then the code
// bits of every occurring value in value order, then B data bits; both bit
// sections start on a fresh byte and are packed most significant bit first.
// B only places the next block: the codes of the N bytes are read on past B's
// bytes when they need to, as far as the image goes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file.h"

struct HfFileHeader {
    uint32_t totalSize;     // header plus all blocks, in bytes
    uint32_t unpackedSize;  // bytes the blocks produce
    char magic[2];          // "HF"
    uint8_t unused[14];
};
static_assert(sizeof(HfFileHeader) == 24, "the compressed-file header is 24 bytes");
static_assert(offsetof(HfFileHeader, magic) == 8, "the format is recognised by bytes 8-9");

struct HfBlock {
    uint32_t dataBitCount;  // B: 0 for a stored block
    uint32_t count;         // N: bytes the block produces
};
static_assert(sizeof(HfBlock) == 8, "a block header is 8 bytes");

// Byte count of the code-length table of a coded block.
constexpr size_t kHfCodeLengthCount = 256;

// True when bytes 8-9 of the 24 header bytes are "HF".
bool IsHfHeader(const void* header);

// The 24 header bytes as a record, sizes read little-endian.
HfFileHeader ReadHfFileHeader(const void* header);

// Unpacks a packed image (header and blocks, packedSize bytes in memory) into
// a new memory block of the unpacked size; null when it is malformed. Nothing
// beyond min(packedSize, the header's total size) is read.
void* UnpackHf(const void* packed, size_t packedSize);

// The same into the caller's buffer of bufferSize bytes; returns buffer, or
// null when the image is malformed or unpacks to more than bufferSize bytes
// (the buffer stays the caller's either way).
void* UnpackHfInto(const void* packed, size_t packedSize, void* buffer, size_t bufferSize);

// Reads 24 bytes of an open file, tests them and seeks back to the file's start.
bool ProbeHfFile(platform::CFile& file);

// Tests the first 24 bytes of a resource of size bytes in place.
bool ProbeHfResource(const void* data, size_t size);
