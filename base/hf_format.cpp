#include "base/hf_format.h"

#include <algorithm>
#include <cstring>

#include "base/memory_block.h"

namespace {

constexpr size_t kHeaderSize = sizeof(HfFileHeader);
constexpr size_t kBlockHeaderSize = sizeof(HfBlock);

// Decoding tree entries: kEmpty, an inner node's index (0 and above), or a
// leaf holding byte value + 256 below 0.
constexpr int16_t kEmpty = 0x7fff;
constexpr int kTreeSize = 512;

uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Reads one section most significant bit first; it never reads past end.
class BitReader {
public:
    BitReader(const uint8_t* begin, const uint8_t* end) : m_next(begin), m_end(end) {}

    // False when the section has no bit left.
    bool ReadBit(int& bit)
    {
        if (m_position < 0) {
            if (m_next == m_end) return false;
            m_byte = *m_next++;
            m_position = 7;
        }
        bit = (m_byte >> m_position) & 1;
        --m_position;
        return true;
    }

private:
    const uint8_t* m_next;
    const uint8_t* m_end;
    uint8_t m_byte = 0;
    int m_position = -1;
};

class HfDecoder {
public:
    HfDecoder(const uint8_t* image, size_t limit) : m_image(image), m_limit(limit) {}

    // Decodes the blocks behind the header into output (unpackedSize bytes).
    bool Run(uint8_t* output, uint32_t unpackedSize);

private:
    // The section of length bytes at m_offset, which then moves behind it;
    // false when it runs past the limit.
    bool TakeSection(uint64_t length, const uint8_t*& begin, const uint8_t*& end);
    bool BuildTree(const uint8_t* codeLengths, BitReader& codeBits);
    bool DecodeBlock(BitReader& dataBits, uint8_t* output, uint32_t count) const;

    const uint8_t* m_image;
    size_t m_limit;  // bytes of the image that may be read
    size_t m_offset = kHeaderSize;
    int16_t m_zeroTable[kTreeSize];  // followed on a 0 bit
    int16_t m_oneTable[kTreeSize];   // followed on a 1 bit
};

bool HfDecoder::TakeSection(uint64_t length, const uint8_t*& begin, const uint8_t*& end)
{
    if (length > m_limit - m_offset) return false;
    begin = m_image + m_offset;
    m_offset += static_cast<size_t>(length);
    end = m_image + m_offset;
    return true;
}

bool HfDecoder::BuildTree(const uint8_t* codeLengths, BitReader& codeBits)
{
    std::fill(std::begin(m_zeroTable), std::end(m_zeroTable), kEmpty);
    std::fill(std::begin(m_oneTable), std::end(m_oneTable), kEmpty);
    int nodeCount = 0;
    for (int k = 0; k < 256; ++k) {
        const int length = codeLengths[k];
        int node = 0;
        for (int i = 0; i < length; ++i) {
            int bit;
            if (!codeBits.ReadBit(bit)) return false;
            int16_t& entry = bit ? m_oneTable[node] : m_zeroTable[node];
            const bool last = i == length - 1;
            if (entry == kEmpty) {
                if (last) {
                    entry = static_cast<int16_t>(k - 256);
                } else {
                    if (++nodeCount >= kTreeSize) return false;
                    entry = static_cast<int16_t>(nodeCount);
                    node = nodeCount;
                }
            } else {
                // Ending on an occupied entry collides with another code;
                // passing through a leaf means another code is a prefix.
                if (last || entry < 0) return false;
                node = entry;
            }
        }
    }
    return true;
}

bool HfDecoder::DecodeBlock(BitReader& dataBits, uint8_t* output, uint32_t count) const
{
    for (uint32_t n = 0; n < count; ++n) {
        int node = 0;
        for (;;) {
            int bit;
            if (!dataBits.ReadBit(bit)) return false;
            const int16_t value = bit ? m_oneTable[node] : m_zeroTable[node];
            if (value == kEmpty) return false;
            if (value < 0) {
                output[n] = static_cast<uint8_t>(value + 256);
                break;
            }
            node = value;
        }
    }
    return true;
}

bool HfDecoder::Run(uint8_t* output, uint32_t unpackedSize)
{
    uint32_t produced = 0;
    do {  // the first block is read even when nothing is to be produced
        const uint8_t* begin;
        const uint8_t* end;
        if (!TakeSection(kBlockHeaderSize, begin, end)) return false;
        const uint32_t dataBitCount = ReadU32(begin);
        const uint32_t count = ReadU32(begin + 4);
        if (count > unpackedSize - produced) return false;
        if (dataBitCount == 0) {
            if (!TakeSection(count, begin, end)) return false;
            if (count > 0) std::memcpy(output + produced, begin, count);
        } else {
            const uint8_t* codeLengths;
            if (!TakeSection(kHfCodeLengthCount, codeLengths, end)) return false;
            uint64_t codeBitCount = 0;
            for (size_t k = 0; k < kHfCodeLengthCount; ++k) codeBitCount += codeLengths[k];
            if (!TakeSection((codeBitCount + 7) / 8, begin, end)) return false;
            BitReader codeBits(begin, end);
            if (!BuildTree(codeLengths, codeBits)) return false;
            if (!TakeSection((static_cast<uint64_t>(dataBitCount) + 7) / 8, begin, end)) return false;
            BitReader dataBits(begin, end);
            if (!DecodeBlock(dataBits, output + produced, count)) return false;
        }
        produced += count;
    } while (produced < unpackedSize);
    return true;
}

// Checks the header and gives the sizes that decoding may rely on.
bool ReadHeader(const void* packed, size_t packedSize, uint32_t& unpackedSize, size_t& limit)
{
    if (!packed || packedSize < kHeaderSize || !IsHfHeader(packed)) return false;
    const HfFileHeader header = ReadHfFileHeader(packed);
    if (header.totalSize < kHeaderSize) return false;
    limit = std::min<size_t>(packedSize, header.totalSize);
    unpackedSize = header.unpackedSize;
    // A coded block yields at most eight bytes for each of its data bytes, a
    // stored block one for one: more than that can't come out of the image.
    return unpackedSize <= 8 * static_cast<uint64_t>(limit - kHeaderSize);
}

}  // namespace

bool IsHfHeader(const void* header)
{
    const auto* bytes = static_cast<const uint8_t*>(header);
    return bytes[8] == 'H' && bytes[9] == 'F';
}

HfFileHeader ReadHfFileHeader(const void* header)
{
    HfFileHeader result;
    std::memcpy(&result, header, sizeof result);
    const auto* bytes = static_cast<const uint8_t*>(header);
    result.totalSize = ReadU32(bytes + offsetof(HfFileHeader, totalSize));
    result.unpackedSize = ReadU32(bytes + offsetof(HfFileHeader, unpackedSize));
    return result;
}

void* UnpackHf(const void* packed, size_t packedSize)
{
    uint32_t unpackedSize;
    size_t limit;
    if (!ReadHeader(packed, packedSize, unpackedSize, limit)) return nullptr;
    auto* output = static_cast<uint8_t*>(AllocBlock(unpackedSize));
    HfDecoder decoder(static_cast<const uint8_t*>(packed), limit);
    if (!decoder.Run(output, unpackedSize)) {
        FreeBlock(output);
        return nullptr;
    }
    return output;
}

void* UnpackHfInto(const void* packed, size_t packedSize, void* buffer, size_t bufferSize)
{
    uint32_t unpackedSize;
    size_t limit;
    if (!buffer || !ReadHeader(packed, packedSize, unpackedSize, limit)) return nullptr;
    if (unpackedSize > bufferSize) return nullptr;
    HfDecoder decoder(static_cast<const uint8_t*>(packed), limit);
    return decoder.Run(static_cast<uint8_t*>(buffer), unpackedSize) ? buffer : nullptr;
}

bool ProbeHfFile(platform::CFile& file)
{
    uint8_t header[kHeaderSize];
    const long read = file.Read(header, sizeof header);
    const bool rewound = file.Seek(0, platform::CFile::begin) == 0;
    return read == static_cast<long>(sizeof header) && rewound && IsHfHeader(header);
}

bool ProbeHfResource(const void* data, size_t size)
{
    return data && size >= kHeaderSize && IsHfHeader(data);
}
