/*
 * Paints one 32 x 32 icon per item id and lays the icons out on two sheets. An id's letter in the
 * kind table picks the drawing function, while its place in the id ranges and a noise number give
 * its colours and the variant of its shape. The drawing functions share a painter whose pen, brush
 * and transform carry over from call to call, so the order of the calls matters. Finished icons
 * are reduced to the interface colours and outlined before they are copied into their cells.
 */
#include "tools/datagen/item_icons.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_colour.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/sprite_art.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

// One letter per item id, from the item's category and name:
// weapons  a dagger, s sword, k curved blade, x axe, m mace or club, p spear,
//          h halberd or trident, b bow, c crossbow, g firearm, l sling,
//          t thrown blade, f staff, w whip or flail, n claw, y fan
// armour   S shield, H helmet, M hood or mask, A metal armour, L leather
//          armour, C clothes, R ring, N necklace or amulet, B bracelet or
//          gauntlet, O boots, T belt
// goods    P potion, D medicine, Y crystal, Q card or charm slip, Z scroll or
//          map, K key, J lamp, V mirror or glass, W crown, U vessel,
//          I instrument, F food and drink, E curio, G gem or orb,
//          X a monster's natural weapon, e undefined
const char kKinds[] =
    "aasssphxxmwbbSSSSMHHLAAAKJPPPPZZYYYYYYYYNBRRCCWUFFUZJEIEsbhgxSAS"   // 0-63
    "askkkppptxhmmlcggSSMHLLAKJDDDDZZQQQQQQQQTRBRCOGGIJEUZEEUmktfgHkh"   // 64-127
    "aptaakkmhxwmwmcccyLLLAAAEJDDDDVVQQQQQQQQNRGNBNGDDIGFyUZEfpssgbLH"   // 128-191
    "naakkkpkxxmfmlbgMMHMCATAKJDDDDVVGGGGGGGGMBTNONMUDEZUUEXTskggHAEA"   // 192-255
    "ssAGDGGGpshRPEJJXXXXXXXXXXXXXXXbEEEEXBXXhAAkMCnssshxSHHAAACIBNfs"   // 256-319
    "sHssaANASgasssnmbsHHLLROMMswmmsExHtEVxhkkhpxmmmpSLEQGGmAsgbspSVg"   // 320-383
    "OBtkkpppmbSaAABWCNkAsVGkgOstUaAAENHpDRFssEVssgGGGGHSAsDGZeeeee";  // 384-445
// 447 is the 446 ids plus the string's closing zero. A letter too many or too few would shift the
// kinds of the ids after it, and this stops the build instead.
static_assert(sizeof(kKinds) == 447, "one kind per item id 0-445");

// The colours one icon is painted with, worked out once by StyleOf. The drawing functions take
// their metal, accent and wood from here and reach for fixed ramps only where a part should look
// alike on all items of a kind.
struct Style {
    QColor light, mid, dark;   // metal
    QColor accent, accentDark;
    QColor wood, woodDark;
    bool rare;
};

// Ids 0-255 form four blocks of 64 and ids 302-413 four blocks of 28; the rest share the value 4.
// Id 130 gives 130 / 64 = 2, and id 330 gives 28 / 28 = 1.
int NationOf(int id)
{
    if (id < 256) return id / 64;
    if (id >= 302 && id < 414) return (id - 302) / 28;
    return 4;
}

// In a block of 64 the last 16 ids are rare, in a block of 28 the last 12. Id 50 is rare, id 310
// is not, since 8 is below 16.
bool IsRare(int id)
{
    if (id < 256) return id % 64 >= 48;
    if (id >= 302 && id < 414) return (id - 302) % 28 >= 16;
    // Only ids 256-301 and those from 414 on get here, so the first test means 256-271; ids
    // 272-301 are not rare.
    return id < 272 || id >= 414;
}

// Picks the metal first, then the accent, from one noise number. The metal tests run in order, so
// gold on a rare item comes before the dark metal of nation 3 and the bronze tones of nation 1.
Style StyleOf(int id)
{
    static const int kAccents[6] = {kRed, kBlue, kGreen, kViolet, kTeal, kGold};
    const int nation = NationOf(id);
    const uint32_t n = Noise(id, 7, 383);
    Style s;
    s.rare = IsRare(id);
    if (s.rare && n % 3 == 0) {
        s.light = Ui(kGold + 0), s.mid = Ui(kGold + 3), s.dark = Ui(kGold + 6);
    } else if (nation == 3 && n % 2 == 0) {
        // Takes the even numbers, while the violet accent below takes the odd ones, so an item of
        // nation 3 that is not rare gets either dark metal or a violet accent, not both.
        s.light = Ui(kGrey + 4), s.mid = Ui(kGrey + 8), s.dark = Ui(kGrey + 12);
    } else if (nation == 1 && n % 3 == 1) {
        s.light = Ui(kGold + 1), s.mid = Ui(kParchment + 8), s.dark = Ui(kParchment + 12);
    } else {
        s.light = Ui(kGrey + 1), s.mid = Ui(kGrey + 5), s.dark = Ui(kGrey + 9);
    }
    // The division by 7 loosens the accent from the metal. With n % 6 alone, gold metal, which
    // needs n % 3 to be 0, could go only with entries 0 and 3. For n = 45 the result is 6 % 6 = 0,
    // red.
    int accent = kAccents[n / 7 % 6];
    if (nation == 2 && n % 2) accent = kRed;
    if (nation == 3 && n % 2) accent = kViolet;
    s.accent = Ui(accent + 2);
    s.accentDark = Ui(accent + 5);
    s.wood = Ui(kParchment + 9);
    s.woodDark = Ui(kParchment + 12);
    return s;
}

// A sideways gradient from light to dark. The ends are in the coordinates of the shape being
// painted and should match its left and right edges, or the shape shows only a part of the
// shading. The middle colour sits at 0.45, a little left of centre, which puts the light on the
// left.
QLinearGradient Across(double x0, double x1, const QColor& a, const QColor& b, const QColor& c)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, a);
    g.setColorAt(0.45, b);
    g.setColorAt(1, c);
    return g;
}

// Weapons are drawn upright around (0, 0) in a frame turned 45 degrees, the
// point to the top right.
void Diagonal(ArtPainter& p)
{
    // The move has to come before the turn, so that the turn is about the cell's centre. A tip at
    // (0, -12) then lands at about (24.5, 7.5). Transforms add up, so this must be called on an
    // unturned painter, and once only.
    p.translate(16, 16);
    p.rotate(45);
}

// The hilt stays in place and only the blade grows with the length. The blade's foot is at y 4 and
// its tip at 10 - length: -11 for a sword of 21, -1 for a dagger of 11. A straight blade needs a
// length above 9, or its shoulders at top + 3 would drop to the foot or below it.
void Blade(ArtPainter& p, const Style& s, double length, double width, bool curved, bool tsuba)
{
    ArtPath blade;
    const double top = 12 - length - 2;
    blade.moveTo(-width / 2, 4);
    if (curved) {
        blade.quadTo(-width / 2 - 1, top + 6, 1.5, top);
        blade.quadTo(width / 2 + 2, top + 8, width / 2, 4);
    } else {
        blade.lineTo(-width / 2, top + 3);
        blade.lineTo(0, top);
        blade.lineTo(width / 2, top + 3);
        blade.lineTo(width / 2, 4);
    }
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Across(-width / 2, width / 2, s.light, s.mid, s.dark));
    p.drawPath(blade);
    p.setPen(QPen(s.light, 0.8));
    p.drawLine(QPointF(-0.3, 3), QPointF(-0.3, top + 3));
    p.setPen(Qt::NoPen);
    // The guard is painted after the blade to cover its foot. A tsuba is a small disc and goes
    // with an accent-coloured grip; the other form is a gold crossbar with a wooden grip.
    if (tsuba) {
        p.setBrush(s.rare ? Ui(kGold + 2) : Ui(kGrey + 10));
        p.drawEllipse(QPointF(0, 5), 3.5, 1.8);
    } else {
        p.setBrush(Across(-6, 6, Ui(kGold + 1), Ui(kGold + 3), Ui(kGold + 5)));
        p.drawRoundedRect(QRectF(-6, 4, 12, 2.6), 1, 1);
    }
    p.setBrush(tsuba ? s.accentDark : s.woodDark);
    // The grip starts at 6.5, just inside the lower edge of either guard, so no gap shows between
    // them.
    p.drawRect(QRectF(-1.3, 6.5, 2.6, 6));
    p.setBrush(s.rare ? s.accent : Ui(kGold + 3));
    p.drawEllipse(QPointF(0, 13.5), 1.9, 1.9);
}

// Leaves the painter without a pen, and Axe and Staff rely on that for their heads. It also leaves
// the wood brush set, so callers choose their own brush before they go on.
void Shaft(ArtPainter& p, const Style& s, double top, double bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Across(-1.3, 1.3, Ui(kParchment + 7), s.wood, s.woodDark));
    p.drawRect(QRectF(-1.3, top, 2.6, bottom - top));
}

// The second head is a mirrored outline in the same path, so both are filled by one gradient from
// -10 to 10. A single head starts at x 1, which is 0.55 of the way across, and so shows only the
// middle to dark tones.
void Axe(ArtPainter& p, const Style& s, bool twoHeads)
{
    Shaft(p, s, -12, 14);
    ArtPath head;
    head.moveTo(1, -11);
    head.quadTo(10, -13, 10, -4);
    head.quadTo(7, -6, 1, -4);
    head.closeSubpath();
    if (twoHeads) {
        head.moveTo(-1, -11);
        head.quadTo(-10, -13, -10, -4);
        head.quadTo(-7, -6, -1, -4);
        head.closeSubpath();
    }
    p.setBrush(Across(-10, 10, s.light, s.mid, s.dark));
    p.drawPath(head);
}

// Form 0 is a spiked ball, 1 a hammer block and any other value a studded club. All are painted
// over the top of the shaft, which hides its cut end.
void Mace(ArtPainter& p, const Style& s, int form)
{
    Shaft(p, s, -6, 14);
    p.setPen(Qt::NoPen);
    if (form == 0) {
        QRadialGradient g(QPointF(-2, -10), 7);
        g.setColorAt(0, s.light);
        g.setColorAt(1, s.dark);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, -8), 5, 5);
        p.setBrush(s.dark);
        for (int i = 0; i < 6; ++i) {
            // Each spike is drawn in a frame turned about the ball's centre. Without the save and
            // restore the moves and turns would pile up and scatter the spikes.
            p.save();
            p.translate(0, -8);
            p.rotate(60 * i);
            // The spike's base at 4.5 lies inside the ball's radius of 5, and its tip at 7.5
            // stands out by 2.5.
            const QPointF spike[3] = {{-1.2, -4.5}, {1.2, -4.5}, {0, -7.5}};
            p.drawPolygon(spike, 3);
            p.restore();
        }
    } else if (form == 1) {
        p.setBrush(Across(-7, 7, s.light, s.mid, s.dark));
        p.drawRoundedRect(QRectF(-7, -12, 14, 7), 1.5, 1.5);
    } else {
        p.setBrush(Across(-3, 3, Ui(kParchment + 7), s.wood, s.woodDark));
        p.drawRoundedRect(QRectF(-3, -14, 6, 12), 2.5, 2.5);
        p.setBrush(s.mid);
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(0, -12 + 4 * i), 1, 1);
    }
}

// The tip reaches down to -7 and so covers the shaft's end at -9. Form 1 hangs a flag beside the
// shaft; any other form puts a small coloured collar under the tip.
void Spear(ArtPainter& p, const Style& s, int form)
{
    Shaft(p, s, -9, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Across(-3, 3, s.light, s.mid, s.dark));
    ArtPath tip;
    tip.moveTo(0, -15);
    tip.quadTo(3.5, -11, 0, -7);
    tip.quadTo(-3.5, -11, 0, -15);
    p.drawPath(tip);
    if (form == 1) {  // a banner or tassel
        p.setBrush(s.accent);
        const QPointF flag[4] = {{1.3, -6}, {7, -5}, {6, -1}, {1.3, -2}};
        p.drawPolygon(flag, 4);
    } else {
        p.setBrush(s.accent);
        p.drawEllipse(QPointF(0, -6.5), 2, 1.2);
    }
}

// Both forms paint their head over the shaft's end at -10, using one gradient for all its parts.
void Halberd(ArtPainter& p, const Style& s, bool trident)
{
    Shaft(p, s, -10, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Across(-6, 6, s.light, s.mid, s.dark));
    if (trident) {
        for (int i = -1; i <= 1; ++i) {
            // The prongs stand at -4.5, 0 and 4.5. Their bases at y -9 fall within the crossbar,
            // which is drawn after them from -10 to -8 and joins them.
            const QPointF prong[3] = {{i * 4.5 - 1, -9}, {i * 4.5 + 1, -9}, {i * 4.5, -15}};
            p.drawPolygon(prong, 3);
        }
        p.drawRect(QRectF(-5.5, -10, 11, 2));
    } else {
        const QPointF spike[3] = {{-1.3, -10}, {1.3, -10}, {0, -15.5}};
        p.drawPolygon(spike, 3);
        ArtPath blade;
        blade.moveTo(1.3, -10);
        blade.quadTo(9, -11, 8, -3);
        blade.quadTo(5, -6, 1.3, -5);
        blade.closeSubpath();
        p.drawPath(blade);
    }
}

// A crossbow lies along the turned frame like the other weapons. The plain bow's arrow runs along
// the x axis instead, so its head at (-11.5, 0) ends up near (8, 8), in the top left of the cell.
void Bow(ArtPainter& p, const Style& s, bool cross)
{
    p.setBrush(Qt::NoBrush);
    if (cross) {
        Shaft(p, s, -6, 14);
        p.setPen(QPen(s.dark, 2.2));
        // Arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. This
        // is the upper half of an ellipse centred on y -3, so its ends meet the string drawn at
        // that height.
        p.drawArc(QRectF(-12, -8, 24, 10), 0, 180 * 16);
        p.setPen(QPen(Ui(kGrey + 2), 0.8));
        p.drawLine(QPointF(-12, -3), QPointF(12, -3));
        p.setPen(QPen(s.mid, 1.2));
        p.drawLine(QPointF(0, -12), QPointF(0, -3));
        return;
    }
    p.setPen(QPen(s.rare ? Ui(kGold + 3) : s.woodDark, 2.4));
    // The half from twelve o'clock round the left to six o'clock. The ellipse is centred on x 1,
    // where the string is drawn, so bow and string meet at both ends.
    p.drawArc(QRectF(-5, -14, 12, 28), 90 * 16, 180 * 16);
    p.setPen(QPen(Ui(kGrey + 2), 0.8));
    p.drawLine(QPointF(1, -13.5), QPointF(1, 13.5));
    p.setPen(QPen(s.wood, 1.2));
    p.drawLine(QPointF(-7, 0), QPointF(8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(s.mid);
    const QPointF head[3] = {{-8, -2}, {-8, 2}, {-11.5, 0}};
    p.drawPolygon(head, 3);
    p.setBrush(s.accent);
    const QPointF fletch[4] = {{7, 0}, {10, -2.5}, {11, -2.5}, {9, 0}};
    p.drawPolygon(fletch, 4);
}

// Sets up a frame of its own: the gun lies along the x axis and is tilted by 20 degrees with the
// muzzle up. The reset makes it independent of any turn the painter had before.
void Gun(ArtPainter& p, const Style& s)
{
    p.resetTransform();
    p.translate(16, 16);
    p.rotate(-20);
    p.setPen(Qt::NoPen);
    p.setBrush(Across(0, 1, s.light, s.mid, s.dark));
    // The barrel lies flat, so its shading has to run from top to bottom, not across as on the
    // upright weapons.
    QLinearGradient g(0, -3, 0, 0);
    g.setColorAt(0, s.light);
    g.setColorAt(1, s.dark);
    p.setBrush(g);
    p.drawRect(QRectF(-6, -3.5, 20, 3.2));
    ArtPath stock;
    stock.moveTo(-6, -4);
    stock.lineTo(-14, -2);
    stock.lineTo(-15, 5);
    stock.lineTo(-9, 3);
    stock.lineTo(-4, 0);
    stock.closeSubpath();
    p.setBrush(Across(-15, -4, Ui(kParchment + 7), s.wood, s.woodDark));
    p.drawPath(stock);
    // The gold piece comes last and covers the joint between barrel and stock.
    p.setBrush(Ui(kGold + 3));
    p.drawRect(QRectF(-4, -0.5, 3, 3.5));
}

// The fork's arms start at y -1, inside the top of the handle, which begins at -2.
void Sling(ArtPainter& p, const Style& s)
{
    Shaft(p, s, -2, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.woodDark, 2.4));
    p.drawLine(QPointF(0, -1), QPointF(-6, -11));
    p.drawLine(QPointF(0, -1), QPointF(6, -11));
    p.setPen(QPen(s.accent, 1.2));
    // The lower half of an ellipse centred on y -10: the band hangs from the tips of the fork and
    // sags to -6.
    p.drawArc(QRectF(-6, -14, 12, 8), 180 * 16, 180 * 16);
}

// Draws a four-pointed throwing star in its own frame, tilted by 15 degrees instead of the usual
// 45.
void Star(ArtPainter& p, const Style& s)
{
    p.resetTransform();
    p.translate(16, 16);
    p.rotate(15);
    ArtPath star;
    for (int i = 0; i < 8; ++i) {
        // Eight corners 45 degrees apart alternate between radius 12.5 and 3.5, starting at the
        // top and going clockwise. Corner 0 is (0, -12.5) and corner 1 about (2.5, -2.5).
        const double r = i % 2 ? 3.5 : 12.5;
        const double a = i * 3.14159265 / 4;
        const QPointF pt(r * std::sin(a), -r * std::cos(a));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(-3, -3), 14);
    g.setColorAt(0, s.light);
    g.setColorAt(1, s.dark);
    p.setBrush(g);
    p.drawPath(star);
    p.setBrush(Ui(kGrey + 13));
    p.drawEllipse(QPointF(0, 0), 1.8, 1.8);
}

// The orb spans about -15.3 to -7.7 and hides the shaft's end at -9; the gold collar then covers
// the place where they meet. The gradient's centre sits up and to the left of the orb's, which
// gives the highlight.
void Staff(ArtPainter& p, const Style& s)
{
    Shaft(p, s, -9, 15);
    QRadialGradient g(QPointF(-1.5, -12.5), 5);
    g.setColorAt(0, Ui(kGrey + 0));
    g.setColorAt(0.4, s.accent);
    g.setColorAt(1, s.accentDark);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, -11.5), 3.8, 3.8);
    p.setBrush(Ui(kGold + 3));
    p.drawRect(QRectF(-2.2, -8.5, 4.4, 1.8));
}

// Works in two frames: the handle is drawn turned, the lash directly in cell coordinates.
void Whip(ArtPainter& p, const Style& s)
{
    p.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(s.woodDark);
    p.translate(16, 16);
    p.rotate(45);
    p.drawRect(QRectF(-1.5, 5, 3, 10));
    // After the turn the handle's upper end lies at about (12.5, 19.5), and the lash starts just
    // beyond it at (14, 18). If the handle is moved, the lash has to be moved by hand.
    p.resetTransform();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.mid, 1.6));
    ArtPath lash;
    lash.moveTo(14, 18);
    lash.cubicTo(24, 6, 30, 14, 22, 20);
    lash.cubicTo(14, 26, 8, 6, 20, 3);
    p.drawPath(lash);
    p.setPen(Qt::NoPen);
    p.setBrush(s.dark);
    p.drawEllipse(QPointF(20, 3), 2.2, 2.2);
}

// Three talons share one gradient, so the left one is the lightest. Each has a base 2.4 wide on
// the grip's upper edge at y 4 and a tip shifted 2.5 to the right, which makes them all bend the
// same way.
void Claw(ArtPainter& p, const Style& s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(s.wood);
    p.drawRoundedRect(QRectF(-5, 4, 10, 8), 2, 2);
    p.setBrush(Across(-6, 6, s.light, s.mid, s.dark));
    for (int i = -1; i <= 1; ++i) {
        ArtPath c;
        c.moveTo(i * 3.5 - 1.2, 4);
        c.quadTo(i * 4.5 - 1, -6, i * 3.5 + 2.5, -13);
        c.quadTo(i * 4.5 + 1, -4, i * 3.5 + 1.2, 4);
        p.drawPath(c);
    }
}

// Drawn upright in cell coordinates, as a sector that opens from the pivot at (16, 27).
void Fan(ArtPainter& p, const Style& s)
{
    p.resetTransform();
    ArtPath fan;
    fan.moveTo(16, 27);
    // The arc's rectangle is centred on the pivot, with radii 14 and 23. The arc runs from 40 to
    // 140 degrees, and the path joins it to the pivot by straight edges.
    fan.arcTo(QRectF(2, 4, 28, 46), 40, 100);
    fan.closeSubpath();
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(16, 27), 24);
    g.setColorAt(0, Ui(kParchment + 1));
    g.setColorAt(1, s.accent);
    p.setBrush(g);
    p.drawPath(fan);
    p.setPen(QPen(s.woodDark, 0.8));
    for (int i = 0; i < 7; ++i) {
        // Seven ribs divide the 100 degrees into six steps and end on the same ellipse. Rib 3 is
        // at 90 degrees and ends at (16, 4). A change to the arc's angles or radii has to be
        // repeated here.
        const double a = (40 + i * 100.0 / 6) * 3.14159265 / 180;
        p.drawLine(QPointF(16, 27), QPointF(16 + 14 * std::cos(a), 27 - 23 * std::sin(a)));
    }
}

// Form 0 is a pointed shield with a coloured field and a gold cross, 1 a round metal shield and 2
// a round wooden one. From here on the armour and goods are mostly drawn in cell coordinates, 0 to
// 32, without a turn.
void Shield(ArtPainter& p, const Style& s, int form)
{
    p.setPen(QPen(s.dark, 1));
    if (form == 0) {
        ArtPath sh;
        sh.moveTo(5, 4);
        sh.lineTo(27, 4);
        sh.lineTo(27, 14);
        sh.quadTo(26, 24, 16, 29);
        sh.quadTo(6, 24, 5, 14);
        sh.closeSubpath();
        p.setBrush(Across(5, 27, s.light, s.mid, s.dark));
        p.drawPath(sh);
        ArtPath field;
        // The field repeats the outer shape about 3 pixels further in, which leaves the metal
        // visible as a rim.
        field.moveTo(8, 7);
        field.lineTo(24, 7);
        field.lineTo(24, 14);
        field.quadTo(23, 22, 16, 26);
        field.quadTo(9, 22, 8, 14);
        field.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(s.accent);
        p.drawPath(field);
        p.setBrush(Ui(kGold + 1));
        p.drawRect(QRectF(15, 8, 2, 16));
        p.drawRect(QRectF(10, 13, 12, 2));
    } else {
        QRadialGradient g(QPointF(13, 12), 15);
        g.setColorAt(0, s.light);
        g.setColorAt(1, s.dark);
        // Both choices are wrapped as brushes because a gradient and a colour have no common type
        // for the conditional.
        p.setBrush(form == 1 ? QBrush(g) : QBrush(s.wood));
        p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
        p.setPen(Qt::NoPen);
        p.setBrush(s.accent);
        p.drawEllipse(QPointF(16, 16), 7.5, 7.5);
        p.setBrush(Ui(kGold + 2));
        p.drawEllipse(QPointF(16, 16), 3, 3);
    }
}

// Dome and brim are the same for all forms. Form 0 adds an eye slit with a nose bar, 1 a plume,
// any other value a pair of horns, and a rare helmet gets a gold stud on top of that.
void Helmet(ArtPainter& p, const Style& s, int form)
{
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(12, 10), 16);
    g.setColorAt(0, s.light);
    g.setColorAt(1, s.dark);
    p.setBrush(g);
    ArtPath dome;
    dome.moveTo(5, 22);
    dome.cubicTo(4, 6, 28, 6, 27, 22);
    dome.closeSubpath();
    p.drawPath(dome);
    p.setBrush(s.dark);
    p.drawRect(QRectF(5, 20, 22, 4));
    if (form == 0) {
        p.setBrush(Ui(kGrey + 13));
        // The slit is painted before the nose bar so that the bar crosses it and splits it into
        // two eye holes.
        p.drawRect(QRectF(9, 14, 14, 2));
        p.setBrush(s.mid);
        p.drawRect(QRectF(15, 12, 2, 10));
    } else if (form == 1) {
        p.setBrush(s.accent);
        ArtPath plume;
        plume.moveTo(16, 8);
        plume.cubicTo(18, 1, 28, 2, 29, 8);
        plume.cubicTo(24, 6, 20, 8, 16, 10);
        p.drawPath(plume);
    } else {
        p.setBrush(Ui(kGold + 2));
        const QPointF hornL[3] = {{7, 14}, {2, 3}, {10, 11}};
        const QPointF hornR[3] = {{25, 14}, {30, 3}, {22, 11}};
        p.drawPolygon(hornL, 3);
        p.drawPolygon(hornR, 3);
    }
    if (s.rare) {
        p.setBrush(Ui(kGold + 1));
        p.drawEllipse(QPointF(16, 10), 2, 2);
    }
}

// The mask is a face with eyes, mouth and a mark on the forehead; the hood is a cloth outline with
// a dark opening for the face.
void Hood(ArtPainter& p, const Style& s, bool mask)
{
    p.setPen(Qt::NoPen);
    if (mask) {
        ArtPath face;
        face.moveTo(16, 3);
        face.cubicTo(27, 3, 28, 16, 16, 29);
        face.cubicTo(4, 16, 5, 3, 16, 3);
        p.setBrush(Across(5, 27, Ui(kGrey + 0), Ui(kGrey + 3), Ui(kGrey + 7)));
        p.drawPath(face);
        p.setBrush(Ui(kGrey + 14));
        p.drawEllipse(QPointF(11.5, 12), 2.5, 1.6);
        p.drawEllipse(QPointF(20.5, 12), 2.5, 1.6);
        p.setBrush(s.accentDark);
        p.drawEllipse(QPointF(16, 21), 2.5, 1.2);
        p.setBrush(s.accent);
        p.drawRect(QRectF(15, 4, 2, 5));
        return;
    }
    ArtPath hood;
    hood.moveTo(16, 2);
    hood.cubicTo(29, 4, 29, 20, 27, 29);
    hood.lineTo(5, 29);
    hood.cubicTo(3, 20, 3, 4, 16, 2);
    // The same colour at the first two stops keeps the cloth even over the left 45 percent, and it
    // darkens only from there to the right.
    p.setBrush(Across(3, 29, s.accent, s.accent, s.accentDark));
    p.drawPath(hood);
    p.setBrush(Ui(kGrey + 14));
    p.drawEllipse(QPointF(16, 16), 6.5, 8);
}

// Clothes have their own outline with sleeves and return early. Metal and leather share one
// outline and differ in the fill and in the details on the chest.
void Armour(ArtPainter& p, const Style& s, int form)  // 0 metal, 1 leather, 2 clothes
{
    p.setPen(Qt::NoPen);
    ArtPath body;
    if (form == 2) {
        body.moveTo(11, 3);
        body.lineTo(21, 3);
        body.lineTo(29, 10);
        body.lineTo(26, 14);
        body.lineTo(23, 12);
        body.lineTo(25, 29);
        body.lineTo(7, 29);
        body.lineTo(9, 12);
        body.lineTo(6, 14);
        body.lineTo(3, 10);
        body.closeSubpath();
        p.setBrush(Across(3, 29, s.accent, s.accent, s.accentDark));
        p.drawPath(body);
        p.setBrush(Ui(kGold + 2));
        p.drawRect(QRectF(9, 17, 14, 2));
        p.setBrush(s.accentDark);
        const QPointF v[3] = {{13, 3}, {19, 3}, {16, 9}};
        p.drawPolygon(v, 3);
        return;
    }
    body.moveTo(10, 4);
    body.lineTo(22, 4);
    body.lineTo(29, 8);
    body.lineTo(28, 16);
    body.lineTo(24, 15);
    body.lineTo(24, 28);
    body.lineTo(8, 28);
    body.lineTo(8, 15);
    body.lineTo(4, 16);
    body.lineTo(3, 8);
    body.closeSubpath();
    if (form == 0) p.setBrush(Across(3, 29, s.light, s.mid, s.dark));
    else p.setBrush(Across(3, 29, Ui(kParchment + 7), Ui(kParchment + 9), Ui(kParchment + 12)));
    p.drawPath(body);
    p.setBrush(Ui(kGrey + 13));
    // The dark notch is laid over the body to suggest the neck opening, so it has to come after
    // the body.
    const QPointF neck[3] = {{12, 4}, {20, 4}, {16, 8}};
    p.drawPolygon(neck, 3);
    if (form == 0) {
        p.setPen(QPen(s.dark, 0.8));
        p.drawLine(QPointF(16, 9), QPointF(16, 27));
        p.drawLine(QPointF(9, 20), QPointF(23, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(s.rare ? Ui(kGold + 1) : s.accent);
        p.drawEllipse(QPointF(16, 14), 2.2, 2.2);
    } else {
        p.setBrush(Ui(kGold + 2));
        // Six studs in three columns at x 12, 16 and 20 and two rows at y 14 and 20.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) p.drawEllipse(QPointF(12 + 4 * i, 14 + 6 * j), 0.9, 0.9);
    }
}

// The band is a thick stroke without a fill, so its inside stays unpainted. The stone is painted
// last and reaches down to about y 14, over the band's top at 12.
void Ring(ArtPainter& p, const Style& s)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kGold + 3), 3));
    p.drawEllipse(QPointF(16, 19), 8, 7);
    p.setPen(QPen(Ui(kGold + 0), 1));
    p.drawArc(QRectF(8.5, 12.5, 15, 13), 30 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(15, 8), 5);
    g.setColorAt(0, Ui(kGrey + 0));
    g.setColorAt(0.5, s.accent);
    g.setColorAt(1, s.accentDark);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 10), 4.2, 4.2);
}

// The pendant is filled last and covers the lowest part of the chain. The gold pen set just before
// it gives the stone its edge.
void Necklace(ArtPainter& p, const Style& s)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kGold + 2), 1.3, Qt::DotLine));
    p.drawArc(QRectF(5, 1, 22, 24), 180 * 16, 180 * 16);
    p.setPen(QPen(Ui(kGold + 2), 1.3));
    // The solid arc runs from 200 to 340 degrees over a dotted one from 180 to 360, so the dots
    // show only on the outer 20 degrees at each side.
    p.drawArc(QRectF(5, 1, 22, 24), 200 * 16, 140 * 16);
    p.setPen(QPen(Ui(kGold + 4), 1));
    QRadialGradient g(QPointF(15, 22), 6);
    g.setColorAt(0, Ui(kGrey + 0));
    g.setColorAt(0.5, s.accent);
    g.setColorAt(1, s.accentDark);
    p.setBrush(g);
    const QPointF gem[4] = {{16, 18}, {21, 24}, {16, 30}, {11, 24}};
    p.drawPolygon(gem, 4);
}

// With band set this is a bracelet, drawn as a thick stroke with stones at the front and on both
// sides; otherwise it is an upright metal glove with a coloured cuff.
void Gauntlet(ArtPainter& p, const Style& s, bool band)
{
    p.setPen(Qt::NoPen);
    if (band) {
        p.setBrush(Qt::NoBrush);
        // The gradient goes into the pen, not the brush, because the bracelet is only a stroke.
        p.setPen(QPen(Across(6, 26, Ui(kGold + 1), Ui(kGold + 3), Ui(kGold + 5)), 4));
        p.drawEllipse(QPointF(16, 16), 9, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(s.accent);
        p.drawEllipse(QPointF(16, 23), 2.5, 2);
        p.drawEllipse(QPointF(7.5, 16), 1.6, 2);
        p.drawEllipse(QPointF(24.5, 16), 1.6, 2);
        return;
    }
    ArtPath g;
    g.moveTo(9, 29);
    g.lineTo(8, 15);
    g.lineTo(6, 10);
    g.lineTo(9, 9);
    g.lineTo(11, 4);
    g.lineTo(14, 4);
    g.lineTo(15, 3);
    g.lineTo(18, 3);
    g.lineTo(19, 4);
    g.lineTo(22, 5);
    g.lineTo(24, 14);
    g.lineTo(23, 29);
    g.closeSubpath();
    p.setBrush(Across(6, 24, s.light, s.mid, s.dark));
    p.drawPath(g);
    p.setBrush(s.accent);
    p.drawRect(QRectF(9, 20, 14, 3));
}

// A single boot seen from the side. The dark sole goes on last, over the lower 2 pixels of the
// leather.
void Boots(ArtPainter& p, const Style& s)
{
    p.setPen(Qt::NoPen);
    ArtPath b;
    b.moveTo(8, 3);
    b.lineTo(17, 3);
    b.lineTo(17, 19);
    b.lineTo(27, 22);
    b.lineTo(28, 28);
    b.lineTo(6, 28);
    b.lineTo(7, 17);
    b.closeSubpath();
    p.setBrush(Across(6, 28, Ui(kParchment + 8), Ui(kParchment + 10), Ui(kParchment + 13)));
    p.drawPath(b);
    p.setBrush(s.accent);
    p.drawRect(QRectF(7, 5, 10, 3));
    p.setBrush(Ui(kGrey + 13));
    p.drawRect(QRectF(6, 26, 22, 2));
}

// The strap is a stroked ellipse whose lowest point is y 23. The buckle spans 19 to 25, so it sits
// across the front of the strap; move them together.
void Belt(ArtPainter& p, const Style& s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kParchment + 10), 4));
    p.drawEllipse(QPointF(16, 16), 12, 7);
    p.setPen(QPen(Ui(kGold + 3), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 19, 8, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawEllipse(QPointF(8, 10), 1.3, 1.3);
}

// The listed ids get a fixed liquid colour in place of the accent. They take effect only while the
// kind table marks the same ids with P.
void Potion(ArtPainter& p, int id, const Style& s)
{
    QColor liquid = s.accent, liquidDark = s.accentDark;
    if (id == 26 || id == 268) liquid = Ui(kRed + 2), liquidDark = Ui(kRed + 5);
    if (id == 27) liquid = Ui(kBlue + 2), liquidDark = Ui(kBlue + 5);
    if (id == 28) liquid = Ui(kGreen + 2), liquidDark = Ui(kGreen + 5);
    if (id == 29) liquid = Ui(kGold + 1), liquidDark = Ui(kGold + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kGrey + 4));
    p.drawEllipse(QPointF(16, 20), 9, 9);
    p.drawRect(QRectF(13, 5, 6, 9));
    QRadialGradient g(QPointF(13, 18), 10);
    g.setColorAt(0, Lighter(liquid, 130));
    g.setColorAt(0.6, liquid);
    g.setColorAt(1, liquidDark);
    p.setBrush(g);
    // Negative angles run clockwise: the chord goes from 10 degrees below the right side to 10
    // degrees below the left, filling the lower part of the flask. The ellipse after it brings the
    // liquid up to y 14.5.
    p.drawChord(QRectF(8, 12, 16, 16), -10 * 16, -160 * 16);
    p.drawEllipse(QPointF(16, 21), 7.5, 6.5);
    p.setBrush(Ui(kParchment + 9));
    p.drawRect(QRectF(12.5, 2, 7, 4));
    // The glint is painted after the liquid so that it lies on the glass.
    p.setBrush(Ui(kGrey + 0));
    p.drawEllipse(QPointF(12, 17), 1.5, 2.5);
}

// The pouch and its flared top meet at y 8. The ribbon from 7 to 9.4 is painted after both and
// hides the seam.
void Medicine(ArtPainter& p, const Style& s)
{
    p.setPen(Qt::NoPen);
    ArtPath pouch;
    pouch.moveTo(11, 8);
    pouch.cubicTo(2, 14, 3, 29, 16, 29);
    pouch.cubicTo(29, 29, 30, 14, 21, 8);
    pouch.closeSubpath();
    p.setBrush(Across(3, 29, Ui(kParchment + 3), Ui(kParchment + 5), Ui(kParchment + 9)));
    p.drawPath(pouch);
    p.setBrush(Ui(kParchment + 6));
    const QPointF top[4] = {{11, 8}, {8, 2}, {24, 2}, {21, 8}};
    p.drawPolygon(top, 4);
    p.setBrush(s.accent);
    p.drawRect(QRectF(10, 7, 12, 2.4));
    p.setBrush(s.accentDark);
    p.drawEllipse(QPointF(16, 19), 4, 4);
    p.setBrush(s.accent);
    p.drawEllipse(QPointF(15, 18), 2, 2);
}

// Three layers, each over the last: the dark outline gives the shaded sides, the brighter face the
// front edge and the white sliver the glint.
void Crystal(ArtPainter& p, const Style& s)
{
    p.setPen(Qt::NoPen);
    const QPointF outline[6] = {{16, 1}, {24, 9}, {23, 24}, {16, 31}, {9, 24}, {8, 9}};
    p.setBrush(s.accentDark);
    p.drawPolygon(outline, 6);
    const QPointF face[4] = {{16, 1}, {20, 10}, {16, 29}, {11, 10}};
    p.setBrush(s.accent);
    p.drawPolygon(face, 4);
    const QPointF shine[3] = {{16, 3}, {12.5, 10}, {15, 16}};
    p.setBrush(Ui(kGrey + 0));
    p.drawPolygon(shine, 3);
}

// A slip is a tall narrow paper with three strokes and a seal; otherwise it is a framed card with
// a gold diamond.
void Card(ArtPainter& p, const Style& s, bool slip)
{
    p.setPen(QPen(Ui(kParchment + 12), 1));
    if (slip) {
        p.setBrush(Ui(kParchment + 1));
        // With a pen 1 wide, an edge at 10.5 covers exactly the pixels from 10 to 11. On whole
        // numbers the smoothing would spread it over two columns. The other framed rectangles here
        // use halves for the same reason.
        p.drawRect(QRectF(10.5, 2.5, 11, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(s.accent);
        p.drawRect(QRectF(13, 6, 6, 2));
        p.drawRect(QRectF(13, 11, 6, 2));
        p.drawRect(QRectF(13, 16, 6, 2));
        p.drawEllipse(QPointF(16, 24), 2.5, 2.5);
        return;
    }
    p.setBrush(Ui(kParchment + 1));
    p.drawRoundedRect(QRectF(7.5, 3.5, 17, 25), 2, 2);
    p.setPen(QPen(Ui(kGold + 3), 1));
    p.setBrush(s.accentDark);
    p.drawRect(QRectF(10.5, 6.5, 11, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kGold + 1));
    const QPointF star[4] = {{16, 9}, {19, 16}, {16, 23}, {13, 16}};
    p.drawPolygon(star, 4);
}

// The sheet goes first, then the two rolls over its upper and lower ends, then the writing and the
// ribbon on top.
void Scroll(ArtPainter& p, const Style& s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Across(4, 28, Ui(kParchment + 0), Ui(kParchment + 2), Ui(kParchment + 5)));
    p.drawRect(QRectF(6, 7, 20, 18));
    p.setBrush(Across(0, 1, Ui(kParchment + 4), Ui(kParchment + 6), Ui(kParchment + 8)));
    QLinearGradient roll(0, 4, 0, 10);
    roll.setColorAt(0, Ui(kParchment + 3));
    roll.setColorAt(1, Ui(kParchment + 8));
    p.setBrush(roll);
    p.drawRoundedRect(QRectF(4, 4, 24, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(4, 23, 24, 5), 2.5, 2.5);
    p.setPen(QPen(Ui(kParchment + 10), 0.8));
    // Four lines at y 12, 15, 18 and 21; the odd ones end at 19 instead of 23, which gives the
    // ragged edge of written text.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(9, 12 + 3 * i), QPointF(23 - (i % 2) * 4, 12 + 3 * i));
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawRect(QRectF(14, 21, 4, 9));
}

// Turns the painter itself, so the caller must not do so first: a second turn would move the key
// out of its cell.
void Key(ArtPainter& p, const Style& s)
{
    Diagonal(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Across(-2, 2, Ui(kGold + 0), Ui(kGold + 2), Ui(kGold + 5)));
    p.drawRect(QRectF(-1.5, -6, 3, 19));
    p.drawRect(QRectF(1.5, 8, 4, 2.2));
    p.drawRect(QRectF(1.5, 11, 3, 2));
    // The ring at the key's head is a stroke without a fill, which leaves its hole open.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kGold + 3), 2.6));
    p.drawEllipse(QPointF(0, -10), 4.5, 4.5);
    (void)s;
}

// Draws either a torch or a lantern, then one flame shared by both at a different place.
void Lamp(ArtPainter& p, const Style& s, bool torch)
{
    p.setPen(Qt::NoPen);
    if (torch) {
        Diagonal(p);
        Shaft(p, s, -6, 14);
        // The shaft is turned but the flame should burn straight up, so the turn is dropped here.
        // The shaft's top lands at about (20, 12), within the height of the flame around (22, 10).
        p.resetTransform();
    } else {
        p.setBrush(Across(6, 26, s.light, s.mid, s.dark));
        p.drawRect(QRectF(10, 10, 12, 16));
        p.setBrush(s.dark);
        p.drawRect(QRectF(8, 26, 16, 3));
        p.drawRect(QRectF(9, 7, 14, 3));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(s.dark, 1.5));
        p.drawArc(QRectF(11, 1, 10, 10), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Ui(kGold + 0));
        // The glowing pane spans y 12 to 24. The lantern's flame, centred on y 20, reaches from 8
        // above to 4 below and so fills just that height.
        p.drawRect(QRectF(12, 12, 8, 12));
    }
    QRadialGradient g(torch ? QPointF(22, 9) : QPointF(16, 19), 6);
    g.setColorAt(0, Ui(kGrey + 0));
    g.setColorAt(0.4, Ui(kGold + 1));
    g.setColorAt(1, Ui(kRed + 3));
    p.setBrush(g);
    ArtPath flame;
    const QPointF c = torch ? QPointF(22, 10) : QPointF(16, 20);
    // The flame's points are all offsets from c, so one outline serves both places.
    flame.moveTo(c + QPointF(0, -8));
    flame.cubicTo(c + QPointF(5, -2), c + QPointF(4, 4), c + QPointF(0, 4));
    flame.cubicTo(c + QPointF(-4, 4), c + QPointF(-5, -2), c + QPointF(0, -8));
    p.drawPath(flame);
}

// A scope turns the painter itself and is drawn as a narrow and a wide tube with a lens at the far
// end; a mirror stays upright.
void Mirror(ArtPainter& p, const Style& s, bool scope)
{
    p.setPen(Qt::NoPen);
    if (scope) {
        Diagonal(p);
        p.setBrush(Across(-4, 4, Ui(kGold + 1), Ui(kGold + 3), Ui(kGold + 5)));
        p.drawRect(QRectF(-2.5, -2, 5, 16));
        p.drawRect(QRectF(-3.5, -14, 7, 12));
        p.setBrush(Ui(kBlue + 1));
        p.drawEllipse(QPointF(0, -14), 3.5, 1.4);
        return;
    }
    p.setBrush(Across(4, 28, Ui(kGold + 1), Ui(kGold + 3), Ui(kGold + 5)));
    p.drawEllipse(QPointF(16, 13), 11, 11);
    p.drawRect(QRectF(14, 23, 4, 8));
    QLinearGradient g(8, 6, 24, 20);
    g.setColorAt(0, Ui(kGrey + 0));
    g.setColorAt(1, s.accent);
    p.setBrush(g);
    // The glass has radius 8 inside a gold disc of radius 11, so a rim of 3 remains.
    p.drawEllipse(QPointF(16, 13), 8, 8);
}

// The outline's three upper points at (3, 9), (16, 5) and (29, 9) are repeated for the white beads
// at the end; change both together.
void Crown(ArtPainter& p, const Style& s)
{
    p.setPen(Qt::NoPen);
    const QPointF c[9] = {{4, 26}, {3, 9}, {10, 16}, {16, 5}, {22, 16}, {29, 9}, {28, 26}, {16, 27}, {4, 26}};
    p.setBrush(Across(3, 29, Ui(kGold + 0), Ui(kGold + 2), Ui(kGold + 5)));
    p.drawPolygon(c, 9);
    p.setBrush(Ui(kRed + 2));
    p.drawEllipse(QPointF(16, 20), 2.5, 2.5);
    p.setBrush(s.accent);
    p.drawEllipse(QPointF(9, 21), 1.8, 1.8);
    p.drawEllipse(QPointF(23, 21), 1.8, 1.8);
    p.setBrush(Ui(kGrey + 0));
    for (QPointF t : {QPointF(3, 9), QPointF(16, 5), QPointF(29, 9)}) p.drawEllipse(t, 1.6, 1.6);
}

// Form 0 is a goblet, any other value a vase.
void Vessel(ArtPainter& p, const Style& s, int form)
{
    p.setPen(Qt::NoPen);
    if (form == 0) {  // goblet
        p.setBrush(Across(6, 26, Ui(kGold + 0), Ui(kGold + 2), Ui(kGold + 5)));
        // The lower half of an ellipse centred on y 7: the rim is the flat edge at that height and
        // the bowl's bottom is at 18, just below the stem's top at 17.
        p.drawChord(QRectF(6, -4, 20, 22), 180 * 16, 180 * 16);
        p.drawRect(QRectF(14.5, 17, 3, 8));
        p.drawEllipse(QPointF(16, 27), 7, 2.5);
        p.setBrush(s.accent);
        p.drawEllipse(QPointF(16, 11), 2, 2);
    } else {  // vase
        ArtPath v;
        v.moveTo(12, 3);
        v.lineTo(20, 3);
        v.cubicTo(19, 8, 28, 12, 26, 20);
        v.cubicTo(25, 27, 21, 29, 16, 29);
        v.cubicTo(11, 29, 7, 27, 6, 20);
        v.cubicTo(4, 12, 13, 8, 12, 3);
        p.setBrush(Across(4, 28, Lighter(s.accent, 120), s.accent, s.accentDark));
        p.drawPath(v);
        p.setBrush(Ui(kGold + 2));
        p.drawRect(QRectF(7, 17, 18, 2));
    }
}

// The brush is cleared first because the two arms are open curves, and a fill would close each of
// them with a straight edge.
void Instrument(ArtPainter& p, const Style& s)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kGold + 3), 2.6));
    ArtPath lyre;
    lyre.moveTo(9, 26);
    lyre.cubicTo(2, 18, 8, 10, 6, 3);
    // Starting a new part of the path keeps the two arms from being joined by a line.
    lyre.moveTo(23, 26);
    lyre.cubicTo(30, 18, 24, 10, 26, 3);
    p.drawPath(lyre);
    p.setPen(Qt::NoPen);
    p.setBrush(s.woodDark);
    p.drawRect(QRectF(8, 24, 16, 4));
    p.drawRect(QRectF(6, 7, 20, 2.5));
    p.setPen(QPen(Ui(kGrey + 1), 0.7));
    // The strings stand 3.3 apart, at x 11 to 20.9, and run from the crossbar down to the box.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(11 + 3.3 * i, 9), QPointF(11 + 3.3 * i, 24));
}

// Two ids have a picture of their own: 48 is a yellow wedge with holes and 422 a round green fruit
// with a leaf. Any other food is a bottle with a label in the accent colours.
void Food(ArtPainter& p, int id, const Style& s)
{
    p.setPen(Qt::NoPen);
    if (id == 48) {
        const QPointF wedge[4] = {{4, 22}, {26, 10}, {28, 26}, {4, 27}};
        p.setBrush(Ui(kGold + 1));
        p.drawPolygon(wedge, 4);
        p.setBrush(Ui(kGold + 3));
        p.drawEllipse(QPointF(12, 23), 2, 1.5);
        p.drawEllipse(QPointF(21, 19), 1.6, 1.3);
        return;
    }
    if (id == 422) {
        QRadialGradient g(QPointF(13, 15), 11);
        g.setColorAt(0, Ui(kGold + 0));
        g.setColorAt(0.5, Ui(kGreen + 2));
        g.setColorAt(1, Ui(kGreen + 5));
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 18), 10, 10);
        p.setBrush(Ui(kGreen + 4));
        p.drawEllipse(QPointF(20, 6), 4, 2);
        return;
    }
    p.setBrush(Across(9, 23, s.accent, s.accentDark, Ui(kGrey + 13)));
    p.drawRoundedRect(QRectF(9, 12, 14, 17), 3, 3);
    p.drawRect(QRectF(13.5, 3, 5, 10));
    p.setBrush(Ui(kParchment + 1));
    p.drawRect(QRectF(11, 17, 10, 7));
    p.setBrush(Ui(kParchment + 9));
    p.drawRect(QRectF(13.5, 1, 5, 3));
}

// Items without a more telling shape share this tied bag. The gold cord is painted after the bag
// and its neck, over the line at y 9 where they meet.
void Curio(ArtPainter& p, const Style& s)
{
    p.setPen(Qt::NoPen);
    ArtPath bag;
    bag.moveTo(12, 9);
    bag.cubicTo(1, 14, 4, 29, 16, 29);
    bag.cubicTo(28, 29, 31, 14, 20, 9);
    bag.closeSubpath();
    p.setBrush(Across(3, 29, Lighter(s.accent, 115), s.accent, s.accentDark));
    p.drawPath(bag);
    p.setBrush(s.accentDark);
    const QPointF neck[4] = {{12, 9}, {9, 3}, {23, 3}, {20, 9}};
    p.drawPolygon(neck, 4);
    p.setBrush(Ui(kGold + 2));
    p.drawRect(QRectF(11, 8, 10, 2.5));
    p.setBrush(Ui(kGrey + 0));
    const QPointF sparkle[4] = {{22, 15}, {23, 18}, {22, 21}, {21, 18}};
    p.drawPolygon(sparkle, 4);
}

// The listed ids have fixed colours; the others use the accent. As with the potions, a listed id
// matters only while its letter in the kind table is G.
void Orb(ArtPainter& p, int id, const Style& s)
{
    p.setPen(Qt::NoPen);
    QColor c = s.accent, d = s.accentDark;
    if (id == 430) c = Ui(kTeal + 2), d = Ui(kTeal + 5);
    if (id == 431) c = Ui(kRed + 2), d = Ui(kRed + 5);
    if (id == 432) c = Ui(kBlue + 2), d = Ui(kBlue + 5);
    if (id == 433) c = Ui(kParchment + 8), d = Ui(kParchment + 12);
    if (id == 259) c = Ui(kGrey + 6), d = Ui(kGrey + 10);
    QRadialGradient g(QPointF(12, 12), 15);
    g.setColorAt(0, Ui(kGrey + 0));
    g.setColorAt(0.35, c);
    g.setColorAt(1, d);
    p.setBrush(g);
    // These ids get a curved bead with a dark hole instead of a ball. That branch returns before
    // the gold rim, so id 406 has none although it counts as rare: (406 - 302) % 28 is 20.
    const bool magatama = (id >= 224 && id <= 231) || id == 406;
    if (magatama) {
        ArtPath m;
        m.moveTo(16, 4);
        m.cubicTo(27, 4, 29, 20, 17, 24);
        m.cubicTo(13, 26, 10, 30, 8, 29);
        m.cubicTo(10, 25, 8, 21, 7, 15);
        m.cubicTo(6, 9, 10, 4, 16, 4);
        p.drawPath(m);
        p.setBrush(Ui(kGrey + 13));
        p.drawEllipse(QPointF(17, 12), 2.2, 2.2);
        return;
    }
    p.drawEllipse(QPointF(16, 16), 11, 11);
    if (s.rare) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Ui(kGold + 2), 1.2));
        p.drawEllipse(QPointF(16, 16), 11.5, 11.5);
    }
}

// Takes no style, so these share one ivory colour whatever the id's range.
void Natural(ArtPainter& p, int id)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Across(4, 28, Ui(kParchment + 0), Ui(kParchment + 2), Ui(kParchment + 6)));
    const int form = id % 3;
    // The remainder gives one, two or three fangs: 272 % 3 is 2, so three, and 273 % 3 is 0, so
    // one.
    for (int i = 0; i < (form == 0 ? 1 : form == 1 ? 2 : 3); ++i) {
        ArtPath fang;
        // Fangs stand 7 apart from x 8; a single one is moved by 6 to 14, nearer the middle.
        const double x = 8 + i * 7 + (form == 0 ? 6 : 0);
        fang.moveTo(x - 4, 4);
        fang.quadTo(x + 6, 12, x + 1, 28);
        fang.quadTo(x + 1, 14, x - 4 + 0.1, 4);
        fang.lineTo(x + 2, 4);
        fang.closeSubpath();
        p.drawPath(fang);
    }
}

// A dashed grey box for ids marked e, which are 441-445 in the table, and for letters that IconArt
// has no case for.
void Undefined(ArtPainter& p)
{
    p.setPen(QPen(Ui(kGrey + 6), 1, Qt::DashLine));
    p.setBrush(Ui(kGrey + 3));
    p.drawRoundedRect(QRectF(6.5, 6.5, 19, 19), 3, 3);
}

// Each icon has a fresh canvas and painter, so no pen or transform leaks in from the icon before.
// Cases that need the turned frame call Diagonal first; Key, Lamp and Mirror do it themselves, and
// Gun, Star, Whip and Fan reset the transform.
QImage IconArt(int id)
{
    QImage image = Canvas(32, 32);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    const Style s = StyleOf(id);
    // A second noise number, taken with other arguments than the one in StyleOf, chooses the
    // shape, so the form does not simply follow from the colours.
    const uint32_t n = Noise(id, 3, 384);
    const char kind = ItemIconKind(id);
    switch (kind) {
    case 'a': Diagonal(p); Blade(p, s, 11, 4.5, false, NationOf(id) == 3); break;
    // The width is 4.2, 4.8 or 5.4, so swords differ a little even in the same colours.
    case 's': Diagonal(p); Blade(p, s, 21, 4.2 + (n % 3) * 0.6, false, false); break;
    // Curved blades get the disc guard throughout nation 3, and elsewhere when n is odd.
    case 'k': Diagonal(p); Blade(p, s, 21, 3.8, true, NationOf(id) == 3 || n % 2); break;
    case 'x': Diagonal(p); Axe(p, s, n % 3 == 0); break;
    case 'm': Diagonal(p); Mace(p, s, static_cast<int>(n % 3)); break;
    case 'p': Diagonal(p); Spear(p, s, static_cast<int>(n % 2)); break;
    case 'h': Diagonal(p); Halberd(p, s, n % 2 == 0); break;
    case 'b': Diagonal(p); Bow(p, s, false); break;
    case 'c': Diagonal(p); Bow(p, s, true); break;
    case 'g': Gun(p, s); break;
    case 'l': Diagonal(p); Sling(p, s); break;
    case 't': Star(p, s); break;
    case 'f': Diagonal(p); Staff(p, s); break;
    case 'w': Whip(p, s); break;
    case 'n': Diagonal(p); Claw(p, s); break;
    case 'y': Fan(p, s); break;
    case 'S': Shield(p, s, static_cast<int>(n % 3)); break;
    case 'H': Helmet(p, s, static_cast<int>(n % 3)); break;
    case 'M': Hood(p, s, n % 2 == 0); break;
    case 'A': Armour(p, s, 0); break;
    case 'L': Armour(p, s, 1); break;
    case 'C': Armour(p, s, 2); break;
    case 'R': Ring(p, s); break;
    case 'N': Necklace(p, s); break;
    case 'B': Gauntlet(p, s, n % 2 == 0); break;
    case 'O': Boots(p, s); break;
    case 'T': Belt(p, s); break;
    case 'P': Potion(p, id, s); break;
    case 'D': Medicine(p, s); break;
    case 'Y': Crystal(p, s); break;
    // Ids 96-103 belong to nation 1 and become cards; ids 160-167 belong to nation 2 and become
    // slips.
    case 'Q': Card(p, s, NationOf(id) >= 2); break;
    case 'Z': Scroll(p, s); break;
    case 'K': Key(p, s); break;
    case 'J': Lamp(p, s, id == 89 || id == 270); break;
    case 'V': Mirror(p, s, id == 222 || id == 223 || n % 3 == 0); break;
    case 'W': Crown(p, s); break;
    case 'U': Vessel(p, s, static_cast<int>(n % 2)); break;
    case 'I': Instrument(p, s); break;
    case 'F': Food(p, id, s); break;
    case 'E': Curio(p, s); break;
    case 'G': Orb(p, id, s); break;
    case 'X': Natural(p, id); break;
    default: Undefined(p); break;
    }
    return image;
}

// Cells are numbered from the sheet's first id, 16 to a row, so item 302 is cell 0 of the second
// sheet and item 319 is cell 17, in row 1, column 1. A last row that is not full is rounded up:
// 302 icons need 317 / 16 = 19 rows.
IndexedImage Sheet(int firstId, int count)
{
    const int rows = (count + 15) / 16;
    IndexedImage sheet(16 * 32, rows * 32, 0);
    for (int k = 0; k < count; ++k) {
        IndexedImage icon = SpriteToInterface(IconArt(firstId + k));
        // The outline is added while the icon is still a picture of its own, so it cannot run into
        // the neighbouring cells.
        Outline(icon, Grey(15));
        Blit(sheet, icon, (k % 16) * 32, (k / 16) * 32, true);
    }
    return sheet;
}

}  // namespace

// The range test also guards the table lookup: a negative id or one from 446 on gets the undefined
// kind.
char ItemIconKind(int id)
{
    return id >= 0 && id < 446 ? kKinds[id] : 'e';
}

void WriteItemIcons(Output& out)
{
    const Palette city = ScenePalette(Scene::City);
    // The two sheets split the ids at 302 without a gap, and 302 + 144 is the table's 446. More
    // items need a longer table, a new size in its check, a new limit in ItemIconKind and a new
    // count here.
    out.WritePicture(IDS_WP_ITEM, Sheet(0, 302), city);
    out.WritePicture(IDS_WP_ITEM2, Sheet(302, 144), city);
}

}  // namespace datagen
