// The generator's own scan conversion: the coverage of every pixel by an
// area given as outlines in fixed point (1/256 of a pixel), in integers
// only, so that a picture is the same bytes whatever library or processor
// draws it.
//
// Antialiased, the coverage is the area of the pixel covered (in 256ths of
// a pixel each way, 0 to kFullCover), measured on strips of each row across
// which every edge stays straight and inside one column of pixels. Aliased,
// a pixel is covered or not by one sample near its top-left corner (a 64th
// of a pixel in), so that a shape on whole pixel lines covers the pixels
// right of and below its lines.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace datagen {

constexpr int kFixedOne = 256;
constexpr int kFullCover = kFixedOne * kFixedOne;
// The rows every pixel row is cut into at least, so that two edges crossing
// inside a strip (where its measure is not exact) cross in a thin one.
constexpr int kGridRows = 16;

struct FixedPoint {
    int64_t x, y;
};

struct FixedArea {
    std::vector<std::vector<FixedPoint>> contours;  // each closed
    bool nonZero = false;                           // else odd-even
    // False when a corner was not a finite number: a term with such an
    // area covers nothing.
    bool finite = true;
};

// The farthest a corner may lie from the picture's origin, in pixels:
// corners beyond are brought in along the outline first, so that the scan
// conversion's products of two differences stay far inside 64 bits.
constexpr double kFarthest = 1 << 20;

enum class AreaOp { Union, Subtract, Intersect };

// An area combined from areas in turn: the first, then each further one
// joined, taken away or intersected.
struct FixedTerm {
    std::vector<std::pair<AreaOp, FixedArea>> steps;
};

// The union of terms.
using FixedShape = std::vector<FixedTerm>;

// How a coverage is brought to 0-255: a pixel covered exactly half gives
// 127 or 128.
enum class Halves { Down, Up };

struct PixelBox {
    int left, top, right, bottom;  // right and bottom excluded
};

// Calls row(y, x, cover) for each row of pixels the shape touches inside
// box: cover[i] is the coverage of pixel (x + i, y). Antialiased and
// halving up, as the raster engine's general converter, the coverage of a
// pixel partly inside an area wound clockwise on the picture is raised by
// just under a 256th, so that taken in 256ths it rounds up.
using CoverRow = std::function<void(int y, int x, const std::vector<int>& cover)>;
void Rasterize(const FixedShape& shape, bool antialiased, Halves halves, const PixelBox& box, const CoverRow& row);

}  // namespace datagen
