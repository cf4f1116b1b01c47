#include "tools/datagen/art_hairline.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/datagen/art_path.h"
#include "tools/datagen/art_raster.h"

namespace datagen {

namespace {

// v / 2^n rounded down, for negative v too.
int64_t Down(int64_t v, int n)
{
    return v >= 0 ? v >> n : -((-v + (int64_t(1) << n) - 1) >> n);
}

// A 26.6 fixed-point coordinate, cut toward zero as the raster engine cuts.
int64_t Sixty4ths(double v)
{
    return static_cast<int64_t>(v * 64);
}

// The dash pattern as the ends of its pieces, in 64ths of a pixel.
struct DashEnds {
    std::vector<int64_t> ends;  // running sums: ends[i] ends piece i
    int64_t length = 0;
};

DashEnds EndsOf(const std::vector<double>& dashes, bool reversed)
{
    DashEnds pattern;
    for (size_t i = 0; i < dashes.size(); ++i) {
        const double piece = dashes[reversed ? dashes.size() - 1 - i : i];
        pattern.length += static_cast<int64_t>(std::max(1.0, piece * 64));
        pattern.ends.push_back(pattern.length);
    }
    return pattern;
}

// Where a line's steps fall in the dash pattern. The position runs on from
// piece to piece of a polyline; a piece drawn backwards (its ends swapped
// so that it runs down or right) reads the pattern from its far end.
class Dashes {
public:
    Dashes(const DashEnds* forward, const DashEnds* backward, int64_t* position, bool reversed, int64_t from, int64_t to)
        : m_pattern(forward->ends.empty() ? nullptr : reversed ? backward : forward)
    {
        if (m_pattern == nullptr) return;
        const int64_t length = m_pattern->length;
        const int64_t centre = (from & 63) - 32;
        int64_t offset = reversed ? length - *position - (to - from) - centre : *position - centre;
        offset %= length;
        if (offset < 0) offset += length;
        m_offset = offset;
        m_on = reversed ? 0 : 1;
        while (m_offset >= m_pattern->ends[m_index]) ++m_index;
        *position = (*position + (to - from)) % length;
    }
    bool On() const { return m_pattern == nullptr || ((m_index + m_on) & 1) != 0; }
    void Step()
    {
        if (m_pattern == nullptr) return;
        m_offset += 64;
        if (m_offset >= m_pattern->ends[m_index]) m_index = (m_index + 1) % m_pattern->ends.size();
        m_offset %= m_pattern->length;
    }

private:
    const DashEnds* m_pattern;
    int64_t m_offset = 0;
    size_t m_index = 0;
    int m_on = 1;
};

struct Limits {
    double xmin, xmax, ymin, ymax;
};

// The line cut to lo..hi along one axis (a, the other b), false when it
// lies wholly outside.
bool CutAlong(double lo, double hi, double& a1, double& b1, double& a2, double& b2)
{
    if (a1 < lo) {
        if (a2 <= lo) return false;
        b1 += (b2 - b1) / (a2 - a1) * (lo - a1);
        a1 = lo;
    } else if (a1 > hi) {
        if (a2 >= hi) return false;
        b1 += (b2 - b1) / (a2 - a1) * (hi - a1);
        a1 = hi;
    }
    if (a2 < lo) {
        b2 += (b2 - b1) / (a2 - a1) * (lo - a2);
        a2 = lo;
    } else if (a2 > hi) {
        b2 += (b2 - b1) / (a2 - a1) * (hi - a2);
        a2 = hi;
    }
    return true;
}

// The line cut to the limits (a pixel around the box), false when it lies
// wholly outside; in doubles, so that no far point reaches the integers.
bool CutToLimits(const Limits& l, double& x1, double& y1, double& x2, double& y2)
{
    return CutAlong(l.xmin, l.xmax, x1, y1, x2, y2) && CutAlong(l.ymin, l.ymax, y1, x1, y2, x2);
}

struct Piece {
    const DashEnds* forward;
    const DashEnds* backward;
    int64_t* position;
    const PixelBox& box;
    const HairPixel& pixel;
};

void Put(const Piece& piece, int64_t x, int64_t y, int64_t cover)
{
    if (cover <= 0 || x < piece.box.left || x >= piece.box.right || y < piece.box.top || y >= piece.box.bottom) return;
    piece.pixel(static_cast<int>(x), static_cast<int>(y), static_cast<int>(cover));
}

// One straight piece; along is the main direction's coordinate, across the
// other's, both in 64ths; put(a, c, cover) writes the pixel at step a,
// across c.
template <typename PutAt>
void Steps(const Piece& piece, int64_t a1, int64_t c1, int64_t a2, int64_t c2, bool capBegin, bool capEnd, const PutAt& put)
{
    const bool reversed = a1 > a2;
    if (reversed) {
        std::swap(a1, a2);
        std::swap(c1, c2);
        std::swap(capBegin, capEnd);
    }
    // The slope in 16.16, and the place across (16.16, from the pixels'
    // centres) where the first step's pixel starts.
    const int64_t slope = ((c2 - c1) * 65536) / (a2 - a1);
    int64_t across = (c1 - 32) * 1024;
    across -= Down(((a1 & 63) - 32) * slope, 6);
    if (capBegin) {
        a1 -= 32;
        across -= Down(slope, 1);
    }
    if (capEnd) a2 += 32;
    Dashes dashes(piece.forward, piece.backward, piece.position, reversed, a1, a2);
    int64_t a = Down(a1, 6);
    const int64_t last = Down(a2, 6);
    int64_t coverStart, coverEnd;
    if (a == last) {
        coverStart = a2 - a1;
        coverEnd = 0;
    } else {
        coverStart = 64 - (a1 & 63);
        coverEnd = a2 & 63;
    }
    auto step = [&](int64_t part) {
        const int64_t share = (across >> 8) & 255;
        const int64_t row = Down(across, 16);
        put(a, row, (255 - share) * part / 64);
        put(a, row + 1, share * part / 64);
    };
    if (dashes.On()) step(coverStart);
    dashes.Step();
    across += slope;
    for (++a; a < last; ++a) {
        if (dashes.On()) step(64);
        dashes.Step();
        across += slope;
    }
    if (coverEnd != 0 && dashes.On()) step(coverEnd);
}

void Segment(const Piece& piece, const Limits& limits, QPointF from, QPointF to, bool capBegin, bool capEnd)
{
    double x1 = from.x(), y1 = from.y(), x2 = to.x(), y2 = to.y();
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    if (!CutToLimits(limits, x1, y1, x2, y2)) return;
    // A line so long that its slope overflowed reaches no pixel.
    for (double v : {x1, y1, x2, y2})
        if (!(std::fabs(v) <= kFarthest)) return;
    const int64_t fx1 = Sixty4ths(x1), fy1 = Sixty4ths(y1), fx2 = Sixty4ths(x2), fy2 = Sixty4ths(y2);
    const int64_t dx = fx2 - fx1, dy = fy2 - fy1;
    if (std::llabs(dx) < std::llabs(dy))
        Steps(piece, fy1, fx1, fy2, fx2, capBegin, capEnd, [&](int64_t a, int64_t c, int64_t cover) { Put(piece, c, a, cover); });
    else if (dx != 0)
        Steps(piece, fx1, fy1, fx2, fy2, capBegin, capEnd, [&](int64_t a, int64_t c, int64_t cover) { Put(piece, a, c, cover); });
}

}  // namespace

void DrawHairlines(const std::vector<Polyline>& lines, const HairPen& pen, const PixelBox& box, const HairPixel& pixel)
{
    const DashEnds forward = EndsOf(pen.dashes, false), backward = EndsOf(pen.dashes, true);
    const Limits limits{box.left - 1.0, box.right + 1.0, box.top - 1.0, box.bottom + 1.0};
    for (const Polyline& line : lines) {
        const std::vector<QPointF>& pts = line.points;
        if (pts.size() < 2) continue;
        int64_t position = forward.length > 0 ? Sixty4ths(pen.dashOffset) % forward.length : 0;
        if (position < 0) position += forward.length;
        const Piece piece{&forward, &backward, &position, box, pixel};
        const bool closed = line.closed || pts.front() == pts.back();
        const bool caps = pen.caps && !closed;
        for (size_t i = 0; i + 1 < pts.size(); ++i) Segment(piece, limits, pts[i], pts[i + 1], caps && i == 0, caps && i + 2 == pts.size());
        if (line.closed && pts.front() != pts.back()) Segment(piece, limits, pts.back(), pts.front(), false, false);
    }
}

bool HairPoint(const QPointF& p, const PixelBox& box, int* x, int* y)
{
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
    const double px = std::floor(p.x() + 0.5), py = std::floor(p.y() + 0.5);
    if (px < box.left || px >= box.right || py < box.top || py >= box.bottom) return false;
    *x = static_cast<int>(px);
    *y = static_cast<int>(py);
    return true;
}

}  // namespace datagen
