// Reading any bytes as a wave file gives an error or a playable format with
// whole sample frames taken from inside the bytes, never more.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/wave_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);  // exactly the bytes, so that a read behind them is caught
    platform::PCMWAVEFORMAT format;
    std::vector<uint8_t> samples;
    if (platform::ParseWaveFile(bytes.data(), bytes.size(), &format, &samples) != platform::WaveError::None) return 0;
    if (!platform::IsPlayableFormat(format) || samples.empty() || samples.size() % format.nBlockAlign != 0 ||
        samples.size() > size - platform::kWaveHeadSize ||
        std::memcmp(samples.data(), data + platform::kWaveHeadSize, samples.size()) != 0)
        std::abort();
    return 0;
}
