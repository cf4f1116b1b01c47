// Packed device-independent bitmaps: the 40-byte information header, its
// colour table and the pixel rows (bottom-up, each padded to 4 bytes), back
// to back in one memory block. Every picture of the game reaches memory in
// this form; the caller frees it with FreeBlock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file.h"
#include "platform/palette.h"

struct BITMAPINFOHEADER {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "the bitmap information header is 40 bytes");
static_assert(offsetof(BITMAPINFOHEADER, biClrUsed) == 32, "biClrUsed sits at byte 32");

// The OS/2 form of the header, rebuilt into the 40-byte form when read.
struct BITMAPCOREHEADER {
    uint32_t bcSize;
    uint16_t bcWidth;
    uint16_t bcHeight;
    uint16_t bcPlanes;
    uint16_t bcBitCount;
};
static_assert(sizeof(BITMAPCOREHEADER) == 12, "the core header is 12 bytes");

enum : uint32_t { BI_RGB = 0 };
constexpr uint16_t kBitmapFileType = 0x4D42;  // "BM"
constexpr size_t kBitmapFileHeaderSize = 14;

// A picture from a file: a compressed picture is unpacked, a Windows bitmap
// (with or without its 14-byte file header) read. A file that can't be
// opened or read (cut short, malformed) gives null and shows
// ShowPictureReadError, once in a run for each file.
void* LoadDib(const char* path);
// The same from a file open at its start, without a message.
void* LoadDib(platform::CFile& file);
// A run-length sprite set from a file, read whole (LoadFileBlock). A file
// that can't be opened or read, or holds nothing, gives null and shows
// ShowPictureReadError, once in a run for each file.
void* LoadSpriteSet(const char* path);
// The sprite set named by string-table entry id.
void* LoadSpriteSetById(unsigned id);
// A picture from the program's resources: a bitmap, or raw data in the
// compressed format. Null, without a message, when there is none.
void* LoadDib(unsigned resourceId);
// The picture named by string-table entry source, or resource source.
void* LoadDibFromSource(unsigned source, bool sourceIsStringId);

// Reads a Windows bitmap from an open file: ReadDibHeader, then the pixels.
// Null when it is short or its header lies about its sizes.
void* ReadDibFile(platform::CFile& file);

// A new block with the 40-byte header and the colour table of a Windows
// bitmap, the file left at its pixel rows; null when the header can't be read
// or describes no picture this program can hold.
void* ReadDibHeader(platform::CFile& file);

// Colour entries of a packed bitmap: biClrUsed, or 2^bit count up to 8 bits.
int DibColorCount(const BITMAPINFOHEADER& header);
// Bytes of pixel rows the header's size asks for.
size_t DibImageBytes(const BITMAPINFOHEADER& header);
// True when size bytes hold the whole packed bitmap they begin with; its
// header then gets its colour count and image size filled in.
bool CheckPackedDib(void* dib, size_t size);

// The pixel rows: behind the header and its colour entries.
uint8_t* GetDibBits(void* dib);
const uint8_t* GetDibBits(const void* dib);

// A new packed bitmap of zero pixels with room for 256 colour entries; 4- and
// 8-bit bitmaps get the 16 standard VGA colours, repeated.
void* CreateBlankDib(int bitCount, int width, int height);

// Mode 1: the colour table becomes the 16-bit index list 0, 1, 2, ...;
// otherwise it takes the palette's first entries (the stock default palette
// when none is given). 0 without a bitmap, else 1.
int SetDibColorsFromPalette(void* dib, const platform::CPalette* palette, int mode);
