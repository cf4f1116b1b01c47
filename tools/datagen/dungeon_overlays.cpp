/*
 * Draws what stands or lies on a dungeon cell, in five colour sets with three animation frames
 * apiece, and writes each as a run-length set. The outer loop walks set and frame, the next one
 * the overlay values, and OverlayFrame picks a drawing routine by value range and paints on a new
 * cell filled with index 0. A value's place in the returned vector is its only label, so the loop
 * order is part of the output. Shapes go down back to front, a later one covering an earlier one,
 * and shades run from 0, lightest, to 1, darkest.
 */
#include "tools/datagen/dungeon_overlays.h"

#include <cmath>

#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"
#include "tools/datagen/dungeon_canvas.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/run_length_sets.h"

namespace datagen {

namespace {

using namespace ramps;

// Each nation's furnishings in its own colours.
const Ramp kNationAccent[5] = {kBlueRamp, kRedRamp, kGreenRamp, kGoldRamp, kVioletRamp};
// Both colour tables carry a fifth entry for set 4, the demons' lairs. OverlayFrame indexes them
// without a check, so set must stay within 0-4.
const Ramp kNationWood[5] = {kWoodRamp, kBrickRamp, kWoodRamp, kEarthRamp, kDarkRamp};

void Chest(Canvas& c, const Ramp& wood, bool opened, bool banded)
{
    // Both front faces go down as one shape, then the right one is painted over in a darker shade,
    // which puts the light on the left.
    c.Polygon({{12, 80}, {24, 86}, {36, 80}, {36, 70}, {24, 76}, {12, 70}}, wood.Shade(0.45));
    c.Polygon({{24, 86}, {36, 80}, {36, 70}, {24, 76}}, wood.Shade(0.65));
    if (opened) {
        // Opened, the top diamond turns dark for the inside and the lid stands up from its back
        // left edge. Closed, the same diamond is the lid itself.
        c.Polygon({{12, 70}, {24, 76}, {36, 70}, {24, 64}}, kDarkRamp.Shade(1));
        c.Polygon({{12, 70}, {24, 64}, {24, 54}, {12, 60}}, wood.Shade(0.3));
    } else {
        c.Polygon({{12, 70}, {24, 76}, {36, 70}, {24, 64}}, wood.Shade(0.25));
        c.Pixel(24, 79, kGoldRamp.Shade(0.1));
    }
    if (banded) {
        c.Line(17, 72, 17, 82, kGreyRamp.Shade(0.4));
        c.Line(31, 72, 31, 82, kGreyRamp.Shade(0.6));
    }
}

void Figure(Canvas& c, const Ramp& cloth, bool bound, bool dead)
{
    // Remains replace the standing figure entirely, so bound has no effect when dead is set.
    if (dead) {
        c.Ellipse(20, 84, 9, 3, kBoneRamp.Shade(0.3));
        c.Ellipse(30, 82, 3.5, 3, kBoneRamp.Shade(0.1));
        c.Pixel(29, 82, kDarkRamp.Shade(1));
        return;
    }
    c.Ellipse(24, 84, 8, 4, cloth.Shade(0.5));
    c.Rect(20, 66, 28, 82, cloth.Shade(0.4));
    c.Ellipse(24, 62, 4, 4.5, kParchmentRamp.Shade(0.2));
    if (bound) c.Line(19, 74, 29, 74, kWoodRamp.Shade(0.2));
}

// The objects that block a cell, by value.
void Object(Canvas& c, int value, const Ramp& accent, const Ramp& wood)
{
    // Neighbouring values give different objects: 12 is a table (12 % 8 = 4), 13 a bookcase, 14 an
    // urn, 15 a boulder.
    const int kind = value % 8;
    switch (kind) {
    case 0:  // a barrel
        c.Ellipse(24, 84, 9, 4.5, wood.Shade(0.6));
        c.Rect(15, 62, 33, 84, wood.Shade(0.45));
        c.Ellipse(24, 62, 9, 4.5, wood.Shade(0.25));
        c.Line(15, 70, 33, 70, kGreyRamp.Shade(0.5));
        break;
    case 1:  // a crate
        c.Polygon({{12, 78}, {24, 84}, {36, 78}, {36, 62}, {24, 56}, {12, 62}}, wood.Shade(0.4));
        c.Polygon({{12, 62}, {24, 68}, {36, 62}, {24, 56}}, wood.Shade(0.2));
        c.Line(24, 68, 24, 84, wood.Shade(0.7));
        break;
    case 2:  // a statue
        c.Ellipse(24, 84, 10, 5, kStoneRamp.Shade(0.6));
        c.Rect(19, 50, 29, 82, kStoneRamp.Shade(0.35));
        c.Ellipse(24, 46, 5, 6, kStoneRamp.Shade(0.2));
        break;
    case 3:  // a well or brazier
        c.Ellipse(24, 80, 12, 6, kStoneRamp.Shade(0.45));
        c.Ellipse(24, 78, 9, 4, kDarkRamp.Shade(0.9));
        c.Ellipse(24, 72, 4, 6, kFireRamp.Shade(0.2));
        break;
    case 4:  // a table
        c.Polygon({{8, 76}, {24, 84}, {40, 76}, {24, 68}}, wood.Shade(0.25));
        c.Rect(11, 76, 12, 86, wood.Shade(0.6));
        c.Rect(36, 76, 37, 86, wood.Shade(0.6));
        break;
    case 5:  // a bookcase
        c.Polygon({{10, 86}, {26, 94}, {26, 50}, {10, 42}}, wood.Shade(0.5));
        // Each shelf line drops 6 rows over 12 columns, the same slope as the bookcase's side,
        // which drops 8 over 16.
        for (int i = 0; i < 4; ++i) c.Line(12, 52 + i * 9, 24, 58 + i * 9, accent.Shade(0.3 + i * 0.1));
        break;
    case 6:  // an urn
        c.Ellipse(24, 76, 8, 10, accent.Shade(0.45));
        c.Ellipse(24, 64, 4, 2, accent.Shade(0.2));
        break;
    default:  // a boulder
        c.Ellipse(24, 78, 13, 10, kStoneRamp.Shade(0.5));
        c.Ellipse(21, 74, 6, 4, kStoneRamp.Shade(0.3));
        break;
    }
}

// Wall-like idols and growths.
void Idol(Canvas& c, int value, const Ramp& accent)
{
    // The height is 40, 48 or 56. Value 64 gives 64 % 3 = 1, so 48: the top lies at row 36 and the
    // eyes, 10 below it, at row 46.
    const double h = 40 + (value % 3) * 8;
    c.Polygon({{10, 84}, {24, 91}, {38, 84}, {30, 84 - h}, {18, 84 - h}}, accent.Shade(0.5));
    c.Polygon({{24, 91}, {38, 84}, {30, 84 - h}, {24, 84 - h}}, accent.Shade(0.7));
    c.Ellipse(21, 84 - h + 10, 2, 2, kFireRamp.Shade(0.1));
    c.Ellipse(27, 84 - h + 10, 2, 2, kFireRamp.Shade(0.1));
}

// A hazard; live when it hurts in this frame.
void Hazard(Canvas& c, int kind, bool live, int frame)
{
    switch (kind) {
    case 0:  // fire jets
        c.Ellipse(24, 84, 6, 3, kDarkRamp.Shade(0.8));
        if (live) {
            c.Ellipse(24, 70, 5, 14, kFireRamp.Shade(0.4));
            c.Ellipse(24, 74, 2.5, 8, kFireRamp.Shade(0.05));
        }
        break;
    case 1:  // spikes
        // The spikes keep their places in both states and only change length, 14 pixels when live
        // and 3 when drawn in.
        for (int i = 0; i < 5; ++i) {
            const double x = 14 + i * 5, y = 82 + (i % 2) * 3;
            c.Polygon({{x - 2, y}, {x + 2, y}, {x, y - (live ? 14 : 3)}}, kGreyRamp.Shade(0.3));
        }
        break;
    case 2:  // poison vapour
        c.Ellipse(24, 84, 8, 4, kSlimeRamp.Shade(0.7));
        // A checkerboard of slime and index 0 makes the vapour look thin. Adding frame to the sum
        // swaps the two halves of the board from one frame to the next.
        if (live) c.Ellipse(24, 70, 12, 10, [&](int x, int y) { return (x + y + frame) % 2 ? kSlimeRamp.Shade(0.3) : 0; });
        break;
    case 3:  // a pit that opens
        c.Polygon(Canvas::Diamond(0, live ? 6 : 16), live ? kDarkRamp.Shade(1) : kStoneRamp.Shade(0.7));
        break;
    case 4:  // lightning
        c.Ellipse(24, 84, 5, 2.5, kGlowRamp.Shade(0.6));
        // The bolt zigzags because (i * 7) % 5 runs 0, 2, 4, 1, 3, which puts the pixels at
        // offsets -2, 0, 2, -1, 1 and then repeats.
        if (live)
            for (int i = 0; i < 20; ++i) c.Pixel(24 + ((i * 7) % 5) - 2, 60 + i, kGlowRamp.Shade(0.0));
        break;
    default:  // blades
        c.Line(12, 84, 36, 78, kGreyRamp.Shade(0.6));
        if (live) c.Polygon({{14, 78}, {34, 72}, {34, 68}, {14, 74}}, kGreyRamp.Shade(0.15));
        break;
    }
}

void Decoration(Canvas& c, int value, const Ramp& accent, int frame)
{
    // Of these only the candle looks at frame; the others are the same in all three.
    switch (value % 6) {
    case 0:  // bones
        c.Line(16, 84, 26, 80, kBoneRamp.Shade(0.2));
        c.Ellipse(30, 82, 3, 2.5, kBoneRamp.Shade(0.1));
        break;
    case 1:  // moss
        c.Ellipse(22, 84, 10, 4, [&](int x, int y) { return (x * 3 + y) % 4 ? kMossRamp.Shade(0.4) : 0; });
        break;
    case 2:  // a puddle
        c.Ellipse(24, 84, 9, 3.5, kWaterRamp.Shade(0.4));
        break;
    case 3:  // a rug
        c.Polygon(Canvas::Diamond(0, 8), accent.Shade(0.4));
        c.Polygon(Canvas::Diamond(0, 14), accent.Shade(0.2));
        break;
    case 4:  // a candle
        c.Rect(23, 74, 25, 84, kBoneRamp.Shade(0.1));
        // The comparison counts as 1 or 0, so the flame sits one pixel higher in the middle frame.
        c.Ellipse(24, 71 - (frame == 1), 1.5, 2.5, kFireRamp.Shade(0.1));
        break;
    default:  // rubble
        c.Ellipse(20, 86, 3, 2, kStoneRamp.Shade(0.4));
        c.Ellipse(28, 82, 2, 1.5, kStoneRamp.Shade(0.5));
        break;
    }
}

// The altar of the story points.
void Altar(Canvas& c, int frame)
{
    c.Polygon({{10, 84}, {24, 91}, {38, 84}, {24, 77}}, kStoneRamp.Shade(0.5));
    c.Polygon({{14, 78}, {24, 83}, {34, 78}, {34, 68}, {24, 63}, {14, 68}}, kStoneRamp.Shade(0.3));
    c.Polygon({{14, 68}, {24, 73}, {34, 68}, {24, 63}}, kStoneRamp.Shade(0.1));
    // The glow's upright radius grows with the frame, 5, 6, then 7, and starts again.
    c.Ellipse(24, 58, 3, 5 + frame, kGlowRamp.Shade(0.2));
}

// Draws one overlay value. The ranges are tested in order and the first match wins, so the early
// tests such as value <= 3 need no lower bound and a new range must be placed with that in mind.
IndexedImage OverlayFrame(int set, int frame, int value)
{
    IndexedImage image(kCellW, kCellH, 0);
    Canvas c(image);
    const Ramp& accent = kNationAccent[set];
    const Ramp& wood = kNationWood[set];
    if (value <= 3) {
        // Odd values are opened and 2-3 are banded: 0 closed, 1 opened, 2 closed with bands, 3
        // opened with bands.
        Chest(c, wood, value % 2 == 1, value >= 2);
    } else if (value <= 7) {  // loose weapon, armour, shield, other
        if (value == 4) {
            c.Line(12, 86, 34, 74, kGreyRamp.Shade(0.2));
            c.Line(14, 81, 18, 88, kWoodRamp.Shade(0.4));
        } else if (value == 5) {
            c.Polygon({{16, 86}, {32, 86}, {30, 72}, {18, 72}}, kGreyRamp.Shade(0.4));
        } else if (value == 6) {
            c.Ellipse(24, 80, 8, 6, accent.Shade(0.35));
            c.Ellipse(24, 80, 2, 2, kGoldRamp.Shade(0.1));
        } else {
            c.Ellipse(24, 82, 7, 6, kWoodRamp.Shade(0.4));
            c.Rect(22, 74, 26, 76, kWoodRamp.Shade(0.2));
        }
    } else if (value == 8) {  // gold
        for (int i = 0; i < 9; ++i) c.Ellipse(16 + (i % 4) * 5, 86 - (i / 4) * 3, 3, 1.5, kGoldRamp.Shade(0.1 + (i % 3) * 0.2));
    } else if (value <= 10) {
        // Value 9 is a bound captive standing; 10 is the same captive dead, which draws the
        // remains without the rope.
        Figure(c, accent, true, value == 10);
    } else if (value == 11) {  // remains of a fallen adventurer
        Figure(c, accent, false, true);
        c.Ellipse(18, 82, 4, 3, kGreyRamp.Shade(0.4));
    } else if ((value >= 12 && value <= 15) || value == 36 || value == 37 || (value >= 41 && value <= 58)
               || (value >= 60 && value <= 63) || (value >= 92 && value <= 111)) {
        Object(c, value, accent, wood);
    } else if (value >= 16 && value <= 35) {
        // Three values in a row share a kind, one for each frame in which it can hurt: 16-18 are
        // fire jets, 19-21 spikes, up to 31-33 for the blades. Values 34 and 35 give 6 and so fall
        // to the default, blades as well.
        const int kind = (value - 16) / 3;
        const bool live = (value - 16) % 3 == frame || value == 34 || value == 35;
        // The extra tests pin 34 to frame 0 and 35 to frame 2. Without them both would be live in
        // every frame, since the line above sets live for them regardless of frame.
        Hazard(c, kind, live && !(value == 34 && frame != 0) && !(value == 35 && frame != 2), frame);
    } else if (value == 38 || value == 39) {  // burning and poisoned ground
        c.Polygon(Canvas::Diamond(0, 4), [&](int x, int y) {
            const Ramp& r = value == 38 ? kLavaRamp : kSlimeRamp;
            // The cast makes the subtraction signed, so the shade can swing to either side of
            // 0.35. Adding frame to y moves the pattern by one row per frame.
            return r.Shade(0.35 + (static_cast<int>(Noise(x / 2, y + frame, value)) - 128) / 500.0);
        });
    } else if (value >= 64 && value <= 87) {
        // Set 4 uses red here in place of its violet accent.
        Idol(c, value, set == 4 ? kRedRamp : accent);
    } else if (value == 120) {
        Altar(c, frame);
    } else if (value != kOverlayNothing) {
        // Takes the values that no range above claims, such as 40 or 59. kOverlayNothing leaves
        // the cell blank.
        Decoration(c, value, accent, frame);
    }
    return image;
}

}  // namespace

std::vector<IndexedImage> DungeonOverlayFrames(int set, int frame)
{
    std::vector<IndexedImage> frames;
    for (int value = 0; value < kOverlayTileValues; ++value) frames.push_back(OverlayFrame(set, frame, value));
    return frames;
}

// Three consecutive ids belong to each set, so set 3, frame 1 is written at IDS_DUNO_00A + 10.
void WriteDungeonOverlays(Output& out)
{
    for (int set = 0; set < 5; ++set)
        for (int frame = 0; frame < 3; ++frame) WriteRunLengthSet(out, IDS_DUNO_00A + 3 * set + frame, DungeonOverlayFrames(set, frame));
}

}  // namespace datagen
