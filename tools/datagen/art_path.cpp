/*
 * Builds the outlines the painter fills and strokes, holding each curve in two forms: points
 * sampled along it when it is added, and the cubics it follows, tied to those points by a range of
 * indexes. The drawing calls add lines to the path's first part, and an open flag decides whether
 * the next piece continues the last line or starts another. Flattened later puts freshly cut
 * cubics in place of the sampled points, as finely as its caller asks. Mapped moves both forms
 * together, while Combined cuts the curves for good and lists the areas as parts, in order.
 */
#include "tools/datagen/art_path.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/datagen/art_angles.h"
#include "tools/datagen/art_curve.h"

namespace datagen {

namespace {

// Pieces for a curve whose control polygon is length long: about one a
// pixel, never fewer than 4.
int PiecesFor(double length)
{
    // The cap is taken before the cast, so a huge length cannot overflow an int. A length of 10.7
    // gives 4 + 10 = 14 pieces.
    return static_cast<int>(std::min(512.0, 4.0 + std::floor(length)));
}

double Distance(const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::vector<QPointF> ArcPoints(const QRectF& rect, double startAngle, double sweepLength)
{
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    const double cx = rect.x() + rx, cy = rect.y() + ry;
    // About one piece a pixel of the arc's length, 16 at least for a whole
    // turn.
    const double turns = std::fabs(sweepLength) / 360;
    // An ellipse 20 by 20 has both radii 10, so a whole turn takes 16 + 4 * 20 = 96 pieces and a
    // quarter 24. A sweep of 0 still takes 2, so callers may use the first point.
    const int pieces = std::max(2, static_cast<int>(std::min(1024.0, std::ceil(turns * (16 + 4 * (std::fabs(rx) + std::fabs(ry)))))));
    std::vector<QPointF> points;
    points.reserve(static_cast<size_t>(pieces) + 1);
    for (int i = 0; i <= pieces; ++i) {
        const Turn t = TurnOf(startAngle + sweepLength * i / pieces);
        // The sine is subtracted because y runs down the picture, which makes growing angles run
        // counter-clockwise.
        points.emplace_back(cx + rx * t.cos, cy - ry * t.sin);
    }
    return points;
}

std::vector<Polyline> Flattened(const std::vector<Polyline>& lines, double tolerance)
{
    return Flattened(lines, [tolerance](const Cubic& c, std::vector<QPointF>& out) { Flatten(c, tolerance, out); });
}

// Walks the points and the curves together, so the curves must stand in the order of their first
// points and not overlap. Points inside a curve's range are dropped and the output of cut takes
// their place; the other points are copied.
std::vector<Polyline> Flattened(const std::vector<Polyline>& lines, const CurveCut& cut)
{
    std::vector<Polyline> out;
    out.reserve(lines.size());
    for (const Polyline& line : lines) {
        if (line.curves.empty()) {
            out.push_back(Polyline{line.points, line.closed, {}});
            continue;
        }
        Polyline flat{{}, line.closed, {}};
        size_t next = 0;              // the next curve by its first point
        size_t given = SIZE_MAX;  // a point already given as a curve's end
        for (size_t i = 0; i < line.points.size();) {
            if (next < line.curves.size() && line.curves[next].first == i) {
                const Polyline::Curve& curve = line.curves[next++];
                if (given != i) flat.points.push_back(curve.cubics.front().p0);
                for (const Cubic& c : curve.cubics) cut(c, flat.points);
                // Jumps to the curve's end point, which cut has already given. With a curve over
                // points 0 to 14, point 14 is then skipped, whether a straight piece or another
                // curve follows. A last index equal to the number of points ends the loop.
                i = given = curve.last;
                continue;
            }
            if (given != i) flat.points.push_back(line.points[i]);
            ++i;
        }
        out.push_back(std::move(flat));
    }
    return out;
}

// After a closed line the next piece starts from that line's first point, and in an empty path
// from the origin. The reference returned holds until another line is added.
Polyline& ArtPath::Open()
{
    std::vector<Polyline>& lines = m_parts.front().area.lines;
    if (!m_open) {
        const QPointF from = lines.empty() || lines.back().points.empty() ? QPointF(0, 0) : lines.back().points.front();
        lines.push_back(Polyline{{from}, false, {}});
        m_open = true;
    }
    return lines.back();
}

void ArtPath::moveTo(const QPointF& p)
{
    // A line left with this one point is passed over when filled, but drawPoint strokes just such
    // a line.
    m_parts.front().area.lines.push_back(Polyline{{p}, false, {}});
    m_open = true;
}

void ArtPath::lineTo(const QPointF& p)
{
    Open().points.push_back(p);
}

void ArtPath::quadTo(const QPointF& c, const QPointF& end)
{
    Polyline& line = Open();
    // A copy, since adding points below may move the vector's storage.
    const QPointF start = line.points.back();
    const size_t first = line.points.size() - 1;
    const int n = PiecesFor(Distance(start, c) + Distance(c, end));
    // Starts at 1 because the line already holds the start point. With 14 pieces from point 0,
    // points 1 to 14 are added and the curve's range is 0 to 14.
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        line.points.emplace_back(u * u * start.x() + 2 * u * t * c.x() + t * t * end.x(),
                                 u * u * start.y() + 2 * u * t * c.y() + t * t * end.y());
    }
    line.curves.push_back(Polyline::Curve{first, line.points.size() - 1, {FromQuadratic(start, c, end)}});
}

void ArtPath::cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& end)
{
    Polyline& line = Open();
    const QPointF start = line.points.back();
    const size_t first = line.points.size() - 1;
    const int n = PiecesFor(Distance(start, c1) + Distance(c1, c2) + Distance(c2, end));
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        line.points.emplace_back(a * start.x() + b * c1.x() + c * c2.x() + d * end.x(),
                                 a * start.y() + b * c1.y() + c * c2.y() + d * end.y());
    }
    line.curves.push_back(Polyline::Curve{first, line.points.size() - 1, {Cubic{start, c1, c2, end}}});
}

void ArtPath::arcTo(const QRectF& rect, double startAngle, double sweepLength)
{
    Polyline& line = Open();
    // Unlike quadTo, the range begins at the arc's own first point, which is added even where it
    // equals the current one; a straight piece joins the two.
    const size_t first = line.points.size();
    for (const QPointF& p : ArcPoints(rect, startAngle, sweepLength)) line.points.push_back(p);
    std::vector<Cubic> cubics = ArcCurves(rect, startAngle, sweepLength);
    // Flattened reads a curve's first cubic, so a curve without cubics is not recorded and the
    // sampled points stand as straight pieces.
    if (!cubics.empty()) line.curves.push_back(Polyline::Curve{first, line.points.size() - 1, std::move(cubics)});
}

void ArtPath::closeSubpath()
{
    std::vector<Polyline>& lines = m_parts.front().area.lines;
    if (!lines.empty() && m_open) {
        lines.back().closed = true;
        m_open = false;
    }
}

void ArtPath::addEllipse(const QRectF& rect)
{
    // Clockwise on the picture from three o'clock, where a pen's dashes
    // start.
    std::vector<QPointF> points = ArcPoints(rect, 0, -360);
    // A whole turn ends where it began, and closing the line supplies that side.
    points.pop_back();
    const size_t count = points.size();
    std::vector<Cubic> cubics = ArcCurves(rect, 0, -360);
    Polyline line{std::move(points), true, {}};
    // The range ends one past the last point, where the dropped end stood, so Flattened replaces
    // every sampled point.
    if (!cubics.empty()) line.curves.push_back(Polyline::Curve{0, count, std::move(cubics)});
    m_parts.front().area.lines.push_back(std::move(line));
    m_open = false;
}

void ArtPath::addEllipse(const QPointF& centre, double rx, double ry)
{
    addEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
}

void ArtPath::addRect(const QRectF& r)
{
    m_parts.front().area.lines.push_back(Polyline{{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, true, {}});
    m_open = false;
}

void ArtPath::addRoundedRect(const QRectF& r, double rx, double ry)
{
    // Radii of 8 on a rectangle 30 by 10 become 8 and 5. A side of no length brings its radius to
    // 0 and so ends in addRect.
    rx = std::min(rx, r.width() / 2);
    ry = std::min(ry, r.height() / 2);
    if (rx <= 0 || ry <= 0) {
        addRect(r);
        return;
    }
    const double w = 2 * rx, h = 2 * ry;
    // Clockwise on the picture from the top side's left end, where a pen's
    // dashes start.
    Polyline line;
    line.closed = true;
    line.points.push_back(QPointF(r.left() + rx, r.top()));
    // Each corner is a clockwise quarter of an ellipse in the box at x, y. The sides between
    // corners need no points of their own, as consecutive corners are joined straight.
    auto corner = [&](double x, double y, double start) {
        const size_t first = line.points.size();
        for (const QPointF& p : ArcPoints(QRectF(x, y, w, h), start, -90)) line.points.push_back(p);
        line.curves.push_back(Polyline::Curve{first, line.points.size() - 1, ArcCurves(QRectF(x, y, w, h), start, -90)});
    };
    corner(r.right() - w, r.top(), 90);
    corner(r.right() - w, r.bottom() - h, 0);
    corner(r.left(), r.bottom() - h, 270);
    corner(r.left(), r.top(), 180);
    // The last corner ends where the line began.
    line.points.pop_back();
    line.curves.back().last = line.points.size();
    m_parts.front().area.lines.push_back(line);
    m_open = false;
}

void ArtPath::addPolygon(const QPolygonF& polygon)
{
    if (polygon.isEmpty()) return;
    m_parts.front().area.lines.push_back(Polyline{std::vector<QPointF>(polygon.begin(), polygon.end()), false, {}});
    // Left open, so that drawPolygon can close it and drawPolyline can stroke it as it is.
    m_open = true;
}

void ArtPath::translate(double dx, double dy)
{
    *this = Mapped(QTransform(1, 0, 0, 1, dx, dy));
}

// Moving a cubic's control points by such a transform moves the whole curve exactly, so curves can
// still be cut finely after enlarging. The number of points stays the same, which keeps the
// curves' ranges valid.
ArtPath ArtPath::Mapped(const QTransform& t) const
{
    ArtPath mapped = *this;
    auto map = [&t](QPointF& p) { p = QPointF(t.m11() * p.x() + t.m21() * p.y() + t.dx(), t.m12() * p.x() + t.m22() * p.y() + t.dy()); };
    for (Part& part : mapped.m_parts)
        for (Polyline& line : part.area.lines) {
            for (QPointF& p : line.points) map(p);
            for (Polyline::Curve& curve : line.curves)
                for (Cubic& c : curve.cubics) {
                    map(c.p0);
                    map(c.c1);
                    map(c.c2);
                    map(c.p3);
                }
        }
    return mapped;
}

ArtPath ArtPath::Combined(Combine combine, const ArtPath& other) const
{
    // Combined outlines are straight pieces only: curves cut as the engine
    // cuts them to combine two paths.
    ArtPath result = *this;
    result.m_open = false;
    // The cut lines carry no curves, so a later Flattened copies them unchanged, however much the
    // path has been enlarged since.
    for (Part& part : result.m_parts) part.area.lines = Flattened(part.area.lines, FlattenForCombining);
    for (size_t i = 0; i < other.m_parts.size(); ++i) {
        Part part = other.m_parts[i];
        // Only the other path's first part takes the new operation; its later parts keep theirs.
        // Subtracting a path made of B united with C from A lists A, B to subtract, C to unite.
        if (i == 0) part.combine = combine;
        part.area.lines = Flattened(part.area.lines, FlattenForCombining);
        result.m_parts.push_back(part);
    }
    return result;
}

}  // namespace datagen
