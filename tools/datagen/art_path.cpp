#include "tools/datagen/art_path.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tools/datagen/art_angles.h"

namespace datagen {

namespace {

// Pieces for a curve whose control polygon is length long: about one a
// pixel, never fewer than 4.
int PiecesFor(double length)
{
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
    const int pieces = std::max(2, static_cast<int>(std::min(1024.0, std::ceil(turns * (16 + 4 * (std::fabs(rx) + std::fabs(ry)))))));
    std::vector<QPointF> points;
    points.reserve(static_cast<size_t>(pieces) + 1);
    for (int i = 0; i <= pieces; ++i) {
        const Turn t = TurnOf(startAngle + sweepLength * i / pieces);
        points.emplace_back(cx + rx * t.cos, cy - ry * t.sin);
    }
    return points;
}

Polyline& ArtPath::Open()
{
    std::vector<Polyline>& lines = m_parts.front().area.lines;
    if (!m_open) {
        const QPointF from = lines.empty() || lines.back().points.empty() ? QPointF(0, 0) : lines.back().points.front();
        lines.push_back(Polyline{{from}, false});
        m_open = true;
    }
    return lines.back();
}

void ArtPath::moveTo(const QPointF& p)
{
    m_parts.front().area.lines.push_back(Polyline{{p}, false});
    m_open = true;
}

void ArtPath::lineTo(const QPointF& p)
{
    Open().points.push_back(p);
}

void ArtPath::quadTo(const QPointF& c, const QPointF& end)
{
    Polyline& line = Open();
    const QPointF start = line.points.back();
    const int n = PiecesFor(Distance(start, c) + Distance(c, end));
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        line.points.emplace_back(u * u * start.x() + 2 * u * t * c.x() + t * t * end.x(),
                                 u * u * start.y() + 2 * u * t * c.y() + t * t * end.y());
    }
}

void ArtPath::cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& end)
{
    Polyline& line = Open();
    const QPointF start = line.points.back();
    const int n = PiecesFor(Distance(start, c1) + Distance(c1, c2) + Distance(c2, end));
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        line.points.emplace_back(a * start.x() + b * c1.x() + c * c2.x() + d * end.x(),
                                 a * start.y() + b * c1.y() + c * c2.y() + d * end.y());
    }
}

void ArtPath::arcTo(const QRectF& rect, double startAngle, double sweepLength)
{
    Polyline& line = Open();
    for (const QPointF& p : ArcPoints(rect, startAngle, sweepLength)) line.points.push_back(p);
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
    std::vector<QPointF> points = ArcPoints(rect, 0, 360);
    points.pop_back();
    m_parts.front().area.lines.push_back(Polyline{points, true});
    m_open = false;
}

void ArtPath::addEllipse(const QPointF& centre, double rx, double ry)
{
    addEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
}

void ArtPath::addRect(const QRectF& r)
{
    m_parts.front().area.lines.push_back(Polyline{{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, true});
    m_open = false;
}

void ArtPath::addRoundedRect(const QRectF& r, double rx, double ry)
{
    rx = std::min(rx, r.width() / 2);
    ry = std::min(ry, r.height() / 2);
    if (rx <= 0 || ry <= 0) {
        addRect(r);
        return;
    }
    const double w = 2 * rx, h = 2 * ry;
    Polyline line;
    line.closed = true;
    auto corner = [&](double x, double y, double start) {
        for (const QPointF& p : ArcPoints(QRectF(x, y, w, h), start, 90)) line.points.push_back(p);
    };
    corner(r.right() - w, r.top(), 0);
    corner(r.left(), r.top(), 90);
    corner(r.left(), r.bottom() - h, 180);
    corner(r.right() - w, r.bottom() - h, 270);
    m_parts.front().area.lines.push_back(line);
    m_open = false;
}

void ArtPath::addPolygon(const QPolygonF& polygon)
{
    if (polygon.isEmpty()) return;
    m_parts.front().area.lines.push_back(Polyline{std::vector<QPointF>(polygon.begin(), polygon.end()), false});
    m_open = true;
}

void ArtPath::translate(double dx, double dy)
{
    for (Part& part : m_parts)
        for (Polyline& line : part.area.lines)
            for (QPointF& p : line.points) p += QPointF(dx, dy);
}

ArtPath ArtPath::Mapped(const QTransform& t) const
{
    ArtPath mapped = *this;
    for (Part& part : mapped.m_parts)
        for (Polyline& line : part.area.lines)
            for (QPointF& p : line.points)
                p = QPointF(t.m11() * p.x() + t.m21() * p.y() + t.dx(), t.m12() * p.x() + t.m22() * p.y() + t.dy());
    return mapped;
}

ArtPath ArtPath::Combined(Combine combine, const ArtPath& other) const
{
    ArtPath result = *this;
    result.m_open = false;
    for (size_t i = 0; i < other.m_parts.size(); ++i) {
        Part part = other.m_parts[i];
        if (i == 0) part.combine = combine;
        result.m_parts.push_back(part);
    }
    return result;
}

}  // namespace datagen
