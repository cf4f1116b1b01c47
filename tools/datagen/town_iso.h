// Drawing the town's isometric sprites in town palette indexes: a cell's
// 48 x 24 ground diamond at the foot of its frame, blocks, roofs, domes and
// small details, and the four nations' building styles.
#pragma once

#include <cstdint>

#include "tools/datagen/dungeon_canvas.h"
#include "tools/datagen/indexed_image.h"

namespace datagen {

// Ramps of the town palette (resources/palettes.md).
namespace town_ramps {
constexpr Ramp kSky{16, 16}, kLawn{64, 8}, kRoofTiles{72, 8}, kWater{80, 8}, kFoliage{88, 8}, kPlaster{128, 16},
    kTimber{144, 16}, kFields{160, 16}, kEarth{176, 16}, kSlate{208, 8}, kBrick{216, 8}, kBanner{224, 8},
    kAutumn{232, 8}, kLantern{240, 6}, kGreens{32, 8}, kReds{40, 8}, kBlues{48, 8}, kGolds{56, 8}, kParchments{96, 16},
    kGreys{112, 16}, kViolets{192, 8}, kTeals{200, 8};
}

enum class RoofKind { Gable, Dome, Upturned, Hipped };

// A nation's architecture: walls, trim, roof, accents.
struct NationStyle {
    Ramp wall, trim, roof, accent, street, square;
    double wallLight;  // the lit face's darkness
    RoofKind roof_kind;
};
const NationStyle& StyleOf(int nation);

// Points of a cell: u runs to the lower right, v to the lower left, both
// 0..1 over the ground diamond; h is the height in pixels.
class IsoPainter {
public:
    IsoPainter(IndexedImage& image, int seed) : m_canvas(image), m_base(image.height - 24), m_seed(seed) {}
    PointF P(double u, double v, double h) const { return {24 + (u - v) * 24, m_base + (u + v) * 12 - h}; }
    Canvas& Draw() { return m_canvas; }
    int Seed() const { return m_seed; }

    // A textured face: ramp shaded at darkness, with noise.
    Shader Face(const Ramp& ramp, double darkness, double grain = 0.08) const;
    // A box's visible faces: the lit left (v = v1), the shaded right (u = u1) and the top.
    void Block(double u0, double u1, double v0, double v1, double h0, double h1, const Ramp& ramp, double light);
    // A roof over the box's top at h, rising by rise; along: ridge parallel to u.
    void Roof(RoofKind kind, double u0, double u1, double v0, double v1, double h, double rise, const Ramp& roof,
              const Ramp& wall, double wallLight, bool along);
    void Dome(double uc, double vc, double h, double radius, const Ramp& ramp);
    // A window or door on the left face (v = v1) at s along it (0..1), or on the right face (u = u1).
    void Opening(bool leftFace, double u0, double u1, double v0, double v1, double s, double h0, double h1,
                 double width, uint8_t index);
    void GroundShadow(double inset);

private:
    Canvas m_canvas;
    int m_base;
    int m_seed;
};

}  // namespace datagen
