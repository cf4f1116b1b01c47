/*
 * Paints the pictures shown at the end of a game and writes them as indexed pictures, grouped so
 * that a scene and the overlays laid on it use one palette. Each scene is a function that returns
 * a full-size image, built back to front from shared helpers for sky, hills, clouds, figures and
 * buildings. WriteEnding then stacks a group's images, derives the palette from the stack and
 * reduces each image to it. The helpers change the painter's pen and brush and do not restore
 * them, so the order of calls within a scene matters. An overlay starts transparent and shows the
 * scene wherever it stays unpainted.
 */
#include "tools/datagen/ending_pictures.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/datagen/art_colour.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/own_palette.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/scene_glow.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

// All pictures share this size. Many coordinates below are plain numbers that assume it, such as
// 312 for the middle and 336 for the bottom edge, so changing it means changing them too.
constexpr int kWidth = 624;
constexpr int kHeight = 336;
constexpr double kPi = 3.14159265358979;

constexpr unsigned kDeath = 530;
constexpr unsigned kOldAge = 532;
constexpr unsigned kRetirement = 534;
// Four nations fill 536-543; a fifth would run into kGod.
constexpr unsigned kKingdom = 536;  // + 2 x nation, and its second picture one more
// The heavens; the ascending god laid over them takes 545.
constexpr unsigned kGod = 544;
constexpr unsigned kWorldsEnd = 546;
constexpr unsigned kDarkness = 550;  // two steps
constexpr unsigned kScroll = 552;    // seven steps

QColor Rgb(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// A new QImage holds undefined pixels, so it must be filled before painting. Scenes start black
// and opaque, overlays fully transparent.
QImage Canvas(bool transparent)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? Qt::transparent : Qt::black);
    return image;
}

// --- The scene kit ---

void Sky(ArtPainter& p, const QColor& top, const QColor& bottom, int horizon)
{
    // The gradient ends at the horizon and the lower colour continues below it. The fill covers
    // the entire canvas, so the sky has to be painted first.
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, kWidth, kHeight), g);
}

// maxY must be above 0, since it is the divisor of a remainder.
void Stars(ArtPainter& p, int count, int maxY, uint32_t seed)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = Noise(i, 1, seed) % kWidth;
        const double y = Noise(i, 2, seed) % static_cast<uint32_t>(maxY);
        const int light = 160 + static_cast<int>(Noise(i, 3, seed) % 90);
        // The blue tint needs the cap: light reaches 249, and 25 more would pass 255.
        p.setBrush(Rgb(light, light, std::min(255, light + 25)));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
}

// Paints one ridge, filled from its skyline to the bottom of the picture, so farther ridges must
// be painted before nearer ones. The seed sets both wavelengths and the phase; the same seed gives
// the same outline.
void Hills(ArtPainter& p, int baseY, int amplitude, uint32_t seed, const QBrush& fill)
{
    ArtPath path;
    path.moveTo(0, kHeight);
    const double f1 = 0.007 + (seed % 7) * 0.0013, f2 = 0.019 + (seed % 5) * 0.002;
    const double ph = (seed % 11) * 0.8;
    // Steps of 4 end exactly on the right edge, since 624 is a multiple of 4. The two waves are
    // weighted 0.6 and 0.4, so the skyline stays within amplitude of baseY.
    for (int x = 0; x <= kWidth; x += 4)
        path.lineTo(x, baseY - amplitude * (0.6 * std::sin(x * f1 + ph) + 0.4 * std::sin(x * f2 + 2 * ph)));
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// Scatters clouds whose centres lie from minY up to, but not including, maxY. maxY must be greater
// than minY, because the difference is used as a divisor.
void Clouds(ArtPainter& p, int count, int minY, int maxY, const QColor& colour, uint32_t seed)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // The wider range and the shift of 40 let clouds hang over both side edges.
        const double x = Noise(i, 7, seed) % (kWidth + 80) - 40.0;
        const double y = minY + Noise(i, 8, seed) % static_cast<uint32_t>(maxY - minY);
        const double w = 50 + Noise(i, 9, seed) % 90;
        // Five overlapping puffs make one cloud: at w = 100 they lie 20 apart with a half-width of
        // 25, and every second one is 6 higher. They are painted singly, so a translucent colour
        // grows denser where they overlap.
        for (int puff = 0; puff < 5; ++puff)
            p.drawEllipse(QPointF(x + (puff - 2) * w / 5, y - (puff % 2) * 6), w / 4, w / 7 + (puff % 3) * 2);
    }
}

// A standing figure in silhouette, feet at (x, foot).
void Figure(ArtPainter& p, double x, double foot, double height, const QColor& colour, bool robe)
{
    // All proportions are tenths of the height: the head is centred at 9, the shoulders are at 8,
    // and the body ends at 4 without a robe or at the ground with one.
    const double u = height / 10;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, foot - 9 * u), 0.85 * u, 0.95 * u);
    ArtPath body;
    body.moveTo(x - 1.3 * u, foot - 8 * u);
    body.lineTo(x + 1.3 * u, foot - 8 * u);
    body.lineTo(x + (robe ? 2.2 : 1.1) * u, foot - (robe ? 0 : 4) * u);
    body.lineTo(x - (robe ? 2.2 : 1.1) * u, foot - (robe ? 0 : 4) * u);
    body.closeSubpath();
    p.drawPath(body);
    if (!robe) {
        // The legs reach 4.2 units up, a little past the lower edge of the body at 4, so no gap
        // shows between them.
        p.drawRect(QRectF(x - 1.0 * u, foot - 4.2 * u, 0.8 * u, 4.2 * u));
        p.drawRect(QRectF(x + 0.2 * u, foot - 4.2 * u, 0.8 * u, 4.2 * u));
    }
}

// Paints a sword standing point down, with its point at (x, tip). Guard, grip and pommel come on
// top of length, so the whole reaches length + 35 above the point.
void Sword(ArtPainter& p, double x, double tip, double length, const QColor& blade, const QColor& hilt)
{
    p.setPen(Qt::NoPen);
    p.setBrush(blade);
    ArtPath path;
    path.moveTo(x, tip);
    path.lineTo(x - 4, tip - 10);
    path.lineTo(x - 4, tip - length);
    path.lineTo(x + 4, tip - length);
    path.lineTo(x + 4, tip - 10);
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(hilt);
    p.drawRect(QRectF(x - 18, tip - length - 6, 36, 6));
    p.drawRect(QRectF(x - 3, tip - length - 28, 6, 22));
    p.drawEllipse(QPointF(x, tip - length - 30), 5, 5);
}

// A castle of a nation's style, its gate at (x, baseY).
void Castle(ArtPainter& p, double x, double baseY, double scale, int nation)
{
    // One entry per nation, indexed without a check, so nation must be 0-3.
    static const QColor kWalls[4] = {Rgb(228, 222, 206), Rgb(214, 178, 122), Rgb(176, 52, 40), Rgb(60, 58, 70)};
    static const QColor kRoofs[4] = {Rgb(178, 40, 36), Rgb(40, 150, 150), Rgb(226, 180, 60), Rgb(46, 50, 66)};
    const QColor wall = kWalls[nation];
    const QColor shade = Darker(wall, 135);
    const QColor roof = kRoofs[nation];
    const double s = scale;
    p.setPen(Qt::NoPen);
    // Curtain wall with battlements.
    p.setBrush(shade);
    p.drawRect(QRectF(x - 150 * s, baseY - 60 * s, 300 * s, 60 * s));
    // Fifteen battlements, 12 wide and 20 apart, start at the wall's left end; the last one ends 8
    // short of the right end, the width of one gap.
    for (int i = 0; i < 15; ++i) p.drawRect(QRectF(x - 150 * s + i * 20 * s, baseY - 70 * s, 12 * s, 10 * s));
    // Towers.
    const double towers[4][2] = {{-140, 110}, {-60, 150}, {60, 150}, {140, 110}};
    // Each pair is a tower's offset from the gate and its height, both before scaling.
    for (const auto& t : towers) {
        const double tx = x + t[0] * s, h = t[1] * s, w = 34 * s;
        p.setBrush(wall);
        p.drawRect(QRectF(tx - w / 2, baseY - h, w, h));
        p.setBrush(roof);
        if (nation == 1) {
            // The ellipse is centred on the tower's top edge, so its upper half makes the dome and
            // the lower half lies over the tower's face.
            p.drawEllipse(QRectF(tx - w / 2 - 2 * s, baseY - h - w / 2, w + 4 * s, w));
        } else if (nation == 3) {
            const QPointF cap[4] = {{tx - w / 2 - 6 * s, baseY - h}, {tx + w / 2 + 6 * s, baseY - h},
                                    {tx + w / 4, baseY - h - 22 * s}, {tx - w / 4, baseY - h - 22 * s}};
            p.drawPolygon(cap, 4);
        } else {
            // Nation 0 gets steep roofs. Nation 2 gets lower ones whose eaves turn up by 6,
            // through the same two curves.
            const double rise = nation == 0 ? 46 : 30;
            ArtPath cap;
            cap.moveTo(tx - w / 2 - 8 * s, baseY - h + (nation == 2 ? -6 * s : 0));
            cap.quadTo(tx - w / 4, baseY - h, tx, baseY - h - rise * s);
            cap.quadTo(tx + w / 4, baseY - h, tx + w / 2 + 8 * s, baseY - h + (nation == 2 ? -6 * s : 0));
            cap.closeSubpath();
            p.drawPath(cap);
        }
        p.setBrush(Rgb(30, 24, 20));
        // The window starts 20 below the top, clear of the dome, which hangs down 17.
        p.drawRect(QRectF(tx - 3 * s, baseY - h + 20 * s, 6 * s, 12 * s));
    }
    // The keep and its gate.
    p.setBrush(wall);
    p.drawRect(QRectF(x - 40 * s, baseY - 120 * s, 80 * s, 120 * s));
    p.setBrush(roof);
    const QPointF keepRoof[3] = {{x - 50 * s, baseY - 120 * s}, {x + 50 * s, baseY - 120 * s}, {x, baseY - 175 * s}};
    p.drawPolygon(keepRoof, 3);
    p.setBrush(Rgb(34, 26, 22));
    ArtPath gate;
    gate.moveTo(x - 16 * s, baseY);
    gate.lineTo(x - 16 * s, baseY - 30 * s);
    gate.quadTo(x, baseY - 48 * s, x + 16 * s, baseY - 30 * s);
    gate.lineTo(x + 16 * s, baseY);
    gate.closeSubpath();
    p.drawPath(gate);
    // Three slits placed evenly about the middle, still in the gate's dark brush.
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(x - 24 * s + i * 20 * s, baseY - 96 * s, 8 * s, 14 * s));
}

// --- The death and the world's end ---

// A grave on a barren hill under a pale moon, a sword planted beside it.
QImage Death()
{
    QImage image = Canvas(false);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    // The layers go from far to near: sky, stars, moon, clouds, then the two ridges. Moving one
    // would let it cover what should stand in front of it.
    Sky(p, Rgb(12, 14, 30), Rgb(58, 60, 86), 250);
    Stars(p, 120, 200, 530);
    Glow(p, 470, 80, 30, Rgb(226, 226, 210), Rgb(150, 150, 170, 110));
    Clouds(p, 5, 60, 150, Rgb(40, 42, 62, 200), 5);
    Hills(p, 250, 16, 3, Rgb(30, 34, 40));
    Hills(p, 290, 10, 8, Rgb(20, 22, 26));
    // The grave mound and its stone.
    p.setBrush(Rgb(52, 46, 40));
    // Hills left the pen switched off, which is why the mound and the stone have no outline.
    p.drawEllipse(QRectF(220, 250, 190, 40));
    p.setBrush(Rgb(112, 112, 118));
    ArtPath stone;
    stone.moveTo(286, 262);
    stone.lineTo(286, 200);
    stone.quadTo(312, 176, 338, 200);
    stone.lineTo(338, 262);
    stone.closeSubpath();
    p.drawPath(stone);
    p.setPen(QPen(Rgb(70, 70, 78), 3));
    p.drawLine(QPointF(312, 204), QPointF(312, 242));
    p.drawLine(QPointF(298, 216), QPointF(326, 216));
    // The pen was set for the cross cut into the stone and has to go off again before filled
    // shapes follow.
    p.setPen(Qt::NoPen);
    Sword(p, 384, 274, 70, Rgb(150, 156, 170), Rgb(88, 62, 36));
    // A broken shield at the foot of the mound.
    p.setBrush(Rgb(96, 40, 34));
    // Angles count in sixteenths of a degree, so this is the upper half of the ellipse, with its
    // flat side at row 275.
    p.drawChord(QRectF(232, 250, 44, 50), 0, 180 * 16);
    // Dead grass.
    p.setPen(QPen(Rgb(70, 66, 50), 1));
    for (int i = 0; i < 90; ++i) {
        const double x = Noise(i, 11, 530) % kWidth;
        const double y = 280 + Noise(i, 12, 530) % 56;
        // Each blade is 6 tall and leans by -2 to 2 pixels. The roots lie in rows 280 to 335, the
        // last row of the picture.
        p.drawLine(QPointF(x, y), QPointF(x + 2 - double(Noise(i, 13, 530) % 5), y - 6));
    }
    return image;
}

// The sky on fire over a broken land, its towers falling.
QImage WorldsEnd()
{
    QImage image = Canvas(false);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Sky(p, Rgb(30, 4, 6), Rgb(210, 70, 20), 230);
    Clouds(p, 10, 20, 170, Rgb(70, 16, 10, 210), 46);
    Glow(p, 150, 70, 26, Rgb(200, 30, 20), Rgb(180, 40, 20, 140));
    // Falling fire.
    for (int i = 0; i < 7; ++i) {
        const double x = 60 + Noise(i, 21, 546) % 520, y = 20 + Noise(i, 22, 546) % 120;
        // The gradient lies along the streak itself, from clear at the tail to bright at the head.
        // It is fixed in picture coordinates, so each streak needs its own.
        QLinearGradient tail(x - 50, y - 50, x, y);
        tail.setColorAt(0, Rgb(255, 200, 80, 0));
        tail.setColorAt(1, Rgb(255, 220, 120));
        p.setPen(QPen(QBrush(tail), 3));
        p.drawLine(QPointF(x - 50, y - 50), QPointF(x, y));
        p.setPen(Qt::NoPen);
        p.setBrush(Rgb(255, 236, 170));
        p.drawEllipse(QPointF(x, y), 3, 3);
    }
    // Ruined towers against the glow.
    p.setBrush(Rgb(26, 14, 14));
    // Each row holds a tower's centre, height and width. They are doubles, so the divisions below
    // keep their fractions.
    const double towers[5][3] = {{90, 90, 30}, {170, 140, 40}, {420, 120, 36}, {500, 170, 44}, {566, 80, 26}};
    for (const auto& t : towers) {
        ArtPath tower;
        tower.moveTo(t[0] - t[2] / 2, 250);
        tower.lineTo(t[0] - t[2] / 2, 250 - t[1]);
        // The broken top is a zigzag around the nominal height. For the tower at 420 the left
        // corner is at (402, 130) and the peak at (414, 116).
        tower.lineTo(t[0] - t[2] / 6, 250 - t[1] - 14);
        tower.lineTo(t[0] + t[2] / 6, 250 - t[1] + 6);
        tower.lineTo(t[0] + t[2] / 2, 250 - t[1] - 8);
        tower.lineTo(t[0] + t[2] / 2, 250);
        tower.closeSubpath();
        p.drawPath(tower);
    }
    Hills(p, 250, 12, 6, Rgb(36, 20, 18));
    // A flat ground is laid over the ridge so that the cracks have dark land to run across.
    p.fillRect(QRect(0, 270, kWidth, 66), Rgb(24, 12, 10));
    // Cracks in the land, glowing.
    for (int c = 0; c < 6; ++c) {
        ArtPath crack;
        double x = 40 + c * 100 + Noise(c, 31, 546) % 40, y = 336;
        crack.moveTo(x, y);
        for (int step = 0; step < 6; ++step) {
            // The conversion to double lets the sideways step go negative, from -20 to 19. With 10
            // to 19 rows per step, a crack climbs between 60 and 114 pixels.
            x += double(Noise(c, 40 + step, 546) % 40) - 20;
            y -= 10 + Noise(c, 50 + step, 546) % 10;
            crack.lineTo(x, y);
        }
        // The path is open, and a brush left on would fill the area between its ends.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Rgb(255, 120, 30), 3));
        p.drawPath(crack);
        // A thin bright line over the wide orange one gives the crack a hot core.
        p.setPen(QPen(Rgb(255, 220, 120), 1));
        p.drawPath(crack);
    }
    return image;
}

// Darkness closing in from the edges: the first step a ragged border, the
// second leaving only a small light in the middle.
QImage Darkness(int step)
{
    QImage image = Canvas(true);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    ArtPath dark;
    dark.addRect(QRectF(0, 0, kWidth, kHeight));
    ArtPath light;
    // Half-widths of the opening that stays clear. Any step other than 0 gives the small one.
    const double rx = step == 0 ? 290 : 120, ry = step == 0 ? 150 : 64;
    const int points = 48;
    // The loop includes the end point, and i % points gives it the same raggedness as the first,
    // so the outline meets itself without a notch.
    for (int i = 0; i <= points; ++i) {
        const double a = 2 * kPi * i / points;
        // Pulls each point in by 0 to 11 per cent, so the opening never goes beyond rx and ry.
        const double rag = 1.0 - double(Noise(i % points, 61 + step, 550) % 12) / 100;
        const QPointF at(kWidth / 2 + rx * rag * std::cos(a), kHeight / 2 + ry * rag * std::sin(a));
        if (i == 0)
            light.moveTo(at);
        else
            light.lineTo(at);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(10, 8, 16));
    // Only the area outside the opening is painted. The opening stays transparent, and the scene
    // beneath shows through it.
    p.drawPath(dark.subtracted(light));
    // Wisps reaching in.
    p.setBrush(Rgb(34, 26, 44));
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * kPi * i / 14 + 0.2 * step;
        // Centred slightly inside the opening's edge, the wisps straddle it. The second step turns
        // them a little and makes them smaller, 10 by 6 in place of 14 by 8.
        const QPointF at(kWidth / 2 + rx * 0.96 * std::cos(a), kHeight / 2 + ry * 0.96 * std::sin(a));
        p.drawEllipse(at, 14 - 4 * step, 8 - 2 * step);
    }
    return image;
}

// --- The retirement and the old age, and their scroll ---

// A cottage in the hills at dusk, the sword and shield laid by its door.
QImage Retirement()
{
    QImage image = Canvas(false);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Sky(p, Rgb(70, 60, 120), Rgb(246, 170, 110), 230);
    Glow(p, 520, 200, 28, Rgb(255, 222, 160), Rgb(255, 170, 100, 120));
    Clouds(p, 6, 40, 150, Rgb(200, 130, 130, 180), 34);
    Hills(p, 220, 14, 2, Rgb(110, 96, 120));
    Hills(p, 256, 12, 9, Rgb(70, 100, 60));
    // The flat meadow covers the lower part of both ridges and gives the cottage, fence and path
    // level ground.
    p.fillRect(QRect(0, 290, kWidth, 46), Rgb(56, 84, 46));
    // The cottage.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(200, 180, 150));
    p.drawRect(QRectF(180, 200, 150, 80));
    p.setBrush(Rgb(120, 60, 40));
    // The roof reaches 14 pixels past the wall on either side.
    const QPointF roof[3] = {{166, 204}, {344, 204}, {255, 142}};
    p.drawPolygon(roof, 3);
    p.setBrush(Rgb(100, 90, 86));
    // Painted after the roof, so the chimney stands in front of its slope.
    p.drawRect(QRectF(290, 146, 18, 40));
    p.setBrush(Rgb(255, 214, 120));
    p.drawRect(QRectF(200, 226, 30, 24));
    p.drawRect(QRectF(280, 226, 30, 24));
    p.setBrush(Rgb(80, 50, 32));
    p.drawRect(QRectF(242, 236, 26, 44));
    // Smoke from the chimney.
    p.setBrush(Rgb(190, 180, 190, 150));
    // Each puff is farther right, higher and larger than the last, from just above the chimney at
    // row 134 up to row 70.
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(300 + i * 9, 134 - i * 16), 8 + i * 2, 6 + i);
    // The sword and the round shield leaning on the wall.
    Sword(p, 344, 280, 48, Rgb(180, 186, 196), Rgb(90, 64, 36));
    p.setBrush(Rgb(150, 40, 36));
    p.drawEllipse(QPointF(364, 264), 16, 16);
    p.setBrush(Rgb(220, 190, 90));
    p.drawEllipse(QPointF(364, 264), 4, 4);
    // A fence and a path.
    p.setPen(QPen(Rgb(90, 66, 40), 3));
    for (int x = 30; x < 170; x += 22) p.drawLine(x, 268, x, 292);
    p.drawLine(30, 276, 170, 276);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(150, 130, 90));
    // The path is as wide as the door at the top, 242 to 268, and opens to 200-330 at the bottom
    // edge, which makes it seem to come towards the viewer.
    const QPointF path[4] = {{242, 280}, {268, 280}, {330, 336}, {200, 336}};
    p.drawPolygon(path, 4);
    return image;
}

// A grave under a blossoming tree at sunset, a lantern and a walking staff.
QImage OldAge()
{
    QImage image = Canvas(false);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Sky(p, Rgb(110, 80, 140), Rgb(250, 196, 130), 240);
    Glow(p, 120, 210, 30, Rgb(255, 230, 170), Rgb(255, 180, 110, 120));
    Hills(p, 236, 10, 4, Rgb(130, 110, 120));
    Hills(p, 270, 8, 7, Rgb(86, 110, 70));
    p.fillRect(QRect(0, 296, kWidth, 40), Rgb(70, 96, 56));
    // The tree.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(70, 48, 36));
    ArtPath trunk;
    trunk.moveTo(420, 290);
    // The trunk is two curves bent the same way, joined by a short top edge, so it leans and
    // narrows upwards.
    trunk.quadTo(430, 220, 400, 150);
    trunk.lineTo(420, 150);
    trunk.quadTo(452, 220, 446, 290);
    trunk.closeSubpath();
    p.drawPath(trunk);
    p.setPen(QPen(Rgb(70, 48, 36), 6));
    p.drawLine(QPointF(412, 170), QPointF(350, 120));
    p.drawLine(QPointF(416, 160), QPointF(480, 110));
    // The branches were drawn with a thick pen; left on, it would put a brown rim around each
    // blossom.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const double x = 330 + Noise(i, 71, 532) % 190, y = 60 + Noise(i, 72, 532) % 100;
        // Every third cluster is paler, which keeps the crown from looking like one flat patch.
        // They come after the branches and cover them where they meet.
        p.setBrush(i % 3 == 0 ? Rgb(250, 210, 220) : Rgb(236, 160, 186));
        p.drawEllipse(QPointF(x, y), 18, 14);
    }
    // Petals drifting.
    p.setBrush(Rgb(250, 214, 224));
    for (int i = 0; i < 30; ++i)
        p.drawEllipse(QPointF(260 + Noise(i, 73, 532) % 340, 160 + Noise(i, 74, 532) % 160), 2, 1.4);
    // The grave, the staff and the lantern.
    p.setBrush(Rgb(150, 146, 140));
    p.drawRect(QRectF(360, 232, 40, 62));
    p.setBrush(Rgb(120, 116, 110));
    p.drawRect(QRectF(352, 288, 56, 10));
    p.setPen(QPen(Rgb(110, 80, 50), 4));
    p.drawLine(QPointF(336, 296), QPointF(356, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(60, 50, 44));
    p.drawRect(QRectF(300, 270, 16, 24));
    // The light is painted last so that it lies over the lantern's dark body.
    Glow(p, 308, 280, 5, Rgb(255, 230, 150), Rgb(255, 200, 100, 120));
    return image;
}

// The scroll of a life unrolled: seven steps, wider each time; the last
// bears the seal.
QImage Scroll(int step)
{
    QImage image = Canvas(true);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    // The width grows from 80 at step 0 to 500 at step 6 and stays centred. The last step spans 62
    // to 562, which leaves room for the rollers inside the 624 pixels.
    const double width = 80 + step * 70.0;
    const double left = kWidth / 2 - width / 2, top = 60, height = 210;
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(226, 206, 160));
    p.drawRect(QRectF(left, top, width, height));
    p.setBrush(Rgb(200, 176, 126));
    p.drawRect(QRectF(left, top, width, 6));
    p.drawRect(QRectF(left, top + height - 6, width, 6));
    // Columns of writing, read top to bottom, right to left.
    p.setBrush(Rgb(80, 56, 36));
    // The first column sits 22 inside the right edge and the rest follow every 16 pixels to the
    // left. At step 0 there are three, at x = 330, 314 and 298.
    for (double x = left + width - 22; x > left + 12; x -= 16) {
        const int column = static_cast<int>(x);
        double y = top + 18;
        // Columns end at different heights, up to 59 pixels short of the longest.
        const double end = top + height - 20 - Noise(column, 81, 552) % 60;
        while (y < end) {
            // A character takes 6 to 9 pixels, is drawn 2 shorter and moves y on by 2 more, which
            // leaves a gap of 4. As h is never below 6, the loop always ends.
            const double h = 6 + Noise(column, static_cast<int>(y), 552) % 4;
            p.drawRect(QRectF(x - 4, y, 8, h - 2));
            y += h + 2;
        }
    }
    // The rollers at both ends.
    for (const double x : {left - 10, left + width}) {
        p.setBrush(Rgb(120, 74, 40));
        // The rollers stand just outside the paper, 10 wide, and stick out 14 above and below it.
        p.drawRoundedRect(QRectF(x, top - 14, 10, height + 28), 4, 4);
        p.setBrush(Rgb(210, 170, 70));
        p.drawEllipse(QPointF(x + 5, top - 16), 6, 6);
        p.drawEllipse(QPointF(x + 5, top + height + 16), 6, 6);
    }
    // The seal goes at the lower left, where writing that runs from right to left ends. It is
    // painted over the last columns.
    if (step == 6) {
        p.setBrush(Rgb(170, 30, 30));
        p.drawEllipse(QPointF(left + 40, top + height - 40), 20, 20);
        p.setBrush(Rgb(210, 60, 50));
        p.drawEllipse(QPointF(left + 40, top + height - 40), 12, 12);
        // The ribbon starts on the lower rim of the seal and hangs 14 below the paper.
        const QPointF ribbon[4] = {{left + 32, top + height - 24}, {left + 26, top + height + 14},
                                   {left + 54, top + height + 14}, {left + 48, top + height - 24}};
        p.setBrush(Rgb(150, 24, 28));
        p.drawPolygon(ribbon, 4);
    }
    return image;
}

// --- The kingdoms and the god ---

// The nation's castle under its own sky.
QImage Kingdom(int nation)
{
    static const QColor kSkyTop[4] = {Rgb(70, 120, 200), Rgb(200, 120, 60), Rgb(230, 170, 90), Rgb(50, 30, 70)};
    static const QColor kSkyLow[4] = {Rgb(190, 220, 246), Rgb(250, 210, 140), Rgb(255, 236, 190), Rgb(150, 80, 110)};
    static const QColor kLand[4] = {Rgb(80, 130, 60), Rgb(190, 150, 90), Rgb(110, 140, 60), Rgb(60, 60, 56)};
    QImage image = Canvas(false);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Sky(p, kSkyTop[nation], kSkyLow[nation], 240);
    // Nation 3 has a night sky: it alone gets stars, and its clouds are much fainter so as not to
    // hide them.
    if (nation == 3) Stars(p, 60, 140, 536 + static_cast<uint32_t>(nation));
    Clouds(p, 6, 30, 130, QColor(255, 255, 255, nation == 3 ? 60 : 150), 536 + static_cast<uint32_t>(nation));
    Hills(p, 250, 12, 3 + static_cast<uint32_t>(nation), Darker(kLand[nation], 120));
    // The castle goes between the two ridges, in front of the far one and behind the near one.
    Castle(p, kWidth / 2.0, 256, 1.0, nation);
    Hills(p, 290, 8, 10 + static_cast<uint32_t>(nation), kLand[nation]);
    // The near ridge dips no lower than row 298, so this strip from row 300 leaves no gap of sky.
    p.fillRect(QRect(0, 300, kWidth, 36), Darker(kLand[nation], 110));
    return image;
}

// Over the castle: the crown in glory, the nation's banners, the cheering crowd.
QImage Coronation(int nation)
{
    static const QColor kBanner[4] = {Rgb(30, 60, 160), Rgb(30, 130, 120), Rgb(200, 40, 30), Rgb(90, 30, 110)};
    QImage image = Canvas(true);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Rays behind the crown.
    p.setBrush(Rgb(255, 236, 150, 200));
    // Sixteen thin wedges, each 0.12 radians wide with about 0.39 between their starts. Their
    // alpha of 200 is above the limit of 128 that WriteEnding sets for overlays.
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * kPi * i / 16;
        const QPointF ray[3] = {{312, 60}, {312 + 90 * std::cos(a), 60 + 50 * std::sin(a)},
                                {312 + 90 * std::cos(a + 0.12), 60 + 50 * std::sin(a + 0.12)}};
        p.drawPolygon(ray, 3);
    }
    // The crown.
    p.setBrush(Rgb(236, 190, 50));
    ArtPath crown;
    // The crown is centred on x = 312 with its lower edge at row 84, right at the tip of the
    // keep's roof, which Kingdom puts at (312, 81). Moving the castle means moving the crown.
    crown.moveTo(276, 84);
    crown.lineTo(270, 40);
    crown.lineTo(290, 58);
    crown.lineTo(312, 30);
    crown.lineTo(334, 58);
    crown.lineTo(354, 40);
    crown.lineTo(348, 84);
    crown.closeSubpath();
    p.drawPath(crown);
    p.setBrush(Rgb(180, 30, 40));
    p.drawEllipse(QPointF(312, 70), 6, 6);
    p.setBrush(Rgb(40, 110, 190));
    p.drawEllipse(QPointF(290, 72), 4, 4);
    p.drawEllipse(QPointF(334, 72), 4, 4);
    // Banners hanging on both sides.
    for (const double x : {40.0, 110.0, 490.0, 560.0}) {
        p.setBrush(Rgb(110, 80, 50));
        p.drawRect(QRectF(x - 2, 90, 4, 170));
        p.setBrush(kBanner[nation]);
        // The lower edge is notched in the middle, at row 158 against 170 at the corners. The flag
        // hangs to the right of its pole, so the last one reaches x = 600.
        const QPointF flag[5] = {{x + 2, 96}, {x + 40, 96}, {x + 40, 170}, {x + 21, 158}, {x + 2, 170}};
        p.drawPolygon(flag, 5);
        p.setBrush(Rgb(236, 200, 80));
        p.drawEllipse(QPointF(x + 21, 124), 7, 7);
    }
    // The crowd along the bottom, hands raised.
    for (int i = 0; i < 40; ++i) {
        // Forty people 15.5 apart fill the width, each shifted by up to 5 pixels so that the row
        // does not look regular.
        const double x = 8 + i * 15.5 + Noise(i, 91, 537) % 6;
        const double h = 40 + Noise(i, 92, 537) % 14;
        const QColor colour = Rgb(40 + int(Noise(i, 93, 537) % 40), 34 + int(Noise(i, 94, 537) % 30), 40);
        // The feet are 4 pixels below the picture, so the crowd is cut off by its lower edge.
        // Every third person wears a robe.
        Figure(p, x, 340, h, colour, i % 3 == 0);
        if (i % 2 == 0) {
            p.setPen(QPen(colour, 3));
            // The raised arm starts at 0.78 of the height and ends a little above the head.
            p.drawLine(QPointF(x + 3, 340 - h * 0.78), QPointF(x + 9, 340 - h * 1.05));
            p.setPen(Qt::NoPen);
        }
    }
    return image;
}

// The heavens: clouds lit from above.
QImage Heavens()
{
    QImage image = Canvas(false);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    // With the horizon at the bottom edge the gradient spans the whole picture, as there is no
    // land here.
    Sky(p, Rgb(250, 240, 200), Rgb(150, 190, 240), 336);
    // The light's centre is above the top edge, so only its lower part shows.
    Glow(p, 312, -20, 60, Rgb(255, 255, 236), Rgb(255, 244, 190, 170));
    Clouds(p, 14, 120, 300, Rgb(255, 250, 240, 220), 544);
    Clouds(p, 10, 220, 330, Rgb(230, 230, 244, 230), 545);
    return image;
}

// The new god rising in light, wings spread, with the rays falling.
QImage Ascension()
{
    QImage image = Canvas(true);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(255, 246, 200, 200));
    for (int i = 0; i < 9; ++i) {
        const double x = 312 + (i - 4) * 40.0;
        // The rays share a 12-pixel root at the top and widen to 36 at the bottom, where they are
        // 40 apart. They overlap higher up, which makes the light strongest near its source.
        const QPointF ray[4] = {{312 - 6, 0}, {312 + 6, 0}, {x + 18, 336}, {x - 18, 336}};
        p.drawPolygon(ray, 4);
    }
    Glow(p, 312, 110, 30, Rgb(255, 252, 230), Rgb(255, 240, 170, 160));
    // Wings.
    p.setBrush(Rgb(250, 250, 255));
    // One outline serves for both wings: side mirrors each x offset about the middle.
    for (const int side : {-1, 1}) {
        ArtPath wing;
        wing.moveTo(312 + side * 10, 150);
        wing.quadTo(312 + side * 90, 70, 312 + side * 150, 96);
        wing.quadTo(312 + side * 110, 130, 312 + side * 120, 150);
        wing.quadTo(312 + side * 80, 160, 312 + side * 90, 190);
        wing.quadTo(312 + side * 50, 180, 312 + side * 10, 190);
        wing.closeSubpath();
        p.drawPath(wing);
    }
    // Painted after the wings, so the robe hides where they join. The figure's head reaches to
    // about row 121.
    Figure(p, 312, 250, 130, Rgb(246, 236, 200), true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Rgb(255, 214, 90), 3));
    // The halo lies around the top of the head. The brush is off, so it stays a ring.
    p.drawEllipse(QPointF(312, 118), 16, 5);
    return image;
}

// --- Palettes shared within an ending ---

struct Painting {
    unsigned id;
    QImage image;
    // True for a picture with transparent parts that is shown over the first one of its group.
    bool overlay;
};

// The pictures of one ending under one palette: its colours are those of
// the pictures, each overlay counted as it shows over the first picture.
void WriteEnding(Output& out, const std::vector<Painting>& paintings)
{
    // The list must not be empty, and its first entry must be a full scene, since the overlays are
    // composed over it.
    const QImage& base = paintings.front().image;
    QImage all(kWidth, kHeight * static_cast<int>(paintings.size()), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends the painter before the sheet is read. Its pixels start undefined,
        // but each strip is covered by an opaque picture, or by the base with an overlay on it.
        ArtPainter p(&all);
        for (size_t i = 0; i < paintings.size(); ++i) {
            const int y = kHeight * static_cast<int>(i);
            // Without the base beneath, the empty parts of an overlay would count as colours of
            // their own and its soft edges would blend with nothing.
            if (paintings[i].overlay) p.drawImage(0, y, base);
            p.drawImage(0, y, paintings[i].image);
        }
    }
    // Only the palette is kept from this reduction; each picture is reduced again below, with its
    // own options.
    const Palette palette = WithOwnPalette(all).palette;
    std::vector<int> indexes;
    // Index 0 is kept out of the choice, so no painted colour is matched to it. The list is passed
    // by pointer and has to outlive the loop below.
    for (int i = 1; i < 256; ++i) indexes.push_back(i);
    for (const Painting& painting : paintings) {
        QuantizeOptions options;
        options.indexes = &indexes;
        // Overlay pixels less than half opaque become transparent. For a scene the limit is 0,
        // which no alpha can be below, so it stays solid.
        options.transparentBelowAlpha = painting.overlay ? 128 : 0;
        // Only scenes are dithered; overlays keep flat colours.
        options.dither = painting.overlay ? 0 : 6;
        out.WritePicture(painting.id, Quantize(painting.image, palette, options), palette);
    }
}

}  // namespace

void WriteEndingPictures(Output& out)
{
    // The darkness is laid over the death and the world's end alike, the
    // scroll over the retirement and the old age: each pair of first pictures
    // shares the palette of its overlays.
    WriteEnding(out, {{kDeath, Death(), false},
                      {kWorldsEnd, WorldsEnd(), false},
                      {kDarkness, Darkness(0), true},
                      {kDarkness + 1, Darkness(1), true}});
    std::vector<Painting> life = {{kRetirement, Retirement(), false}, {kOldAge, OldAge(), false}};
    // The overlays are added after both scenes, so Retirement stays first and is the base that all
    // seven scroll steps are composed over.
    for (int step = 0; step < 7; ++step) life.push_back({kScroll + static_cast<unsigned>(step), Scroll(step), true});
    WriteEnding(out, life);
    for (int nation = 0; nation < 4; ++nation) {
        // Nation 2, for example, gets 540 for the castle and 541 for the coronation, with a
        // palette of its own for the pair.
        const unsigned first = kKingdom + 2 * static_cast<unsigned>(nation);
        WriteEnding(out, {{first, Kingdom(nation), false}, {first + 1, Coronation(nation), true}});
    }
    WriteEnding(out, {{kGod, Heavens(), false}, {kGod + 1, Ascension(), true}});
}

}  // namespace datagen
