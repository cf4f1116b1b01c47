// The generator's scan conversion against an exact reference: shapes whose
// corners lie on 16ths of a pixel and whose edges run straight or at 45
// degrees cover each pixel by exactly their area in it (sloping edges that
// end anywhere, to a 256th of a pixel's area), which the reference
// finds by cutting the polygons to the pixel's square (every number a
// dyadic fraction, so the doubles are exact). Aliased, a pixel is covered
// when its sample point, a 64th of a pixel in from its top-left corner, is
// inside.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/datagen/art_raster.h"

namespace {

using datagen::AreaOp;
using datagen::FixedArea;
using datagen::FixedPoint;
using datagen::FixedShape;
using datagen::FixedTerm;
using datagen::kFixedOne;
using datagen::kFullCover;

struct Pt {
    double x, y;
};
using Poly = std::vector<Pt>;

// Sutherland-Hodgman against one side of the square, then the next.
Poly ClipToPixel(Poly poly, int px, int py)
{
    auto clip = [&](auto inside, auto cross) {
        Poly out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const Pt a = poly[i], b = poly[(i + 1) % poly.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        poly = out;
    };
    auto atX = [](double x) { return [x](Pt a, Pt b) { return Pt{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }; };
    auto atY = [](double y) { return [y](Pt a, Pt b) { return Pt{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }; };
    clip([&](Pt p) { return p.x >= px; }, atX(px));
    clip([&](Pt p) { return p.x <= px + 1; }, atX(px + 1));
    clip([&](Pt p) { return p.y >= py; }, atY(py));
    clip([&](Pt p) { return p.y <= py + 1; }, atY(py + 1));
    return poly;
}

double Area(const Poly& poly)
{
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Pt a = poly[i], b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

bool Inside(const Poly& poly, double x, double y)
{
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > y) != (poly[j].y > y) && x < poly[j].x + (poly[i].x - poly[j].x) * (y - poly[j].y) / (poly[i].y - poly[j].y))
            in = !in;
    return in;
}

FixedArea Fixed(const std::vector<Poly>& polys, bool nonZero)
{
    FixedArea area;
    area.nonZero = nonZero;
    for (const Poly& poly : polys) {
        std::vector<FixedPoint> contour;
        for (const Pt& p : poly) contour.push_back(FixedPoint{std::llround(p.x * kFixedOne), std::llround(p.y * kFixedOne)});
        area.contours.push_back(contour);
    }
    return area;
}

constexpr int kSize = 12;

std::vector<int> Raster(const FixedShape& shape, bool antialiased)
{
    std::vector<int> cover(kSize * kSize, 0);
    datagen::Rasterize(shape, antialiased, datagen::Halves::Down, datagen::PixelBox{0, 0, kSize, kSize}, [&](int y, int x, const std::vector<int>& row) {
        for (size_t i = 0; i < row.size(); ++i) cover[static_cast<size_t>(y * kSize + x) + i] = row[i];
    });
    return cover;
}

// Two squares (turning the same way) that overlap, and a square inside
// another for a hole.
const Poly kLeft{{1.25, 1.5}, {7.75, 1.5}, {7.75, 8.0625}, {1.25, 8.0625}};
const Poly kRight{{4.5, 3.25}, {10.5, 3.25}, {10.5, 10.5}, {4.5, 10.5}};
const Poly kDiamond{{6, 0.5}, {11.5, 6}, {6, 11.5}, {0.5, 6}};  // 45-degree edges
const Poly kTriangle{{2, 2}, {10.5, 2}, {2, 10.5}};
const Poly kOverlap{{4.5, 3.25}, {7.75, 3.25}, {7.75, 8.0625}, {4.5, 8.0625}};

struct Case {
    std::string name;
    FixedShape shape;
    // Exact covered area of pixel (x, y).
    double (*area)(int x, int y);
    // Whether a point is inside.
    bool (*inside)(double x, double y);
};

double A(const Poly& p, int x, int y)
{
    return Area(ClipToPixel(p, x, y));
}

TEST(ArtRaster, CoverageIsTheExactAreaAndSamplesAreExactInsideTests)
{
    const std::vector<Case> cases = {
        {"square at quarter pixels", {FixedTerm{{{AreaOp::Union, Fixed({kLeft}, false)}}}},
         [](int x, int y) { return A(kLeft, x, y); }, [](double x, double y) { return Inside(kLeft, x, y); }},
        {"diamond", {FixedTerm{{{AreaOp::Union, Fixed({kDiamond}, false)}}}},
         [](int x, int y) { return A(kDiamond, x, y); }, [](double x, double y) { return Inside(kDiamond, x, y); }},
        {"triangle", {FixedTerm{{{AreaOp::Union, Fixed({kTriangle}, true)}}}},
         [](int x, int y) { return A(kTriangle, x, y); }, [](double x, double y) { return Inside(kTriangle, x, y); }},
        {"non-zero: both squares", {FixedTerm{{{AreaOp::Union, Fixed({kLeft, kRight}, true)}}}},
         [](int x, int y) { return A(kLeft, x, y) + A(kRight, x, y) - A(kOverlap, x, y); },
         [](double x, double y) { return Inside(kLeft, x, y) || Inside(kRight, x, y); }},
        {"odd-even: the overlap left out", {FixedTerm{{{AreaOp::Union, Fixed({kLeft, kRight}, false)}}}},
         [](int x, int y) { return A(kLeft, x, y) + A(kRight, x, y) - 2 * A(kOverlap, x, y); },
         [](double x, double y) { return Inside(kLeft, x, y) != Inside(kRight, x, y); }},
        {"union of two areas", {FixedTerm{{{AreaOp::Union, Fixed({kLeft}, false)}, {AreaOp::Union, Fixed({kRight}, false)}}}},
         [](int x, int y) { return A(kLeft, x, y) + A(kRight, x, y) - A(kOverlap, x, y); },
         [](double x, double y) { return Inside(kLeft, x, y) || Inside(kRight, x, y); }},
        {"difference", {FixedTerm{{{AreaOp::Union, Fixed({kLeft}, false)}, {AreaOp::Subtract, Fixed({kRight}, false)}}}},
         [](int x, int y) { return A(kLeft, x, y) - A(kOverlap, x, y); },
         [](double x, double y) { return Inside(kLeft, x, y) && !Inside(kRight, x, y); }},
        {"intersection", {FixedTerm{{{AreaOp::Union, Fixed({kLeft}, false)}, {AreaOp::Intersect, Fixed({kRight}, false)}}}},
         [](int x, int y) { return A(kOverlap, x, y); }, [](double x, double y) { return Inside(kLeft, x, y) && Inside(kRight, x, y); }},
        {"two terms joined", {FixedTerm{{{AreaOp::Union, Fixed({kLeft}, false)}}}, FixedTerm{{{AreaOp::Union, Fixed({kRight}, false)}}}},
         [](int x, int y) { return A(kLeft, x, y) + A(kRight, x, y) - A(kOverlap, x, y); },
         [](double x, double y) { return Inside(kLeft, x, y) || Inside(kRight, x, y); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> smooth = Raster(c.shape, true);
        const std::vector<int> sharp = Raster(c.shape, false);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const size_t i = static_cast<size_t>(y * kSize + x);
                ASSERT_EQ(smooth[i], c.area(x, y) * kFullCover) << "pixel " << x << ", " << y;
                ASSERT_EQ(sharp[i], c.inside(x + 1.0 / 64, y + 1.0 / 64) ? kFullCover : 0) << "pixel " << x << ", " << y;
            }
    }
}

// Edges that slope and end anywhere between the sixteenths of a row: the
// coverage is still the exact area, to the arithmetic's 256ths of a pixel.
TEST(ArtRaster, SlopingEdgesEndingBetweenRowsCoverTheirArea)
{
    static const Poly wedge{{0.5, 2.3046875}, {11.5, 2.3046875}, {7.2109375, 9.75}, {0.5, 6.1328125}};
    const std::vector<int> cover = Raster({FixedTerm{{{AreaOp::Union, Fixed({wedge}, false)}}}}, true);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_NEAR(cover[static_cast<size_t>(y * kSize + x)], A(wedge, x, y) * kFullCover, kFixedOne) << "pixel " << x << ", " << y;
}

TEST(ArtRaster, PixelsOutsideTheBoxAreLeftAlone)
{
    const FixedShape shape{FixedTerm{{{AreaOp::Union, Fixed({kDiamond}, false)}}}};
    std::vector<std::pair<int, int>> rows;
    datagen::Rasterize(shape, true, datagen::Halves::Down, datagen::PixelBox{3, 4, 8, 6}, [&](int y, int x, const std::vector<int>& row) {
        rows.emplace_back(y, x);
        EXPECT_EQ(row.size(), 5u);
    });
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{4, 3}, {5, 3}}));
}

}  // namespace
