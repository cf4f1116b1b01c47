/*
 * Reads, builds and checks bitmaps kept as one block of header, colour table and pixel rows.
 * ReadDibFile lets ReadDibHeader make the first two parts, then enlarges the block and reads the
 * pixels in behind them. CheckPackedDib puts a block already in memory through the same
 * NormaliseHeader test. That test fills in biClrUsed and biSizeImage, and the size sums made after
 * it rely on both.
 */
#include "base/dib.h"

#include <algorithm>
#include <cstring>

#include "base/memory_block.h"
#include "platform/file.h"
#include "platform/gdi_types.h"
#include "platform/palette.h"

namespace {

// At 32 bits a pixel, a square of this side takes 4294705156 bytes, which still fits the 32-bit
// biSizeImage.
constexpr int32_t kMaxSide = 32767;

// The top byte is made unsigned before the shift, since a value of 128 or more would otherwise
// reach the sign bit of an int.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Checks a header and fills in what it may leave out: the colour count of a
// bitmap of 8 bits or fewer and the image size. False for a header that lies.
bool NormaliseHeader(BITMAPINFOHEADER& h)
{
    // Heights below 1 are refused, so top-down bitmaps, which have a negative height, don't get
    // through.
    if (h.biWidth < 1 || h.biWidth > kMaxSide || h.biHeight < 1 || h.biHeight > kMaxSide) return false;
    switch (h.biBitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
    }
    if (h.biCompression != BI_RGB) return false;
    if (h.biBitCount <= 8) {
        const uint32_t most = 1u << h.biBitCount;
        // Zero stands for a full table, so a 4-bit bitmap gets 16 entries.
        if (h.biClrUsed == 0) h.biClrUsed = most;
        if (h.biClrUsed > most) return false;
    } else if (h.biClrUsed > 256) {
        return false;
    }
    const size_t computed = DibImageBytes(h);
    if (h.biSizeImage == 0) h.biSizeImage = static_cast<uint32_t>(computed);
    // A stated size above the computed one is accepted and kept; a smaller one would leave rows
    // missing.
    return h.biSizeImage >= computed;
}

// Entries are in blue, green, red order, so {0, 0, 128, 0} is dark red.
const platform::RGBQUAD kVgaColours[16] = {
    {0, 0, 0, 0},     {0, 0, 128, 0},   {0, 128, 0, 0},   {0, 128, 128, 0},
    {128, 0, 0, 0},   {128, 0, 128, 0}, {128, 128, 0, 0}, {192, 192, 192, 0},
    {128, 128, 128, 0}, {0, 0, 255, 0}, {0, 255, 0, 0},   {0, 255, 255, 0},
    {255, 0, 0, 0},   {255, 0, 255, 0}, {255, 255, 0, 0}, {255, 255, 255, 0},
};

}  // namespace

int DibColorCount(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0) return static_cast<int>(header.biClrUsed);
    return header.biBitCount <= 8 ? 1 << header.biBitCount : 0;
}

size_t DibImageBytes(const BITMAPINFOHEADER& header)
{
    // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 gives 4 words, or 16 bytes.
    const size_t rowBytes = (static_cast<size_t>(header.biBitCount) * static_cast<size_t>(header.biWidth) + 31) / 32 * 4;
    // The height is widened before it is negated, because the lowest 32-bit value has no positive
    // counterpart.
    return rowBytes * static_cast<size_t>(header.biHeight < 0 ? -static_cast<int64_t>(header.biHeight) : header.biHeight);
}

bool CheckPackedDib(void* dib, size_t size)
{
    if (!dib || size < sizeof(BITMAPINFOHEADER)) return false;
    // Works on a copy, so a rejected block is left unchanged; the completed header is written back
    // only after every check.
    BITMAPINFOHEADER h;
    std::memcpy(&h, dib, sizeof h);
    if (h.biSize != sizeof(BITMAPINFOHEADER) || !NormaliseHeader(h)) return false;
    // An 8-bit picture of 10 by 2 with a full table needs 40 + 1024 + 24 = 1088 bytes.
    if (sizeof h + static_cast<size_t>(DibColorCount(h)) * 4 + h.biSizeImage > size) return false;
    std::memcpy(dib, &h, sizeof h);
    return true;
}

uint8_t* GetDibBits(void* dib)
{
    const auto* h = static_cast<const BITMAPINFOHEADER*>(dib);
    const size_t colours = h->biClrUsed != 0 ? h->biClrUsed : (h->biBitCount <= 8 ? 256 : 0);
    return static_cast<uint8_t*>(dib) + sizeof(BITMAPINFOHEADER) + colours * 4;
}

const uint8_t* GetDibBits(const void* dib) { return GetDibBits(const_cast<void*>(dib)); }

void* ReadDibHeader(platform::CFile& file)
{
    // The bitmap may begin anywhere in the file. The position is kept for stepping back when there
    // is no file header, and as the base for pixelOffset.
    const int64_t start = file.GetPosition();
    uint8_t fileHeader[kBitmapFileHeaderSize];
    bool hasFileHeader = false;
    uint32_t pixelOffset = 0;
    if (file.Read(fileHeader, sizeof fileHeader) == static_cast<long>(sizeof fileHeader) && ReadU16(fileHeader) == kBitmapFileType) {
        hasFileHeader = true;
        pixelOffset = ReadU32(fileHeader + 10);
    } else if (file.Seek(start, platform::CFile::begin) < 0) {
        return nullptr;
    }

    uint8_t raw[sizeof(BITMAPINFOHEADER)] = {};
    const long got = file.Read(raw, sizeof raw);
    // Twelve bytes are enough at this point, because a tiny file with the short header may end
    // before 40; the longer form is checked for its full length below.
    if (got < static_cast<long>(sizeof(BITMAPCOREHEADER))) return nullptr;
    BITMAPINFOHEADER h{};
    const uint32_t headerSize = ReadU32(raw);
    const bool core = headerSize == sizeof(BITMAPCOREHEADER);
    if (core) {
        // The fields not set here stay zero, which means uncompressed, and NormaliseHeader then
        // works out the colour count and image size.
        h.biSize = sizeof(BITMAPINFOHEADER);
        h.biWidth = ReadU16(raw + 4);
        h.biHeight = ReadU16(raw + 6);
        h.biPlanes = ReadU16(raw + 8);
        h.biBitCount = ReadU16(raw + 10);
        // The colour table follows the 12 header bytes.
        if (file.Seek(sizeof(BITMAPCOREHEADER) - got, platform::CFile::current) < 0) return nullptr;
    } else {
        if (headerSize < sizeof(BITMAPINFOHEADER) || got != static_cast<long>(sizeof raw)) return nullptr;
        std::memcpy(&h, raw, sizeof h);
        // A later, longer header: its extra fields are not ours.
        if (headerSize > sizeof h && file.Seek(headerSize - sizeof h, platform::CFile::current) < 0) return nullptr;
        h.biSize = sizeof h;
    }
    // Must come before the allocation: it limits the colour table to 256 entries.
    if (!NormaliseHeader(h)) return nullptr;

    const int colours = DibColorCount(h);
    auto* block = static_cast<uint8_t*>(AllocBlock(sizeof h + static_cast<size_t>(colours) * 4));
    std::memcpy(block, &h, sizeof h);
    auto* table = reinterpret_cast<platform::RGBQUAD*>(block + sizeof h);
    for (int i = 0; i < colours; ++i) {
        uint8_t entry[4] = {};
        // The short header goes with 3-byte colours, the long one with 4-byte colours whose last
        // byte is replaced by 0.
        const long size = core ? 3 : 4;
        if (file.Read(entry, static_cast<size_t>(size)) != size) {
            FreeBlock(block);
            return nullptr;
        }
        table[i] = platform::RGBQUAD{entry[0], entry[1], entry[2], 0};
    }
    // Skips any gap between colour table and pixels. Without a file header, the pixels are taken
    // to follow the table directly.
    if (hasFileHeader && pixelOffset != 0 && file.Seek(start + pixelOffset, platform::CFile::begin) < 0) {
        FreeBlock(block);
        return nullptr;
    }
    return block;
}

void* ReadDibFile(platform::CFile& file)
{
    void* block = ReadDibHeader(file);
    if (!block) return nullptr;
    // A copy, since resizing may move the block and leave a pointer into it invalid.
    const BITMAPINFOHEADER h = *static_cast<const BITMAPINFOHEADER*>(block);
    const int64_t remaining = file.GetLength() - file.GetPosition();
    // Compared with what is left in the file before the block grows, so a false size can't cause a
    // huge allocation.
    if (remaining < static_cast<int64_t>(h.biSizeImage)) {
        FreeBlock(block);
        return nullptr;
    }
    const size_t pixelsAt = sizeof h + static_cast<size_t>(DibColorCount(h)) * 4;
    block = ResizeBlock(block, pixelsAt + h.biSizeImage);
    if (file.Read(static_cast<uint8_t*>(block) + pixelsAt, h.biSizeImage) != static_cast<long>(h.biSizeImage)) {
        FreeBlock(block);
        return nullptr;
    }
    return block;
}

void* CreateBlankDib(int bitCount, int width, int height)
{
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<uint16_t>(bitCount);
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<uint32_t>(((bitCount * width / 8 + 3) & ~3) * height);
    h.biClrUsed = bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
    // Room for 256 colours is reserved at every depth, while biClrUsed states how many are in use.
    auto* block = static_cast<uint8_t*>(AllocBlock(sizeof h + 256 * 4 + h.biSizeImage));
    std::memcpy(block, &h, sizeof h);
    auto* table = reinterpret_cast<platform::RGBQUAD*>(block + sizeof h);
    for (uint32_t i = 0; i < h.biClrUsed; ++i) table[i] = kVgaColours[i % 16];
    return block;
}

int SetDibColorsFromPalette(void* dib, const platform::CPalette* palette, int mode)
{
    if (!dib) return 0;
    const auto* h = static_cast<const BITMAPINFOHEADER*>(dib);
    const int count = static_cast<int>(h->biClrUsed);
    if (count == 0) return 1;
    uint8_t* table = static_cast<uint8_t*>(dib) + sizeof(BITMAPINFOHEADER);
    // Each index takes 2 bytes in place of a 4-byte colour, so only the first half of the table is
    // overwritten and the pixels stay where they are.
    if (mode == 1) {
        auto* indexes = reinterpret_cast<uint16_t*>(table);
        for (int i = 0; i < count; ++i) indexes[i] = static_cast<uint16_t>(i);
        return 1;
    }
    const platform::CPalette& source = palette ? *palette : platform::GetDefaultPalette();
    // Limited by both the table and the palette. With 20 palette entries and 256 colours, entries
    // 20 to 255 keep their old values.
    const int n = std::min({count, source.GetEntryCount(), 256});
    auto* colours = reinterpret_cast<platform::RGBQUAD*>(table);
    for (int i = 0; i < n; ++i) {
        const platform::PALETTEENTRY& e = source.GetEntry(i);
        colours[i] = platform::RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
    }
    return 1;
}
