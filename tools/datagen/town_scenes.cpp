/*
 * Paints the town view's full pictures and writes them under their resource ids with the City
 * palette. WriteTownScenes drives the work: each town gets a background and a map, then come the
 * two overlays and the facility interiors. Background and map both read MakeTownPlan and
 * IsWaterCell, so they follow one layout. Within a picture later strokes cover earlier ones, so
 * the order of drawing is part of the result. Variation comes from Noise, keyed by position and a
 * small number, with no state kept between pictures.
 */
#include "tools/datagen/town_scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "resources/town_pictures.h"
#include "tools/datagen/dungeon_canvas.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/town_iso.h"
#include "tools/datagen/town_plans.h"
#include "tools/datagen/town_sheets.h"

namespace datagen {

using namespace town_ramps;

namespace {

// The size is tied to PlanAt and BlitCell, which hold the middle column as a literal: 312 is half
// of 624, and 288 is 312 less 24.
constexpr int kPictureW = 624;
constexpr int kPictureH = 336;
// This is also the highest town number, since WriteTownScenes loops up to and including it.
constexpr int kFairyTown = 16;

// The plan cell under a pixel of the town picture, at ground level.
void PlanAt(int px, int py, double& u, double& v)
{
    // Here a is u - v and b is u + v, so half their sum and half their difference give the cell
    // back. Pixel (312, 156) has a = 0 and b = 25, hence u = v = 12.5, the middle of cell (12,
    // 12).
    const double a = (px - 312.0) / 24.0, b = (py + 144.0) / 12.0;
    u = (a + b) / 2;
    v = (b - a) / 2;
}

// Chooses the colour index of one ground pixel. Water from the plan wins over the region's land,
// and pixels outside the plan still get land, so the picture is filled to its edges.
uint8_t LandPixel(int town, int region, int px, int py)
{
    double u, v;
    PlanAt(px, py, u, v);
    // Rounding down rather than toward zero keeps u = -0.5 in cell -1; a plain cast would put it
    // in cell 0 and let it pass the bounds test below.
    const int cx = static_cast<int>(std::floor(u)), cy = static_cast<int>(std::floor(v));
    const int grain = static_cast<int>(Noise(px / 2, py / 2, town)) - 128;
    // One value serves a block of three by three cells, which makes the land change in broad
    // patches while the grain varies every two pixels.
    const int patch = static_cast<int>(Noise(static_cast<int>(std::floor(u / 3)), static_cast<int>(std::floor(v / 3)), town + 3));
    if (cx >= 0 && cy >= 0 && cx < kPlanSide && cy < kPlanSide && IsWaterCell(town, cx, cy)) {
        // Dividing only px by 6 makes each glint a dash six pixels wide and one row high.
        const bool glint = (Noise(px / 6, py, town + 9) % 23) == 0;
        return glint ? kWater.Shade(0.05) : kWater.Shade(0.35 + 0.1 * std::sin(px * 0.05 + py * 0.3));
    }
    switch (region) {
    case 1:  // sand and scrub
        if (patch < 40) return kLawn.Shade(0.55 + grain / 900.0);
        return kEarth.Shade(0.2 + grain / 700.0 + (patch % 3) * 0.04);
    case 2:  // paddies and fields
        // The stripes are three rows high, from the parity of py / 3.
        if (patch < 110) return kFields.Shade(0.3 + ((py / 3) % 2) * 0.05 + grain / 900.0);
        return kLawn.Shade(0.35 + grain / 800.0);
    case 3:  // deep woods and moss
        if (patch < 90) return kFoliage.Shade(0.55 + grain / 600.0);
        return kLawn.Shade(0.5 + grain / 800.0);
    case 4:  // the fairy land's bright meadow and flowers
        // These two tests use single pixels and different noise keys, so flowers are lone dots,
        // about one pixel in 41 and one in 53.
        if (Noise(px, py, 77) % 41 == 0) return kViolets.Shade(0.2);
        if (Noise(px, py, 78) % 53 == 0) return kLantern.Shade(0.1);
        return kLawn.Shade(0.15 + grain / 900.0);
    default:  // meadows and fields
        // The parity of px / 4 + py / 2 gives a checker of tiles four pixels wide and two high.
        if (patch < 50) return kFields.Shade(0.15 + ((px / 4 + py / 2) % 2) * 0.05 + grain / 900.0);
        return kLawn.Shade(0.3 + grain / 800.0);
    }
}

// Frames blitted at a cell's place in the picture, as the town view draws.
void BlitCell(IndexedImage& picture, const IndexedImage& frame, int x, int y)
{
    // A step in x moves the frame 24 right and 12 down, a step in y 24 left and 12 down. Taking
    // off the frame's height anchors its bottom edge, so frames of different heights stand on the
    // same ground line.
    const int sx = (x - y) * 24 + 288;
    const int sy = (x + y) * 12 - 132 - frame.height;
    Blit(picture, frame, sx, sy, true);
}

// A wooden border of that width, its outer edge the wood ramp's shade given.
void WoodBorder(IndexedImage& image, int width, int shade)
{
    Canvas c(image);
    const int w = image.width, h = image.height;
    for (int i = 0; i < width; ++i) {
        // The index is computed directly instead of through Shade, so shade + width must stay
        // inside the ramp. A width of 4 from shade 10 uses entries 10 to 13.
        const uint8_t wood = static_cast<uint8_t>(kParchments.start + shade + i);
        c.Rect(i, i, w - 1 - i, i, wood);
        c.Rect(i, h - 1 - i, w - 1 - i, h - 1 - i, wood);
        c.Rect(i, i, i, h - 1 - i, wood);
        c.Rect(w - 1 - i, i, w - 1 - i, h - 1 - i, wood);
    }
}

}  // namespace

IndexedImage TownBackground(int town)
{
    const int region = LookOfTown(town).region;
    IndexedImage picture(kPictureW, kPictureH);
    for (int y = 0; y < kPictureH; ++y)
        for (int x = 0; x < kPictureW; ++x) picture.At(x, y) = LandPixel(town, region, x, y);

    const TownPlanData plan = MakeTownPlan(town);
    if (town == kFairyTown) {
        // The fairy land is drawn whole: its paths, gardens, groves and inn.
        int paths = 0;
        // Both counters rise, so cells nearer the viewer are blitted later and cover the tall
        // frames behind them.
        for (int y = 0; y < kPlanSide; ++y) {
            for (int x = 0; x < kPlanSide; ++x) {
                const uint16_t tile = plan.At(x, y);
                // One draw decides both what grows on an open cell and, through n % 32, which
                // variant: n = 35 is divisible by 5 and gives grove variant 3.
                const uint32_t n = Noise(x, y, 16);
                if (tile == kTileStreet || tile == kTileSquare) BlitCell(picture, GroundFrame(1, 1, paths++ % kGroundFrames), x, y);
                else if (tile == kTileBuilding + kInn) BlitCell(picture, BuildingFrame(1, kInn), x, y);
                else if (tile >= kTileBuilding) BlitCell(picture, BuildingFrame(1, tile - kTileBuilding), x, y);
                else if (n % 5 == 0) BlitCell(picture, SpecialFrame(0, static_cast<int>(n % 32)), x, y);
                else if (n % 5 == 1) BlitCell(picture, SpecialFrame(1, static_cast<int>(n % 32)), x, y);
                else if (n % 17 == 2) BlitCell(picture, SpecialFrame(3, static_cast<int>(n % 32)), x, y);
            }
        }
        // The land floats: clouds along its lower edge.
        Canvas c(picture);
        // Centres are 48 apart with a radius of 40, so neighbouring clouds overlap and leave no
        // gap. The last centre, 13 * 48 + 10 = 634, lies beyond the right edge and its cloud
        // reaches back into the picture.
        for (int i = 0; i < 14; ++i)
            c.Ellipse(i * 48 + 10, 330 - (Noise(i, 1, 16) % 14), 40, 16, kSky.Shade(0.02 + (i % 3) * 0.04));
        // Returning here keeps the tree pass below from planting over the finished land.
        return picture;
    }
    // Trees on the open land around the town.
    for (int y = kPlanSide - 1; y >= 0; --y) {
        for (int x = kPlanSide - 1; x >= 0; --x) {
            // Only cells the plan leaves empty and dry get a tree; streets, lots and houses stay
            // bare ground in this picture.
            if (plan.At(x, y) != kTileNone || IsWaterCell(town, x, y)) continue;
            const uint32_t n = Noise(x, y, town + 21);
            if (n % 3 == 0) BlitCell(picture, SpecialFrame(0, static_cast<int>(n % 32)), x, y);
        }
    }
    return picture;
}

IndexedImage TownOverlay(int kind)
{
    IndexedImage picture(kPictureW, kPictureH);
    Canvas c(picture);
    if (kind == 0) {
        // Smoke and a burning crag at the far right: the lair.
        for (int y = 8; y < 200; ++y)
            for (int x = 360; x < 616; ++x) {
                // Scaling the vertical distance by 1.6 flattens the cloud of smoke around (600,
                // 20).
                const double d = std::hypot(x - 600.0, (y - 20.0) * 1.6);
                const int n = static_cast<int>(Noise(x / 5, y / 5, 66) % 100);
                // The noise holds for blocks of five by five pixels and its limit falls with
                // distance: at d = 200 it is 30, so about three blocks in ten carry smoke. The
                // parity test then sets only every other pixel, leaving a checker of untouched
                // ones.
                if (d < 250 && n < 100 - d * 0.35 && (x + y) % 2 == 0) picture.At(x, y) = kViolets.Shade(0.6 + d / 800);
            }
        // The crag comes after the smoke so that it stands solid in front of it.
        c.Polygon({{520, 120}, {548, 40}, {566, 70}, {584, 26}, {615, 90}, {615, 130}}, [](int x, int y) {
            return (Noise(x / 3, y / 3, 67) % 7 == 0) ? kReds.Shade(0.2) : kGreys.Shade(0.9);
        });
        for (int i = 0; i < 6; ++i) c.Ellipse(530 + i * 14, 115 - (i % 2) * 6, 5, 3, kLantern.Shade(0.4));
    } else {
        // The fairy kingdom's island floating over the town.
        c.Ellipse(312, 58, 170, 34, [](int x, int y) {
            // Only the upper half of the ellipse is grass; the lower half is written as index 0
            // and is partly covered by the earth drawn next.
            return y < 58 ? kLawn.Shade(0.05 + (Noise(x, y, 3) % 20) / 100.0) : static_cast<uint8_t>(0);
        });
        // The top edge runs from 142 to 482, exactly the ellipse's width of 312 plus and minus
        // 170, so grass and rock meet without a step.
        c.Polygon({{142, 58}, {482, 58}, {360, 120}, {312, 150}, {264, 120}}, [](int x, int y) {
            return kEarth.Shade(0.45 + (Noise(x / 2, y / 2, 4) % 30) / 100.0);
        });
        // Towers stand 45 apart and the odd ones are 8 higher. Each roof reaches three pixels past
        // the wall on both sides.
        for (int i = 0; i < 5; ++i) {
            const int x = 220 + i * 45;
            c.Rect(x, 20 - (i % 2) * 8, x + 10, 50, kPlaster.Shade(0.05));
            c.Polygon({{x - 3.0, 20.0 - (i % 2) * 8}, {x + 5.0, 4.0 - (i % 2) * 8}, {x + 13.0, 20.0 - (i % 2) * 8}},
                      kViolets.Shade(0.3));
        }
        // A shaft of sparks 24 pixels wide, centred on 312. The two tests together pass about one
        // pixel in 33, so the rest of the column keeps what was there.
        for (int y = 40; y < 336; y += 1)
            for (int x = 300; x < 324; ++x)
                if ((x * 7 + y * 3) % 11 == 0 && Noise(x, y, 8) % 3 == 0) picture.At(x, y) = kLantern.Shade(0.05);
    }
    return picture;
}

// Paints wall and floor first, then the window, the furniture of the entry's kind, and the border
// last. The tens digit of the entry is the nation and the units digit the kind: entry 27 is nation
// 2, kind 7.
IndexedImage FacilityPicture(int entry)
{
    const int w = 256, h = 184;
    IndexedImage picture(w, h);
    Canvas c(picture);
    const bool fairy = entry == 40;
    // Entry 40 would divide to nation 4, which the code has no style case for, so it borrows
    // nation 1.
    const int nation = fairy ? 1 : entry / 10;
    const int kind = fairy ? 0 : entry % 10;
    const NationStyle& style = StyleOf(nation);
    const bool prison = kind == 9;
    const Ramp wall = prison ? kGreys : fairy ? kViolets : style.wall;
    const Ramp floor = prison ? kGreys : nation == 1 ? kEarth : kTimber;
    const int horizon = 120;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int n = static_cast<int>(Noise(x, y, entry)) - 128;
            if (y < horizon) {
                // The wall moves along its ramp by up to 0.2 from the ceiling to the horizon,
                // before noise.
                double dark = 0.15 + y / 600.0 + n / 1400.0 + (prison ? 0.35 : 0) + (nation == 3 ? 0.1 : 0);
                // Joints run every 16 rows, and each course is shifted by 12, half a stone, so
                // upright joints do not line up: course 0 has them at x = 0 and 24, course 1 at 12
                // and 36.
                if (prison && (y % 16 == 0 || (x + (y / 16) * 12) % 24 == 0)) dark += 0.2;
                picture.At(x, y) = wall.Shade(dark);
            } else {
                // Nation 1 and the prison have tiles of 16 by 8. Others have boards 20 wide whose
                // seams move two pixels left with each row, which makes them run at a slant.
                const int plank = nation == 1 || prison ? ((x / 16 + y / 8) % 2) : ((x + (y - horizon) * 2) / 20) % 2;
                picture.At(x, y) = floor.Shade(0.35 + plank * 0.08 + (y - horizon) / 300.0 + n / 1600.0);
            }
        }
    // A window in the nation's shape.
    const int wx = 150, wy = 24;
    // The value -1 matches no nation and sends the prison to the barred opening in the default
    // case.
    switch (prison ? -1 : nation) {
    case 0:
        c.Rect(wx, wy, wx + 40, wy + 50, kSky.Shade(0.3));
        c.Rect(wx + 19, wy, wx + 21, wy + 50, kTimber.Shade(0.8));
        c.Rect(wx, wy + 24, wx + 40, wy + 26, kTimber.Shade(0.8));
        break;
    case 1:
        c.Rect(wx, wy + 20, wx + 36, wy + 56, kTeals.Shade(0.3));
        // The ellipse is as wide as the rectangle and centred on its top edge, so in the same
        // colour the two join into one arch.
        c.Ellipse(wx + 18, wy + 20, 18, 20, kTeals.Shade(0.3));
        break;
    case 2:
        c.Ellipse(wx + 22, wy + 30, 26, 26, kReds.Shade(0.5));
        // The smaller disc leaves a red rim four pixels wide, and the lattice must follow it or be
        // painted over.
        c.Ellipse(wx + 22, wy + 30, 22, 22, kSky.Shade(0.25));
        for (int i = -18; i <= 18; i += 9) {
            c.Line(wx + 22 + i, wy + 10, wx + 22 + i, wy + 50, kReds.Shade(0.5));
            c.Line(wx + 2, wy + 30 + i, wx + 42, wy + 30 + i, kReds.Shade(0.5));
        }
        break;
    case 3:
        c.Rect(wx - 10, wy, wx + 50, wy + 70, kPlaster.Shade(0.05));
        for (int i = 0; i <= 60; i += 12) c.Rect(wx - 10 + i, wy, wx - 9 + i, wy + 70, kTimber.Shade(0.8));
        for (int i = 0; i <= 70; i += 14) c.Rect(wx - 10, wy + i, wx + 50, wy + i + 1, kTimber.Shade(0.8));
        break;
    default:
        c.Rect(wx + 5, wy, wx + 35, wy + 18, kSky.Shade(0.5));
        for (int i = 0; i < 30; i += 6) c.Rect(wx + 6 + i, wy, wx + 7 + i, wy + 18, kGreys.Shade(0.9));
        break;
    }
    // A box seen from the front: the face, then its top three rows 0.15 lower on the ramp as a lit
    // edge.
    auto block = [&](int x0, int y0, int x1, int y1, const Ramp& r, double d) {
        c.Rect(x0, y0, x1, y1, r.Shade(d));
        c.Rect(x0, y0, x1, y0 + 2, r.Shade(d - 0.15));
    };
    // Here y is the surface the bottles stand on; they rise 13 above it and repeat every 9 pixels,
    // with the four colours in turn.
    auto bottles = [&](int x, int y, int count) {
        static const Ramp kColours[4] = {kReds, kBlues, kGreens, kGolds};
        for (int i = 0; i < count; ++i) {
            c.Rect(x + i * 9, y - 10, x + i * 9 + 5, y, kColours[i % 4].Shade(0.3));
            c.Rect(x + i * 9 + 2, y - 13, x + i * 9 + 3, y - 10, kGreys.Shade(0.4));
        }
    };
    // The fairy entry has kind 0 like an inn, so it is given 10, which no case names, to reach the
    // default.
    switch (fairy ? 10 : kind) {
    case 0:  // the inn: counter, barrels, tables with mugs, a lantern
        block(10, 90, 110, 140, kTimber, 0.55);
        for (int i = 0; i < 3; ++i) c.Ellipse(30 + i * 28, 80, 12, 14, kTimber.Shade(0.4 + i * 0.05));
        block(150, 130, 230, 140, kTimber, 0.45);
        c.Rect(160, 140, 163, 165, kTimber.Shade(0.7));
        c.Rect(218, 140, 221, 165, kTimber.Shade(0.7));
        for (int i = 0; i < 3; ++i) c.Rect(165 + i * 20, 122, 172 + i * 20, 130, kGolds.Shade(0.4));
        c.Ellipse(120, 20, 6, 8, kLantern.Shade(0.1));
        break;
    case 1:  // weapons: blades on a rack, a shield, an anvil
        block(10, 30, 130, 36, kTimber, 0.5);
        for (int i = 0; i < 5; ++i) {
            c.Rect(20 + i * 22, 36, 23 + i * 22, 100, kGreys.Shade(0.15));
            c.Rect(15 + i * 22, 96, 28 + i * 22, 99, kGolds.Shade(0.4));
        }
        c.Ellipse(215, 60, 22, 26, style.accent.Shade(0.3));
        c.Ellipse(215, 60, 8, 9, kGolds.Shade(0.2));
        block(60, 140, 120, 160, kGreys, 0.75);
        break;
    case 2:  // items: shelves of bottles and a counter
        // Shelves are 30 apart and bottles 13 tall, so each row clears the shelf above. Thirteen
        // bottles from x = 14 end at 127, within the board's 130.
        for (int s = 0; s < 3; ++s) {
            block(10, 40 + s * 30, 130, 43 + s * 30, kTimber, 0.55);
            bottles(14, 40 + s * 30, 13);
        }
        block(140, 120, 246, 150, kTimber, 0.5);
        bottles(150, 120, 4);
        break;
    case 3:  // temple: carpet, altar, candles, a tall window of coloured glass
        // The carpet widens from 36 at the horizon to 124 at the lower edge to suggest depth. It
        // goes first so that the altar covers its far end.
        c.Polygon({{110, 120}, {146, 120}, {190, 184}, {66, 184}}, style.accent.Shade(0.35));
        c.Rect(118, 10, 138, 80, kBlues.Shade(0.3));
        c.Ellipse(128, 12, 10, 10, kGolds.Shade(0.3));
        block(90, 96, 166, 122, kPlaster, 0.1);
        for (int i = 0; i < 4; ++i) {
            c.Rect(96 + i * 20, 84, 99 + i * 20, 96, kPlaster.Shade(0.0));
            c.Ellipse(97 + i * 20, 81, 2, 3, kLantern.Shade(0.1));
        }
        break;
    case 4:  // training hall: dummy, mats, staves
        c.Rect(60, 60, 64, 150, kTimber.Shade(0.5));
        c.Rect(44, 76, 80, 80, kTimber.Shade(0.5));
        c.Ellipse(62, 56, 9, 10, kFields.Shade(0.2));
        block(110, 140, 240, 170, kFields, 0.25);
        for (int i = 0; i < 4; ++i) c.Line(200 + i * 10, 30, 196 + i * 10, 120, kTimber.Shade(0.6));
        break;
    case 5:  // broker: a desk, a scroll, a candle, a wall of books and a map
        for (int s = 0; s < 4; ++s)
            for (int b = 0; b < 14; ++b) c.Rect(12 + b * 8, 20 + s * 24, 17 + b * 8, 38 + s * 24, (b % 3 == 0 ? kReds : b % 3 == 1 ? kBlues : kGreens).Shade(0.5));
        c.Rect(200, 20, 244, 60, kParchments.Shade(0.1));
        c.Line(205, 30, 240, 50, kReds.Shade(0.4));
        block(130, 130, 240, 146, kTimber, 0.6);
        c.Rect(150, 122, 190, 130, kParchments.Shade(0.05));
        c.Rect(210, 114, 213, 130, kPlaster.Shade(0.0));
        c.Ellipse(211, 110, 2, 4, kLantern.Shade(0.1));
        break;
    case 6:
    case 7:
    case 8: {  // the player's house, small to large
        // Furnishings add up with size: kind 7 has size 1 and gets the hearth but not the rug,
        // picture and hanging gold of size 2.
        const int size = kind - 6;
        block(20, 120, 100, 150, style.trim, 0.3);
        c.Rect(20, 112, 40, 120, kPlaster.Shade(0.0));
        block(130, 135, 190, 145, kTimber, 0.45);
        if (size >= 1) {
            block(200, 60, 250, 130, kGreys, 0.5);
            c.Ellipse(225, 115, 14, 10, kLantern.Shade(0.3));
        }
        if (size >= 2) {
            c.Ellipse(128, 165, 90, 14, style.accent.Shade(0.3));
            c.Rect(30, 20, 70, 50, kGolds.Shade(0.4));
            c.Rect(34, 24, 66, 46, kLawn.Shade(0.3));
            c.Ellipse(128, 14, 20, 6, kGolds.Shade(0.2));
        }
        break;
    }
    case 9:  // the castle prison: straw, a bench, bars across the front
        block(20, 130, 90, 140, kTimber, 0.6);
        c.Ellipse(180, 160, 40, 8, kFields.Shade(0.3));
        // The bars follow the bench and straw so that these are seen through them.
        for (int x = 12; x < w; x += 22) c.Rect(x, 0, x + 4, h - 1, kGreys.Shade(0.85));
        c.Rect(0, 10, w - 1, 14, kGreys.Shade(0.85));
        break;
    default:  // the fairy land's inn: glowing mushrooms and flowers
        for (int i = 0; i < 4; ++i) {
            const int x = 30 + i * 60;
            // The stem goes first and its top is then hidden under the cap.
            c.Rect(x - 4, 110, x + 4, 150, kPlaster.Shade(0.05));
            c.Ellipse(x, 108, 24, 14, [](int px, int py) {
                return (Noise(px / 3, py / 3, 5) % 5 == 0) ? kPlaster.Shade(0.0) : kReds.Shade(0.3);
            });
        }
        for (int i = 0; i < 40; ++i)
            c.Ellipse(Noise(i, 0, 9) % w, 125 + Noise(i, 1, 9) % 55, 2, 2, (i % 2 ? kLantern : kTeals).Shade(0.1));
        break;
    }
    // Last of all, since bars, carpet and floor run to the picture's edge.
    WoodBorder(picture, 4, 10);
    return picture;
}

IndexedImage TownMapPicture(int town)
{
    // The plan seen from above, turned as the town view shows it, in the
    // indexes every palette holds alike.
    const int w = 256, h = 280;
    IndexedImage map(w, h);
    const TownPlanData plan = MakeTownPlan(town);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Both axes use a scale of 4, so a cell is a square on its corner, 8 pixels across,
            // not the flattened diamond of the town view. Cell (0, 0) has its upper corner at
            // (128, 20), and pixel (128, 120) falls in the middle of cell (12, 12).
            const double a = (x - 128) / 4.0, b = (y - 20) / 4.0;
            const double u = (a + b) / 2, v = (b - a) / 2;
            const int cx = static_cast<int>(std::floor(u)), cy = static_cast<int>(std::floor(v));
            // Bare parchment in two tones, kept wherever the pixel lies outside the plan.
            uint8_t ix = static_cast<uint8_t>(kParchments.start + 1 + (Noise(x / 2, y / 2, 50) % 2));
            if (cx >= 0 && cy >= 0 && cx < kPlanSide && cy < kPlanSide) {
                const uint16_t tile = plan.At(cx, cy);
                // True along the two upper sides of a cell. Since neighbours do the same, one thin
                // line parts adjoining lots or houses.
                const bool edge = (u - cx) < 0.12 || (v - cy) < 0.12;
                // Water is tested before the tile, so it shows whatever the plan holds there.
                if (IsWaterCell(town, cx, cy)) ix = kBlues.Shade(0.3);
                else if (tile == kTileStreet) ix = kGreys.Shade(0.45);
                else if (tile == kTileSquare) ix = kGreys.Shade(0.25);
                else if (tile == kTileLot) ix = edge ? kParchments.Shade(0.45) : kParchments.Shade(0.3);
                else if (tile >= kTileSpecial && tile < kTileSpecial + 4) ix = kGreens.Shade(0.35 + (tile - kTileSpecial) * 0.1);
                else if (tile >= kTileBuilding && tile < kTileBuilding + 64) {
                    // The ranges below depend on the order of the frame constants: a new one
                    // placed before kBroker or kWatchTower takes that group's colour.
                    const int f = tile - kTileBuilding;
                    if (f <= kBroker) ix = edge ? kReds.Shade(0.7) : kReds.Shade(0.4);
                    else if (f <= kWatchTower) ix = kGreys.Shade(0.75);
                    else if (f >= kTreeFirst && f < kTreeFirst + 4) ix = kGreens.Shade(0.6);
                    else ix = kGolds.Shade(0.4);
                } else ix = kGreens.Shade(0.15 + (Noise(cx, cy, town) % 3) * 0.05);
            }
            map.At(x, y) = ix;
        }
    }
    // A frame and a north mark.
    Canvas c(map);
    WoodBorder(map, 3, 11);
    c.Polygon({{20, 262}, {26, 246}, {32, 262}, {26, 258}}, kReds.Shade(0.4));
    return map;
}

void WriteTownScenes(Output& out)
{
    const Palette city = ScenePalette(Scene::City);
    for (int town = 0; town <= kFairyTown; ++town) {
        out.WritePicture(resources::TownBackgroundId(town), TownBackground(town), city);
        out.WritePicture(resources::TownMapPictureId(town), TownMapPicture(town), city);
    }
    out.WritePicture(resources::IDS_TOWN_LAIR_OVERLAY, TownOverlay(0), city);
    out.WritePicture(resources::IDS_TOWN_FAIRY_OVERLAY, TownOverlay(1), city);
    // Nations repeat the prison at 19, 29 and 39. Skipping those leaves 38 pictures of the entries
    // 0 to 40.
    for (int entry = 0; entry < resources::kFacilityPictureCount; ++entry) {
        if (entry % 10 == 9 && entry != 9) continue;  // one prison picture for all
        out.WritePicture(static_cast<unsigned>(resources::FacilityPictureTable[entry]), FacilityPicture(entry), city);
    }
}

}  // namespace datagen
