#include "tools/datagen/art_stroke.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "tools/datagen/art_curve.h"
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
    out.push_back(Polyline{std::move(points), true, {}});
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

QPointF StartDirection(const Cubic& c)
{
    if (c.c1 != c.p0) return c.c1 - c.p0;
    if (c.c2 != c.p0) return c.c2 - c.p0;
    return c.p3 - c.p0;
}

QPointF EndDirection(const Cubic& c)
{
    if (c.c2 != c.p3) return c.p3 - c.c2;
    if (c.c1 != c.p3) return c.p3 - c.c1;
    return c.p3 - c.p0;
}

// A piece of a line: straight, or a cubic curve.
struct Piece {
    QPointF a, b;
    bool curve = false;
    Cubic cubic;
    QPointF Start() const { return curve ? StartDirection(cubic) : b - a; }
    QPointF End() const { return curve ? EndDirection(cubic) : b - a; }
};

std::vector<Piece> PiecesOf(const Polyline& line)
{
    std::vector<Piece> pieces;
    const std::vector<QPointF>& pts = line.points;
    size_t next = 0;
    for (size_t i = 0; i < pts.size();) {
        if (next < line.curves.size() && line.curves[next].first == i) {
            for (const Cubic& c : line.curves[next].cubics)
                if (!(c.p0 == c.c1 && c.p0 == c.c2 && c.p0 == c.p3)) pieces.push_back(Piece{c.p0, c.p3, true, c});
            i = line.curves[next++].last;
            continue;
        }
        if (i + 1 < pts.size() && pts[i] != pts[i + 1]) pieces.push_back(Piece{pts[i], pts[i + 1], false, {}});
        ++i;
    }
    if (line.closed && !pieces.empty() && pieces.back().b != pieces.front().a)
        pieces.push_back(Piece{pieces.back().b, pieces.front().a, false, {}});
    return pieces;
}

// The trace of a line that has curves, for a pen wider than a hairline.
void StrokeCurved(std::vector<Polyline>& out, const Polyline& line, const PenShape& pen)
{
    const double half = pen.width / 2;
    // How far the curves beside a curve may stray, as the engine allows:
    // the reciprocal of the pen's width, a quarter at most, held in single
    // precision.
    const double loose = static_cast<float>(std::min(0.25, 1 / pen.width));
    const std::vector<Piece> pieces = PiecesOf(line);
    if (pieces.empty()) return;
    const bool closed = line.closed && pieces.front().a == pieces.back().b;
    for (const Piece& piece : pieces) {
        if (!piece.curve) {
            const QPointF n = Normal(piece.a, piece.b, half);
            Add(out, {piece.a + n, piece.b + n, piece.b - n, piece.a - n});
            continue;
        }
        const Cubic& c = piece.cubic;
        const std::vector<Cubic> there = OffsetCurves(c, half, loose);
        const std::vector<Cubic> back = OffsetCurves(Cubic{c.p3, c.c2, c.c1, c.p0}, half, loose);
        if (there.empty() || back.empty()) continue;
        std::vector<QPointF> band{there.front().p0};
        for (const Cubic& beside : there) Flatten(beside, pen.flatness, band);
        band.push_back(back.front().p0);
        for (const Cubic& beside : back) Flatten(beside, pen.flatness, band);
        Add(out, std::move(band));
    }
    // Joins where two pieces meet at an angle; curves that run on into
    // each other need none.
    auto join = [&](const Piece& from, const Piece& to) {
        const QPointF in = from.End(), onward = to.Start();
        const double cross = in.x() * onward.y() - in.y() * onward.x();
        const double dot = in.x() * onward.x() + in.y() * onward.y();
        const double lengths = std::sqrt((in.x() * in.x() + in.y() * in.y()) * (onward.x() * onward.x() + onward.y() * onward.y()));
        if (dot > 0 && std::fabs(cross) <= 1e-9 * lengths) return;
        const QPointF& at = to.a;
        if (pen.join == Join::Round) {
            Disc(out, at, half);
            return;
        }
        const QPointF prev = at - in, next = at + onward;
        const QPointF n1 = Normal(prev, at, half), n2 = Normal(at, next, half);
        Add(out, {at, at + n1, at + n2});
        Add(out, {at, at - n1, at - n2});
        if (pen.join == Join::Miter) Miter(out, prev, at, next, half, pen.width * pen.miterLimit);
    };
    for (size_t i = 1; i < pieces.size(); ++i) join(pieces[i - 1], pieces[i]);
    if (closed) {
        join(pieces.back(), pieces.front());
        return;
    }
    // The open ends' caps.
    auto cap = [&](const QPointF& at, QPointF outward) {
        if (pen.cap == Cap::Round) {
            Disc(out, at, half);
            return;
        }
        if (pen.cap != Cap::Square) return;
        const double length = std::sqrt(outward.x() * outward.x() + outward.y() * outward.y());
        outward = outward * (half / length);
        const QPointF n(-outward.y(), outward.x());
        Add(out, {at + n, at + n + outward, at - n + outward, at - n});
    };
    cap(pieces.front().a, -pieces.front().Start());
    cap(pieces.back().b, pieces.back().End());
}

}  // namespace

std::vector<Polyline> StrokeOutline(const std::vector<Polyline>& lines, const PenShape& pen)
{
    std::vector<Polyline> out;
    const double half = pen.width / 2;
    for (const Polyline& line : lines) {
        if (!pen.thin && !line.curves.empty()) {
            StrokeCurved(out, line, pen);
            continue;
        }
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
