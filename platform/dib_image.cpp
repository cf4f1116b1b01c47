/*
 * Turns a DIB section into a QImage that owns its pixels, or a null image when the section isn't
 * created.
 */
#include "platform/internal/dib_image.h"

#include <QImage>
#include <QList>
#include <QRgb>

#include "platform/dib_section.h"
#include "platform/gdi_types.h"

namespace platform {

QImage DibSectionToImage(const DibSection& section)
{
    if (!section.IsCreated()) return QImage();
    if (section.BitCount() == 32) {
        QImage image(section.Bits(), section.Width(), section.Height(), section.Stride(), QImage::Format_RGB32);
        // The QImage above only borrows the section's memory; the deep copy stays valid after the
        // section is deleted.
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

}  // namespace platform
