/*
 * Paints 24 event scenes in code, each 596 x 308, and writes them with a palette of their own,
 * after a small lattice tile that uses the shared palette. WriteEventPictures runs through the
 * picture numbers; for each, EventPainting makes the image and its painter, lets Paint choose the
 * scene function, and then draws the frame over the result. A scene works from back to front, so
 * the order of its calls decides what hides what. The helpers share one painter, whose pen and
 * brush carry over from call to call, so a shape takes whatever was set last. Scattered details
 * take their places from Noise, which is given an index, a channel number and a fixed seed.
 */
#include "tools/datagen/event_pictures.h"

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
#include <initializer_list>

#include "resources/data_file_ids.h"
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

// The scenes are laid out in plain numbers for this size and do not scale with it: 298 is the
// middle of the width, and many ground strips are written so that top plus height makes 308, such
// as 240 + 68. Changing either constant means redrawing the scenes.
constexpr int kWidth = 596;
constexpr int kHeight = 308;
constexpr double kPi = 3.14159265358979;

// Channels must stay within 0 to 255, since QColor turns invalid outside that range; callers that
// compute a channel keep it inside themselves.
QColor Rgb(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// --- The scene kit: sky, light, land, water and figures ---

void Sky(ArtPainter& p, const QColor& top, const QColor& bottom, int horizon)
{
    // The fill covers the whole surface, so a scene calls this before anything else. The gradient
    // runs only from y 0 to the horizon, which must be above zero: with a horizon of 240 the two
    // colours are evenly mixed at y 120.
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, kWidth, kHeight), g);  // below the horizon its last colour
}

// Scatters small discs over the full width and from y 0 to just above maxY, which must be positive
// because it is used as a divisor. A scene that wants stars in only part of the width has to set a
// clip first, as ChildBorn does.
void Stars(ArtPainter& p, int count, int maxY, uint32_t seed)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each property reads its own Noise channel, 1 to 4, so that a star's place, light and
        // size are not tied to one another.
        const double x = Noise(i, 1, seed) % kWidth;
        const double y = Noise(i, 2, seed) % static_cast<uint32_t>(maxY);
        // The remainder is 0 to 85, so the light runs from 170 to 255. Blue gets 20 more for a
        // cold tint and is capped, since a light of 250 would otherwise give 270.
        const int light = 170 + static_cast<int>(Noise(i, 3, seed) % 86);
        p.setBrush(Rgb(light, light, std::min(255, light + 20)));
        const double r = Noise(i, 4, seed) % 5 == 0 ? 1.3 : 0.7;
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

// Rays fanning out from a point behind the scene.
void Rays(ArtPainter& p, double x, double y, int count, const QColor& colour)
{
    // Count divides the full circle and must not be zero. A translucent colour lets the sky show
    // through the rays.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * i / count;
        // A ray fills a quarter of its step and leaves the rest open: with 18 rays the step is 20
        // degrees, the ray 5 and the gap 15.
        const double b = a + kPi / count * 0.5;
        // The picture's diagonal is about 671, so a length of 700 carries a ray past the edge from
        // any source inside the picture.
        const QPointF ray[3] = {{x, y}, {x + 700 * std::cos(a), y + 700 * std::sin(a)},
                                {x + 700 * std::cos(b), y + 700 * std::sin(b)}};
        p.drawPolygon(ray, 3);
    }
}

// Rolling land: a line of soft hills from left to right, filled below.
void Hills(ArtPainter& p, int baseY, int amplitude, uint32_t seed, const QBrush& fill)
{
    // The outline starts at the bottom left corner, follows the crest to the right edge and closes
    // along the bottom, so everything below the crest is filled and covers what was painted there
    // before.
    ArtPath path;
    path.moveTo(0, kHeight);
    // The seed sets the shape through remainders, not through Noise. Seed 8 gives f1 = 0.008 + 1 x
    // 0.0015 = 0.0095, a wave about 661 pixels long, and f2 = 0.021 + 3 x 0.002 = 0.027, one of
    // about 233, with a phase of 5.6.
    const double f1 = 0.008 + (seed % 7) * 0.0015, f2 = 0.021 + (seed % 5) * 0.002;
    const double ph = (seed % 13) * 0.7;
    // The weights 0.6 and 0.4 add up to 1, so the crest stays within amplitude of baseY. The step
    // of 4 divides 596 evenly, which puts the last point exactly on the right edge.
    for (int x = 0; x <= kWidth; x += 4)
        path.lineTo(x, baseY - amplitude * (0.6 * std::sin(x * f1 + ph) + 0.4 * std::sin(x * f2 + 2 * ph)));
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// Jagged peaks with snow on their tops.
void Mountains(ArtPainter& p, int baseY, int height, uint32_t seed, const QColor& rock, const QColor& snow)
{
    // The first peak begins 40 pixels left of the picture, so that the range runs in from outside
    // instead of starting with a bare slope at the edge.
    int x = -40;
    int k = 0;
    while (x < kWidth) {
        // The span is 90 to 169 pixels and the peak 60 to 100 percent of height. With a height of
        // 90 and a second roll of 20, the peak is 90 x 80 / 100 = 72.
        const int span = 90 + static_cast<int>(Noise(k, 0, seed) % 80);
        const int peak = height * (60 + static_cast<int>(Noise(k, 1, seed) % 41)) / 100;
        const QPointF hill[3] = {{double(x), double(baseY)}, {x + span / 2.0, double(baseY - peak)},
                                 {double(x + span), double(baseY)}};
        p.setPen(Qt::NoPen);
        p.setBrush(rock);
        p.drawPolygon(hill, 3);
        // At 24 percent below the top the mountain is 0.12 of its span wide on either side of the
        // middle, so the cap's outer corners lie exactly on the slopes. The middle point at 0.82
        // is higher than they are and cuts a notch into the snow's lower edge.
        const QPointF cap[4] = {{x + span / 2.0, double(baseY - peak)},
                                {x + span / 2.0 - span * 0.12, baseY - peak * 0.76},
                                {x + span / 2.0, baseY - peak * 0.82},
                                {x + span / 2.0 + span * 0.12, baseY - peak * 0.76}};
        p.setBrush(snow);
        p.drawPolygon(cap, 4);
        // Moving on by two thirds of the span makes neighbours overlap by a third and leaves no
        // gap along the base. The step is at least 60, so the loop comes to an end.
        x += span * 2 / 3;
        ++k;
    }
}

// The far colour lies at the waterline and the near one at the bottom edge. Top must be less than
// kHeight - 4, because the remainder below divides by the depth left. The streak pen is still set
// on return, so the caller clears it if its next shapes should have no outline.
void Water(ArtPainter& p, int top, const QColor& near, const QColor& far, uint32_t seed)
{
    QLinearGradient g(0, top, 0, kHeight);
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.fillRect(QRect(0, top, kWidth, kHeight - top), g);
    p.setPen(QPen(Lighter(far, 130), 1));
    for (int i = 0; i < 60; ++i) {
        // With top at 180 there are 124 possible rows, 184 to 307, so no streak touches the
        // waterline.
        const int y = top + 4 + static_cast<int>(Noise(i, 5, seed) % static_cast<uint32_t>(kHeight - top - 4));
        const int x = static_cast<int>(Noise(i, 6, seed) % kWidth);
        // Streaks grow towards the viewer to give depth: with top at 180 one at y 184 is 9 pixels
        // long and one at y 307 is 39.
        const int len = 8 + (y - top) / 4;
        p.drawLine(x, y, x + len, y);
    }
}

// The value selects the parts Figure draws. Tunic and Armour end above the knee and get legs, and
// Armour adds a wider waist and a crest. Gown, Robe and Cloak reach the ground without legs; Gown
// and Robe give the same outline, while Cloak adds a spread cape and a hood.
enum class Dress { Tunic, Gown, Armour, Robe, Cloak };

// A standing figure in silhouette, feet at (x, foot), facing the viewer;
// arm raised when asked (the right arm, holding what the caller draws).
void Figure(ArtPainter& p, double x, double foot, double height, const QColor& colour, Dress dress, bool armUp = false)
{
    // All proportions are in tenths of the height, measured upwards from the foot. The head ends
    // at 9.95 units, so height is the bare figure; a crest reaches 10.6, a hood 10.4 and a raised
    // hand 10.2 units.
    const double u = height / 10;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, foot - 9 * u), 0.85 * u, 0.95 * u);
    ArtPath body;
    const double shoulder = foot - 7.9 * u;
    // The hem's half width also serves as the switch between the two builds. The tests against 1.5
    // units below separate 1.8, a skirt down to the ground, from 1.1, a short coat ending 4.2
    // units up, so a new width must stay on the right side of 1.5.
    const double hem = dress == Dress::Gown || dress == Dress::Robe || dress == Dress::Cloak ? 1.8 * u : 1.1 * u;
    body.moveTo(x - 1.2 * u, shoulder);
    body.lineTo(x + 1.2 * u, shoulder);
    body.lineTo(x + (dress == Dress::Armour ? 1.0 : 0.7) * u, foot - 4.6 * u);
    body.lineTo(x + hem, foot - (hem > 1.5 * u ? 0.0 : 4.2 * u));
    body.lineTo(x - hem, foot - (hem > 1.5 * u ? 0.0 : 4.2 * u));
    body.lineTo(x - (dress == Dress::Armour ? 1.0 : 0.7) * u, foot - 4.6 * u);
    body.closeSubpath();
    p.drawPath(body);
    // The legs begin 4.4 units up, 0.2 above the coat's edge, so the two overlap and no background
    // shows between them.
    if (hem <= 1.5 * u) {  // legs
        p.drawRect(QRectF(x - 0.9 * u, foot - 4.4 * u, 0.75 * u, 4.4 * u));
        p.drawRect(QRectF(x + 0.15 * u, foot - 4.4 * u, 0.75 * u, 4.4 * u));
    }
    if (dress == Dress::Cloak) {
        const QPointF cloak[4] = {{x - 1.2 * u, shoulder}, {x - 2.6 * u, foot}, {x + 2.6 * u, foot}, {x + 1.2 * u, shoulder}};
        p.drawPolygon(cloak, 4);
        const QPointF hood[3] = {{x - 1.1 * u, foot - 8.6 * u}, {x, foot - 10.4 * u}, {x + 1.1 * u, foot - 8.6 * u}};
        p.drawPolygon(hood, 3);
    }
    if (dress == Dress::Armour) {  // a helmet's crest
        p.drawRect(QRectF(x - 0.15 * u, foot - 10.6 * u, 0.3 * u, 1.0 * u));
    }
    // Arms.
    p.setPen(QPen(colour, 0.6 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - 1.1 * u, shoulder + 0.3 * u), QPointF(x - 1.6 * u, foot - 4.8 * u));
    // The raised hand ends at x + 2 units and foot - 10.2 units. A caller that wants something
    // held there works out the same point, since it is not returned.
    if (armUp)
        p.drawLine(QPointF(x + 1.1 * u, shoulder + 0.3 * u), QPointF(x + 2.0 * u, foot - 10.2 * u));
    else
        p.drawLine(QPointF(x + 1.1 * u, shoulder + 0.3 * u), QPointF(x + 1.6 * u, foot - 4.8 * u));
    // The arm pen is cleared because it is over half a unit wide and would thicken the outline of
    // whatever the caller fills next.
    p.setPen(Qt::NoPen);
}

// Hilt and tip must be different points, because the guard's direction is divided by the distance
// between them. The blade starts at the hilt point itself, and the guard is painted across it
// there.
void Sword(ArtPainter& p, QPointF hilt, QPointF tip, double width, const QColor& blade, const QColor& guard)
{
    p.setPen(QPen(blade, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(hilt, tip);
    const double dx = tip.x() - hilt.x(), dy = tip.y() - hilt.y();
    const double len = std::hypot(dx, dy);
    // This is the blade's direction turned by a right angle and scaled to 2.2 widths, so the guard
    // spans 4.4. From (322, 156) to (340, 66) at width 5 the length is about 91.8 and n about
    // (10.8, 2.2).
    const QPointF n(-dy / len * width * 2.2, dx / len * width * 2.2);
    p.setPen(QPen(guard, width * 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt + n, hilt - n);
    p.setPen(Qt::NoPen);
}

// Bottom is the larger number, as y grows downwards. The head rises 10 pixels above top, so the
// whole spear is that much longer than the shaft, and its base overlaps the shaft by 2 to close
// the joint.
void Spear(ArtPainter& p, double x, double bottom, double top, const QColor& shaft, const QColor& head)
{
    p.setPen(QPen(shaft, 2));
    p.drawLine(QPointF(x, bottom), QPointF(x, top));
    p.setPen(Qt::NoPen);
    p.setBrush(head);
    const QPointF point[3] = {{x - 3, top + 2}, {x, top - 10}, {x + 3, top + 2}};
    p.drawPolygon(point, 3);
}

// Top is the y of the pole's upper end and pole its length, not a second coordinate. The cloth
// hangs to the right of x and ends 34 pixels out.
void Banner(ArtPainter& p, double x, double top, double pole, const QColor& cloth, const QColor& trim)
{
    p.setPen(QPen(Rgb(70, 50, 30), 2));
    p.drawLine(QPointF(x, top), QPointF(x, top + pole));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    ArtPath flag;
    flag.moveTo(x + 1, top + 2);
    flag.cubicTo(x + 14, top - 2, x + 22, top + 6, x + 34, top + 2);
    flag.lineTo(x + 34, top + 20);
    // The lower edge is the upper one moved down by 18 and drawn backwards, so the cloth keeps one
    // height through its wave. A change to one curve needs the same change in the other.
    flag.cubicTo(x + 22, top + 24, x + 14, top + 16, x + 1, top + 20);
    flag.closeSubpath();
    p.drawPath(flag);
    p.setBrush(trim);
    p.drawEllipse(QPointF(x + 17, top + 11), 4, 4);
}

// Falling petals or leaves, scattered over the picture.
void Petals(ArtPainter& p, int count, const QColor& colour, uint32_t seed)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const double x = Noise(i, 7, seed) % kWidth;
        const double y = Noise(i, 8, seed) % kHeight;
        // Each petal turns about its own centre. Without the save and restore the shifts and turns
        // would add up, and later petals would drift out of the picture.
        p.save();
        p.translate(x, y);
        // Angles from 0 to 179 are enough, because an ellipse looks the same after half a turn.
        p.rotate(Noise(i, 9, seed) % 180);
        p.drawEllipse(QRectF(-3, -1.5, 6, 3));
        p.restore();
    }
}

// --- The buildings of the four nations, for the weddings ---

// Nation 0: a white chapel of plaster and timber under a red gable, with a
// bell tower.
void WesternChapel(ArtPainter& p)
{
    // The four buildings are interchangeable in Wedding: each is centred on x 300, its walls end
    // at y 260, and its door stands where the carpet begins. Keep to those lines when moving
    // parts.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(236, 230, 214));
    p.drawRect(QRect(190, 120, 220, 140));
    p.drawRect(QRect(265, 50, 70, 80));
    p.setBrush(Rgb(160, 44, 36));
    // The roof is painted over the foot of the tower, so the tower seems to rise from behind the
    // ridge. The gold disc has to come later still, as it lies on the part the roof covers.
    const QPointF roof[3] = {{178, 124}, {300, 70}, {422, 124}};
    p.drawPolygon(roof, 3);
    const QPointF spire[3] = {{258, 54}, {300, 0}, {342, 54}};
    p.drawPolygon(spire, 3);
    p.setBrush(Rgb(110, 74, 44));
    // Six posts stand at 196 to 376; the next would be at 412, past the limit. Door and windows
    // are painted afterwards and hide the posts that run through them.
    for (int x = 196; x < 410; x += 36) p.drawRect(QRect(x, 140, 5, 120));
    p.setBrush(Rgb(210, 170, 70));
    p.drawEllipse(QPointF(300, 90), 10, 10);
    p.setBrush(Rgb(90, 60, 36));
    ArtPath door;
    door.moveTo(280, 260);
    door.lineTo(280, 212);
    door.quadTo(300, 190, 320, 212);
    door.lineTo(320, 260);
    p.drawPath(door);
    p.setBrush(Rgb(120, 170, 210));
    for (int x : {222, 356}) p.drawEllipse(QRectF(x, 160, 22, 32));
}

// Nation 1: sandstone walls, a teal dome and slim towers.
void DesertTemple(ArtPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(222, 186, 130));
    p.drawRect(QRect(170, 130, 260, 130));
    p.drawRect(QRect(150, 70, 22, 190));
    p.drawRect(QRect(428, 70, 22, 190));
    p.setBrush(Rgb(40, 150, 150));
    // Arc angles count in sixteenths of a degree, anticlockwise from the right. Half a turn from 0
    // keeps the upper half of the ellipse, y 40 to 125, as the dome.
    p.drawChord(QRectF(220, 40, 160, 170), 0, 180 * 16);
    for (int x : {150, 428}) {
        // The peak is at x + 11, the middle of a tower 22 wide, and the cap overhangs it by 3
        // pixels on both sides.
        const QPointF cap[3] = {{x - 3.0, 72.0}, {x + 11.0, 44.0}, {x + 25.0, 72.0}};
        p.drawPolygon(cap, 3);
    }
    p.setBrush(Rgb(210, 170, 60));
    p.drawRect(QRect(298, 18, 4, 26));
    p.drawEllipse(QPointF(300, 16), 5, 5);
    p.setBrush(Rgb(120, 80, 50));
    ArtPath arch;
    arch.moveTo(274, 260);
    arch.lineTo(274, 200);
    arch.quadTo(300, 160, 326, 200);
    arch.lineTo(326, 260);
    p.drawPath(arch);
    p.setBrush(Rgb(176, 130, 80));
    for (int x = 170; x < 430; x += 20) p.drawRect(QRect(x, 124, 12, 8));
}

// Nation 2: red walls under a golden roof with upturned eaves, two tiers.
void EasternHall(ArtPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(176, 40, 34));
    p.drawRect(QRect(200, 150, 200, 110));
    p.drawRect(QRect(240, 86, 120, 50));
    p.setBrush(Rgb(220, 170, 50));
    // Draws one tier from its wall edges, with eaves 30 pixels beyond them. The curve is pulled
    // towards y and then rises to a tip at y - 12, which gives the upturn: for the lower tier it
    // sinks to about 148 before the tip at 144. The ridge lies at y - height, here 116.
    auto roof = [&](double left, double right, double y, double height) {
        ArtPath r;
        r.moveTo(left - 30, y - 12);
        r.quadTo(left, y, left + 20, y - height * 0.5);
        r.lineTo(right - 20, y - height * 0.5);
        r.quadTo(right, y, right + 30, y - 12);
        r.lineTo(right - 10, y - height);
        r.lineTo(left + 10, y - height);
        r.closeSubpath();
        p.drawPath(r);
    };
    roof(200, 400, 156, 40);
    roof(240, 360, 92, 36);
    p.setBrush(Rgb(60, 30, 24));
    p.drawRect(QRect(280, 196, 40, 64));
    p.setBrush(Rgb(240, 210, 120));
    for (int x : {222, 356}) p.drawRect(QRect(x, 180, 22, 30));
    p.setBrush(Rgb(40, 30, 24));
    p.drawRect(QRect(196, 258, 208, 6));
}

// Nation 3: a hall of dark timber under a steep slate roof, smoke rising.
void NorthernHall(ArtPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(92, 62, 40));
    p.drawRect(QRect(180, 140, 240, 120));
    p.setBrush(Rgb(70, 78, 92));
    const QPointF roof[3] = {{164, 146}, {300, 36}, {436, 146}};
    p.drawPolygon(roof, 3);
    p.setBrush(Rgb(60, 40, 26));
    for (int y = 150; y < 260; y += 14) p.drawRect(QRect(180, y, 240, 3));
    p.setBrush(Rgb(230, 170, 80));
    p.drawRect(QRect(284, 200, 32, 60));
    for (int x : {206, 370}) p.drawRect(QRect(x, 170, 22, 22));
    p.setBrush(Rgb(200, 200, 210, 140));
    // The puffs drift right, rise and swell: the first is at (360, 60) with radii 8 and 6, the
    // last at (396, 12) with 16 and 10.
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(360 + i * 9, 60 - i * 12), 8 + i * 2, 6 + i);
    // The chimney comes after the smoke, so the first puff seems to leave it from behind. It has
    // the roof's colour, and its foot melts into the slope, which is at about y 85 there.
    p.setBrush(Rgb(70, 78, 92));
    p.drawRect(QRect(352, 62, 16, 40));
}

// --- The pictures ---

// 0: a request accomplished: a sealed scroll and a purse of gold on a
// table by candlelight.
void Accomplished(ArtPainter& p)
{
    // Indoors the horizon is the full height, so the same gradient serves as a dim wall shading
    // all the way down.
    Sky(p, Rgb(40, 28, 24), Rgb(90, 60, 40), kHeight);
    Glow(p, 470, 70, 6, Rgb(255, 240, 180), Rgb(255, 190, 90, 120));
    p.setBrush(Rgb(230, 220, 200));
    p.drawRect(QRect(462, 80, 16, 60));
    p.setBrush(Rgb(120, 76, 40));
    p.drawRect(QRect(0, 200, kWidth, 108));
    p.setBrush(Rgb(96, 60, 32));
    for (int y = 214; y < kHeight; y += 22) p.drawRect(QRect(0, y, kWidth, 2));
    // The scroll.
    p.setBrush(Rgb(236, 222, 180));
    p.drawRect(QRect(120, 150, 250, 100));
    p.setBrush(Rgb(210, 190, 140));
    p.drawEllipse(QRectF(106, 142, 28, 116));
    p.drawEllipse(QRectF(356, 142, 28, 116));
    p.setPen(QPen(Rgb(110, 90, 70), 2));
    // The row's own y makes the ends ragged: 170 % 24 is 2 and 182 % 24 is 14, so the lines end in
    // turn at 328 and 316, like written text.
    for (int y = 170; y < 232; y += 12) p.drawLine(150, y, 330 - (y % 24), y);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(170, 30, 30));
    p.drawEllipse(QPointF(300, 232), 16, 16);
    p.setBrush(Rgb(210, 60, 50));
    p.drawEllipse(QPointF(300, 232), 9, 9);
    // Gold coins and a purse.
    p.setBrush(Rgb(150, 100, 50));
    p.drawEllipse(QRectF(420, 180, 80, 70));
    p.setBrush(Rgb(120, 80, 40));
    p.drawRect(QRect(446, 172, 28, 16));
    for (int i = 0; i < 9; ++i) {
        // Integer division by 5 gives the row. The second row is shifted 10 to the right and lies
        // 8 higher: coin 6 is at (442, 254). The darker disc 2 pixels lower is the coin's edge.
        const double cx = 410 + (i % 5) * 22 + (i / 5) * 10, cy = 262 - (i / 5) * 8;
        p.setBrush(Rgb(200, 150, 40));
        p.drawEllipse(QPointF(cx, cy + 2), 11, 5);
        p.setBrush(Rgb(250, 210, 80));
        p.drawEllipse(QPointF(cx, cy), 11, 5);
    }
}

// 1-4: the wedding before the building of the town's nation, a couple
// under an arch of flowers, petals in the air.
void Wedding(ArtPainter& p, int nation)
{
    // Nation indexes this table and the grounds directly, so it must be 0 to 3; the default branch
    // of the switch further down stands for nation 3 and gives no protection against other values.
    const QColor skies[4][2] = {{Rgb(110, 160, 220), Rgb(230, 220, 200)},
                                {Rgb(220, 150, 90), Rgb(250, 220, 160)},
                                {Rgb(200, 110, 120), Rgb(250, 210, 180)},
                                {Rgb(90, 120, 170), Rgb(210, 220, 230)}};
    Sky(p, skies[nation][0], skies[nation][1], 240);
    Glow(p, 500, 60, 22, Rgb(255, 250, 220), Rgb(255, 230, 170, 150));
    const QColor grounds[4] = {Rgb(110, 150, 70), Rgb(200, 170, 110), Rgb(120, 140, 80), Rgb(150, 160, 150)};
    Hills(p, 236, 10, 3 + nation, Darker(grounds[nation], 115));
    p.fillRect(QRect(0, 256, kWidth, kHeight - 256), grounds[nation]);
    // The ground is already down at this point, so the building's foot covers the ground's upper
    // edge at 256 and the house stands on it rather than behind it.
    switch (nation) {
    case 0: WesternChapel(p); break;
    case 1: DesertTemple(p); break;
    case 2: EasternHall(p); break;
    default: NorthernHall(p); break;
    }
    // A carpet to the door, the arch of flowers, and the couple on it.
    p.setBrush(Rgb(170, 40, 50));
    // The carpet widens from 40 pixels at the door to 120 at the lower edge, which gives the
    // ground its depth.
    const QPointF carpet[4] = {{280, 260}, {320, 260}, {360, kHeight}, {240, kHeight}};
    p.drawPolygon(carpet, 4);
    p.setPen(QPen(Rgb(110, 150, 80), 6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(222, 160, 156, 190), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    for (int i = 0; i <= 12; ++i) {
        // The blooms sit on the ellipse of the arc above, with centre (300, 255) and radii 78 and
        // 95, 15 degrees apart and with one at each foot. Bloom 6 is at the top, (300, 160). If
        // the arc moves, these numbers move with it.
        const double a = kPi * i / 12;
        const QColor bloom = i % 3 == 0 ? Rgb(250, 250, 250) : i % 3 == 1 ? Rgb(240, 150, 170) : Rgb(250, 210, 90);
        p.setBrush(bloom);
        p.drawEllipse(QPointF(300 + 78 * std::cos(a), 255 - 95 * std::sin(a)), 6, 6);
    }
    Figure(p, 282, 300, 74, Rgb(40, 40, 60), Dress::Tunic);
    Figure(p, 318, 300, 68, Rgb(250, 250, 245), Dress::Gown);
    p.setBrush(Rgb(250, 250, 245, 190));
    const QPointF veil[3] = {{318, 234}, {332, 266}, {308, 262}};
    p.drawPolygon(veil, 3);
    // Adding the nation to the seed passes each wedding a seed of its own for the petals.
    Petals(p, 70, Rgb(250, 190, 200), 11 + nation);
}

// 5: a child born: a cradle by a window under the moon, a warm lamp.
void ChildBorn(ArtPainter& p)
{
    p.fillRect(QRect(0, 0, kWidth, kHeight), Rgb(120, 84, 56));
    p.fillRect(QRect(0, 230, kWidth, 78), Rgb(90, 60, 36));
    // The window with the night outside.
    p.fillRect(QRect(360, 40, 150, 140), Rgb(30, 40, 80));
    p.save();
    // Stars spreads over the whole width, so the clip holds the night sky inside the window.
    p.setClipRect(QRect(360, 40, 150, 140));
    Stars(p, 30, 180, 5);
    Glow(p, 460, 80, 16, Rgb(250, 250, 220), Rgb(200, 210, 255, 110));
    // The clip has to end before the frame is drawn: its pen is 8 wide and centred on the window's
    // edge, so the outer 4 pixels would be cut off.
    p.restore();
    p.setBrush(Rgb(70, 46, 28));
    p.drawRect(QRect(430, 40, 8, 140));
    p.drawRect(QRect(360, 106, 150, 8));
    p.setPen(QPen(Rgb(70, 46, 28), 8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(360, 40, 150, 140));
    p.setPen(Qt::NoPen);
    // The lamp's warm light.
    Glow(p, 110, 110, 10, Rgb(255, 230, 160), Rgb(255, 190, 100, 120));
    p.setBrush(Rgb(80, 60, 40));
    p.drawRect(QRect(104, 120, 12, 110));
    // The cradle on its rockers, a blanket and the baby's head.
    p.setBrush(Rgb(170, 116, 64));
    // Starting at 180 degrees keeps the lower half of the ellipse, y 205 to 280, as the cradle's
    // bowl. The blanket drawn later covers its flat upper edge.
    p.drawChord(QRectF(170, 130, 200, 150), 180 * 16, 180 * 16);
    p.setPen(QPen(Rgb(130, 86, 46), 6));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 200 to 340 degrees, the bottom of a flat ellipse, and reaches its lowest
    // point at y 290 under the middle of the bowl.
    p.drawArc(QRectF(150, 230, 240, 60), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(150, 190, 230));
    p.drawRoundedRect(QRectF(190, 196, 150, 20), 8, 8);
    p.setBrush(Rgb(250, 220, 190));
    p.drawEllipse(QPointF(218, 194), 15, 14);
    p.setBrush(Rgb(240, 200, 170));
    p.drawEllipse(QPointF(210, 196), 4, 3);
    p.setBrush(Rgb(250, 250, 250));
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(250 + i * 20, 190), 4, 4);
}

// 6: the arrest: guards with spears and lanterns close in at night; bars
// in front.
void Arrest(ArtPainter& p)
{
    Sky(p, Rgb(10, 14, 34), Rgb(40, 44, 80), 220);
    Stars(p, 60, 150, 6);
    p.fillRect(QRect(0, 200, kWidth, 108), Rgb(30, 28, 36));
    p.setBrush(Rgb(16, 16, 24));
    // Since 70 leaves 1 when divided by 3, the roofs step through three heights, 60, 74 and 88,
    // and repeat. Top and height change by the same amount, so every house ends at y 210, just
    // inside the ground.
    for (int x = 0; x < kWidth; x += 70) p.drawRect(QRect(x, 150 - (x % 3) * 14, 60, 60 + (x % 3) * 14));
    Glow(p, 150, 150, 6, Rgb(255, 220, 140), Rgb(255, 170, 60, 130));
    Glow(p, 450, 150, 6, Rgb(255, 220, 140), Rgb(255, 170, 60, 130));
    for (int i = 0; i < 5; ++i) {
        const double x = 120 + i * 90;
        Figure(p, x, 290, 120 - (i % 2) * 8, Rgb(84, 88, 110), Dress::Armour);
        Spear(p, x + 20, 292, 150 - (i % 2) * 8, Rgb(110, 90, 60), Rgb(210, 210, 220));
    }
    // The prisoner's foot is 10 pixels lower than the guards' and he is painted after them, so he
    // stands in front of the middle one.
    Figure(p, 298, 300, 90, Rgb(150, 110, 90), Dress::Tunic, true);
    p.setBrush(Rgb(70, 70, 80));
    // The bars are painted last so that they cross everyone in the scene; anything added to the
    // picture belongs above this line.
    for (int x = 20; x < kWidth; x += 48) p.drawRect(QRect(x, 0, 9, kHeight));
    p.drawRect(QRect(0, 20, kWidth, 9));
}

// 7: the tournament's champion: a golden cup on a podium between banners,
// the crowd cheering.
void Champion(ArtPainter& p)
{
    Sky(p, Rgb(80, 140, 220), Rgb(210, 230, 240), 200);
    Rays(p, 298, 120, 18, Rgb(255, 255, 230, 60));
    p.fillRect(QRect(0, 180, kWidth, 128), Rgb(140, 110, 80));
    // The crowd.
    for (int row = 0; row < 3; ++row) {
        // Rows go from back to front, each 34 pixels lower and shifted by 12, half the spacing, so
        // heads show in the gaps of the row behind.
        for (int i = 0; i < 26; ++i) {
            const double x = i * 24 + row * 12;
            // The shade is one of 60, 80, 100, 120 and 140, and neighbours always differ. Green
            // and blue are lowered by up to 30 for brown tones, which still leaves at least 30.
            const int shade = 60 + ((i * 7 + row * 3) % 5) * 20;
            Figure(p, x, 216 + row * 34, 40, Rgb(shade, shade - 20, shade - 30), Dress::Tunic, (i + row) % 3 == 0);
        }
    }
    const QColor cloths[4] = {Rgb(180, 40, 40), Rgb(40, 90, 170), Rgb(220, 180, 50), Rgb(60, 130, 70)};
    for (int i = 0; i < 4; ++i) Banner(p, 40 + i * 150, 40 + (i % 2) * 14, 150, cloths[i], Rgb(250, 230, 150));
    // The podium and the cup.
    p.setBrush(Rgb(230, 226, 214));
    p.drawRect(QRect(238, 230, 120, 78));
    p.setBrush(Rgb(200, 196, 186));
    p.drawRect(QRect(238, 230, 120, 8));
    // The gradient is fixed to picture coordinates, not to each shape, so cup and handles share
    // one highlight near x 288. It is used as a brush for the cup and as a pen for the handles.
    QLinearGradient gold(250, 0, 346, 0);
    gold.setColorAt(0, Rgb(170, 120, 30));
    gold.setColorAt(0.4, Rgb(255, 230, 120));
    gold.setColorAt(1, Rgb(160, 110, 30));
    p.setBrush(gold);
    ArtPath cup;
    cup.moveTo(258, 110);
    cup.lineTo(338, 110);
    cup.quadTo(336, 170, 306, 180);
    cup.lineTo(306, 206);
    cup.lineTo(326, 222);
    cup.lineTo(270, 222);
    cup.lineTo(290, 206);
    cup.lineTo(290, 180);
    cup.quadTo(260, 170, 258, 110);
    p.drawPath(cup);
    p.setPen(QPen(gold, 6));
    p.setBrush(Qt::NoBrush);
    // The left handle is the left half of its circle, from 90 degrees on, and the right handle the
    // right half, from -90 on, so both open towards the cup.
    p.drawArc(QRectF(236, 118, 40, 40), 90 * 16, 180 * 16);
    p.drawArc(QRectF(320, 118, 40, 40), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(200, 40, 60));
    p.drawEllipse(QPointF(298, 140), 8, 8);
}

// 8: the hero of justice: a knight on a hill with his sword raised into
// the sunrise.
void HeroOfJustice(ArtPainter& p)
{
    Sky(p, Rgb(250, 200, 120), Rgb(255, 240, 200), 230);
    // Rays and sun share the point (298, 210) and come before the mountains and hills, which cover
    // their lower part and put the sunrise behind the land.
    Rays(p, 298, 210, 24, Rgb(255, 255, 240, 80));
    Glow(p, 298, 210, 40, Rgb(255, 250, 220), Rgb(255, 220, 140, 160));
    Mountains(p, 240, 90, 8, Rgb(170, 130, 130), Rgb(250, 230, 220));
    Hills(p, 262, 16, 8, Rgb(80, 110, 60));
    Hills(p, 296, 30, 2, Rgb(40, 60, 34));
    Figure(p, 298, 276, 120, Rgb(30, 34, 44), Dress::Armour, true);
    // The hilt follows from the figure above: 120 tall makes a unit of 12, so the raised hand is
    // at 298 + 24 = 322 and 276 - 122.4 = 153.6. Moving or resizing the knight means moving the
    // sword too.
    Sword(p, QPointF(322, 156), QPointF(340, 66), 5, Rgb(235, 240, 250), Rgb(220, 180, 60));
    p.setBrush(Rgb(170, 30, 40));
    const QPointF cape[4] = {{286, 186}, {262, 270}, {290, 262}, {300, 190}};
    p.drawPolygon(cape, 4);
}

// 9: the hero of evil: a cloaked figure under a blood-red moon, crows
// circling, a burning glow on the horizon.
void HeroOfEvil(ArtPainter& p)
{
    Sky(p, Rgb(20, 6, 16), Rgb(110, 30, 30), 240);
    Glow(p, 400, 90, 46, Rgb(220, 50, 40), Rgb(180, 20, 20, 120));
    Hills(p, 250, 14, 9, Rgb(30, 14, 18));
    p.fillRect(QRect(0, 262, kWidth, 46), Rgb(16, 8, 10));
    Figure(p, 260, 296, 140, Rgb(8, 4, 8), Dress::Cloak);
    p.setBrush(Rgb(255, 60, 40));
    // With a height of 140 the head is centred at 296 - 126 = 170, so the eyes lie just below its
    // middle, 5 pixels to either side. They must follow Figure, whose dark hood would cover them.
    p.drawEllipse(QPointF(255, 174), 2.4, 1.6);
    p.drawEllipse(QPointF(265, 174), 2.4, 1.6);
    Sword(p, QPointF(282, 240), QPointF(330, 300), 4, Rgb(90, 90, 100), Rgb(120, 30, 30));
    p.setPen(QPen(Rgb(10, 6, 10), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        // The crows keep to x 360 to 559 and y 40 to 159, around the moon and clear of the figure,
        // with half spans of 8 to 15. The empty brush matters here, as a filled path would close
        // each pair of wings into a solid shape.
        const double cx = 360 + (Noise(i, 1, 9) % 200), cy = 40 + (Noise(i, 2, 9) % 120);
        const double w = 8 + Noise(i, 3, 9) % 8;
        ArtPath crow;
        crow.moveTo(cx - w, cy);
        crow.quadTo(cx - w / 2, cy - w / 2, cx, cy);
        crow.quadTo(cx + w / 2, cy - w / 2, cx + w, cy);
        p.drawPath(crow);
    }
    p.setPen(Qt::NoPen);
}

// 10: a great victory: a sword planted in the ground before a fallen beast,
// a laurel wreath hanging on its hilt, dawn behind.
void GreatVictory(ArtPainter& p)
{
    Sky(p, Rgb(60, 80, 140), Rgb(240, 190, 140), 220);
    Glow(p, 120, 210, 24, Rgb(255, 240, 200), Rgb(255, 200, 130, 140));
    Hills(p, 226, 12, 10, Rgb(90, 80, 90));
    p.fillRect(QRect(0, 240, kWidth, 68), Rgb(70, 60, 56));
    // The fallen beast: a great dark body with a horned head and a wing.
    p.setBrush(Rgb(40, 30, 36));
    p.drawEllipse(QRectF(300, 190, 260, 90));
    const QPointF wing[5] = {{380, 200}, {420, 110}, {470, 150}, {520, 100}, {520, 210}};
    p.drawPolygon(wing, 5);
    p.drawEllipse(QRectF(250, 230, 80, 50));
    const QPointF horn[3] = {{262, 240}, {236, 210}, {276, 232}};
    p.drawPolygon(horn, 3);
    // Spines along its back, a tail lying across the ground, a closed eye.
    for (int i = 0; i < 6; ++i) {
        const double x = 330 + i * 34;
        // Remainders by 2 and 3 make the spines uneven: their tips stand at 176, 170 and 164 and
        // then repeat, while the left bases alternate between 200 and 196.
        const QPointF spine[3] = {{x, 200.0 - (i % 2) * 4}, {x + 12, 176.0 - (i % 3) * 6}, {x + 24, 198.0}};
        p.drawPolygon(spine, 3);
    }
    ArtPath tail;
    tail.moveTo(540, 240);
    tail.cubicTo(580, 250, 590, 280, 560, 292);
    tail.lineTo(548, 300);
    tail.cubicTo(574, 276, 560, 262, 530, 258);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setPen(QPen(Rgb(120, 90, 90), 2));
    p.drawLine(QPointF(272, 248), QPointF(284, 250));
    p.setPen(Qt::NoPen);
    // The sword and the wreath.
    Sword(p, QPointF(200, 150), QPointF(210, 270), 7, Rgb(220, 226, 236), Rgb(200, 160, 50));
    p.setPen(QPen(Rgb(60, 120, 50), 5));
    p.setBrush(Qt::NoBrush);
    // The ring is centred on the blade, which has leaned to about x 201.7 at y 170. The leaves
    // below reuse this centre and the radius 22, so the three must change together.
    p.drawEllipse(QPointF(201, 170), 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(90, 160, 70));
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * kPi * i / 16;
        p.drawEllipse(QPointF(201 + 22 * std::cos(a), 170 + 22 * std::sin(a)), 5, 3);
    }
    p.setBrush(Rgb(190, 30, 40));
    p.drawRect(QRect(196, 190, 10, 20));
}

// 11: the demon king rises: a vast winged shadow over a burning town.
void DemonRises(ArtPainter& p)
{
    Sky(p, Rgb(30, 6, 10), Rgb(200, 70, 20), 250);
    // The demon: wings, horns and burning eyes filling the sky.
    p.setBrush(Rgb(24, 6, 10));
    ArtPath wings;
    // The outline is a mirror image about x 298: each point on the right is at 596 minus its
    // partner, as 20 and 576 or 110 and 486. Horns and eyes keep the same rule, so a change on one
    // side needs its mirror on the other.
    wings.moveTo(298, 150);
    wings.cubicTo(200, 40, 80, 40, 20, 90);
    wings.lineTo(70, 110);
    wings.lineTo(40, 150);
    wings.lineTo(110, 150);
    wings.lineTo(100, 200);
    wings.lineTo(298, 220);
    wings.lineTo(496, 200);
    wings.lineTo(486, 150);
    wings.lineTo(556, 150);
    wings.lineTo(526, 110);
    wings.lineTo(576, 90);
    wings.cubicTo(516, 40, 396, 40, 298, 150);
    p.drawPath(wings);
    p.drawEllipse(QRectF(250, 50, 96, 110));
    const QPointF hornL[3] = {{262, 80}, {220, 10}, {282, 64}};
    const QPointF hornR[3] = {{334, 80}, {376, 10}, {314, 64}};
    p.drawPolygon(hornL, 3);
    p.drawPolygon(hornR, 3);
    Glow(p, 278, 100, 5, Rgb(255, 240, 120), Rgb(255, 120, 20, 160));
    Glow(p, 318, 100, 5, Rgb(255, 240, 120), Rgb(255, 120, 20, 160));
    // The burning town below.
    p.setBrush(Rgb(14, 6, 8));
    for (int i = 0; i < 16; ++i) {
        // The house height is 30 to 69. The wall starts at 260 - h and is h + 48 high, so it
        // always ends at 308, the picture's lower edge.
        const int x = i * 38, h = 30 + static_cast<int>(Noise(i, 1, 11) % 40);
        p.drawRect(QRect(x, 260 - h, 30, h + 48));
        const QPointF roof[3] = {{x - 3.0, 260.0 - h}, {x + 15.0, 244.0 - h}, {x + 33.0, 260.0 - h}};
        p.drawPolygon(roof, 3);
    }
    for (int i = 0; i < 9; ++i) {
        const double x = 30 + Noise(i, 2, 11) % 540;
        // The last stop is fully transparent at radius 40, so the flame fades out before the edge
        // of the taller ellipse and shows no rim.
        QRadialGradient fire(QPointF(x, 240), 40);
        fire.setColorAt(0, Rgb(255, 220, 100));
        fire.setColorAt(0.4, Rgb(240, 110, 30, 200));
        fire.setColorAt(1, Rgb(200, 40, 10, 0));
        p.setBrush(fire);
        p.drawEllipse(QPointF(x, 240), 40, 50);
    }
    p.fillRect(QRect(0, 290, kWidth, 18), Rgb(14, 6, 8));
}

// 12-23: the world's other moments, drawn for the chronicle.

// 12: the harvest festival: lanterns strung over a square at dusk.
void Harvest(ArtPainter& p)
{
    Sky(p, Rgb(60, 50, 110), Rgb(240, 150, 90), 220);
    Hills(p, 200, 12, 12, Rgb(150, 130, 60));
    p.fillRect(QRect(0, 220, kWidth, 88), Rgb(170, 140, 90));
    for (int i = 0; i < 8; ++i) {
        const int x = 20 + i * 76;
        p.setBrush(Rgb(220, 180, 70));
        p.drawEllipse(QRectF(x, 196, 40, 34));
        p.setBrush(Rgb(200, 150, 40));
        p.drawRect(QRect(x + 16, 184, 8, 14));
    }
    p.setPen(QPen(Rgb(60, 40, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-40, 20, 680, 140), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // The lanterns hang on the ellipse of the cord above, with centre (300, 90) and radii 340
        // and 70, every 10 degrees from 200 to 330. Lantern 7 is at 270 degrees, the lowest point,
        // where the cord is at y 160; each hangs 6 pixels below it.
        const double a = kPi * (200 + i * 10) / 180;
        const double x = 300 + 340 * std::cos(a), y = 90 - 70 * std::sin(a);
        Glow(p, x, y + 6, 5, Rgb(255, 200 - (i % 3) * 40, 90), Rgb(255, 160, 60, 90));
    }
    for (int i = 0; i < 9; ++i) Figure(p, 40 + i * 64, 300, 56 + (i % 3) * 6, Rgb(50, 36, 40), Dress::Tunic, i % 2 == 0);
}

// 13: a ship under sail on open sea.
void ShipAtSea(ArtPainter& p)
{
    Sky(p, Rgb(90, 150, 220), Rgb(220, 236, 246), 180);
    p.setBrush(Rgb(255, 255, 255, 200));
    for (int i = 0; i < 5; ++i) p.drawEllipse(QRectF(40 + i * 120, 30 + (i % 2) * 30, 90, 26));
    Water(p, 180, Rgb(20, 60, 110), Rgb(70, 130, 190), 13);
    p.setBrush(Rgb(100, 60, 34));
    ArtPath hull;
    hull.moveTo(190, 200);
    hull.lineTo(410, 200);
    hull.lineTo(380, 240);
    hull.lineTo(220, 240);
    hull.closeSubpath();
    p.drawPath(hull);
    p.setPen(QPen(Rgb(70, 40, 24), 4));
    p.drawLine(300, 200, 300, 50);
    p.drawLine(240, 200, 240, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(245, 240, 226));
    const QPointF main[4] = {{304, 60}, {370, 70}, {366, 180}, {304, 186}};
    const QPointF fore[4] = {{244, 96}, {290, 104}, {288, 184}, {244, 188}};
    p.drawPolygon(main, 4);
    p.drawPolygon(fore, 4);
    // The flag's pole runs from y 30 to 50 and ends where the main mast begins, so it reads as the
    // top of the mast.
    Banner(p, 300, 30, 20, Rgb(180, 40, 40), Rgb(250, 220, 120));
}

// 14: a dragon over snowy mountains.
void DragonFlight(ArtPainter& p)
{
    Sky(p, Rgb(120, 150, 200), Rgb(230, 230, 240), 240);
    Mountains(p, 260, 170, 14, Rgb(110, 120, 140), Rgb(245, 248, 252));
    Hills(p, 290, 14, 14, Rgb(80, 90, 100));
    // The darker shade is for what lies further away or in shadow, the far wing and the legs, and
    // for the bones of the near wing. Together with the order far wing, body, legs, near wing it
    // gives the flat shapes their depth.
    const QColor body = Rgb(120, 34, 32), shade = Rgb(84, 22, 26), membrane = Rgb(160, 60, 50);
    // The far wing, behind the body.
    p.setBrush(shade);
    const QPointF far[5] = {{330, 112}, {360, 40}, {420, 30}, {400, 70}, {360, 116}};
    p.drawPolygon(far, 5);
    // The body from the spade-tipped tail to the neck.
    ArtPath b;
    // The path follows the back from the tail to the neck, crosses the neck's end at the head, and
    // returns along the belly. The head drawn later starts at x 462 and covers the open joint at
    // 470.
    b.moveTo(90, 150);
    b.cubicTo(150, 120, 220, 140, 270, 122);
    b.cubicTo(320, 104, 380, 110, 420, 92);
    b.cubicTo(440, 84, 452, 72, 470, 70);
    b.lineTo(474, 84);
    b.cubicTo(450, 96, 430, 120, 390, 134);
    b.cubicTo(340, 150, 290, 148, 250, 142);
    b.cubicTo(200, 136, 150, 146, 96, 160);
    b.closeSubpath();
    p.setBrush(body);
    p.drawPath(b);
    const QPointF spade[3] = {{96, 146}, {70, 162}, {100, 164}};
    p.drawPolygon(spade, 3);
    // The head: jaw, horn and a burning eye.
    ArtPath head;
    head.moveTo(462, 66);
    head.lineTo(500, 70);
    head.lineTo(512, 78);
    head.lineTo(494, 82);
    head.lineTo(504, 88);
    head.lineTo(476, 88);
    head.closeSubpath();
    p.drawPath(head);
    const QPointF horn[3] = {{466, 68}, {452, 48}, {476, 66}};
    p.drawPolygon(horn, 3);
    Glow(p, 484, 74, 1.8, Rgb(255, 240, 120), Rgb(255, 160, 40, 140));
    // Legs tucked under the belly.
    p.setPen(QPen(shade, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(300, 140), QPointF(292, 162));
    p.drawLine(QPointF(380, 126), QPointF(376, 150));
    p.setPen(Qt::NoPen);
    // The near wing: a membrane between bony fingers.
    ArtPath wing;
    // The wing starts at the shoulder, runs up to the tip and comes back in scallops, whose
    // corners are the ends of the fingers.
    wing.moveTo(300, 124);
    wing.lineTo(236, 24);
    wing.quadTo(250, 60, 220, 78);
    wing.quadTo(250, 84, 232, 112);
    wing.quadTo(266, 110, 262, 140);
    wing.quadTo(300, 136, 340, 126);
    wing.closeSubpath();
    p.setBrush(membrane);
    p.drawPath(wing);
    p.setPen(QPen(shade, 3, Qt::SolidLine, Qt::RoundCap));
    // These four ends repeat corners of the membrane above. They have to be kept equal, or the
    // bones would miss the scallops.
    for (const QPointF& tip : {QPointF(236, 24), QPointF(220, 78), QPointF(232, 112), QPointF(262, 140)})
        p.drawLine(QPointF(300, 124), tip);
    p.setPen(Qt::NoPen);
}

// 15: a shrine in a forest glade, light falling through the trees.
void ForestShrine(ArtPainter& p)
{
    Sky(p, Rgb(60, 100, 70), Rgb(170, 200, 150), kHeight);
    // The source is 40 pixels above the picture, so the rays come down already spread. The trees
    // are painted over them, which breaks the light into shafts.
    Rays(p, 420, -40, 14, Rgb(255, 255, 220, 50));
    for (int i = 0; i < 12; ++i) {
        const int x = i * 54 - 10;
        p.setBrush(Rgb(50, 36, 26));
        p.drawRect(QRect(x + 18, 0, 16, kHeight));
        // The remainders by 3 and by 4 form a different pair for each of the 12 trees, so no two
        // crowns have the same green.
        p.setBrush(Rgb(30 + (i % 3) * 10, 70 + (i % 4) * 12, 40));
        p.drawEllipse(QRectF(x - 20, -40 + (i % 3) * 20, 96, 120));
    }
    p.fillRect(QRect(0, 250, kWidth, 58), Rgb(60, 90, 50));
    p.setBrush(Rgb(190, 50, 40));
    p.drawRect(QRect(236, 150, 14, 110));
    p.drawRect(QRect(346, 150, 14, 110));
    p.drawRect(QRect(220, 140, 156, 14));
    p.drawRect(QRect(232, 166, 132, 8));
    p.setBrush(Rgb(160, 160, 150));
    p.drawRect(QRect(280, 220, 36, 40));
    Glow(p, 298, 210, 4, Rgb(255, 240, 180), Rgb(255, 220, 120, 120));
}

// 16: a snowy mountain pass, travellers leaning into the wind.
void SnowPass(ArtPainter& p)
{
    Sky(p, Rgb(150, 160, 180), Rgb(220, 224, 232), 200);
    Mountains(p, 230, 150, 16, Rgb(120, 126, 140), Rgb(250, 250, 252));
    p.fillRect(QRect(0, 230, kWidth, 78), Rgb(236, 238, 244));
    Hills(p, 250, 10, 16, Rgb(226, 230, 238));
    for (int i = 0; i < 4; ++i) Figure(p, 160 + i * 70, 270 + i * 4, 60, Rgb(50, 40, 50), Dress::Cloak);
    // Petals serves as snow here. Coming last, the white flakes also fall in front of the
    // travellers.
    Petals(p, 160, Rgb(255, 255, 255), 16);
}

// 17: a caravan crossing the desert at sunset.
void Caravan(ArtPainter& p)
{
    Sky(p, Rgb(120, 60, 90), Rgb(250, 170, 90), 210);
    Glow(p, 440, 190, 30, Rgb(255, 220, 140), Rgb(255, 170, 80, 140));
    Hills(p, 220, 20, 17, Rgb(200, 140, 80));
    Hills(p, 260, 16, 4, Rgb(170, 110, 60));
    p.fillRect(QRect(0, 280, kWidth, 28), Rgb(150, 96, 54));
    // Camels in line, each with its hump, a long neck and a rider.
    const QColor dark = Rgb(40, 24, 20);
    for (int i = 0; i < 5; ++i) {
        const double x = 60 + i * 96, y = 250;
        // The pen is cleared on each round because the legs set a wide one, which would otherwise
        // fatten the outline of the next camel.
        p.setPen(Qt::NoPen);
        p.setBrush(dark);
        ArtPath camel;
        camel.moveTo(x, y - 22);
        camel.cubicTo(x + 4, y - 40, x + 16, y - 52, x + 26, y - 40);  // the hump
        camel.cubicTo(x + 34, y - 30, x + 44, y - 32, x + 52, y - 30);
        camel.cubicTo(x + 60, y - 40, x + 60, y - 58, x + 68, y - 62);  // the neck
        camel.lineTo(x + 78, y - 60);
        camel.lineTo(x + 78, y - 54);
        camel.lineTo(x + 70, y - 54);
        camel.cubicTo(x + 66, y - 40, x + 64, y - 24, x + 54, y - 14);
        camel.lineTo(x + 4, y - 12);
        camel.closeSubpath();
        p.drawPath(camel);
        p.setPen(QPen(dark, 4, Qt::SolidLine, Qt::RoundCap));
        // The test against x + 30 tells hind legs from forelegs: the feet of the first two shift 2
        // pixels back and those of the last two 2 forward, so the animal stands astride.
        for (double lx : {x + 8, x + 16, x + 42, x + 50}) p.drawLine(QPointF(lx, y - 14), QPointF(lx + (lx < x + 30 ? -2 : 2), y + 18));
        p.setPen(Qt::NoPen);
        // The rider's foot is at y - 40, about 3 pixels below the top of the hump at this x, so he
        // sits in it. The robe has no legs to draw over the camel's back.
        Figure(p, x + 22, y - 40, 34, dark, Dress::Robe);
    }
}

// 18: a star-gazer's tower under a sky full of stars.
void StarTower(ArtPainter& p)
{
    Sky(p, Rgb(6, 8, 30), Rgb(30, 40, 90), 260);
    Stars(p, 220, 250, 18);
    Glow(p, 120, 60, 18, Rgb(240, 240, 220), Rgb(180, 190, 240, 100));
    Hills(p, 270, 12, 18, Rgb(14, 16, 30));
    p.setBrush(Rgb(30, 30, 46));
    p.drawRect(QRect(370, 90, 70, 200));
    // The dome's flat side is at y 95, 5 pixels below the top of the tower, so no sky shows
    // between them.
    p.drawChord(QRectF(360, 60, 90, 70), 0, 180 * 16);
    p.setPen(QPen(Rgb(120, 110, 90), 4));
    p.drawLine(420, 84, 470, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(240, 200, 110));
    for (int y : {130, 180, 230}) p.drawRect(QRect(398, y, 14, 20));
}

// 19: a treasure chest brimming with gold in a dark vault.
void Treasure(ArtPainter& p)
{
    p.fillRect(QRect(0, 0, kWidth, kHeight), Rgb(30, 26, 30));
    Rays(p, 298, 200, 16, Rgb(255, 220, 120, 40));
    p.setBrush(Rgb(44, 40, 44));
    // Stones of 56 x 26 on a grid of 60 x 30 leave joints of 4 pixels, and every second row is
    // shifted by half a stone. They are opaque, so the rays painted before them remain visible on
    // the wall only where no stone lies.
    for (int y = 0; y < 220; y += 30)
        for (int x = (y / 30) % 2 * 30; x < kWidth; x += 60) p.drawRect(QRect(x, y, 56, 26));
    p.fillRect(QRect(0, 240, kWidth, 68), Rgb(50, 44, 40));
    Glow(p, 298, 170, 30, Rgb(255, 230, 140), Rgb(255, 200, 80, 140));
    p.setBrush(Rgb(120, 70, 34));
    p.drawRect(QRect(200, 170, 196, 100));
    p.setBrush(Rgb(140, 86, 42));
    const QPointF lid[4] = {{196, 170}, {220, 96}, {376, 96}, {400, 170}};
    p.drawPolygon(lid, 4);
    p.setBrush(Rgb(200, 160, 60));
    p.drawRect(QRect(200, 200, 196, 10));
    p.drawRect(QRect(288, 186, 20, 30));
    for (int i = 0; i < 14; ++i) {
        p.setBrush(Rgb(250, 210, 80));
        // Two rows of seven coins, the second 10 higher, with odd coins raised by 4 for an uneven
        // heap: coin 9 is at (270, 156). They follow the chest so that they spill over its upper
        // edge.
        p.drawEllipse(QPointF(216 + (i % 7) * 27, 170 - (i / 7) * 10 - (i % 2) * 4), 14, 7);
    }
    p.setBrush(Rgb(60, 160, 220));
    p.drawEllipse(QPointF(260, 156), 6, 6);
    p.setBrush(Rgb(220, 40, 60));
    p.drawEllipse(QPointF(330, 150), 6, 6);
}

// 20: a castle on an island in a lake, mirrored in the still water.
void LakeCastle(ArtPainter& p)
{
    Sky(p, Rgb(120, 170, 230), Rgb(230, 236, 240), 190);
    Mountains(p, 190, 70, 20, Rgb(120, 140, 150), Rgb(240, 244, 248));
    Water(p, 190, Rgb(40, 80, 120), Rgb(110, 160, 200), 20);
    // Draws the castle with y 0 at the waterline and its height in negative numbers, so that one
    // set of shapes serves for both the building and its reflection. Flip is 1 or -1 and alpha the
    // opacity.
    auto castle = [&](double flip, int alpha) {
        p.save();
        p.setPen(Qt::NoPen);
        // The shift must come before the scaling. The other way round the 190 would be multiplied
        // by flip as well, and the reflection would land above the picture. As it stands, the wall
        // covers y 110 to 190 upright and 190 to 270 mirrored.
        p.translate(0, 190);
        p.scale(1, flip);
        p.setBrush(QColor(200, 196, 186, alpha));
        p.drawRect(QRectF(230, -80, 136, 80));
        // The value 292 marks the middle tower, slimmer and taller than the other two: 12 x 130
        // against 20 x 104. The comparison is exact because the numbers come straight from the
        // list.
        for (double x : {222.0, 292.0, 356.0}) p.drawRect(QRectF(x, x == 292 ? -130 : -104, x == 292 ? 12 : 20, x == 292 ? 130 : 104));
        p.setBrush(QColor(60, 90, 150, alpha));
        for (double x : {222.0, 356.0}) {
            const QPointF cone[3] = {{x - 4, -104}, {x + 10, -136}, {x + 24, -104}};
            p.drawPolygon(cone, 3);
        }
        const QPointF top[3] = {{288, -130}, {298, -160}, {308, -130}};
        p.drawPolygon(top, 3);
        p.restore();
    };
    castle(1, 255);
    castle(-1, 90);
    p.setBrush(Rgb(70, 100, 60));
    // The island comes last and lies across the waterline from 180 to 200, hiding the seam where
    // castle and reflection meet.
    p.drawEllipse(QRectF(200, 180, 196, 20));
}

// 21: market day: stalls under striped awnings.
void MarketDay(ArtPainter& p)
{
    Sky(p, Rgb(110, 170, 230), Rgb(230, 236, 240), 150);
    p.fillRect(QRect(0, 150, kWidth, 158), Rgb(190, 176, 150));
    // The houses round the square: plaster, a tiled gable, two windows.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const int x = i * 104, top = 70 + (i % 2) * 16;
        p.setBrush(Rgb(220, 214, 200));
        p.drawRect(QRect(x, top, 90, 90));
        p.setBrush(Rgb(170, 70, 50));
        const QPointF gable[3] = {{x - 6.0, top + 2.0}, {x + 45.0, top - 30.0}, {x + 96.0, top + 2.0}};
        p.drawPolygon(gable, 3);
        p.setBrush(Rgb(90, 110, 140));
        p.drawRect(QRect(x + 16, top + 20, 16, 20));
        p.drawRect(QRect(x + 58, top + 20, 16, 20));
    }
    const QColor stripes[4] = {Rgb(200, 50, 40), Rgb(40, 100, 170), Rgb(60, 140, 70), Rgb(220, 170, 40)};
    for (int i = 0; i < 4; ++i) {
        const int x = 20 + i * 146;
        for (int s = 0; s < 6; ++s) {
            p.setBrush(s % 2 ? Rgb(250, 246, 236) : stripes[i]);
            // Each stripe is 20 wide and leans 4 to the right at the bottom. Neighbours share
            // their slanted edges, so the six make one awning without gaps.
            const QPointF aw[4] = {{x + s * 20.0, 160}, {x + s * 20.0 + 20, 160}, {x + s * 20.0 + 24, 190}, {x + s * 20.0 + 4, 190}};
            p.drawPolygon(aw, 4);
        }
        p.setBrush(Rgb(120, 80, 50));
        p.drawRect(QRect(x + 6, 224, 118, 16));
        p.drawRect(QRect(x + 6, 190, 4, 50));
        p.drawRect(QRect(x + 120, 190, 4, 50));
        for (int f = 0; f < 6; ++f) {
            p.setBrush(f % 2 ? Rgb(230, 120, 40) : Rgb(200, 40, 50));
            // The fruit has radius 7 and is centred at 218, so it ends at 225 and rests on the
            // counter, whose top is at 224.
            p.drawEllipse(QPointF(x + 20 + f * 18, 218), 7, 7);
        }
    }
    for (int i = 0; i < 8; ++i) Figure(p, 30 + i * 76, 304, 62, Rgb(60 + i * 8, 44, 50), i % 2 ? Dress::Gown : Dress::Tunic);
}

// 22: a lone crossroads in the rain, a signpost pointing four ways.
void RainyCrossroads(ArtPainter& p)
{
    Sky(p, Rgb(70, 76, 90), Rgb(140, 146, 156), 200);
    Hills(p, 200, 16, 22, Rgb(70, 90, 70));
    p.fillRect(QRect(0, 220, kWidth, 88), Rgb(80, 100, 70));
    p.setBrush(Rgb(130, 116, 90));
    const QPointF road1[4] = {{0, 250}, {kWidth, 234}, {kWidth, 262}, {0, 282}};
    // The road widens from 60 pixels at the far end to 250 at the lower edge, so it seems to run
    // away from the viewer.
    const QPointF road2[4] = {{260, 220}, {320, 220}, {420, kHeight}, {170, kHeight}};
    p.drawPolygon(road1, 4);
    p.drawPolygon(road2, 4);
    p.setBrush(Rgb(90, 64, 40));
    p.drawRect(QRect(294, 120, 10, 140));
    p.drawRect(QRect(300, 132, 70, 16));
    p.drawRect(QRect(230, 156, 70, 16));
    p.drawRect(QRect(300, 180, 60, 14));
    p.setPen(QPen(Rgb(190, 196, 210, 150), 1));
    // The rain is drawn after everything else and half transparent, so it falls in front of the
    // signpost as well. Drops near an edge may run out of the picture, where they are cut off.
    for (int i = 0; i < 160; ++i) {
        const int x = static_cast<int>(Noise(i, 1, 22) % kWidth), y = static_cast<int>(Noise(i, 2, 22) % kHeight);
        p.drawLine(x, y, x - 4, y + 14);
    }
    p.setPen(Qt::NoPen);
}

// 23: sunrise over the plains, a rider on the road.
void PlainsSunrise(ArtPainter& p)
{
    Sky(p, Rgb(240, 160, 110), Rgb(255, 230, 180), 200);
    // The sun is centred on y 200, close to the horizon, and the hills painted next hide its lower
    // part.
    Glow(p, 300, 200, 36, Rgb(255, 246, 210), Rgb(255, 210, 140, 140));
    Hills(p, 206, 8, 23, Rgb(140, 150, 90));
    Hills(p, 240, 14, 5, Rgb(100, 120, 60));
    p.fillRect(QRect(0, 260, kWidth, 48), Rgb(80, 100, 50));
    // A rider on horseback.
    p.setBrush(Rgb(40, 30, 26));
    p.drawEllipse(QRectF(150, 220, 70, 30));
    p.drawRect(QRectF(208, 200, 12, 30));
    p.drawEllipse(QRectF(210, 194, 24, 14));
    for (int leg = 0; leg < 4; ++leg) p.drawRect(QRectF(156 + leg * 16, 244, 5, 26));
    // The rider has the horse's colour, and his foot at y 232 lies inside its body, so the two
    // outlines join and his legs do not show as a standing man's.
    Figure(p, 182, 232, 46, Rgb(40, 30, 26), Dress::Tunic);
}

// The number is both the choice of scene and the offset of the resource it is written to, so
// reordering the cases would put scenes under other ids. Weddings are numbered from 1 and nations
// from 0, hence picture 4 is nation 3. Any number not listed gives the last scene.
void Paint(ArtPainter& p, int picture)
{
    switch (picture) {
    case 0: Accomplished(p); break;
    case 1: case 2: case 3: case 4: Wedding(p, picture - 1); break;
    case 5: ChildBorn(p); break;
    case 6: Arrest(p); break;
    case 7: Champion(p); break;
    case 8: HeroOfJustice(p); break;
    case 9: HeroOfEvil(p); break;
    case 10: GreatVictory(p); break;
    case 11: DemonRises(p); break;
    case 12: Harvest(p); break;
    case 13: ShipAtSea(p); break;
    case 14: DragonFlight(p); break;
    case 15: ForestShrine(p); break;
    case 16: SnowPass(p); break;
    case 17: Caravan(p); break;
    case 18: StarTower(p); break;
    case 19: Treasure(p); break;
    case 20: LakeCastle(p); break;
    case 21: MarketDay(p); break;
    case 22: RainyCrossroads(p); break;
    default: PlainsSunrise(p); break;
    }
}

QImage EventPainting(int picture)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is filled before anything is painted on it.
    image.fill(Qt::black);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Paint(p, picture);
    // A thin gilt edge, as the frame of a painting.
    p.setPen(QPen(Rgb(200, 160, 70), 2));
    // Without an empty brush the frame's rectangles would be filled with the scene's last brush
    // and cover the painting.
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its line, so 2 pixels wide at 1 it covers exactly the outer two pixels.
    // The dark line at 3.5 fills the pixel from 3 to 4, leaving one pixel of the scene between
    // them.
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
    p.setPen(QPen(Rgb(70, 50, 24), 1));
    p.drawRect(QRectF(3.5, 3.5, kWidth - 7, kHeight - 7));
    return image;
}

// The mesh: dark wooden lattice with a gold stud where the slats cross,
// laid 19 x 10 times around the picture.
IndexedImage Mesh()
{
    // The tile must join with itself on all sides. Laid 19 x 10 times it covers 608 x 320, which
    // is 12 more than the picture each way.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Ui(kParchment + 14));
    {
        // The inner block ends the painter before the image is read for conversion below.
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        p.setPen(QPen(Ui(kParchment + 10), 6));
        // The slats run 4 pixels past the tile so that their ends are cut off by its border. They
        // pass through the corners, so each continues in the next tile, and they cross at (16, 16)
        // under the stud.
        p.drawLine(-4, -4, 36, 36);
        p.drawLine(-4, 36, 36, -4);
        p.setPen(QPen(Ui(kParchment + 8), 2));
        // The narrow lines follow after both wide ones, so neither is cut through where the slats
        // cross.
        p.drawLine(-4, -4, 36, 36);
        p.drawLine(-4, 36, 36, -4);
        p.setPen(Qt::NoPen);
        p.setBrush(Ui(kGold + 2));
        p.drawEllipse(QPointF(16, 16), 3, 3);
        p.setBrush(Ui(kGold + 0));
        p.drawEllipse(QPointF(15, 15), 1.2, 1.2);
    }
    return ToInterface(image, 0);
}

}  // namespace

void WriteEventPictures(Output& out)
{
    // The mesh was converted with ToInterface and therefore goes out with the shared palette, not
    // with one of its own.
    out.WritePicture(IDS_S_MESH, Mesh(), SharedOnlyPalette());
    // The count has to match the cases in Paint, and the ids must be consecutive from IDS_IV_00,
    // as picture 23 is written to IDS_IV_00 + 23.
    for (int picture = 0; picture < 24; ++picture) {
        // Image and palette come from one result and must be written together, since the pixels
        // are indices that have their colours only in that palette.
        const OwnPalettePicture painted = WithOwnPalette(EventPainting(picture));
        out.WritePicture(IDS_IV_00 + static_cast<unsigned>(picture), painted.image, painted.palette);
    }
}

}  // namespace datagen
