/*
 * Loads whole files into memory blocks. The string-id and path forms narrow down to the open-file
 * form, which probes for the compressed format and then either unpacks or reads the bytes as they
 * stand. Failures come back as null, and a block allocated here is freed before a failed read
 * returns.
 */
#include "base/file_block.h"

#include <cstdint>
#include <cstring>

#include "base/hf_format.h"
#include "base/memory_block.h"
#include "platform/cstring.h"
#include "platform/file.h"

namespace {

// The whole file, from its start, in a new block.
void* ReadPlainFile(platform::CFile& file)
{
    const int64_t length = file.GetLength();
    // The length counts from offset 0, so the position is rewound first, wherever the probe left
    // it.
    if (length < 0 || file.Seek(0, platform::CFile::begin) != 0) return nullptr;
    void* block = AllocBlock(static_cast<size_t>(length));
    if (file.Read(block, static_cast<size_t>(length)) != length) {
        FreeBlock(block);
        return nullptr;
    }
    return block;
}

}  // namespace

void* LoadFileBlock(const char* path, void* buffer, size_t bufferSize)
{
    platform::CFile file;
    if (!file.Open(path, platform::CFile::modeRead)) return nullptr;
    return LoadFileBlock(file, buffer, bufferSize);
}

void* LoadFileBlock(platform::CFile& file, void* buffer, size_t bufferSize)
{
    if (ProbeHfFile(file)) return UnpackOpenFile(file, buffer, bufferSize);
    return ReadPlainFile(file);
}

void* LoadFileBlockByName(const char* path) { return LoadFileBlock(path, nullptr); }

void* LoadFileBlockById(unsigned id)
{
    CString path;
    if (!path.LoadString(id)) return nullptr;
    return LoadFileBlockByName(path);
}

void* UnpackOpenFile(platform::CFile& file, void* buffer, size_t bufferSize)
{
    // Kept for seeking back when the header doesn't match, and for measuring what is left of the
    // file.
    const int64_t start = file.GetPosition();
    if (start < 0) return nullptr;
    uint8_t header[sizeof(HfFileHeader)];
    if (file.Read(header, sizeof header) != static_cast<long>(sizeof header) || !IsHfHeader(header)) {
        file.Seek(start, platform::CFile::begin);
        return nullptr;
    }
    const uint32_t totalSize = ReadHfFileHeader(header).totalSize;
    // A file shorter than its total size is unreadable; testing before
    // allocating keeps a broken header from asking for gigabytes.
    const int64_t length = file.GetLength();
    // With the header at offset 200 of a 1000-byte file, 800 bytes are left, so a total size of
    // 900 is refused. The first test keeps the subtraction for rest from wrapping round.
    if (totalSize < sizeof header || length < 0 || length - start < totalSize) return nullptr;

    auto* packed = static_cast<uint8_t*>(AllocBlock(totalSize));
    std::memcpy(packed, header, sizeof header);
    const size_t rest = totalSize - sizeof header;
    void* result = nullptr;
    if (file.Read(packed + sizeof header, rest) == static_cast<long>(rest))
        result = buffer ? UnpackHfInto(packed, totalSize, buffer, bufferSize) : UnpackHf(packed, totalSize);
    // The packed copy goes whether or not unpacking worked; after a short read result is still
    // null.
    FreeBlock(packed);
    return result;
}
