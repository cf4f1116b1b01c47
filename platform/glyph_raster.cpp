/*
 * Turns characters into ink masks for the cell fonts. GetGlyphMask looks a character up by font
 * height and code; on a miss DrawGlyph paints it with Qt into a larger grey image, cuts out the
 * cell and reduces it to 0 and 1. Masks stay in the cache until the program ends.
 */
#include "platform/glyph_raster.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "platform/gdi_constants.h"
#include "platform/internal/qt_gui_app.h"
#include "platform/native_names.h"

namespace platform {

namespace {

GlyphMask DrawGlyph(int fontHeight, const char* character, int length)
{
    GlyphMask mask;
    mask.width = length == 2 ? FullWidthAdvance(fontHeight) : HalfWidthAdvance(fontHeight);
    mask.height = fontHeight;
    mask.ink.assign(static_cast<size_t>(mask.width * mask.height), 0);
    const std::u16string text = Cp950ToShownUtf16(std::string(character, static_cast<size_t>(length)));
    // Control characters and text that converts to nothing give a blank mask that still has its
    // full advance.
    if (text.empty() || text[0] < 0x20) return mask;

    EnsureGuiApplication();
    QFont font(QString::fromLatin1(kInstalledMingFamily));
    font.setPixelSize(fontHeight);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
    const QString glyph = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(font);
    // Room around the cell so that a glyph larger than its cell is cut, not moved.
    const int margin = fontHeight;
    QImage image(mask.width + 2 * margin, mask.height + 2 * margin, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 255));
        const int advance = metrics.horizontalAdvance(glyph);
        // Centres the glyph in its cell: at height 16 a single-byte cell is 8 wide, so an advance
        // of 6 starts at 16 + 1 = 17. A glyph wider than the cell overhangs on both sides.
        const int x = margin + (mask.width - advance) / 2;
        // The face's own ascent and descent are fitted to the cell.
        const int faceHeight = metrics.ascent() + metrics.descent();
        // Scales the ascent to the cell height: with ascent 18 and descent 4 at height 16, the
        // baseline lies 18 * 16 / 22 = 13 rows below the cell's top. The glyph itself is not
        // scaled.
        const int baseline = margin + (faceHeight > 0 ? metrics.ascent() * fontHeight / faceHeight : FontAscent(fontHeight));
        painter.drawText(x, baseline, glyph);
    }
    for (int y = 0; y < mask.height; ++y) {
        // Skips the margin above and to the left, so only the cell's own pixels are read.
        const uchar* row = image.constScanLine(y + margin) + margin;
        for (int x = 0; x < mask.width; ++x) mask.ink[static_cast<size_t>(y * mask.width + x)] = row[x] >= 128 ? 1 : 0;
    }
    return mask;
}

}  // namespace

const GlyphMask& GetGlyphMask(int fontHeight, const char* character, int length)
{
    static std::map<std::pair<int, unsigned>, GlyphMask> cache;
    // The bytes go through unsigned char so that those above 0x7F don't turn negative; 0xA4 0x40
    // becomes 0xA440.
    const unsigned code = length == 2 ? (static_cast<unsigned char>(character[0]) << 8) | static_cast<unsigned char>(character[1])
                                      : static_cast<unsigned char>(character[0]);
    const auto key = std::make_pair(fontHeight, code);
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, DrawGlyph(fontHeight, character, length)).first;
    // Map entries don't move when others are added, so callers may keep the reference.
    return found->second;
}

}  // namespace platform
