/*
 * Paints two small sprite sheets in 32-pixel cells: map markers with national emblems, and the
 * moving boat and traveller. The drawing helpers work on a shared ArtPainter at positions handed
 * to them. Each sheet function paints on a transparent canvas, converts the result to palette
 * indexes and only then outlines it, since the outline is itself a palette index.
 * WriteTravelSprites builds both sheets and writes them with the map scene's palette.
 */
#include "tools/datagen/travel_sprites.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include "base/hf_encoder.h"
#include "resources/data_file_ids.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/sprite_art.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

const uint8_t kOutline = static_cast<uint8_t>(kGrey + 14);

// The ramp of each nation's colour: order blue, chaos red, good gold, evil violet.
constexpr int kNationRamp[4] = {kBlue, kRed, kGold, kViolet};

// The traveller: a cloaked figure with a staff, facing right unless mirrored;
// stride 0-2 moves the legs, wave raises the free hand.
void Traveller(ArtPainter& p, double cx, double cy, bool mirrored, int stride, bool wave)
{
    // The save and the restore at the end bracket the shift and the flip; without them the next
    // cell would be drawn from this one's origin.
    p.save();
    p.translate(cx, cy);
    // Flipping after the translation mirrors the figure about cx, so it stays in its cell: the
    // staff at x 5 lands at cx - 5.
    if (mirrored) p.scale(-1, 1);
    p.setPen(Qt::NoPen);
    // Legs.
    p.setBrush(Ui(kParchment + 13));
    // Stride 1 puts the legs side by side at -2..0 and 0..2, stride 2 throws them out to -5..-3
    // and 3..5, and stride 0 leaves them almost together.
    const double spread = stride == 1 ? 2.5 : stride == 2 ? -2.5 : 0.8;
    p.drawRect(QRectF(-2.5 + spread, 4, 2, 6));
    p.drawRect(QRectF(0.5 - spread, 4, 2, 6));
    // Cloak.
    ArtPath cloak;
    // The cloak reaches down to y 6 and is painted over the legs, which run from 4 to 10, so just
    // their lower four pixels show.
    cloak.moveTo(-1, -5);
    cloak.lineTo(4, -4);
    cloak.lineTo(5, 6);
    cloak.lineTo(-5, 6);
    cloak.closeSubpath();
    p.setBrush(Ui(kGreen + 5));
    p.drawPath(cloak);
    p.setBrush(Ui(kGreen + 3));
    p.drawRect(QRectF(-1, -3, 3, 8));
    // Head with a hood.
    p.setBrush(Ui(kParchment + 2));
    p.drawEllipse(QPointF(0.5, -7.5), 2.6, 2.6);
    p.setBrush(Ui(kGreen + 6));
    // Qt counts pie angles in sixteenths of a degree from three o'clock, so this is the upper half
    // disc, laid over the head as the hood.
    p.drawPie(QRectF(-2.5, -11, 6, 6), 0, 180 * 16);
    // Staff and hand.
    p.setPen(QPen(Ui(kParchment + 12), 1.4));
    p.drawLine(QPointF(5, -9), QPointF(5, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kParchment + 2));
    // The resting hand sits on the staff at x 5; the waving one goes up to head height on the
    // other side of the body.
    if (wave)
        p.drawEllipse(QPointF(-4.5, -9), 1.4, 1.4);
    else
        p.drawEllipse(QPointF(4.5, -1), 1.4, 1.4);
    p.restore();
}

// A small sailing boat heading right unless mirrored; bob lifts it a pixel.
void Boat(ArtPainter& p, double cx, double cy, bool mirrored, bool up, int bob)
{
    p.save();
    // Canvas y grows downwards, so subtracting bob raises the boat.
    p.translate(cx, cy - bob);
    if (mirrored) p.scale(-1, 1);
    p.setPen(Qt::NoPen);
    QPolygonF hull;
    hull << QPointF(-10, 3) << QPointF(10, 3) << QPointF(7, 8) << QPointF(-7, 8);
    p.setBrush(Ui(kParchment + 11));
    p.drawPolygon(hull);
    p.setBrush(Ui(kParchment + 8));
    p.drawRect(QRectF(-8, 3, 16, 1.5));
    p.setPen(QPen(Ui(kParchment + 13), 1.2));
    p.drawLine(QPointF(0, 3), QPointF(0, -11));
    p.setPen(Qt::NoPen);
    QPolygonF sail;
    // Heading away from the viewer the sail shows its back, darker.
    sail << QPointF(1, -11) << QPointF(8, 1) << QPointF(1, 1);
    p.setBrush(Ui(up ? kParchment + 4 : kParchment + 1));
    p.drawPolygon(sail);
    p.setBrush(Ui(kRed + 3));
    p.drawRect(QRectF(0, -13, 4, 2));
    // Wake.
    p.setBrush(Ui(kGrey + 1));
    // With bob 1 the wake trails one pixel further astern, which makes the two steps differ by
    // more than height.
    p.drawRect(QRectF(-12 - bob, 8, 4, 1));
    p.restore();
}

// A town: a ring wall with three houses; a castle: a keep between two towers.
void TownMarker(ArtPainter& p, int x, int y, int ramp, bool castle, bool highlight)
{
    p.setPen(Qt::NoPen);
    // x and y are the cell's top left corner. The glow is painted first so that the building
    // stands on top of it.
    if (highlight) {
        p.setBrush(Ui(kGold + 0));
        p.drawEllipse(QPointF(x + 16, y + 17), 13, 10);
    }
    p.setBrush(Ui(kGrey + 11));
    p.drawEllipse(QPointF(x + 16, y + 21), 11, 5);
    // A highlighted marker is coloured from the gold ramp and ignores the ramp passed in.
    const QColor wall = Ui(highlight ? kGrey + 0 : kGrey + 3);
    const QColor roof = Ui(highlight ? kGold + 2 : ramp + 4);
    const QColor trim = Ui(highlight ? kGold + 5 : ramp + 6);
    if (castle) {
        p.setBrush(wall);
        p.drawRect(QRectF(x + 8, y + 10, 4, 12));
        p.drawRect(QRectF(x + 20, y + 10, 4, 12));
        p.drawRect(QRectF(x + 11, y + 13, 10, 9));
        p.setBrush(roof);
        p.drawPolygon(QPolygonF() << QPointF(x + 7, y + 10) << QPointF(x + 10, y + 4) << QPointF(x + 13, y + 10));
        p.drawPolygon(QPolygonF() << QPointF(x + 19, y + 10) << QPointF(x + 22, y + 4) << QPointF(x + 25, y + 10));
        p.setBrush(trim);
        p.drawRect(QRectF(x + 14, y + 17, 4, 5));
        p.setPen(QPen(trim, 1));
        p.drawLine(QPointF(x + 16, y + 13), QPointF(x + 16, y + 6));
        p.setPen(Qt::NoPen);
        p.setBrush(roof);
        p.drawRect(QRectF(x + 16.5, y + 6, 5, 3));
    } else {
        // Offsets of the houses within the cell. Each is 8 wide with its eaves, from h[0] - 1 to
        // h[0] + 7, so neighbours overlap and the later one covers the earlier: the house at 16
        // ends at 23, the one at 21 starts at 20.
        const double houses[3][2] = {{9, 14}, {16, 11}, {21, 15}};
        for (const auto& h : houses) {
            p.setBrush(wall);
            p.drawRect(QRectF(x + h[0], y + h[1] + 3, 6, 6));
            p.setBrush(roof);
            p.drawPolygon(QPolygonF() << QPointF(x + h[0] - 1, y + h[1] + 3) << QPointF(x + h[0] + 3, y + h[1] - 1)
                                      << QPointF(x + h[0] + 7, y + h[1] + 3));
            p.setBrush(trim);
            p.drawRect(QRectF(x + h[0] + 2, y + h[1] + 6, 2, 3));
        }
    }
}

// A nation's emblem: a pennant in its colour with its shield and sign.
void Emblem(ArtPainter& p, int x, int nation)
{
    // Nation must be 0 to 3, as it indexes the ramp table unchecked.
    const int ramp = kNationRamp[nation];
    p.setPen(QPen(Ui(ramp + 6), 1));
    ArtPath banner;
    // The banner starts at x + 14, behind the shield that is painted later up to x + 27. The point
    // at x + 114 between the two at x + 122 cuts the notch in its tail.
    banner.moveTo(x + 14, 7);
    banner.lineTo(x + 122, 7);
    banner.lineTo(x + 114, 16);
    banner.lineTo(x + 122, 25);
    banner.lineTo(x + 14, 25);
    banner.closeSubpath();
    p.setBrush(Ui(ramp + 3));
    p.drawPath(banner);
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(ramp + 1));
    p.drawRect(QRectF(x + 30, 10, 78, 2));
    p.drawRect(QRectF(x + 30, 20, 78, 2));
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(x + 40 + 15 * i, 16), 2, 2);
    ArtPath shield;
    shield.moveTo(x + 3, 3);
    shield.lineTo(x + 27, 3);
    shield.lineTo(x + 27, 16);
    shield.quadTo(x + 27, 26, x + 15, 30);
    shield.quadTo(x + 3, 26, x + 3, 16);
    shield.closeSubpath();
    p.setPen(QPen(Ui(kGold + 5), 1.5));
    p.setBrush(Ui(ramp + 5));
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(nation == 3 ? kGrey + 1 : kGold + 1));
    const QPointF c(x + 15, 15);
    switch (nation) {
    case 0:  // order: the sun
        p.drawEllipse(c, 4, 4);
        // Eight rays, 45 degrees apart on a circle of radius 7.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawEllipse(c + QPointF(7 * std::cos(a), 7 * std::sin(a)), 1.2, 1.2);
        }
        break;
    case 1: {  // chaos: the flame
        ArtPath flame;
        flame.moveTo(c + QPointF(0, -9));
        flame.quadTo(c + QPointF(7, 0), c + QPointF(0, 8));
        flame.quadTo(c + QPointF(-7, 0), c + QPointF(0, -9));
        p.drawPath(flame);
        break;
    }
    case 2: {  // good: the star
        QPolygonF star;
        // Ten corners 36 degrees apart alternate between radius 8 and 3.5. The start at minus 90
        // degrees turns one tip upwards.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double r = (i % 2) ? 3.5 : 8;
            star << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        p.drawPolygon(star);
        break;
    }
    default: {  // evil: the crescent
        p.drawEllipse(c, 7, 7);
        // The second disc has the shield's own fill and hides the upper right of the first,
        // leaving a crescent. Change the shield's colour and this one must follow.
        p.setBrush(Ui(ramp + 5));
        p.drawEllipse(c + QPointF(3, -2), 6, 6);
        break;
    }
    }
}

}  // namespace

IndexedImage MarkerSheet()
{
    // The upper row holds 16 cells of 32, four travellers and twelve markers; the lower row holds
    // four emblems of 128.
    QImage image = Canvas(512, 64);
    {
        // The inner block ends the painter before the image is read for conversion.
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        // Odd poses are mirrored and poses 2 and 3 wave, so the four cells cover both facings with
        // and without the raised hand.
        for (int pose = 0; pose < 4; ++pose) Traveller(p, pose * 32 + 15, 17, pose % 2 == 1, 0, pose >= 2);
        // Cells 4-9 towns, 10-15 castles: chaos, other, order, highlight, good, evil.
        const int looks[6] = {kRed, kGrey + 2, kBlue, -1, kGold, kViolet};
        for (int castle = 0; castle < 2; ++castle)
            for (int i = 0; i < 6; ++i) {
                // The third castle look, i 2, gives 4 + 6 + 2 = cell 12, drawn at x 384. A look of
                // -1 asks for the highlight.
                const int cell = 4 + 6 * castle + i;
                TownMarker(p, cell * 32, 0, looks[i] < 0 ? kGold : looks[i], castle == 1, looks[i] < 0);
            }
        p.translate(0, 32);
        for (int nation = 0; nation < 4; ++nation) Emblem(p, nation * 128, nation);
    }
    IndexedImage out = SpriteToInterface(image);
    Outline(out, kOutline);
    return out;
}

IndexedImage WalkingSheet()
{
    QImage image = Canvas(256, 64);
    {
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        for (int direction = 0; direction < 4; ++direction) {
            // The directions run up right, down right, down left, up left. Up changes just the
            // boat's sail; the traveller looks the same either way.
            const bool left = direction >= 2;
            const bool up = direction == 0 || direction == 3;
            for (int step = 0; step < 2; ++step) {
                // Direction 3, step 1 is frame 7, centred at x 240. Boats fill the upper row and
                // travellers the lower, at the same frame number.
                const int frame = 2 * direction + step;
                Boat(p, frame * 32 + 16, 18, left, up, step);
                // Step + 1 picks strides 1 and 2, as stride 0 is the standing pose of the marker
                // sheet.
                Traveller(p, frame * 32 + 16, 32 + 17, left, step + 1, false);
            }
        }
    }
    IndexedImage out = SpriteToInterface(image);
    Outline(out, kOutline);
    return out;
}

void WriteTravelSprites(Output& out)
{
    const Palette palette = ScenePalette(Scene::Map);
    out.WritePicture(IDS_F_MARK, MarkerSheet(), palette);
    // The walking sheet is packed as a DIB and compressed into a named file, whereas the marker
    // sheet goes out under a picture id.
    const std::vector<uint8_t> dib = PackedDib(WalkingSheet(), palette);
    out.WriteFile("res/F_CHR.BMH", PackHf(dib.data(), dib.size()));
}

}  // namespace datagen
