/*
 * Supplies the common drawing kit for interface art. Panels and ornaments are painted in true
 * colour on a Canvas, with colours taken from the shared palette through Ui, and ToInterface then
 * reduces the painting to shared palette indexes. Labels work the other way round: they write
 * indexes straight into an IndexedImage, so they belong after that conversion and are not
 * dithered.
 */
#include "tools/datagen/ui_art.h"

#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "platform/glyph_raster.h"
#include "tools/datagen/art_painter.h"

namespace datagen {

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the fill is what makes the canvas transparent.
    image.fill(Qt::transparent);
    return image;
}

QColor Ui(int index)
{
    // Built on the first call and kept for later ones. The index is not checked.
    static const Palette palette = SharedOnlyPalette();
    return QColor(palette[index].r, palette[index].g, palette[index].b);
}

uint32_t Noise(int x, int y, uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates are fine and the same
    // inputs give the same number on each run.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

void Parchment(QImage& image, const QRect& rect, uint32_t seed)
{
    const QColor base = Ui(kParchment + 2);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // Pixels are written directly, without clipping: rect must lie inside the image, and the
        // image must have 32 bits per pixel.
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const int edge = std::min({x - rect.left(), rect.right() - x, y - rect.top(), rect.bottom() - y});
            // The outermost pixel is darkened by 30, the tenth by 3, and from a distance of 10 on
            // there is no shade.
            const int shade = edge < 10 ? (10 - edge) * 3 : 0;
            const uint32_t n = Noise(x, y, seed);
            // Each pixel varies by -6 to 6; about one in nine blocks of 6 x 3 pixels is a further
            // 8 darker, which gives visible flecks.
            const int grain = static_cast<int>(n % 13) - 6 + ((Noise(x / 6, y / 3, seed + 1) % 9) == 0 ? -8 : 0);
            const int d = grain - shade;
            row[x] = qRgb(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255), std::clamp(base.blue() + d - 2, 0, 255));
        }
    }
}

void WoodFrame(ArtPainter& p, const QRect& rect, int width)
{
    p.save();
    p.setRenderHint(ArtPainter::Antialiasing, false);
    // An outline drawn with a one pixel pen comes out one pixel wider and taller than its
    // rectangle, so shrinking keeps the frame inside rect.
    const QRect r = rect.adjusted(0, 0, -1, -1);
    p.setBrush(Qt::NoBrush);
    // Wood, lighter at its top-left edge.
    for (int i = 0; i < width; ++i) {
        // The frame is a set of nested rings. At width 8, rings 0 and 7 are dark, 1 and 6 gold,
        // and 2 to 5 take parchment steps 10 to 13.
        QColor c;
        if (i == 0 || i == width - 1) c = Ui(kParchment + 15);
        else if (i == 1) c = Ui(kGold + 2);
        else if (i == width - 2) c = Ui(kGold + 4);
        else c = Ui(kParchment + 10 + std::min(3, (i - 2) * 4 / std::max(1, width - 4)));
        p.setPen(c);
        p.drawRect(r.adjusted(i, i, -i, -i));
    }
    // Wood grain: short dark strokes.
    for (int i = 2; i < width - 2; ++i) {
        p.setPen(Ui(kParchment + 13));
        // The start depends on the ring and the spacing differs per side, so the strokes don't
        // line up into a pattern.
        for (int x = r.left() + 7 + i * 5; x < r.right() - 6; x += 23) p.drawLine(x, r.top() + i, x + 4, r.top() + i);
        for (int x = r.left() + 13 + i * 3; x < r.right() - 6; x += 29) p.drawLine(x, r.bottom() - i, x + 5, r.bottom() - i);
        for (int y = r.top() + 9 + i * 4; y < r.bottom() - 6; y += 21) p.drawLine(r.left() + i, y, r.left() + i, y + 3);
        for (int y = r.top() + 5 + i * 6; y < r.bottom() - 6; y += 27) p.drawLine(r.right() - i, y, r.right() - i, y + 4);
    }
    p.setRenderHint(ArtPainter::Antialiasing, true);
    const int c = width / 2;
    // The + 1 on the right and bottom restores the pixel taken off r, which keeps the four corners
    // symmetrical.
    for (QPoint at : {QPoint(r.left() + c, r.top() + c), QPoint(r.right() - c + 1, r.top() + c), QPoint(r.left() + c, r.bottom() - c + 1),
                      QPoint(r.right() - c + 1, r.bottom() - c + 1)})
        Ornament(p, at.x(), at.y(), std::max(3, width - 2));
    p.restore();
}

void Ornament(ArtPainter& p, int x, int y, int size)
{
    p.save();
    p.setRenderHint(ArtPainter::Antialiasing, true);
    const double h = size / 2.0;
    const QPointF c(x, y);
    const QPointF diamond[4] = {c + QPointF(0, -h), c + QPointF(h, 0), c + QPointF(0, h), c + QPointF(-h, 0)};
    p.setPen(QPen(Ui(kGold + 6), 1));
    QLinearGradient g(c + QPointF(-h, -h), c + QPointF(h, h));
    g.setColorAt(0, Ui(kGold + 0));
    g.setColorAt(1, Ui(kGold + 4));
    p.setBrush(g);
    p.drawPolygon(diamond, 4);
    p.restore();
}

void Inset(ArtPainter& p, const QRect& rect, const QColor& fill)
{
    p.save();
    p.setRenderHint(ArtPainter::Antialiasing, false);
    p.fillRect(rect, fill);
    const QRect r = rect.adjusted(0, 0, -1, -1);
    p.setPen(Ui(kParchment + 12));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Ui(kParchment + 0));
    // Both light lines start one pixel late to leave the ends of the dark lines intact.
    p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
    p.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
    p.restore();
}

void CaptionBand(ArtPainter& p, const QRect& rect)
{
    p.save();
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, Ui(kParchment + 3));
    g.setColorAt(1, Ui(kParchment + 5));
    p.fillRect(rect, g);
    p.setPen(Ui(kGold + 3));
    p.drawLine(rect.left() + 4, rect.bottom(), rect.right() - 4, rect.bottom());
    p.setPen(Ui(kParchment + 1));
    // This line falls one row below rect, so the caller must leave room for it.
    p.drawLine(rect.left() + 4, rect.bottom() + 1, rect.right() - 4, rect.bottom() + 1);
    Ornament(p, rect.left() + 2, rect.bottom(), 5);
    Ornament(p, rect.right() - 2, rect.bottom(), 5);
    p.restore();
}

IndexedImage ToInterface(const QImage& image, int dither)
{
    QuantizeOptions options;
    options.indexes = &SharedIndexes();
    options.dither = dither;
    return Quantize(image, SharedOnlyPalette(), options);
}

namespace {

int CharLength(const char* s)
{
    // A lead byte right before the terminator counts as one byte, which keeps the callers' loops
    // from stepping past the end of the string.
    return static_cast<unsigned char>(s[0]) >= 0x81 && s[1] ? 2 : 1;
}

}  // namespace

int LabelWidth(const char* text, int fontHeight)
{
    int width = 0;
    // Two-byte characters are a full cell wide and others half: at height 14, one of the former
    // and two of the latter give 28. DrawLabel advances by the glyph's own width, so the two agree
    // while glyphs keep these widths.
    for (const char* s = text; *s; s += CharLength(s)) width += CharLength(s) == 2 ? fontHeight : fontHeight / 2;
    return width;
}

int DrawLabel(IndexedImage& image, int x, int y, const char* text, uint8_t index, int fontHeight, bool bold)
{
    int pen = x;
    for (const char* s = text; *s;) {
        const int n = CharLength(s);
        const platform::GlyphMask& glyph = platform::GetGlyphMask(fontHeight, s, n);
        for (int gy = 0; gy < glyph.height; ++gy)
            for (int gx = 0; gx < glyph.width; ++gx) {
                if (!glyph.ink[static_cast<size_t>(gy * glyph.width + gx)]) continue;
                for (int b = 0; b <= (bold ? 1 : 0); ++b) {
                    const int px = pen + gx + b, py = y + gy;
                    // Ink outside the image is dropped pixel by pixel, yet the pen still advances,
                    // so the returned width includes clipped parts. Bold does not widen it.
                    if (px >= 0 && py >= 0 && px < image.width && py < image.height) image.At(px, py) = index;
                }
            }
        pen += glyph.width;
        s += n;
    }
    return pen - x;
}

void DrawEngraved(IndexedImage& image, int x, int y, const char* text, int fontHeight)
{
    // The light copy goes first so that the dark text covers it where they overlap.
    DrawLabel(image, x + 1, y + 1, text, Paper(0), fontHeight);
    DrawLabel(image, x, y, text, Paper(14), fontHeight);
}

}  // namespace datagen
