#include "platform/dib_image.h"

#include <QImage>
#include <cstdint>
#include <cstring>

#include "platform/dib_section.h"
#include "platform/resources.h"

namespace platform {

QImage DibSectionToImage(const DibSection& section)
{
    if (!section.IsCreated()) return QImage();
    if (section.BitCount() == 32) {
        QImage image(section.Bits(), section.Width(), section.Height(), section.Stride(), QImage::Format_RGB32);
        return image.copy();
    }
    QImage image(section.Bits(), section.Width(), section.Height(), section.Stride(), QImage::Format_Indexed8);
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = section.ColorTable()[i];
        table[i] = qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue);
    }
    image.setColorTable(table);
    return image.copy();
}

// An 8-bit or 24-bit packed bitmap resource as an image; null when it is
// something else.
QImage BitmapResourceImage(unsigned id)
{
    size_t size = 0;
    const auto* bytes = static_cast<const uint8_t*>(FindResource(id, ResourceType::Bitmap, &size));
    if (!bytes || size < 40) return QImage();
    auto read32 = [bytes](size_t at) {
        int32_t v;
        std::memcpy(&v, bytes + at, 4);
        return v;
    };
    const int width = read32(4);
    const int rawHeight = read32(8);
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    const int bitCount = bytes[14] | (bytes[15] << 8);
    const int headerSize = read32(0);
    if (width <= 0 || height <= 0 || (bitCount != 8 && bitCount != 24)) return QImage();
    int colours = bitCount == 8 ? read32(32) : 0;
    if (bitCount == 8 && colours == 0) colours = 256;
    const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bitCount / 8) + 3) & ~size_t{3};
    const size_t pixelsAt = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 4;
    if (pixelsAt + stride * static_cast<size_t>(height) > size) return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int sourceRow = rawHeight < 0 ? y : height - 1 - y;
        const uint8_t* row = bytes + pixelsAt + stride * static_cast<size_t>(sourceRow);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bitCount == 8) {
                const uint8_t* c = bytes + headerSize + row[x] * 4;
                out[x] = qRgb(c[2], c[1], c[0]);
            } else {
                out[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            }
        }
    }
    return image;
}

}  // namespace platform
