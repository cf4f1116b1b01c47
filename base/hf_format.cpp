#include "base/hf_format.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/memory_block.h"
#include "platform/file.h"

namespace {

constexpr size_t kHeaderSize = sizeof(HfFileHeader);
constexpr size_t kBlockHeaderSize = sizeof(HfBlock);

// Decoding tree entries: kEmpty, an inner node's index (0 and above), or a
// leaf holding byte value + 256 below 0.
constexpr int16_t kEmpty = 0x7fff;
constexpr int kTreeSize = 512;

// The data bits are decoded through a table indexed by the next
// kMaxLookupBits bits (fewer when no code is that long). An entry holds the
// bits it accounts for (0: the path meets an empty entry, the data are
// malformed), whether it ends in a leaf, and the leaf's byte value or the
// inner node where the tree walk goes on.
constexpr int kMaxLookupBits = 12;
constexpr uint16_t kLengthMask = 0x0f;
constexpr uint16_t kLeafFlag = 0x10;
constexpr int kPayloadShift = 5;
static_assert(kMaxLookupBits <= kLengthMask, "an entry's length fits its field");
static_assert((kTreeSize - 1) << kPayloadShift <= 0xffff, "a node index fits an entry");

// The same bits looked up for up to two bytes at once: the first byte, the
// second, the bits both take, and how many bytes the entry holds (0 when the
// first code isn't resolved by the table).
constexpr int kPairSecondShift = 8;
constexpr int kPairLengthShift = 16;
constexpr int kPairCountShift = 20;

uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Eight bytes as one number, the first the most significant.
uint64_t ReadU64BigEndian(const uint8_t* p)
{
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | p[i];
    return value;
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

// Reads the data bits most significant first through a 64-bit window, whole
// words at a time where eight bytes remain; it never reads past end. The
// window's unused low bits are 0, so peeking near the end sees 0 bits beyond
// it, which callers check against Available().
class WideBitReader {
public:
    WideBitReader(const uint8_t* begin, const uint8_t* end) : m_next(begin), m_end(end) {}

    // Tops the window up to at least 56 bits, or to every bit left.
    void Refill()
    {
        if (m_end - m_next >= 8) {
            RefillFast();
            return;
        }
        while (m_count <= 56 && m_next != m_end) {
            m_window |= static_cast<uint64_t>(*m_next++) << (56 - m_count);
            m_count += 8;
        }
    }

    // Refill where eight bytes remain (CanRefillFast).
    void RefillFast()
    {
        m_window |= ReadU64BigEndian(m_next) >> m_count;
        m_next += (63 - m_count) >> 3;
        m_count |= 56;
    }

    bool CanRefillFast() const { return m_end - m_next >= 8; }
    int Available() const { return m_count; }
    uint32_t Peek(int bits) const { return static_cast<uint32_t>(m_window >> (64 - bits)); }

    // bits <= Available().
    void Skip(int bits)
    {
        m_window <<= bits;
        m_count -= bits;
    }

private:
    const uint8_t* m_next;
    const uint8_t* m_end;
    uint64_t m_window = 0;
    int m_count = 0;  // bits of the window still to be used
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
    void BuildLookup(int node, int depth, uint32_t prefix);
    void FillLookup(int depth, uint32_t prefix, uint16_t entry);
    void BuildPairs();
    bool DecodeSymbol(WideBitReader& dataBits, uint8_t& symbol) const;
    bool DecodeBlock(WideBitReader& dataBits, uint8_t* output, uint32_t count) const;

    const uint8_t* m_image;
    size_t m_limit;  // bytes of the image that may be read
    size_t m_offset = kHeaderSize;
    int16_t m_zeroTable[kTreeSize];  // followed on a 0 bit
    int16_t m_oneTable[kTreeSize];   // followed on a 1 bit
    int m_lookupBits = 0;
    uint16_t m_lookup[1 << kMaxLookupBits];
    uint32_t m_pairs[1 << kMaxLookupBits];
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
    int longest = 0;
    for (int k = 0; k < 256; ++k) {
        const int length = codeLengths[k];
        longest = std::max(longest, length);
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
    m_lookupBits = std::max(1, std::min(longest, kMaxLookupBits));
    BuildLookup(0, 0, 0);
    BuildPairs();
    return true;
}

// Fills the lookup entries of every path below node, which sits depth bits
// (the bits of prefix) below the root.
void HfDecoder::BuildLookup(int node, int depth, uint32_t prefix)
{
    if (depth == m_lookupBits) {
        FillLookup(depth, prefix, static_cast<uint16_t>(node << kPayloadShift | m_lookupBits));
        return;
    }
    for (int bit = 0; bit < 2; ++bit) {
        const int16_t value = bit ? m_oneTable[node] : m_zeroTable[node];
        const uint32_t next = prefix << 1 | static_cast<uint32_t>(bit);
        if (value == kEmpty)
            FillLookup(depth + 1, next, 0);
        else if (value < 0)
            FillLookup(depth + 1, next, static_cast<uint16_t>((value + 256) << kPayloadShift | kLeafFlag | (depth + 1)));
        else
            BuildLookup(value, depth + 1, next);
    }
}

// Sets every entry whose first depth bits are prefix.
void HfDecoder::FillLookup(int depth, uint32_t prefix, uint16_t entry)
{
    const int shift = m_lookupBits - depth;
    uint16_t* first = m_lookup + (prefix << shift);
    std::fill(first, first + (1u << shift), entry);
}

void HfDecoder::BuildPairs()
{
    const uint32_t mask = (1u << m_lookupBits) - 1;
    for (uint32_t index = 0; index <= mask; ++index) {
        const uint16_t first = m_lookup[index];
        if (!(first & kLeafFlag)) {
            m_pairs[index] = 0;
            continue;
        }
        const int firstLength = first & kLengthMask;
        uint32_t pair = static_cast<uint32_t>(first >> kPayloadShift);
        // The second code must end within the bits this index holds.
        const uint16_t second = m_lookup[(index << firstLength) & mask];
        const int secondLength = second & kLengthMask;
        if ((second & kLeafFlag) && firstLength + secondLength <= m_lookupBits)
            pair |= static_cast<uint32_t>(second >> kPayloadShift) << kPairSecondShift |
                    static_cast<uint32_t>(firstLength + secondLength) << kPairLengthShift | 2u << kPairCountShift;
        else
            pair |= static_cast<uint32_t>(firstLength) << kPairLengthShift | 1u << kPairCountShift;
        m_pairs[index] = pair;
    }
}

// One byte, by the table and then, for a longer code, by the tree.
bool HfDecoder::DecodeSymbol(WideBitReader& dataBits, uint8_t& symbol) const
{
    dataBits.Refill();
    const uint16_t entry = m_lookup[dataBits.Peek(m_lookupBits)];
    const int length = entry & kLengthMask;
    // An empty entry, or a path longer than the bits that are left.
    if (length == 0 || length > dataBits.Available()) return false;
    dataBits.Skip(length);
    if (entry & kLeafFlag) {
        symbol = static_cast<uint8_t>(entry >> kPayloadShift);
        return true;
    }
    int node = entry >> kPayloadShift;
    for (;;) {
        if (dataBits.Available() == 0) {
            dataBits.Refill();
            if (dataBits.Available() == 0) return false;
        }
        const int16_t value = dataBits.Peek(1) ? m_oneTable[node] : m_zeroTable[node];
        dataBits.Skip(1);
        if (value == kEmpty) return false;
        if (value < 0) {
            symbol = static_cast<uint8_t>(value + 256);
            return true;
        }
        node = value;
    }
}

bool HfDecoder::DecodeBlock(WideBitReader& dataBits, uint8_t* output, uint32_t count) const
{
    // Four table lookups take at most 48 bits, and a refill leaves 56; they
    // give at most eight bytes.
    static_assert(4 * kMaxLookupBits <= 56, "four lookups fit one refill");
    uint32_t n = 0;
    while (n < count) {
        // A copy the output can't alias stays in registers.
        WideBitReader bits = dataBits;
        while (count - n >= 8 && bits.CanRefillFast()) {
            bits.RefillFast();
            int i = 0;
            for (; i < 4; ++i) {
                const uint32_t pair = m_pairs[bits.Peek(m_lookupBits)];
                if (pair == 0) break;
                bits.Skip(static_cast<int>(pair >> kPairLengthShift & 0x0f));
                output[n] = static_cast<uint8_t>(pair);
                output[n + 1] = static_cast<uint8_t>(pair >> kPairSecondShift);
                n += pair >> kPairCountShift;
            }
            if (i < 4) break;
        }
        dataBits = bits;
        if (n == count) break;
        if (!DecodeSymbol(dataBits, output[n])) return false;
        ++n;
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
            // B only places the next block: the codes may run on past B's
            // bytes as far as the image goes.
            if (!TakeSection((static_cast<uint64_t>(dataBitCount) + 7) / 8, begin, end)) return false;
            WideBitReader dataBits(begin, m_image + m_limit);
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
