// The mix of the playing sound buffers into an output's samples: every voice
// resampled to the output's rate, panned and attenuated, clipped, in 16-bit
// or float samples of one or more channels.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/wave_format.h"
#include "platform/win_types.h"

namespace platform {

// One buffer's samples and play state. Every field but onEnd is guarded by
// the lock of the output the voice plays on.
struct SoundVoice {
    PCMWAVEFORMAT format{};
    std::vector<uint8_t> samples;
    DWORD frames = 0;
    double position = 0;  // in frames
    DWORD frequency = 0;
    int32_t volume = 0, pan = 0;
    float left = 1, right = 1;
    bool playing = false, loop = false;
    std::atomic<unsigned> generation{0};  // counts plays, stops and ends, so a late end is known
    std::function<void()> onEnd;          // interface thread only

    void UpdateGains();
};

struct MixFormat {
    int rate = 22050;
    int channels = 2;
    bool isFloat = false;  // else 16-bit
    int BytesPerFrame() const { return channels * (isFloat ? 4 : 2); }
};

class SoundMix {
public:
    // How a block is made. Silence: frames while nothing plays are written
    // as silence (else a block is empty when nothing plays). Stop at end: a
    // block ends where a play that doesn't loop reaches its end, so that a
    // sound started on its notification follows it without a gap.
    struct Options {
        bool silence = true;
        bool stopAtEnd = false;
    };
    // What a block holds.
    struct Block {
        int64_t frames = 0;   // written
        bool sounding = false;  // a voice played in it
        bool ended = false;     // a voice reached its end in it
    };

    // onEnd: called (under the lock) for each voice whose play reached its end.
    SoundMix(MixFormat format, Options options, std::function<void(const std::shared_ptr<SoundVoice>&)> onEnd);

    // Mixes the playing voices into at most maxFrames frames of data.
    Block Mix(const std::vector<std::shared_ptr<SoundVoice>>& voices, char* data, int64_t maxFrames);

    // Frames of silence written in a row.
    int64_t SilentFrames() const { return m_silentFrames; }
    const MixFormat& Format() const { return m_format; }

private:
    // The voice's frames per output frame.
    double Step(const SoundVoice& voice) const;
    // Adds the voice to the first frames of the mix, ending its play where
    // it reaches its end.
    void MixVoice(const std::shared_ptr<SoundVoice>& voice, int64_t frames);

    MixFormat m_format;
    Options m_options;
    std::function<void(const std::shared_ptr<SoundVoice>&)> m_onEnd;
    std::vector<float> m_mix;
    int64_t m_silentFrames = 0;
};

}  // namespace platform
