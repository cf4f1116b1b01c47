/*
 * Draws the walls, floors, doors, stairs and other base tiles of the dungeon view, the same 64
 * values once for each of 24 materials, and writes each material as a run-length set. Frame
 * decides by value what a tile is and builds it from Block for solid cells and Floor for open
 * ones; Block asks FaceShade for each pixel of its side faces. The material comes in as a Look, so
 * a tile's shape depends on the value and its colours, wall pattern and wall height on the set.
 * The floor diamond has its corners at (24, 72), (48, 84), (24, 96) and (0, 84), and the fixed
 * coordinates throughout rest on that.
 */
#include "tools/datagen/dungeon_tiles.h"

#include <cmath>
#include <cstdint>

#include "resources/data_file_ids.h"
#include "tools/datagen/dungeon_canvas.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/run_length_sets.h"

namespace datagen {

namespace {

using namespace ramps;

// FaceShade needs a case for each of these; a pattern without one would give a flat wall in the
// plain shade.
enum class Pattern { Bricks, Rough, Ice, Cracks, Bones, Planks, Blocks, Hedge };

// A set's material: walls, floors, accent (torches, moss, glow), pattern.
struct Look {
    Ramp wall, floor, accent;
    Pattern pattern;
    // In pixels above the floor. The top corner of a solid cell lies at row 72 - wallHeight, so a
    // height above 72 would leave the cell.
    int wallHeight;
};

// A look's position is its set number, which also selects the id it is written under, so entries
// must not be reordered.
const Look kLooks[24] = {
    {kStoneRamp, kStoneRamp, kFireRamp, Pattern::Bricks, 56},      // 0 worked stone
    {kEarthRamp, kEarthRamp, kMossRamp, Pattern::Rough, 52},       // 1 cave
    {kBrickRamp, kDarkRamp, kLavaRamp, Pattern::Cracks, 56},       // 2 burning rock
    {kBoneRamp, kStoneRamp, kVioletRamp, Pattern::Bones, 52},      // 3 crypt
    {kMossRamp, kEarthRamp, kGreenRamp, Pattern::Hedge, 60},       // 4 forest
    {kBrickRamp, kBrickRamp, kFireRamp, Pattern::Bricks, 56},      // 5 red brick
    {kGreyRamp, kGreyRamp, kBlueRamp, Pattern::Blocks, 60},        // 6 castle
    {kWoodRamp, kWoodRamp, kFireRamp, Pattern::Planks, 52},        // 7 timber hideout
    {kVioletRamp, kDarkRamp, kCrystalRamp, Pattern::Blocks, 56},   // 8 ritual halls
    {kWoodRamp, kParchmentRamp, kGoldRamp, Pattern::Planks, 60},   // 9 mansion
    {kParchmentRamp, kGreyRamp, kGoldRamp, Pattern::Blocks, 60},   // 10 manor and church
    {kDarkRamp, kDarkRamp, kVioletRamp, Pattern::Bricks, 56},      // 11 black chapel
    {kWaterRamp, kStoneRamp, kCrystalRamp, Pattern::Ice, 52},      // 12 water caves
    {kSlimeRamp, kEarthRamp, kSlimeRamp, Pattern::Rough, 52},      // 13 drowned ruins
    {kRedRamp, kDarkRamp, kLavaRamp, Pattern::Cracks, 60},         // 14 demons' lairs
    {kRustRamp, kStoneRamp, kFireRamp, Pattern::Blocks, 56},       // 15 order
    {kTealRamp, kStoneRamp, kGlowRamp, Pattern::Ice, 56},          // 16 chaos
    {kGoldRamp, kParchmentRamp, kFireRamp, Pattern::Blocks, 56},   // 17 good
    {kCrystalRamp, kDarkRamp, kVioletRamp, Pattern::Ice, 56},      // 18 evil
    {kBlueRamp, kGreyRamp, kGlowRamp, Pattern::Bricks, 60},        // 19 towers
    {kGoldRamp, kParchmentRamp, kRedRamp, Pattern::Blocks, 60},    // 20 royal court
    {kBoneRamp, kGoldRamp, kFireRamp, Pattern::Bones, 56},         // 21 royal tombs
    {kWoodRamp, kBrickRamp, kGoldRamp, Pattern::Planks, 56},       // 22 old king's house
    {kGreyRamp, kRedRamp, kFireRamp, Pattern::Bricks, 60},         // 23 old royal castle
};

// A face texture at a point: along is the distance along the face, up the
// height above the floor; light 0 (lit) .. 1 (dark).
uint8_t FaceShade(const Look& look, double along, double up, double light, int seed)
{
    const int a = static_cast<int>(along), u = static_cast<int>(up);
    switch (look.pattern) {
    case Pattern::Bricks: {
        const int row = u / 8;
        // Courses are 8 high and bricks 12 long, with odd courses shifted by half a brick. Joints
        // fall at 0 and 12 in course 0 and at 6 and 18 in course 1, where (6 + 6) % 12 = 0.
        if (u % 8 == 0 || (a + (row % 2) * 6) % 12 == 0) return look.wall.Shade(light + 0.3);
        break;
    }
    case Pattern::Blocks: {
        const int row = u / 14;
        // The same bond as the bricks with larger stones, 14 high and 18 long, shifted by 9 in odd
        // courses.
        if (u % 14 == 0 || (a + (row % 2) * 9) % 18 == 0) return look.wall.Shade(light + 0.25);
        break;
    }
    case Pattern::Planks:
        if (a % 6 == 0) return look.wall.Shade(light + 0.3);
        // A nail in the middle of each 6-pixel board, at heights 5, 25 and 45.
        if (u % 20 == 5 && a % 6 == 3) return kGreyRamp.Shade(0.7);
        break;
    case Pattern::Rough:
        return look.wall.Shade(light + (static_cast<int>(Noise(a / 3, u / 3, seed)) - 128) / 600.0);
    case Pattern::Ice:
        // Lighter streaks run diagonally, where distance and height add up to a multiple of 11.
        if ((a + u) % 11 == 0) return look.wall.Shade(light - 0.3);
        break;
    case Pattern::Cracks:
        // The veins keep a fixed shade whatever the light, so they glow equally on the lit and the
        // dark face. Sampling 2 across by 5 up makes them tall and narrow.
        if (Noise(a / 2, u / 5, seed) < 14) return look.accent.Shade(0.2);
        return look.wall.Shade(light + 0.15 + (static_cast<int>(Noise(a / 4, u / 4, seed)) - 128) / 900.0);
    case Pattern::Bones:
        // Pale dashes 4 pixels long, 8 apart, lie halfway between the dark lines that come every
        // 12 rows.
        if (u % 12 == 6 && a % 8 >= 2 && a % 8 <= 5) return kBoneRamp.Shade(0.1);
        if (u % 12 == 0) return look.wall.Shade(light + 0.3);
        break;
    case Pattern::Hedge:
        // Smaller clumps and twice the contrast of the rough pattern, for a leafy look.
        return look.wall.Shade(light + (static_cast<int>(Noise(a / 2, u / 2, seed)) - 128) / 300.0);
    }
    return look.wall.Shade(light);
}

// A block standing on the cell: top, left and right faces.
void Block(Canvas& c, const Look& look, double height, int seed, double tint = 0)
{
    c.Polygon({{0, 84 - height}, {24, 96 - height}, {24, 96}, {0, 84}}, [&](int x, int y) {
        // Height is measured from the sloping lower edge, not from a fixed row, so courses run
        // parallel to the floor. At x = 12 the edge is at row 90, and row 82 gives a height of 8,
        // a brick joint.
        const double up = 84 + 12 * (x / 24.0) - y;
        return FaceShade(look, x, up, 0.4 + tint, seed);
    });
    c.Polygon({{24, 96 - height}, {48, 84 - height}, {48, 84}, {24, 96}}, [&](int x, int y) {
        const double up = 96 - 12 * ((x - 24) / 24.0) - y;
        // The right face is darker and measures along from the middle edge. Its own seed keeps its
        // noise from repeating that of the left face.
        return FaceShade(look, x - 24, up, 0.62 + tint, seed + 1);
    });
    c.Polygon(Canvas::Diamond(height), [&](int x, int y) {
        return look.wall.Shade(0.12 + tint + (Noise(x / 6, y / 3, seed + 2) < 40 ? 0.1 : 0));
    });
}

// The floor diamond with a texture: 0 flagstones, 1 gravel, 2 tiles, 3 plain.
void Floor(Canvas& c, const Ramp& ramp, int texture, int seed, double dark = 0.45)
{
    c.Polygon(Canvas::Diamond(0), [&](int x, int y) {
        // Coordinates along the two cell axes.
        const double p = (x - 24) / 2.0 + (y - 72), q = (y - 72) - (x - 24) / 2.0;
        // floor rounds down even just outside the edge, where p or q falls below 0. Both run from
        // 0 at the top corner to 24 at the bottom one.
        const int ip = static_cast<int>(std::floor(p)), iq = static_cast<int>(std::floor(q));
        double shade = dark + (Noise(x / 3, y / 2, seed) < 24 ? 0.12 : 0);
        switch (texture) {
        case 0:
            // Adding 24 keeps the remainder from going negative and, being a multiple of 8, leaves
            // the joints at 0, 8 and 16. The tiles below use the same shift, a multiple of their
            // 6.
            if ((ip + 24) % 8 == 0 || (iq + 24) % 8 == 0) shade += 0.25;
            break;
        case 1:
            shade += Noise(x / 2, y, seed + 5) < 60 ? 0.15 : 0;
            break;
        case 2:
            if ((((ip + 24) / 6) + ((iq + 24) / 6)) % 2) shade += 0.12;
            break;
        default:
            break;
        }
        return ramp.Shade(shade);
    });
}

// Draws one base value onto a blank cell. Each kind returns when done, so whatever reaches the
// last line is taken as a floor of 56-63.
void Frame(IndexedImage& image, const Look& look, int value, int set)
{
    Canvas c(image);
    // Values stay below 131, so no two pairs of set and value share a seed: set 2, value 10 gives
    // 272.
    const int seed = set * 131 + value;
    const double h = look.wallHeight;
    if (value <= 4 || (value >= 8 && value <= 12)) {
        // Values 8-12 repeat the wall variants 0-4 in a darker tint; 10 is the torch wall of 2
        // again.
        const int variant = value % 8;
        Block(c, look, h, seed, value >= 8 ? 0.1 : 0);
        if (variant == 1) {  // moss or stains
            for (int i = 0; i < 40; ++i) {
                // The spots are scattered up to 29 rows above the sloping foot of the wall: at x =
                // 12 the foot is row 90, so they fall in rows 61 to 90.
                const int x = Noise(i, 1, seed) % 46 + 1, y = 84 - static_cast<int>(Noise(i, 2, seed) % 30) + (x < 24 ? x / 2 : (48 - x) / 2);
                c.Pixel(x, y, look.accent.Shade(0.3 + (Noise(i, 3, seed) % 40) / 100.0));
            }
        } else if (variant == 2) {  // a torch on the left face
            c.Rect(11, 60, 12, 72, kWoodRamp.Shade(0.7));
            c.Ellipse(11.5, 56, 2.5, 4.5, kFireRamp.Shade(0.4));
            c.Ellipse(11.5, 57, 1.2, 2.5, kFireRamp.Shade(0.05));
        } else if (variant == 3) {  // cracks
            double x = 30, y = 40;
            for (int i = 0; i < 26; ++i) {
                c.Pixel(static_cast<int>(x), static_cast<int>(y), look.wall.Shade(0.95));
                // A step of -1, 0 or 1 for each row keeps the crack connected. The cast comes
                // before the subtraction so that the step can be negative.
                x += static_cast<int>(Noise(i, 4, seed) % 3) - 1;
                y += 1;
            }
        } else if (variant == 4) {  // a banner or relief on the right face
            // The upper edge rises 5 rows over 10 columns, the slope of the right face, so the
            // banner lies flat against it.
            c.Polygon({{30, 44}, {40, 39}, {40, 68}, {35, 74}, {30, 72}}, look.accent.Shade(0.35));
            c.Line(30, 44, 40, 39, kGoldRamp.Shade(0.2));
        }
        return;
    }
    switch (value) {
    case 5:  // a fence
        Floor(c, look.floor, 3, seed);
        // Posts stand at x = 2, 13, 24, 35 and 46, following the two front edges of the diamond;
        // the middle one has its base at row 96, the outer ones at 85.
        for (int i = 0; i <= 4; ++i) {
            const double x = 2 + i * 11;
            const double base = i <= 2 ? 84 + x / 2 : 84 + (48 - x) / 2;
            c.Rect(static_cast<int>(x), static_cast<int>(base - 26), static_cast<int>(x) + 1, static_cast<int>(base) - 4, kWoodRamp.Shade(0.5));
        }
        c.Line(2, 66, 24, 77, kWoodRamp.Shade(0.35));
        c.Line(24, 77, 46, 66, kWoodRamp.Shade(0.35));
        return;
    case 6:  // water
        c.Polygon(Canvas::Diamond(0), [&](int x, int y) { return kWaterRamp.Shade(0.45 + ((x + 2 * y) % 9 == 0 ? -0.3 : 0)); });
        return;
    case 13:  // iron bars
        Floor(c, look.floor, 3, seed);
        // The bars follow the front edges like the fence but rise to the full wall height, level
        // with neighbouring walls.
        for (int x = 3; x < 46; x += 5) {
            const double base = x < 24 ? 84 + x / 2.0 : 84 + (48 - x) / 2.0;
            c.Rect(x, static_cast<int>(base - h), x, static_cast<int>(base) - 2, kGreyRamp.Shade(0.55));
        }
        return;
    case 14:  // a chasm
        c.Polygon(Canvas::Diamond(0), kDarkRamp.Shade(1));
        c.Polygon(Canvas::Diamond(0, 10), kDarkRamp.Shade(0.85));
        return;
    case 7:  // a curtain
        Floor(c, look.floor, 3, seed);
        // The sheet faces the viewer squarely. Shade depends on x alone, which gives upright folds
        // 4 pixels wide.
        c.Polygon({{4, 86 - h}, {44, 86 - h}, {44, 88}, {4, 88}}, [&](int x, int) {
            return look.accent.Shade(0.3 + ((x / 4) % 2) * 0.25);
        });
        return;
    case 15:  // darkness
        // Fills the whole outline of a wall block, top included, so the cell is hidden up to wall
        // height.
        c.Polygon({{0, 84 - h}, {24, 72 - h}, {48, 84 - h}, {48, 84}, {24, 96}, {0, 84}},
                  [&](int x, int y) { return (x + y) % 2 ? kDarkRamp.Shade(1) : kDarkRamp.Shade(0.9); });
        return;
    case 16: case 17: case 18: case 19: {  // pillars
        Floor(c, look.floor, 0, seed);
        // The radius goes from 7 for value 16 to 10 for 19.
        const double r = 7 + (value - 16);
        c.Rect(static_cast<int>(24 - r), static_cast<int>(84 - h), static_cast<int>(24 + r), 84, look.wall.Shade(0.5));
        // Both halves pass x unshifted with the same seed, so the pattern runs on across the
        // middle and only the light changes.
        c.Polygon({{24 - r, 84 - h}, {24, 84 - h}, {24, 84}, {24 - r, 84}}, [&](int x, int y) { return FaceShade(look, x, 84 - y, 0.35, seed); });
        c.Polygon({{24, 84 - h}, {24 + r, 84 - h}, {24 + r, 84}, {24, 84}}, [&](int x, int y) { return FaceShade(look, x, 84 - y, 0.6, seed); });
        c.Ellipse(24, 84, r, r / 2, look.wall.Shade(0.6));
        c.Ellipse(24, 84 - h, r + 1, (r + 1) / 2, look.wall.Shade(0.15));
        return;
    }
    case 20: case 21:  // embers
        Floor(c, look.floor, 1, seed, 0.6);
        for (int i = 0; i < 30; ++i) {
            const int x = 6 + Noise(i, value, seed) % 36, y = 76 + Noise(i, 9, seed) % 16;
            c.Pixel(x, y, kFireRamp.Shade(0.2 + (Noise(i, 3, seed) % 50) / 100.0));
        }
        return;
    case 22:  // lava
        c.Polygon(Canvas::Diamond(0), [&](int x, int y) { return kLavaRamp.Shade(0.3 + (static_cast<int>(Noise(x / 3, y / 2, seed)) - 128) / 400.0); });
        return;
    case 23:  // rubble
        Floor(c, look.floor, 1, seed);
        // Seven stones in the wall's colour, each darker than the one before, from 0.3 to 0.6.
        for (int i = 0; i < 7; ++i)
            c.Ellipse(10 + Noise(i, 1, seed) % 28, 78 + Noise(i, 2, seed) % 12, 4, 2.5, look.wall.Shade(0.3 + i * 0.05));
        return;
    default:
        break;
    }
    if (value >= 24 && value <= 31) {
        Floor(c, look.floor, (value - 24) % 2 ? 1 : 0, seed, 0.5 + (value - 24) * 0.02);
        return;
    }
    if (value >= 32 && value <= 39) {
        // Only 33, 36 and 39 are tiled, the others are flagstones, and the floor darkens from 0.35
        // to 0.56 over the range.
        Floor(c, look.floor, value % 3 == 0 ? 2 : 0, seed, 0.35 + (value - 32) * 0.03);
        return;
    }
    if (value >= 40 && value <= 47) {  // doors in a wall
        Block(c, look, h, seed);
        const bool open = value % 2 == 1;
        // Even values are closed, in wood that darkens from 40 to 46; odd ones are open and show
        // darkness in place of the leaf.
        const uint8_t leaf = open ? kDarkRamp.Shade(1) : kWoodRamp.Shade(0.35 + (value - 40) * 0.04);
        c.Polygon({{7, 76 - 30}, {17, 81 - 30}, {17, 91}, {7, 86}}, leaf);
        c.Polygon({{31, 81 - 30}, {41, 76 - 30}, {41, 86}, {31, 91}}, leaf);
        if (!open) {
            c.Pixel(15, 70, kGoldRamp.Shade(0.1));
            c.Pixel(33, 70, kGoldRamp.Shade(0.1));
        }
        return;
    }
    if (value >= 48 && value <= 51) {  // stairs leading back
        Floor(c, look.floor, 0, seed);
        // Each step is 6 higher and narrower than the last and is painted over it. In the opposite
        // order the wide low steps would cover the fronts of the high ones.
        for (int step = 0; step < 4; ++step) {
            const double rise = 6.0 * (step + 1), inset = 6.0 * step;
            c.Polygon({{8 + inset / 2, 84 - rise + inset / 4}, {24, 92 - rise - inset / 4}, {40 - inset / 2, 84 - rise + inset / 4},
                       {40 - inset / 2, 84 + inset / 4}, {24, 92 - inset / 4}, {8 + inset / 2, 84 + inset / 4}},
                      look.wall.Shade(0.2 + step * 0.08));
        }
        return;
    }
    if (value >= 52 && value <= 55) {  // stairs leading on, into the dark
        Floor(c, look.floor, 0, seed);
        c.Polygon(Canvas::Diamond(0, 8), kDarkRamp.Shade(1));
        // The treads shorten and darken as they go down, from 20 pixels wide at row 80 to 8 at row
        // 84, so the stairs seem to sink.
        for (int step = 0; step < 3; ++step)
            c.Line(14 + step * 3, 80 + step * 2, 34 - step * 3, 80 + step * 2, look.wall.Shade(0.5 + step * 0.15));
        return;
    }
    // 56-63: more floor looks.
    Floor(c, value % 2 ? look.accent : look.floor, value % 4, seed, 0.4 + (value - 56) * 0.04);
}

}  // namespace

// Returns the 64 frames in order of value. set must be 0-23, as kLooks is indexed without a check.
std::vector<IndexedImage> DungeonTileFrames(int set)
{
    std::vector<IndexedImage> frames;
    for (int value = 0; value < 64; ++value) {
        // The cell is added first and then drawn in place, so no finished image has to be copied
        // in.
        frames.emplace_back(kCellW, kCellH, 0);
        Frame(frames.back(), kLooks[set], value, set);
    }
    return frames;
}

void WriteDungeonTiles(Output& out)
{
    for (int set = 0; set < 24; ++set)
        WriteRunLengthSet(out, BaseTileSetId(set), DungeonTileFrames(set));
}

}  // namespace datagen
