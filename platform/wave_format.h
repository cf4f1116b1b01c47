// The RIFF/WAVE file of sound effects and music tracks in its canonical
// layout: a 44-byte head (the "RIFF" chunk, the "WAVE" form, the "fmt "
// chunk of 16 bytes, the "data" chunk's head) followed by the samples.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

enum : uint16_t { WAVE_FORMAT_PCM = 1 };

struct PCMWAVEFORMAT {
    uint16_t wFormatTag;
    uint16_t nChannels;
    uint32_t nSamplesPerSec;
    uint32_t nAvgBytesPerSec;
    uint16_t nBlockAlign;
    uint16_t wBitsPerSample;
};
static_assert(sizeof(PCMWAVEFORMAT) == 16, "the fmt chunk's body");

constexpr uint32_t kWaveHeadSize = 44;

struct WaveHead {
    uint32_t riffSize;  // bytes after the first 8
    PCMWAVEFORMAT format;
    uint32_t dataSize;  // as the data chunk's head says
};

// Reads the 44-byte head; false unless it holds "RIFF" at 0 and "WAVE" at 8.
bool ReadWaveHead(const uint8_t (&bytes)[kWaveHeadSize], WaveHead* head);

// Whether the output can play the format: PCM, one or two channels, 8 or 16
// bits, 1 000 to 100 000 samples per second, a block of channels x bytes.
bool IsPlayableFormat(const PCMWAVEFORMAT& format);

// The 44-byte head of a canonical PCM file of dataSize sample bytes.
void WriteWaveHead(const PCMWAVEFORMAT& format, uint32_t dataSize, uint8_t (&bytes)[kWaveHeadSize]);

}  // namespace platform

#include <vector>

namespace platform {

enum class WaveError {
    None,
    CantOpen,     // the file is missing or can't be read
    NotWave,      // no "RIFF" at 0 and "WAVE" at 8 in a 44-byte head
    Unsupported,  // a format the output can't play
    NoSamples,    // not one whole sample frame after the head
};

// Reads a wave file (program path) in its canonical layout: the head, then as
// many sample bytes as the larger of the data chunk's size and the RIFF size
// less 36 say, but never more than the file holds, in whole frames.
WaveError LoadWaveFile(const char* path, PCMWAVEFORMAT* format, std::vector<uint8_t>* samples);

// The same from a file's bytes in memory.
WaveError ParseWaveFile(const uint8_t* bytes, size_t size, PCMWAVEFORMAT* format, std::vector<uint8_t>* samples);

}  // namespace platform
