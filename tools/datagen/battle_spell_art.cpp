// The spells' pictures: the caster's magic circle and one flip-book for
// every effect shown on a fighter. Each sheet is painted frame by frame from
// a few shapes (glows, rings, flames, bolts, sparks) whose size, place and
// strength follow the frame's time t (0 at the first frame, 1 at the last).
// A frame's bottom edge stands at the fighter's feet; a 96 x 144 fighter
// fills the bottom 144 rows of the taller sheets.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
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
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "resources/data_file_ids.h"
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

// Builds the battle's spell pictures from one table. WriteBattleSpells walks the table and hands
// each row to Sheet, which gives every frame a fresh canvas, calls the row's painter with the
// frame's size, t and number, and has BattleSheet lay the frames out in a grid before the picture
// is written with the battle palette. The painters keep no state between frames: what moves is
// worked out from t, the frame number and Scatter, so a run always gives the same drawing
// commands. Within a frame they share one ArtPainter, whose pen and brush stay set from one shape
// to the next, so a shape must set or clear both before it draws.
constexpr double kPi = 3.14159265358979;

// A fixed scatter in [0, 1), from integers alone: the same numbers on every
// machine. The pixel noise is mixed once more (murmur's finish), so that
// neighbouring numbers and salts fall apart instead of into lines.
double Scatter(int i, int salt)
{
    // The salt picks an independent series, so calls that need unrelated numbers for the same i
    // must use different salts.
    uint32_t h = Noise(i, salt, 0);
    // Unsigned 32-bit products wrap round, and the mixing depends on that; a signed or wider type
    // would change every picture.
    h = (h ^ (h >> 16)) * 0x85ebca6bu;
    h = (h ^ (h >> 13)) * 0xc2b2ae35u;
    // The largest h is 4294967295, one less than the divisor, and a double holds it exactly, so
    // the result stays below 1.
    return (h ^ (h >> 16)) / 4294967296.0;
}

// Rises from 0 to 1 over the first part of the life and falls back at its end.
double Swell(double t, double rise = 0.25, double fall = 0.75)
{
    // With the default limits t = 0.1 gives 0.4, the stretch from 0.25 to 0.75 gives 1, and t =
    // 0.9 gives 0.1 / 0.25 = 0.4. Both ends of the life give 0, so whatever is scaled by this
    // starts and ends at nothing.
    if (t < rise) return t / rise;
    if (t > fall) return std::max(0.0, (1 - t) / (1 - fall));
    return 1;
}

// A soft disc: the lightened centre passes into the plain colour at 45% of the radius and fades
// out at the rim, so no edge shows.
void Glow(ArtPainter& p, QPointF c, double r, QColor colour, double a = 1)
{
    // Many callers scale the radius by Swell or by t, which makes it 0 on the first or last frame;
    // such a glow is simply left out.
    if (r <= 0) return;
    QRadialGradient g(c, r);
    g.setColorAt(0, WithAlpha(Lighter(colour, 160), a));
    g.setColorAt(0.45, WithAlpha(colour, a * 0.85));
    // The rim keeps the glow's own hue at zero strength, so the fade does not pass through another
    // colour.
    g.setColorAt(1, WithAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// rx and ry are half-widths. A small ry beside a large rx makes the ring look as if it lies flat
// on the ground or circles the body.
void Ring(ArtPainter& p, QPointF c, double rx, double ry, QColor colour, double width, double a = 1)
{
    // Without this the ellipse would be filled with the brush left by the shape before it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(colour, a), width));
    p.drawEllipse(c, rx, ry);
}

// A tongue of flame standing on its base point.
void Flame(ArtPainter& p, QPointF base, double w, double h, QColor outer, QColor inner, double sway)
{
    // Two mirrored curves meet at the tip. The sway moves the tip and the control points next to
    // it but not the foot, so the flame bends while its base stays put.
    auto tongue = [&](double scale, const QColor& c) {
        ArtPath path;
        path.moveTo(base.x() - w * scale, base.y());
        path.cubicTo(base.x() - w * scale, base.y() - h * scale * 0.5, base.x() + sway - w * 0.2 * scale,
                     base.y() - h * scale * 0.7, base.x() + sway, base.y() - h * scale);
        path.cubicTo(base.x() + sway + w * 0.2 * scale, base.y() - h * scale * 0.7, base.x() + w * scale,
                     base.y() - h * scale * 0.5, base.x() + w * scale, base.y());
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(path);
    };
    // The outer tongue must come first, as the inner one is painted over it. Sway is not scaled,
    // so both tips lean by the same distance.
    tongue(1, outer);
    tongue(0.55, inner);
}

// A jagged bolt from a to b with a white core.
void Bolt(ArtPainter& p, QPointF a, QPointF b, QColor colour, int salt, double width)
{
    ArtPath path(a);
    const int segments = 7;
    for (int i = 1; i < segments; ++i) {
        const double k = double(i) / segments;
        // The six inner points lie at sevenths of the way and shift sideways by up to 11 pixels,
        // half of 22; the two ends stay exact. The same salt gives the same jags, so callers pass
        // the frame number to make the bolt change shape.
        path.lineTo(a + (b - a) * k + QPointF((Scatter(i, salt) - 0.5) * 22, 0));
    }
    path.lineTo(b);
    p.setBrush(Qt::NoBrush);
    // The wide, half-clear stroke goes down first; the core drawn over it is 4 pixels narrower,
    // which leaves a 2-pixel halo on each side.
    p.setPen(QPen(WithAlpha(colour, 0.7), width + 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 240), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Small bright dots scattered in a box, drifting by `drift` over the life.
void Sparks(ArtPainter& p, QRectF box, int count, QColor colour, double t, QPointF drift, int salt, double size = 2.5)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each dot has its own start in the cycle and wraps once: t = 0.75 with a start of 0.5
        // gives phase 0.25. Three salts in a row are used up here, so another scatter in the same
        // picture should keep clear of salt to salt + 2.
        const double phase = std::fmod(t + Scatter(i, salt + 1), 1.0);
        const QPointF at(box.left() + Scatter(i, salt) * box.width() + drift.x() * phase,
                         box.top() + Scatter(i, salt + 2) * box.height() + drift.y() * phase);
        // A dot dims from full strength to 0.3 along its drift, then jumps back to its starting
        // place at full strength.
        p.setBrush(WithAlpha(colour, 1 - phase * 0.7));
        p.drawEllipse(at, size, size);
    }
}

void Star(ArtPainter& p, QPointF c, double r, QColor colour, int points = 5)
{
    QPolygonF star;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, beginning straight up because y grows downward. Five
        // points give ten corners, 36 degrees apart, with the inner ones at 0.45 of the radius.
        const double a = i * kPi / points, rr = i % 2 ? r * 0.45 : r;
        star << QPointF(c.x() + rr * std::sin(a), c.y() - rr * std::cos(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(star);
}

void Heart(ArtPainter& p, QPointF c, double r, QColor colour)
{
    ArtPath path;
    path.moveTo(c.x(), c.y() + r);
    // This curve runs from the lower tip up the left side to the notch, and the next one mirrors
    // it back down. With r = 5 the tip is 5 pixels below the centre and the notch 2 above.
    path.cubicTo(c.x() - r * 1.6, c.y() - r * 0.2, c.x() - r * 0.6, c.y() - r * 1.4, c.x(), c.y() - r * 0.4);
    path.cubicTo(c.x() + r * 0.6, c.y() - r * 1.4, c.x() + r * 1.6, c.y() - r * 0.2, c.x(), c.y() + r);
    p.setPen(QPen(Darker(colour, 160), 1));
    p.setBrush(colour);
    p.drawPath(path);
}

using Painter = std::function<void(ArtPainter&, int w, int h, double t, int frame)>;

// --- The effects, by what they are ---

// The caster's circle on the ground and rays of light rising from it. The
// circle is drawn over the caster and without blending, so the light rises
// in thin rays that leave the caster in sight.
void MagicCircle(ArtPainter& p, int w, int h, double t, int)
{
    const QPointF ground(w / 2.0, h - 10);
    // The circle opens during the first half and then holds: the five frames of its sheet get 0.4,
    // 0.7, 1, 1 and 1.
    const double grow = 0.4 + 0.6 * std::min(1.0, t * 2);
    Ring(p, ground, 40 * grow, 10 * grow, QColor(120, 200, 255), 3);
    Ring(p, ground, 30 * grow, 7 * grow, QColor(230, 250, 255), 1.5);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + t * 2;
        // The stars' path of 35 by 8.5 runs midway between the two rings, and scales with them.
        Star(p, ground + QPointF(35 * grow * std::cos(a), 8.5 * grow * std::sin(a)), 3, QColor(255, 255, 200), 4);
    }
    constexpr int kRays = 7;
    for (int i = 0; i < kRays; ++i) {
        // Counting from the middle ray keeps the bundle centred: at full size the offsets run from
        // -19.5 to 19.5 pixels.
        const double x = ground.x() + (i - (kRays - 1) / 2.0) * 6.5 * grow;
        // Each ray keeps its own share of the height, from 0.55 up to 1, since the scatter does
        // not depend on the frame. In a frame 304 high the rays end between about 151 and 274
        // pixels long.
        const double top = ground.y() - (h - 30) * t * (0.55 + 0.45 * Scatter(i, 7));
        QLinearGradient g(0, ground.y(), 0, top);
        g.setColorAt(0, QColor(200, 240, 255, 255));
        g.setColorAt(1, QColor(150, 220, 255, 0));
        p.setPen(QPen(QBrush(g), i % 2 ? 1.0 : 1.5));
        p.drawLine(QPointF(x, ground.y() - 2), QPointF(x, top));
    }
    Sparks(p, QRectF(16, h - 150, w - 32, 130), 14, QColor(220, 245, 255), t, {0, -60}, 3);
}

// Flames rising around the body.
void Fire(ArtPainter& p, int w, int h, double t, int frame)
{
    const double s = Swell(t, 0.2, 0.7);
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.2 + 0.15 * i);
        // frame % 3 cycles through three sets of heights, which makes the fire flicker. At full
        // strength the odd tongues are 60 to 130 pixels high and the even ones 1.3 times that.
        const double height = (60 + 70 * Scatter(i, frame % 3)) * s * (i % 2 ? 1 : 1.3);
        Flame(p, {x, h - 4.0}, 14, height, QColor(230, 80, 20, 230), QColor(255, 220, 90), std::sin(frame + i) * 6);
    }
    Glow(p, {w / 2.0, h - 70.0}, 50 * s, QColor(255, 140, 30), 0.6);
    Sparks(p, QRectF(10, h - 200, w - 20, 150), 16, QColor(255, 200, 80), t, {0, -80}, 5);
}

// Water bursting upward and freezing into shards.
void Frost(ArtPainter& p, int w, int h, double t, int)
{
    const double s = Swell(t, 0.3, 0.8);
    p.setPen(QPen(QColor(230, 250, 255), 1.5));
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.12 + 0.12 * i);
        // The scatter leaves the frame out, so a shard keeps its proportion to the others while
        // all grow and shrink together.
        const double height = (50 + 90 * Scatter(i, 9)) * s;
        // i % 3 - 1 leans the tips 2 pixels left, not at all, or 2 pixels right in turn.
        QPolygonF shard({QPointF(x - 7, h - 4.0), QPointF(x + 2 * (i % 3 - 1), h - 4.0 - height), QPointF(x + 7, h - 4.0)});
        p.setBrush(QColor(120, 190, 250, 200));
        p.drawPolygon(shard);
    }
    Glow(p, {w / 2.0, h - 80.0}, 44 * s, QColor(160, 220, 255), 0.5);
    Sparks(p, QRectF(10, h - 190, w - 20, 170), 18, QColor(240, 255, 255), t, {0, 40}, 11, 2);
}

// A ball of force falling on the fighter and bursting.
void ForceBolt(ArtPainter& p, int w, int h, double t, int)
{
    if (t < 0.5) {
        // At t = 0.5 this would reach h - 80, the centre of the burst below, so the ball does not
        // jump when the branches change.
        const double y = 20 + (h - 100) * t * 2;
        Glow(p, {w / 2.0, y}, 22, QColor(160, 170, 255));
        Glow(p, {w / 2.0, y - 24}, 12, QColor(160, 170, 255), 0.5);
    } else {
        // Restarts the count from 0 to 1 for the burst; the ring fades out fully while the glow
        // keeps a fifth of its strength.
        const double k = (t - 0.5) * 2;
        Glow(p, {w / 2.0, h - 80.0}, 20 + 40 * k, QColor(170, 180, 255), 1 - k * 0.8);
        Ring(p, {w / 2.0, h - 80.0}, 20 + 30 * k, 20 + 30 * k, QColor(230, 235, 255), 3, 1 - k);
    }
}

// Lightning striking from the sky.
void Thunder(ArtPainter& p, int w, int h, double t, int frame)
{
    const double s = Swell(t, 0.15, 0.6);
    // Bolt draws at a set strength whatever s is, so the first and last frames, where s is 0, must
    // be left empty here.
    if (s <= 0) return;
    Bolt(p, {w / 2.0 + 10, 0}, {w / 2.0, h - 60.0}, QColor(250, 240, 120), frame, 2 + 2 * s);
    // The side bolt shows on odd frames only, which makes the lightning flicker.
    if (frame % 2) Bolt(p, {w / 2.0 - 20, 40}, {w / 2.0 - 8, h - 110.0}, QColor(250, 240, 120), frame + 7, 1.5);
    Glow(p, {w / 2.0, h - 60.0}, 36 * s, QColor(255, 250, 170), 0.7);
}

// Silence: a pale seal closing round the mouth.
void Silence(ArtPainter& p, int w, int h, double t, int)
{
    // The seal shrinks to 0.4 of its size, from half-widths of 22 by 12 to 8.8 by 4.8.
    const double s = 1 - t * 0.6;
    const QPointF c(w / 2.0, h * 0.3);
    Ring(p, c, 22 * s, 12 * s, QColor(210, 180, 255), 2.5, Swell(t, 0.1, 0.85));
    p.setPen(QPen(QColor(240, 220, 255), 2.5));
    p.drawLine(c + QPointF(-8 * s, -6 * s), c + QPointF(8 * s, 6 * s));
    p.drawLine(c + QPointF(8 * s, -6 * s), c + QPointF(-8 * s, 6 * s));
    Sparks(p, QRectF(4, 10, w - 8, h - 20), 8, QColor(230, 210, 255), t, {0, -20}, 13, 1.5);
}

// Haste: green wind swirling up the body.
void Wind(ArtPainter& p, int w, int h, double t, int)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The remainder sends a band that has reached the top back to the bottom, and the step of
        // h / 3 spreads the three bands. With h = 100, t = 0.5 and i = 1 the climb is 83.3, so y
        // is 6.7.
        const double y = h - 10 - std::fmod(t * h + i * h / 3.0, double(h - 10));
        p.setPen(QPen(QColor(130, 230, 140, 220), 2.5));
        // Qt counts arcs in sixteenths of a degree. The sweep of 260 degrees leaves a gap in each
        // band, so it reads as a curl and not a closed ring.
        p.drawArc(QRectF(4, y - 8, w - 8, 16), 200 * 16, 260 * 16);
    }
    Sparks(p, QRectF(4, 10, w - 8, h - 20), 10, QColor(200, 255, 200), t, {0, -30}, 17, 1.5);
}

// Strength: golden sparkles rising.
void Strength(ArtPainter& p, int w, int h, double t, int frame)
{
    Glow(p, {w / 2.0, h * 0.55}, 20 * Swell(t), QColor(255, 210, 90), 0.5);
    for (int i = 0; i < 6; ++i) {
        const double phase = std::fmod(t + Scatter(i, 21), 1.0);
        // The size steps through 3, 4 and 5 with the frame, shifted for each star, so the stars
        // twinkle out of step.
        Star(p, {6 + Scatter(i, 23) * (w - 12), h - 6 - phase * (h - 12)}, 3 + (frame + i) % 3, QColor(255, 230, 120, 230), 4);
    }
}

// Charm: pink hearts rising round the head.
void Charm(ArtPainter& p, int w, int h, double t, int)
{
    Glow(p, {w / 2.0, h - 70.0}, 30 * Swell(t), QColor(255, 150, 200), 0.4);
    for (int i = 0; i < 5; ++i) {
        // The hearts make one and a half rounds in a life, so the last frame does not match the
        // first.
        const double phase = std::fmod(t * 1.5 + Scatter(i, 31), 1.0);
        Heart(p, {14 + Scatter(i, 33) * (w - 28), h - 20 - phase * 120}, 5 + 3 * Scatter(i, 35), QColor(255, 120, 170, 230));
    }
}

// The barrier: a blue ring of runes on the ground.
void Barrier(ArtPainter& p, int w, int h, double t, int frame)
{
    const QPointF c(w / 2.0 - 29, h - 14);
    Ring(p, c, 30 + 8 * Swell(t), 9, QColor(120, 170, 255), 3);
    for (int i = 0; i < 8; ++i) {
        // The runes sit 45 degrees apart and turn 0.3 radians with each frame, so their speed
        // follows the frame count and not t.
        const double a = i * kPi / 4 + frame * 0.3;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(QRectF(c.x() + 34 * std::cos(a) - 2, c.y() + 10 * std::sin(a) - 6, 4, 6));
    }
    // The light column fades upward over the same 96 rows as the rectangle below. It has no
    // outline because the rune loop left the pen off.
    QLinearGradient g(0, h - 14, 0, h - 110);
    g.setColorAt(0, QColor(120, 170, 255, 150));
    g.setColorAt(1, QColor(120, 170, 255, 0));
    p.setBrush(g);
    p.drawRect(QRectF(c.x() - 30, h - 110, 60, 96));
}

// Healing: soft green rings and crosses rising.
void Healing(ArtPainter& p, int w, int h, double t, int)
{
    for (int i = 0; i < 3; ++i) {
        // The three rings are a third of a cycle apart and make two rounds. Each has faded to
        // nothing when it wraps, so its jump back to the ground is not seen.
        const double phase = std::fmod(t * 2 + i / 3.0, 1.0);
        Ring(p, {w / 2.0, h - 10 - phase * 100}, 32 - 10 * phase, 8, QColor(150, 255, 170), 2.5, 1 - phase);
    }
    for (int i = 0; i < 4; ++i) {
        const double phase = std::fmod(t + Scatter(i, 41), 1.0);
        const QPointF c(14 + Scatter(i, 43) * (w - 28), h - 20 - phase * 110);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 255, 230, 230));
        p.drawRect(QRectF(c.x() - 1.5, c.y() - 5, 3, 10));
        p.drawRect(QRectF(c.x() - 5, c.y() - 1.5, 10, 3));
    }
}

// Darkness: a black cloud wrapping the fighter.
void Darkness(ArtPainter& p, int w, int h, double t, int frame)
{
    const double s = Swell(t, 0.3, 0.7);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7 + frame * 0.4;
        // s scales both the distance from the centre and the size, so the cloud spreads out of the
        // middle and draws back into it.
        Glow(p, {w / 2.0 + 26 * std::cos(a) * s, h / 2.0 + 22 * std::sin(a) * s}, 26 * s, QColor(60, 20, 90), 0.9);
    }
    Glow(p, {w / 2.0, h / 2.0}, 30 * s, QColor(30, 10, 50));
}

// Poison: green fangs biting and bubbles.
void Poison(ArtPainter& p, int w, int h, double t, int)
{
    const double bite = t < 0.3 ? t / 0.3 : 1;
    const double y = h - 90;
    p.setPen(QPen(QColor(40, 60, 30), 1));
    p.setBrush(QColor(220, 240, 200));
    // s mirrors the fang about y: -1 is the upper one, 1 the lower. As bite goes from 0 to 1 the
    // base closes from 30 pixels to 8 and the tip from 12 to -4, so the points pass each other.
    for (int s : {-1, 1})
        p.drawPolygon(QPolygonF({QPointF(w / 2.0 - 16, y + s * (30 - 22 * bite)), QPointF(w / 2.0 - 8, y + s * (30 - 22 * bite)),
                                 QPointF(w / 2.0 - 12, y + s * (12 - 16 * bite))}));
    Sparks(p, QRectF(14, h - 140, w - 28, 120), 14, QColor(120, 220, 80), t, {0, -40}, 51, 4);
    Glow(p, {w / 2.0, h - 70.0}, 40 * Swell(t), QColor(90, 200, 60), 0.4);
}

// Paralysis: yellow bands binding the body.
void Binding(ArtPainter& p, int w, int h, double t, int frame)
{
    const double s = Swell(t, 0.2, 0.85);
    // The bands stand 30 pixels apart, and s drives both their half-width, from 20 to 30, and
    // their strength.
    for (int i = 0; i < 4; ++i)
        Ring(p, {w / 2.0, h - 30.0 - i * 30}, 30 - 10 * (1 - s), 7, QColor(250, 220, 80), 3, s);
    if (frame % 2) Bolt(p, {w / 2.0 - 30, h - 120.0}, {w / 2.0 + 30, h - 40.0}, QColor(250, 230, 100), frame, 1.2);
}

// Draining: red streams pulled out of the fighter.
void Drain(ArtPainter& p, int w, int h, double t, int)
{
    const QPointF c(w / 2.0, h / 2.0);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + t * 3;
        // The blobs travel from 8 to 52 pixels out while the middle glow shrinks, reaching radius
        // 0 on the last frame, where Glow skips it.
        const double r = 8 + 44 * t;
        Glow(p, c + QPointF(r * std::cos(a), r * std::sin(a)), 7, QColor(220, 40, 50));
    }
    Glow(p, c, 20 * (1 - t), QColor(180, 20, 40), 0.7);
}

// The curse: a purple sigil that turns, closes and strikes.
void Curse(ArtPainter& p, int w, int h, double t, int)
{
    const QPointF c(w / 2.0, h / 2.0);
    const double r = 48 * (1 - t * 0.7);
    Ring(p, c, r, r, QColor(170, 80, 220), 3, Swell(t, 0.1, 0.9));
    QPolygonF star;
    for (int i = 0; i < 5; ++i) {
        // A step of 144 degrees joins every second corner of a pentagon, so the closed outline
        // crosses itself into a five-pointed star.
        const double a = i * 4 * kPi / 5 + t * 4;
        star << c + QPointF(r * std::sin(a), -r * std::cos(a));
    }
    p.setPen(QPen(QColor(210, 140, 255), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(star);
    // The factor 5 stretches the last fifth of the life to 0 to 1, so the flash grows from nothing
    // to 40 pixels.
    if (t > 0.8) Glow(p, c, 40 * (t - 0.8) * 5, QColor(200, 100, 255), 0.8);
}

// Death: a dark scythe's arc across the fighter, then a pale skull fading.
void Death(ArtPainter& p, int w, int h, double t, int)
{
    const QPointF c(w / 2.0, h - 90.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 200, 230), 6, Qt::SolidLine, Qt::RoundCap));
    // A negative sweep runs clockwise in Qt. The arc starts at 30 degrees and lengthens with t to
    // 240 degrees, from no length on the first frame.
    p.drawArc(QRectF(c.x() - 90, c.y() - 90, 180, 180), 30 * 16, int(-240 * 16 * t));
    Glow(p, c, 60 * t, QColor(40, 20, 60), 0.6);
}

void DeathFading(ArtPainter& p, int w, int h, double t, int)
{
    const QPointF c(w / 2.0, h - 120.0);
    // Its sheet has two frames, so the skull is drawn at full strength and then at 0.4.
    const double a = 1 - t * 0.6;
    Glow(p, c, 50, QColor(60, 30, 90), a * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(QColor(235, 235, 220), a));
    p.drawEllipse(c, 26, 24);
    p.drawRect(QRectF(c.x() - 14, c.y() + 14, 28, 16));
    // The sockets must follow the head and jaw, which would otherwise cover them.
    p.setBrush(WithAlpha(QColor(30, 20, 40), a));
    p.drawEllipse(c + QPointF(-10, -2), 7, 8);
    p.drawEllipse(c + QPointF(10, -2), 7, 8);
}

// The blessing: a golden light coming down with a halo.
void Blessing(ArtPainter& p, int w, int h, double t, int)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 240, 160, 200));
    g.setColorAt(1, QColor(255, 240, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    const double width = 50 * Swell(t);
    // The beam reaches the bottom at t = 0.5, after it has come to its full width at 0.25, and
    // narrows to nothing at the end.
    p.drawRect(QRectF(w / 2.0 - width / 2, 0, width, h * std::min(1.0, t * 2)));
    // In a frame 184 high the fighter's head begins at row 40, so the halo at row 34 floats just
    // above it.
    Ring(p, {w / 2.0, 34}, 18, 5, QColor(255, 230, 120), 3, Swell(t));
}

// Earth: stone spikes bursting from the ground.
void Earth(ArtPainter& p, int w, int h, double t, int)
{
    const double s = Swell(t, 0.3, 0.75);
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.14 + 0.18 * i);
        // Full height is 40 to 100 pixels, fixed for each spike, and is held from t = 0.3 to 0.75.
        const double height = (40 + 60 * Scatter(i, 61)) * s;
        p.setPen(QPen(QColor(70, 50, 30), 1));
        p.setBrush(QColor(150, 110, 70));
        p.drawPolygon(QPolygonF({QPointF(x - 10, h - 4.0), QPointF(x + 3 * (i % 2 ? 1 : -1), h - 4.0 - height), QPointF(x + 10, h - 4.0)}));
    }
    Sparks(p, QRectF(8, h - 60, w - 16, 50), 12, QColor(190, 160, 110), t, {0, -50}, 63, 3);
}

// Wind blades slicing across.
void Blades(ArtPainter& p, int w, int, double t, int frame)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Each blade crosses three times in a life, a third of a crossing apart from the next, and
        // fades as it goes so that its return to the left is hidden.
        const double k = std::fmod(t * 3 + i / 3.0, 1.0);
        p.setPen(QPen(QColor(210, 250, 255, int(255 * (1 - k))), 3, Qt::SolidLine, Qt::RoundCap));
        const double y = 30 + 30 * i + (frame % 2) * 4;
        // For w = 96 the arc's box slides from x = -48 towards 96, so a blade enters at the left
        // edge and leaves past the right.
        p.drawArc(QRectF(-w * 0.5 + w * 1.5 * k, y, w * 0.8, 40), 20 * 16, 140 * 16);
    }
}

// A meteor falling on the fighter, then its fire.
void Meteor(ArtPainter& p, int w, int h, double t, int frame)
{
    const double y = (h - 80) * t;
    Glow(p, {w / 2.0 + 20 * (1 - t), y}, 26, QColor(255, 120, 30));
    // The trail's box reaches from the top down to the ball and so lengthens with the fall. The
    // frame number as salt scatters the dots anew each time, which gives a flicker instead of a
    // steady drift.
    Sparks(p, QRectF(w / 2.0, 0, 30, y), 10, QColor(255, 200, 100), t, {0, 20}, frame, 2);
}

void MeteorFire(ArtPainter& p, int w, int h, double t, int frame)
{
    // Fire sets its own pens and brushes; the ring is drawn afterwards so that it lies over the
    // flames as it widens and fades.
    Fire(p, w, h, t, frame);
    Ring(p, {w / 2.0, h - 10.0}, 20 + 40 * t, 6 + 10 * t, QColor(255, 200, 120), 3, 1 - t);
}

// Confusion: stars and spirals turning round the head.
void Confusion(ArtPainter& p, int w, int h, double t, int)
{
    const QPointF c(w / 2.0, h - 150.0);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + t * 8;
        Star(p, c + QPointF(28 * std::cos(a), 8 * std::sin(a)), 5, QColor(255, 240, 120));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 255), 2));
    // 5760 is 360 times 16, so the open arc makes one full turn in the life.
    p.drawArc(QRectF(c.x() - 14, c.y() - 24, 28, 16), int(t * 5760), 270 * 16);
}

// The soul passing: a light leaving the caster (gold) or entering the target (blue).
void Soul(ArtPainter& p, int w, int h, double t, int, const QColor& colour)
{
    // The half sine lifts the light 100 pixels by mid-life and brings it back to where it began.
    const double y = h - 40 - 100 * std::sin(kPi * t);
    // The pulse keeps the radius between 8 and 24, so Glow always has something to draw.
    Glow(p, {w / 2.0, y}, 16 + 8 * std::sin(t * 20), colour);
    Ring(p, {w / 2.0, h - 10.0}, 40, 10, colour, 2, Swell(t));
}

// The mirror shield: a silver shimmer before the fighter.
void Mirror(ArtPainter& p, int w, int h, double t, int frame)
{
    const double s = Swell(t, 0.2, 0.8);
    QLinearGradient g(20, 0, w - 20, 0);
    g.setColorAt(0, QColor(200, 210, 230, 0));
    // The bright band sweeps across twice; the remainder keeps its place within 0 to 1, the range
    // a gradient stop must have.
    g.setColorAt(std::fmod(t * 2, 1.0), QColor(255, 255, 255, int(220 * s)));
    g.setColorAt(1, QColor(200, 210, 230, 0));
    p.setPen(QPen(QColor(180, 200, 230, int(255 * s)), 2));
    p.setBrush(g);
    // The panel opens from its middle. At full width in a frame 96 wide it spans x = 20 to 76, the
    // same span as the gradient.
    p.drawRoundedRect(QRectF(w / 2.0 - 28 * s, h - 110, 56 * s, 90), 10, 10);
    if (frame % 3 == 0) Star(p, {w / 2.0 + 14, h - 90.0}, 5, QColor(255, 255, 255, int(255 * s)), 4);
}

IndexedImage Sheet(int w, int h, int perRow, int rows, int frames, const Painter& paint)
{
    std::vector<QImage> images;
    for (int f = 0; f < frames; ++f) {
        QImage image = Canvas(w, h);
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        // Dividing by frames - 1 makes the last frame reach exactly t = 1; a single frame gets 0
        // and avoids a division by zero.
        paint(p, w, h, frames > 1 ? double(f) / (frames - 1) : 0, f);
        // Painting must end before the image is copied into the list.
        p.end();
        images.push_back(image);
    }
    return BattleSheet(images, perRow, rows);
}

// Width and height are those of one frame, not of the whole sheet. The table fills the fields by
// position, so their order must not change alone.
struct SpellSheet {
    int id, width, height, perRow, rows, frames;
    Painter paint;
};

}  // namespace

void WriteBattleSpells(Output& out)
{
    const Palette palette = ScenePalette(Scene::Battle);
    // Soul takes a colour that Painter has no place for, so these two wrappers supply it and let
    // one drawing serve both sheets.
    const Painter soulOfCaster = [](ArtPainter& p, int w, int h, double t, int f) { Soul(p, w, h, t, f, QColor(255, 220, 110)); };
    const Painter soulOfTarget = [](ArtPainter& p, int w, int h, double t, int f) { Soul(p, w, h, t, f, QColor(120, 190, 255)); };
    // In every row perRow times rows must cover the frames; some grids have cells to spare, as 4 x
    // 3 for 10 frames.
    const SpellSheet sheets[] = {
        {IDS_M_START, 96, 304, 5, 1, 5, MagicCircle},
        {8195, 96, 352, 7, 2, 14, Fire},
        {8196, 96, 352, 7, 2, 14, Frost},
        {8300, 96, 304, 9, 1, 9, ForceBolt},
        {8301, 96, 352, 7, 2, 14, Thunder},
        {8302, 52, 100, 4, 3, 10, Silence},
        {8303, 52, 100, 4, 3, 10, Wind},
        {8420, 52, 100, 4, 3, 10, Strength},
        {8421, 96, 176, 4, 3, 10, Charm},
        {8500, 96, 128, 4, 2, 8, Barrier},
        {8501, 96, 144, 5, 2, 10, Healing},
        {8600, 112, 112, 4, 3, 10, Darkness},
        {8601, 96, 352, 7, 2, 14, Poison},
        {8602, 96, 352, 7, 2, 14, Binding},
        {8603, 112, 112, 4, 3, 11, Drain},
        {8604, 112, 112, 9, 3, 27, Curse},
        {8605, 224, 256, 4, 2, 8, Death},
        {8606, 224, 256, 2, 1, 2, DeathFading},
        {8700, 96, 184, 7, 1, 7, Blessing},
        {8705, 96, 176, 8, 3, 24, Earth},
        {8706, 96, 144, 8, 4, 32, Blades},
        {8707, 96, 352, 10, 2, 20, Meteor},
        {8708, 96, 352, 10, 2, 20, MeteorFire},
        {8715, 112, 152, 8, 4, 32, soulOfCaster},
        {8716, 112, 152, 8, 4, 32, soulOfTarget},
        {8731, 96, 128, 8, 3, 24, Mirror},
        {8732, 96, 128, 8, 3, 24, Mirror},
        {8733, 96, 352, 10, 2, 20, Confusion},
    };
    // All sheets share the one palette made above. A painter listed under two ids, as Mirror is,
    // is simply drawn again for each.
    for (const SpellSheet& s : sheets)
        out.WritePicture(s.id, Sheet(s.width, s.height, s.perRow, s.rows, s.frames, s.paint), palette);
}

}  // namespace datagen
