#include "tools/datagen/art_raster.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace datagen {

namespace {

struct Edge {
    int64_t x0, y0, x1, y1;  // y0 < y1
    int winding;
};

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

struct Interval {
    int64_t from, to;
};

std::vector<Edge> EdgesOf(const FixedArea& area)
{
    std::vector<Edge> edges;
    for (const std::vector<FixedPoint>& contour : area.contours)
        for (size_t i = 0; i < contour.size(); ++i) {
            const FixedPoint& a = contour[i];
            const FixedPoint& b = contour[(i + 1) % contour.size()];
            if (a.y == b.y) continue;
            if (a.y < b.y)
                edges.push_back(Edge{a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back(Edge{b.x, b.y, a.x, a.y, -1});
        }
    return edges;
}

// The inside of an area along the line y, as sorted disjoint intervals.
std::vector<Interval> InsideAlong(const std::vector<Edge>& edges, bool nonZero, int64_t y)
{
    std::vector<std::pair<int64_t, int>> crossings;
    for (const Edge& e : edges) {
        if (y < e.y0 || y >= e.y1) continue;
        crossings.emplace_back(e.x0 + FloorDiv((y - e.y0) * (e.x1 - e.x0), e.y1 - e.y0), e.winding);
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<Interval> inside;
    int winding = 0;
    for (const auto& [x, w] : crossings) {
        const bool was = nonZero ? winding != 0 : (winding & 1) != 0;
        winding += w;
        const bool is = nonZero ? winding != 0 : (winding & 1) != 0;
        if (!was && is) inside.push_back(Interval{x, x});
        if (was && !is) inside.back().to = x;
    }
    inside.erase(std::remove_if(inside.begin(), inside.end(), [](const Interval& i) { return i.to <= i.from; }), inside.end());
    return inside;
}

std::vector<Interval> CombineAlong(const std::vector<Interval>& a, const std::vector<Interval>& b, AreaOp op)
{
    struct Bound {
        int64_t x;
        int inA, inB;  // changes of being inside a and b
    };
    std::vector<Bound> bounds;
    for (const Interval& i : a) {
        bounds.push_back(Bound{i.from, 1, 0});
        bounds.push_back(Bound{i.to, -1, 0});
    }
    for (const Interval& i : b) {
        bounds.push_back(Bound{i.from, 0, 1});
        bounds.push_back(Bound{i.to, 0, -1});
    }
    std::sort(bounds.begin(), bounds.end(), [](const Bound& l, const Bound& r) { return l.x < r.x; });
    auto in = [op](int inA, int inB) {
        switch (op) {
        case AreaOp::Union: return inA > 0 || inB > 0;
        case AreaOp::Subtract: return inA > 0 && inB <= 0;
        default: return inA > 0 && inB > 0;
        }
    };
    std::vector<Interval> out;
    int inA = 0, inB = 0;
    for (size_t k = 0; k < bounds.size();) {
        const int64_t x = bounds[k].x;
        const bool was = in(inA, inB);
        for (; k < bounds.size() && bounds[k].x == x; ++k) {
            inA += bounds[k].inA;
            inB += bounds[k].inB;
        }
        const bool is = in(inA, inB);
        if (!was && is) out.push_back(Interval{x, x});
        if (was && !is) out.back().to = x;
    }
    return out;
}

struct PreparedTerm {
    std::vector<std::pair<AreaOp, std::pair<std::vector<Edge>, bool>>> steps;
};

}  // namespace

void Rasterize(const FixedShape& shape, bool antialiased, const PixelBox& box, const CoverRow& row)
{
    int64_t minX = std::numeric_limits<int64_t>::max(), minY = minX;
    int64_t maxX = std::numeric_limits<int64_t>::min(), maxY = maxX;
    std::vector<PreparedTerm> terms;
    for (const FixedTerm& term : shape) {
        PreparedTerm prepared;
        for (const auto& [op, area] : term.steps) {
            prepared.steps.emplace_back(op, std::make_pair(EdgesOf(area), area.nonZero));
            if (op == AreaOp::Subtract || op == AreaOp::Intersect) continue;
            for (const std::vector<FixedPoint>& contour : area.contours)
                for (const FixedPoint& p : contour) {
                    minX = std::min(minX, p.x);
                    maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y);
                    maxY = std::max(maxY, p.y);
                }
        }
        terms.push_back(std::move(prepared));
    }
    if (minX > maxX) return;
    const int64_t left = std::max<int64_t>(box.left, FloorDiv(minX, kFixedOne));
    const int64_t right = std::min<int64_t>(box.right, FloorDiv(maxX, kFixedOne) + 1);
    const int64_t top = std::max<int64_t>(box.top, FloorDiv(minY, kFixedOne));
    const int64_t bottom = std::min<int64_t>(box.bottom, FloorDiv(maxY, kFixedOne) + 1);
    if (left >= right || top >= bottom) return;
    const int64_t clipFrom = left * kFixedOne, clipTo = right * kFixedOne;
    std::vector<int> cover(static_cast<size_t>(right - left));
    // Per step, its edges by their top and those that reach into the row.
    struct Active {
        size_t next = 0;
        std::vector<Edge> edges;
    };
    std::vector<std::vector<Active>> active;
    for (PreparedTerm& term : terms) {
        active.emplace_back(term.steps.size());
        for (auto& step : term.steps)
            std::sort(step.second.first.begin(), step.second.first.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    }
    std::vector<PreparedTerm> rowTerms = terms;
    for (int64_t y = top; y < bottom; ++y) {
        std::fill(cover.begin(), cover.end(), 0);
        const int64_t rowTop = y * kFixedOne;
        bool any = false;
        for (size_t t = 0; t < terms.size(); ++t)
            for (size_t k = 0; k < terms[t].steps.size(); ++k) {
                const std::vector<Edge>& all = terms[t].steps[k].second.first;
                Active& now = active[t][k];
                now.edges.erase(std::remove_if(now.edges.begin(), now.edges.end(), [&](const Edge& e) { return e.y1 <= rowTop; }),
                                now.edges.end());
                for (; now.next < all.size() && all[now.next].y0 < rowTop + kFixedOne; ++now.next)
                    if (all[now.next].y1 > rowTop) now.edges.push_back(all[now.next]);
                rowTerms[t].steps[k].second.first = now.edges;
            }
        const int samples = antialiased ? kCoverRows : 1;
        for (int s = 0; s < samples; ++s) {
            const int64_t sy = antialiased ? rowTop + s * (kFixedOne / kCoverRows) + kFixedOne / kCoverRows / 2 : rowTop + kFixedOne / 64;
            std::vector<Interval> inside;
            for (const PreparedTerm& term : rowTerms) {
                std::vector<Interval> area;
                for (size_t k = 0; k < term.steps.size(); ++k) {
                    const auto& [op, step] = term.steps[k];
                    std::vector<Interval> along = InsideAlong(step.first, step.second, sy);
                    area = k == 0 ? along : CombineAlong(area, along, op);
                }
                inside = CombineAlong(inside, area, AreaOp::Union);
            }
            for (const Interval& i : inside) {
                if (antialiased) {
                    const int64_t from = std::max(i.from, clipFrom), to = std::min(i.to, clipTo);
                    for (int64_t x = from; x < to;) {
                        const int64_t px = FloorDiv(x, kFixedOne);
                        const int64_t end = std::min(to, (px + 1) * kFixedOne);
                        cover[static_cast<size_t>(px - left)] += static_cast<int>(end - x);
                        any = true;
                        x = end;
                    }
                } else {
                    // Pixels whose sample (a 64th in from the left) lies inside.
                    const int64_t first = std::max(left, FloorDiv(i.from - kFixedOne / 64 + kFixedOne - 1, kFixedOne));
                    const int64_t last = std::min(right, FloorDiv(i.to - kFixedOne / 64 - 1, kFixedOne) + 1);
                    for (int64_t px = first; px < last; ++px) {
                        cover[static_cast<size_t>(px - left)] = kFullCover;
                        any = true;
                    }
                }
            }
        }
        if (any) row(static_cast<int>(y), static_cast<int>(left), cover);
    }
}

}  // namespace datagen
