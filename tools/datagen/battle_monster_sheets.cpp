// A battle sheet for every monster record of a set (the four sets share
// them by index): four frames (stance, wind-up, blow, recoil) of a figure
// in a body plan, coloured as the monster. Common monsters stand in 96 x 144
// frames (6 x 2, frames 4-11 repeat the stance); the great ones stand in
// 288 x 216 frames (4 x 1) with their feet 48 pixels below the slot's, so
// that in the centre cell the whole frame lies inside the scene.
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "resources/data_file_ids.h"
#include "resources/monster_table.h"
#include "tools/datagen/art_colour.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/battle_art.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

// The plan alone picks the drawing routine, but the frame width picks the painter: PaintLarge
// knows Dragon, Demon, Fox and Hydra and draws whatever else it gets as a Colossus, while
// PaintSmall draws a plan without a case of its own as a humanoid. A monster's plan in kLooks must
// therefore suit the size of its sheet.
enum Plan {
    Wisp,       // a floating flame or spirit orb
    Rodent,     // a small beast low on the ground
    Bat,        // wings spread, floating
    Slime,      // a blob
    Beast,      // four legs
    Bear,       // heavy on four legs, rearing up to strike
    Goblin,     // a small humanoid
    Shambler,   // a bent humanoid: the dead
    Skeleton,
    Spider,     // many legs: spiders, ants, scorpions, beetles, mantises
    Serpent,    // a coiled body: snakes, worms
    Plant,
    Ghost,      // a floating sheet
    Knight,     // an armoured humanoid
    Caster,     // a robed humanoid
    Giant,      // a huge humanoid: ogres, trolls, giants, golems
    Winged,     // a humanoid with wings: harpies, gargoyles, demons, birdmen
    Drake,      // a winged beast: wyverns, griffons, chimeras
    Chest,
    Dragon,     // the great ones
    Demon,
    Fox,
    Hydra,
    Colossus,
};

// The colours of one monster, written as 0xRRGGBB. The body colour also yields the outlines and
// shades through Darker and Lighter; the accent goes to eyes, belts, bellies, claws or glows, as
// the plan decides.
struct Look {
    Plan plan;
    QRgb body;
    QRgb accent;
};

// By record index (the sheet 4300 + index).
const Look kLooks[128] = {
    {Wisp, 0x80c0ff, 0xffffff},    {Rodent, 0x8a7868, 0xe0a0a0}, {Bat, 0x5a4a60, 0xc04040},    {Slime, 0x50b0f0, 0xffffff},
    {Beast, 0x9a7a50, 0xf0e0c0},   {Goblin, 0x6a9a40, 0x8a5a30}, {Beast, 0x7a6a50, 0xe0d0b0}, {Spider, 0x3a3030, 0xd04040},
    {Goblin, 0xa07040, 0x606070},  {Winged, 0x8a3030, 0xffd040}, {Goblin, 0xa03030, 0xffd040}, {Winged, 0x403050, 0xff4080},
    {Beast, 0x6a4a3a, 0xf0e0c0},   {Beast, 0x8a8a90, 0xe0e0e0},  {Bear, 0x6a4a30, 0xc0a080},  {Giant, 0xb09060, 0x6a5a3a},
    {Giant, 0x9a9a70, 0x4a3a2a}, {Giant, 0x6a8a60, 0x4a3a2a}, {Giant, 0xb08a60, 0x6a4a30}, {Skeleton, 0xe8e0c8, 0x605040},
    {Shambler, 0x8a9a90, 0x403830},   {Skeleton, 0xd8d0c0, 0x8a8a90},  {Shambler, 0xd8d0b0, 0x8a8070}, {Wisp, 0xf0d0ff, 0xffffff},
    {Wisp, 0xff8040, 0xffe080},  {Ghost, 0x80b0f0, 0x3060a0}, {Caster, 0x4a3a5a, 0xc0c0d0},  {Ghost, 0xc0f0d0, 0x60a080},
    {Ghost, 0x9a8a70, 0x5a4a30},   {Plant, 0x4a9a40, 0xe0e060}, {Ghost, 0xe0f0ff, 0x80a0c0},   {Beast, 0x9a8a70, 0x5a5040},
    {Knight, 0x8090b0, 0x80ffb0},  {Drake, 0xc09a50, 0xf0f0f0},  {Drake, 0x5a7a40, 0xc0a040},   {Drake, 0x7a9a50, 0xe0c060},
    {Caster, 0x3a3040, 0xa0ff80},  {Beast, 0x3a2a2a, 0xff6020},  {Serpent, 0xc09080, 0x8a5040}, {Serpent, 0x60a070, 0xe0b090},
    {Beast, 0x8a9a70, 0xd0c060},   {Beast, 0xa0c8e8, 0xffffff},  {Beast, 0xc05030, 0xffc040},   {Serpent, 0x3a7a60, 0xe0d080},
    {Beast, 0x302838, 0x8060a0},   {Knight, 0x7a2020, 0x303030}, {Giant, 0x8a8a90, 0x40c0ff},  {Knight, 0x404048, 0xa0ff80},
    {Wisp, 0x70d0ff, 0xffffff},   {Knight, 0x4a60a0, 0xd0b060}, {Knight, 0x8a6a40, 0x9a9aa0},  {Caster, 0x4060c0, 0xf0d080},
    {Caster, 0xe0e0d0, 0x60a060},  {Goblin, 0x4a4a50, 0xa08060}, {Knight, 0x6a5a4a, 0x9a9aa0},  {Goblin, 0x303038, 0xa0a0a0},
    {Goblin, 0x8a2a2a, 0x303030},  {Knight, 0x5a5a5a, 0x8a8a90}, {Goblin, 0x3a3a5a, 0xc0c0d0},  {Goblin, 0x6a5030, 0x505058},
    {Goblin, 0xc0a070, 0x8a5a30},  {Goblin, 0x4a6a30, 0x6a4a2a}, {Knight, 0x5a4a60, 0xc04040},  {Goblin, 0x6a6050, 0x403830},
    {Winged, 0x8a8a88, 0x505058}, {Giant, 0xb08040, 0x604020},  {Knight, 0xa08a60, 0x604a30},     {Giant, 0xa07a50, 0x5a3a20},
    {Caster, 0xa08060, 0x8040a0},  {Shambler, 0x4a6a40, 0x303a20}, {Ghost, 0x7aaa40, 0xe0c040}, {Spider, 0x6aa040, 0x3a6020},
    {Serpent, 0x3a70a0, 0xe0f0ff}, {Winged, 0xd0b060, 0x8a6040}, {Caster, 0x2a2030, 0xd02040},  {Slime, 0x8a4060, 0xfff080},
    {Goblin, 0x8a6a50, 0xd04040},   {Spider, 0x3a4a6a, 0xa0b0c0}, {Beast, 0xd04020, 0xffc040},   {Beast, 0xc0d8f0, 0x6080c0},
    {Dragon, 0x3a2a4a, 0xff4040},  {Drake, 0x2a5a8a, 0xc0e0ff}, {Drake, 0xc03020, 0xffa020},   {Beast, 0x302030, 0xff4020},
    {Caster, 0x3a1a4a, 0xe060e0},  {Spider, 0x303030, 0xd0a040}, {Caster, 0x6a4a6a, 0xd0a0ff}, {Beast, 0x9a8a70, 0x5a5040},
    {Demon, 0x5a1a1a, 0xffa020},   {Wisp, 0xff8020, 0xffff80},   {Wisp, 0x3080ff, 0xc0ffff},     {Ghost, 0x6a6a80, 0x302040},
    {Wisp, 0xa08040, 0xe0c080},    {Serpent, 0x201830, 0xff40a0},  {Knight, 0x3a3a3a, 0xd04040},   {Winged, 0xc03030, 0xf0e0c0},
    {Fox, 0xf0d8a0, 0xffffff},     {Knight, 0x4a4a6a, 0xe0e0ff}, {Ghost, 0xe8f0ff, 0x80b0e0},    {Spider, 0x5a4030, 0xd0c090},
    {Goblin, 0x5a8a50, 0xd0d060},  {Beast, 0xe0e040, 0x4040a0},  {Giant, 0x6a3a2a, 0xe0e0d0},    {Serpent, 0x6a7a4a, 0xd0c080},
    {Hydra, 0x4a6a3a, 0xe04040},   {Shambler, 0x8a7a90, 0x4a3a4a}, {Knight, 0x202028, 0xa020a0},  {Caster, 0x202028, 0x8040e0},
    {Caster, 0x303040, 0xd0d0e0},  {Goblin, 0x202028, 0x9a9aa0}, {Colossus, 0xe0d8c0, 0xf0c040}, {Ghost, 0x101018, 0xd0d0d0},
    {Colossus, 0xf0f0ff, 0xffe080}, {Demon, 0x4a4a8a, 0xffe060}, {Dragon, 0x2a6a4a, 0xf0e060},   {Colossus, 0xb08a50, 0xffd0a0},
    {Demon, 0x8a2a6a, 0x60ffe0},   {Demon, 0x1a1a2a, 0xa040ff},  {Colossus, 0x4a3a3a, 0xff6020}, {Demon, 0x2a2a2a, 0xff2020},
    {Goblin, 0x503060, 0xe0a0ff},  {Wisp, 0xff6030, 0xffe0a0},   {Wisp, 0x4060ff, 0xe0f0ff},     {Wisp, 0x60d060, 0xf0fff0},
    {Wisp, 0xb08040, 0xf0d090},    {Chest, 0x8a5a2a, 0xe0c040},  {Slime, 0xe0c030, 0xffffc0},    {Ghost, 0xc0a0e0, 0xffffff},
};

// The QColor constructor for a QRgb ignores the alpha byte, so the table's six-digit values come
// out opaque. Where a figure needs to be translucent, the painter builds a new colour with its own
// alpha.
QColor C(QRgb rgb) { return QColor(rgb); }

// Frame pose: 0 stance, 1 wind-up, 2 blow, 3 recoil.
struct Motion {
    // Offsets in design pixels. A positive lean or reach goes towards the opponent, and a negative
    // rise goes up because y grows downwards. PaintSmall adds lean and reach since it faces right;
    // PaintLarge subtracts them since it faces left.
    double lean, rise, reach;
};
// The index isn't checked, so the frame must be 0 to 3; WriteBattleMonsters passes the remainder
// by 4 to both painters.
Motion MotionOf(int frame)
{
    // The wind-up draws back by 4, the blow lunges 7 with a further reach of 10, and the recoil
    // falls back by 6. Only the wind-up has a rise, so floating figures lift just before they
    // strike.
    static const Motion kMotions[4] = {{0, 0, 0}, {-4, -2, -4}, {7, 0, 10}, {-6, 0, -2}};
    return kMotions[frame];
}

// Draws the front eye at the given point and a smaller one 2.4 sizes to its left, which suits a
// head facing right: size 1.5 puts the second eye 3.6 pixels back. It leaves the painter without a
// pen and with the eye colour as brush, so a caller that draws on must set both again.
void Eyes(ArtPainter& p, QPointF at, double size, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, size, size * 0.8);
    p.drawEllipse(at + QPointF(-size * 2.4, 0), size * 0.8, size * 0.7);
}

// A bear: on all fours, a heavy body under a shoulder hump, a broad head
// with round ears and a short pale muzzle; it rears up on its hind legs to
// wind up and falls forward with a swipe of its claws.
void PaintBear(ArtPainter& p, const Look& look, int frame)
{
    // The tone called far is for the limbs on the far side, which are drawn before the trunk so
    // that it covers their upper ends.
    const QColor body = C(look.body), muzzle = C(look.accent), dark = Darker(body, 170), far = Darker(body, 135);
    const QColor claw(236, 228, 210);
    const double foot = 138;
    const QPen outline(dark, 1.2);
    // A limb is two strokes on the same line, the dark one 2 wider, which leaves an edge of 1
    // pixel all round. The round caps reach past the end point, so legs stop at foot - 3. The pen
    // is left in the limb's colour and width, hence the outline pen is set again before the next
    // shape.
    auto limb = [&](const QColor& colour, QPointF from, QPointF to, double width) {
        p.setPen(QPen(dark, width + 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    };
    // Three parallel strokes 2.5 pixels apart, each running from its root by (dx, dy), so the same
    // helper serves paws on the ground, raised and striking.
    auto claws = [&](QPointF at, double dx, double dy) {
        p.setPen(QPen(claw, 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int k = -1; k <= 1; ++k) p.drawLine(at + QPointF(k * 2.5, 0), at + QPointF(k * 2.5 + dx, dy));
    };
    // The head facing right at the point, tilted by the angle; the mouth
    // open in the blow.
    auto head = [&](QPointF at, double angle, bool open) {
        // The head is drawn round its own origin. The shift and turn add to whatever transform is
        // in force, so on a reared bear the head also turns with the trunk: 28 and 4 degrees make
        // 32 in the blow. A positive angle tips the muzzle down.
        p.save();
        p.translate(at);
        p.rotate(angle);
        p.setPen(outline);
        p.setBrush(body);
        // The ears come before the skull, which then covers their lower halves.
        for (double ex : {-7.0, 2.0}) p.drawEllipse(QPointF(ex, -10), 4.5, 4.5);
        p.setBrush(Darker(muzzle, 115));
        for (double ex : {-7.0, 2.0}) p.drawEllipse(QPointF(ex, -10), 2, 2);
        p.setBrush(body);
        p.drawEllipse(QPointF(0, 0), 12, 10.5);
        // The open mouth is painted before the muzzle, whose lower edge then overlaps it; the
        // muzzle itself moves up from 1.5 to -1 to make room.
        if (open) {
            p.setBrush(QColor(150, 30, 30));
            p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(20, 2), QPointF(16, 9)}));
            p.setPen(QPen(claw, 1.2));
            p.drawLine(QPointF(12, 2), QPointF(13, 4.5));
            // The tooth changed the pen, and the muzzle below needs the outline again.
            p.setPen(outline);
        }
        p.setBrush(muzzle);
        p.drawEllipse(QPointF(12, open ? -1 : 1.5), 9, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 20, 20));
        p.drawEllipse(QPointF(20, open ? -2.5 : 0), 3, 2.4);
        p.drawEllipse(QPointF(3, -3), 1.7, 1.9);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(3.5, -3.6), 0.6, 0.6);
        p.restore();
    };
    if (frame == 0 || frame == 3) {
        // On all fours; the recoil rocks back on the haunches.
        const double back = frame == 3 ? -4 : 0;
        // The bear does not use MotionOf: its poses are set here, with the trunk centred near x =
        // 44 in the stance and 40 in the recoil, and y 30 above the feet.
        const double x = 44 + back, y = foot - 30;
        limb(far, QPointF(x - 20, y + 4), QPointF(x - 16, foot - 3), 9);
        limb(far, QPointF(x + 16, y + 4), QPointF(x + 20, foot - 3), 9);
        ArtPath trunk;
        trunk.addEllipse(QPointF(x - 4, y), 30, 17);
        ArtPath hump;
        hump.addEllipse(QPointF(x + 10, y - 7), 17, 15);
        p.setPen(outline);
        p.setBrush(body);
        // Uniting the two ellipses gives a single outline; drawn one after the other, the hump's
        // edge would cut across the back.
        p.drawPath(trunk.united(hump));
        p.setPen(QPen(Lighter(body, 125), 1.4));
        // Strokes of lighter fur along the back, 9 pixels apart. The fourth lies on the hump, so
        // it is raised by 7 to follow the higher contour.
        for (int k = 0; k < 4; ++k) p.drawLine(QPointF(x - 20 + k * 9, y - 13 + (k == 3 ? -7 : 0)), QPointF(x - 15 + k * 9, y - 15 + (k == 3 ? -7 : 0)));
        // The near legs follow the trunk so that they lie over it, unlike the two far ones above.
        limb(body, QPointF(x - 24, y + 6), QPointF(x - 22, foot - 3), 10);
        limb(body, QPointF(x + 12, y + 6), QPointF(x + 14, foot - 3), 10);
        claws(QPointF(x - 19, foot - 2), 2.5, 2);
        claws(QPointF(x + 17, foot - 2), 2.5, 2);
        p.setPen(outline);
        p.setBrush(body);
        p.drawEllipse(QPointF(x - 33, y - 6), 3.5, 3);  // the stub of a tail
        head(QPointF(x + 30, y - 2 + (frame == 3 ? -4 : 0)), frame == 3 ? -12 : 6, false);
        // The poses on all fours end here; the rest of the function runs for frames 1 and 2 alone.
        return;
    }
    // Reared up: the wind-up stands tall with its forepaws raised, the
    // blow leans forward and swipes down.
    const bool blow = frame == 2;
    // The hip is the pivot of the reared pose. The hind legs are drawn outside the rotation, so
    // the feet stay planted while the trunk swings.
    const QPointF hip(40, foot - 26);
    limb(far, hip + QPointF(4, 0), QPointF(48, foot - 3), 10);
    p.save();
    p.translate(hip);
    // From here to the restore, coordinates are relative to the hip and turn with the trunk. A
    // positive angle is clockwise, so 28 throws the upright trunk forward to the right and -4 tips
    // it slightly back.
    p.rotate(blow ? 28 : -4);
    limb(far, QPointF(6, -50), blow ? QPointF(30, -56) : QPointF(14, -78), 8);
    ArtPath trunk;
    trunk.addEllipse(QPointF(0, -30), 17, 30);
    ArtPath hump;
    hump.addEllipse(QPointF(-4, -50), 13, 12);
    p.setPen(outline);
    p.setBrush(body);
    p.drawPath(trunk.united(hump));
    // The chest takes the mean of body and muzzle in each channel: for 0x6a4a30 and 0xc0a080 the
    // red is (106 + 192) / 2 = 149, the green 117 and the blue 88.
    p.setBrush(QColor((body.red() + muzzle.red()) / 2, (body.green() + muzzle.green()) / 2,
                      (body.blue() + muzzle.blue()) / 2));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(6, -26), 8, 17);  // the paler chest
    p.setPen(QPen(Lighter(body, 125), 1.4));
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(-12, -46 + k * 12), QPointF(-9, -50 + k * 12));
    // Arm and claws share this point, so they stay joined. In the blow (34, -40) turned by 28
    // degrees is about (49, -19) from the hip, which lands near (89, 93) in the frame, close to
    // its right edge.
    const QPointF paw = blow ? QPointF(34, -40) : QPointF(16, -82);
    limb(body, QPointF(4, -50), paw, 9);
    claws(paw + QPointF(2, 0), blow ? 4 : 1, blow ? 3 : -4);
    head(QPointF(4, -66), blow ? 4 : -16, blow);
    p.restore();
    // Back in frame coordinates, the near hind leg is drawn last to cover the lower end of the
    // trunk.
    limb(body, hip + QPointF(-6, 0), QPointF(30, foot - 3), 11);
    claws(QPointF(34, foot - 2), 2.5, 2);
    // These claws belong to the far foot, which ends at x = 48; the pair above belongs to the near
    // one at x = 30.
    claws(QPointF(52, foot - 2), 2.5, 2);
}

// A small monster in a 96 x 144 frame, feet at (48, 138), facing right.
void PaintSmall(ArtPainter& p, const Look& look, int frame)
{
    // The frame must be 0 to 3. Each plan decides for itself which parts follow the motion;
    // commonly the whole figure shifts by the lean and the head or arm adds the reach.
    const Motion m = MotionOf(frame);
    const QColor body = C(look.body), accent = C(look.accent), dark = Darker(body, 170);
    // The starting pen and brush for every plan. Several cases draw their first shape without
    // setting either, so nothing may change them before the switch.
    p.setPen(QPen(dark, 1));
    p.setBrush(body);
    const double x = 48 + m.lean, foot = 138;
    switch (look.plan) {
    case Bear: PaintBear(p, look, frame); break;
    case Wisp: {
        // Built from the outside in: a halo at alpha 120, the body, then a bright core. The centre
        // rises 4 pixels in the wind-up, from 92 to 88, and never comes near the ground line at
        // 138.
        const double y = 92 + m.rise * 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(body.red(), body.green(), body.blue(), 120));
        p.drawEllipse(QPointF(x, y), 18, 22);
        p.setBrush(body);
        p.drawEllipse(QPointF(x, y + 2), 12, 15);
        p.setBrush(accent);
        p.drawEllipse(QPointF(x, y + 4), 6, 7);
        ArtPath tail;
        tail.moveTo(x - 10, y - 8);
        tail.quadTo(x - 4, y - 30, x + 2, y - 34);
        tail.quadTo(x + 4, y - 20, x + 10, y - 8);
        p.setBrush(Lighter(body, 120));
        p.drawPath(tail);
        break;
    }
    case Rodent:
        p.drawEllipse(QPointF(x - 4, foot - 12), 18, 11);
        // Head, ear and eye all carry the same reach and must move together. In the blow the
        // head's centre is 48 + 7 + 14 + 10 = 79, and with a radius of 9 it ends at 88, inside the
        // frame.
        p.drawEllipse(QPointF(x + 14 + m.reach, foot - 16), 9, 7);
        p.setBrush(accent);
        p.drawEllipse(QPointF(x + 10 + m.reach, foot - 25), 4, 5);
        p.setPen(QPen(accent, 2));
        p.drawLine(QPointF(x - 22, foot - 10), QPointF(x - 36, foot - 18));
        Eyes(p, QPointF(x + 18 + m.reach, foot - 18), 1.5, Qt::black);
        break;
    case Bat: {
        const double y = 84 + m.rise * 3;
        // Odd frames raise the wing tips and even ones lower them, so the wings beat once every
        // two frames. Only the tips use this; the inner points stay with the body.
        const double flap = frame % 2 ? -10 : 8;
        p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x - 36, y - 14 + flap), QPointF(x - 28, y + 6),
                                 QPointF(x - 18, y + 2), QPointF(x - 8, y + 10)}));
        p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + 36, y - 14 + flap), QPointF(x + 28, y + 6),
                                 QPointF(x + 18, y + 2), QPointF(x + 8, y + 10)}));
        p.drawEllipse(QPointF(x, y + 2), 8, 11);
        Eyes(p, QPointF(x + 4, y - 2), 1.6, accent);
        break;
    }
    case Slime: {
        // Widths are multiplied and heights divided by this factor, so the blob keeps about the
        // same area. The wind-up at 1.15 spreads the half width from 26 to 29.9; the blow at 0.85
        // narrows it to 22.1 and stands it taller.
        const double squash = frame == 1 ? 1.15 : frame == 2 ? 0.85 : 1.0;
        ArtPath blob;
        blob.moveTo(x - 26 * squash, foot);
        // The curve peaks at three quarters of its control height, so in the stance the top is 27
        // pixels above the ground, not 36. Features placed on the blob must stay below that.
        blob.cubicTo(x - 26 * squash, foot - 36 / squash, x + 26 * squash, foot - 36 / squash, x + 26 * squash, foot);
        blob.closeSubpath();
        p.drawPath(blob);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QPointF(x - 8, foot - 22 / squash), 5, 3);
        Eyes(p, QPointF(x + 10, foot - 14 / squash), 2.2, Qt::black);
        break;
    }
    case Beast: {
        const double y = foot - 26;
        const double reach = m.reach / 2;  // the head stays inside the frame
        p.drawEllipse(QPointF(x - 4, y), 24, 12);
        // The legs start inside the belly and are drawn over it. In the blow the feet go 4 pixels
        // forward while the tops stay, which slants the legs into the lunge.
        for (double lx : {-20.0, -10.0, 8.0, 16.0}) {
            p.setPen(QPen(Darker(body, 120), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x + lx, y + 6), QPointF(x + lx + (frame == 2 ? 4 : 0), foot - 2));
        }
        p.setPen(QPen(dark, 1));
        p.setBrush(body);
        p.drawEllipse(QPointF(x + 24 + reach, y - 10), 11, 9);
        p.drawPolygon(QPolygonF({QPointF(x + 30 + reach, y - 12), QPointF(x + 42 + reach, y - 6),
                                 QPointF(x + 30 + reach, y - 2)}));
        p.drawPolygon(QPolygonF({QPointF(x + 18 + reach, y - 16), QPointF(x + 20 + reach, y - 28),
                                 QPointF(x + 26 + reach, y - 17)}));
        p.setPen(QPen(body, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 26, y - 2), QPointF(x - 38, y - 14));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QPointF(x - 2, y + 4), 12, 5);
        Eyes(p, QPointF(x + 28 + reach, y - 12), 1.7, Qt::black);
        break;
    }
    case Serpent: {
        p.setBrush(body);
        p.drawEllipse(QPointF(x - 6, foot - 8), 26, 9);
        p.drawEllipse(QPointF(x - 2, foot - 20), 18, 8);
        ArtPath neck;
        neck.moveTo(x + 4, foot - 22);
        neck.cubicTo(x + 16, foot - 40, x + 6 + m.reach, foot - 56, x + 18 + m.reach, foot - 66);
        // The neck is an open curve drawn with a thick pen; with a brush set, the area between its
        // ends would be filled as well. Its lower end stays on the coils and only the upper part
        // follows the reach.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(body, 9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(neck);
        p.setPen(QPen(dark, 1));
        p.setBrush(body);
        p.drawEllipse(QPointF(x + 22 + m.reach, foot - 68), 10, 7);
        p.setPen(QPen(accent, 2));
        p.drawLine(QPointF(x + 10, foot - 8), QPointF(x - 20, foot - 10));
        Eyes(p, QPointF(x + 26 + m.reach, foot - 70), 1.5, QColor(250, 220, 40));
        break;
    }
    case Spider: {
        const double y = foot - 18;
        p.setPen(QPen(dark, 3));
        // Each leg has two segments meeting at a knee, and the knees climb from back to front: for
        // k = 0 the knee is 5 above the hip, for k = 3 it is 18.5. They come before the body,
        // which hides the hips.
        for (int k = 0; k < 4; ++k) {
            const double a = 10 + k * 9.0;
            p.drawLine(QPointF(x - 4 + k * 6, y), QPointF(x - 24 + k * 14, y - a / 2));
            p.drawLine(QPointF(x - 24 + k * 14, y - a / 2), QPointF(x - 30 + k * 18, foot));
        }
        p.setPen(QPen(dark, 1));
        p.setBrush(body);
        p.drawEllipse(QPointF(x - 12, y - 4), 18, 14);
        p.drawEllipse(QPointF(x + 12 + m.reach / 2, y - 2), 10, 9);
        p.setBrush(accent);
        p.drawEllipse(QPointF(x - 12, y - 8), 7, 5);
        p.setPen(QPen(accent, 2));
        // The root moves by half the reach, as the head does, and the tip by all of it, so the
        // fang lengthens in the blow from 8 pixels across to 13.
        p.drawLine(QPointF(x + 20 + m.reach / 2, y), QPointF(x + 28 + m.reach, y + 6));
        Eyes(p, QPointF(x + 16 + m.reach / 2, y - 6), 1.4, QColor(255, 60, 60));
        break;
    }
    case Plant: {
        p.setPen(QPen(QColor(60, 120, 40), 5));
        // The root is fixed at 48 and only the top follows lean and reach, so the plant bends
        // rather than slides. The leaves below are fixed for the same reason.
        p.drawLine(QPointF(48, foot), QPointF(x + m.reach / 2, foot - 50));
        p.setPen(QPen(dark, 1));
        p.setBrush(QColor(60, 130, 50));
        p.drawEllipse(QPointF(36, foot - 10), 14, 5);
        p.drawEllipse(QPointF(60, foot - 14), 14, 5);
        p.setBrush(accent);
        p.drawEllipse(QPointF(x + m.reach / 2, foot - 62), 18, 15);
        p.setBrush(QColor(60, 10, 20));
        // Qt counts chord angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 180 and spanning 180 gives the lower half of the ellipse, with its flat edge
        // at foot - 59, where the teeth are rooted.
        p.drawChord(QRectF(x + m.reach / 2 - 10, foot - 66, 24, 14), 180 * 16, 180 * 16);
        p.setBrush(Qt::white);
        for (int t = 0; t < 4; ++t)
            p.drawPolygon(QPolygonF({QPointF(x + m.reach / 2 - 8 + 6 * t, foot - 59), QPointF(x + m.reach / 2 - 5 + 6 * t, foot - 54),
                                     QPointF(x + m.reach / 2 - 2 + 6 * t, foot - 59)}));
        break;
    }
    case Ghost: {
        const double y = 80 + m.rise * 2;
        ArtPath sheet;
        sheet.moveTo(x - 18, y + 40);
        sheet.cubicTo(x - 22, y - 20, x + 22, y - 20, x + 18, y + 40);
        // The hem runs from right to left in four scallops of 9 pixels, which is the full width
        // from x + 18 to x - 18, so the last one ends where the path began and closes the sheet.
        for (int k = 0; k < 4; ++k) sheet.quadTo(x + 18 - 9 * k - 4.5, y + 32, x + 18 - 9 * (k + 1), y + 40);
        // The alpha of 210 lets a little of the scene through the sheet; the eyes and the arm are
        // opaque.
        p.setBrush(QColor(body.red(), body.green(), body.blue(), 210));
        p.drawPath(sheet);
        p.setBrush(accent);
        p.drawEllipse(QPointF(x + 8, y + 4), 3, 5);
        p.drawEllipse(QPointF(x - 2, y + 4), 3, 5);
        p.setPen(QPen(body, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 12, y + 16), QPointF(x + 26 + m.reach, y + 10));
        break;
    }
    case Chest: {
        // The lid's height as an upward, hence negative, offset: barely open in stance and recoil,
        // half open in the wind-up and wide in the blow.
        const double lid = frame == 2 ? -26 : frame == 1 ? -12 : -4;
        p.drawRect(QRectF(x - 24, foot - 30, 48, 30));
        p.setBrush(Lighter(body, 115));
        p.drawPolygon(QPolygonF({QPointF(x - 24, foot - 30), QPointF(x + 24, foot - 30), QPointF(x + 24, foot - 30 + lid),
                                 QPointF(x - 24, foot - 36 + lid)}));
        p.setBrush(accent);
        p.drawRect(QRectF(x - 4, foot - 28, 8, 10));
        p.setBrush(QColor(160, 20, 30));
        // The red mouth grows as the lid opens, since subtracting a negative third adds height:
        // about 3.3 pixels in the stance, 6 in the wind-up and 10.7 in the blow.
        p.drawRect(QRectF(x - 20, foot - 31, 40, 2 - lid / 3));
        break;
    }
    default: {
        // The humanoids: goblins small, knights and casters of a man's
        // height, the dead bent, winged ones with wings, giants filling the
        // frame.
        const double scale = look.plan == Goblin ? 0.75 : look.plan == Giant ? 1.25 : 1.0;
        const bool bent = look.plan == Shambler;
        // Heights are measured up from the fixed ground line, so scaling never lifts the feet. A
        // goblin at 0.75 has its hip at 114, a knight at 106 and a giant at 98.
        const double hipY = foot - 32 * scale;
        const double neckY = hipY - 30 * scale;
        // The neck takes another 0.3 of the lean on top of the shift in x, which tilts the trunk:
        // in the blow x is 55 and an upright neck is at 59.1. A bent figure holds it 6 further
        // forward.
        const double nx = x + (bent ? 8 : 2) + m.lean * 0.3;
        // The wing goes first so that legs and trunk cover its root. Drakes share this figure,
        // having no case of their own.
        if (look.plan == Winged || look.plan == Drake) {
            p.setBrush(Darker(accent, 120));
            const double flap = frame % 2 ? -8 : 6;
            p.drawPolygon(QPolygonF({QPointF(nx - 6, neckY + 6), QPointF(nx - 40, neckY - 26 + flap), QPointF(nx - 30, neckY + 6),
                                     QPointF(nx - 20, neckY + 20)}));
            p.setBrush(body);
        }
        const QColor legColour = look.plan == Knight ? C(0x9a9aa0) : Darker(body, 115);
        p.setPen(QPen(legColour, 7 * scale, Qt::SolidLine, Qt::RoundCap));
        // The reach widens the step on both sides: the feet stand 8 pixels from the hip in the
        // stance and about 11.3 in the blow.
        p.drawLine(QPointF(x, hipY), QPointF(x - 8 - m.reach / 3, foot - 3));
        p.drawLine(QPointF(x, hipY), QPointF(x + 8 + m.reach / 3, foot - 3));
        p.setPen(QPen(dark, 1));
        // A skeleton gets a spine and four ribs as bare lines instead of the filled trunk and belt
        // of the others.
        if (look.plan == Skeleton) {
            p.setPen(QPen(body, 3));
            p.drawLine(QPointF(x, hipY), QPointF(nx, neckY));
            for (int r = 0; r < 4; ++r) p.drawLine(QPointF(nx - 8, neckY + 6 + r * 5), QPointF(nx + 8, neckY + 6 + r * 5));
            p.setPen(QPen(dark, 1));
        } else {
            p.setBrush(look.plan == Caster ? body : look.plan == Knight ? C(0x9a9aa0) : body);
            // A caster's robe falls to just above the feet and covers the legs drawn before it; on
            // the others the trunk ends just under the hip.
            const double skirt = look.plan == Caster ? foot - 4 : hipY + 4;
            p.drawPolygon(QPolygonF({QPointF(nx - 10 * scale, neckY), QPointF(nx + 10 * scale, neckY),
                                     QPointF(x + 13 * scale, skirt), QPointF(x - 13 * scale, skirt)}));
            // A knight's trunk, head and limbs are steel grey, so this cloth over the chest is
            // where the monster's own body colour shows.
            if (look.plan == Knight) {
                p.setBrush(body);
                p.drawRect(QRectF(nx - 6, neckY + 4, 12, 28 * scale));
            }
            p.setBrush(accent);
            p.drawRect(QRectF(x - 12 * scale, hipY - 4, 24 * scale, 3));
        }
        const QPointF head(nx + 2, neckY - 10 * scale);
        p.setBrush(look.plan == Knight ? C(0x9a9aa0) : look.plan == Caster ? Darker(body, 120) : body);
        p.drawEllipse(head, 9 * scale, 10 * scale);
        if (look.plan == Goblin || look.plan == Winged) {
            p.drawPolygon(QPolygonF({QPointF(head.x() - 6, head.y() - 2), QPointF(head.x() - 18 * scale, head.y() - 8),
                                     QPointF(head.x() - 4, head.y() + 4)}));
        }
        if (look.plan == Giant) {
            p.setBrush(accent);
            p.drawPolygon(QPolygonF({QPointF(head.x() - 6, head.y() - 10), QPointF(head.x() - 3, head.y() - 22),
                                     QPointF(head.x(), head.y() - 10)}));
        }
        Eyes(p, QPointF(head.x() + 5 * scale, head.y() - 1), 1.6 * scale,
             look.plan == Skeleton || look.plan == Shambler || look.plan == Caster ? accent : QColor(250, 230, 80));
        // The arm and what it holds: a blade for knights, a club for giants,
        // a glowing hand for casters, claws for the rest.
        const QPointF shoulder(nx + 6, neckY + 4);
        // The hand is thrown forward in the blow, raised over the shoulder in the wind-up and
        // hangs in the other two frames. Whatever is held starts at this point, so weapon and arm
        // stay joined.
        const QPointF hand = frame == 2 ? QPointF(shoulder.x() + 22 * scale, shoulder.y() + 10)
                                        : frame == 1 ? QPointF(shoulder.x() - 2, shoulder.y() - 14)
                                                     : QPointF(shoulder.x() + 10, shoulder.y() + 20 * scale);
        p.setPen(QPen(look.plan == Knight ? C(0x9a9aa0) : Darker(body, 110), 6 * scale, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulder, hand);
        p.setPen(QPen(dark, 1));
        // Blade and club both stand upright from the hand until the blow, which swings them
        // forward and slightly down.
        if (look.plan == Knight) {
            p.setPen(QPen(QColor(220, 224, 235), 3));
            p.drawLine(hand, hand + (frame == 2 ? QPointF(30, 6) : QPointF(10, -30)));
        } else if (look.plan == Giant) {
            p.setPen(QPen(C(0x6a4a2a), 7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(hand, hand + (frame == 2 ? QPointF(30, 16) : QPointF(6, -30)));
        } else if (look.plan == Caster) {
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            p.drawEllipse(hand, frame == 2 ? 8 : 4, frame == 2 ? 8 : 4);
        } else {
            // Goblins, shamblers, skeletons, winged ones and drakes end here, with two short claws
            // in the accent colour.
            p.setPen(QPen(accent, 2));
            p.drawLine(hand, hand + QPointF(6, 4));
            p.drawLine(hand, hand + QPointF(6, -2));
        }
        break;
    }
    }
}

// A great monster in a 288 x 288 frame, feet at (144, 264), facing left
// (it always stands on the opponents' side, facing the party).
void PaintLarge(ArtPainter& p, const Look& look, int frame)
{
    const Motion m = MotionOf(frame);
    const QColor body = C(look.body), accent = C(look.accent), dark = Darker(body, 170);
    // Signs are reversed against PaintSmall and the motion is doubled for the larger square: the
    // blow's lean of 7 puts x at 130, left of the centre.
    const double x = 144 - m.lean * 2, foot = 264;
    p.setPen(QPen(dark, 2));
    p.setBrush(body);
    switch (look.plan) {
    case Dragon:
    case Demon: {
        const double flap = frame % 2 ? -20 : 10;
        // The wings come first so that the body hides their roots; the brush then goes back to the
        // body colour for both figures.
        p.setBrush(Darker(body, 125));
        p.drawPolygon(QPolygonF({QPointF(x + 10, foot - 150), QPointF(x + 130, foot - 230 + flap), QPointF(x + 110, foot - 130),
                                 QPointF(x + 70, foot - 100)}));
        p.drawPolygon(QPolygonF({QPointF(x - 10, foot - 150), QPointF(x - 110, foot - 240 + flap), QPointF(x - 90, foot - 140),
                                 QPointF(x - 40, foot - 110)}));
        p.setBrush(body);
        if (look.plan == Dragon) {
            p.drawEllipse(QPointF(x + 10, foot - 70), 70, 50);
            p.setPen(QPen(body, 22, Qt::SolidLine, Qt::RoundCap));
            // The neck's end and the head share the doubled reach, so the head stays on the neck
            // while its root stays on the trunk. In the blow both go 20 further left.
            p.drawLine(QPointF(x - 20, foot - 100), QPointF(x - 60 - m.reach * 2, foot - 170));
            p.drawLine(QPointF(x + 60, foot - 50), QPointF(x + 130, foot - 20));
            p.setPen(QPen(dark, 2));
            p.drawEllipse(QPointF(x - 72 - m.reach * 2, foot - 180), 26, 18);
            p.setBrush(accent);
            p.drawEllipse(QPointF(x - 80 - m.reach * 2, foot - 186), 4, 3);
            p.setPen(QPen(Darker(body, 120), 16, Qt::SolidLine, Qt::RoundCap));
            for (double lx : {-30.0, 40.0}) p.drawLine(QPointF(x + lx, foot - 40), QPointF(x + lx, foot - 4));
        } else {
            p.drawPolygon(QPolygonF({QPointF(x - 40, foot - 170), QPointF(x + 40, foot - 170), QPointF(x + 50, foot - 40),
                                     QPointF(x - 50, foot - 40)}));
            p.setPen(QPen(Darker(body, 115), 20, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x - 20, foot - 40), QPointF(x - 30, foot - 4));
            p.drawLine(QPointF(x + 20, foot - 40), QPointF(x + 30, foot - 4));
            // The striking arm uses both motions: in the wind-up the hand pulls 8 pixels closer to
            // the body and rises by 12.
            p.drawLine(QPointF(x - 40, foot - 160), QPointF(x - 80 - m.reach * 2, foot - 110 + m.rise * 6));
            p.setPen(QPen(dark, 2));
            p.drawEllipse(QPointF(x, foot - 196), 26, 28);
            p.setBrush(accent);
            p.drawPolygon(QPolygonF({QPointF(x - 20, foot - 210), QPointF(x - 44, foot - 250), QPointF(x - 8, foot - 218)}));
            p.drawPolygon(QPolygonF({QPointF(x + 20, foot - 210), QPointF(x + 44, foot - 250), QPointF(x + 8, foot - 218)}));
            p.drawEllipse(QPointF(x - 10, foot - 198), 5, 3);
            p.drawEllipse(QPointF(x + 8, foot - 198), 5, 3);
        }
        break;
    }
    case Fox:
        // Nine tails open as a fan behind the body, from -1.12 to 1.12 radians about the vertical,
        // with the middle one (t = 4) straight up. Drawing them first keeps them behind, and the
        // alternating shades tell neighbours apart.
        for (int t = 0; t < 9; ++t) {
            const double a = (t - 4) * 0.28;
            p.setBrush(t % 2 ? body : Lighter(body, 110));
            p.drawEllipse(QPointF(x + 70 + 80 * std::sin(a), foot - 110 - 70 * std::cos(a)), 24, 40);
        }
        p.setBrush(body);
        p.drawEllipse(QPointF(x + 10, foot - 70), 60, 40);
        p.drawEllipse(QPointF(x - 56 - m.reach * 2, foot - 120), 30, 24);
        p.drawPolygon(QPolygonF({QPointF(x - 70 - m.reach * 2, foot - 132), QPointF(x - 64 - m.reach * 2, foot - 170),
                                 QPointF(x - 46 - m.reach * 2, foot - 138)}));
        p.setBrush(accent);
        p.drawEllipse(QPointF(x - 70 - m.reach * 2, foot - 124), 4, 2);
        p.setPen(QPen(Darker(body, 115), 14, Qt::SolidLine, Qt::RoundCap));
        for (double lx : {-30.0, 40.0}) p.drawLine(QPointF(x + lx, foot - 40), QPointF(x + lx, foot - 4));
        break;
    case Hydra:
        p.drawEllipse(QPointF(x + 10, foot - 50), 80, 44);
        // Eight necks spread from roots 10 apart to heads 24 apart. The sine staggers the heights:
        // the head for h = 2 is about 189 above the ground and the one for h = 5 about 111. Each
        // head follows its own neck at once, so later necks pass in front of earlier heads.
        for (int h = 0; h < 8; ++h) {
            const double hx = x - 80 + h * 24 - m.reach, hy = foot - 150 - 40 * std::sin(h * 0.9) + m.rise * 4;
            p.setPen(QPen(body, 14, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x + 10 + (h - 4) * 10, foot - 80), QPointF(hx, hy));
            p.setPen(QPen(dark, 2));
            p.setBrush(body);
            p.drawEllipse(QPointF(hx - 6, hy - 4), 14, 10);
            p.setBrush(accent);
            p.drawEllipse(QPointF(hx - 12, hy - 6), 3, 2);
        }
        break;
    default: {  // Colossus: a towering figure of light or stone
        p.drawPolygon(QPolygonF({QPointF(x - 50, foot - 190), QPointF(x + 50, foot - 190), QPointF(x + 70, foot),
                                 QPointF(x - 70, foot)}));
        p.setBrush(accent);
        p.drawRect(QRectF(x - 54, foot - 120, 108, 8));
        p.setBrush(body);
        p.drawEllipse(QPointF(x, foot - 214), 28, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 120));
        // The halo widens by 4 each frame, from 48 to 60, and is laid over the head at alpha 120,
        // tinting it.
        p.drawEllipse(QPointF(x, foot - 214), 48 + frame * 4, 48 + frame * 4);
        p.setPen(QPen(body, 18, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 44, foot - 180), QPointF(x - 90 - m.reach * 2, foot - 140 + m.rise * 10));
        p.drawLine(QPointF(x + 44, foot - 180), QPointF(x + 80, foot - 120));
        break;
    }
    }
}

}  // namespace

// Draws one sheet for each of the 128 records, with the index linking the record to its entry in
// kLooks; reordering either table alone would give monsters the wrong figures. All sheets share
// the battle scene's palette.
void WriteBattleMonsters(Output& out)
{
    const Palette palette = ScenePalette(Scene::Battle);
    for (int index = 0; index < 128; ++index) {
        const MonsterRecord& record = resources::kMonsterTable[0][index];
        // BodySheet holds, in order, the picture's number, the frame's width and height, the
        // frames in a row and the rows. Sizes are taken from here, so the painters' fixed design
        // squares are scaled to whatever the record asks for.
        const int w = record.BodySheet[1], h = record.BodySheet[2], perRow = record.BodySheet[3], rows = record.BodySheet[4];
        std::vector<QImage> frames;
        for (int frame = 0; frame < perRow * rows; ++frame) {
            QImage image = Canvas(w, h);
            ArtPainter p(&image);
            p.setRenderHint(ArtPainter::Antialiasing, true);
            // The size test comes first, so PaintGreatLord is asked only about 288 x 216 frames. A
            // true result means the frame is already painted; otherwise the branches below draw
            // it. It gets the full frame number, not the remainder by 4.
            if (w == 288 && h == 216 && PaintGreatLord(p, 1000 + index, frame)) {
                // The lords who fight with copies of themselves have their
                // own figures, drawn to the frame.
            } else if (w > 96) {
                // The great figures are designed on a 288 x 288 square, scaled
                // alike both ways to the frame's height, feet on its bottom.
                const double scale = std::min(w, h) / 288.0;
                // For 288 x 216 the scale is 0.75: the square becomes 216 wide and is centred by a
                // shift of 36, the vertical shift is 0, and the feet at 264 land on 198.
                p.translate((w - 288 * scale) / 2, h - 288 * scale);
                p.scale(scale, scale);
                PaintLarge(p, kLooks[index], frame % 4);
            } else {
                // The opponents' side faces left; monsters rarely fight on
                // the player's side.
                p.setTransform(QTransform(-1, 0, 0, 1, w, 0));
                // The scale applies to a point before the mirroring does. In a 96 x 144 frame the
                // feet at 48 stay at 48, while a paw at 89 on the right ends up at 7 on the left.
                p.scale(w / 96.0, h / 144.0);
                // The remainder keeps the pose within 0 to 3, the range of the motion table,
                // however many frames the sheet has: in a sheet of twelve, frame 6 is drawn like
                // frame 2.
                PaintSmall(p, kLooks[index], frame % 4);
            }
            // Painting has to be finished before the image is copied into the list.
            p.end();
            frames.push_back(image);
        }
        // The frames were gathered in row order, and the same perRow and rows that set their
        // number lay them out, so the sheet matches what the record declares.
        out.WritePicture(static_cast<unsigned>(record.BodySheet[0]), BattleSheet(frames, perRow, rows), palette);
    }
}

}  // namespace datagen
