// Colours of the drawing layer in the Windows manner: a COLORREF is either an
// RGB value or, with 0x01 in its top byte, an index into the selected palette.
#pragma once

#include <cstdint>

namespace platform {

using COLORREF = uint32_t;

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr COLORREF PALETTEINDEX(int index) { return 0x01000000u | static_cast<COLORREF>(index & 0xFFFF); }
constexpr bool IsPaletteIndex(COLORREF colour) { return (colour >> 24) == 0x01; }
constexpr int GetRValue(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GetGValue(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// A colour-table entry of a device-independent bitmap.
struct RGBQUAD {
    uint8_t rgbBlue;
    uint8_t rgbGreen;
    uint8_t rgbRed;
    uint8_t rgbReserved;
};
static_assert(sizeof(RGBQUAD) == 4, "a colour-table entry is 4 bytes");

// An entry of a logical palette.
struct PALETTEENTRY {
    uint8_t peRed;
    uint8_t peGreen;
    uint8_t peBlue;
    uint8_t peFlags;
};
static_assert(sizeof(PALETTEENTRY) == 4, "a palette entry is 4 bytes");

enum : uint8_t { PC_RESERVED = 0x01, PC_EXPLICIT = 0x02, PC_NOCOLLAPSE = 0x04 };

}  // namespace platform
