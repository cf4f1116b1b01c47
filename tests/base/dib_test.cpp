/*
 * Tests how bitmaps from files and resources become one memory block of header, colour table and
 * rows, and how blank ones are made. The helpers build the bytes of each form by hand; the file
 * tests write them to disk through DibFiles, and the resource test hands them to the resource
 * table. A loaded block is compared with the expected bytes or its header fields, then given back
 * with FreeBlock. A bad file gives null and one message box for its name, while a bad or absent
 * resource gives null without a box.
 */
#include "base/dib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/error_boxes.h"
#include "base/hf_encoder.h"
#include "base/memory_block.h"
#include "platform/gdi_types.h"
#include "platform/message_box.h"
#include "platform/palette.h"
#include "platform/resources.h"
#include "tests/support/recording_message_box.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutU16(Bytes& b, unsigned v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
void PutU32(Bytes& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); }

// Rounds a row up to whole groups of 32 bits, as bitmaps need. Six pixels of 8 bits are 48 bits,
// (48 + 31) / 32 = 2 groups, 8 bytes.
int RowBytes(int bitCount, int width) { return (bitCount * width + 31) / 32 * 4; }

// A packed bitmap: 40-byte header, colour table, rows (pixel value = x + 3y + 1).
Bytes PackedDib(int bitCount, int width, int height, int colours, uint32_t clrUsed)
{
    Bytes b;
    PutU32(b, 40); PutU32(b, uint32_t(width)); PutU32(b, uint32_t(height));
    PutU16(b, 1); PutU16(b, unsigned(bitCount)); PutU32(b, 0);
    PutU32(b, uint32_t(RowBytes(bitCount, width) * height));
    PutU32(b, 0); PutU32(b, 0); PutU32(b, clrUsed); PutU32(b, 0);
    for (int i = 0; i < colours; ++i) { b.push_back(uint8_t(i)); b.push_back(uint8_t(255 - i)); b.push_back(uint8_t(i * 3)); b.push_back(0); }
    // The pattern fills the padding at the end of a row too, so comparing whole blocks also checks
    // that padding is kept.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < RowBytes(bitCount, width); ++x) b.push_back(uint8_t(x + 3 * y + 1));
    return b;
}

Bytes WithFileHeader(const Bytes& dib, int colours)
{
    Bytes b;
    // Written low byte first, 0x4D42 becomes the letters BM that open a bitmap file. The last
    // field is where the pixels start: 14 + 40 + 4 * 256 = 1078 with a full colour table.
    PutU16(b, 0x4D42); PutU32(b, uint32_t(14 + dib.size())); PutU32(b, 0);
    PutU32(b, uint32_t(14 + 40 + 4 * colours));
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

// The same picture with the 12-byte core header and 3-byte colours.
Bytes CoreDib(int width, int height)
{
    Bytes b;
    // The core header has 16-bit sizes and no colour count, so the reader has to take 256 from the
    // 8 bits a pixel.
    PutU32(b, 12); PutU16(b, unsigned(width)); PutU16(b, unsigned(height)); PutU16(b, 1); PutU16(b, 8);
    for (int i = 0; i < 256; ++i) { b.push_back(uint8_t(i)); b.push_back(uint8_t(255 - i)); b.push_back(uint8_t(i * 3)); }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < RowBytes(8, width); ++x) b.push_back(uint8_t(x + 3 * y + 1));
    return b;
}

// Notes the name of each file written, so that TearDown can delete it even when an ASSERT ended
// the test early.
class DibFiles : public testing::Test {
protected:
    std::string Write(const char* name, const Bytes& bytes)
    {
        const std::string path = std::string(name);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        written.push_back(path);
        return path;
    }
    void TearDown() override
    {
        // A name written several times is listed several times; the later removals fail and their
        // result is ignored.
        for (const std::string& p : written) std::remove(p.c_str());
    }
    std::vector<std::string> written;
};

Bytes BlockBytes(const void* block) { return Bytes(static_cast<const uint8_t*>(block), static_cast<const uint8_t*>(block) + BlockSize(block)); }

}  // namespace

TEST_F(DibFiles, EveryFormOfOnePictureLoadsToTheSamePackedBitmap)
{
    const Bytes dib = PackedDib(8, 6, 3, 256, 256);
    const Bytes packed = PackHf(dib.data(), dib.size());
    Write("pic_plain.bmp", WithFileHeader(dib, 256));
    Write("pic_bare.bmp", dib);
    Write("pic_core.bmp", CoreDib(6, 3));
    Write("pic_packed.bmh", packed);

    for (const char* name : {"pic_plain.bmp", "pic_bare.bmp", "pic_core.bmp", "pic_packed.bmh"}) {
        void* loaded = LoadDib(name);
        ASSERT_NE(loaded, nullptr) << name;
        EXPECT_EQ(BlockBytes(loaded), dib) << name;
        FreeBlock(loaded);
    }
    // Pixels behind the header and 256 colours, rows padded to 4 bytes.
    void* loaded = LoadDib("pic_plain.bmp");
    EXPECT_EQ(GetDibBits(loaded) - static_cast<uint8_t*>(loaded), 40 + 1024);
    EXPECT_EQ(GetDibBits(loaded)[8], 8 + 3 + 1 - 8);  // row 1, byte 0: x 0 + 3 + 1
    FreeBlock(loaded);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
}

TEST_F(DibFiles, ColourCountsFollowTheBitCount)
{
    struct Case {
        int bitCount;
        int colours;          // entries in the file
        uint32_t clrUsed;     // as the header says
        uint32_t loadedCount; // biClrUsed after loading
    };
    // A count of 0 in the header stands for the full table, 16 colours at 4 bits and 2 at 1 bit. A
    // smaller count such as 20 is kept, and 24 bits have no table.
    const Case cases[] = {{4, 16, 0, 16}, {8, 20, 20, 20}, {24, 0, 0, 0}, {1, 2, 0, 2}};
    for (const Case& c : cases) {
        Write("pic_case.bmp", WithFileHeader(PackedDib(c.bitCount, 5, 2, c.colours, c.clrUsed), c.colours));
        void* loaded = LoadDib("pic_case.bmp");
        ASSERT_NE(loaded, nullptr) << c.bitCount;
        const auto* h = static_cast<const BITMAPINFOHEADER*>(loaded);
        EXPECT_EQ(h->biClrUsed, c.loadedCount) << c.bitCount;
        // For the 8-bit case this is 40 + 80 + 8 * 2 = 136 bytes.
        EXPECT_EQ(BlockSize(loaded), 40 + 4 * c.loadedCount + RowBytes(c.bitCount, 5) * 2) << c.bitCount;
        if (c.bitCount == 24) {
            EXPECT_EQ(GetDibBits(loaded), static_cast<uint8_t*>(loaded) + 40);
        }
        FreeBlock(loaded);
    }
}

TEST_F(DibFiles, BrokenPicturesGiveNullAndNameEachFileOnce)
{
    const Bytes good = PackedDib(8, 8, 4, 256, 256);
    // Changes one field of a good header. The offsets used below are 4 for the width, 8 for the
    // height, 16 for the compression, 20 for the image size and 32 for the colour count.
    auto with = [&](size_t offset, uint32_t value) {
        Bytes b = good;
        std::memcpy(&b[offset], &value, 4);
        return b;
    };
    const Bytes cases[] = {
        Bytes(good.begin(), good.end() - 1),        // a pixel short
        Bytes(good.begin(), good.begin() + 20),     // header cut
        Bytes(good.begin(), good.begin() + 40 + 500),  // colours cut
        with(32, 1000),                             // more colours than 8 bits have
        with(4, 0),                                 // no width
        with(8, 0x7FFFFFFF),                        // an absurd height
        with(16, 1),                                // compressed rows
        with(20, 0x7FFFFFF0),                       // image size far beyond the file
    };
    int n = 0;
    for (const Bytes& b : cases) {
        // Every round writes over the same two names. That is why eight broken pictures in two
        // forms leave only two message boxes.
        Write("pic_bad.bmp", b);
        EXPECT_EQ(LoadDib("pic_bad.bmp"), nullptr) << "case " << n;
        // The broken bytes are compressed properly, so unpacking can succeed and the fault must be
        // found in the bitmap itself.
        const Bytes packed = PackHf(b.data(), b.size());
        Write("pic_bad.bmh", packed);
        EXPECT_EQ(LoadDib("pic_bad.bmh"), nullptr) << "packed case " << n;
        ++n;
    }
    const auto& boxes = testing_support::MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "檔案讀取失敗 = pic_bad.bmp");
    EXPECT_EQ(boxes[1].text, "檔案讀取失敗 = pic_bad.bmh");
    EXPECT_EQ(boxes[1].type, platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);

    // A whole compressed header over a body of noise.
    Bytes noise = PackHf(good.data(), good.size());
    uint32_t state = 12345;
    // The first 24 bytes stay as they were. The fixed starting state gives the same noise in every
    // run, so a failure can be repeated.
    for (size_t i = 24; i < noise.size(); ++i) noise[i] = uint8_t((state = state * 1103515245u + 12345u) >> 24);
    Write("pic_noise.bmh", noise);
    EXPECT_EQ(LoadDib("pic_noise.bmh"), nullptr);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text, "檔案讀取失敗 = pic_noise.bmh");
}

TEST_F(DibFiles, AMissingFileShowsOneErrorBox)
{
    EXPECT_EQ(LoadDib("RES\\NO_SUCH.BMH"), nullptr);
    // Fails like the first call but adds no box, as this name has already been reported.
    EXPECT_EQ(LoadDib("RES\\NO_SUCH.BMH"), nullptr);
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    const auto& box = testing_support::MessageBoxes().boxes[0];
    EXPECT_EQ(box.text, "檔案讀取失敗 = RES\\NO_SUCH.BMH");
    EXPECT_EQ(box.caption, "");
    EXPECT_EQ(box.type, platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}

TEST(DibResources, BitmapsAndCompressedDataLoadAndAMissingOneIsSilent)
{
    // Static, so that the bytes the resource table was given outlast any use of it.
    static const Bytes dib = PackedDib(8, 4, 2, 256, 256);
    static const Bytes packed = PackHf(dib.data(), dib.size());
    static const platform::ResourceEntry entries[] = {
        {300, platform::ResourceType::Bitmap, dib.data(), dib.size()},
        {301, platform::ResourceType::RcData, packed.data(), packed.size()},
        {302, platform::ResourceType::RcData, dib.data(), dib.size()},  // not compressed: not a picture
    };
    platform::InstallResources(entries, 3);
    for (unsigned id : {300u, 301u}) {
        void* loaded = LoadDibFromSource(id, false);
        ASSERT_NE(loaded, nullptr) << id;
        EXPECT_EQ(BlockBytes(loaded), dib);
        FreeBlock(loaded);
    }
    EXPECT_EQ(LoadDib(302u), nullptr);
    EXPECT_EQ(LoadDib(303u), nullptr);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    // Empties the table again, so that these numbers don't reach tests that run later.
    platform::InstallResources(nullptr, 0);
}

TEST(Dib, BlankBitmapsAndTheirColours)
{
    void* dib = CreateBlankDib(8, 10, 3);
    const auto* h = static_cast<const BITMAPINFOHEADER*>(dib);
    // Ten pixels of 8 bits are padded to 12 bytes a row.
    EXPECT_EQ(h->biSizeImage, 12u * 3);
    EXPECT_EQ(h->biClrUsed, 256u);
    const auto* colours = reinterpret_cast<const platform::RGBQUAD*>(h + 1);
    EXPECT_EQ(colours[9].rgbRed, 255);   // red
    EXPECT_EQ(colours[25].rgbRed, 255);  // the 16 repeat
    EXPECT_EQ(colours[15].rgbBlue, 255);
    EXPECT_EQ(GetDibBits(dib)[0], 0);

    platform::PALETTEENTRY entries[2] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    platform::CPalette palette;
    palette.CreatePalette(entries, 2);
    EXPECT_EQ(SetDibColorsFromPalette(dib, &palette, 0), 1);
    EXPECT_EQ(colours[1].rgbRed, 4);
    EXPECT_EQ(colours[1].rgbBlue, 6);
    EXPECT_EQ(colours[2].rgbRed, 0);  // left as it was: dark green's red
    // Without a palette and with 1, the table gets 16-bit palette indexes in place of colours,
    // entry n holding n. That is why it is read as uint16_t below.
    EXPECT_EQ(SetDibColorsFromPalette(dib, nullptr, 1), 1);
    EXPECT_EQ(reinterpret_cast<const uint16_t*>(colours)[7], 7);
    EXPECT_EQ(SetDibColorsFromPalette(nullptr, nullptr, 0), 0);
    FreeBlock(dib);

    void* small = CreateBlankDib(4, 3, 2);
    // Three pixels of 4 bits are 12 bits, which still take a full 4 bytes a row.
    EXPECT_EQ(static_cast<const BITMAPINFOHEADER*>(small)->biSizeImage, 4u * 2);
    EXPECT_EQ(static_cast<const BITMAPINFOHEADER*>(small)->biClrUsed, 16u);
    FreeBlock(small);
}
