/*
 * Builds the dungeon's moving figures from simple shapes and writes them as run-length sets, one
 * picture per 48 x 96 cell. A figure is drawn for a facing and, except for the large monsters, a
 * step; those bigger than one cell are drawn whole on a larger image and then cut up. Within a
 * figure, later shapes cover earlier ones, so the order of drawing calls matters. Frames carry no
 * labels: their place in the list alone tells kind, facing, step and cell, so the loops' nesting
 * must not change by itself.
 */
#include "tools/datagen/dungeon_figures.h"

#include <cmath>

#include "resources/data_file_ids.h"
#include "tools/datagen/dungeon_canvas.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/run_length_sets.h"

namespace datagen {

namespace {

using namespace ramps;

// Facing 0 north (away, to the right), 1 east (towards, right), 2 south
// (towards, left), 3 west (away, left).
int Side(int facing) { return facing <= 1 ? 1 : -1; }
// Facings 1 and 2 show the face, so eyes are drawn only for them.
bool Front(int facing) { return facing == 1 || facing == 2; }

// Holding ramps instead of single colours lets one drawing routine serve the party, goblins, ogres
// and knights, each part picking its own darkness.
struct Person {
    Ramp cloth, hair, skin;
    bool longHair;
};

// A person whose feet stand at (fx, fy); step 0 standing, 1 and 2 walking,
// 3 bending to search.
void DrawPerson(Canvas& c, const Person& p, int fx, int fy, int facing, int step, double scale = 1)
{
    const int side = Side(facing);
    const double bend = step == 3 ? 8 * scale : 0;
    // Heights are measured up from the feet, and bending lowers the hip by only half as much as
    // the shoulder and head. With feet at 86 and scale 1, hip, shoulder and head are at 72, 56 and
    // 50 standing, and at 76, 64 and 58 searching.
    const double hip = fy - 14 * scale + bend / 2, shoulder = fy - 30 * scale + bend, head = fy - 36 * scale + bend;
    const double stride = step == 1 ? 3 : step == 2 ? -3 : 0;
    c.Ellipse(fx, fy, 7 * scale, 2.5 * scale, kDarkRamp.Shade(0.9));  // shadow
    // Each leg is two lines side by side. The stride moves the feet in opposite directions while
    // the hips stay put, and the legs differ in shade so they can be told apart.
    c.Line(fx - 2 + stride * side, fy, fx - 2, hip, p.cloth.Shade(0.7));
    c.Line(fx - 1 + stride * side, fy, fx - 1, hip, p.cloth.Shade(0.7));
    c.Line(fx + 2 - stride * side, fy, fx + 2, hip, p.cloth.Shade(0.6));
    c.Line(fx + 1 - stride * side, fy, fx + 1, hip, p.cloth.Shade(0.6));
    c.Polygon({{fx - 5 * scale, shoulder}, {fx + 5 * scale, shoulder}, {fx + 6 * scale, hip + 2}, {fx - 6 * scale, hip + 2}},
              [&](int x, int) { return p.cloth.Shade(x * side < fx * side ? 0.3 : 0.5); });
    // The arm swings against the stride: at scale 1 the hand is 8 pixels from the middle when
    // standing, 6.5 in step 1 and 9.5 in step 2. Searching stretches it to 11 and lowers it by 6.
    const double arm = step == 3 ? 10 : 4 - stride;
    c.Line(fx + 5 * side * scale, shoulder + 1, fx + (6 + arm / 2) * side * scale, hip - 1 + (step == 3 ? 6 : 0), p.skin.Shade(0.4));
    c.Ellipse(fx + side, head, 4.5 * scale, 5 * scale, p.skin.Shade(0.25));
    // From the front the hair is only a cap on the upper head, leaving room for the eye; from
    // behind it covers nearly the whole head.
    if (Front(facing)) {
        c.Ellipse(fx + side, head - 3 * scale, 4.5 * scale, 2.5 * scale, p.hair.Shade(0.4));
        c.Pixel(static_cast<int>(fx + side * 3), static_cast<int>(head), kDarkRamp.Shade(1));
    } else {
        c.Ellipse(fx + side, head - 1, 4.5 * scale, 4.5 * scale, p.hair.Shade(0.45));
    }
    if (p.longHair) c.Rect(static_cast<int>(fx + side - 4 * side), static_cast<int>(head), static_cast<int>(fx + side - 3 * side), static_cast<int>(shoulder + 6), p.hair.Shade(0.5));
}

// The groups that fit one cell: slimes, goblins, wolves and ghosts.
void SmallCreature(Canvas& c, int kind, int facing, int step)
{
    const int side = Side(facing);
    const double bob = step == 1 ? -2 : step == 2 ? 1 : 0;
    switch (kind) {
    case 0:  // slime
        // The bob trades height for width: step 1 gives radii of 14 and 7, a flattened slime, and
        // step 2 gives 11 and 10.
        c.Ellipse(24, 84, 12 - bob, 9 + bob, kSlimeRamp.Shade(0.45));
        c.Ellipse(24 - 3 * side, 80, 4, 3, kSlimeRamp.Shade(0.1));
        if (Front(facing)) c.Pixel(24 + 4 * side, 80, kDarkRamp.Shade(1));
        break;
    case 1: {  // goblin
        const Person goblin{kEarthRamp, kDarkRamp, kMossRamp, false};
        DrawPerson(c, goblin, 24, 88, facing, step, 0.8);
        c.Line(24 + 7 * side, 76, 24 + 12 * side, 64, kGreyRamp.Shade(0.3));
        break;
    }
    case 2:  // wolf
        c.Ellipse(24, 86, 12, 3, kDarkRamp.Shade(0.9));
        c.Ellipse(24, 76 + bob / 2, 12, 6, kGreyRamp.Shade(0.55));
        c.Ellipse(24 + 11 * side, 70 + bob / 2, 5, 4, kGreyRamp.Shade(0.45));
        c.Line(16, 80, 16 + bob, 87, kGreyRamp.Shade(0.7));
        c.Line(30, 80, 30 - bob, 87, kGreyRamp.Shade(0.7));
        if (Front(facing)) c.Pixel(24 + 13 * side, 69, kFireRamp.Shade(0.1));
        break;
    default:  // ghost
        // Alternating pixels of a glowing and a dark ramp make a checkered body. Neither index is
        // 0, so every pixel of the ellipse inside the frame is written.
        c.Ellipse(24, 68 + bob, 10, 16, [&](int x, int y) { return (x + y) % 2 ? kGlowRamp.Shade(0.4) : kDarkRamp.Shade(0.3); });
        if (Front(facing)) {
            c.Pixel(21 + side, 63, kDarkRamp.Shade(1));
            c.Pixel(27 + side, 63, kDarkRamp.Shade(1));
        }
        break;
    }
}

// Tall groups drawn over two cells (48 x 192): ogres and armoured knights.
void TallCreature(Canvas& c, int kind, int facing, int step)
{
    const Person ogre{kBrickRamp, kDarkRamp, kMossRamp, false};
    const Person knight{kGreyRamp, kGreyRamp, kStoneRamp, false};
    // With feet at 184, the ogre's head centre comes to about y 69 and the knight's to about 83,
    // both in the upper cell, so the two halves only make sense together.
    DrawPerson(c, kind == 0 ? ogre : knight, 24, 184, facing, step, kind == 0 ? 3.2 : 2.8);
    if (kind == 1) c.Line(24 + 14 * Side(facing), 150, 24 + 18 * Side(facing), 70, kGreyRamp.Shade(0.15));
}

// The large monsters over 3 x 3 cells (144 x 288), feet at (72, 228).
void LargeMonster(Canvas& c, int monster, int variant, int facing)
{
    const double side = Side(facing);
    const Ramp bodies[5] = {kRedRamp, kStoneRamp, kGreenRamp, kVioletRamp, kLavaRamp};
    // Variant 0 takes the monster's own colour, so the monster must be 0 to 4 to stay inside the
    // table. Variant 1 is rust, and other values are dark.
    const Ramp& body = variant == 0 ? bodies[monster] : variant == 1 ? kRustRamp : kDarkRamp;
    c.Ellipse(72, 230, 60, 14, kDarkRamp.Shade(1));
    switch (monster) {
    case 0:  // a dragon
        // Multiplying offsets by side mirrors the dragon about x 72: its head centre is at 122
        // facing right and at 22 facing left.
        c.Polygon({{72 - 50 * side, 150}, {72 - 10 * side, 120}, {72 - 20 * side, 190}}, body.Shade(0.6));
        c.Ellipse(72, 185, 45, 38, body.Shade(0.45));
        c.Polygon({{72 + 20 * side, 170}, {72 + 45 * side, 110}, {72 + 35 * side, 180}}, body.Shade(0.4));
        c.Ellipse(72 + 50 * side, 100, 18, 12, body.Shade(0.35));
        c.Line(50, 215, 48, 232, body.Shade(0.7));
        c.Line(95, 215, 97, 232, body.Shade(0.7));
        break;
    case 1:  // a golem
        c.Rect(42, 110, 102, 200, body.Shade(0.45));
        c.Rect(30, 115, 42, 190, body.Shade(0.6));
        c.Rect(102, 115, 114, 190, body.Shade(0.6));
        c.Rect(52, 200, 66, 230, body.Shade(0.65));
        c.Rect(78, 200, 92, 230, body.Shade(0.65));
        c.Rect(58, 84, 86, 110, body.Shade(0.3));
        break;
    case 2:  // a serpent
        // The eight coils rise 18 pixels at a time, from y 225 to 99, and narrow from 20 to 13. At
        // 24 pixels tall they overlap, and alternating shades keep them distinct.
        for (int i = 0; i < 8; ++i)
            c.Ellipse(72 + std::sin(i * 0.9) * 30, 225 - i * 18, 20 - i, 12, body.Shade(0.35 + (i % 2) * 0.15));
        c.Ellipse(72 + 25 * side, 80, 18, 12, body.Shade(0.3));
        break;
    case 3:  // a demon beast
        c.Ellipse(72, 175, 40, 50, body.Shade(0.45));
        c.Polygon({{40, 140}, {10, 100}, {48, 120}}, body.Shade(0.3));
        c.Polygon({{104, 140}, {134, 100}, {96, 120}}, body.Shade(0.3));
        c.Ellipse(72, 115, 20, 18, body.Shade(0.35));
        c.Polygon({{58, 102}, {52, 80}, {64, 98}}, kBoneRamp.Shade(0.2));
        c.Polygon({{86, 102}, {92, 80}, {80, 98}}, kBoneRamp.Shade(0.2));
        break;
    default:  // the demon king
        c.Polygon({{20, 90}, {72, 140}, {124, 90}, {100, 200}, {44, 200}}, kDarkRamp.Shade(0.95));
        c.Ellipse(72, 180, 32, 50, body.Shade(0.45));
        c.Ellipse(72, 110, 16, 18, body.Shade(0.3));
        c.Polygon({{60, 96}, {54, 66}, {66, 92}}, kGoldRamp.Shade(0.2));
        c.Polygon({{84, 96}, {90, 66}, {78, 92}}, kGoldRamp.Shade(0.2));
        break;
    }
    // The golem, demon beast and demon king have the same body in every facing, so the eyes alone
    // tell their facings apart. The eye positions follow each head by hand and must be moved along
    // with it.
    if (Front(facing)) {
        const double ex = monster == 0 ? 72 + 56 * side : monster == 2 ? 72 + 30 * side : 72 + 4 * side;
        const double ey = monster == 0 ? 98 : monster == 2 ? 78 : monster == 1 ? 96 : 108;
        c.Ellipse(ex - 4, ey, 2, 2, kFireRamp.Shade(0.05));
        c.Ellipse(ex + 4, ey, 2, 2, kFireRamp.Shade(0.05));
    }
}

// Copies without clipping, so the image must hold the whole cell asked for.
IndexedImage Cut(const IndexedImage& image, int column, int row)
{
    IndexedImage cell(kCellW, kCellH, 0);
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x) cell.At(x, y) = image.At(column * kCellW + x, row * kCellH + y);
    return cell;
}

constexpr int kSteps[3] = {0, 1, 2};

}  // namespace

std::vector<IndexedImage> PartyFigureFrames(bool female)
{
    const Person male{kBlueRamp, kWoodRamp, kParchmentRamp, false};
    const Person woman{kRedRamp, kGoldRamp, kParchmentRamp, true};
    std::vector<IndexedImage> frames;
    for (int facing = 0; facing < 4; ++facing)
        for (int step = 0; step < 4; ++step) {
            frames.emplace_back(kCellW, kCellH, 0);
            // The canvas is made anew for each frame because it refers to the newest element, and
            // adding another can move the vector's storage. Frames are ordered by facing, then
            // step: facing 2, step 3 is frame 11.
            Canvas c(frames.back());
            DrawPerson(c, female ? woman : male, 24, 86, facing, step);
        }
    return frames;
}

std::vector<IndexedImage> GroupFrames()
{
    std::vector<IndexedImage> frames;
    for (int frame = 0; frame < 48; ++frame) {
        frames.emplace_back(kCellW, kCellH, 0);
        Canvas c(frames.back());
        // Twelve frames per kind, three steps per facing: frame 29 is kind 2 (wolf), facing 1,
        // step 2.
        SmallCreature(c, frame / 12, (frame / 3) % 4, kSteps[frame % 3]);
    }
    // Every tall figure adds two frames, upper cell first, after the 48 small ones. Pair n
    // therefore lands at frames 2n and 2n + 1: pair 40 is a knight, facing 1, step 1, at frames 80
    // and 81. The set has 96 frames in all.
    for (int pair = 24; pair < 48; ++pair) {
        IndexedImage tall(kCellW, 2 * kCellH, 0);
        Canvas c(tall);
        TallCreature(c, (pair - 24) / 12, ((pair - 24) / 3) % 4, kSteps[pair % 3]);
        frames.push_back(Cut(tall, 0, 0));
        frames.push_back(Cut(tall, 0, 1));
    }
    return frames;
}

std::vector<IndexedImage> LargeMonsterFrames(int monster)
{
    std::vector<IndexedImage> frames;
    for (int variant = 0; variant < 3; ++variant)
        for (int facing = 0; facing < 4; ++facing) {
            IndexedImage big(3 * kCellW, 3 * kCellH, 0);
            Canvas c(big);
            LargeMonster(c, monster, variant, facing);
            // The nine cells go row by row from the upper left, making 108 frames per monster.
            // Variant 1, facing 2, block 4 is frame (1 * 4 + 2) * 9 + 4 = 58.
            for (int block = 0; block < 9; ++block) frames.push_back(Cut(big, block % 3, block / 3));
        }
    return frames;
}

void WriteDungeonFigures(Output& out)
{
    WriteRunLengthSet(out, IDS_DANC_M, PartyFigureFrames(false));
    WriteRunLengthSet(out, IDS_DANC_W, PartyFigureFrames(true));
    WriteRunLengthSet(out, IDS_DA_MONW, GroupFrames());
    // The order must match the monster numbers used in LargeMonster, since the same index picks
    // both the sheet and the drawing; the last sheet gets the demon king.
    static constexpr unsigned kLargeSheets[5] = {IDS_DA_BIG_NATION0, IDS_DA_BIG_NATION1, IDS_DA_BIG_NATION2,
                                                 IDS_DA_BIG_NATION3, IDS_DA_BIG_OTHER};
    for (int monster = 0; monster < 5; ++monster) WriteRunLengthSet(out, kLargeSheets[monster], LargeMonsterFrames(monster));
}

}  // namespace datagen
