// The fighters of the 32 symbols: a figure 96 x 144 standing with its feet
// at (48, 138), facing the other side (the player's side looks up and
// right, the opponents' side is its mirror). Each sheet has the stance
// (pose 0) and the blow (pose 1) for each of six weapon kinds: fists, sword,
// axe, spear, bow, staff. The garb follows the symbol's look (law, chaos,
// good, evil) and headgear: plate and helmets, hooded cloaks, long robes,
// leathers and bandanas, tunics.
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cmath>
#include <vector>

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

enum Garb { Plate, Cloak, Robe, Leathers, Tunic };
enum Head { Bare, Helm, Horns, Hood, Band, Circlet, Veil };
// The order is that of the frames in a sheet, since WriteBattleFighters casts 0 to 5 to this type;
// reordering the names moves the pictures.
enum Weapon { Fists, Sword, Axe, Spear, Bow, Staff };

// A symbol's look with its colours already resolved: FigureOf fills it in, and PaintFighter reads
// it for all twelve frames of a sheet.
struct Figure {
    bool female;
    QColor skin, hair, cloth, trim;
    Garb garb;
    Head head;
    bool longHair;
};

// Picked by the skin number in FigureOf's rows, which must therefore stay between 0 and 2.
const QColor kSkins[3] = {QColor(238, 200, 160), QColor(206, 156, 110), QColor(140, 96, 64)};
const QColor kMetal(176, 180, 190), kDarkMetal(96, 100, 112), kWood(120, 80, 40), kLeather(110, 70, 40);

// The four looks' garments and trims (law, chaos, good, evil).
const QColor kCloth[4] = {QColor(60, 80, 150), QColor(150, 40, 36), QColor(232, 226, 206), QColor(70, 46, 90)};
// Runs parallel to kCloth: both are indexed by symbol / 8, so the two must keep the same order of
// looks.
const QColor kTrim[4] = {QColor(230, 200, 90), QColor(40, 36, 36), QColor(70, 130, 70), QColor(160, 60, 170)};

// The symbol must be 0 to 31; it is not checked. Its row gives the person, and its block of eight
// gives the colours: symbol 18 is the third row of the good block, a hooded cloak, and 18 / 8 = 2
// picks the cream cloth and the green trim.
Figure FigureOf(int symbol)
{
    struct Row {
        bool female;
        int skin;
        QColor hair;
        Garb garb;
        Head head;
        bool longHair;
    };
    const QColor black(36, 30, 28), brown(110, 66, 34), chestnut(150, 76, 40), blond(226, 190, 110), red(186, 70, 40),
        grey(168, 168, 164), white(232, 230, 222);
    // A row's place is its symbol number, so inserting or moving a row changes the figures of the
    // symbols after it and can shift them into another look's colours.
    static const Row kRows[32] = {
        // law
        {false, 0, brown, Plate, Helm, false},      {false, 1, black, Tunic, Bare, false},
        {false, 0, grey, Robe, Circlet, false},     {false, 2, black, Leathers, Bare, false},
        {true, 0, blond, Robe, Circlet, true},      {true, 1, chestnut, Tunic, Bare, true},
        {true, 0, black, Plate, Helm, false},       {true, 2, black, Leathers, Bare, true},
        // chaos
        {false, 1, red, Leathers, Bare, false},     {false, 0, black, Leathers, Band, false},
        {false, 2, black, Plate, Bare, false},      {false, 1, blond, Tunic, Bare, true},
        {true, 1, red, Tunic, Bare, true},          {true, 0, black, Leathers, Band, true},
        {true, 2, chestnut, Plate, Bare, true},     {true, 0, blond, Leathers, Band, false},
        // good
        {false, 0, blond, Plate, Bare, false},      {false, 1, white, Robe, Bare, false},
        {false, 0, chestnut, Cloak, Hood, false},   {false, 2, grey, Robe, Circlet, false},
        {true, 0, blond, Tunic, Bare, true},        {true, 1, brown, Robe, Veil, true},
        {true, 0, white, Robe, Circlet, true},      {true, 2, black, Leathers, Bare, true},
        // evil
        {false, 1, black, Plate, Horns, false},     {false, 0, white, Robe, Bare, true},
        {false, 2, black, Plate, Bare, false},      {false, 0, red, Cloak, Hood, false},
        {true, 0, black, Robe, Circlet, true},      {true, 1, white, Leathers, Bare, true},
        {true, 0, red, Cloak, Veil, true},          {true, 2, black, Plate, Horns, false},
    };
    const Row& r = kRows[symbol];
    return Figure{r.female, kSkins[r.skin], r.hair, kCloth[symbol / 8], kTrim[symbol / 8], r.garb, r.head, r.longHair};
}

// Points of the figure: feet at y 138, head centre at (50, 66).
constexpr double kFoot = 138;

// Draws a thick line with round ends, so that limbs meet the joints without corners. It leaves
// behind a thin pen in a darker shade of the limb, so a caller wanting another outline has to set
// its pen again.
void Limb(ArtPainter& p, QPointF a, QPointF b, double width, const QColor& c)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(Darker(c, 160), 1));
}

// Moves the origin into the hand and turns the axes, so every weapon is drawn upright with its
// grip at (0, 0) and its point towards negative y. Positive angles tip it towards the foe: at 30
// degrees the sword's tip at (0, -36) lands about 18 to the right of the hand and 31 above it. The
// save and restore around it keep the turn and the pens from reaching the rest of the figure.
void DrawWeapon(ArtPainter& p, Weapon weapon, QPointF hand, double angle, bool strike)
{
    p.save();
    p.translate(hand);
    p.rotate(angle);
    p.setPen(QPen(QColor(30, 26, 24), 1));
    switch (weapon) {
    case Fists: break;
    case Sword:
        p.setBrush(kWood);
        p.drawRect(QRectF(-1.5, -2, 3, 8));
        p.setBrush(QColor(220, 190, 80));
        p.drawRect(QRectF(-5, -3, 10, 2));
        p.setBrush(Lighter(kMetal, 115));
        p.drawPolygon(QPolygonF({QPointF(-2.5, -3), QPointF(2.5, -3), QPointF(0, -36)}));
        break;
    case Axe:
        p.setBrush(kWood);
        p.drawRect(QRectF(-1.5, -30, 3, 38));
        p.setBrush(kMetal);
        p.drawPolygon(QPolygonF({QPointF(1, -30), QPointF(13, -36), QPointF(15, -22), QPointF(1, -22)}));
        break;
    case Spear:
        p.setBrush(kWood);
        p.drawRect(QRectF(-1.2, -46, 2.4, 62));
        p.setBrush(Lighter(kMetal, 120));
        p.drawPolygon(QPolygonF({QPointF(-3, -46), QPointF(3, -46), QPointF(0, -58)}));
        break;
    case Bow: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kWood, 2.5));
        // Arc angles are given in sixteenths of a degree, here and in the chords of the headgear.
        p.drawArc(QRectF(-8, -24, 16, 48), 90 * 16, 180 * 16);
        p.setPen(QPen(QColor(230, 230, 220), 1));
        // The string is drawn in two halves so that it can bend: in the blow both meet at (6, 0),
        // where the arrow starts, and in the stance they form one straight line.
        p.drawLine(QPointF(0, -24), QPointF(strike ? 6 : 0, 0));
        p.drawLine(QPointF(strike ? 6 : 0, 0), QPointF(0, 24));
        if (strike) {
            p.setPen(QPen(QColor(90, 60, 30), 1.5));
            p.drawLine(QPointF(6, 0), QPointF(-26, 0));
        }
        break;
    }
    case Staff:
        p.setBrush(Darker(kWood, 110));
        p.drawRect(QRectF(-1.5, -44, 3, 60));
        p.setBrush(strike ? QColor(255, 250, 190) : QColor(120, 200, 255));
        p.drawEllipse(QPointF(0, -47), 5, 5);
        break;
    }
    p.restore();
}

// Paints from back to front: legs, boots, back arm, body, head, front arm. Later shapes cover
// earlier ones, so the order of these steps decides what is hidden. Pose and weapon change only
// the lean, the stride, the front arm and the weapon itself.
QImage PaintFighter(const Figure& f, Weapon weapon, bool strike, bool mirrored)
{
    QImage image = Canvas(96, 144);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    // Maps x to 96 - x, so everything below is drawn facing right for both sides. The middle of
    // the frame, x 48, stays in place; the neck at 50 goes to 46.
    if (mirrored) p.setTransform(QTransform(-1, 0, 0, 1, 96, 0));
    const double lean = strike ? 5 : 0;
    // In the blow the neck moves 5 forward and the hip 2.5 while the feet are placed from fixed
    // points, so the body tips forward instead of sliding.
    const QPointF hip(48 + lean * 0.5, 108), neck(50 + lean, 78);
    const QColor boot = f.garb == Plate ? kDarkMetal : Darker(kLeather, 130);
    const QColor legs = f.garb == Plate ? kMetal : f.garb == Leathers ? kLeather : Darker(f.cloth, 140);

    // Legs: a step forward when striking.
    const double stride = strike ? 12 : 7;
    // A robe's hem at y 132 would hide the legs, so they are left out; the boots, which reach down
    // to 137, still show below it.
    if (f.garb != Robe) {
        Limb(p, hip, QPointF(48 - stride, kFoot - 4), 7, legs);
        Limb(p, hip, QPointF(50 + stride, kFoot - 4), 7, legs);
    }
    p.setPen(QPen(QColor(30, 24, 20), 1));
    p.setBrush(boot);
    p.drawRoundedRect(QRectF(40 - stride, kFoot - 7, 11, 6), 2, 2);
    p.drawRoundedRect(QRectF(46 + stride, kFoot - 7, 11, 6), 2, 2);

    // The back arm, behind the body.
    const QColor sleeve = f.garb == Plate ? Darker(kMetal, 115) : Darker(f.cloth, 120);
    Limb(p, QPointF(neck.x() - 6, neck.y() + 4), QPointF(neck.x() - 12, neck.y() + 26), 6, sleeve);

    // Body.
    ArtPath body;
    // Robes and cloaks hang to y 132 and flare 17 to either side of the hip; other garbs end at
    // 114, just below the hip at 108, and flare 11.
    const double skirt = f.garb == Robe || f.garb == Cloak ? kFoot - 6 : 114;
    const double flare = f.garb == Robe || f.garb == Cloak ? 17 : 11;
    body.moveTo(neck.x() - 11, neck.y() + 2);
    body.lineTo(neck.x() + 11, neck.y() + 2);
    body.lineTo(hip.x() + flare, skirt);
    body.lineTo(hip.x() - flare, skirt);
    body.closeSubpath();
    p.setPen(QPen(QColor(30, 24, 20), 1));
    p.setBrush(f.garb == Plate ? kMetal : f.garb == Leathers ? kLeather : f.cloth);
    p.drawPath(body);
    if (f.garb == Plate) {
        // A tabard in the look's colours over the plate.
        p.setBrush(f.cloth);
        p.drawRect(QRectF(neck.x() - 6, neck.y() + 6, 12, 34));
        p.setBrush(f.trim);
        p.drawRect(QRectF(neck.x() - 6, neck.y() + 18, 12, 3));
        p.setBrush(Lighter(kMetal, 110));
        p.drawEllipse(QPointF(neck.x() - 11, neck.y() + 4), 6, 5);
        p.drawEllipse(QPointF(neck.x() + 11, neck.y() + 4), 6, 5);
    } else {
        p.setBrush(f.trim);
        p.drawRect(QRectF(hip.x() - flare + 1, skirt - 4, 2 * flare - 2, 3));
        p.drawRect(QRectF(neck.x() - 9, neck.y() + 24, 18, 3));  // belt
    }
    if (f.garb == Cloak) {
        p.setBrush(Darker(f.cloth, 140));
        // The cloak's fold hangs on the side away from the foe, from the shoulder out to 24 behind
        // the neck at the hem.
        p.drawPolygon(QPolygonF({QPointF(neck.x() - 12, neck.y()), QPointF(neck.x() - 24, skirt),
                                 QPointF(neck.x() - 10, skirt)}));
    }

    // Head.
    const QPointF head(neck.x() + 1, neck.y() - 11);
    // Long hair goes down before the face so that the face covers its front edge. Under a hood or
    // a veil it is left out, even where the row asks for it.
    if (f.longHair && f.head != Hood && f.head != Veil) {
        p.setBrush(f.hair);
        p.drawRoundedRect(QRectF(head.x() - 10, head.y() - 6, 14, 26), 5, 5);
    }
    p.setBrush(f.skin);
    p.drawEllipse(head, 9, 10);
    p.setBrush(QColor(30, 24, 20));
    p.drawEllipse(QPointF(head.x() + 5, head.y() - 1), 1.2, 1.6);  // the eye, towards the foe
    switch (f.head) {
    case Helm:
    case Horns:
        p.setBrush(f.head == Horns ? kDarkMetal : kMetal);
        // Half a turn from 0 gives the upper half of the oval, the helmet's dome; the rectangle
        // after it guards the back of the head.
        p.drawChord(QRectF(head.x() - 10, head.y() - 12, 20, 20), 0, 180 * 16);
        p.drawRect(QRectF(head.x() - 10, head.y() - 3, 4, 9));
        if (f.head == Horns) {
            p.setBrush(QColor(230, 220, 200));
            p.drawPolygon(QPolygonF({QPointF(head.x() - 8, head.y() - 7), QPointF(head.x() - 16, head.y() - 20),
                                     QPointF(head.x() - 4, head.y() - 9)}));
            p.drawPolygon(QPolygonF({QPointF(head.x() + 6, head.y() - 8), QPointF(head.x() + 12, head.y() - 22),
                                     QPointF(head.x() + 9, head.y() - 6)}));
        } else {
            p.setBrush(f.trim);
            p.drawRect(QRectF(head.x() - 2, head.y() - 14, 4, 5));
        }
        break;
    case Hood:
    case Veil:
        p.setBrush(f.head == Veil ? Lighter(f.trim, 130) : Darker(f.cloth, 120));
        // Covers 20 to 220 degrees rather than an even half, which tilts the opening down and
        // towards the foe and leaves the face free.
        p.drawChord(QRectF(head.x() - 12, head.y() - 13, 24, 24), 20 * 16, 200 * 16);
        p.drawRect(QRectF(head.x() - 12, head.y() - 2, 6, 16));
        break;
    case Band:
        p.setBrush(f.hair);
        p.drawChord(QRectF(head.x() - 10, head.y() - 11, 20, 16), 0, 180 * 16);
        p.setBrush(f.cloth);
        p.drawRect(QRectF(head.x() - 10, head.y() - 6, 20, 4));
        p.drawPolygon(QPolygonF({QPointF(head.x() - 10, head.y() - 5), QPointF(head.x() - 18, head.y() + 2),
                                 QPointF(head.x() - 15, head.y() - 6)}));
        break;
    case Circlet:
    case Bare:
        p.setBrush(f.hair);
        p.drawChord(QRectF(head.x() - 10, head.y() - 11, 20, 16), 10 * 16, 190 * 16);
        if (f.head == Circlet) {
            p.setBrush(QColor(240, 210, 90));
            p.drawRect(QRectF(head.x() - 9, head.y() - 6, 18, 2));
        }
        break;
    }
    // True for symbols 2 and 19 alone. The brim starts at the circlet's upper edge, so the golden
    // band stays visible beneath the hat.
    if (f.garb == Robe && f.head == Circlet && !f.female) {
        // The wizard's pointed hat.
        p.setBrush(Darker(f.cloth, 110));
        p.drawPolygon(QPolygonF({QPointF(head.x() - 13, head.y() - 6), QPointF(head.x() + 13, head.y() - 6),
                                 QPointF(head.x() - 4, head.y() - 32)}));
        p.setBrush(f.trim);
        p.drawRect(QRectF(head.x() - 11, head.y() - 9, 22, 3));
    }

    // The front arm with the weapon: held up in the stance, swung forward in
    // the blow.
    const QPointF shoulder(neck.x() + 6, neck.y() + 4);
    QPointF hand;
    double angle;
    // Places the hand relative to the shoulder, which already carries the lean, and sets the
    // weapon's tilt from upright. A spear goes from 10 degrees to a nearly level 75. Fists share
    // the default case; their angle has no effect, as DrawWeapon draws nothing for them.
    switch (weapon) {
    case Bow:
        hand = QPointF(shoulder.x() + 20, shoulder.y() + (strike ? 0 : 10));
        angle = strike ? 0 : -15;
        break;
    case Spear:
        hand = QPointF(shoulder.x() + (strike ? 24 : 10), shoulder.y() + (strike ? 8 : 16));
        angle = strike ? 75 : 10;
        break;
    case Staff:
        hand = QPointF(shoulder.x() + (strike ? 16 : 10), shoulder.y() + (strike ? 0 : 18));
        angle = strike ? 25 : 0;
        break;
    default:
        hand = strike ? QPointF(shoulder.x() + 22, shoulder.y() + 12) : QPointF(shoulder.x() + 10, shoulder.y() + 20);
        angle = strike ? 100 : 30;
        break;
    }
    // Sword, axe and spear go beneath the arm, so the hand closes over the grip; staff and bow are
    // drawn last and lie in front of the hand. The two conditions must stay opposites, or a weapon
    // would be drawn twice or not at all.
    if (weapon != Staff && weapon != Bow) DrawWeapon(p, weapon, hand, angle, strike);
    Limb(p, shoulder, hand, 6, sleeve);
    p.setBrush(f.garb == Plate ? kMetal : f.skin);
    // Limb has just changed the pen, so the hand's outline needs its own again.
    p.setPen(QPen(QColor(30, 24, 20), 1));
    p.drawEllipse(hand, weapon == Fists ? 4.5 : 3.5, weapon == Fists ? 4.5 : 3.5);
    if (weapon == Staff || weapon == Bow) DrawWeapon(p, weapon, hand, angle, strike);
    return image;
}

}  // namespace

// Writes 64 sheets, one for each symbol on each side. The picture ids of a side must be
// consecutive, as the symbol is simply added to the first one.
void WriteBattleFighters(Output& out)
{
    const Palette palette = ScenePalette(Scene::Battle);
    for (int side = 0; side < 2; ++side) {
        for (int symbol = 0; symbol < 32; ++symbol) {
            const Figure figure = FigureOf(symbol);
            std::vector<QImage> frames;
            // Frame number is weapon * 2 + pose, and six go in a row: fists, sword and axe fill
            // the upper row, spear, bow and staff the lower. The sword's blow is frame 3, in
            // column 3 of row 0.
            for (int weapon = 0; weapon < 6; ++weapon)
                for (int pose = 0; pose < 2; ++pose)
                    frames.push_back(PaintFighter(figure, static_cast<Weapon>(weapon), pose == 1, side == 1));
            out.WritePicture((side == 0 ? IDS_BA_CHR0 : IDS_BA_CHR1) + symbol, BattleSheet(frames, 6, 2), palette);
        }
    }
}

}  // namespace datagen
