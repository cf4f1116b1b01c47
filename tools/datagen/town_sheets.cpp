/*
 * Draws the small isometric frames of the town view, such as paving, houses, public buildings,
 * trees and ornaments, and packs them into sheets of eight per row. A frame function makes an
 * image, wraps it in an IsoPainter with its own seed, and draws in cell units: u and v from 0 to 1
 * across the cell, heights upward. Parts are painted from back to front and from the ground up,
 * because later ones cover earlier ones. WriteTownSheets gathers the frames, passes them through
 * SheetOf and writes the results with the City palette. The background painter also calls some
 * frame functions directly.
 */
#include "tools/datagen/town_sheets.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "resources/town_pictures.h"
#include "tools/datagen/dungeon_canvas.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/town_iso.h"
#include "tools/datagen/town_plans.h"

namespace datagen {

using namespace town_ramps;

namespace {

constexpr int kW = resources::kTownFrameWidth;
constexpr int kH = resources::kTownFrameHeight;

// A house of the nation's style on the footprint inset..1-inset.
struct HouseShape {
    // The wall value is the height of the wall's top above the ground, not above a platform, while
    // rise is counted from that top. Windows are per row on each visible face, and along is handed
    // to the roof as its direction.
    double inset, wall, rise;
    bool along;
    int windows;
    double roofShift;  // darker or lighter roof
};

// Works upward in layers: shadow, platform, walls, trim, openings, roof. Trim has to follow the
// walls and openings the trim, or they would be painted over.
void DrawHouse(IsoPainter& iso, int nation, const HouseShape& shape)
{
    const NationStyle& style = StyleOf(nation);
    const double u0 = shape.inset, u1 = 1 - shape.inset, v0 = shape.inset, v1 = 1 - shape.inset;
    // The unsigned form keeps the remainders taken below from being negative.
    const uint32_t seed = static_cast<uint32_t>(iso.Seed());
    iso.GroundShadow(shape.inset - 0.04);
    if (nation == 2) iso.Block(u0 - 0.05, u1 + 0.05, v0 - 0.05, v1 + 0.05, 0, 3, kGreys, 0.35);  // the stone platform
    // Everything on the walls of nation 2 starts at 3, the top of its platform.
    const double base = nation == 2 ? 3 : 0;
    iso.Block(u0, u1, v0, v1, base, shape.wall, style.wall, style.wallLight);

    // Trim: timber frames, bands, pillars.
    Canvas& c = iso.Draw();
    auto line = [&](PointF a, PointF b, uint8_t index) { c.Line(a.x, a.y, b.x, b.y, index); };
    if (nation == 0) {
        // Beams come every 9 units and stop short of the eaves: a wall of 27 gets them at 8 and
        // 17, as 26 is not below 25.
        for (double h = base + 8; h < shape.wall - 2; h += 9) {
            line(iso.P(u0, v1, h), iso.P(u1, v1, h), style.trim.Shade(0.75));
            line(iso.P(u1, v1, h), iso.P(u1, v0, h), style.trim.Shade(0.85));
        }
        // Posts at both ends and in the middle of the two visible faces; the second face uses a
        // shade 0.1 further along the ramp to set it apart.
        for (double s : {0.0, 0.5, 1.0}) {
            line(iso.P(u0 + (u1 - u0) * s, v1, 0), iso.P(u0 + (u1 - u0) * s, v1, shape.wall), style.trim.Shade(0.75));
            line(iso.P(u1, v1 - (v1 - v0) * s, 0), iso.P(u1, v1 - (v1 - v0) * s, shape.wall), style.trim.Shade(0.85));
        }
    } else if (nation == 2) {
        for (double s : {0.02, 0.98}) {
            line(iso.P(u0 + (u1 - u0) * s, v1, base), iso.P(u0 + (u1 - u0) * s, v1, shape.wall), kReds.Shade(0.3));
            line(iso.P(u1, v0 + (v1 - v0) * s, base), iso.P(u1, v0 + (v1 - v0) * s, shape.wall), kReds.Shade(0.5));
        }
        line(iso.P(u0, v1, shape.wall - 2), iso.P(u1, v1, shape.wall - 2), kGreens.Shade(0.4));
    } else if (nation == 3) {
        // White panels between dark posts.
        for (double s = 0.1; s < 0.9; s += 0.4) {
            // The loop runs for s = 0.1 and 0.5, so each face gets two panels, placed at 0.25 and
            // 0.65.
            iso.Opening(true, u0, u1, v0, v1, s + 0.15, base + 4, shape.wall - 3, 0.3, kPlaster.Shade(0.1));
            iso.Opening(false, u0, u1, v0, v1, s + 0.15, base + 4, shape.wall - 3, 0.3, kPlaster.Shade(0.35));
        }
    } else {
        line(iso.P(u0, v1, shape.wall - 3), iso.P(u1, v1, shape.wall - 3), kTeals.Shade(0.4));
    }

    // Door and windows.
    const uint8_t glass = (seed % 3 == 0) ? kLantern.Shade(0.3) : kGreys.Shade(0.85);
    const uint8_t door = nation == 2 ? kReds.Shade(0.6) : kTimber.Shade(0.85);
    // The seed puts the door at 0.3, 0.4, 0.5 or 0.6 along the face, and its top is held at least
    // 2 below the wall's top on low houses.
    iso.Opening(true, u0, u1, v0, v1, 0.3 + (seed % 4) * 0.1, base, std::min(shape.wall - 2, base + 9.0), 0.18, door);
    const int rows = shape.wall > 20 ? 2 : 1;
    for (int r = 0; r < rows; ++r) {
        // A lone row sits 2 higher than the first of two. With two rows on a base of 0 the windows
        // span 4 to 8 and 14 to 18.
        const double h0 = base + 4 + r * 10 + (rows == 1 ? 2 : 0), h1 = h0 + 4;
        // Drops a row that would touch the eaves. On the platform of nation 2 a wall of 22 has its
        // second row at 17 to 21, above the limit of 20, so only the lower row is drawn.
        if (h1 > shape.wall - 2) continue;
        for (int w = 0; w < shape.windows; ++w) {
            const double s = (w + 0.5) / shape.windows;
            // On the ground row a window within 0.2 of the door is left out. With the door at 0.4
            // and three windows at about 0.17, 0.5 and 0.83, the middle one goes; the upper row
            // keeps all three.
            if (r > 0 || std::fabs(s - 0.3 - (seed % 4) * 0.1) > 0.2) iso.Opening(true, u0, u1, v0, v1, s, h0, h1, 0.1, glass);
            iso.Opening(false, u0, u1, v0, v1, s, h0, h1, 0.1, kGreys.Shade(0.9));
        }
    }

    const Ramp roof = style.roof;
    switch (style.roof_kind) {
    case RoofKind::Dome:
        // A slab slightly wider than the walls closes them off, and the dome or terrace stands on
        // its top, 2 higher.
        iso.Block(u0 - 0.02, u1 + 0.02, v0 - 0.02, v1 + 0.02, shape.wall, shape.wall + 2, style.wall, 0.0);
        // Among the shapes from ShapeOf only kind 4 can fall to the terrace: its rise is 7 to 11,
        // while kind 3 never goes below 9.
        if (shape.rise > 8) iso.Dome((u0 + u1) / 2 + 0.05, (v0 + v1) / 2 + 0.05, shape.wall + 2, (u1 - u0) * 0.32, roof);
        else {
            // A roof terrace with an awning.
            iso.Block(u0 + 0.1, u0 + 0.3, v0 + 0.1, v0 + 0.3, shape.wall + 2, shape.wall + 7, style.wall, 0.1);
            iso.Block(u1 - 0.25, u1 - 0.02, v0 + 0.05, v1 - 0.3, shape.wall + 6, shape.wall + 7,
                      seed % 2 ? kBanner : kReds, 0.3);
        }
        break;
    default:
        iso.Roof(style.roof_kind, u0, u1, v0, v1, shape.wall, shape.rise, roof, style.wall,
                 style.wallLight + shape.roofShift, shape.along);
        // The chimney follows the roof so that it shows above it, ending 2 higher than the roof's
        // rise.
        if (nation == 0 && seed % 2) {
            // A chimney.
            iso.Block(u0 + 0.15, u0 + 0.27, v0 + 0.1, v0 + 0.22, shape.wall, shape.wall + shape.rise + 2, kBrick, 0.3);
        }
        break;
    }
}

// Gives a house its proportions from a base for the kind and small offsets from a single noise
// value. The same kind and variant return the same shape each time. Kind indexes the tables and
// must be 0 to 4, from largest to smallest.
HouseShape ShapeOf(int kind, int variant)
{
    static const double kInset[5] = {0.06, 0.1, 0.14, 0.2, 0.26};
    static const double kWall[5] = {27, 22, 17, 13, 10};
    static const double kRise[5] = {18, 16, 14, 11, 9};
    const uint32_t n = Noise(kind, variant, 99);
    HouseShape shape;
    // For kind 2 and n = 14 the inset is 0.14 + 0.04 = 0.18, the wall 17 + 4 - 2 = 19, the rise 14
    // + 1 - 2 = 13 and the roof shift 0.
    shape.inset = kInset[kind] + (n % 3) * 0.02;
    // The cast comes before the subtraction because n is unsigned: a remainder of 0 less 2 would
    // wrap to a huge number instead of giving -2.
    shape.wall = kWall[kind] + static_cast<int>(n % 5) - 2;
    shape.rise = kRise[kind] + static_cast<int>((n >> 3) % 5) - 2;
    shape.along = (variant % 2) == 0;
    shape.windows = kind <= 1 ? 3 : 2;
    shape.roofShift = ((n >> 5) % 3) * 0.05;
    return shape;
}

// Plants a sign near the front corner of the cell. It has to be called after the house, which
// would otherwise cover it. Only the foot is placed in cell units; post, board and mark are
// offsets in screen pixels from there.
void DrawSign(IsoPainter& iso, uint8_t board, uint8_t mark)
{
    Canvas& c = iso.Draw();
    const PointF post = iso.P(0.92, 0.98, 0);
    c.Line(post.x, post.y, post.x, post.y - 16, kTimber.Shade(0.8));
    c.Rect(static_cast<int>(post.x) - 5, static_cast<int>(post.y) - 22, static_cast<int>(post.x) + 4,
           static_cast<int>(post.y) - 14, board);
    c.Rect(static_cast<int>(post.x) - 2, static_cast<int>(post.y) - 20, static_cast<int>(post.x) + 1,
           static_cast<int>(post.y) - 16, mark);
}

// Draws one tree in the middle of the cell. Look 1 is a palm and 2 a pine; 0 and 3 share the round
// crown and differ in the leaf ramp. The seed sets the trunk's height, 14 to 21, and the grain of
// the leaves.
void DrawTree(IsoPainter& iso, int look, int seed)
{
    Canvas& c = iso.Draw();
    const PointF foot = iso.P(0.5, 0.5, 0);
    iso.GroundShadow(0.3);
    const int h = 14 + seed % 8;
    c.Rect(static_cast<int>(foot.x) - 1, static_cast<int>(foot.y) - h, static_cast<int>(foot.x) + 1,
           static_cast<int>(foot.y), kTimber.Shade(0.75));
    const Ramp leaf = look == 3 ? kAutumn : kFoliage;
    // Builds the shading function for one clump around its centre. The inner function outlives
    // this call, so it takes the centre by copy; references to cx and cy would dangle.
    auto leaves = [leaf, seed](double cx, double cy) {
        return [leaf, seed, cx, cy](int x, int y) {
            // Shade grows toward the lower right, with height counting double: nine pixels right
            // of the centre adds 0.15.
            const double light = 0.2 + 0.05 * (x - cx + 2 * (y - cy)) / 3 + (static_cast<int>(Noise(x, y, seed)) - 128) / 700.0;
            return leaf.Shade(light);
        };
    };
    switch (look) {
    case 1:  // palm
        for (int i = 0; i < 5; ++i) {
            // 1.26 radians is about a fifth of a full turn, so five fronds go round the trunk's
            // top.
            const double a = i * 1.26;
            c.Ellipse(foot.x + std::cos(a) * 7, foot.y - h - 2 + std::sin(a) * 2, 8, 3, leaves(foot.x, foot.y - h));
        }
        break;
    case 2:  // pine, three tiers
        for (int i = 0; i < 3; ++i) {
            // Tiers start 8, 16 and 24 above the foot with half widths of 11, 8 and 5. Each is 14
            // tall, so it overlaps the one below by 6.
            const double y = foot.y - 8 - i * 8;
            c.Polygon({{foot.x - 11 + i * 3, y}, {foot.x, y - 14}, {foot.x + 11 - i * 3, y}}, leaves(foot.x, y));
        }
        break;
    default:  // round crowns
        c.Ellipse(foot.x, foot.y - h - 4, 11, 10, leaves(foot.x, foot.y - h - 4));
        c.Ellipse(foot.x - 5, foot.y - h + 1, 7, 6, leaves(foot.x - 5, foot.y - h));
        break;
    }
}

}  // namespace

// The shape depends only on kind and variant, so a given variant has the same proportions in every
// nation; the style and the seed make the difference.
IndexedImage HouseFrame(int nation, int kind, int variant)
{
    IndexedImage image(kW, kH);
    IsoPainter iso(image, nation * 1000 + kind * 100 + variant);
    DrawHouse(iso, nation, ShapeOf(kind, variant));
    return image;
}

// Draws one public building, wall piece or street object. The frame number holds two things, a
// version in steps of 32 and the object within it: frame 37 is object 5 in version 1. Numbers
// without a case of their own are sorted by range in the default branch.
IndexedImage BuildingFrame(int nation, int frame)
{
    IndexedImage image(kW, kH);
    const int variant = frame / 32;
    const int which = frame % 32;
    IsoPainter iso(image, nation * 500 + frame);
    const NationStyle& style = StyleOf(nation);
    HouseShape big = ShapeOf(0, which + variant);
    // Replaces the direction ShapeOf took from the variant's parity, so version 0 and version 1 of
    // the inn face different ways.
    big.along = variant == 0;
    switch (which) {
    case kInn:
        DrawHouse(iso, nation, big);
        DrawSign(iso, kTimber.Shade(0.4), kLantern.Shade(0.1));
        break;
    case kWeaponShop:
        // The shops share kind 1; starting at variant 3 here and 6 for the item shop draws on
        // different noise for their proportions.
        DrawHouse(iso, nation, ShapeOf(1, 3 + variant));
        DrawSign(iso, kGreys.Shade(0.3), kGreys.Shade(0.8));
        break;
    case kItemShop:
        DrawHouse(iso, nation, ShapeOf(1, 6 + variant));
        DrawSign(iso, kParchments.Shade(0.2), kGreens.Shade(0.3));
        break;
    case kTemple: {
        // The values follow the field order of HouseShape: inset, wall, rise, along, windows,
        // roofShift.
        HouseShape hall{0.12, 18, 12, variant == 0, 2, 0};
        DrawHouse(iso, nation, hall);
        // A tower over the hall.
        iso.Block(0.55, 0.8, 0.2, 0.45, 18, 34, style.wall, style.wallLight);
        // A gable is swapped for a hipped roof on the tower, while the other styles keep their own
        // kind. The base of 34 is the tower's top, as the tower itself began at 18, the hall's
        // wall height.
        if (style.roof_kind == RoofKind::Dome) iso.Dome(0.68, 0.33, 34, 0.2, style.roof);
        else iso.Roof(style.roof_kind == RoofKind::Gable ? RoofKind::Hipped : style.roof_kind, 0.55, 0.8, 0.2, 0.45, 34,
                      14, style.roof, style.wall, style.wallLight, true);
        break;
    }
    case kTrainingHall: {
        HouseShape hall{0.06, 14, 10, variant == 0, 3, 0.1};
        DrawHouse(iso, nation, hall);
        DrawSign(iso, style.accent.Shade(0.3), kGreys.Shade(0.2));
        break;
    }
    case kBroker:
        DrawHouse(iso, nation, HouseShape{0.24, 26, 14, variant == 0, 1, 0.1});
        DrawSign(iso, kParchments.Shade(0.1), kParchments.Shade(0.7));
        break;
    case kKeep:
        iso.Block(0.1, 0.9, 0.1, 0.9, 0, 30, nation == 1 ? kEarth : kGreys, 0.2);
        if (style.roof_kind == RoofKind::Dome) iso.Dome(0.55, 0.55, 30, 0.35, style.roof);
        else iso.Roof(style.roof_kind == RoofKind::Gable ? RoofKind::Hipped : style.roof_kind, 0.1, 0.9, 0.1, 0.9, 30,
                      18, style.roof, style.wall, 0.2, true);
        iso.Opening(true, 0.1, 0.9, 0.1, 0.9, 0.5, 0, 10, 0.2, kTimber.Shade(0.9));
        break;
    case kCastleTower:
        iso.Block(0.2, 0.8, 0.2, 0.8, 0, 34, nation == 1 ? kEarth : kGreys, 0.25);
        // Styles with gables get an open top instead of a roof: three battlements along the near
        // edge, at u = 0.2, 0.42 and 0.64.
        if (style.roof_kind == RoofKind::Gable) {
            for (int i = 0; i < 3; ++i)
                iso.Block(0.2 + i * 0.22, 0.35 + i * 0.22, 0.65, 0.8, 34, 38, kGreys, 0.25);
        } else if (style.roof_kind == RoofKind::Dome) {
            iso.Dome(0.55, 0.55, 34, 0.25, style.roof);
        } else {
            iso.Roof(style.roof_kind, 0.2, 0.8, 0.2, 0.8, 34, 12, style.roof, style.wall, 0.3, true);
        }
        break;
    case kWallAlongX:
    case kWallAlongY: {
        const bool x = which == kWallAlongX;
        // The wall fills the cell from 0 to 1 in its own direction, so pieces in neighbouring
        // cells join without a gap.
        const double u0 = x ? 0 : 0.35, u1 = x ? 1 : 0.65, v0 = x ? 0.35 : 0, v1 = x ? 0.65 : 1;
        iso.Block(u0, u1, v0, v1, 0, 18, nation == 1 ? kEarth : kGreys, 0.3);
        // Battlements take the first and third quarter of the cell. The empty last quarter keeps
        // the rhythm even where the next cell begins.
        for (int i = 0; i < 4; i += 2) {
            const double a = i * 0.25, b = a + 0.25;
            if (x) iso.Block(a, b, v0, v1, 18, 22, nation == 1 ? kEarth : kGreys, 0.3);
            else iso.Block(u0, u1, a, b, 18, 22, nation == 1 ? kEarth : kGreys, 0.3);
        }
        break;
    }
    case kGate:
        iso.Block(0.3, 0.7, 0, 1, 0, 24, nation == 1 ? kEarth : kGreys, 0.3);
        // The passage is on the other visible face than house doors, because this wall runs along
        // v and its long side faces that way.
        iso.Opening(false, 0.3, 0.7, 0, 1, 0.5, 0, 14, 0.4, kTimber.Shade(0.9));
        iso.Block(0.4, 0.6, 0.4, 0.6, 24, 30, style.accent, 0.3);
        break;
    case kWatchTower:
        iso.Block(0.3, 0.7, 0.3, 0.7, 0, 36, kTimber, 0.4);
        iso.Roof(RoofKind::Hipped, 0.25, 0.75, 0.25, 0.75, 36, 10, style.roof, kTimber, 0.4, true);
        break;
    case kWell:
        iso.Block(0.3, 0.7, 0.3, 0.7, 0, 6, kGreys, 0.3);
        // The water's top is level with the rim at 6, and it is painted second so that it shows
        // inside the stone.
        iso.Block(0.38, 0.62, 0.38, 0.62, 5, 6, kWater, 0.5);
        // The roof begins at 16, which leaves the space above the rim open.
        iso.Roof(RoofKind::Gable, 0.3, 0.7, 0.3, 0.7, 16, 6, style.roof, kTimber, 0.4, true);
        break;
    case kFountain:
        iso.Block(0.15, 0.85, 0.15, 0.85, 0, 5, kGreys, 0.2);
        // As in the well, the water is level with the basin's rim and painted after it; the column
        // then rises from its surface at 5.
        iso.Block(0.22, 0.78, 0.22, 0.78, 4, 5, kWater, 0.3);
        iso.Block(0.44, 0.56, 0.44, 0.56, 5, 16, kGreys, 0.2);
        iso.Draw().Ellipse(iso.P(0.5, 0.5, 18).x, iso.P(0.5, 0.5, 18).y, 5, 3, kWater.Shade(0.05));
        break;
    case kMonument:
        iso.Block(0.3, 0.7, 0.3, 0.7, 0, 6, kGreys, 0.2);
        iso.Block(0.42, 0.58, 0.42, 0.58, 6, 26, nation == 2 ? kGolds : kGreys, 0.25);
        iso.Block(0.38, 0.62, 0.38, 0.62, 26, 28, style.accent, 0.25);
        break;
    default:
        if (which >= kTreeFirst && which < kTreeFirst + 4) {
            // Nation 1 has palms and nation 0 round crowns. Nation 2 alternates round crowns and
            // pines, nation 3 pines and autumn trees, by the parity of the object number.
            DrawTree(iso, nation == 1 ? 1 : nation == 2 ? (which % 2 ? 2 : 0) : nation == 3 ? (which % 2 ? 3 : 2) : 0,
                     frame + nation);
        } else if (which >= kStallFirst && which < kStallFirst + 4) {
            iso.Block(0.2, 0.8, 0.25, 0.75, 0, 6, kTimber, 0.3);
            const Ramp cloth = which % 2 ? style.accent : kReds;
            // The awning hangs at 15 over a counter 6 high, and it is drawn before the pole so
            // that the pole passes in front.
            iso.Roof(RoofKind::Gable, 0.15, 0.85, 0.2, 0.8, 15, 5, cloth, cloth, 0.3, true);
            iso.Draw().Line(iso.P(0.2, 0.75, 0).x, iso.P(0.2, 0.75, 0).y, iso.P(0.2, 0.75, 15).x, iso.P(0.2, 0.75, 15).y,
                            kTimber.Shade(0.8));
        } else if (which >= kLampFirst && which < kLampFirst + 4) {
            const PointF foot = iso.P(0.5, 0.5, 0);
            iso.Draw().Line(foot.x, foot.y, foot.x, foot.y - 24, kGreys.Shade(0.8));
            // Odd numbers carry a banner to the right of the post, even ones a light on top.
            if (which % 2) iso.Draw().Rect(static_cast<int>(foot.x) + 1, static_cast<int>(foot.y) - 24,
                                            static_cast<int>(foot.x) + 7, static_cast<int>(foot.y) - 12,
                                            style.accent.Shade(0.3));
            else iso.Draw().Ellipse(foot.x, foot.y - 26, 3, 3, kLantern.Shade(0.1));
        } else {
            // Hedges and fences along the cell.
            const bool hedge = which % 2 == 0;
            // Even numbers give a hedge 8 high, odd ones a fence 5 high. Any object number not
            // handled above also ends here.
            iso.Block(0.05, 0.95, 0.4, 0.6, 0, hedge ? 8 : 5, hedge ? kFoliage : kTimber, 0.3);
        }
        break;
    }
    return image;
}

// Draws scenery that does not depend on a nation. The group picks the family and remainders of the
// variant pick the object in it, so neighbouring variants differ in kind as well as in detail.
IndexedImage SpecialFrame(int group, int variant)
{
    IndexedImage image(kW, kH);
    IsoPainter iso(image, 7000 + group * 100 + variant);
    const uint32_t n = Noise(group, variant, 5);
    switch (group) {
    case 0:  // groves
        DrawTree(iso, variant % 4, variant);
        break;
    case 1: {  // gardens and fields
        const Ramp crop = variant % 3 == 0 ? kFields : variant % 3 == 1 ? kLawn : kAutumn;
        iso.Block(0.05, 0.95, 0.05, 0.95, 0, 1, kEarth, 0.5);
        for (int r = 0; r < 5; ++r) {
            const double v = 0.1 + r * 0.17;
            // Five beds at 0.17 intervals, each 0.09 deep, are laid from back to front. The last
            // ends at 0.87, which leaves room for the fence at 0.9. The crop's height, 3 to 5, is
            // the same for the whole frame.
            iso.Block(0.1, 0.9, v, v + 0.09, 1, 3 + n % 3, crop, 0.2 + (r % 2) * 0.15);
        }
        if (variant % 4 == 3) iso.Block(0.05, 0.95, 0.9, 0.95, 0, 5, kTimber, 0.4);
        break;
    }
    case 2:  // carts, barrels, crates and haystacks
        if (variant % 4 == 0) {
            iso.Block(0.25, 0.75, 0.35, 0.65, 4, 10, kTimber, 0.3);
            iso.Draw().Ellipse(iso.P(0.35, 0.65, 4).x, iso.P(0.35, 0.65, 4).y, 3, 4, kTimber.Shade(0.8));
        } else if (variant % 4 == 1) {
            for (int i = 0; i < 3; ++i) iso.Block(0.2 + i * 0.2, 0.35 + i * 0.2, 0.4, 0.55, 0, 8, kTimber, 0.2 + i * 0.1);
        } else if (variant % 4 == 2) {
            iso.Block(0.3, 0.6, 0.3, 0.6, 0, 8, kTimber, 0.3);
            // The second crate is nearer the viewer and overlaps the first, so it must come after
            // it.
            iso.Block(0.5, 0.75, 0.45, 0.7, 0, 6, kTimber, 0.45);
        } else {
            const PointF c = iso.P(0.5, 0.5, 6);
            // Every fourth diagonal is 0.2 further along the ramp, which reads as strands of
            // straw.
            iso.Draw().Ellipse(c.x, c.y, 10, 8, [](int x, int y) { return kFields.Shade(0.1 + ((x + y) % 4 == 0) * 0.2); });
        }
        break;
    default:  // shrines, lanterns and statues
        if (variant % 3 == 0) {
            iso.Block(0.35, 0.65, 0.35, 0.65, 0, 10, kGreys, 0.2);
            iso.Roof(RoofKind::Hipped, 0.3, 0.7, 0.3, 0.7, 10, 6, variant % 2 ? kRoofTiles : kSlate, kGreys, 0.2, true);
        } else if (variant % 3 == 1) {
            iso.Block(0.4, 0.6, 0.4, 0.6, 0, 14, kGreys, 0.3);
            iso.Draw().Ellipse(iso.P(0.5, 0.5, 17).x, iso.P(0.5, 0.5, 17).y, 3, 3, kLantern.Shade(0.2));
        } else {
            iso.Block(0.3, 0.7, 0.3, 0.7, 0, 4, kGreys, 0.2);
            iso.Block(0.44, 0.56, 0.44, 0.56, 4, 20, variant % 2 ? kGolds : kPlaster, 0.2);
        }
        break;
    }
    return image;
}

// Fills one ground diamond with paving. Sheet 0 is the street and any other the square. The colour
// is worked out per pixel by turning it back into cell units, so the stones lie along the cell's
// sides and not the screen's.
IndexedImage GroundFrame(int nation, int sheet, int frame)
{
    IndexedImage image(kW, resources::kGroundFrameHeight);
    IsoPainter iso(image, 9000 + nation * 400 + sheet * 200 + frame);
    const NationStyle& style = StyleOf(nation);
    const Ramp ramp = sheet == 0 ? style.street : style.square;
    const int seed = iso.Seed();
    const int nationCopy = nation;
    const int sheetCopy = sheet;
    iso.Draw().Polygon({iso.P(0, 0, 0), iso.P(1, 0, 0), iso.P(1, 1, 0), iso.P(0, 1, 0)}, [=](int x, int y) {
        // Stones laid in the diamond's own grid.
        const double u = (x - 24.0) / 48 + (y - 120.0) / 24, v = (y - 120.0) / 24 - (x - 24.0) / 48;
        const int cells = sheetCopy == 0 ? 4 : 3;
        // The fraction within a stone; the first 12 percent on either axis counts as the joint.
        const double fu = u * cells - std::floor(u * cells), fv = v * cells - std::floor(v * cells);
        const bool joint = fu < 0.12 || fv < 0.12;
        // Gives each stone its own number so that it has one tone throughout. The factor 7 is more
        // than the four stones in a row, so no two share a number: row 2, column 1 is 15.
        const int stone = static_cast<int>(std::floor(u * cells)) * 7 + static_cast<int>(std::floor(v * cells));
        double dark = 0.25 + (Noise(stone, 0, seed) % 5) * 0.05;
        // Half the stones of nation 2's square are plain red in a checker, without joints; the
        // others go on to the common shading.
        if (nationCopy == 2 && sheetCopy == 1 && (static_cast<int>(std::floor(u * cells)) + static_cast<int>(std::floor(v * cells))) % 2)
            return kReds.Shade(0.35);
        // Nation 3's square has narrow bands a sixteenth of the cell wide in place of stones.
        if (nationCopy == 3 && sheetCopy == 1) return ramp.Shade(0.1 + (static_cast<int>(u * 16) % 2) * 0.1);
        return joint ? ramp.Shade(dark + 0.3) : ramp.Shade(dark);
    });
    return image;
}

// Lays frames out left to right, eight to a row. The list must not be empty, and all frames must
// share the size of the first, which sets the grid.
IndexedImage SheetOf(const std::vector<IndexedImage>& frames)
{
    const int w = frames[0].width, h = frames[0].height;
    // Rounds up so that a part-filled row still has space: 32 frames give 4 rows and 33 give 5.
    const int rows = (static_cast<int>(frames.size()) + 7) / 8;
    IndexedImage sheet(w * 8, h * rows);
    for (size_t i = 0; i < frames.size(); ++i) Blit(sheet, frames[i], static_cast<int>(i % 8) * w, static_cast<int>(i / 8) * h, false);
    return sheet;
}

// Writes eight sheets for each of the four nations, two of ground, five of houses and one of
// buildings, then four shared ones, 36 in all. A frame's place in its list is its place in the
// sheet, so the loops must run in number order.
void WriteTownSheets(Output& out)
{
    const Palette city = ScenePalette(Scene::City);
    for (int nation = 0; nation < 4; ++nation) {
        for (int sheet = 0; sheet < 2; ++sheet) {
            std::vector<IndexedImage> frames;
            for (int f = 0; f < kGroundFrames; ++f) frames.push_back(GroundFrame(nation, sheet, f));
            out.WritePicture(resources::TownGroundSheetId(nation, sheet), SheetOf(frames), city);
        }
        for (int kind = 0; kind < 5; ++kind) {
            std::vector<IndexedImage> frames;
            for (int v = 0; v < 32; ++v) frames.push_back(HouseFrame(nation, kind, v));
            out.WritePicture(resources::TownHouseSheetId(nation, kind), SheetOf(frames), city);
        }
        std::vector<IndexedImage> frames;
        for (int f = 0; f < kBuildingFrames; ++f) frames.push_back(BuildingFrame(nation, f));
        out.WritePicture(resources::TownBuildingSheetId(nation), SheetOf(frames), city);
    }
    for (int group = 0; group < 4; ++group) {
        std::vector<IndexedImage> frames;
        for (int v = 0; v < 32; ++v) frames.push_back(SpecialFrame(group, v));
        out.WritePicture(resources::TownSpecialSheetId(group), SheetOf(frames), city);
    }
}

}  // namespace datagen
