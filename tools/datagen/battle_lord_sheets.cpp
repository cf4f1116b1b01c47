// The five great lords who fight with after-images, ghost copies, leaps
// and spreads, each a creature of its own in a 288 x 216 frame, feet on
// the frame's bottom, facing left: the winged lord of terror with his
// glaive (1113), the leaping dragon-headed giant (1114), the six-armed lord
// before his wheel of flames (1115), the serpent queen with her orb staff
// (1116) and the molten titan rising from the ground (1118). Their shapes
// are solid and outlined dark, with bright edges and eyes, so that a copy
// drawn every other pixel or fainter still reads as the lord.
#include <QColor>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "tools/datagen/art_colour.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"

#include "tools/datagen/battle_art.h"

namespace datagen {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kFoot = 212;

// How a pose bends the body: lean (positive backwards, to the right), the
// arm's angle in degrees from straight down towards the party, and a dip.
struct Bend {
    double lean;
    double arm;
    double dip;
};
// 0 stance, 1 wind-up, 2 blow, 3 recoil.
Bend BendOf(int frame)
{
    static const Bend kBends[4] = {{0, 40, 0}, {8, 170, -4}, {-12, 75, 6}, {14, 120, 2}};
    return kBends[frame & 3];
}

QPointF Polar(QPointF from, double length, double degrees)
{
    // 0 degrees points down, 90 towards the party (left), 180 up.
    const double a = degrees * kPi / 180;
    return from + QPointF(-std::sin(a) * length, std::cos(a) * length);
}

void Limb(ArtPainter& p, QPointF a, QPointF b, double width, const QColor& colour, const QColor& edge)
{
    p.setPen(QPen(edge, width + 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void Glow(ArtPainter& p, QPointF at, double r, const QColor& colour)
{
    QRadialGradient g(at, r);
    g.setColorAt(0, QColor(255, 255, 235));
    g.setColorAt(0.45, colour);
    QColor rim = colour;
    rim.setAlpha(0);
    g.setColorAt(1, rim);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

void Eye(ArtPainter& p, QPointF at, double size, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({at + QPointF(-size * 1.6, -size * 0.5), at + QPointF(size * 1.2, -size * 0.2),
                             at + QPointF(size * 0.8, size * 0.6), at + QPointF(-size * 1.2, size * 0.4)}));
}

// A bat wing from the shoulder to its tip, its lower edge scalloped
// between three finger bones.
void BatWing(ArtPainter& p, QPointF root, QPointF tip, double droop, const QColor& skin, const QColor& bone)
{
    const QPointF span = tip - root;
    ArtPath wing;
    wing.moveTo(root);
    wing.lineTo(tip);
    QPointF last = tip;
    for (int k = 1; k <= 3; ++k) {
        const QPointF finger = root + span * (1 - k * 0.28) + QPointF(0, droop * (0.6 + k * 0.25));
        wing.quadTo((last + finger) / 2 + QPointF(0, -droop * 0.25), finger);
        last = finger;
    }
    wing.quadTo((last + root) / 2 + QPointF(0, droop * 0.3), root + QPointF(0, 30));
    wing.closeSubpath();
    p.setPen(QPen(Darker(skin, 200), 2));
    p.setBrush(skin);
    p.drawPath(wing);
    p.setPen(QPen(bone, 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 1; k <= 3; ++k) p.drawLine(root, root + span * (1 - k * 0.28) + QPointF(0, droop * (0.6 + k * 0.25)));
    p.drawLine(root, tip);
}

// 1113: the lord of terror, armoured in violet steel under great bat wings,
// a horned helm and a long glaive with a golden crescent blade.
void PaintTerrorLord(ArtPainter& p, int frame)
{
    const Bend b = BendOf(frame);
    const QColor steel(74, 74, 138), dark(34, 30, 70), gold(255, 224, 96), wing(52, 40, 96);
    const double x = 156 + b.lean, hip = 140 + b.dip;
    const double flap = frame == 1 ? -18 : frame == 3 ? 10 : 0;
    BatWing(p, QPointF(x + 10, 76), QPointF(x + 124, 22 + flap), 70, wing, Darker(gold, 160));
    BatWing(p, QPointF(x - 6, 74), QPointF(x - 70, 18 + flap), 46, Darker(wing, 120), Darker(gold, 170));
    // Legs in greaves, a tattered cloak between them.
    p.setPen(QPen(dark, 2));
    p.setBrush(QColor(90, 20, 40));
    p.drawPolygon(QPolygonF({QPointF(x - 20, hip - 60), QPointF(x + 30, hip - 60), QPointF(x + 46, kFoot - 6),
                             QPointF(x + 20, kFoot - 16), QPointF(x + 4, kFoot - 4), QPointF(x - 12, kFoot - 14)}));
    Limb(p, QPointF(x - 10, hip), QPointF(x - 30 - b.lean, kFoot - 4), 16, steel, dark);
    Limb(p, QPointF(x + 12, hip), QPointF(x + 22, kFoot - 4), 16, steel, dark);
    p.setPen(QPen(dark, 2));
    p.setBrush(gold);
    p.drawEllipse(QPointF(x - 28 - b.lean, hip + 30), 7, 6);
    p.drawEllipse(QPointF(x + 19, hip + 30), 7, 6);
    // The breastplate and its golden trim.
    const double neck = 76 + b.dip;
    p.setBrush(steel);
    p.drawPolygon(QPolygonF({QPointF(x - 36, neck), QPointF(x + 36, neck + 4), QPointF(x + 24, hip),
                             QPointF(x - 24, hip)}));
    p.setPen(QPen(gold, 3));
    p.drawLine(QPointF(x - 22, hip - 4), QPointF(x + 22, hip - 4));
    p.drawLine(QPointF(x, neck + 6), QPointF(x, hip - 6));
    p.setPen(QPen(dark, 2));
    p.setBrush(Lighter(steel, 120));
    p.drawEllipse(QPointF(x - 34, neck + 6), 16, 12);
    // The helm: a skull's face, horns sweeping back, burning eyes.
    const QPointF head(x - 8, neck - 20);
    p.setBrush(Darker(gold, 130));
    p.drawPolygon(QPolygonF({head + QPointF(4, -10), head + QPointF(40, -34), head + QPointF(52, -26),
                             head + QPointF(14, 0)}));
    p.drawPolygon(QPolygonF({head + QPointF(-8, -12), head + QPointF(-4, -40), head + QPointF(8, -36),
                             head + QPointF(6, -10)}));
    p.setBrush(Darker(steel, 120));
    p.drawEllipse(head, 18, 20);
    Eye(p, head + QPointF(-8, -2), 4, QColor(255, 240, 80));
    Eye(p, head + QPointF(6, -2), 3, QColor(255, 240, 80));
    // The glaive: its shaft through the hand, the blade at the front end.
    const QPointF shoulder(x - 34, neck + 8);
    const QPointF hand = Polar(shoulder, 52, b.arm);
    const double shaftAngle = frame == 0 ? 170 : frame == 1 ? 215 : frame == 2 ? 110 : 150;
    const QPointF tip = Polar(hand, 76, shaftAngle);
    const QPointF butt = Polar(hand, -64, shaftAngle);
    Limb(p, shoulder, hand, 14, steel, dark);
    p.setPen(QPen(QColor(40, 24, 16), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(butt, tip);
    const QPointF along = (tip - hand) / 76.0;
    const QPointF across(-along.y(), along.x());
    ArtPath blade;
    blade.moveTo(tip - along * 10);
    blade.quadTo(tip + across * 26 + along * 6, tip + along * 34 + across * 6);
    blade.quadTo(tip + across * 8, tip - along * 10);
    p.setPen(QPen(Darker(gold, 170), 2));
    p.setBrush(gold);
    p.drawPath(blade);
    p.setBrush(steel);
    p.drawEllipse(hand, 8, 8);
    if (frame == 2) Glow(p, tip + along * 20, 22, QColor(255, 200, 60, 200));
}

// 1114: the leaping giant, a dragon-headed brute in green scales with a
// golden mane of horns, huge fists and a heavy tail.
void PaintLeapingGiant(ArtPainter& p, int frame)
{
    const Bend b = BendOf(frame);
    const QColor scale(42, 106, 74), dark(14, 40, 28), belly(200, 190, 110), gold(240, 224, 96);
    const double x = 150 + b.lean, crouch = frame == 0 ? 10 : frame == 2 ? 16 : 0;
    const double hip = 136 + crouch;
    // The tail sweeping out behind.
    ArtPath tail;
    tail.moveTo(x + 20, hip - 10);
    tail.cubicTo(x + 90, hip, x + 110, kFoot - 10, x + 128, kFoot - 40 - (frame == 1 ? 20 : 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 26, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(scale, 22, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    // Bent legs: the thigh forward, the shin back to a clawed foot.
    for (double side : {-1.0, 1.0}) {
        const QPointF h(x + side * 22, hip), knee(x + side * 30 - 16, hip + 36 - crouch / 2), foot(x + side * 34, kFoot - 6);
        Limb(p, h, knee, 24, scale, dark);
        Limb(p, knee, foot, 20, Darker(scale, 110), dark);
        p.setPen(QPen(dark, 2));
        p.setBrush(belly);
        for (int c = 0; c < 3; ++c)
            p.drawPolygon(QPolygonF({foot + QPointF(-14 + c * 8, 0), foot + QPointF(-20 + c * 8, 6),
                                     foot + QPointF(-8 + c * 8, 4)}));
    }
    // The barrel of a body and its pale belly.
    const double neck = 56 + crouch;
    p.setPen(QPen(dark, 2));
    p.setBrush(scale);
    p.drawEllipse(QRectF(x - 52, neck, 104, hip - neck + 20));
    p.setBrush(belly);
    p.drawEllipse(QRectF(x - 36, neck + 24, 50, hip - neck - 12));
    p.setPen(QPen(Darker(belly, 130), 2));
    for (int r = 1; r < 5; ++r) p.drawLine(QPointF(x - 32, neck + 24 + r * 16), QPointF(x + 10, neck + 24 + r * 16));
    // The arms: in the stance the fists hang, in the wind-up they rise over
    // the head, in the blow they hammer down before it.
    for (double side : {1.0, -1.0}) {
        const QPointF shoulder(x + side * 40, neck + 18);
        const double arm = b.arm + (side > 0 ? -12 : 0);
        const QPointF elbow = Polar(shoulder, 40, arm - 10 * side);
        const QPointF fist = Polar(elbow, 38, arm + 15);
        Limb(p, shoulder, elbow, 22, side > 0 ? Darker(scale, 115) : scale, dark);
        Limb(p, elbow, fist, 20, side > 0 ? Darker(scale, 115) : scale, dark);
        p.setPen(QPen(dark, 2));
        p.setBrush(Darker(gold, 140));
        p.drawEllipse(fist, 17, 15);
        p.setBrush(gold);
        p.drawRect(QRectF(elbow.x() - 10, elbow.y() - 4, 20, 8));
    }
    // The dragon's head on a thick neck, a mane of golden horns.
    const QPointF head(x - 34, neck - 14 + (frame == 2 ? 10 : 0));
    p.setPen(QPen(dark, 2));
    p.setBrush(gold);
    for (int h = 0; h < 4; ++h)
        p.drawPolygon(QPolygonF({head + QPointF(14 + h * 8, -14 + h * 4), head + QPointF(46 + h * 10, -40 + h * 10),
                                 head + QPointF(22 + h * 8, -4 + h * 4)}));
    p.setBrush(scale);
    p.drawEllipse(head + QPointF(10, 0), 26, 22);
    ArtPath snout;
    snout.moveTo(head + QPointF(-4, -14));
    snout.lineTo(head + QPointF(-42, -4));
    snout.lineTo(head + QPointF(-40, frame == 2 || frame == 1 ? 14 : 6));
    snout.lineTo(head + QPointF(-2, 16));
    snout.closeSubpath();
    p.drawPath(snout);
    p.setPen(QPen(QColor(250, 250, 240), 2));
    for (int t = 0; t < 4; ++t) p.drawLine(head + QPointF(-36 + t * 8, 4), head + QPointF(-34 + t * 8, 9));
    Eye(p, head + QPointF(-4, -8), 4, QColor(255, 80, 40));
}

// 1115: the six-armed lord, bronze-skinned in a robe that flows into
// flame instead of feet, before a wheel of fire, a blade, a trident and a
// bell in his hands.
void PaintSixArmedLord(ArtPainter& p, int frame)
{
    const Bend b = BendOf(frame);
    const QColor skin(176, 138, 80), dark(70, 44, 20), pale(255, 208, 160), robe(150, 40, 40), fire(255, 140, 40);
    const double x = 148 + b.lean * 0.6, lift = (frame == 1 ? -6 : 0) + 22;
    const QPointF halo(x + 6, 64 + lift);
    // The wheel of flames.
    p.setPen(QPen(Darker(fire, 130), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(halo, 58, 54);
    p.setPen(QPen(QColor(255, 220, 120), 4));
    p.drawEllipse(halo, 58, 54);
    p.setPen(QPen(dark, 1));
    for (int k = 0; k < 16; ++k) {
        const double a = k * kPi / 8 + frame * 0.1;
        const QPointF on = halo + QPointF(std::cos(a) * 58, std::sin(a) * 54);
        const QPointF out = halo + QPointF(std::cos(a) * 74, std::sin(a) * 70);
        const QPointF side(-std::sin(a) * 8, std::cos(a) * 8);
        p.setBrush(k % 2 ? fire : QColor(255, 200, 80));
        p.drawPolygon(QPolygonF({on - side, out, on + side}));
    }
    // The robe flaring into flame at the ground.
    ArtPath gown;
    gown.moveTo(x - 24, 110 + lift);
    gown.lineTo(x + 26, 110 + lift);
    gown.cubicTo(x + 50, 160, x + 60, 190, x + 56, kFoot - 8);
    for (int k = 0; k < 6; ++k)
        gown.quadTo(x + 50 - k * 20, kFoot - 30 - (k % 2) * 12, x + 40 - (k + 1) * 20, kFoot - 4 - (k % 2) * 8);
    gown.cubicTo(x - 60, 180, x - 40, 150, x - 24, 110 + lift);
    p.setPen(QPen(Darker(robe, 200), 2));
    p.setBrush(robe);
    p.drawPath(gown);
    p.setPen(QPen(QColor(255, 210, 90), 3));
    p.drawLine(QPointF(x - 26, 114 + lift), QPointF(x + 28, 114 + lift));
    // The bare chest and the three pairs of arms, each with what it holds.
    p.setPen(QPen(dark, 2));
    p.setBrush(skin);
    p.drawPolygon(QPolygonF({QPointF(x - 30, 56 + lift), QPointF(x + 32, 56 + lift), QPointF(x + 24, 112 + lift),
                             QPointF(x - 22, 112 + lift)}));
    const double swings[3] = {b.arm, b.arm - 40, b.arm + 30};
    for (int pair = 0; pair < 3; ++pair) {
        const double y = 62 + pair * 14 + lift;
        for (double side : {1.0, -1.0}) {
            const QPointF shoulder(x - side * 24, y);
            const double angle = side > 0 ? swings[pair] : -swings[pair] * 0.6 - 20;
            const QPointF elbow = Polar(shoulder, 34, angle + (side > 0 ? 20 : -30));
            const QPointF hand = Polar(elbow, 30, angle);
            Limb(p, shoulder, elbow, 10, side > 0 ? skin : Darker(skin, 115), dark);
            Limb(p, elbow, hand, 9, side > 0 ? skin : Darker(skin, 115), dark);
            const QPointF reach = (hand - elbow) / 30.0;
            if (pair == 0) {
                // The blade.
                p.setPen(QPen(QColor(230, 236, 250), 5, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(hand, hand + reach * 50);
            } else if (pair == 1) {
                // The trident.
                const QPointF head = hand + reach * 44;
                const QPointF across(-reach.y() * 8, reach.x() * 8);
                p.setPen(QPen(QColor(255, 210, 90), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(hand - reach * 20, head);
                p.drawLine(head - across, head + across);
                p.drawLine(head - across, head - across + reach * 12);
                p.drawLine(head + across, head + across + reach * 12);
                p.drawLine(head, head + reach * 14);
            } else {
                // The bell.
                p.setPen(QPen(dark, 2));
                p.setBrush(QColor(255, 210, 90));
                p.drawEllipse(hand + reach * 8, 8, 9);
            }
        }
    }
    // The head: a calm face, a third eye burning, a crown of gold.
    const QPointF head(x - 2, 38 + lift);
    p.setPen(QPen(dark, 2));
    p.setBrush(QColor(255, 210, 90));
    p.drawPolygon(QPolygonF({head + QPointF(-16, -12), head + QPointF(-10, -34), head + QPointF(0, -18),
                             head + QPointF(8, -38), head + QPointF(14, -18), head + QPointF(20, -30),
                             head + QPointF(18, -10)}));
    p.setBrush(Lighter(skin, 108));
    p.drawEllipse(head, 16, 18);
    Eye(p, head + QPointF(-8, 2), 3, pale);
    Eye(p, head + QPointF(5, 2), 2.5, pale);
    Glow(p, head + QPointF(-3, -8), 6, QColor(255, 80, 40, 230));
    if (frame == 2) Glow(p, Polar(QPointF(x - 24, 62 + lift), 64, b.arm) + QPointF(-24, 0), 24, QColor(255, 200, 90, 210));
}

// 1116: the serpent queen, a woman's body on the coils of a great serpent,
// long dark hair, a crown of pale horns and a staff with a sea-green orb.
void PaintSerpentQueen(ArtPainter& p, int frame)
{
    const Bend b = BendOf(frame);
    const QColor scales(138, 42, 106), dark(50, 10, 40), belly(230, 190, 150), orb(96, 255, 224), skin(226, 200, 210);
    const double x = 150 + b.lean * 0.8, rise = frame == 1 ? -8 : frame == 2 ? 6 : 0;
    // The coils on the ground, the tail's end curling up behind.
    p.setPen(QPen(dark, 2));
    for (int c = 0; c < 3; ++c) {
        p.setBrush(c % 2 ? Darker(scales, 115) : scales);
        p.drawEllipse(QPointF(x + 10 + c * 14 - 14, kFoot - 18 - c * 16), 78 - c * 14, 20 - c * 2);
    }
    ArtPath tail;
    tail.moveTo(x + 80, kFoot - 22);
    tail.cubicTo(x + 126, kFoot - 50, x + 130, kFoot - 110, x + 100 + (frame == 2 ? 10 : 0), kFoot - 120);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 16, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(scales, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    // The serpent body rising from the coils to the waist.
    ArtPath waist;
    waist.moveTo(x - 26, kFoot - 54);
    waist.cubicTo(x - 30, 140, x - 20, 120 + rise, x - 16, 108 + rise);
    waist.lineTo(x + 16, 108 + rise);
    waist.cubicTo(x + 24, 130, x + 36, 150, x + 30, kFoot - 54);
    waist.closeSubpath();
    p.setPen(QPen(dark, 2));
    p.setBrush(scales);
    p.drawPath(waist);
    p.setBrush(belly);
    p.drawEllipse(QRectF(x - 14, 118 + rise, 16, kFoot - 54 - 118 - rise));
    // Hair falling down her back, behind the body.
    const QPointF head(x - 6, 44 + rise);
    ArtPath hair;
    hair.moveTo(head + QPointF(-10, -16));
    hair.cubicTo(head + QPointF(40, -30), head + QPointF(54, 40), head + QPointF(46, 84 + (frame == 1 ? -10 : 0)));
    hair.lineTo(head + QPointF(18, 70));
    hair.cubicTo(head + QPointF(24, 30), head + QPointF(14, 10), head + QPointF(-10, -16));
    p.setBrush(QColor(30, 16, 50));
    p.drawPath(hair);
    // The bodice and arms.
    p.setBrush(skin);
    p.drawPolygon(QPolygonF({QPointF(x - 22, 62 + rise), QPointF(x + 20, 62 + rise), QPointF(x + 16, 110 + rise),
                             QPointF(x - 16, 110 + rise)}));
    p.setBrush(Darker(scales, 130));
    p.drawPolygon(QPolygonF({QPointF(x - 22, 70 + rise), QPointF(x + 20, 70 + rise), QPointF(x + 14, 92 + rise),
                             QPointF(x - 18, 92 + rise)}));
    p.setPen(QPen(orb, 2));
    p.drawLine(QPointF(x - 18, 72 + rise), QPointF(x + 16, 72 + rise));
    const QPointF back(x + 18, 68 + rise);
    Limb(p, back, back + QPointF(14, 30), 8, Darker(skin, 110), dark);
    const QPointF shoulder(x - 20, 68 + rise);
    const QPointF hand = Polar(shoulder, 44, b.arm);
    Limb(p, shoulder, hand, 8, skin, dark);
    // The staff through her hand, the orb at its head.
    const double staff = frame == 0 ? 175 : frame == 1 ? 200 : frame == 2 ? 110 : 150;
    const QPointF top = Polar(hand, 70, staff);
    p.setPen(QPen(QColor(200, 190, 230), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Polar(hand, -60, staff), top);
    Glow(p, top, frame == 2 ? 26 : 16, QColor(orb.red(), orb.green(), orb.blue(), 220));
    p.setPen(QPen(dark, 1));
    p.setBrush(orb);
    p.drawEllipse(top, 7, 7);
    // Her face, a crown of pale horns, sea-green eyes.
    p.setPen(QPen(dark, 2));
    p.setBrush(QColor(236, 230, 210));
    for (int h = -1; h <= 1; ++h)
        p.drawPolygon(QPolygonF({head + QPointF(h * 9 - 4, -12), head + QPointF(h * 14, -34 + std::abs(h) * 8),
                                 head + QPointF(h * 9 + 4, -12)}));
    p.setBrush(skin);
    p.drawEllipse(head, 13, 16);
    Eye(p, head + QPointF(-7, 0), 2.5, orb);
    Eye(p, head + QPointF(4, 0), 2, orb);
    p.setPen(QPen(QColor(180, 30, 60), 2));
    p.drawLine(head + QPointF(-6, 9), head + QPointF(0, 9));
}

// 1118: the destroyer, a titan of black rock split by veins of fire,
// rising waist-deep out of the ground with fists like boulders.
void PaintDestroyer(ArtPainter& p, int frame)
{
    const Bend b = BendOf(frame);
    const QColor rock(74, 58, 58), dark(24, 16, 16), ember(255, 96, 32), hot(255, 220, 120);
    const double x = 144 + b.lean, slump = frame == 3 ? 14 : 0;
    const double shoulderY = 60 + slump, waistY = kFoot;
    // The shoulders and chest, a mountain of plates.
    p.setPen(QPen(dark, 3));
    p.setBrush(rock);
    QPolygonF chest({QPointF(x - 70, shoulderY), QPointF(x - 30, shoulderY - 20), QPointF(x + 40, shoulderY - 18),
                     QPointF(x + 84, shoulderY + 6), QPointF(x + 56, waistY), QPointF(x - 50, waistY)});
    p.drawPolygon(chest);
    // The veins of fire.
    auto vein = [&](std::initializer_list<QPointF> points) {
        QPolygonF line(points);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ember, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
        p.setPen(QPen(hot, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
    };
    vein({QPointF(x - 20, shoulderY), QPointF(x - 4, shoulderY + 40), QPointF(x - 18, shoulderY + 80),
          QPointF(x + 2, waistY - 10)});
    vein({QPointF(x - 4, shoulderY + 40), QPointF(x + 36, shoulderY + 60), QPointF(x + 44, shoulderY + 110)});
    vein({QPointF(x - 18, shoulderY + 80), QPointF(x - 44, shoulderY + 110)});
    Glow(p, QPointF(x - 4, shoulderY + 60), 20, QColor(255, 120, 40, 200));
    // The far arm behind, the near arm striking: a fist of rock.
    const QPointF back(x + 70, shoulderY + 10);
    Limb(p, back, back + QPointF(22, 70 + slump), 30, Darker(rock, 120), dark);
    p.setPen(QPen(dark, 3));
    p.setBrush(Darker(rock, 120));
    p.drawEllipse(back + QPointF(22, 80 + slump), 22, 20);
    const QPointF shoulder(x - 60, shoulderY + 6);
    const QPointF elbow = Polar(shoulder, 60, b.arm * 0.8);
    const QPointF fist = Polar(elbow, 56, b.arm);
    Limb(p, shoulder, elbow, 34, rock, dark);
    Limb(p, elbow, fist, 30, rock, dark);
    p.setPen(QPen(dark, 3));
    p.setBrush(Lighter(rock, 115));
    p.drawEllipse(fist, 28, 25);
    vein({shoulder + QPointF(4, 4), elbow, fist + QPointF(6, -6)});
    if (frame == 2) Glow(p, fist + QPointF(-20, 0), 30, QColor(255, 160, 60, 210));
    // The head sunk between the shoulders, horns of black glass.
    const QPointF head(x - 12, shoulderY - 26 + slump);
    p.setPen(QPen(dark, 3));
    p.setBrush(QColor(30, 26, 34));
    p.drawPolygon(QPolygonF({head + QPointF(-14, -10), head + QPointF(-46, -44), head + QPointF(-6, -22)}));
    p.drawPolygon(QPolygonF({head + QPointF(16, -10), head + QPointF(44, -50), head + QPointF(24, -12)}));
    p.setBrush(Darker(rock, 110));
    p.drawEllipse(head, 26, 22);
    Eye(p, head + QPointF(-10, -2), frame == 3 ? 2 : 5, hot);
    Eye(p, head + QPointF(8, -2), frame == 3 ? 2 : 4, hot);
    p.setPen(QPen(ember, 3));
    p.drawLine(head + QPointF(-12, 10), head + QPointF(8, 10));
}

}  // namespace

bool PaintGreatLord(ArtPainter& p, int typeId, int frame)
{
    switch (typeId) {
    case 1113: PaintTerrorLord(p, frame); return true;
    case 1114: PaintLeapingGiant(p, frame); return true;
    case 1115: PaintSixArmedLord(p, frame); return true;
    case 1116: PaintSerpentQueen(p, frame); return true;
    case 1118: PaintDestroyer(p, frame); return true;
    default: return false;
    }
}

}  // namespace datagen
