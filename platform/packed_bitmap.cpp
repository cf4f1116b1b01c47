/*
 * Checks a packed bitmap's header against the size of its data, then fills a view whose pointers
 * lead into the caller's bytes. No pixels are copied, so those bytes must outlive the view. A
 * refused bitmap leaves the view untouched.
 */
#include "platform/packed_bitmap.h"

#include <cstring>

namespace platform {

bool ReadPackedBitmap(const void* data, size_t size, PackedBitmapView* out)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes || size < 40) return false;
    auto read32 = [bytes](size_t at) {
        int32_t v;
        std::memcpy(&v, bytes + at, 4);
        return v;
    };
    const int headerSize = read32(0);
    const int width = read32(4);
    const int rawHeight = read32(8);
    const int bitCount = bytes[14] | (bytes[15] << 8);
    // INT32_MIN is refused because the next step negates negative heights, and it has no positive
    // counterpart.
    if (headerSize < 40 || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || (bitCount != 8 && bitCount != 24))
        return false;
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    int colourCount = bitCount == 8 ? read32(32) : 0;
    if (bitCount == 8 && (colourCount <= 0 || colourCount > 256)) colourCount = 256;
    // Rounds each row up to 4 bytes: 5 pixels of 24 bits take 15 bytes, so the stride is 16.
    const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bitCount / 8) + 3) & ~size_t{3};
    const size_t pixelsAt = static_cast<size_t>(headerSize) + static_cast<size_t>(colourCount) * 4;
    // The first test keeps the subtraction from wrapping; dividing avoids a product of stride and
    // height that could overflow.
    if (pixelsAt > size || (size - pixelsAt) / stride < static_cast<size_t>(height)) return false;
    *out = PackedBitmapView{width,          height,   bitCount, colourCount, bytes + headerSize,
                            bytes + pixelsAt, stride, rawHeight > 0};
    return true;
}

}  // namespace platform
