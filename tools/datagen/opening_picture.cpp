/*
 * Paints a dusk landscape back to front, reduces it to a palette of its own and lays a wooden
 * border over its edge. Painting calls the helpers for ridges, towers, windows and pines, which
 * take positions in picture pixels and expect the pen to be off. Later shapes cover earlier ones,
 * so the order of the calls decides what is in front. The border is converted separately to
 * interface colours and copied in as indices after the reduction.
 */
#include "tools/datagen/opening_picture.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/own_palette.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

constexpr int kWidth = 624;
constexpr int kHeight = 336;
// The row where sky and lake meet; the ridges, the hill and the mirror line are placed from it.
constexpr int kHorizon = 214;

// A ridge of mountains: peaks at uneven spacing and heights, with jagged
// slopes between them.
ArtPath Ridge(int baseY, int amplitude, uint32_t seed)
{
    ArtPath path;
    // The outline starts and ends at the bottom corners, so the ridge is a filled body down to the
    // picture's edge.
    path.moveTo(0, kHeight);
    path.lineTo(0, baseY - amplitude / 3);
    int x = 0, k = 0;
    while (x < kWidth) {
        // Each mountain is 30 to 79 pixels wide.
        const int span = 30 + static_cast<int>(Noise(k, 0, seed) % 50);
        const int peak = amplitude * (45 + static_cast<int>(Noise(k, 1, seed) % 56)) / 100;
        // A valley is 10 to 34 percent of the amplitude and a peak 45 to 100, so the slopes can't
        // turn upside down.
        const int valley = amplitude * (10 + static_cast<int>(Noise(k, 2, seed) % 25)) / 100;
        for (int i = 1; i <= 4; ++i) {
            const int jitter = static_cast<int>(Noise(k, 3 + i, seed) % 7) - 3;
            // Four steps climb to the middle of the span. With base 214, span 40, peak 80 and
            // valley 20, step 1 is at x + 5, y 179 and step 4 at x + 20, y 134, before up to 3
            // pixels of jitter.
            path.lineTo(x + span * i / 8, baseY - valley - (peak - valley) * i / 4 + jitter);
        }
        // The way down mirrors the climb and ends at x + span, where the next mountain begins. Its
        // noise channels, 9 to 12, differ from the climb's 4 to 7, so the two sides aren't alike.
        for (int i = 3; i >= 0; --i) {
            const int jitter = static_cast<int>(Noise(k, 9 + i, seed) % 7) - 3;
            path.lineTo(x + span - span * i / 8, baseY - valley - (peak - valley) * i / 4 + jitter);
        }
        x += span;
        ++k;
    }
    // The last mountain may run past the right edge; that part falls outside the image.
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    return path;
}

void Tower(ArtPainter& p, double x, double top, double width, double bottom, const QColor& wall, const QColor& roof)
{
    p.setBrush(wall);
    p.drawRect(QRectF(x, top, width, bottom - top));
    // Three battlements, each half as wide as its step. The 1 taken off the limit keeps rounding
    // from adding a fourth at the right edge.
    for (double bx = x; bx < x + width - 1; bx += width / 3) p.drawRect(QRectF(bx, top - 4, width / 6, 4));
    p.setBrush(roof);
    const QPointF cone[3] = {{x - 2, top - 4}, {x + width + 2, top - 4}, {x + width / 2, top - 4 - width * 1.4}};
    p.drawPolygon(cone, 3);
}

void Windows(ArtPainter& p, double x, double top, double width, double bottom, uint32_t seed)
{
    p.setBrush(QColor(255, 206, 100));
    int k = 0;
    // k counts dark places too, so each place in the grid asks for its own noise value; those
    // divisible by 3 are lit.
    for (double y = top + 6; y < bottom - 6; y += 9)
        for (double wx = x + 3; wx < x + width - 4; wx += 6, ++k)
            if (Noise(k, static_cast<int>(y), seed) % 3 == 0) p.drawRect(QRectF(wx, y, 2, 4));
}

void Pine(ArtPainter& p, double x, double base, double height, const QColor& c)
{
    p.setBrush(c);
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers start a fifth of the height apart but are 0.35 of it tall, so they overlap. At
        // height 100 the half-width grows from 18 at the top to 39 at the bottom.
        const double top = base - height + tier * height / 5;
        const double w = height * (0.18 + tier * 0.07);
        const QPointF tri[3] = {{x, top}, {x + w, top + height * 0.35}, {x - w, top + height * 0.35}};
        p.drawPolygon(tri, 3);
    }
    p.drawRect(QRectF(x - 1.5, base - height * 0.1, 3, height * 0.12));
}

QImage Painting()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    // Dusk sky.
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, QColor(18, 16, 58));
    sky.setColorAt(0.35, QColor(62, 40, 110));
    sky.setColorAt(0.7, QColor(190, 90, 100));
    sky.setColorAt(0.9, QColor(250, 160, 80));
    sky.setColorAt(1, QColor(255, 214, 140));
    // One row beyond the horizon, which the lake paints over later, so no gap shows at the seam.
    p.fillRect(QRect(0, 0, kWidth, kHorizon + 1), sky);
    // Stars in the upper sky.
    for (int i = 0; i < 140; ++i) {
        const int x = static_cast<int>(Noise(i, 1, 211) % kWidth);
        const int y = static_cast<int>(Noise(i, 2, 211) % 110);
        // Stars dim towards the horizon by up to 54, which leaves the value between 106 and 255.
        const int b = 160 + static_cast<int>(Noise(i, 3, 211) % 96) - y / 2;
        p.setPen(QColor(b, b, std::min(255, b + 30)));
        p.drawPoint(x, y);
        // Where the noise is divisible by 11, the star becomes a small plus sign.
        if (Noise(i, 4, 211) % 11 == 0) {
            p.drawPoint(x - 1, y);
            p.drawPoint(x + 1, y);
            p.drawPoint(x, y - 1);
            p.drawPoint(x, y + 1);
        }
    }
    // A crescent moon with a halo.
    QRadialGradient halo(QPointF(500, 62), 46);
    halo.setColorAt(0, QColor(255, 240, 200, 120));
    halo.setColorAt(1, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(500, 62), 46, 46);
    ArtPath moon;
    moon.addEllipse(QPointF(500, 62), 17, 17);
    ArtPath bite;
    bite.addEllipse(QPointF(508, 56), 15, 15);
    p.setBrush(QColor(255, 246, 214));
    // Cutting the shape, rather than painting a dark disc over it, lets the halo and sky show
    // inside the crescent.
    p.drawPath(moon.subtracted(bite));
    // Far mountains lit from the sunset, near ones in the haze.
    const ArtPath far = Ridge(kHorizon, 100, 5);
    // The shading starts at the greatest height a peak can have without jitter.
    QLinearGradient farShade(0, kHorizon - 100, 0, kHorizon);
    farShade.setColorAt(0, QColor(222, 170, 196));
    farShade.setColorAt(0.3, QColor(150, 100, 156));
    farShade.setColorAt(1, QColor(106, 70, 130));
    p.setBrush(farShade);
    p.drawPath(far);
    p.setBrush(QColor(78, 50, 104));
    p.drawPath(Ridge(kHorizon + 6, 56, 6));
    // The lake, mirroring the sky.
    QLinearGradient lake(0, kHorizon, 0, kHeight);
    lake.setColorAt(0, QColor(236, 170, 110));
    lake.setColorAt(0.3, QColor(150, 80, 110));
    lake.setColorAt(1, QColor(30, 24, 70));
    // The ridges reach down to the bottom edge, so the lake has to come after them to hide their
    // lower part.
    p.fillRect(QRect(0, kHorizon, kWidth, kHeight - kHorizon), lake);
    p.setPen(QPen(QColor(255, 220, 160, 160), 1));
    for (int i = 0; i < 40; ++i) {
        const int y = kHorizon + 6 + static_cast<int>(Noise(i, 5, 211) % 90);
        const int x = static_cast<int>(Noise(i, 6, 211) % kWidth);
        p.drawLine(x, y, x + 10 + static_cast<int>(Noise(i, 7, 211) % 30), y);
    }
    // The moon's path on the water.
    p.setPen(QPen(QColor(255, 240, 200, 190), 1));
    for (int y = kHorizon + 4; y < kHeight - 20; y += 5) {
        // The half-width grows from 4 at the horizon to 20 near the shore, and each end is trimmed
        // by up to 4 for a ragged edge.
        const int w = 4 + (y - kHorizon) / 6;
        p.drawLine(500 - w + static_cast<int>(Noise(y, 8, 211) % 5), y, 500 + w - static_cast<int>(Noise(y, 9, 211) % 5), y);
    }
    p.setPen(Qt::NoPen);
    // The castle hill and its reflection.
    ArtPath hill;
    hill.moveTo(120, kHorizon + 2);
    hill.cubicTo(170, 150, 300, 150, 360, kHorizon + 2);
    hill.closeSubpath();
    p.setBrush(QColor(44, 30, 62));
    p.drawPath(hill);
    const QColor wall(58, 40, 80), roof(96, 38, 70);
    Tower(p, 190, 120, 22, 176, wall, roof);
    Tower(p, 278, 126, 20, 176, wall, roof);
    // Drawn after the side towers, and the hall after it, so the hall covers the feet of all
    // three.
    Tower(p, 226, 92, 30, 170, wall, roof);
    p.setBrush(wall);
    p.drawRect(QRectF(200, 140, 90, 36));
    for (double bx = 200; bx < 290; bx += 8) p.drawRect(QRectF(bx, 136, 4, 4));
    // The windows wait until the walls are done, or the hall would cover the towers' lower ones.
    // Their boxes repeat the walls' numbers and must move with them.
    Windows(p, 190, 120, 22, 176, 1);
    Windows(p, 278, 126, 20, 176, 2);
    Windows(p, 226, 92, 30, 170, 3);
    Windows(p, 200, 140, 90, 176, 4);
    p.setBrush(QColor(255, 210, 120));
    p.drawRoundedRect(QRectF(237, 160, 8, 14), 4, 4);
    // A banner on the keep.
    p.setPen(QPen(QColor(40, 28, 50), 1.2));
    p.drawLine(QPointF(241, 50), QPointF(241, 72));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 50));
    const QPointF flag[4] = {{241.5, 51}, {256, 54}, {250, 58}, {241.5, 60}};
    p.drawPolygon(flag, 4);
    // Reflection of the hill and castle, dim.
    p.save();
    // The two calls together map y to 432 - y: the hill's foot at 216 stays in place and the
    // hall's foot at 176 goes to 256. Their order matters, as the shift must not be flipped.
    p.translate(0, 2 * (kHorizon + 2));
    p.scale(1, -1);
    p.setOpacity(0.35);
    p.setBrush(QColor(30, 20, 50));
    p.drawPath(hill);
    // The same boxes as the castle's walls, without roofs or windows; moving the castle means
    // changing these too.
    p.drawRect(QRectF(200, 140, 90, 36));
    p.drawRect(QRectF(226, 92, 30, 80));
    p.drawRect(QRectF(190, 120, 22, 56));
    p.drawRect(QRectF(278, 126, 20, 50));
    // Brings back full opacity and the upright coordinates for the foreground.
    p.restore();
    // The near shore with a road and dark pines on both sides.
    ArtPath shore;
    shore.moveTo(0, 262);
    shore.cubicTo(120, 250, 180, 290, 260, 300);
    shore.cubicTo(360, 312, 420, 296, 624, 318);
    shore.lineTo(624, 336);
    shore.lineTo(0, 336);
    shore.closeSubpath();
    p.setBrush(QColor(24, 20, 36));
    // Covers the lower end of the lake and of the reflection.
    p.drawPath(shore);
    ArtPath road;
    road.moveTo(150, 336);
    road.cubicTo(180, 310, 220, 300, 250, 296);
    road.lineTo(262, 298);
    road.cubicTo(240, 306, 215, 318, 196, 336);
    road.closeSubpath();
    p.setBrush(QColor(120, 86, 80));
    p.drawPath(road);
    for (int i = 0; i < 9; ++i) {
        const double x = 12 + i * 16 + static_cast<double>(Noise(i, 10, 211) % 8);
        // The left pines have their feet between y 280 and 309; the right group stands lower, from
        // 318 to 331, and can be taller, so it seems nearer.
        Pine(p, x, 280 + static_cast<double>(Noise(i, 11, 211) % 30), 70 + static_cast<double>(Noise(i, 12, 211) % 40), QColor(14, 16, 26));
    }
    for (int i = 0; i < 7; ++i) {
        const double x = 500 + i * 18 + static_cast<double>(Noise(i, 13, 211) % 8);
        Pine(p, x, 318 + static_cast<double>(Noise(i, 14, 211) % 14), 80 + static_cast<double>(Noise(i, 15, 211) % 50), QColor(14, 16, 26));
    }
    // A lone traveller on the road, with a staff.
    p.setBrush(QColor(10, 10, 18));
    p.drawEllipse(QPointF(212, 300), 2.6, 2.6);
    const QPointF cloak[4] = {{209, 303}, {215.5, 303}, {217, 316}, {207, 316}};
    p.drawPolygon(cloak, 4);
    p.setPen(QPen(QColor(10, 10, 18), 1.2));
    p.drawLine(QPointF(218, 298), QPointF(219, 316));
    // Fireflies over the water.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const double x = 330 + static_cast<double>(Noise(i, 16, 211) % 150);
        const double y = 232 + static_cast<double>(Noise(i, 17, 211) % 60);
        // A gradient's centre is in picture coordinates, so each firefly needs its own.
        QRadialGradient f(QPointF(x, y), 3);
        f.setColorAt(0, QColor(255, 250, 180));
        f.setColorAt(1, QColor(255, 250, 180, 0));
        p.setBrush(f);
        p.drawEllipse(QPointF(x, y), 3, 3);
    }
    return image;
}

}  // namespace

void WriteOpeningPicture(Output& out)
{
    OwnPalettePicture picture = WithOwnPalette(Painting());
    // The frame around it in the interface colours, as the picture window's.
    QImage frame = Canvas(kWidth, kHeight);
    {
        // The block ends the painter before the frame is converted.
        ArtPainter p(&frame);
        WoodFrame(p, frame.rect(), 8);
    }
    const IndexedImage border = ToInterface(frame, 0);
    // Replaces the outer 8 pixels on each side. Indices are copied unchanged, so the interface
    // entries must mean the same colours in the picture's own palette.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (x < 8 || y < 8 || x >= kWidth - 8 || y >= kHeight - 8) picture.image.At(x, y) = border.At(x, y);
    out.WritePicture(IDS_OP_TITLE, picture.image, picture.palette);
}

}  // namespace datagen
