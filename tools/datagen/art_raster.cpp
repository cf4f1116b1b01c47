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
    // The sign of the winding inside: the general converter rounds the
    // coverage of an area wound one way down and the other way up.
    int sign;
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
        int sign;      // the winding's sign of the interval it bounds
    };
    std::vector<Bound> bounds;
    std::vector<Interval> along, combined, area, inside;
    std::vector<int64_t> cuts;
};

// Where a row's strips begin and end: its top and bottom, every 16th of a
// pixel, the ends of edges and where an edge crosses from one column of
// pixels into the next. Inside a strip every edge then stays in one column
// and the inside's bounds move in straight lines, so that the length across
// its middle times its height is the exact area in each pixel (but where
// two edges cross inside a strip).


// The inside of an area along the line at twice2 / 2 (so that the line
// may lie half way between two of the fixed point's steps), as sorted
// disjoint intervals.
void InsideAlong(const std::vector<Edge>& edges, bool nonZero, int64_t twice, Scratch& scratch, std::vector<Interval>& inside)
{
    std::vector<std::pair<int64_t, int>>& crossings = scratch.crossings;
    crossings.clear();
    inside.clear();
    for (const Edge& e : edges) {
        if (twice < 2 * e.y0 || twice >= 2 * e.y1) continue;
        crossings.emplace_back(e.x0 + FloorDiv((twice - 2 * e.y0) * (e.x1 - e.x0), 2 * (e.y1 - e.y0)), e.winding);
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    for (const auto& [x, w] : crossings) {
        const bool was = nonZero ? winding != 0 : (winding & 1) != 0;
        winding += w;
        const bool is = nonZero ? winding != 0 : (winding & 1) != 0;
        if (!was && is) inside.push_back(Interval{x, x, winding > 0 ? 1 : -1});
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
        bounds.push_back(Scratch::Bound{i.from, 1, 0, i.sign});
        bounds.push_back(Scratch::Bound{i.to, -1, 0, i.sign});
    }
    for (const Interval& i : b) {
        bounds.push_back(Scratch::Bound{i.from, 0, 1, i.sign});
        bounds.push_back(Scratch::Bound{i.to, 0, -1, i.sign});
    }
    std::sort(bounds.begin(), bounds.end(), [](const Scratch::Bound& l, const Scratch::Bound& r) { return l.x < r.x; });
    auto in = [op](int inA, int inB) {
        switch (op) {
        case AreaOp::Union: return inA > 0 || inB > 0;
        case AreaOp::Subtract: return inA > 0 && inB <= 0;
        default: return inA > 0 && inB > 0;
        }
    };
    int inA = 0, inB = 0, signA = 1, signB = 1;
    for (size_t k = 0; k < bounds.size();) {
        const int64_t x = bounds[k].x;
        const bool was = in(inA, inB);
        for (; k < bounds.size() && bounds[k].x == x; ++k) {
            inA += bounds[k].inA;
            inB += bounds[k].inB;
            if (bounds[k].inA > 0) signA = bounds[k].sign;
            if (bounds[k].inB > 0) signB = bounds[k].sign;
        }
        const bool is = in(inA, inB);
        if (!was && is) out.push_back(Interval{x, x, inA > 0 ? signA : signB});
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

// Where a row's strips begin and end: its top and bottom, every 16th of a
// pixel, the ends of edges and where an edge crosses from one column of
// pixels into the next. Inside a strip every edge then stays in one column
// and the inside's bounds move in straight lines, so that the length across
// its middle times its height is the exact area in each pixel (but where
// two edges cross inside a strip).
void StripCuts(const std::vector<const std::vector<PreparedStep>*>& terms, int64_t top, std::vector<int64_t>& cuts)
{
    const int64_t bottom = top + kFixedOne;
    cuts.clear();
    for (int64_t y = top; y <= bottom; y += kFixedOne / kGridRows) cuts.push_back(y);
    for (const std::vector<PreparedStep>* term : terms)
        for (const PreparedStep& step : *term)
            for (const Edge& e : step.active) {
                if (e.y0 > top && e.y0 < bottom) cuts.push_back(e.y0);
                if (e.y1 > top && e.y1 < bottom) cuts.push_back(e.y1);
                if (e.x0 == e.x1) continue;
                // The edge's stretch in this row, and the columns it crosses.
                const int64_t from = std::max(e.y0, top), to = std::min(e.y1, bottom);
                auto xAt = [&e](int64_t y) { return e.x0 + FloorDiv((y - e.y0) * (e.x1 - e.x0), e.y1 - e.y0); };
                const int64_t xa = xAt(from), xb = xAt(to);
                const int64_t low = std::min(xa, xb), high = std::max(xa, xb);
                for (int64_t column = FloorDiv(low, kFixedOne) + 1; column * kFixedOne < high; ++column) {
                    const int64_t y = e.y0 + FloorDiv((column * kFixedOne - e.x0) * (e.y1 - e.y0), e.x1 - e.x0);
                    if (y > top && y < bottom) cuts.push_back(y);
                }
            }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
}

}  // namespace

void Rasterize(const FixedShape& shape, bool antialiased, Halves halves, const PixelBox& box, const CoverRow& row)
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
    // Pixels partly inside an area wound clockwise on the picture.
    std::vector<char> clockwise(cover.size());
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
        // Antialiased, the row's strips, each measured across its middle;
        // else one line a 64th of a pixel below the row's top.
        std::vector<int64_t>& cuts = scratch.cuts;
        if (antialiased) {
            StripCuts(rowTerms, rowTop, cuts);
        } else {
            cuts.assign({rowTop + kFixedOne / 64, rowTop + kFixedOne / 64});
        }
        const size_t strips = antialiased ? cuts.size() - 1 : 1;
        for (size_t s = 0; s < strips; ++s) {
            const int64_t sy = cuts[s] + cuts[s + 1];  // twice the strip's middle
            const int height = static_cast<int>(cuts[s + 1] - cuts[s]);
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
                    if (i.sign < 0) clockwise[static_cast<size_t>(first - left)] = clockwise[static_cast<size_t>(last - left)] = 1;
                    if (first == last) {
                        cover[static_cast<size_t>(first - left)] += static_cast<int>(to - from) * height;
                        continue;
                    }
                    cover[static_cast<size_t>(first - left)] += static_cast<int>((first + 1) * kFixedOne - from) * height;
                    cover[static_cast<size_t>(last - left)] += static_cast<int>(to - last * kFixedOne) * height;
                    wholeFrom[static_cast<size_t>(first + 1 - left)] += kFixedOne * height;
                    wholeFrom[static_cast<size_t>(last - left)] -= kFixedOne * height;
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
            // The general converter rounds the coverage of such a pixel up.
            if (clockwise[x] && halves == Halves::Up && cover[x] < kFullCover) cover[x] += kFullCover / 256 - 1;
            clockwise[x] = 0;
        }
        row(static_cast<int>(y), static_cast<int>(left), cover);
    }
}

}  // namespace datagen
