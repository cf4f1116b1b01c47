// Drawing straight in dungeon palette indexes for the dungeon's sprites: the
// isometric cell (a 48 x 24 floor diamond at the foot of a 48 x 96 frame),
// ramps of the dungeon palette, filled shapes with a shader per pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/datagen/indexed_image.h"

namespace datagen {

constexpr int kCellW = 48;
constexpr int kCellH = 96;

// A ramp of the dungeon palette, light (0) to dark (1).
struct Ramp {
    uint8_t start;
    uint8_t count;
    uint8_t Shade(double darkness) const;
};

namespace ramps {
constexpr Ramp kDarkRamp{16, 16}, kMossRamp{64, 8}, kFireRamp{72, 8}, kWaterRamp{80, 8}, kLavaRamp{88, 8}, kStoneRamp{128, 16},
    kBrickRamp{144, 16}, kEarthRamp{160, 16}, kWoodRamp{176, 16}, kCrystalRamp{208, 8}, kBoneRamp{216, 8}, kRustRamp{224, 8},
    kSlimeRamp{232, 8}, kGlowRamp{240, 6}, kGreenRamp{32, 8}, kRedRamp{40, 8}, kBlueRamp{48, 8}, kGoldRamp{56, 8},
    kParchmentRamp{96, 16}, kGreyRamp{112, 16}, kVioletRamp{192, 8}, kTealRamp{200, 8};
}

// A small repeatable noise, 0..255.
uint32_t Noise(int x, int y, int seed);

struct PointF {
    double x, y;
};

using Shader = std::function<uint8_t(int x, int y)>;

class Canvas {
public:
    explicit Canvas(IndexedImage& image) : m_image(image) {}
    void Pixel(int x, int y, uint8_t index);
    // Any simple polygon (even-odd), each pixel whose centre lies inside.
    void Polygon(const std::vector<PointF>& points, const Shader& shader);
    void Polygon(const std::vector<PointF>& points, uint8_t index);
    void Ellipse(double cx, double cy, double rx, double ry, const Shader& shader);
    void Ellipse(double cx, double cy, double rx, double ry, uint8_t index);
    void Rect(int x0, int y0, int x1, int y1, uint8_t index);
    void Line(double x0, double y0, double x1, double y1, uint8_t index);
    // The floor diamond of the cell raised by height pixels.
    static std::vector<PointF> Diamond(double height, double inset = 0);

private:
    IndexedImage& m_image;
};

}  // namespace datagen
