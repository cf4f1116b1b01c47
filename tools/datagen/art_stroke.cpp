#include "tools/datagen/art_stroke.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "tools/datagen/art_path.h"

namespace datagen {

namespace {

double Area(const std::vector<QPointF>& points)
{
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF& a = points[i];
        const QPointF& b = points[(i + 1) % points.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice;
}

void Add(std::vector<Polyline>& out, std::vector<QPointF> points)
{
    const double area = Area(points);
    if (area == 0) return;
    if (area < 0) std::reverse(points.begin(), points.end());
    out.push_back(Polyline{std::move(points), true});
}

void Disc(std::vector<Polyline>& out, const QPointF& c, double r)
{
    std::vector<QPointF> points = ArcPoints(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 360);
    points.pop_back();
    Add(out, std::move(points));
}

// The unit normal of a piece, scaled to half the pen's width.
QPointF Normal(const QPointF& a, const QPointF& b, double half)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    return QPointF(-dy * half / length, dx * half / length);
}

// Half the width straight across the piece's main direction (up for a
// piece more wide than tall).
QPointF Across(const QPointF& a, const QPointF& b, double half)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (std::fabs(dx) >= std::fabs(dy)) return QPointF(0, half);
    return QPointF(half, 0);
}

// The point of a miter join on the outer side of the turn at `at`, beyond
// the bevel: reaching limit at most past each piece's outer corner.
void Miter(std::vector<Polyline>& out, const QPointF& prev, const QPointF& at, const QPointF& next, double half, double limit)
{
    const double l1 = std::sqrt((at.x() - prev.x()) * (at.x() - prev.x()) + (at.y() - prev.y()) * (at.y() - prev.y()));
    const double l2 = std::sqrt((next.x() - at.x()) * (next.x() - at.x()) + (next.y() - at.y()) * (next.y() - at.y()));
    const QPointF d1((at.x() - prev.x()) / l1, (at.y() - prev.y()) / l1), d2((next.x() - at.x()) / l2, (next.y() - at.y()) / l2);
    const double cross = d1.x() * d2.y() - d1.y() * d2.x();
    const double dot = d1.x() * d2.x() + d1.y() * d2.y();
    if (cross == 0 || dot <= -1) return;
    // The outer side: left of the pieces for a turn to the right.
    const double side = cross > 0 ? -half : half;
    const QPointF c1 = at + QPointF(-d1.y() * side, d1.x() * side), c2 = at + QPointF(-d2.y() * side, d2.x() * side);
    // From each outer corner to the tip: half a width times the tangent of
    // half the turn.
    const double reach = half * std::fabs(cross) / (1 + dot);
    if (reach <= limit)
        Add(out, {at, c1, c1 + d1 * reach, c2});
    else
        Add(out, {at, c1, c1 + d1 * limit, c2 - d2 * limit, c2});
}

}  // namespace

std::vector<Polyline> StrokeOutline(const std::vector<Polyline>& lines, const PenShape& pen)
{
    std::vector<Polyline> out;
    const double half = pen.width / 2;
    for (const Polyline& line : lines) {
        // Points repeated in a row make no piece.
        std::vector<QPointF> pts;
        for (const QPointF& p : line.points)
            if (pts.empty() || p != pts.back()) pts.push_back(p);
        const bool closed = line.closed && pts.size() > 2;
        if (closed && pts.front() == pts.back()) pts.pop_back();
        if (pts.size() == 1) {
            // A point: the cap's shape around it.
            if (pen.cap == Cap::Round) Disc(out, pts[0], half);
            if (pen.cap == Cap::Square)
                Add(out, {pts[0] + QPointF(-half, -half), pts[0] + QPointF(half, -half), pts[0] + QPointF(half, half),
                          pts[0] + QPointF(-half, half)});
            continue;
        }
        const size_t pieces = closed ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < pieces; ++i) {
            QPointF a = pts[i], b = pts[(i + 1) % pts.size()];
            const QPointF n = pen.thin ? Across(a, b, half) : Normal(a, b, half);
            if (!closed && pen.cap == Cap::Square) {
                const QPointF along = pen.thin ? QPointF(n.y() != 0 ? (b.x() > a.x() ? half : -half) : 0, n.x() != 0 ? (b.y() > a.y() ? half : -half) : 0)
                                               : QPointF(n.y(), -n.x());  // half a width along the piece
                if (i == 0) a -= along;
                if (i + 1 == pieces) b += along;
            }
            Add(out, {a + n, b + n, b - n, a - n});
        }
        // Joins where two pieces meet.
        const size_t first = closed ? 0 : 1;
        const size_t last = closed ? pts.size() : pts.size() - 1;
        for (size_t i = first; i < last; ++i) {
            const QPointF& prev = pts[(i + pts.size() - 1) % pts.size()];
            const QPointF& at = pts[i];
            const QPointF& next = pts[(i + 1) % pts.size()];
            if (pen.join == Join::Round) {
                Disc(out, at, half);
                continue;
            }
            const QPointF n1 = Normal(prev, at, half), n2 = Normal(at, next, half);
            Add(out, {at, at + n1, at + n2});
            Add(out, {at, at - n1, at - n2});
            if (pen.join == Join::Miter) Miter(out, prev, at, next, half, pen.width * pen.miterLimit);
        }
        if (!closed && pen.cap == Cap::Round) {
            Disc(out, pts.front(), half);
            Disc(out, pts.back(), half);
        }
    }
    return out;
}

}  // namespace datagen
