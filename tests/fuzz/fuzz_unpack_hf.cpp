// Unpacking any bytes gives a block or null and stays in bounds; packing any
// bytes and unpacking them gives them back. Beside the raw bytes, the packed
// image with one byte changed and its end cut reaches deep into coded blocks
// quickly.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/hf_encoder.h"
#include "base/hf_format.h"
#include "base/memory_block.h"
#include "fuzz_support.h"

namespace {

// Unpacks a copy of exactly the image's bytes, so that a read behind it is
// caught, into a new block and into a small buffer.
void UnpackAnyhow(const uint8_t* bytes, size_t size)
{
    const std::vector<uint8_t> image(bytes, bytes + size);
    if (void* block = UnpackHf(image.data(), image.size())) {
        if (BlockSize(block) != ReadHfFileHeader(image.data()).unpackedSize) std::abort();
        FreeBlock(block);
    }
    std::vector<uint8_t> buffer(1024);
    void* into = UnpackHfInto(image.data(), image.size(), buffer.data(), buffer.size());
    if (into && into != buffer.data()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UnpackAnyhow(data, size);

    // Bytes 0-1 pick the byte to change, byte 2 its new bits, byte 3 how
    // much of the end to cut; the rest is the data packed (all of an input
    // shorter than that), which unpacks to the same bytes.
    const size_t skip = size < 4 ? 0 : 4;
    std::vector<uint8_t> image = PackHf(data + skip, size - skip);
    void* unpacked = UnpackHf(image.data(), image.size());
    if (!unpacked || BlockSize(unpacked) != size - skip ||
        (size > skip && std::memcmp(unpacked, data + skip, size - skip) != 0))
        std::abort();
    FreeBlock(unpacked);
    if (size < 4) return 0;
    image[(data[0] | data[1] << 8) % image.size()] ^= data[2];
    UnpackAnyhow(image.data(), image.size() - std::min<size_t>(data[3] & 0x0F, image.size()));
    return 0;
}
