/*
 * Turns the bytes of bitmap, icon and cursor resources into Qt images. Each of the three functions
 * looks its bytes up by id with FindResource and hands them to PackedBitmapImage, which decodes
 * them pixel by pixel. A null image from there marks a failure, which each caller passes on in the
 * form of its own result.
 */
#include "platform/internal/resource_image.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRgb>
#include <cstddef>
#include <cstdint>

#include "platform/packed_bitmap.h"
#include "platform/resources.h"

namespace platform::detail {

namespace {

// A packed bitmap of 8 or 24 bits per pixel; with transparentZero, colour
// index 0 of an 8-bit one is left transparent.
QImage PackedBitmapImage(const uint8_t* bytes, size_t size, bool transparentZero)
{
    PackedBitmapView bitmap;
    if (!ReadPackedBitmap(bytes, size, &bitmap)) return QImage();
    const bool alpha = transparentZero && bitmap.bitCount == 8;
    QImage image(bitmap.width, bitmap.height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = bitmap.Row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.bitCount == 8) {
                // An index at or past colourCount is drawn as index 0, so with alpha such a pixel
                // turns transparent too: in a table of 16 colours, 200 becomes 0.
                const int index = row[x] < bitmap.colourCount ? row[x] : 0;
                const uint8_t* c = bitmap.colours + index * 4;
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
    // Without the length test, size - 4 would wrap round to a huge number for a resource shorter
    // than the hot spot.
    if (!bytes || size < 4) return false;
    const QImage image = PackedBitmapImage(bytes + 4, size - 4, true);
    if (image.isNull()) return false;
    // Low byte first: the bytes 5 and 1 give 5 + 256 = 261.
    const int hotX = bytes[0] | (bytes[1] << 8);
    const int hotY = bytes[2] | (bytes[3] << 8);
    *cursor = QCursor(QPixmap::fromImage(image), hotX, hotY);
    return true;
}

}  // namespace platform::detail
