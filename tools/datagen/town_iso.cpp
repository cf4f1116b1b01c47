/*
 * Draws buildings on an isometric cell as filled shapes in palette indexes. The shape methods
 * project cell coordinates to pixels with P and colour them mostly through shaders, which turn a
 * darkness plus seeded noise into a ramp index. Nothing here sorts by depth, so callers work from
 * the ground up: shadow, walls, then openings and roof. StyleOf supplies the ramps, wall light and
 * roof kind to pass in.
 */
#include "tools/datagen/town_iso.h"

#include <cmath>

namespace datagen {

using namespace town_ramps;

namespace {

const NationStyle kStyles[4] = {
    // Order: white plaster and dark timber under steep red gables.
    {kPlaster, kTimber, kRoofTiles, kBanner, kGreys, kPlaster, 0.12, RoofKind::Gable},
    // Chaos: sandstone, flat roofs and teal domes.
    {kEarth, kEarth, kTeals, kGolds, kEarth, kParchments, 0.05, RoofKind::Dome},
    // Good: red walls under golden roofs with upturned eaves.
    {kBrick, kReds, kGolds, kGreens, kBrick, kEarth, 0.2, RoofKind::Upturned},
    // Evil: dark timber and slate, wide hipped roofs.
    {kTimber, kPlaster, kSlate, kViolets, kGreys, kSlate, 0.55, RoofKind::Hipped},
};

}  // namespace

// Only the low two bits count, so 4 gives the same style as 0.
const NationStyle& StyleOf(int nation) { return kStyles[nation & 3]; }

Shader IsoPainter::Face(const Ramp& ramp, double darkness, double grain) const
{
    // Copied, like the ramp, so that the shader keeps no pointer to the painter.
    const int seed = m_seed;
    return [ramp, darkness, grain, seed](int x, int y) {
        // Noise of 128 leaves the darkness as it is; 192 with a grain of 0.08 adds 0.04. The cast
        // keeps lower noise negative.
        return ramp.Shade(darkness + (static_cast<int>(Noise(x, y, seed)) - 128) / 128.0 * grain);
    };
}

// Draws no hidden faces, so u1, v1 and h1 must be the larger bounds. A light of 0.12 gives 0.12 on
// the left, 0.37 on the right and 0.04 on top.
void IsoPainter::Block(double u0, double u1, double v0, double v1, double h0, double h1, const Ramp& ramp, double light)
{
    m_canvas.Polygon({P(u0, v1, h0), P(u1, v1, h0), P(u1, v1, h1), P(u0, v1, h1)}, Face(ramp, light));
    m_canvas.Polygon({P(u1, v0, h0), P(u1, v1, h0), P(u1, v1, h1), P(u1, v0, h1)}, Face(ramp, light + 0.25));
    m_canvas.Polygon({P(u0, v0, h1), P(u1, v0, h1), P(u1, v1, h1), P(u0, v1, h1)}, Face(ramp, light - 0.08));
}

void IsoPainter::Roof(RoofKind kind, double u0, double u1, double v0, double v1, double h, double rise, const Ramp& roof,
                      const Ramp& wall, double wallLight, bool along)
{
    const double e = kind == RoofKind::Gable ? 0.04 : 0.09;  // the eaves' overhang
    const double lift = kind == RoofKind::Upturned ? 3 : 0;  // upturned corners
    // a runs along the ridge, b across it.
    auto Q = [&](double a, double b, double height) { return along ? P(a, b, height) : P(b, a, height); };
    const double a0 = (along ? u0 : v0) - e, a1 = (along ? u1 : v1) + e;
    const double b0 = (along ? v0 : u0) - e, b1 = (along ? v1 : u1) + e;
    const double bm = (b0 + b1) / 2;
    // Both ends of the ridge move in by this much, so a roof shorter than 0.7 of its depth would
    // have its ridge ends cross.
    const double inset = kind == RoofKind::Gable ? 0 : (b1 - b0) * 0.35;
    const double top = h + rise;
    // Every third image row is darker and free of grain, which reads as courses of tiles.
    auto tiles = [&](double darkness) {
        const Shader base = Face(roof, darkness, 0.05);
        return [base, roof, darkness](int x, int y) {
            return (y % 3 == 0) ? roof.Shade(darkness + 0.22) : base(x, y);
        };
    };
    // Back slope, far end, near end, front slope: far to near.
    m_canvas.Polygon({Q(a0, b0, h + lift), Q(a1, b0, h + lift), Q(a1 - inset, bm, top), Q(a0 + inset, bm, top)},
                     tiles(0.55));
    if (kind == RoofKind::Gable) {
        // The gable end in the wall's material.
        const double ga = along ? u1 : v1;
        // Stands on the wall plane, not on the overhanging edge, and adds the same 0.25 as Block's
        // right face, so gable and wall match.
        m_canvas.Polygon({Q(ga, b0 + e, h), Q(ga, b1 - e, h), Q(ga, bm, top - 1)}, Face(wall, wallLight + (along ? 0.25 : 0)));
        m_canvas.Polygon({Q(a1, b0, h), Q(a1, bm, top), Q(a1 - 0.02, bm, top), Q(a1 - 0.02, b0, h)}, roof.Shade(0.7));
    } else {
        m_canvas.Polygon({Q(a1, b0, h + lift), Q(a1, b1, h + lift), Q(a1 - inset, bm, top)}, tiles(along ? 0.45 : 0.2));
        m_canvas.Polygon({Q(a0, b1, h + lift), Q(a0, b0, h + lift), Q(a0 + inset, bm, top)}, tiles(along ? 0.2 : 0.45));
    }
    // Drawn after the ends because it is nearest; it faces left when along is set, hence the
    // lighter shade.
    m_canvas.Polygon({Q(a0, b1, h + lift), Q(a1, b1, h + lift), Q(a1 - inset, bm, top), Q(a0 + inset, bm, top)},
                     tiles(along ? 0.15 : 0.4));
    // The ridge.
    const PointF r0 = Q(a0 + inset, bm, top), r1 = Q(a1 - inset, bm, top);
    m_canvas.Line(r0.x, r0.y, r1.x, r1.y, roof.Shade(0.85));
}

void IsoPainter::Dome(double uc, double vc, double h, double radius, const Ramp& ramp)
{
    const PointF c = P(uc, vc, h);
    const double rx = radius * 24, ry = radius * 26;
    const int seed = m_seed;
    m_canvas.Ellipse(c.x, c.y, rx, ry, [c, rx, ry, ramp, seed](int x, int y) {
        // Only the upper half of the ellipse gets colour, so the dome sits on h.
        if (y > c.y) return static_cast<uint8_t>(0);
        const double dx = (x + 0.5 - c.x) / rx, dy = (y + 0.5 - c.y) / ry;
        // Lightest at dx = -0.4: on the base line the light is 0.15 there and 0.65 at dx = 0.6.
        const double light = 0.15 + 0.5 * (dx + 0.4) * (dx + 0.4) - 0.2 * dy;
        return ramp.Shade(light + (static_cast<int>(Noise(x, y, seed)) - 128) / 2000.0);
    });
    m_canvas.Line(c.x, c.y - ry - 4, c.x, c.y - ry, kGolds.Shade(0.3));
}

// s is the opening's centre, and width is a fraction of the wall: on a wall from 0.2 to 0.8, s =
// 0.5 and width = 0.2 span 0.44 to 0.56.
void IsoPainter::Opening(bool leftFace, double u0, double u1, double v0, double v1, double s, double h0, double h1,
                         double width, uint8_t index)
{
    if (leftFace) {
        const double a = u0 + (u1 - u0) * (s - width / 2), b = u0 + (u1 - u0) * (s + width / 2);
        m_canvas.Polygon({P(a, v1, h0), P(b, v1, h0), P(b, v1, h1), P(a, v1, h1)}, index);
    } else {
        const double a = v0 + (v1 - v0) * (s - width / 2), b = v0 + (v1 - v0) * (s + width / 2);
        m_canvas.Polygon({P(u1, a, h0), P(u1, b, h0), P(u1, b, h1), P(u1, a, h1)}, index);
    }
}

void IsoPainter::GroundShadow(double inset)
{
    // The near edges reach 0.08 further out, so the shadow shows beyond a block with the same
    // inset.
    m_canvas.Polygon({P(inset, inset, 0), P(1 - inset + 0.08, inset, 0), P(1 - inset + 0.08, 1 - inset + 0.08, 0),
                      P(inset, 1 - inset + 0.08, 0)},
                     [](int x, int y) { return static_cast<uint8_t>((x + y) % 2 ? 0 : 15); });
}

}  // namespace datagen
