// The generator's own scan conversion: the coverage of every pixel by an
// area given as outlines in fixed point (1/256 of a pixel), in integers
// only, so that a picture is the same bytes whatever library or processor
// draws it.
//
// Antialiased, a pixel is sampled on 16 rows, each crossing it exactly to a
// 256th of a pixel: the coverage is the covered length summed over the rows,
// 0 to kFullCover. Aliased, a pixel is covered or not by one sample near its
// top-left corner (a 64th of a pixel in), so that a shape on whole pixel
// lines covers the pixels right of and below its lines.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace datagen {

constexpr int kFixedOne = 256;
constexpr int kCoverRows = 16;
constexpr int kFullCover = kCoverRows * kFixedOne;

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
// box: cover[i] is the coverage of pixel (x + i, y).
using CoverRow = std::function<void(int y, int x, const std::vector<int>& cover)>;
void Rasterize(const FixedShape& shape, bool antialiased, const PixelBox& box, const CoverRow& row);

}  // namespace datagen
