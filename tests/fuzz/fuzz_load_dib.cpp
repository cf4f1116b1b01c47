// Loading a picture file of any bytes gives a packed bitmap or null, and a
// loaded one can be drawn without leaving it. Beside the raw bytes, the data
// behind a 4-byte prefix are also tried as a compressed picture. The file is
// read from memory.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/dib.h"
#include "base/dib_surface.h"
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
    if (void* dib = LoadDib(file)) {
        if (!CheckPackedDib(dib, BlockSize(dib))) std::abort();
        CDibSurface surface(64, 48, nullptr, nullptr);
        surface.DrawDib(-7, -5, dib, 0);
        surface.DrawDib(40, 30, dib, -1);
        FreeBlock(dib);
    }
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
