// The mix of one second of sound into 22 050 stereo 16-bit frames, as the
// music's output makes it: one music track alone, and the track with two
// effects of other formats (one resampled) over it; beside memcpy of the
// second's bytes. The mixes' times against memcpy's are printed below the
// table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/sound_mix.h"
#include "platform/wave_format.h"
#include "platform/win_types.h"
#include "ratio_reporter.h"

using namespace platform;

namespace {

constexpr int kRate = 22050;

std::shared_ptr<SoundVoice> Voice(DWORD rate, uint16_t channels, uint16_t bits, DWORD seconds)
{
    auto voice = std::make_shared<SoundVoice>();
    const auto block = static_cast<uint16_t>(channels * bits / 8);
    voice->format = PCMWAVEFORMAT{WAVE_FORMAT_PCM, channels, rate, rate * block, block, bits};
    voice->frames = rate * seconds;
    voice->samples.resize(static_cast<size_t>(voice->frames) * block);
    for (size_t i = 0; i < voice->samples.size(); ++i) voice->samples[i] = static_cast<uint8_t>(i * 37 % 251);
    voice->playing = voice->loop = true;
    voice->pan = -2000;
    voice->UpdateGains();
    return voice;
}

void Mix(benchmark::State& state, const std::vector<std::shared_ptr<SoundVoice>>& voices)
{
    SoundMix mix(MixFormat{kRate, 2, false}, SoundMix::Options{false, true}, nullptr);
    std::vector<char> out(kRate * 4);
    for (auto _ : state) {
        mix.Mix(voices, out.data(), kRate);
        benchmark::ClobberMemory();
    }
}

void BM_Memcpy(benchmark::State& state)
{
    std::vector<char> from(kRate * 4, 5), to(kRate * 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}

void BM_MixMusic(benchmark::State& state) { Mix(state, {Voice(kRate, 1, 16, 30)}); }

void BM_MixMusicAndTwoEffects(benchmark::State& state)
{
    Mix(state, {Voice(kRate, 1, 16, 30), Voice(11025, 1, 8, 2), Voice(kRate, 2, 16, 2)});
}

}  // namespace

BENCHMARK(BM_Memcpy);
BENCHMARK(BM_MixMusic);
BENCHMARK(BM_MixMusicAndTwoEffects);

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, {{"BM_MixMusic", "BM_Memcpy"}, {"BM_MixMusicAndTwoEffects", "BM_Memcpy"}});
}
