// The pictures played over the whole battle scene: the summoned fire
// dragon fading in (8410-8419), the explosion sheet with its fireball
// (8230), the phoenix (8403-8408), and the sheets of the area spells and
// group strikes: the quake, the flare, the beam both ways, the dome, the
// light from heaven, the whirlwind, the ice storm, the warding light and the
// line strikes across the field in both directions.
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "tools/datagen/art_colour.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/battle_art.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

constexpr double kPi = 3.14159265358979;

using Painter = std::function<void(ArtPainter&, int w, int h, double t)>;

// A sheet of count frames painted by progress t from 0 to 1.
IndexedImage Frames(int w, int h, int perRow, int rows, int count, const Painter& paint, double from = 0,
                    double to = 1)
{
    std::vector<QImage> frames;
    for (int f = 0; f < count; ++f) {
        QImage image = Canvas(w, h);
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        paint(p, w, h, count > 1 ? from + (to - from) * f / (count - 1) : from);
        p.end();
        frames.push_back(image);
    }
    return BattleSheet(frames, perRow, rows);
}

// A ball of fire: white core, orange body, red rim.
void FireBall(ArtPainter& p, QPointF at, double r, double heat)
{
    QRadialGradient g(at, r);
    g.setColorAt(0, QColor(255, 255, 230));
    g.setColorAt(0.35, QColor(255, 220, 90));
    g.setColorAt(0.75, QColor(240, 110, 30, static_cast<int>(255 * heat)));
    g.setColorAt(1, QColor(160, 30, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

// The explosion: frame 0 the fireball, 1-7 the blast growing to smoke.
void Explosion(ArtPainter& p, int w, int h, double t)
{
    const QPointF c(w / 2.0, h / 2.0);
    const int f = static_cast<int>(std::lround(t * 9));
    if (f == 0) {
        FireBall(p, c, 26, 1);
        return;
    }
    if (f > 7) return;
    const double grow = f / 7.0;
    if (f >= 5) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const double a = i * 2 * kPi / 7 + f;
            p.setBrush(QColor(90, 80, 80, 200 - (f - 5) * 60));
            p.drawEllipse(c + QPointF(std::cos(a) * 40 * grow, std::sin(a) * 34 * grow), 22 * grow, 18 * grow);
        }
    }
    FireBall(p, c, 20 + 58 * grow, 1.2 - grow);
    p.setPen(QPen(QColor(255, 240, 160), 2));
    for (int i = 0; i < 10 && f < 6; ++i) {
        const double a = i * 2 * kPi / 10 + f * 0.3;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (30 + 30 * grow),
                   c + QPointF(std::cos(a), std::sin(a)) * (44 + 36 * grow));
    }
}

// The fire dragon rising from the ground over the whole field.
void Dragon(ArtPainter& p, int w, int h, double t)
{
    p.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(w / 2.0, h * 0.6), w * 0.45);
    glow.setColorAt(0, WithAlpha(QColor(255, 160, 40), 0.55 * t));
    glow.setColorAt(1, WithAlpha(QColor(120, 20, 0), 0));
    p.setBrush(glow);
    p.drawRect(0, 0, w, h);
    // The coiling body as a chain of scales that grows with t.
    const int segments = 8 + static_cast<int>(40 * t);
    for (int i = 0; i < segments; ++i) {
        const double s = i / 48.0;
        const double x = w * (0.12 + 0.7 * s) + 40 * std::sin(s * 9);
        const double y = h * (0.9 - 0.6 * s) + 30 * std::cos(s * 7);
        const double r = 26 - 14 * s;
        p.setBrush(QColor(200 + 40 * std::sin(i), 60 + 40 * s, 20));
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
        p.setBrush(QColor(255, 200, 80));
        p.drawEllipse(QPointF(x - r * 0.3, y - r * 0.3), r * 0.3, r * 0.25);
    }
    if (t < 0.5) return;
    // Wings and the head once it has risen.
    const double a = (t - 0.5) * 2;
    const QPointF head(w * 0.84, h * 0.26);
    p.setBrush(WithAlpha(QColor(170, 40, 20), 0.5 + 0.5 * a));
    p.drawPolygon(QPolygonF({QPointF(w * 0.5, h * 0.5), QPointF(w * 0.3, h * 0.05 - 20 * a), QPointF(w * 0.44, h * 0.3),
                             QPointF(w * 0.6, h * 0.42)}));
    p.drawPolygon(QPolygonF({QPointF(w * 0.62, h * 0.45), QPointF(w * 0.72, h * 0.02), QPointF(w * 0.7, h * 0.3)}));
    p.setBrush(QColor(220, 70, 20));
    p.drawEllipse(head, 34, 24);
    p.drawPolygon(QPolygonF({head + QPointF(20, -6), head + QPointF(70, 4), head + QPointF(20, 14)}));
    p.setBrush(QColor(255, 250, 160));
    p.drawEllipse(head + QPointF(8, -8), 5, 4);
    p.setBrush(QColor(250, 230, 120));
    p.drawPolygon(QPolygonF({head + QPointF(-10, -20), head + QPointF(-30, -56), head + QPointF(0, -22)}));
    FireBall(p, head + QPointF(86, 10), 18 * a, 1);
}

// The phoenix spreading its wings of light (n of 6 pictures).
void Phoenix(ArtPainter& p, int w, int h, double t)
{
    const QPointF c(w / 2.0, h * 0.55);
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        for (int k = 0; k < 6; ++k) {
            const double spread = 0.4 + 0.6 * t;
            ArtPath feather;
            feather.moveTo(c);
            const double a = -kPi / 2 + side * (0.5 + k * 0.22) * spread * 2;
            feather.quadTo(c + QPointF(std::cos(a) * 120, std::sin(a) * 60),
                           c + QPointF(std::cos(a) * 250 * spread, std::sin(a) * 140 * spread));
            feather.quadTo(c + QPointF(std::cos(a) * 100, std::sin(a) * 80 + 20), c);
            p.setBrush(QColor(255, 120 + k * 22, 40 + k * 20));
            p.drawPath(feather);
        }
    }
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(c, 30, 46);
    p.drawEllipse(c + QPointF(0, -64), 18, 16);
    p.setBrush(QColor(230, 60, 30));
    p.drawPolygon(QPolygonF({c + QPointF(-6, -78), c + QPointF(0, -110 - 20 * t), c + QPointF(8, -78)}));
    p.setBrush(QColor(255, 200, 60));
    for (int k = 0; k < 3; ++k)
        p.drawPolygon(QPolygonF({c + QPointF(-10 + k * 10, 40), c + QPointF(-24 + k * 24, 130), c + QPointF(-4 + k * 10, 44)}));
}

// The quake: cracks opening in the ground and dust thrown up.
void Quake(ArtPainter& p, int w, int h, double t)
{
    const QPointF c(w / 2.0, h * 0.6);
    p.setPen(QPen(QColor(60, 40, 30), 3));
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.3;
        QPointF at = c;
        for (int s = 0; s < 4 * t + 1; ++s) {
            const QPointF next = at + QPointF(std::cos(a + 0.4 * std::sin(s + i)) * 22, std::sin(a) * 10);
            p.drawLine(at, next);
            at = next;
        }
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double up = std::sin(t * kPi) * (20 + (i % 3) * 14);
        p.setBrush(QColor(150, 120, 90, 190));
        p.drawEllipse(QPointF(20 + i * 25, c.y() - up), 9, 7);
    }
}

// Rings of light opening from the middle (the flare and the dome).
void Rings(ArtPainter& p, int w, int h, double t, QColor colour, bool dome)
{
    const QPointF c(w / 2.0, dome ? h * 0.8 : h / 2.0);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        const double r = (0.2 + 0.8 * std::fmod(t + k * 0.25, 1.0)) * w * 0.48;
        p.setPen(QPen(WithAlpha(colour, 1.0 - 0.6 * std::fmod(t + k * 0.25, 1.0)), 6 - k));
        if (dome)
            p.drawArc(QRectF(c.x() - r, c.y() - r * 0.9, 2 * r, 1.8 * r), 0, 180 * 16);
        else
            p.drawEllipse(c, r, r * 0.7);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Lighter(colour, 150), 0.9));
    p.drawEllipse(c, 16 + 20 * t, 12 + 14 * t);
}

// The beam across the field from its upper right, or turned half round,
// from its lower left (a strike from the player's side).
void Beam(ArtPainter& p, int w, int h, double t, bool turned)
{
    if (turned) {
        p.translate(w, h);
        p.rotate(180);
    }
    const double reach = t * w;
    p.setPen(QPen(QColor(120, 220, 255), 22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w, 10), QPointF(w - reach, 10 + reach * h / w * 0.9));
    p.setPen(QPen(QColor(240, 255, 255), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w, 10), QPointF(w - reach, 10 + reach * h / w * 0.9));
}

// The light from heaven that heals a side: a break in the sky pours a
// widening shaft of light down onto a ring on the ground, its rays
// shimmering and motes of light drifting down through it. The veils of the
// shaft are stippled so that the field shows through; t runs once round
// the cycle, which the frames repeat.
void HeavenlyLight(ArtPainter& p, int w, int h, double t)
{
    const double cx = w / 2.0, ground = h - 26.0;
    const double topHalf = 26, bottomHalf = w / 2.0 - 14;
    auto shaft = [&](double spread) {
        return QPolygonF({QPointF(cx - topHalf * spread, 8), QPointF(cx + topHalf * spread, 8),
                          QPointF(cx + bottomHalf * spread, ground), QPointF(cx - bottomHalf * spread, ground)});
    };
    p.setRenderHint(ArtPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(255, 244, 190), Qt::Dense6Pattern));
    p.drawPolygon(shaft(1.0));
    p.setBrush(QBrush(QColor(255, 250, 215), Qt::Dense4Pattern));
    p.drawPolygon(shaft(0.55));
    // The ring of light on the ground, pulsing once a cycle.
    const double pulse = 0.5 + 0.5 * std::cos(t * 2 * kPi);
    p.setBrush(QBrush(QColor(255, 246, 200), Qt::Dense4Pattern));
    p.drawEllipse(QPointF(cx, ground), bottomHalf * 0.9, 16);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 214, 100), 2.5));
    p.drawEllipse(QPointF(cx, ground), bottomHalf * (0.72 + 0.08 * pulse), 11 + 2 * pulse);
    p.setPen(QPen(QColor(255, 250, 220), 1.5));
    p.drawEllipse(QPointF(cx, ground), bottomHalf * (0.5 + 0.06 * pulse), 7 + pulse);
    // Rays fanning down from the break, each brightening and fading by
    // turns.
    for (int k = 0; k < 7; ++k) {
        const double s = (k - 3) / 3.0;
        const double glow = 0.5 + 0.5 * std::sin(t * 2 * kPi + k * 1.9);
        const QPointF from(cx + topHalf * 0.6 * s, 10), to(cx + bottomHalf * 0.85 * s, ground - 4);
        if (glow > 0.3) {
            p.setPen(QPen(QColor(255, 236, 150), 2 + 5 * glow, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(from, to);
        }
        p.setPen(QPen(QColor(255, 255, 240), 1 + 1.5 * glow, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from, to);
    }
    // The break in the sky: a bright cloud rim round a white core.
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k) {
        p.setBrush(QColor(255, 240, 180));
        p.drawEllipse(QPointF(cx - 40 + k * 20, 12 + (k % 2) * 3), 16, 9);
    }
    p.setBrush(QColor(255, 255, 245));
    p.drawEllipse(QPointF(cx, 12), 44, 8);
    // Motes of light drifting down, each at its own pace and place.
    for (int k = 0; k < 16; ++k) {
        const double lane = std::sin(k * 2.3) * 0.8;
        const double fall = std::fmod(k * 0.37 + t * (k % 3 == 0 ? 2 : 1), 1.0);
        const double y = 24 + fall * (ground - 30);
        const double half = topHalf + (bottomHalf - topHalf) * (y - 8) / (ground - 8);
        const QPointF at(cx + lane * half, y);
        Glint(p, at, k % 4 == 0 ? 6 : 3.5, k % 2 ? QColor(255, 255, 245) : QColor(255, 226, 120));
    }
}

// A whirlwind, or a storm of ice.

void Whirlwind(ArtPainter& p, int w, int h, double t)
{
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 9; ++k) {
        const double y = h * (0.1 + 0.09 * k);
        const double r = 20 + k * 10;
        p.setPen(QPen(QColor(190, 230, 210), 4));
        p.drawArc(QRectF(w / 2.0 - r + 10 * std::sin(t * 12 + k), y, 2 * r, r * 0.4), static_cast<int>(t * 5760 + k * 400),
                  260 * 16);
    }
}

void IceStorm(ArtPainter& p, int w, int h, double t)
{
    p.setPen(QPen(QColor(230, 250, 255), 1));
    for (int i = 0; i < 14; ++i) {
        const double x = std::fmod(i * 53.0 + t * 90, w);
        const double y = std::fmod(i * 37.0 + t * h * 1.5, h);
        p.setBrush(QColor(140, 200, 255));
        p.drawPolygon(QPolygonF({QPointF(x, y - 14), QPointF(x + 5, y), QPointF(x, y + 14), QPointF(x - 5, y)}));
    }
}

void Ward(ArtPainter& p, int w, int h, double t)
{
    p.setPen(QPen(QColor(200, 170, 255), 3));
    p.setBrush(QColor(150, 120, 255, 60));
    const double r = 40 + 60 * t;
    QPolygonF hexagon;
    for (int k = 0; k < 6; ++k) hexagon << QPointF(w / 2.0 + r * std::cos(k * kPi / 3), h / 2.0 + r * 0.7 * std::sin(k * kPi / 3));
    p.drawPolygon(hexagon);
}

// A slash of force along the caster's line, up and right (side 0) or down
// and left (side 1).
void LineStrike(ArtPainter& p, int w, int h, double t, bool upRight)
{
    const QPointF from = upRight ? QPointF(48, h - 8) : QPointF(w - 8, 96);
    const QPointF to = upRight ? QPointF(w - 8, 8) : QPointF(8, h - 8);
    const QPointF at = from + (to - from) * t;
    p.setPen(QPen(QColor(255, 240, 180, 160), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + (to - from) * std::max(0.0, t - 0.3), at);
    p.setPen(QPen(QColor(255, 255, 255), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + (to - from) * std::max(0.0, t - 0.15), at);
    FireBall(p, at, 20, 0.8);
}

}  // namespace

void WriteBattleSceneArt(Output& out)
{
    const Palette palette = ScenePalette(Scene::Battle);
    auto write = [&](unsigned id, const IndexedImage& image) { out.WritePicture(id, image, palette); };
    for (int n = 0; n < 10; ++n) write(8410 + n, Frames(544, 288, 1, 1, 1, Dragon, (n + 1) / 10.0));
    write(8230, Frames(160, 160, 5, 2, 10, Explosion));
    for (int n = 0; n < 6; ++n) write(8403 + n, Frames(544, 288, 1, 1, 1, Phoenix, n / 5.0));
    write(8197, Frames(240, 152, 3, 3, 9, Quake));
    const Painter flare = [](ArtPainter& p, int w, int h, double t) { Rings(p, w, h, t, QColor(255, 230, 140), false); };
    write(8198, Frames(312, 256, 3, 3, 9, flare, 0, 0.6));
    write(8199, Frames(312, 256, 3, 2, 6, flare, 0.6, 1));
    write(8200, Frames(48, 48, 4, 1, 4, [](ArtPainter& p, int w, int h, double t) { FireBall(p, QPointF(w / 2.0, h / 2.0), 8 + 12 * t, 1); }));
    for (bool turned : {false, true}) {
        const Painter beam = [turned](ArtPainter& p, int w, int h, double t) { Beam(p, w, h, t, turned); };
        write(turned ? 8206 : 8201, Frames(384, 208, 2, 3, 6, beam));
    }
    const Painter dome = [](ArtPainter& p, int w, int h, double t) { Rings(p, w, h, t, QColor(160, 220, 255), true); };
    for (int n = 0; n < 4; ++n) write(8202 + n, Frames(352, 320, 2, 2, 4, dome, n / 4.0, n / 4.0 + 0.2));
    // Nine frames round the cycle: the ninth leads back into the first.
    write(8503, Frames(256, 232, 3, 3, 9, HeavenlyLight, 0, 8.0 / 9.0));
    write(8703, Frames(256, 232, 4, 3, 12, Whirlwind, 0, 0.5));
    write(8704, Frames(256, 232, 4, 3, 12, Whirlwind, 0.5, 1));
    for (int n = 0; n < 3; ++n) write(8709 + n, Frames(288, 224, 3, n == 2 ? 1 : 3, n == 2 ? 3 : 9, IceStorm, n / 3.0, n / 3.0 + 0.3));
    for (int n = 0; n < 3; ++n) write(8712 + n, Frames(288, 224, 3, n == 2 ? 1 : 3, n == 2 ? 3 : 9, Ward, n / 3.0, n / 3.0 + 0.3));
    const Painter up = [](ArtPainter& p, int w, int h, double t) { LineStrike(p, w, h, t, true); };
    const Painter down = [](ArtPainter& p, int w, int h, double t) { LineStrike(p, w, h, t, false); };
    for (int n = 0; n < 5; ++n) write(8717 + n, Frames(496, 288, 2, 2, 4, up, n / 5.0, n / 5.0 + 0.15));
    for (int n = 0; n < 7; ++n)
        write(8724 + n, Frames(544, 248, 1, n == 6 ? 2 : 3, n == 6 ? 2 : 3, down, n / 7.0, n / 7.0 + 0.1));
}

}  // namespace datagen
