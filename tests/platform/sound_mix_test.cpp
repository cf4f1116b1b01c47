// The mix of playing voices into an output's blocks: silence or nothing while
// nothing plays, a block that ends with a sound's end so that the next sound
// follows without a gap, volume and pan, resampling, and the ends reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_mix.h"
#include "platform/wave_format.h"
#include "platform/win_types.h"

using namespace platform;

namespace {

// A mono 16-bit voice at the rate given whose samples count up from first.
std::shared_ptr<SoundVoice> Voice(DWORD frames, DWORD rate = 22050, int16_t first = 1)
{
    auto voice = std::make_shared<SoundVoice>();
    voice->format = PCMWAVEFORMAT{WAVE_FORMAT_PCM, 1, rate, rate * 2, 2, 16};
    voice->frames = frames;
    for (DWORD i = 0; i < frames; ++i) {
        const auto sample = static_cast<int16_t>(first + i);
        voice->samples.push_back(static_cast<uint8_t>(sample & 0xFF));
        voice->samples.push_back(static_cast<uint8_t>(sample >> 8 & 0xFF));
    }
    voice->playing = true;
    return voice;
}

// A stereo 16-bit block of frames.
struct Out {
    std::vector<int16_t> samples;
    explicit Out(int64_t frames) : samples(static_cast<size_t>(frames) * 2, -1) {}
    char* data() { return reinterpret_cast<char*>(samples.data()); }
    int16_t Left(int64_t frame) const { return samples[static_cast<size_t>(2 * frame)]; }
    int16_t Right(int64_t frame) const { return samples[static_cast<size_t>(2 * frame + 1)]; }
};

class SoundMixTest : public testing::Test {
protected:
    SoundMix Mixer(SoundMix::Options options)
    {
        return SoundMix(MixFormat{22050, 2, false}, options, [this](const std::shared_ptr<SoundVoice>& v) { ended.push_back(v.get()); });
    }
    static constexpr SoundMix::Options kEffects{true, false};
    static constexpr SoundMix::Options kLong{false, true};
    std::vector<SoundVoice*> ended;
};

TEST_F(SoundMixTest, NothingPlayingIsSilenceForTheEffectsAndNothingForALongOutput)
{
    SoundMix effects = Mixer(kEffects), music = Mixer(kLong);
    std::vector<std::shared_ptr<SoundVoice>> voices{Voice(100)};
    voices[0]->playing = false;
    Out out(50);
    const SoundMix::Block block = effects.Mix(voices, out.data(), 50);
    EXPECT_EQ(block.frames, 50);
    EXPECT_FALSE(block.sounding);
    EXPECT_EQ(out.Left(0), 0);
    EXPECT_EQ(out.Right(49), 0);
    EXPECT_EQ(effects.Mix(voices, out.data(), 50).frames, 50);
    EXPECT_EQ(effects.SilentFrames(), 100);
    EXPECT_EQ(music.Mix(voices, out.data(), 50).frames, 0);
    EXPECT_EQ(music.Mix({}, out.data(), 50).frames, 0);
}

TEST_F(SoundMixTest, ALongOutputsBlockEndsWithTheFirstSoundToEndAndTheOthersGoOnFromThere)
{
    SoundMix music = Mixer(kLong);
    const auto track = Voice(30, 22050, 1000);
    const auto wind = Voice(8, 22050, 100);
    wind->loop = true;
    std::vector<std::shared_ptr<SoundVoice>> voices{wind, track};
    Out out(100);
    const SoundMix::Block first = music.Mix(voices, out.data(), 100);
    EXPECT_EQ(first.frames, 30);
    EXPECT_TRUE(first.ended);
    EXPECT_EQ(ended, std::vector<SoundVoice*>{track.get()});  // reported with its last frame, not a block later
    EXPECT_FALSE(track->playing);
    EXPECT_NEAR(out.Left(29), 1029 + 105, 1);  // the track's last frame over the loop's sixth (29 = 3 * 8 + 5)
    EXPECT_EQ(out.samples[60], -1);       // nothing written past the end
    // The next track follows at once; the loop goes on where it was.
    const auto next = Voice(40, 22050, 2000);
    voices.push_back(next);
    const SoundMix::Block second = music.Mix(voices, out.data(), 100);
    EXPECT_EQ(second.frames, 40);
    EXPECT_NEAR(out.Left(0), 2000 + 106, 1);
    EXPECT_NEAR(out.Left(2), 2002 + 100, 1);
    // Once nothing ends, the whole block.
    EXPECT_EQ(music.Mix(voices, out.data(), 100).frames, 100);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(SoundMixTest, TheEffectsBlockIsWholeWithASoundEndingInsideIt)
{
    SoundMix effects = Mixer(kEffects);
    const auto shortOne = Voice(10);
    Out out(20);
    const SoundMix::Block block = effects.Mix({shortOne}, out.data(), 20);
    EXPECT_EQ(block.frames, 20);
    EXPECT_TRUE(block.ended);
    EXPECT_NEAR(out.Left(9), 10, 1);
    EXPECT_EQ(out.Left(10), 0);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(shortOne->position, 0);  // rewound for its next play
}

TEST_F(SoundMixTest, VolumePanAndRateShapeEachVoice)
{
    SoundMix effects = Mixer(kEffects);
    struct Case {
        int32_t volume, pan;
        DWORD rate;
        int16_t left, right;  // the mix of a voice of steady 10000
    } cases[] = {
        {0, 0, 22050, 10000, 10000},
        {0, DSBPAN_RIGHT, 22050, 0, 10000},
        {0, -2000, 22050, 10000, 1000},   // 20 dB down on the other side
        {-2000, 0, 11025, 1000, 1000},    // half the rate: each sample twice
        {DSBVOLUME_MIN, 0, 22050, 0, 0},
    };
    for (const Case& c : cases) {
        const auto voice = Voice(4, c.rate, 10000);
        for (size_t i = 0; i < voice->samples.size(); i += 2) {
            voice->samples[i] = 10000 & 0xFF;
            voice->samples[i + 1] = 10000 >> 8;
        }
        voice->volume = c.volume;
        voice->pan = c.pan;
        voice->UpdateGains();
        Out out(4);
        effects.Mix({voice}, out.data(), 4);
        EXPECT_NEAR(out.Left(3), c.left, 1) << c.volume << " " << c.pan << " " << c.rate;
        EXPECT_NEAR(out.Right(3), c.right, 1) << c.volume << " " << c.pan << " " << c.rate;
    }
}

}  // namespace
