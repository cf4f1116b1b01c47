// The wave file reader on good and broken files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/wave_format.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

// A file of the canonical layout: head values as given, then sampleBytes bytes.
std::vector<uint8_t> WaveBytes(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataSize,
                               size_t sampleBytes, uint16_t blockAlign = 0)
{
    // A blockAlign of 0 means the frame size is worked out: 2 channels of 16 bits give 4 bytes,
    // one of 12 bits gives 1. Any other value goes into the head as it is, so that a case can give
    // a wrong one.
    const uint16_t block = blockAlign ? blockAlign : static_cast<uint16_t>(channels * bits / 8);
    const PCMWAVEFORMAT format{tag, channels, rate, rate * block, block, bits};
    uint8_t head[kWaveHeadSize];
    // Only the head hears of dataSize; the bytes that follow number sampleBytes, so a file can
    // claim more or less than it holds.
    WriteWaveHead(format, dataSize, head);
    std::vector<uint8_t> bytes(head, head + kWaveHeadSize);
    // Counting up, the bytes show a read from the wrong offset; after 255 they start again at 0.
    for (size_t i = 0; i < sampleBytes; ++i) bytes.push_back(static_cast<uint8_t>(i));
    return bytes;
}

void SetRiffSize(std::vector<uint8_t>& bytes, uint32_t size)
{
    // The size sits at bytes 4 to 7, after "RIFF", lowest byte first: 76 is stored as 4C 00 00 00.
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<uint8_t>(size >> (8 * i));
}

struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    WaveError error;
    size_t samples;  // bytes read when the file is good
};

TEST(WaveFile, GoodAndBrokenFiles)
{
    // Good files give the bytes that are there, cut to whole frames: of 103 bytes in 4-byte
    // frames, 25 frames or 100 bytes remain. A single byte of a 2-byte frame leaves none, hence
    // NoSamples.
    std::vector<Case> cases = {
        {"16-bit mono", WaveBytes(1, 1, 22050, 16, 200, 200), WaveError::None, 200},
        {"8-bit stereo", WaveBytes(1, 2, 11025, 8, 100, 100), WaveError::None, 100},
        {"a float format", WaveBytes(3, 1, 22050, 32, 64, 64), WaveError::Unsupported, 0},
        {"three channels", WaveBytes(1, 3, 22050, 16, 60, 60), WaveError::Unsupported, 0},
        {"12 bits", WaveBytes(1, 1, 22050, 12, 60, 60), WaveError::Unsupported, 0},
        {"a block that isn't a frame", WaveBytes(1, 2, 22050, 16, 64, 64, 3), WaveError::Unsupported, 0},
        {"no rate", WaveBytes(1, 1, 0, 16, 64, 64), WaveError::Unsupported, 0},
        {"data cut short: what is there, in whole frames", WaveBytes(1, 2, 22050, 16, 4000, 103), WaveError::None, 100},
        {"a data size of 0xFFFFFFFF", WaveBytes(1, 1, 22050, 16, 0xFFFFFFFFu, 50), WaveError::None, 50},
        {"no samples", WaveBytes(1, 1, 22050, 16, 0, 0), WaveError::NoSamples, 0},
        {"one byte of a 16-bit frame", WaveBytes(1, 1, 22050, 16, 1, 1), WaveError::NoSamples, 0},
    };
    Case cut{"shorter than its head", WaveBytes(1, 1, 22050, 16, 8, 8), WaveError::NotWave, 0};
    // Built whole and then cut inside the head, so the format fields may be missing, not just
    // samples.
    cut.bytes.resize(30);
    cases.push_back(cut);
    Case riffLarger{"the RIFF size says more than the data chunk", WaveBytes(1, 1, 22050, 16, 10, 40), WaveError::None, 40};
    // The RIFF size leaves out its own first 8 bytes, so 36 for the rest of the head plus 40 of
    // samples. The data chunk claims only 10, yet all 40 are expected.
    SetRiffSize(riffLarger.bytes, 36 + 40);
    cases.push_back(riffLarger);
    Case notRiff{"no RIFF", WaveBytes(1, 1, 22050, 16, 10, 10), WaveError::NotWave, 0};
    std::memcpy(notRiff.bytes.data(), "RIFX", 4);
    cases.push_back(notRiff);
    Case notWave{"RIFF but not WAVE", WaveBytes(1, 1, 22050, 16, 10, 10), WaveError::NotWave, 0};
    // The form type follows the RIFF id and size, at byte 8. The rest of the head stays valid, so
    // only this can make the file NotWave.
    std::memcpy(notWave.bytes.data() + 8, "AVI ", 4);
    cases.push_back(notWave);

    for (const Case& c : cases) {
        PCMWAVEFORMAT format{};
        std::vector<uint8_t> samples;
        EXPECT_EQ(ParseWaveFile(c.bytes.data(), c.bytes.size(), &format, &samples), c.error) << c.what;
        // For a broken file only the error is checked, not what the outputs hold.
        if (c.error != WaveError::None) continue;
        EXPECT_EQ(samples.size(), c.samples) << c.what;
        EXPECT_TRUE(std::equal(samples.begin(), samples.end(), c.bytes.begin() + kWaveHeadSize)) << c.what;
    }
}

TEST(WaveFile, LoadsByProgramPathWhateverTheCase)
{
    testing_support::TempFolder folder;
    const std::vector<uint8_t> bytes = WaveBytes(1, 1, 22050, 16, 20, 20);
    // Built from iterators, as the bytes contain zeros that would end a C string early.
    folder.WriteFile("res/Door.wav", std::string(bytes.begin(), bytes.end()));
    PCMWAVEFORMAT format{};
    std::vector<uint8_t> samples;
    // The backslash and the capitals both differ from the name on disk, so the load passes only if
    // the path is matched in spite of both.
    EXPECT_EQ(LoadWaveFile("RES\\DOOR.WAV", &format, &samples), WaveError::None);
    EXPECT_EQ(format.nSamplesPerSec, 22050u);
    EXPECT_EQ(samples.size(), 20u);
    EXPECT_EQ(LoadWaveFile("res\\missing.wav", &format, &samples), WaveError::CantOpen);
}

}  // namespace
