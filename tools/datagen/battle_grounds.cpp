// The battle's terrains: the backgrounds (a cave, a forest, snowy peaks,
// rolling hills, a swamp at dusk, the starry void, the burning sky of the
// destroyer) and the grounds laid over a background or over the picture on
// screen (a meadow, desert sand, flagstones, dark earth, snow, a bog, the
// arena's sand, cinders, crystal). A ground leaves the sky above its
// horizon empty (index 0), so what lies behind shows there.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_colour.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/battle_art.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

// The size of every ground and background here, so that one can be laid over the other without
// shifting.
constexpr int kW = 624;
constexpr int kH = 336;

enum Detail { Tufts, Pebbles, Slabs, Sparkle, Puddles, Ripples, Veins, Shards };

// What sets one ground apart from another; Ground does the same steps for all of them. The seed
// shifts the horizon's waves and goes into each of Ground's Noise calls, so changing it moves the
// edge as well as the marks.
struct GroundLook {
    unsigned id;
    QColor far, near;  // the ground's colour at the horizon and at the front
    QColor detail;
    Detail kind;
    int horizon;       // mean height of the horizon
    uint32_t seed;
};

// The ground's edge: a gentle wave around the horizon.
double Horizon(const GroundLook& g, int x)
{
    // The two waves together stray at most 9 from the mean: a horizon of 96 stays between 87 and
    // 105.
    return g.horizon + 6 * std::sin(x / 53.0 + g.seed) + 3 * std::sin(x / 17.0 + 2 * g.seed);
}

QImage Ground(const GroundLook& g)
{
    QImage image = Canvas(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const double top = Horizon(g, x);
            if (y < top) continue;
            // Runs from 0 at the edge to nearly 1 at the bottom row, measured per column, so the
            // shading follows the wave. The horizon must stay above the picture's bottom, or the
            // divisor would reach zero.
            const double t = std::min(1.0, (y - top) / (kH - top));
            QColor c = Blend(g.far, g.near, t);
            // Halving the coordinates gives grains of 2 x 2 pixels. The value runs from -8 to 8,
            // so the brightness goes from 92 to 108 percent.
            const int grain = static_cast<int>(Noise(x / 2, y / 2, g.seed) % 17) - 8;
            c = Lighter(c, 100 + grain);
            image.setPixelColor(x, y, c);
        }
    }
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, false);
    // Filled marks have no outline. The cases that draw lines set a pen and put this one back, so
    // each mark starts from the same state.
    p.setPen(Qt::NoPen);
    // Makes 420 tries, which several kinds thin out by i: puddles keep every sixth, 70 in all,
    // shards 105, slabs and veins 140. The second argument of Noise keeps the draws for place,
    // height and shade apart.
    for (int i = 0; i < 420; ++i) {
        const int x = static_cast<int>(Noise(i, 1, g.seed) % kW);
        const double top = Horizon(g, x);
        // Starts 4 below the edge so that marks do not sit on the horizon. The divisor must be at
        // least 1: with a wave of up to 9, a mean horizon above 322 could bring it to zero.
        const int y = static_cast<int>(top + 4 + Noise(i, 2, g.seed) % static_cast<uint32_t>(kH - top - 4));
        const double depth = (y - top) / (kH - top);
        const double s = 0.5 + depth;  // nearer is larger
        const QColor c = Darker(g.detail, 90 + static_cast<int>(Noise(i, 3, g.seed) % 40));
        switch (g.kind) {
        case Tufts:
            p.setPen(QPen(c, 1));
            // Five blades fan out from one root, the outer ones leaning 4 * s to the side, each 4
            // to 7 times s high.
            for (int k = -2; k <= 2; ++k) p.drawLine(QPointF(x, y), QPointF(x + k * 2 * s, y - (4 + Noise(i, k + 9, g.seed) % 4) * s));
            p.setPen(Qt::NoPen);
            break;
        case Pebbles:
            p.setBrush(c);
            p.drawEllipse(QPointF(x, y), 2.5 * s, 1.5 * s);
            break;
        case Slabs:
            if (i % 3 == 0) {
                p.setPen(QPen(Darker(g.detail, 140), 1));
                p.drawLine(QPointF(x - 14 * s, y), QPointF(x + 14 * s, y + 7 * s));
                p.setPen(Qt::NoPen);
            }
            break;
        case Sparkle:
            p.setBrush(i % 4 ? c : QColor(255, 255, 255));
            p.drawRect(QRectF(x, y, 1 + s, 1));
            break;
        case Puddles:
            if (i % 6 == 0) {
                p.setBrush(c);
                p.drawEllipse(QPointF(x, y), 12 * s, 3 * s);
            }
            break;
        case Ripples:
            if (i % 2 == 0) {
                p.setPen(QPen(c, 1));
                p.drawArc(QRectF(x - 10 * s, y - 2 * s, 20 * s, 4 * s), 0, 180 * 16);
                p.setPen(Qt::NoPen);
            }
            break;
        case Veins:
            if (i % 3 == 0) {
                // Of the multiples of three that get here, the odd ones glow orange and the even
                // ones take the ground's detail colour, so the two alternate.
                p.setPen(QPen(i % 2 ? QColor(255, 140, 40) : c, 1 + s / 2));
                p.drawLine(QPointF(x, y), QPointF(x + (static_cast<int>(Noise(i, 5, g.seed) % 20) - 10) * s, y + 4 * s));
                p.setPen(Qt::NoPen);
            }
            break;
        case Shards:
            if (i % 4 == 0) {
                // Only multiples of four get here, so testing for eight makes every other shard a
                // bright one.
                p.setBrush(i % 8 ? c : Lighter(c, 160));
                p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + 3 * s, y - 9 * s), QPointF(x + 6 * s, y)}));
            }
            break;
        }
    }
    return image;
}

// --- Backgrounds ---

void Sky(ArtPainter& p, const QColor& top, const QColor& bottom, int height)
{
    // The gradient ends at the given height, but the whole picture is filled: below it the bottom
    // colour simply goes on.
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, kW, kH), sky);
}

// Fills a wavy silhouette from its crest down to the bottom of the picture, so ridges must be
// painted from far to near. The crest lies between 1.3 heights above the base and 0.3 below it:
// base 150 and height 60 give y 72 to 168. A longer period makes broader hills.
void Ridge(ArtPainter& p, const QColor& c, double base, double height, double period, uint32_t seed)
{
    ArtPath path;
    path.moveTo(0, kH);
    // The step of 8 divides the width of 624 evenly, so the last point falls on the right edge.
    for (int x = 0; x <= kW; x += 8) {
        const double y = base - height * (0.5 + 0.5 * std::sin(x / period + seed)) -
                         height * 0.3 * std::sin(x / (period / 3.1) + seed * 2);
        path.lineTo(x, y);
    }
    path.lineTo(kW, kH);
    path.closeSubpath();
    p.fillPath(path, c);
}

QImage Cave()
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    Sky(p, QColor(20, 18, 24), QColor(60, 52, 48), kH);
    Ridge(p, QColor(52, 46, 44), 150, 60, 40, 3);
    // Stalactites from the roof.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const int x = static_cast<int>(Noise(i, 7, 41) % kW);
        const int len = 20 + static_cast<int>(Noise(i, 8, 41) % 60);
        p.setBrush(Darker(QColor(70, 62, 58), 100 + static_cast<int>(Noise(i, 9, 41) % 50)));
        p.drawPolygon(QPolygonF({QPointF(x - 10, 0), QPointF(x + 10, 0), QPointF(x, len)}));
    }
    return image;
}

QImage Forest()
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    Sky(p, QColor(120, 170, 210), QColor(200, 220, 200), 140);
    Ridge(p, QColor(60, 100, 70), 120, 30, 60, 5);
    p.setPen(Qt::NoPen);
    // The back row comes first, paler and 10 higher; the darker front row then overlaps it. Trees
    // stand 22 apart with up to 13 of jitter, and thirty of them reach past the right edge.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 30; ++i) {
            const double x = i * 22 + (Noise(i, row, 12) % 14);
            const double base = 118 + row * 10;
            const double h = 50 + Noise(i, row + 3, 12) % 40;
            p.setBrush(QColor(70, 50, 30));
            p.drawRect(QRectF(x - 2, base - 10, 4, 12));
            p.setBrush(row ? QColor(30, 90, 40) : QColor(50, 110, 60));
            p.drawPolygon(QPolygonF({QPointF(x - 12, base - 8), QPointF(x, base - h), QPointF(x + 12, base - 8)}));
        }
    }
    return image;
}

QImage SnowPeaks()
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    Sky(p, QColor(150, 180, 220), QColor(230, 236, 245), 150);
    Ridge(p, QColor(170, 180, 200), 140, 90, 70, 2);
    // The white ridge is lower and painted second, so the grey peaks rise behind it.
    Ridge(p, QColor(236, 240, 248), 150, 40, 45, 7);
    return image;
}

QImage Hills()
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    Sky(p, QColor(90, 150, 220), QColor(210, 230, 240), 140);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    for (int i = 0; i < 5; ++i) {
        const double x = 60 + i * 120 + Noise(i, 1, 33) % 40, y = 30 + Noise(i, 2, 33) % 30;
        p.drawEllipse(QPointF(x, y), 34, 10);
        p.drawEllipse(QPointF(x + 20, y - 6), 22, 10);
    }
    Ridge(p, QColor(110, 160, 100), 120, 30, 90, 4);
    Ridge(p, QColor(90, 140, 80), 128, 16, 50, 9);
    return image;
}

QImage SwampDusk()
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    Sky(p, QColor(70, 50, 90), QColor(200, 120, 90), 140);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 120));
    // The sun goes down before the ridge, whose crest can then cut into its lower rim at y 121.
    p.drawEllipse(QPointF(470, 95), 26, 26);
    Ridge(p, QColor(50, 60, 50), 128, 14, 30, 6);
    for (int i = 0; i < 12; ++i) {
        const double x = 20 + i * 52 + Noise(i, 4, 55) % 20;
        p.setPen(QPen(QColor(40, 40, 36), 3));
        p.drawLine(QPointF(x, 128), QPointF(x + 4, 60 + Noise(i, 5, 55) % 30));
        p.drawLine(QPointF(x + 3, 90), QPointF(x + 16, 78));
    }
    return image;
}

QImage Void()
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    Sky(p, QColor(8, 6, 24), QColor(40, 20, 60), kH);
    for (int i = 0; i < 300; ++i) {
        const int x = static_cast<int>(Noise(i, 1, 77) % kW), y = static_cast<int>(Noise(i, 2, 77) % kH);
        image.setPixelColor(x, y, i % 5 ? QColor(200, 200, 230) : QColor(255, 240, 180));
    }
    // A faint floor of light where the fighters stand.
    p.setPen(Qt::NoPen);
    // The glow is translucent and painted after the stars, so those beneath it still show through.
    p.setBrush(QColor(90, 70, 150, 90));
    p.drawEllipse(QPointF(312, 230), 300, 80);
    return image;
}

QImage BurningSky()
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    Sky(p, QColor(40, 0, 0), QColor(230, 90, 20), 200);
    Ridge(p, QColor(30, 14, 10), 150, 50, 35, 8);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // Sparks keep to the top 140 rows and are painted after the ridge, so some glow in front
        // of it.
        const double x = Noise(i, 1, 91) % kW, y = Noise(i, 2, 91) % 140;
        p.setBrush(QColor(255, 180 + static_cast<int>(Noise(i, 3, 91) % 60), 60));
        p.drawEllipse(QPointF(x, y), 1.5, 1.5);
    }
    return image;
}

}  // namespace

void WriteBattleGrounds(Output& out)
{
    const Palette palette = ScenePalette(Scene::Battle);
    // The offset decides the picture id and does not follow the FI numbers noted at the right:
    // FI04 has offset 1, FI01 offset 4. Offsets 5 and 7 are not written here. The crystal's
    // horizon of 290 leaves just a strip of ground at the bottom.
    const GroundLook kGrounds[] = {
        {IDS_BA_FI00 + 0, QColor(150, 146, 136), QColor(96, 92, 88), QColor(70, 66, 64), Slabs, 96, 1},          // FI00 flagstones
        {IDS_BA_FI00 + 1, QColor(140, 200, 110), QColor(70, 130, 50), QColor(40, 100, 30), Tufts, 90, 2},       // FI04 meadow
        {IDS_BA_FI00 + 2, QColor(232, 208, 150), QColor(200, 160, 100), QColor(170, 130, 80), Ripples, 92, 3},  // FI05 sand
        {IDS_BA_FI00 + 3, QColor(214, 190, 140), QColor(180, 140, 90), QColor(120, 96, 70), Pebbles, 110, 4},   // FI07 arena
        {IDS_BA_FI00 + 4, QColor(96, 80, 66), QColor(56, 44, 36), QColor(120, 104, 90), Pebbles, 140, 5},       // FI01 dark earth
        {IDS_BA_FI00 + 6, QColor(236, 240, 250), QColor(200, 214, 236), QColor(170, 190, 220), Sparkle, 135, 6},  // FI02 snow
        {IDS_BA_FI00 + 8, QColor(96, 110, 70), QColor(60, 70, 44), QColor(70, 100, 90), Puddles, 132, 7},       // FI03 bog
        {IDS_BA_FI00 + 9, QColor(90, 60, 50), QColor(50, 30, 26), QColor(180, 60, 30), Veins, 100, 8},          // FI08 cinders
        {IDS_BA_FI00 + 10, QColor(90, 70, 140), QColor(40, 30, 80), QColor(150, 130, 230), Shards, 290, 9},     // FI09 crystal
    };
    for (const GroundLook& g : kGrounds) out.WritePicture(g.id, ToBattle(Ground(g), 6), palette);
    // The place in this array is the offset from IDS_BA_HI00, so the cave is 0 and the burning sky
    // 6; the loop's bound has to match the array's size.
    const QImage backgrounds[7] = {Cave(), Forest(), SnowPeaks(), Hills(), SwampDusk(), Void(), BurningSky()};
    for (int i = 0; i < 7; ++i) out.WritePicture(IDS_BA_HI00 + i, ToBattle(backgrounds[i], 8), palette);
}

}  // namespace datagen
