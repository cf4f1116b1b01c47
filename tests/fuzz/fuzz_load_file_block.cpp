// Loading a file of any bytes gives a block or null and stays in bounds, with
// and without a caller's buffer. Beside the raw bytes, a packed file with one
// byte changed and its end cut tests the loader on files close to good ones.
// The file is read from memory.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/file_block.h"
#include "base/hf_encoder.h"
#include "base/memory_block.h"
#include "fuzz_support.h"
#include "platform/file.h"

namespace {

// The file is a copy of exactly the bytes, so that a read behind them is
// caught.
void LoadAnyhow(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    platform::CFile file;
    if (!file.OpenMemory(bytes.data(), bytes.size())) return;
    if (void* block = LoadFileBlock(file, nullptr)) FreeBlock(block);
    std::vector<uint8_t> buffer(1024);
    if (file.Seek(0, platform::CFile::begin) != 0) std::abort();
    void* block = LoadFileBlock(file, buffer.data(), buffer.size());
    if (block && block != buffer.data()) FreeBlock(block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LoadAnyhow(data, size);

    // Bytes 0-1 pick the byte to change, byte 2 its new bits, byte 3 how
    // much of the end to cut; the rest is the data packed.
    if (size < 4) return 0;
    std::vector<uint8_t> image = PackHf(data + 4, size - 4);
    image[(data[0] | data[1] << 8) % image.size()] ^= data[2];
    image.resize(image.size() - std::min<size_t>(data[3] & 0x0F, image.size()));
    LoadAnyhow(image.data(), image.size());
    return 0;
}
