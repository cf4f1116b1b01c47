// The generated sounds in the run folder: every effect file the effect table
// names, as long as its longest row, and every track of the music disc, read
// back with the game's own readers; and the generator's output is the same
// bytes every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/effect_table.h"
#include "platform/cd_audio.h"
#include "platform/cd_folder.h"
#include "platform/cstring.h"
#include "platform/wave_format.h"
#include "platform/win_types.h"
#include "tests/support/run_data.h"
#include "tests/support/same_files.h"
#include "tests/support/temp_folder.h"
#include "tools/soundgen/generator.h"
#include "tools/soundgen/music.h"

namespace {

// The member holds the run folder for the length of each test, because the tests open relative
// names such as "cdaudio" and the paths from the string table.
class GameSounds : public testing::Test {
protected:
private:
    testing_support::InRunFolder m_runFolder;
};

TEST_F(GameSounds, EveryEffectIsAPlayableWaveAsLongAsItsLongestRow)
{
    // Several rows can name one file, and in different case, so the key is the lowercased path. A
    // new key starts at 0, and std::max then keeps the longest duration.
    std::map<std::string, int> longest;
    for (const EffectEntry* row = EffectTable; row->id != 0; ++row) {
        CString path;
        ASSERT_TRUE(path.LoadString(static_cast<unsigned>(row->id)));
        std::string key = static_cast<const char*>(path);
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        longest[key] = std::max(longest[key], row->duration);
    }
    for (const auto& [path, ms] : longest) {
        platform::PCMWAVEFORMAT format;
        std::vector<uint8_t> samples;
        ASSERT_EQ(platform::LoadWaveFile(path.c_str(), &format, &samples), platform::WaveError::None) << path;
        EXPECT_EQ(format.nSamplesPerSec, 22050u) << path;
        EXPECT_EQ(format.nChannels, 1u) << path;
        // Durations are in milliseconds, and 22050 samples a second make 22.05 a millisecond: 500
        // ms want 11025 samples, which is 22050 bytes at two bytes each. One sample either way is
        // left for rounding.
        const long expected = std::lround(ms * 22.05);
        EXPECT_NEAR(static_cast<long>(samples.size() / 2), expected, 1) << path;
        // Samples from -8 to 8 have only bytes of 0 to 8 or 248 to 255, so a file with nothing
        // louder counts as silent.
        const bool heard = std::any_of(samples.begin(), samples.end(), [](uint8_t b) { return b > 8 && b < 248; });
        EXPECT_TRUE(heard) << path << " is silent";
    }
}

TEST_F(GameSounds, TheMusicDiscHasEveryTrackTheGamePlays)
{
    platform::CdFolderDriver disc("cdaudio", [] { return nullptr; });
    platform::MCIDEVICEID id = 0;
    ASSERT_EQ(disc.Open(&id), 0u);
    platform::DWORD msf = 0;
    for (int track = 2; track <= 18; ++track) {
        ASSERT_EQ(disc.GetTrackLength(id, track, &msf), 0u) << track;
        // The frames part of the length is dropped, so a track of 60 seconds and some frames still
        // passes.
        const int seconds = platform::MCI_MSF_MINUTE(msf) * 60 + platform::MCI_MSF_SECOND(msf);
        EXPECT_GE(seconds, 15) << track;
        EXPECT_LE(seconds, 60) << track;
    }
    // The tracks just outside 2 to 18 must be refused, which pins both ends of the disc.
    EXPECT_EQ(disc.GetTrackLength(id, 1, &msf), platform::MCIERR_OUTOFRANGE);
    EXPECT_EQ(disc.GetTrackLength(id, 19, &msf), platform::MCIERR_OUTOFRANGE);
}

TEST(ScoreParser, NamesTheLineOfAnError)
{
    soundgen::Score score;
    std::string error;
    // Lengths count quarters of a beat: 4 + 4 + 8 = 16 gives the 4 beats below. The rest takes
    // time but adds no note, so c#4 (61) and bb3 (58) are the only two.
    EXPECT_TRUE(soundgen::ParseScore("# a comment\ntempo 90\npart a flute 0.2\n  c#4:4 r:4 | bb3:8\n", &score, &error));
    ASSERT_EQ(score.parts.size(), 1u);
    EXPECT_EQ(score.parts[0].notes.size(), 2u);
    EXPECT_EQ(score.parts[0].notes[0].midi, 61);
    EXPECT_EQ(score.parts[0].notes[1].midi, 58);
    EXPECT_DOUBLE_EQ(score.parts[0].passBeats, 4.0);
    EXPECT_FALSE(soundgen::ParseScore("tempo 90\npart a kazoo 0.2\n", &score, &error));
    EXPECT_EQ(error, "line 2: unknown instrument kazoo");
    EXPECT_FALSE(soundgen::ParseScore("tempo 90\npart a flute 0.2\n  c4:4 h4:4\n", &score, &error));
    EXPECT_EQ(error, "line 3: not a note: h4:4");
    EXPECT_FALSE(soundgen::ParseScore("tempo 90\nchords pad 0.1 3 C Hm\n", &score, &error));
    EXPECT_EQ(error, "line 2: unknown chord Hm");
}

TEST(SoundGenerator, SameScoresGiveTheSameBytesAndRewriteNothing)
{
    testing_support::TempFolder folder;
    // The folder starts empty, so no file can count as unchanged on the first run.
    const soundgen::Result first = soundgen::GenerateSounds(folder.Path().string(), VG95_SOUNDGEN_SCORES);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.unchanged, 0);
    EXPECT_EQ(testing_support::ExpectSameFilesAs(folder.Path(), testing_support::RunFolder()),
              static_cast<size_t>(first.written));
    // The same folder again: each file is already there with the same bytes, so all must be
    // counted unchanged.
    const soundgen::Result second = soundgen::GenerateSounds(folder.Path().string(), VG95_SOUNDGEN_SCORES);
    EXPECT_EQ(second.written, 0);
    EXPECT_EQ(second.unchanged, first.written);
}

}  // namespace
