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

// The vectors a scan line's work fills, kept from line to line so that the
// many lines of a picture don't each allocate their own.
struct Scratch {
    std::vector<std::pair<int64_t, int>> crossings;
    struct Bound {
        int64_t x;
        int inA, inB;  // changes of being inside a and b
    };
    std::vector<Bound> bounds;
    std::vector<Interval> along, combined, area, inside;
};

// The inside of an area along the line y, as sorted disjoint intervals.
void InsideAlong(const std::vector<Edge>& edges, bool nonZero, int64_t y, Scratch& scratch, std::vector<Interval>& inside)
{
    std::vector<std::pair<int64_t, int>>& crossings = scratch.crossings;
    crossings.clear();
    inside.clear();
    for (const Edge& e : edges) {
        if (y < e.y0 || y >= e.y1) continue;
        crossings.emplace_back(e.x0 + FloorDiv((y - e.y0) * (e.x1 - e.x0), e.y1 - e.y0), e.winding);
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    for (const auto& [x, w] : crossings) {
        const bool was = nonZero ? winding != 0 : (winding & 1) != 0;
        winding += w;
        const bool is = nonZero ? winding != 0 : (winding & 1) != 0;
        if (!was && is) inside.push_back(Interval{x, x});
        if (was && !is) inside.back().to = x;
    }
    inside.erase(std::remove_if(inside.begin(), inside.end(), [](const Interval& i) { return i.to <= i.from; }), inside.end());
}

void CombineAlong(const std::vector<Interval>& a, const std::vector<Interval>& b, AreaOp op, Scratch& scratch,
                  std::vector<Interval>& out)
{
    std::vector<Scratch::Bound>& bounds = scratch.bounds;
    bounds.clear();
    out.clear();
    for (const Interval& i : a) {
        bounds.push_back(Scratch::Bound{i.from, 1, 0});
        bounds.push_back(Scratch::Bound{i.to, -1, 0});
    }
    for (const Interval& i : b) {
        bounds.push_back(Scratch::Bound{i.from, 0, 1});
        bounds.push_back(Scratch::Bound{i.to, 0, -1});
    }
    std::sort(bounds.begin(), bounds.end(), [](const Scratch::Bound& l, const Scratch::Bound& r) { return l.x < r.x; });
    auto in = [op](int inA, int inB) {
        switch (op) {
        case AreaOp::Union: return inA > 0 || inB > 0;
        case AreaOp::Subtract: return inA > 0 && inB <= 0;
        default: return inA > 0 && inB > 0;
        }
    };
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
}

// The union of intervals, each list sorted and disjoint, gathered in one:
// sorted by their start and merged where they overlap or touch.
void MergeUnion(std::vector<Interval>& intervals)
{
    std::sort(intervals.begin(), intervals.end(), [](const Interval& l, const Interval& r) { return l.from < r.from; });
    size_t kept = 0;
    for (const Interval& i : intervals) {
        if (kept > 0 && i.from <= intervals[kept - 1].to)
            intervals[kept - 1].to = std::max(intervals[kept - 1].to, i.to);
        else
            intervals[kept++] = i;
    }
    intervals.resize(kept);
}

struct PreparedStep {
    AreaOp op;
    bool nonZero;
    std::vector<Edge> edges;   // by their top
    size_t next = 0;           // the first edge not yet reached
    std::vector<Edge> active;  // the edges that reach into the current row
};

}  // namespace

void Rasterize(const FixedShape& shape, bool antialiased, const PixelBox& box, const CoverRow& row)
{
    int64_t minX = std::numeric_limits<int64_t>::max(), minY = minX;
    int64_t maxX = std::numeric_limits<int64_t>::min(), maxY = maxX;
    std::vector<std::vector<PreparedStep>> terms;
    for (const FixedTerm& term : shape) {
        if (std::any_of(term.steps.begin(), term.steps.end(), [](const auto& step) { return !step.second.finite; })) continue;
        std::vector<PreparedStep> prepared;
        for (const auto& [op, area] : term.steps) {
            prepared.push_back(PreparedStep{op, area.nonZero, EdgesOf(area), 0, {}});
            std::sort(prepared.back().edges.begin(), prepared.back().edges.end(),
                      [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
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
    // The changes, pixel to pixel, of the samples' whole crossings.
    std::vector<int> wholeFrom(cover.size());
    Scratch scratch;
    // The terms that reach into the current row: a term whose every step
    // lacks edges there covers nothing of it.
    std::vector<const std::vector<PreparedStep>*> rowTerms;
    for (int64_t y = top; y < bottom; ++y) {
        std::fill(cover.begin(), cover.end(), 0);
        const int64_t rowTop = y * kFixedOne;
        rowTerms.clear();
        for (std::vector<PreparedStep>& term : terms) {
            bool reaches = false;
            for (PreparedStep& step : term) {
                step.active.erase(std::remove_if(step.active.begin(), step.active.end(), [&](const Edge& e) { return e.y1 <= rowTop; }),
                                  step.active.end());
                for (; step.next < step.edges.size() && step.edges[step.next].y0 < rowTop + kFixedOne; ++step.next)
                    if (step.edges[step.next].y1 > rowTop) step.active.push_back(step.edges[step.next]);
                reaches = reaches || !step.active.empty();
            }
            if (reaches) rowTerms.push_back(&term);
        }
        if (rowTerms.empty()) continue;
        bool any = false;
        const int samples = antialiased ? kCoverRows : 1;
        for (int s = 0; s < samples; ++s) {
            const int64_t sy = antialiased ? rowTop + s * (kFixedOne / kCoverRows) + kFixedOne / kCoverRows / 2 : rowTop + kFixedOne / 64;
            std::vector<Interval>& inside = scratch.inside;
            inside.clear();
            for (const std::vector<PreparedStep>* term : rowTerms) {
                std::vector<Interval>& area = scratch.area;
                for (size_t k = 0; k < term->size(); ++k) {
                    const PreparedStep& step = (*term)[k];
                    if (k == 0) {
                        InsideAlong(step.active, step.nonZero, sy, scratch, area);
                        continue;
                    }
                    InsideAlong(step.active, step.nonZero, sy, scratch, scratch.along);
                    CombineAlong(area, scratch.along, step.op, scratch, scratch.combined);
                    std::swap(area, scratch.combined);
                }
                inside.insert(inside.end(), area.begin(), area.end());
            }
            if (rowTerms.size() > 1) MergeUnion(inside);
            for (const Interval& i : inside) {
                if (antialiased) {
                    // The pixels at the ends take the length they hold; those
                    // between are crossed whole, added up once per row.
                    const int64_t from = std::max(i.from, clipFrom), to = std::min(i.to, clipTo);
                    if (from >= to) continue;
                    any = true;
                    const int64_t first = FloorDiv(from, kFixedOne), last = FloorDiv(to - 1, kFixedOne);
                    if (first == last) {
                        cover[static_cast<size_t>(first - left)] += static_cast<int>(to - from);
                        continue;
                    }
                    cover[static_cast<size_t>(first - left)] += static_cast<int>((first + 1) * kFixedOne - from);
                    cover[static_cast<size_t>(last - left)] += static_cast<int>(to - last * kFixedOne);
                    wholeFrom[static_cast<size_t>(first + 1 - left)] += kFixedOne;
                    wholeFrom[static_cast<size_t>(last - left)] -= kFixedOne;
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
        if (!any) continue;
        int whole = 0;
        for (size_t x = 0; x < cover.size(); ++x) {
            whole += wholeFrom[x];
            wholeFrom[x] = 0;
            cover[x] += whole;
        }
        row(static_cast<int>(y), static_cast<int>(left), cover);
    }
}

}  // namespace datagen
