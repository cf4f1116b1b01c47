/*
 * Turns the playing voices into one block of output samples. Mix settles the block's length,
 * zeroes a float buffer, has MixVoice add each playing voice to it, then converts the sums to the
 * output's format, clipping only at that stage. Each voice's position carries over to the next
 * block. No lock is taken here, so the caller must hold the one guarding the voices.
 */
#include "platform/sound_mix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// Turns hundredths of a decibel into an amplitude factor: -2000 gives 10^-1 = 0.1. Zero and above
// give 1, so nothing is amplified; values below -10000 count as -10000.
float Attenuation(int32_t hundredthsOfDb)
{
    return hundredthsOfDb >= 0 ? 1.0f : static_cast<float>(std::pow(10.0, std::max(hundredthsOfDb, -10000) / 2000.0));
}

// One channel of a frame as -1 .. 1.
template <bool Sixteen>
float Channel(const uint8_t* p)
{
    if constexpr (Sixteen) return static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0f;
    return (p[0] - 128) / 128.0f;
}

// Adds the voice's frames from its position on to mix (interleaved left and
// right) until frames are done or its play ends; returns whether it ended.
template <bool Sixteen, bool Stereo>
bool AddVoice(SoundVoice& v, float* mix, int64_t frames, double step)
{
    const uint8_t* samples = v.samples.data();
    const size_t block = v.format.nBlockAlign;
    const size_t second = Stereo ? (Sixteen ? 2 : 1) : 0;
    for (int64_t i = 0; i < frames; ++i) {
        if (v.position >= v.frames) {
            if (!v.loop) return true;
            // Subtracting keeps the fraction, so a loop stays in step: position 100.5 of 100
            // frames goes on at 0.5.
            v.position -= v.frames;
        }
        // The fraction is dropped, not interpolated: at a step of 0.5 each source frame is heard
        // twice.
        const uint8_t* p = samples + static_cast<size_t>(v.position) * block;
        mix[2 * i] += Channel<Sixteen>(p) * v.left;
        mix[2 * i + 1] += Channel<Sixteen>(p + second) * v.right;
        v.position += step;
    }
    return !v.loop && v.position >= v.frames;  // its last frame closed the block
}

// A sample of the mix, clipped, as a 16-bit sample rounded half away from zero.
int16_t Sample16(float v)
{
    const float clipped = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    // The cast truncates toward zero, hence a half with the value's own sign: -0.5 scales to
    // -16383.5 and becomes -16384.
    return static_cast<int16_t>(clipped + (clipped < 0 ? -0.5f : 0.5f));
}

}  // namespace

// Must run after volume or pan changes, as mixing reads only left and right. Pan turns down the
// opposite side: 1000 leaves right at gain and left at about 0.316 of it.
void SoundVoice::UpdateGains()
{
    const float gain = Attenuation(volume);
    left = gain * Attenuation(pan > 0 ? -pan : 0);
    right = gain * Attenuation(pan < 0 ? pan : 0);
}

SoundMix::SoundMix(MixFormat format, Options options, std::function<void(const std::shared_ptr<SoundVoice>&)> onEnd)
    : m_format(format), m_options(options), m_onEnd(std::move(onEnd))
{
}

SoundMix::Block SoundMix::Mix(const std::vector<std::shared_ptr<SoundVoice>>& voices, char* data, int64_t maxFrames)
{
    Block block;
    const bool anyPlaying = std::any_of(voices.begin(), voices.end(), [](const auto& v) { return v->playing; });
    if (!anyPlaying && !m_options.silence) return block;
    int64_t frames = std::max<int64_t>(maxFrames, 0);
    if (m_options.stopAtEnd) {
        // The block ends with the first play to end, counted as MixVoice steps.
        for (const auto& voice : voices) {
            if (!voice->playing || voice->loop) continue;
            const double step = Step(*voice);
            double position = voice->position;
            int64_t i = 0;
            // Adds step by step instead of dividing, so that rounding matches AddVoice. Each voice
            // can only shorten frames, which leaves the earliest end: 100 source frames at step
            // 0.5 allow 200.
            while (i < frames && position < voice->frames) {
                position += step;
                ++i;
            }
            frames = i;
        }
    }
    m_mix.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (const auto& voice : voices) {
        if (!voice->playing) continue;
        block.sounding = true;
        MixVoice(voice, frames);
        if (!voice->playing) block.ended = true;
    }
    m_silentFrames = block.sounding ? 0 : m_silentFrames + frames;
    const int channels = m_format.channels;
    if (channels == 2 && !m_format.isFloat) {
        for (int64_t i = 0; i < 2 * frames; ++i) {
            const int16_t sample = Sample16(m_mix[i]);
            std::memcpy(data + 2 * i, &sample, 2);
        }
    } else {
        const int sampleBytes = m_format.isFloat ? 4 : 2;
        for (int64_t i = 0; i < frames; ++i) {
            const float l = m_mix[2 * i], r = m_mix[2 * i + 1];
            for (int c = 0; c < channels; ++c) {
                // A single channel gets the mean of both sides; channels past the second stay
                // silent.
                const float v = channels == 1 ? (l + r) / 2 : c == 0 ? l : c == 1 ? r : 0.0f;
                char* out = data + (i * channels + c) * sampleBytes;
                if (m_format.isFloat) {
                    const float clipped = std::clamp(v, -1.0f, 1.0f);
                    std::memcpy(out, &clipped, 4);
                } else {
                    const int16_t sample = Sample16(v);
                    std::memcpy(out, &sample, 2);
                }
            }
        }
    }
    block.frames = frames;
    return block;
}

double SoundMix::Step(const SoundVoice& voice) const
{
    // A frequency of 0 means the format's own rate; 44100 into an output of 22050 gives 2.
    return static_cast<double>(voice.frequency ? voice.frequency : voice.format.nSamplesPerSec) / m_format.rate;
}

void SoundMix::MixVoice(const std::shared_ptr<SoundVoice>& voice, int64_t frames)
{
    SoundVoice& v = *voice;
    const double step = Step(v);
    const bool sixteen = v.format.wBitsPerSample != 8, stereo = v.format.nChannels == 2;
    float* mix = m_mix.data();
    const bool ended = sixteen ? (stereo ? AddVoice<true, true>(v, mix, frames, step) : AddVoice<true, false>(v, mix, frames, step))
                               : (stereo ? AddVoice<false, true>(v, mix, frames, step) : AddVoice<false, false>(v, mix, frames, step));
    if (!ended) return;
    v.playing = false;
    // Rewound before the callback, so the next play starts at the beginning. The callback runs
    // while Mix iterates over voices, so it must not add or remove entries there.
    v.position = 0;
    if (m_onEnd) m_onEnd(voice);
}

}  // namespace platform
