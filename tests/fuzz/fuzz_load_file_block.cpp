// Loading a file of any bytes gives a block or null and stays in bounds, with
// and without a caller's buffer. Beside the raw bytes, a packed file with one
// byte changed and its end cut tests the loader on files close to good ones.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/file_block.h"
#include "base/hf_encoder.h"
#include "base/memory_block.h"

namespace {

void LoadAnyhow(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/vg95_fuzz_load_" + std::to_string(::getpid()) + ".bin";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();

    if (void* block = LoadFileBlockByName(path.c_str())) FreeBlock(block);
    std::vector<uint8_t> buffer(1024);
    void* block = LoadFileBlock(path.c_str(), buffer.data(), buffer.size());
    if (block && block != buffer.data()) FreeBlock(block);
    ::unlink(path.c_str());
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
