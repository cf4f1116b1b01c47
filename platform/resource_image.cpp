#include "platform/internal/resource_image.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <cstring>

#include "platform/resources.h"

namespace platform::detail {

namespace {

// A packed bitmap of 8 or 24 bits per pixel; with transparentZero, colour
// index 0 of an 8-bit one is left transparent.
QImage PackedBitmapImage(const uint8_t* bytes, size_t size, bool transparentZero)
{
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
    if (width <= 0 || height <= 0 || headerSize < 40 || (bitCount != 8 && bitCount != 24)) return QImage();
    int colours = bitCount == 8 ? read32(32) : 0;
    if (bitCount == 8 && (colours <= 0 || colours > 256)) colours = 256;
    const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bitCount / 8) + 3) & ~size_t{3};
    const size_t pixelsAt = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 4;
    if (pixelsAt + stride * static_cast<size_t>(height) > size) return QImage();
    const bool alpha = transparentZero && bitCount == 8;
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int sourceRow = rawHeight < 0 ? y : height - 1 - y;
        const uint8_t* row = bytes + pixelsAt + stride * static_cast<size_t>(sourceRow);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bitCount == 8) {
                const int index = row[x] < colours ? row[x] : 0;
                const uint8_t* c = bytes + headerSize + index * 4;
                out[x] = alpha && index == 0 ? qRgba(0, 0, 0, 0) : qRgb(c[2], c[1], c[0]);
            } else {
                out[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            }
        }
    }
    return image;
}

}  // namespace

QImage BitmapResourceImage(UINT id)
{
    size_t size = 0;
    const auto* bytes = static_cast<const uint8_t*>(FindResource(id, ResourceType::Bitmap, &size));
    return PackedBitmapImage(bytes, size, false);
}

QIcon IconResource(UINT id)
{
    size_t size = 0;
    const auto* bytes = static_cast<const uint8_t*>(FindResource(id, ResourceType::Icon, &size));
    const QImage image = PackedBitmapImage(bytes, size, true);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

bool CursorResource(UINT id, QCursor* cursor)
{
    size_t size = 0;
    const auto* bytes = static_cast<const uint8_t*>(FindResource(id, ResourceType::Cursor, &size));
    if (!bytes || size < 4) return false;
    const QImage image = PackedBitmapImage(bytes + 4, size - 4, true);
    if (image.isNull()) return false;
    const int hotX = bytes[0] | (bytes[1] << 8);
    const int hotY = bytes[2] | (bytes[3] << 8);
    *cursor = QCursor(QPixmap::fromImage(image), hotX, hotY);
    return true;
}

}  // namespace platform::detail
