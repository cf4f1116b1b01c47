// A DIB section: a top-down bitmap whose pixels the program writes directly.
// 8 bits per pixel with a 256-entry colour table (the game's surfaces), or 32
// bits per pixel of 0x00RRGGBB (a window's picture on a display deeper than
// 8 bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi_types.h"

namespace platform {

class DibSection {
public:
    // A new bitmap of zero pixels; colours (up to 256 entries, the rest black)
    // fill an 8-bit bitmap's colour table. False for a size or bit count the
    // section can't have.
    bool Create(int width, int height, int bitCount, const RGBQUAD* colours = nullptr, int colourCount = 0);
    void Delete();
    bool IsCreated() const { return m_width > 0; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitCount() const { return m_bitCount; }
    // Bytes from one row to the next: rows are padded to 4 bytes.
    int Stride() const { return m_stride; }
    uint8_t* Bits() { return m_bits.data(); }
    const uint8_t* Bits() const { return m_bits.data(); }
    uint8_t* Row(int y) { return m_bits.data() + static_cast<size_t>(y) * static_cast<size_t>(m_stride); }
    const uint8_t* Row(int y) const { return m_bits.data() + static_cast<size_t>(y) * static_cast<size_t>(m_stride); }

    // The colour table of an 8-bit bitmap; the number of entries set or read.
    int SetDIBColorTable(int start, int count, const RGBQUAD* colours);
    int GetDIBColorTable(int start, int count, RGBQUAD* out) const;
    const RGBQUAD* ColorTable() const { return m_colours; }

    // The colour-table index nearest to a colour (least squared distance, the
    // lowest index on a tie), as the display maps a colour onto an 8-bit bitmap.
    uint8_t NearestIndex(int red, int green, int blue) const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_bitCount = 0;
    int m_stride = 0;
    std::vector<uint8_t> m_bits;
    RGBQUAD m_colours[256] = {};
};

}  // namespace platform
