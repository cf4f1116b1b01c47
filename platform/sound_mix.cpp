#include "platform/sound_mix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

float Attenuation(int32_t hundredthsOfDb)
{
    return hundredthsOfDb >= 0 ? 1.0f : static_cast<float>(std::pow(10.0, std::max(hundredthsOfDb, -10000) / 2000.0));
}

}  // namespace

void SoundVoice::UpdateGains()
{
    const float gain = Attenuation(volume);
    left = gain * Attenuation(pan > 0 ? -pan : 0);
    right = gain * Attenuation(pan < 0 ? pan : 0);
}

float SoundVoice::Sample(DWORD frame, int channel) const
{
    const int c = format.nChannels == 2 ? channel : 0;
    const size_t at = static_cast<size_t>(frame) * format.nBlockAlign;
    if (format.wBitsPerSample == 8) return (samples[at + c] - 128) / 128.0f;
    const uint8_t* p = &samples[at + 2 * c];
    return static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0f;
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
    const int sampleBytes = m_format.isFloat ? 4 : 2;
    for (int64_t i = 0; i < frames; ++i) {
        const float l = m_mix[2 * i], r = m_mix[2 * i + 1];
        for (int c = 0; c < channels; ++c) {
            const float v = std::clamp(channels == 1 ? (l + r) / 2 : c == 0 ? l : c == 1 ? r : 0.0f, -1.0f, 1.0f);
            char* out = data + (i * channels + c) * sampleBytes;
            if (m_format.isFloat) {
                std::memcpy(out, &v, 4);
            } else {
                const auto sample = static_cast<int16_t>(std::lround(v * 32767));
                std::memcpy(out, &sample, 2);
            }
        }
    }
    block.frames = frames;
    return block;
}

double SoundMix::Step(const SoundVoice& voice) const
{
    return static_cast<double>(voice.frequency ? voice.frequency : voice.format.nSamplesPerSec) / m_format.rate;
}

void SoundMix::MixVoice(const std::shared_ptr<SoundVoice>& voice, int64_t frames)
{
    SoundVoice& v = *voice;
    const double step = Step(v);
    const auto end = [&] {
        v.playing = false;
        v.position = 0;
        if (m_onEnd) m_onEnd(voice);
    };
    for (int64_t i = 0; i < frames; ++i) {
        if (v.position >= v.frames) {
            if (!v.loop) return end();
            v.position -= v.frames;
        }
        const auto frame = static_cast<DWORD>(v.position);
        m_mix[2 * i] += v.Sample(frame, 0) * v.left;
        m_mix[2 * i + 1] += v.Sample(frame, 1) * v.right;
        v.position += step;
    }
    if (!v.loop && v.position >= v.frames) end();  // its last frame closed the block
}

}  // namespace platform
