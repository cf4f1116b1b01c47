/*
 * Feeds packed images built by hand to UnpackHf and UnpackHfInto and checks both the bytes they
 * give and the damage they refuse. Image puts a row of blocks behind a 24-byte header, and Finish
 * fills in the total size last, when the length is known. A stored block is a zero, a byte count
 * and the bytes; a coded block is a bit count B, a byte count, 256 code lengths, the code bits and
 * the data bits. The encoder takes no part, so a mistake it shared with the decoder would still
 * show here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/hf_format.h"
#include "base/memory_block.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first on any machine: 5000, or 0x1388, becomes 88 13 00 00. The four bytes
// must already exist in out.
void PutU32(Bytes& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void AppendU32(Bytes& out, uint32_t value)
{
    out.resize(out.size() + 4);
    PutU32(out, out.size() - 4, value);
}

// Packs a string of '0' and '1' most significant bit first.
Bytes PackBits(const std::string& bits)
{
    // The size is rounded up to whole bytes and the unused low bits stay 0: "1011" gives the
    // single byte 0xB0.
    Bytes out((bits.size() + 7) / 8, 0);
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i] == '1') out[i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
    return out;
}

// Builds packed images block by block; the total size is the bytes written
// unless a test sets another.
class Image {
public:
    explicit Image(uint32_t unpackedSize) : m_bytes(24, 0)
    {
        // Bytes 0 to 3 stay zero until Finish writes the total size there.
        PutU32(m_bytes, 4, unpackedSize);
        m_bytes[8] = 'H';
        m_bytes[9] = 'F';
    }

    Image& Stored(const Bytes& data)
    {
        // A zero where a coded block has its bit count marks the block as stored.
        AppendU32(m_bytes, 0);
        AppendU32(m_bytes, static_cast<uint32_t>(data.size()));
        m_bytes.insert(m_bytes.end(), data.begin(), data.end());
        return *this;
    }

    // codes: byte value and its code as '0'/'1' text; dataBits the codes of
    // the output in order; B defaults to their exact count, and the data
    // section is padded or cut to B's length.
    Image& Coded(uint32_t count, const std::vector<std::pair<int, std::string>>& codes, const std::string& dataBits,
                 long dataBitCount = -1)
    {
        // B must not come out as 0, which would mark a stored block; that is why the empty coded
        // block among the cases below passes 3.
        const uint32_t bitCount = dataBitCount < 0 ? static_cast<uint32_t>(dataBits.size()) : static_cast<uint32_t>(dataBitCount);
        AppendU32(m_bytes, bitCount);
        AppendU32(m_bytes, count);
        // A value without a code keeps length 0, and the decoder learns from these lengths where
        // each code ends in the code bits.
        Bytes lengths(256, 0);
        for (const auto& code : codes) lengths[code.first] = static_cast<uint8_t>(code.second.size());
        m_bytes.insert(m_bytes.end(), lengths.begin(), lengths.end());
        // The code bits run in value order, whatever order the test gave.
        std::string codeBits;
        for (int k = 0; k < 256; ++k)
            for (const auto& code : codes)
                if (code.first == k) codeBits += code.second;
        // With a = 0, b = 10 and c = 11 the string is 01011, packed as 0x58. The codes follow each
        // other without gaps, but the data bits start on a new byte.
        const Bytes packedCodes = PackBits(codeBits);
        m_bytes.insert(m_bytes.end(), packedCodes.begin(), packedCodes.end());
        Bytes packedData = PackBits(dataBits);
        packedData.resize((bitCount + 7) / 8);  // the section is as long as B says
        m_bytes.insert(m_bytes.end(), packedData.begin(), packedData.end());
        return *this;
    }

    Image& Raw(const Bytes& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    Bytes Finish(long totalSize = -1) const
    {
        Bytes out = m_bytes;
        // Works on a copy, so the image itself keeps its zero total size. A negative argument
        // means the true length; the malformed cases pass a smaller one to cut the image short
        // without removing bytes.
        PutU32(out, 0, totalSize < 0 ? static_cast<uint32_t>(out.size()) : static_cast<uint32_t>(totalSize));
        return out;
    }

private:
    Bytes m_bytes;
};

// The unpacked bytes, or false when UnpackHf gives null.
bool Unpack(const Bytes& packed, Bytes& out, size_t packedSize = static_cast<size_t>(-1))
{
    // The default packedSize is the largest size_t, so min picks the whole image; a smaller one
    // hides the tail from the decoder. When unpacking fails, out keeps its earlier contents.
    void* block = UnpackHf(packed.data(), std::min(packedSize, packed.size()));
    if (!block) return false;
    const auto* bytes = static_cast<const uint8_t*>(block);
    out.assign(bytes, bytes + BlockSize(block));
    FreeBlock(block);
    return true;
}

std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// A code for each of the values 0 to longest: value k (k < longest) is k
// ones and a zero, value longest is longest ones.
std::vector<std::pair<int, std::string>> Ladder(int longest)
{
    std::vector<std::pair<int, std::string>> codes;
    // Ladder(3) gives 0, 10, 110 and 111. The longest code needs no closing zero, since no other
    // code starts with that many ones.
    for (int k = 0; k <= longest; ++k) codes.push_back({k, Repeat("1", k) + (k < longest ? "0" : "")});
    return codes;
}

// count values cycling through the ladder, and their codes.
Bytes LadderBytes(int count, int longest)
{
    Bytes out;
    // Steps of 7 mix short and long codes: with longest 16 the values run 0, 7, 14, 4, 11, 1 and
    // reach all 17 before repeating.
    for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>((i * 7) % (longest + 1)));
    return out;
}

std::string LadderData(int count, int longest)
{
    const auto codes = Ladder(longest);
    std::string bits;
    // Value k sits at index k of the ladder, so the value can serve directly as the index.
    for (uint8_t value : LadderBytes(count, longest)) bits += codes[value].second;
    return bits;
}

}  // namespace

TEST(HfFormat, DecodesWellFormedImages)
{
    const Bytes ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Bytes fiveA(5, 0x41);
    struct Case {
        const char* name;
        Bytes image;
        Bytes expected;
    };
    // B fixes where the next block starts, while the byte count fixes how many codes are read.
    // With B at 17 and two codes used, the data takes three bytes and the next header lies behind
    // them. With B at 8 and nine codes to read, the ninth bit comes from the zero that opens the
    // next block's header, giving a ninth 9, and the stored block is still read from its own
    // start.
    const Case cases[] = {
        {"stored block of 10 bytes", Image(10).Stored(ten).Finish(), ten},
        {"one value with a one-bit code", Image(5).Coded(5, {{0x41, "0"}}, "00000").Finish(), fiveA},
        {"three values", Image(4).Coded(4, {{'c', "11"}, {'a', "0"}, {'b', "10"}}, "0" "10" "11" "0").Finish(),
         Bytes{'a', 'b', 'c', 'a'}},
        {"coded then stored", Image(7).Coded(5, {{0x41, "1"}}, "11111").Stored({1, 2}).Finish(),
         Bytes{0x41, 0x41, 0x41, 0x41, 0x41, 1, 2}},
        {"empty blocks on the way", Image(2).Stored({}).Coded(0, {}, "", 3).Stored({7, 8}).Finish(), Bytes{7, 8}},
        {"unpacked size 0: the first, empty block is read", Image(0).Stored({}).Finish(), Bytes{}},
        {"stops once the size is reached, whatever follows", Image(2).Stored({5, 6}).Raw({0xFF, 0xFF, 0xFF}).Finish(),
         Bytes{5, 6}},
        {"B past the bits used: the next block starts behind B",
         Image(3).Coded(2, {{9, "0"}}, "00", 17).Stored({4}).Finish(), Bytes{9, 9, 4}},
        {"codes running on past B's bytes into the next block's header",
         Image(10).Coded(9, {{9, "0"}, {8, "1"}}, "00000000", 8).Stored({4}).Finish(),
         Bytes{9, 9, 9, 9, 9, 9, 9, 9, 9, 4}},
        {"codes longer than a table lookup, through the tree",
         Image(4).Coded(4, {{1, "1"}, {2, Repeat("0", 19) + "1"}, {3, Repeat("0", 20)}},
                        "1" + Repeat("0", 20) + Repeat("0", 19) + "1" + "1").Finish(),
         Bytes{1, 3, 2, 1}},
        {"codes of every length up to 16 bits, many bytes",
         Image(64).Coded(64, Ladder(16), LadderData(64, 16)).Finish(), LadderBytes(64, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out;
        ASSERT_TRUE(Unpack(c.image, out));
        EXPECT_EQ(out, c.expected);
    }
}

TEST(HfFormat, RejectsMalformedImages)
{
    // Sound in everything but the second letter of the mark, so nothing else can cause the
    // refusal.
    Bytes notHf = Image(10).Stored(Bytes(10, 1)).Finish();
    notHf[9] = 'G';
    struct Case {
        const char* name;
        Bytes image;
    };
    // The size cases miss by little. Five two-bit codes need 10 bits where B and the image give 8;
    // a 100-bit code takes 13 bytes where the total size leaves 12; 800 data bits take 100 bytes
    // where 99 are left. In the last case, a code has at least one bit, so a packed byte can yield
    // no more than eight bytes, and an unpacked size of 0xFFFFFFFF is out of reach for so small an
    // image.
    const Case cases[] = {
        {"not HF", notHf},
        {"colliding one-bit codes", Image(2).Coded(2, {{1, "0"}, {2, "0"}}, "00").Finish()},
        {"a code passing through a shorter one", Image(2).Coded(2, {{1, "0"}, {2, "01"}}, "001").Finish()},
        {"a code ending inside a longer one", Image(2).Coded(2, {{1, "01"}, {2, "0"}}, "010").Finish()},
        {"data reaching an empty entry", Image(2).Coded(2, {{1, "0"}}, "01").Finish()},
        {"no codes at all", Image(1).Coded(1, {}, "0").Finish()},
        {"data bits run out at the end of the image", Image(5).Coded(5, {{1, "00"}, {2, "01"}}, "00010001").Finish()},
        {"no block behind the header", Image(0).Finish()},
        {"first block larger than an unpacked size of 0", Image(0).Stored({1, 2, 3}).Finish()},
        {"stored block larger than what remains", Image(5).Stored({1, 2, 3}).Stored({4, 5, 6}).Finish()},
        {"coded block larger than what remains", Image(4).Coded(5, {{0x41, "0"}}, "00000").Finish()},
        {"blocks ending before the unpacked size", Image(11).Stored(Bytes(10, 1)).Finish()},
        {"stored block past the total size", Image(10).Stored(Bytes(10, 1)).Finish(24 + 8 + 9)},
        {"code lengths past the total size", Image(5).Coded(5, {{0x41, "0"}}, "00000").Finish(24 + 8 + 200)},
        {"code bits past the total size", Image(1).Coded(1, {{0x41, Repeat("0", 100)}}, "", 100).Finish(24 + 8 + 256 + 12)},
        {"data bits past the total size", Image(5).Coded(5, {{0x41, "0"}}, "00000", 800).Finish(24 + 8 + 256 + 1 + 99)},
        {"total size below the header's 24 bytes", Image(10).Stored(Bytes(10, 1)).Finish(23)},
        {"total size of 0", Image(10).Stored(Bytes(10, 1)).Finish(0)},
        {"unpacked size beyond eight bytes per packed byte", Image(0xFFFFFFFF).Coded(16, {{0, "0"}}, Repeat("0", 16)).Finish()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out;
        EXPECT_FALSE(Unpack(c.image, out));
    }
}

TEST(HfFormat, CodeLengthsSummingPastTheImage)
{
    // 0x41 claims a 255-bit code, but the image ends right behind the lengths.
    Bytes image = Image(1).Coded(1, {{0x41, "0"}}, "0").Finish();
    // The length bytes start behind the 24-byte header and the block's two counts, one for each
    // value.
    image[24 + 8 + 0x41] = 255;
    // Four bytes remain behind the lengths, where a 255-bit code needs 32.
    image.resize(24 + 8 + 256 + 4);
    // The header has to agree with the new length, or the total size could be the reason for the
    // refusal.
    PutU32(image, 0, static_cast<uint32_t>(image.size()));
    Bytes out;
    EXPECT_FALSE(Unpack(image, out));
}

TEST(HfFormat, TreeOfAtMost511InnerNodes)
{
    // 255 zeros and a one followed by 254 zeros make 508 inner nodes; a third
    // code branching off the first needs 3 more for 5 bits, 4 more for 6.
    const std::string first = Repeat("0", 255);
    // A length is one byte, so 255 bits is the longest code and one code alone can't fill the
    // tree. Without the root, each of the two passes 254 inner nodes, and they part at the first
    // bit.
    const std::string second = "1" + Repeat("0", 254);
    Bytes out;
    // "01000" shares only its first 0 with the first code. 01, 010 and 0100 become new inner nodes
    // and the last bit is the leaf, so 508 + 3 = 511 still fits; "010000" makes 01000 an inner
    // node too, the 512th.
    ASSERT_TRUE(Unpack(Image(1).Coded(1, {{0, first}, {1, second}, {2, "01000"}}, "01000").Finish(), out));
    EXPECT_EQ(out, Bytes{2});
    EXPECT_FALSE(Unpack(Image(1).Coded(1, {{0, first}, {1, second}, {2, "010000"}}, "010000").Finish(), out));
}

TEST(HfFormat, EveryTruncationFails)
{
    // The three blocks give exactly the 9 bytes promised and the image ends with the last of them,
    // so no byte of its 312 can be spared.
    const Bytes image = Image(9)
                            .Stored({1, 2, 3})
                            .Coded(3, {{'x', "0"}, {'y', "10"}, {'z', "11"}}, "0" "10" "11")
                            .Stored({4, 5, 6})
                            .Finish();
    Bytes out;
    ASSERT_TRUE(Unpack(image, out));
    for (size_t size = 0; size < image.size(); ++size) {
        SCOPED_TRACE(size);
        // Cut in memory, and cut by the header's total size.
        EXPECT_FALSE(Unpack(image, out, size));
        // All the bytes are still in memory here, so the decoder must stop at the total size
        // rather than at the size it was passed.
        Bytes shortTotal = image;
        PutU32(shortTotal, 0, static_cast<uint32_t>(size));
        EXPECT_FALSE(Unpack(shortTotal, out));
    }
}

TEST(HfFormat, UnpackIntoTheCallersBuffer)
{
    const Bytes image = Image(5).Coded(5, {{0x41, "0"}}, "00000").Finish();
    uint8_t buffer[8];
    std::memset(buffer, 0xEE, sizeof buffer);
    // The capacity is 5, just the unpacked size, though the buffer has 8 bytes; the sixth must
    // keep its 0xEE to show that nothing was written past the end.
    EXPECT_EQ(UnpackHfInto(image.data(), image.size(), buffer, 5), buffer);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), "AAAAA\xEE");

    std::memset(buffer, 0xEE, sizeof buffer);
    // One byte too few is refused before anything is written, as the untouched first byte shows.
    EXPECT_EQ(UnpackHfInto(image.data(), image.size(), buffer, 4), nullptr);
    EXPECT_EQ(buffer[0], 0xEE);
    // Both values claim the code 0. The buffer is large enough this time, so the refusal comes
    // from the image, and what the buffer holds afterwards isn't checked.
    const Bytes broken = Image(5).Coded(5, {{0x41, "0"}, {0x42, "0"}}, "00000").Finish();
    EXPECT_EQ(UnpackHfInto(broken.data(), broken.size(), buffer, sizeof buffer), nullptr);
}

TEST(HfFormat, HeaderTests)
{
    const Bytes image = Image(10).Stored(Bytes(10, 1)).Finish();
    EXPECT_TRUE(IsHfHeader(image.data()));
    EXPECT_TRUE(ProbeHfResource(image.data(), 24));
    // A resource must hold the full 24-byte header, even though the mark ends at byte 9.
    // IsHfHeader is given no size, so its caller has to make sure of that.
    EXPECT_FALSE(ProbeHfResource(image.data(), 23));
    EXPECT_EQ(ReadHfFileHeader(image.data()).totalSize, image.size());
    EXPECT_EQ(ReadHfFileHeader(image.data()).unpackedSize, 10u);
    Bytes other = image;
    // The mark is compared exactly, so a small letter doesn't count.
    other[8] = 'h';
    EXPECT_FALSE(IsHfHeader(other.data()));
    EXPECT_FALSE(ProbeHfResource(other.data(), other.size()));
}
