// A packed device-independent bitmap as the resources hold it: a header of
// 40 bytes or more, the colour table of an 8-bit bitmap, then the rows,
// each padded to 4 bytes, bottom-up unless the height is negative.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

struct PackedBitmapView {
    int width;
    int height;
    int bitCount;                // 8 or 24
    int colourCount;             // entries of an 8-bit bitmap's table, 0 for 24 bits
    const uint8_t* colours;      // 4 bytes an entry: blue, green, red, 0
    const uint8_t* pixels;
    size_t stride;
    bool bottomUp;

    // Row y counted from the top.
    const uint8_t* Row(int y) const
    {
        return pixels + stride * static_cast<size_t>(bottomUp ? height - 1 - y : y);
    }
};

// Reads the bitmap's layout; false when its header and size don't hold
// together or it is neither 8 nor 24 bits per pixel.
bool ReadPackedBitmap(const void* bytes, size_t size, PackedBitmapView* out);

}  // namespace platform
