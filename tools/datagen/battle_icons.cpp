/*
 * Paints the battle's two icon sheets as colour images, turns them into indexed pictures and hands
 * both to the output under the battle palette. The small painters take a painter and a cell's top
 * left corner and draw back to front in a 32 x 32 cell, while the boss fills 96 x 96. They share
 * one painter, whose pen and brush stay set from one shape to the next, so the order of the calls
 * decides how a shape is filled and edged. The sheet builders then run a fixed chain: paint,
 * convert to indexes, outline, and on the map sheet stamp the members' numbers last.
 */
#include "tools/datagen/battle_icons.h"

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
#include <initializer_list>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/sprite_art.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

// A palette index for the finished indexed sheets, unlike Ui(), which supplies the colours the
// painter uses before conversion.
const uint8_t kOutline = Grey(14);

// The party's six colours, member 0 (the leader) first.
const int kMemberRamps[6] = {kBlue, kGreen, kRed, kGold, kViolet, kTeal};

// A heater shield in the member's colour, a light rim and room for the
// member's number in the middle.
void MemberShield(ArtPainter& p, int x, int y, int ramp)
{
    // The shape spans x + 5 to x + 27 and y + 4 to y + 29, so the rim and the later outline have
    // room inside the 32-pixel cell.
    ArtPath shield;
    shield.moveTo(x + 5, y + 4);
    shield.lineTo(x + 27, y + 4);
    shield.lineTo(x + 27, y + 15);
    shield.quadTo(x + 26, y + 25, x + 16, y + 29);
    shield.quadTo(x + 6, y + 25, x + 5, y + 15);
    shield.closeSubpath();
    // The gradient runs corner to corner, from the ramp's second step at the top left to its sixth
    // at the bottom right. Higher steps are darker, so the light seems to fall from the upper
    // left.
    QLinearGradient g(x, y + 4, x + 28, y + 29);
    g.setColorAt(0, Ui(ramp + 1));
    g.setColorAt(1, Ui(ramp + 5));
    p.setPen(QPen(Ui(kGold + 1), 1.6));
    p.setBrush(g);
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kParchment + 1));
    // The plate covers x + 10 to x + 22 and y + 8 to y + 22. BattleMapSheet puts the digit's
    // corner at x + 14, y + 12, so moving one means moving the other.
    p.drawEllipse(QRectF(x + 10, y + 8, 12, 14));
}

// Draws two round eyes of radius r, centred at x1 and x2 on the same height. It leaves the painter
// with no pen and with the eye colour as brush, so a caller that goes on drawing must set its own
// brush, and a pen too if it wants lines.
void Eyes(ArtPainter& p, double x1, double x2, double y, double r, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(x1, y), r, r);
    p.drawEllipse(QPointF(x2, y), r, r);
}

// Enemy kind 0: a horned red demon's face.
void Demon(ArtPainter& p, int x, int y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kParchment + 2));
    // The .0 is needed: x and y are ints, and C++ rejects a narrowing int to double conversion
    // inside braces. The horns come before the face so that its ellipse hides their bases.
    const QPointF left[3] = {{x + 8.0, y + 12.0}, {x + 3.0, y + 2.0}, {x + 13.0, y + 9.0}};
    const QPointF right[3] = {{x + 24.0, y + 12.0}, {x + 29.0, y + 2.0}, {x + 19.0, y + 9.0}};
    p.drawPolygon(left, 3);
    p.drawPolygon(right, 3);
    // The bright centre sits up and to the left of the face's own centre at x + 16, y + 17.5,
    // which makes the flat ellipse look round.
    QRadialGradient g(QPointF(x + 14, y + 14), 14);
    g.setColorAt(0, Ui(kRed + 1));
    g.setColorAt(1, Ui(kRed + 5));
    p.setBrush(g);
    p.drawEllipse(QRectF(x + 6, y + 7, 20, 21));
    Eyes(p, x + 12, x + 20, y + 15, 2.2, Ui(kGold + 0));
    p.setPen(QPen(Ui(kGrey + 14), 1.5));
    p.drawLine(QPointF(x + 11, y + 22), QPointF(x + 21, y + 22));
}

// Enemy kind 1: a green slime.
void Slime(ArtPainter& p, int x, int y)
{
    ArtPath body;
    body.moveTo(x + 3, y + 28);
    body.cubicTo(x + 3, y + 14, x + 10, y + 6, x + 16, y + 5);
    body.cubicTo(x + 22, y + 6, x + 29, y + 14, x + 29, y + 28);
    body.closeSubpath();
    // Both ends share the same x, so the shading runs straight down from the top of the dome to
    // its flat base.
    QLinearGradient g(x, y + 5, x, y + 28);
    g.setColorAt(0, Ui(kGreen + 1));
    g.setColorAt(1, Ui(kGreen + 5));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(Ui(kGreen + 0));
    p.drawEllipse(QRectF(x + 9, y + 9, 5, 4));
    Eyes(p, x + 12, x + 20, y + 18, 2.0, Ui(kGrey + 14));
}

// Enemy kind 2: a violet bat with spread wings.
void Bat(ArtPainter& p, int x, int y)
{
    ArtPath wings;
    // The wings mirror about x + 16: a point at offset n on the left has its partner at 32 - n,
    // such as 5 and 27. Change both together to keep the bat even. The last curve returns to the
    // starting point, so the path needs no explicit close.
    wings.moveTo(x + 16, y + 12);
    wings.cubicTo(x + 10, y + 4, x + 3, y + 6, x + 1, y + 10);
    wings.lineTo(x + 5, y + 14);
    wings.lineTo(x + 7, y + 20);
    wings.lineTo(x + 11, y + 17);
    wings.lineTo(x + 16, y + 22);
    wings.lineTo(x + 21, y + 17);
    wings.lineTo(x + 25, y + 20);
    wings.lineTo(x + 27, y + 14);
    wings.lineTo(x + 31, y + 10);
    wings.cubicTo(x + 29, y + 6, x + 22, y + 4, x + 16, y + 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kViolet + 4));
    p.drawPath(wings);
    p.setBrush(Ui(kViolet + 2));
    p.drawEllipse(QRectF(x + 12, y + 10, 8, 10));
    Eyes(p, x + 14.5, x + 17.5, y + 14, 1.0, Ui(kRed + 0));
}

// Enemy kind 3: a bone-white skull.
void Skull(ArtPainter& p, int x, int y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kGrey + 1));
    p.drawEllipse(QRectF(x + 6, y + 4, 20, 18));
    // The jaw overlaps the cranium between y + 18 and y + 22. With the same brush and no pen, the
    // two merge without a seam.
    p.drawRoundedRect(QRectF(x + 10, y + 18, 12, 9), 2, 2);
    Eyes(p, x + 12, x + 20, y + 14, 3.0, Ui(kGrey + 14));
    p.setBrush(Ui(kGrey + 12));
    const QPointF nose[3] = {{x + 16.0, y + 17.0}, {x + 14.5, y + 21.0}, {x + 17.5, y + 21.0}};
    p.drawPolygon(nose, 3);
    p.setPen(QPen(Ui(kGrey + 10), 1));
    // Three tooth gaps at x + 13, x + 16 and x + 19, inside the jaw that spans x + 10 to x + 22.
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(x + 13 + 3 * i, y + 23), QPointF(x + 13 + 3 * i, y + 27));
}

// Enemy kind 4: a floating golden eye.
void FloatingEye(ArtPainter& p, int x, int y)
{
    QRadialGradient g(QPointF(x + 13, y + 13), 14);
    g.setColorAt(0, Ui(kGold + 0));
    g.setColorAt(1, Ui(kGold + 5));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(x + 4, y + 4, 24, 24));
    p.setBrush(Ui(kGrey + 0));
    p.drawEllipse(QRectF(x + 9, y + 10, 14, 11));
    p.setBrush(Ui(kRed + 4));
    // Iris and pupil share the centre of the white, which spans x + 9 to x + 23 and y + 10 to y +
    // 21. Shift all three together to turn the gaze.
    p.drawEllipse(QPointF(x + 16, y + 15.5), 4, 4);
    p.setBrush(Ui(kGrey + 15));
    p.drawEllipse(QPointF(x + 16, y + 15.5), 1.8, 1.8);
}

// Enemy kind 5: a pale blue ghost.
void Ghost(ArtPainter& p, int x, int y)
{
    ArtPath body;
    body.moveTo(x + 6, y + 28);
    body.lineTo(x + 6, y + 14);
    // The control points lie above the visible head. Halfway along, the curve's height is (14 + 3
    // * 2 + 3 * 2 + 14) / 8 = 5, so the crown peaks at y + 5 and not at y + 2.
    body.cubicTo(x + 6, y + 2, x + 26, y + 2, x + 26, y + 14);
    body.lineTo(x + 26, y + 28);
    body.lineTo(x + 22, y + 24);
    body.lineTo(x + 18, y + 28);
    body.lineTo(x + 14, y + 24);
    body.lineTo(x + 10, y + 28);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kBlue + 0));
    p.drawPath(body);
    Eyes(p, x + 12, x + 20, y + 13, 2.4, Ui(kBlue + 7));
    p.setBrush(Ui(kBlue + 6));
    p.drawEllipse(QRectF(x + 13, y + 18, 6, 5));
}

// Enemy kind 6: a brown wolf's head.
void Wolf(ArtPainter& p, int x, int y)
{
    ArtPath head;
    head.moveTo(x + 5, y + 3);
    head.lineTo(x + 12, y + 9);
    head.lineTo(x + 20, y + 9);
    head.lineTo(x + 27, y + 3);
    head.lineTo(x + 26, y + 17);
    head.lineTo(x + 16, y + 29);
    head.lineTo(x + 6, y + 17);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kParchment + 10));
    p.drawPath(head);
    p.setBrush(Ui(kParchment + 4));
    // The muzzle's lowest point is the same as the head's, so the lighter patch ends exactly at
    // the chin.
    const QPointF muzzle[3] = {{x + 11.0, y + 19.0}, {x + 21.0, y + 19.0}, {x + 16.0, y + 29.0}};
    p.drawPolygon(muzzle, 3);
    Eyes(p, x + 11.5, x + 20.5, y + 14, 1.8, Ui(kGold + 0));
    p.setBrush(Ui(kGrey + 15));
    p.drawEllipse(QPointF(x + 16, y + 26), 1.8, 1.5);
}

// Enemy kind 7: a coiled teal serpent.
void Serpent(ArtPainter& p, int x, int y)
{
    // The coil is an open path drawn as a thick stroke. With a brush still set, the painter would
    // also fill the area between its bends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kTeal + 3), 5, Qt::SolidLine, Qt::RoundCap));
    ArtPath coil;
    coil.moveTo(x + 5, y + 27);
    coil.cubicTo(x + 28, y + 29, x + 28, y + 17, x + 14, y + 18);
    coil.cubicTo(x + 5, y + 18, x + 8, y + 9, x + 18, y + 9);
    p.drawPath(coil);
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kTeal + 2));
    // The head is painted after the coil and covers its end at x + 18, y + 9, which hides the
    // round cap at the neck.
    p.drawEllipse(QRectF(x + 16, y + 3, 12, 9));
    p.setBrush(Ui(kGold + 0));
    p.drawEllipse(QPointF(x + 23, y + 6.5), 1.4, 1.4);
    p.setPen(QPen(Ui(kRed + 2), 1));
    // The tongue stops at x + 31, the last pixel column of the cell, so it does not run into the
    // next icon.
    p.drawLine(QPointF(x + 28, y + 8), QPointF(x + 31, y + 10));
}

// Enemy kind 8: a dark spider.
void Spider(ArtPainter& p, int x, int y)
{
    p.setPen(QPen(Ui(kGrey + 12), 1.6));
    for (int side : {-1, 1}) {
        for (int leg = 0; leg < 4; ++leg) {
            // The legs start 4 pixels apart down the body and bend at a knee. For side -1 and leg
            // 3, ly is y + 24, so the leg goes from x + 16, y + 24 to a knee at x + 7, y + 22 and
            // a foot at x + 2, y + 30.
            const double ly = y + 12 + leg * 4;
            p.drawLine(QPointF(x + 16, ly), QPointF(x + 16 + side * 9, ly - 5 + leg));
            p.drawLine(QPointF(x + 16 + side * 9, ly - 5 + leg), QPointF(x + 16 + side * 14, ly + 3 + leg));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kGrey + 13));
    // Abdomen and head come after the legs and cover the points on the middle line where they
    // start.
    p.drawEllipse(QRectF(x + 10, y + 13, 12, 14));
    p.drawEllipse(QRectF(x + 12, y + 6, 8, 8));
    p.setBrush(Ui(kRed + 2));
    p.drawEllipse(QRectF(x + 14, y + 17, 4, 6));
    Eyes(p, x + 14.5, x + 17.5, y + 10, 1.0, Ui(kRed + 0));
}

// The boss: a horned dragon's head filling the 96 x 96 picture, fire in its
// eyes and teeth bared.
void Boss(ArtPainter& p, int x, int y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ui(kParchment + 3));
    // The horns mirror about x + 48, so left and right offsets add up to 96, such as 26 and 70.
    // They are drawn before the head, which covers their roots.
    const QPointF hornL[4] = {{x + 26.0, y + 30.0}, {x + 6.0, y + 4.0}, {x + 14.0, y + 6.0}, {x + 36.0, y + 24.0}};
    const QPointF hornR[4] = {{x + 70.0, y + 30.0}, {x + 90.0, y + 4.0}, {x + 82.0, y + 6.0}, {x + 60.0, y + 24.0}};
    p.drawPolygon(hornL, 4);
    p.drawPolygon(hornR, 4);
    ArtPath head;
    head.moveTo(x + 48, y + 92);
    head.cubicTo(x + 30, y + 88, x + 16, y + 70, x + 16, y + 48);
    head.cubicTo(x + 16, y + 30, x + 30, y + 18, x + 48, y + 18);
    head.cubicTo(x + 66, y + 18, x + 80, y + 30, x + 80, y + 48);
    head.cubicTo(x + 80, y + 70, x + 66, y + 88, x + 48, y + 92);
    QRadialGradient skin(QPointF(x + 42, y + 40), 52);
    skin.setColorAt(0, Ui(kGreen + 2));
    skin.setColorAt(0.6, Ui(kGreen + 5));
    skin.setColorAt(1, Ui(kGreen + 7));
    p.setBrush(skin);
    p.drawPath(head);
    // Scales along the brow.
    p.setBrush(Ui(kGreen + 6));
    for (int i = 0; i < 5; ++i) {
        // Neighbouring scales share a corner: they start at x + 30, 39, 48, 57 and 66, and the
        // last ends at x + 75.
        const double sx = x + 30 + i * 9;
        const QPointF scale[3] = {{sx, y + 26.0}, {sx + 4.5, y + 18.0}, {sx + 9, y + 26.0}};
        p.drawPolygon(scale, 3);
    }
    // Glowing eyes under heavy brows.
    for (int side : {-1, 1}) {
        // side mirrors the eye and its brow about x + 48, with eye centres at x + 33 and x + 63.
        // The radius of 8 is just over the ellipse's half width of 7.5, so the red end of the
        // gradient shows at the eye's outer corners.
        QRadialGradient glow(QPointF(x + 48 + side * 15, y + 44), 8);
        glow.setColorAt(0, Ui(kGold + 0));
        glow.setColorAt(0.5, Ui(kGold + 2));
        glow.setColorAt(1, Ui(kRed + 3));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x + 48 + side * 15, y + 44), 7.5, 5);
        p.setBrush(Ui(kGrey + 15));
        p.drawEllipse(QPointF(x + 48 + side * 15, y + 44), 1.5, 4);
        p.setBrush(Ui(kGreen + 7));
        const QPointF brow[3] = {{x + 48.0 + side * 5, y + 36.0}, {x + 48.0 + side * 26, y + 34.0},
                                 {x + 48.0 + side * 22, y + 40.0}};
        p.drawPolygon(brow, 3);
    }
    // The open jaw with its fangs.
    ArtPath mouth;
    mouth.moveTo(x + 30, y + 64);
    // The first curve is the lower lip and the second the upper one back to the start. A quadratic
    // curve reaches only halfway to its control point, so at the middle the mouth opens from y +
    // 68 to y + 77.
    mouth.quadTo(x + 48, y + 90, x + 66, y + 64);
    mouth.quadTo(x + 48, y + 72, x + 30, y + 64);
    p.setBrush(Ui(kRed + 6));
    p.drawPath(mouth);
    p.setBrush(Ui(kGrey + 0));
    for (int i = 0; i < 4; ++i) {
        // Fangs 5 wide at steps of 7.5 leave gaps of 2.5 and run from x + 35 to x + 62.5.
        const double fx = x + 35 + i * 7.5;
        const QPointF fang[3] = {{fx, y + 67.0}, {fx + 5, y + 67.0}, {fx + 2.5, y + 75.0}};
        p.drawPolygon(fang, 3);
    }
    p.setBrush(Ui(kGreen + 7));
    p.drawEllipse(QPointF(x + 42, y + 58), 2, 1.5);
    p.drawEllipse(QPointF(x + 54, y + 58), 2, 1.5);
}

// Builds the map window's sheet as rows of eight 32 x 32 cells: cells 0 to 5 hold the members, 6
// to 14 the enemy kinds, and the boss lies below them.
IndexedImage BattleMapSheet()
{
    QImage image = Canvas(256, 160);
    {
        // The inner block destroys the painter before the image is read for conversion.
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        for (int member = 0; member < 6; ++member) MemberShield(p, member * 32, 0, kMemberRamps[member]);
        // The position in this table is the enemy kind's number, so reordering it changes which
        // picture a kind gets.
        void (*const kinds[9])(ArtPainter&, int, int) = {Demon, Slime, Bat, Skull, FloatingEye, Ghost, Wolf, Serpent, Spider};
        for (int k = 0; k < 9; ++k) {
            // Enemies follow straight after the six members. Kind 1 is cell 7 at 224, 0, kind 2
            // wraps to cell 8 at 0, 32, and kind 8 is cell 14 at 192, 32. One cell is left in that
            // row; cell 16 would fall on the boss at 0, 64.
            const int cell = 6 + k;
            kinds[k](p, (cell % 8) * 32, (cell / 8) * 32);
        }
        Boss(p, 0, 64);
    }
    IndexedImage out = SpriteToInterface(image);
    Outline(out, kOutline);
    // The digits go on after the outline pass, straight into the indexed picture, so they get
    // neither smoothing nor an outline of their own. Member 0 shows 1.
    for (int member = 0; member < 6; ++member) DrawDigit(out, member + 1, member * 32 + 14, 12, 1, Grey(14));
    return out;
}

// The battle orders: 0 attack, 1 defend, 2 magic, 3 item, 4 flee, 5 wait,
// 6 no order, 7 the leader's order, 8 skill, 9 turn.
IndexedImage OrderSheet()
{
    QImage image = Canvas(320, 32);
    {
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        // Paints an order's round background and leaves its gold pen and gradient brush set for
        // whatever is drawn next. The ramp argument may be shifted to darken the disc: kRed gives
        // steps 1 to 5, while kRed + 2 gives 3 to 7, which sets skill apart from attack.
        auto disc = [&](int cell, int ramp) {
            QRadialGradient g(QPointF(cell * 32 + 13, 13), 16);
            g.setColorAt(0, Ui(ramp + 1));
            g.setColorAt(1, Ui(ramp + 5));
            p.setPen(QPen(Ui(kGold + 2), 1.4));
            p.setBrush(g);
            p.drawEllipse(QRectF(cell * 32 + 2.5, 2.5, 27, 27));
        };
        // Returns a double on purpose, so that sums such as ox(4) + 7 can stand in the braced
        // point lists below without a narrowing error.
        auto ox = [](int cell) { return cell * 32.0; };
        // 0 attack: a sword.
        disc(0, kRed);
        p.setPen(QPen(Ui(kGrey + 1), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(ox(0) + 9, 23), QPointF(ox(0) + 23, 8));
        p.setPen(QPen(Ui(kGold + 1), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(ox(0) + 7, 17), QPointF(ox(0) + 14, 25));
        // 1 defend: a shield.
        disc(1, kBlue);
        {
            ArtPath s;
            s.moveTo(ox(1) + 9, 8);
            s.lineTo(ox(1) + 23, 8);
            s.lineTo(ox(1) + 23, 15);
            s.quadTo(ox(1) + 22, 22, ox(1) + 16, 25);
            s.quadTo(ox(1) + 10, 22, ox(1) + 9, 15);
            s.closeSubpath();
            p.setPen(QPen(Ui(kGold + 1), 1.4));
            p.setBrush(Ui(kGrey + 2));
            p.drawPath(s);
        }
        // 2 magic: a star.
        disc(2, kViolet);
        {
            ArtPath star;
            for (int i = 0; i < 10; ++i) {
                // Ten corners, 36 degrees apart, start at -90 degrees, which is straight up
                // because y grows downwards. Even corners lie on radius 10 and odd ones on 4.5:
                // corner 0 is 16, 6.5 within the cell and corner 1 about 18.6, 12.9.
                const double a = -3.14159265 / 2 + i * 3.14159265 / 5;
                const double r = i % 2 ? 4.5 : 10;
                const QPointF pt(ox(2) + 16 + r * std::cos(a), 16.5 + r * std::sin(a));
                if (i == 0) star.moveTo(pt);
                else star.lineTo(pt);
            }
            star.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(Ui(kGold + 0));
            p.drawPath(star);
        }
        // 3 item: a potion.
        disc(3, kGreen);
        p.setPen(Qt::NoPen);
        p.setBrush(Ui(kGrey + 2));
        p.drawRect(QRectF(ox(3) + 14, 7, 4, 6));
        p.setBrush(Ui(kRed + 2));
        p.drawEllipse(QRectF(ox(3) + 9, 12, 14, 13));
        p.setBrush(Ui(kRed + 0));
        p.drawEllipse(QRectF(ox(3) + 12, 15, 4, 3));
        // 4 flee: an arrow running off to the right.
        disc(4, kGrey + 6);
        {
            const QPointF arrow[7] = {{ox(4) + 7, 13}, {ox(4) + 16, 13}, {ox(4) + 16, 8}, {ox(4) + 25, 16},
                                      {ox(4) + 16, 24}, {ox(4) + 16, 19}, {ox(4) + 7, 19}};
            // Only the brush changes here, so the arrow keeps the disc's thin gold pen as its
            // edge.
            p.setBrush(Ui(kGold + 0));
            p.drawPolygon(arrow, 7);
        }
        // 5 wait: an hourglass.
        disc(5, kTeal);
        {
            // The waist stays 2 pixels wide, from 15 to 17, so the two sides do not cross.
            const QPointF glass[6] = {{ox(5) + 10, 8}, {ox(5) + 22, 8}, {ox(5) + 17, 16},
                                      {ox(5) + 22, 24}, {ox(5) + 10, 24}, {ox(5) + 15, 16}};
            p.setPen(QPen(Ui(kParchment + 12), 1.2));
            p.setBrush(Ui(kParchment + 1));
            p.drawPolygon(glass, 6);
        }
        // 6 no order: an empty ring.
        p.setPen(QPen(Ui(kGrey + 6), 2));
        // This cell has no disc, and the brush must be cleared or the hourglass's parchment colour
        // would fill the ring.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(ox(6) + 6.5, 6.5, 19, 19));
        // 7 the leader's order: a banner.
        disc(7, kGold);
        p.setPen(QPen(Ui(kParchment + 12), 2));
        p.drawLine(QPointF(ox(7) + 10, 7), QPointF(ox(7) + 10, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(Ui(kRed + 2));
        {
            const QPointF flag[4] = {{ox(7) + 11, 8}, {ox(7) + 24, 10}, {ox(7) + 20, 14}, {ox(7) + 11, 17}};
            p.drawPolygon(flag, 4);
        }
        // 8 skill: a lightning fist of power.
        disc(8, kRed + 2);
        {
            const QPointF bolt[7] = {{ox(8) + 18, 6}, {ox(8) + 10, 17}, {ox(8) + 15, 17}, {ox(8) + 12, 26},
                                     {ox(8) + 22, 14}, {ox(8) + 17, 14}, {ox(8) + 21, 6}};
            // As with the flee arrow, the pen left by disc edges the bolt in gold.
            p.setBrush(Ui(kGold + 0));
            p.drawPolygon(bolt, 7);
        }
        // 9 turn: two arrows round a circle.
        disc(9, kBlue + 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Ui(kGrey + 1), 2.2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // two arcs cover 30 to 180 and 210 to 360 degrees, leaving two gaps of 30 degrees.
        p.drawArc(QRectF(ox(9) + 9, 9, 14, 14), 30 * 16, 150 * 16);
        p.drawArc(QRectF(ox(9) + 9, 9, 14, 14), 210 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Ui(kGrey + 1));
        {
            // The arrowheads sit where the arcs begin, at 30 degrees on the upper right and 210
            // degrees on the lower left, and partly fill the gaps.
            const QPointF a1[3] = {{ox(9) + 20, 8}, {ox(9) + 25, 12}, {ox(9) + 19, 14}};
            const QPointF a2[3] = {{ox(9) + 12, 24}, {ox(9) + 7, 20}, {ox(9) + 13, 18}};
            p.drawPolygon(a1, 3);
            p.drawPolygon(a2, 3);
        }
    }
    IndexedImage out = SpriteToInterface(image);
    Outline(out, kOutline);
    return out;
}

}  // namespace

// Builds both sheets and writes them with one shared palette, that of the battle scene, since
// their pixels are indexes and get their colours from the palette stored with them.
void WriteBattleIcons(Output& out)
{
    const Palette battle = ScenePalette(Scene::Battle);
    out.WritePicture(IDS_WP_MBICO, BattleMapSheet(), battle);
    out.WritePicture(IDS_WP_BOICO, OrderSheet(), battle);
}

}  // namespace datagen
