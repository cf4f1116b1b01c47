// The adventurers' portraits: busts of 64 x 72 pixels on a background of
// their look's colour, painted with the shared indexes only so that they look
// the same under every palette. Each of the four looks (law, chaos, good,
// evil) has four men and four women; hair, skin, eyes, beard and headgear
// make every face its own.
#include "tools/datagen/portraits.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <initializer_list>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_colour.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

// Head positions and shoulder curves below are plain pixel numbers for this canvas size, so
// changing it means redrawing them too.
constexpr int kW = 64;
constexpr int kH = 72;

enum Headgear { NoHat, Helmet, Circlet, Hood, Bandana, HornedHelm, Veil };
enum HairStyle { Short, Cropped, Long, Braided, Bald, Wild };

// Everything the painting functions need to know about one person. FaceOf and WritePortraits fill
// it by position, so the order of the fields matters.
struct Face {
    bool female;
    bool child;
    int skin;        // 0 fair, 1 tanned, 2 dark
    QColor hair;
    HairStyle style;
    QColor eyes;
    bool beard;
    bool scar;
    Headgear hat;
    QColor cloth;    // garment
    QColor trim;     // its trim
    QColor back;     // background centre
};

// A larger shade passes a larger factor to Darker: 0 gives 100, 25 gives 125. The tone picks from
// three colours and must be 0-2.
QColor Skin(int tone, int shade)
{
    static const QColor kTones[3] = {QColor(238, 200, 160), QColor(206, 156, 110), QColor(140, 96, 64)};
    return Darker(kTones[tone], 100 + shade);
}

// Fills the whole canvas, so it has to come before everything else. The light centre is at (32,
// 28.8), behind the head. The bottom corners are about 54 pixels away, just beyond the radius of
// 52, and so get the full edge colour.
void Background(ArtPainter& p, const QColor& centre)
{
    QRadialGradient g(QPointF(kW / 2.0, kH / 2.5), 52);
    g.setColorAt(0, Lighter(centre, 135));
    g.setColorAt(1, Darker(centre, 190));
    p.fillRect(QRect(0, 0, kW, kH), g);
}

void Shoulders(ArtPainter& p, const Face& f)
{
    ArtPath body;
    // A child's shoulders start 4 pixels lower, to go with the lower head that PaintFace gives it.
    const double top = f.child ? 58 : 54;
    body.moveTo(4, kH);
    body.cubicTo(4, top + 6, 14, top, 26, top - 1);
    body.lineTo(38, top - 1);
    body.cubicTo(50, top, 60, top + 6, 60, kH);
    body.closeSubpath();
    QLinearGradient g(0, top, 0, kH);
    g.setColorAt(0, Lighter(f.cloth, 125));
    g.setColorAt(1, Darker(f.cloth, 150));
    p.setPen(QPen(Darker(f.cloth, 220), 1));
    p.setBrush(g);
    p.drawPath(body);
    // The collar's trim.
    p.setPen(QPen(f.trim, 2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. From 200 over
    // 140 degrees is the lower part of the ellipse, so the collar sags.
    p.drawArc(QRectF(22, top - 7, 20, 12), 200 * 16, 140 * 16);
}

// Paints the hair that hangs behind the head, so it must run before Shoulders and Head, which
// cover its middle. Short, cropped and bald heads have none.
void HairBack(ArtPainter& p, const Face& f, const QRectF& head)
{
    if (f.style != Long && f.style != Braided && f.style != Wild) return;
    p.setPen(Qt::NoPen);
    p.setBrush(Darker(f.hair, 120));
    ArtPath back;
    // With a man's head ending at 45, wild hair reaches 47 and long or braided hair 57, where the
    // shoulders cover its lower end.
    const double bottom = f.style == Wild ? head.bottom() + 2 : head.bottom() + 12;
    back.moveTo(head.left() - 4, head.center().y());
    back.cubicTo(head.left() - 6, bottom - 6, head.left() - 2, bottom, head.left() + 6, bottom);
    back.lineTo(head.right() - 6, bottom);
    back.cubicTo(head.right() + 2, bottom, head.right() + 6, bottom - 6, head.right() + 4, head.center().y());
    // The widened ellipse starts its arc at the very point the path has reached on the right,
    // passes over the crown and ends at the starting point on the left, so the outline closes
    // without an extra line.
    back.arcTo(head.adjusted(-4, -4, 4, 4), 0, 180);
    p.drawPath(back);
    if (f.style == Braided) {
        p.setBrush(f.hair);
        // Four discs of radius 3 set 5 pixels apart overlap into one plait down the right side.
        for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(head.right() + 2, head.center().y() + 6 + i * 5), 3, 3);
    }
}

// Works from back to front: the face comes last and hides the upper half of the neck and the inner
// part of the ears.
void Head(ArtPainter& p, const Face& f, const QRectF& head)
{
    const QColor skin = Skin(f.skin, 0);
    // The neck, shaded under the jaw.
    p.setPen(Qt::NoPen);
    p.setBrush(Skin(f.skin, 25));
    p.drawRect(QRectF(head.center().x() - 6, head.bottom() - 6, 12, 12));
    // The ears.
    p.setBrush(Skin(f.skin, 10));
    p.drawEllipse(QPointF(head.left() + 1, head.center().y() + 2), 3, 4);
    p.drawEllipse(QPointF(head.right() - 1, head.center().y() + 2), 3, 4);
    // The face, lit from the upper left.
    QRadialGradient g(QPointF(head.center().x() - 4, head.center().y() - 4), head.width());
    // The gradient is centred 4 pixels left of and above the middle, which leaves the lower right
    // edge the darkest.
    g.setColorAt(0, Lighter(skin, 110));
    g.setColorAt(1, Skin(f.skin, 30));
    p.setBrush(g);
    p.setPen(QPen(Skin(f.skin, 80), 1));
    p.drawEllipse(head);
}

// Places everything relative to cx, eyeY and gap, so moving the eyes moves the whole face with
// them. A child's eyes sit 2 pixels lower, slightly closer together and larger. Scar and beard
// come last because they cross features painted earlier.
void Features(ArtPainter& p, const Face& f, const QRectF& head)
{
    const double cx = head.center().x();
    const double eyeY = head.center().y() + (f.child ? 2 : 0);
    const double gap = f.child ? 6 : 6.5;
    // The brows.
    p.setPen(QPen(Darker(f.hair, 160), f.female || f.child ? 1 : 1.6));
    // Women's brows are level at 4.5 above the eyes; the others drop half a pixel towards the
    // outer end.
    p.drawLine(QPointF(cx - gap - 3, eyeY - 4 - (f.female ? 0.5 : 0)), QPointF(cx - gap + 3, eyeY - 4.5));
    p.drawLine(QPointF(cx + gap - 3, eyeY - 4.5), QPointF(cx + gap + 3, eyeY - 4 - (f.female ? 0.5 : 0)));
    // The eyes: white, the iris and a glint.
    const double r = f.child ? 2.6 : 2.2;
    for (double x : {cx - gap, cx + gap}) {
        // The pen must be cleared for each eye, because a woman's lash line sets one and the
        // second eye would otherwise get an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 248, 240));
        // For an adult r is 2.2: the white measures 3.0 by 1.76 from its centre, the iris 1.54 by
        // 1.65, and the dark dot on top 0.7.
        p.drawEllipse(QPointF(x, eyeY), r + 0.8, r * 0.8);
        p.setBrush(f.eyes);
        p.drawEllipse(QPointF(x, eyeY), r * 0.7, r * 0.75);
        p.setBrush(QColor(20, 14, 10));
        p.drawEllipse(QPointF(x, eyeY), 0.7, 0.7);
        if (f.female) {
            p.setPen(QPen(QColor(30, 20, 16), 1));
            p.drawLine(QPointF(x - r - 1, eyeY - 1.4), QPointF(x + r + 1, eyeY - 1.6));
        }
    }
    // The nose and the mouth.
    p.setPen(QPen(Skin(f.skin, 70), 1));
    p.drawLine(QPointF(cx, eyeY + 2), QPointF(cx - 1, eyeY + 7));
    p.drawLine(QPointF(cx - 1, eyeY + 7), QPointF(cx + 1.5, eyeY + 7.5));
    // The mouth hangs from the eye line, 11 pixels down for adults and 10 for children.
    const double mouthY = eyeY + (f.child ? 10 : 11);
    p.setPen(QPen(f.female ? QColor(170, 60, 60) : Skin(f.skin, 90), f.female ? 1.5 : 1));
    // The same lower arc as the collar, here 8 pixels wide, turns the mouth up at its ends.
    p.drawArc(QRectF(cx - 4, mouthY - 3, 8, 4), 200 * 16, 140 * 16);
    if (f.female || f.child) {
        p.setPen(Qt::NoPen);
        // An alpha of 90 out of 255 lets the skin show through the blush.
        p.setBrush(QColor(230, 130, 120, 90));
        p.drawEllipse(QPointF(cx - gap - 2, eyeY + 6), 2.5, 1.6);
        p.drawEllipse(QPointF(cx + gap + 2, eyeY + 6), 2.5, 1.6);
    }
    if (f.scar) {
        p.setPen(QPen(QColor(150, 60, 50), 1));
        // Runs from above the eye on the picture's right to below it, crossing the eye, so it has
        // to follow the eyes.
        p.drawLine(QPointF(cx + gap - 2, eyeY - 7), QPointF(cx + gap + 3, eyeY + 5));
    }
    if (f.beard) {
        ArtPath beard;
        beard.moveTo(head.left() + 2, head.center().y() + 2);
        // The curve only goes three quarters of the way to its control points. On a man's head,
        // from 31 towards 51, it bottoms out at 46, one pixel below the chin.
        beard.cubicTo(head.left() + 2, head.bottom() + 6, head.right() - 2, head.bottom() + 6, head.right() - 2,
                      head.center().y() + 2);
        beard.lineTo(head.right() - 5, head.center().y() + 5);
        beard.cubicTo(cx + 6, mouthY - 4, cx - 6, mouthY - 4, head.left() + 5, head.center().y() + 5);
        beard.closeSubpath();
        p.setPen(QPen(Darker(f.hair, 150), 1));
        p.setBrush(f.hair);
        p.drawPath(beard);
        // The beard has just covered the mouth, so a plain line puts it back on top.
        p.setPen(QPen(Skin(f.skin, 90), 1));
        p.drawLine(QPointF(cx - 3, mouthY), QPointF(cx + 3, mouthY));
    }
}

void HairFront(ArtPainter& p, const Face& f, const QRectF& head)
{
    // A bald head gets a single stroke across the forehead, from 150 degrees clockwise to 30, and
    // no cap of hair.
    if (f.style == Bald) {
        p.setPen(QPen(Darker(f.hair, 130), 1.5));
        p.drawArc(head.adjusted(0, 4, 0, 0), 150 * 16, -120 * 16);
        return;
    }
    ArtPath cap;
    // The crown is 2 pixels wider than the head on both sides and 3 higher, so the hair stands out
    // around the skull.
    const QRectF crown = head.adjusted(-2, -3, 2, 0);
    cap.moveTo(crown.left(), crown.center().y() + (f.style == Cropped ? -4 : 2));
    // A negative sweep runs clockwise, from the left side over the top to the right.
    cap.arcTo(crown, 180, -180);
    cap.lineTo(crown.right(), crown.center().y() + (f.style == Cropped ? -4 : 2));
    // The fringe: a few locks over the brow.
    const double browY = head.top() + head.height() * (f.style == Cropped ? 0.22 : 0.3);
    const int locks = f.style == Wild ? 6 : 4;
    // Counts down because the path now stands at the right edge: the locks lead back to the left,
    // where the outline began. With four locks the points lie at -1, +2, -1, +2, -1 around the
    // brow line, which makes the zigzag. Wild hair has six locks, hanging 3 pixels lower.
    for (int i = locks; i >= 0; --i) {
        const double x = crown.left() + (crown.width() * i) / locks;
        const double y = browY + ((i % 2) ? 2 : -1) + (f.style == Wild ? 3 : 0);
        cap.lineTo(x, y);
    }
    cap.closeSubpath();
    QLinearGradient g(0, crown.top(), 0, browY);
    g.setColorAt(0, Lighter(f.hair, 140));
    g.setColorAt(1, f.hair);
    p.setPen(QPen(Darker(f.hair, 170), 1));
    p.setBrush(g);
    p.drawPath(cap);
}

// Runs last, so headgear lies over hair and face. Pen and brush still hold whatever was painted
// before, hence the cases with headgear set the ones they use.
void Hat(ArtPainter& p, const Face& f, const QRectF& head)
{
    const double cx = head.center().x();
    switch (f.hat) {
    case Helmet: {
        ArtPath helm;
        helm.moveTo(head.left() - 3, head.center().y() - 1);
        helm.arcTo(head.adjusted(-3, -5, 3, 0), 180, -180);
        helm.lineTo(head.right() + 3, head.center().y() - 1);
        helm.closeSubpath();
        QLinearGradient g(head.left(), 0, head.right(), 0);
        g.setColorAt(0, QColor(220, 224, 232));
        g.setColorAt(1, QColor(96, 100, 116));
        p.setPen(QPen(QColor(50, 50, 60), 1));
        p.setBrush(g);
        p.drawPath(helm);
        p.setBrush(f.trim);
        // The nose guard starts 5 pixels above the head and ends 2 above its middle: for a man's
        // head, from 8 to 27, with the eyes at 29.
        p.drawRect(QRectF(cx - 1.5, head.top() - 5, 3, head.height() * 0.5 + 3));
        break;
    }
    case HornedHelm: {
        p.setPen(QPen(QColor(40, 30, 30), 1));
        p.setBrush(QColor(220, 210, 190));
        ArtPath horn;
        horn.moveTo(head.left(), head.top() + 8);
        horn.quadTo(head.left() - 10, head.top() - 2, head.left() - 6, head.top() - 10);
        horn.quadTo(head.left() - 2, head.top() + 2, head.left() + 6, head.top() + 4);
        horn.closeSubpath();
        p.drawPath(horn);
        // Mirrors the left horn about the middle of the head. The scaling applies to the points
        // first, so x becomes 2 * cx - x; with cx 32, the edge at 19 lands at 45.
        p.drawPath(horn.Mapped(QTransform().translate(2 * cx, 0).scale(-1, 1)));
        ArtPath helm;
        helm.moveTo(head.left() - 2, head.center().y() - 2);
        helm.arcTo(head.adjusted(-2, -4, 2, 0), 180, -180);
        helm.closeSubpath();
        // The dome is painted after the horns and hides their roots.
        p.setBrush(QColor(60, 50, 64));
        p.drawPath(helm);
        break;
    }
    case Circlet:
        p.setPen(QPen(QColor(230, 190, 60), 1.5));
        p.drawArc(head.adjusted(1, 4, -1, 4), 20 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(f.trim);
        // The band's highest point is 4 pixels below the top of the head, so the jewel, centred at
        // 5, sits on it.
        p.drawEllipse(QPointF(cx, head.top() + 5), 2, 2);
        break;
    case Hood:
    case Veil: {
        ArtPath hood;
        const QRectF outer = head.adjusted(-7, -7, 7, 10);
        hood.addEllipse(outer);
        ArtPath opening;
        // The opening is cut out of the hood before painting, since the face is already there and
        // a full ellipse would cover it. The veil's opening starts 2 pixels higher than the
        // hood's, and the veil takes the trim colour where the hood takes the cloth.
        opening.addEllipse(head.adjusted(1, f.hat == Veil ? 3 : 5, -1, 4));
        p.setPen(QPen(Darker(f.cloth, 200), 1));
        QRadialGradient g(QPointF(cx - 5, head.top()), outer.width());
        g.setColorAt(0, Lighter((f.hat == Veil ? f.trim : f.cloth), 130));
        g.setColorAt(1, Darker((f.hat == Veil ? f.trim : f.cloth), 160));
        p.setBrush(g);
        p.drawPath(hood.subtracted(opening));
        break;
    }
    case Bandana:
        p.setPen(QPen(Darker(f.trim, 160), 1));
        p.setBrush(f.trim);
        // A chord closes the arc with a straight line, which forms the lower edge across the
        // forehead. The small ellipse after it is the knot.
        p.drawChord(head.adjusted(-1, -2, 1, 6), 15 * 16, 150 * 16);
        p.drawEllipse(QPointF(head.right() + 2, head.top() + 12), 2.5, 2);
        break;
    case NoHat:
        break;
    }
}

QImage PaintFace(const Face& f)
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Background(p, f.back);
    // The functions below share this rectangle, which keeps hair, features and headgear aligned.
    // The child test comes first, so boys and girls have the same head.
    const QRectF head = f.child ? QRectF(19, 19, 26, 30) : f.female ? QRectF(20, 14, 24, 31) : QRectF(19, 13, 26, 32);
    // The order is from back to front: hair behind, shoulders, head, features, front hair,
    // headgear. Swapping steps would put hair over the hat or shoulders over the plait's hair in
    // front.
    HairBack(p, f, head);
    Shoulders(p, f);
    Head(p, f, head);
    Features(p, f, head);
    // A hood or veil encloses the forehead, so the fringe is left out there; long hair behind the
    // head is still painted.
    if (f.hat != Hood && f.hat != Veil) HairFront(p, f, head);
    Hat(p, f, head);
    return image;
}

// The looks' colours: background, garment and trim.
struct Look {
    QColor back;
    QColor cloth;
    QColor trim;
};
// Indexed by symbol / 8, so the order has to match the groups of eight rows in FaceOf.
const Look kLooks[4] = {
    {QColor(70, 96, 150), QColor(60, 80, 150), QColor(230, 200, 90)},   // law: blue and gold
    {QColor(150, 60, 50), QColor(150, 40, 36), QColor(40, 36, 36)},     // chaos: red and black
    {QColor(90, 140, 80), QColor(232, 226, 206), QColor(70, 130, 70)},  // good: white and green
    {QColor(80, 50, 110), QColor(50, 36, 60), QColor(160, 60, 170)},    // evil: dark violet
};

const QColor cBlack(36, 30, 28), cBrown(110, 66, 34), cChestnut(150, 76, 40), cBlond(226, 190, 110),
    cRed(186, 70, 40), cGrey(168, 168, 164), cWhite(232, 230, 222), cBlue(60, 90, 170), cGreen(60, 130, 80),
    cHazel(120, 90, 40), cViolet(130, 60, 150), cAmber(200, 140, 30);

// The eight faces of a look: four men then four women, each unlike the rest.
Face FaceOf(int symbol)
{
    struct Row {
        bool female;
        int skin;
        QColor hair;
        HairStyle style;
        QColor eyes;
        bool beard;
        bool scar;
        Headgear hat;
    };
    // Built on the first call rather than at program start, when the colour constants it copies
    // might not be ready. The row number is the symbol, so moving a row gives its face to another
    // portrait.
    static const Row kRows[32] = {
        // law
        {false, 0, cBrown, Short, cBlue, false, false, Helmet},
        {false, 1, cBlack, Cropped, cHazel, true, false, NoHat},
        {false, 0, cGrey, Short, cBlue, true, false, Circlet},
        {false, 2, cBlack, Bald, cHazel, false, true, NoHat},
        {true, 0, cBlond, Long, cBlue, false, false, Circlet},
        {true, 1, cChestnut, Braided, cGreen, false, false, NoHat},
        {true, 0, cBlack, Cropped, cHazel, false, false, Helmet},
        {true, 2, cBlack, Long, cAmber, false, false, NoHat},
        // chaos
        {false, 1, cRed, Wild, cGreen, false, true, NoHat},
        {false, 0, cBlack, Short, cAmber, true, false, Bandana},
        {false, 2, cBlack, Cropped, cHazel, false, false, NoHat},
        {false, 1, cBlond, Wild, cBlue, true, false, NoHat},
        {true, 1, cRed, Wild, cAmber, false, false, NoHat},
        {true, 0, cBlack, Long, cViolet, false, false, Bandana},
        {true, 2, cChestnut, Braided, cHazel, false, true, NoHat},
        {true, 0, cBlond, Cropped, cGreen, false, false, Bandana},
        // good
        {false, 0, cBlond, Short, cBlue, false, false, NoHat},
        {false, 1, cWhite, Bald, cHazel, true, false, NoHat},
        {false, 0, cChestnut, Cropped, cGreen, false, false, Hood},
        {false, 2, cGrey, Short, cHazel, true, false, Circlet},
        {true, 0, cBlond, Braided, cBlue, false, false, NoHat},
        {true, 1, cBrown, Long, cGreen, false, false, Veil},
        {true, 0, cWhite, Long, cBlue, false, false, Circlet},
        {true, 2, cBlack, Braided, cHazel, false, false, NoHat},
        // evil
        {false, 1, cBlack, Short, cAmber, false, true, HornedHelm},
        {false, 0, cWhite, Long, cViolet, false, false, NoHat},
        {false, 2, cBlack, Bald, cAmber, true, false, NoHat},
        {false, 0, cRed, Short, cHazel, true, false, Hood},
        {true, 0, cBlack, Long, cViolet, false, false, Circlet},
        {true, 1, cWhite, Wild, cAmber, false, false, NoHat},
        {true, 0, cRed, Long, cGreen, false, false, Veil},
        {true, 2, cBlack, Cropped, cAmber, false, true, HornedHelm},
    };
    const Row& r = kRows[symbol];
    // Symbol 13 is row 13, the second woman of chaos, with look 13 / 8 = 1. The symbol must be
    // 0-31, as neither table is checked.
    const Look& look = kLooks[symbol / 8];
    return Face{r.female, false, r.skin, r.hair, r.style, r.eyes, r.beard, r.scar, r.hat,
                look.cloth, look.trim, look.back};
}

QImage PaintDead()
{
    QImage image = Canvas(kW, kH);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Background(p, QColor(70, 72, 84));
    // A grave on a mound, under a pale moon.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 226, 214));
    p.drawEllipse(QPointF(50, 14), 6, 6);
    p.setBrush(Darker(QColor(70, 72, 84), 120));
    // A slightly smaller disc in a background shade, shifted 3 right and 2 up, bites into the moon
    // and leaves a crescent.
    p.drawEllipse(QPointF(53, 12), 5, 5);
    p.setBrush(QColor(60, 80, 50));
    // The ellipse reaches down to 82, so the canvas edge at 72 cuts it and only the top of the
    // mound shows.
    p.drawEllipse(QRectF(4, 58, 56, 24));
    ArtPath stone;
    stone.moveTo(18, 64);
    stone.lineTo(18, 34);
    // The arc's box has its middle at 34, where the left side ends, so the rounded top joins both
    // sides without a step.
    stone.arcTo(QRectF(18, 22, 28, 24), 180, -180);
    stone.lineTo(46, 64);
    stone.closeSubpath();
    QLinearGradient g(18, 0, 46, 0);
    g.setColorAt(0, QColor(190, 190, 186));
    g.setColorAt(1, QColor(96, 96, 100));
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(g);
    p.drawPath(stone);
    p.setPen(QPen(QColor(60, 60, 66), 2));
    p.drawLine(QPointF(32, 32), QPointF(32, 54));
    p.drawLine(QPointF(25, 39), QPointF(39, 39));
    // A candle at its foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 230, 200));
    p.drawRect(QRectF(48, 56, 4, 8));
    p.setBrush(QColor(250, 200, 60));
    // The flame ends at 55.6, just above the candle's top at 56.
    p.drawEllipse(QPointF(50, 53), 1.6, 2.6);
    return image;
}

}  // namespace

void WritePortraits(Output& out)
{
    const Palette city = ScenePalette(Scene::City);
    // The string ids of the 32 portraits must be consecutive, in the row order of FaceOf. A
    // picture that fails doesn't stop the loop; the failure is kept in out.
    for (int symbol = 0; symbol < 32; ++symbol)
        out.WritePicture(IDS_WP_PORTRAIT + symbol, ToInterface(PaintFace(FaceOf(symbol)), 4), city);
    // The second value marks a child, which changes head, shoulders and features. The two children
    // bring their own three colours instead of a look's, in the order garment, trim, background.
    const Face boy{false, true, 0, cBrown, Short, cBlue, false, false, NoHat,
                   QColor(90, 120, 70), QColor(200, 170, 90), QColor(120, 150, 190)};
    const Face girl{true, true, 0, cBlond, Braided, cGreen, false, false, NoHat,
                    QColor(180, 90, 110), QColor(240, 220, 200), QColor(200, 150, 170)};
    out.WritePicture(IDS_WP_CCM, ToInterface(PaintFace(boy), 4), city);
    out.WritePicture(IDS_WP_CCW, ToInterface(PaintFace(girl), 4), city);
    out.WritePicture(IDS_WP_CDIE, ToInterface(PaintDead(), 4), city);
}

}  // namespace datagen
