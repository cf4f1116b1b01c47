// Loading a picture file of any bytes gives a packed bitmap or null, and a
// loaded one can be drawn without leaving it. Beside the raw bytes, the data
// behind a 4-byte prefix are also tried as a compressed picture.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/hf_encoder.h"
#include "base/memory_block.h"

namespace {

void LoadAnyhow(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/vg95_fuzz_dib_" + std::to_string(::getpid()) + ".bmp";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
    if (void* dib = LoadDib(path.c_str())) {
        if (!CheckPackedDib(dib, BlockSize(dib))) std::abort();
        CDibSurface surface(64, 48, nullptr, nullptr);
        surface.DrawDib(-7, -5, dib, 0);
        surface.DrawDib(40, 30, dib, -1);
        FreeBlock(dib);
    }
    ::unlink(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LoadAnyhow(data, size);
    if (size < 4) return 0;
    const std::vector<uint8_t> packed = PackHf(data + 4, size - 4);
    LoadAnyhow(packed.data(), packed.size());
    return 0;
}
