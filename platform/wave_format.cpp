/*
 * Converts between the 44-byte head of a wave file and its fields, and cuts the playable samples
 * out of a file. LoadWaveFile reads a whole file and hands the bytes to ParseWaveFile, which
 * checks the head, then the format, then the length, and fills the caller's format and samples
 * only when all three pass.
 */
#include "platform/wave_format.h"

#include <algorithm>
#include <cstring>

#include "platform/file.h"

namespace platform {

namespace {

// The top byte is widened before its shift: as an int, a byte of 0x80 or more shifted by 24 would
// reach the sign bit.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void Write32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void Write16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

bool ReadWaveHead(const uint8_t (&bytes)[kWaveHeadSize], WaveHead* head)
{
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
    head->riffSize = Read32(bytes + 4);
    head->format.wFormatTag = Read16(bytes + 20);
    head->format.nChannels = Read16(bytes + 22);
    head->format.nSamplesPerSec = Read32(bytes + 24);
    head->format.nAvgBytesPerSec = Read32(bytes + 28);
    head->format.nBlockAlign = Read16(bytes + 32);
    head->format.wBitsPerSample = Read16(bytes + 34);
    head->dataSize = Read32(bytes + 40);
    return true;
}

bool IsPlayableFormat(const PCMWAVEFORMAT& format)
{
    // The block test also keeps nBlockAlign from being 0, which ParseWaveFile divides by: 2
    // channels of 16 bits must give 4.
    return format.wFormatTag == WAVE_FORMAT_PCM && (format.nChannels == 1 || format.nChannels == 2) &&
           (format.wBitsPerSample == 8 || format.wBitsPerSample == 16) && format.nSamplesPerSec >= 1000 &&
           format.nSamplesPerSec <= 100000 && format.nBlockAlign == format.nChannels * format.wBitsPerSample / 8;
}

void WriteWaveHead(const PCMWAVEFORMAT& format, uint32_t dataSize, uint8_t (&bytes)[kWaveHeadSize])
{
    std::memcpy(bytes, "RIFF", 4);
    // The RIFF size leaves out its tag and itself: 44 - 8 = 36 bytes of head, plus the samples.
    Write32(bytes + 4, 36 + dataSize);
    std::memcpy(bytes + 8, "WAVEfmt ", 8);
    Write32(bytes + 16, 16);
    Write16(bytes + 20, format.wFormatTag);
    Write16(bytes + 22, format.nChannels);
    Write32(bytes + 24, format.nSamplesPerSec);
    Write32(bytes + 28, format.nAvgBytesPerSec);
    Write16(bytes + 32, format.nBlockAlign);
    Write16(bytes + 34, format.wBitsPerSample);
    std::memcpy(bytes + 36, "data", 4);
    Write32(bytes + 40, dataSize);
}

WaveError ParseWaveFile(const uint8_t* bytes, size_t size, PCMWAVEFORMAT* format, std::vector<uint8_t>* samples)
{
    WaveHead head;
    uint8_t first[kWaveHeadSize];
    if (size < kWaveHeadSize) return WaveError::NotWave;
    std::memcpy(first, bytes, kWaveHeadSize);
    if (!ReadWaveHead(first, &head)) return WaveError::NotWave;
    if (!IsPlayableFormat(head.format)) return WaveError::Unsupported;
    // A RIFF size under 36 counts as no claim, since the unsigned subtraction would wrap to a huge
    // number.
    const uint64_t claimed = std::max<uint64_t>(head.dataSize, head.riffSize >= 36 ? head.riffSize - 36u : 0u);
    uint64_t count = std::min<uint64_t>(claimed, size - kWaveHeadSize);
    // Drops a broken last frame: with 4-byte frames, 103 bytes become 100, and 3 become 0,
    // reported as NoSamples.
    count -= count % head.format.nBlockAlign;
    if (count == 0) return WaveError::NoSamples;
    *format = head.format;
    samples->assign(bytes + kWaveHeadSize, bytes + kWaveHeadSize + count);
    return WaveError::None;
}

WaveError LoadWaveFile(const char* path, PCMWAVEFORMAT* format, std::vector<uint8_t>* samples)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return WaveError::CantOpen;
    const int64_t length = file.GetLength();
    if (length < 0) return WaveError::CantOpen;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    // A short read fails the whole load instead of giving part of the samples.
    if (file.Read(bytes.data(), bytes.size()) != static_cast<long>(bytes.size())) return WaveError::CantOpen;
    return ParseWaveFile(bytes.data(), bytes.size(), format, samples);
}

}  // namespace platform
