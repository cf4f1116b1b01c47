/*
 * Looks up each pixel's palette index in the colour table and lets Qt write the resulting RGB
 * image as PNG.
 */
#include "platform/testing/picture_probe.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>

#include "platform/dib_section.h"
#include "platform/gdi_types.h"

namespace platform_testing {

bool SaveIndexedPicture(const platform::DibSection& picture, const platform::RGBQUAD* colours, const std::string& path)
{
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        const uint8_t* row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            // The table needs an entry for every index the picture uses, up to 256 as indexes are
            // bytes.
            const platform::RGBQUAD& c = colours[row[x]];
            image.setPixel(x, y, qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue));
        }
    }
    return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace platform_testing
