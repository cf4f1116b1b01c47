#include "tools/datagen/art_painter.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "tools/datagen/art_angles.h"
#include "tools/datagen/art_brush.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/art_stroke.h"

namespace datagen {

namespace {

int Div255(int v)
{
    return (v + 127) / 255;
}

// Transform b applied first, then a (the user's step before the device).
QTransform Then(const QTransform& b, const QTransform& a)
{
    return QTransform(b.m11() * a.m11() + b.m12() * a.m21(), b.m11() * a.m12() + b.m12() * a.m22(),
                      b.m21() * a.m11() + b.m22() * a.m21(), b.m21() * a.m12() + b.m22() * a.m22(),
                      b.dx() * a.m11() + b.dy() * a.m21() + a.dx(), b.dx() * a.m12() + b.dy() * a.m22() + a.dy());
}

QTransform Inverse(const QTransform& t)
{
    const double det = t.m11() * t.m22() - t.m12() * t.m21();
    if (det == 0) return QTransform();
    const double i11 = t.m22() / det, i12 = -t.m12() / det, i21 = -t.m21() / det, i22 = t.m11() / det;
    return QTransform(i11, i12, i21, i22, -(t.dx() * i11 + t.dy() * i21), -(t.dx() * i12 + t.dy() * i22));
}

Cap CapOf(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::FlatCap: return Cap::Flat;
    case Qt::RoundCap: return Cap::Round;
    default: return Cap::Square;
    }
}

std::vector<Polyline> ClosedAll(std::vector<Polyline> lines)
{
    for (Polyline& line : lines) line.closed = true;
    return lines;
}

// The arc of the ellipse in rect as an open line from its first point;
// angles in 16ths of a degree, as the painter's calls take them.
ArtPath ArcLine(const QRectF& rect, int startAngle, int spanAngle)
{
    const std::vector<QPointF> points = ArcPoints(rect, startAngle / 16.0, spanAngle / 16.0);
    ArtPath path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    return path;
}

}  // namespace

ArtPainter::ArtPainter(QImage* image) : m_image(image)
{
}

void ArtPainter::setRenderHint(RenderHint, bool on)
{
    m_state.antialiased = on;
}

void ArtPainter::setOpacity(double opacity)
{
    m_state.opacity = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

void ArtPainter::setClipRect(const QRect& rect)
{
    m_state.clipRect = m_state.transform.mapRect(rect);
    m_state.clipped = true;
}

void ArtPainter::setClipPath(const ArtPath& path)
{
    m_state.clipPath = Fixed(path.Parts().front().area);
    m_state.clipPathSet = true;
}

void ArtPainter::restore()
{
    if (m_saved.empty()) return;
    m_state = m_saved.back();
    m_saved.pop_back();
}

void ArtPainter::translate(double dx, double dy)
{
    m_state.transform = Then(QTransform(1, 0, 0, 1, dx, dy), m_state.transform);
}

void ArtPainter::rotate(double degrees)
{
    const Turn t = TurnOf(degrees);
    m_state.transform = Then(QTransform(t.cos, t.sin, -t.sin, t.cos, 0, 0), m_state.transform);
}

void ArtPainter::scale(double sx, double sy)
{
    m_state.transform = Then(QTransform(sx, 0, 0, sy, 0, 0), m_state.transform);
}

FixedArea ArtPainter::Fixed(const std::vector<Polyline>& lines, bool nonZero) const
{
    const QTransform& t = m_state.transform;
    FixedArea area;
    area.nonZero = nonZero;
    for (const Polyline& line : lines) {
        if (line.points.size() < 2) continue;
        std::vector<FixedPoint> contour;
        contour.reserve(line.points.size());
        for (const QPointF& p : line.points) {
            const double x = t.m11() * p.x() + t.m21() * p.y() + t.dx();
            const double y = t.m12() * p.x() + t.m22() * p.y() + t.dy();
            contour.push_back(FixedPoint{std::llround(x * kFixedOne), std::llround(y * kFixedOne)});
        }
        area.contours.push_back(std::move(contour));
    }
    return area;
}

FixedArea ArtPainter::Fixed(const Outline& outline) const
{
    return Fixed(outline.lines, outline.rule == FillRule::NonZero);
}

void ArtPainter::Paint(FixedShape shape, const QBrush& brush)
{
    const BrushColours colours(brush, Inverse(m_state.transform));
    if (!colours.Paints()) return;
    if (m_state.clipPathSet)
        for (FixedTerm& term : shape) term.steps.emplace_back(AreaOp::Intersect, m_state.clipPath);
    PixelBox box{0, 0, m_image->width(), m_image->height()};
    if (m_state.clipped) {
        box.left = std::max(box.left, m_state.clipRect.left());
        box.top = std::max(box.top, m_state.clipRect.top());
        box.right = std::min(box.right, m_state.clipRect.right() + 1);
        box.bottom = std::min(box.bottom, m_state.clipRect.bottom() + 1);
    }
    const bool opaqueImage = m_image->format() == QImage::Format_RGB32;
    const int64_t whole = int64_t(kFullCover) * 255;
    Rasterize(shape, m_state.antialiased, box, [&](int y, int x0, const std::vector<int>& cover) {
        auto* line = reinterpret_cast<uint32_t*>(m_image->scanLine(y));
        for (size_t i = 0; i < cover.size(); ++i) {
            if (cover[i] == 0) continue;
            const int x = x0 + static_cast<int>(i);
            const Premultiplied s = colours.At(x, y);
            if (s.a == 0) continue;
            const int64_t f = int64_t(cover[i]) * m_state.opacity;
            auto part = [&](int c) { return static_cast<int>((c * f + whole / 2) / whole); };
            const int sa = part(s.a), sr = part(s.r), sg = part(s.g), sb = part(s.b);
            const uint32_t d = line[x];
            const int keep = 255 - sa;
            const int a = opaqueImage ? 255 : sa + Div255(int(d >> 24) * keep);
            const int r = sr + Div255(int((d >> 16) & 0xff) * keep);
            const int g = sg + Div255(int((d >> 8) & 0xff) * keep);
            const int b = sb + Div255(int(d & 0xff) * keep);
            line[x] = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
        }
    });
}

void ArtPainter::Fill(const ArtPath& path, const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush) return;
    FixedTerm term;
    for (const ArtPath::Part& part : path.Parts()) {
        const AreaOp op = part.combine == Combine::Union ? AreaOp::Union : AreaOp::Subtract;
        term.steps.emplace_back(op, Fixed(part.area));
    }
    term.steps.front().first = AreaOp::Union;
    Paint(FixedShape{term}, brush);
}

FixedShape ArtPainter::StrokeShape(const ArtPath& path) const
{
    const QPen& pen = m_state.pen;
    const QTransform& t = m_state.transform;
    // A pen thinner than a pixel (or cosmetic) draws a pixel wide.
    const double unit = std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
    double width = pen.widthF();
    const bool thin = width * unit <= 1;
    if (thin) width = unit > 0 ? 1 / unit : 1;
    const PenShape shape{width, CapOf(pen.capStyle()), pen.joinStyle() == Qt::RoundJoin ? Join::Round : Join::Bevel, thin};
    const std::vector<ArtPath::Part>& parts = path.Parts();
    auto stroke = [&](const Outline& area) { return Fixed(StrokeOutline(area.lines, shape), true); };
    if (parts.size() != 2) {
        std::vector<Polyline> all;
        for (const ArtPath::Part& part : parts) all.insert(all.end(), part.area.lines.begin(), part.area.lines.end());
        return FixedShape{FixedTerm{{{AreaOp::Union, Fixed(StrokeOutline(all, shape), true)}}}};
    }
    // The outline of a union or difference of two areas: each area's trace
    // where it bounds the result.
    const Outline& a = parts[0].area;
    const Outline& b = parts[1].area;
    const FixedArea insideA = Fixed(Outline{ClosedAll(a.lines), a.rule});
    const FixedArea insideB = Fixed(Outline{ClosedAll(b.lines), b.rule});
    const AreaOp bAgainstA = parts[1].combine == Combine::Union ? AreaOp::Subtract : AreaOp::Intersect;
    return FixedShape{FixedTerm{{{AreaOp::Union, stroke(a)}, {AreaOp::Subtract, insideB}}},
                      FixedTerm{{{AreaOp::Union, stroke(b)}, {bAgainstA, insideA}}}};
}

void ArtPainter::Stroke(const ArtPath& path)
{
    if (m_state.pen.style() == Qt::NoPen) return;
    Paint(StrokeShape(path), m_state.pen.brush());
}

void ArtPainter::Draw(const ArtPath& path)
{
    Fill(path, m_state.brush);
    Stroke(path);
}

void ArtPainter::drawPath(const ArtPath& path)
{
    Draw(path);
}

void ArtPainter::fillPath(const ArtPath& path, const QBrush& brush)
{
    Fill(path, brush);
}

void ArtPainter::drawEllipse(const QRectF& rect)
{
    ArtPath path;
    path.addEllipse(rect);
    Draw(path);
}

void ArtPainter::drawEllipse(const QPointF& centre, double rx, double ry)
{
    drawEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
}

void ArtPainter::drawRect(const QRectF& rect)
{
    ArtPath path;
    path.addRect(rect);
    Draw(path);
}

void ArtPainter::drawRoundedRect(const QRectF& rect, double rx, double ry)
{
    ArtPath path;
    path.addRoundedRect(rect, rx, ry);
    Draw(path);
}

void ArtPainter::drawLine(const QPointF& a, const QPointF& b)
{
    ArtPath path;
    path.moveTo(a);
    path.lineTo(b);
    Stroke(path);
}

void ArtPainter::drawPolygon(const QPolygonF& polygon)
{
    ArtPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    Draw(path);
}

void ArtPainter::drawPolyline(const QPolygonF& polygon)
{
    ArtPath path;
    path.addPolygon(polygon);
    Stroke(path);
}

void ArtPainter::drawArc(const QRectF& rect, int startAngle, int spanAngle)
{
    Stroke(ArcLine(rect, startAngle, spanAngle));
}

void ArtPainter::drawChord(const QRectF& rect, int startAngle, int spanAngle)
{
    ArtPath path = ArcLine(rect, startAngle, spanAngle);
    path.closeSubpath();
    Draw(path);
}

void ArtPainter::drawPie(const QRectF& rect, int startAngle, int spanAngle)
{
    ArtPath path;
    path.moveTo(rect.center());
    path.arcTo(rect, startAngle / 16.0, spanAngle / 16.0);
    path.closeSubpath();
    Draw(path);
}

void ArtPainter::drawPoint(const QPointF& p)
{
    ArtPath path;
    path.moveTo(p);
    Stroke(path);
}

void ArtPainter::fillRect(const QRectF& rect, const QBrush& brush)
{
    ArtPath path;
    path.addRect(rect);
    Fill(path, brush);
}

void ArtPainter::drawImage(int x, int y, const QImage& image)
{
    // A picture without alpha (Format_RGB32) holds 255 in its alpha byte.
    const QImage& source = image;
    const int ox = x + static_cast<int>(std::lround(m_state.transform.dx()));
    const int oy = y + static_cast<int>(std::lround(m_state.transform.dy()));
    const bool opaqueImage = m_image->format() == QImage::Format_RGB32;
    for (int sy = 0; sy < source.height(); ++sy) {
        const int ty = oy + sy;
        if (ty < 0 || ty >= m_image->height()) continue;
        const auto* from = reinterpret_cast<const uint32_t*>(source.constScanLine(sy));
        auto* to = reinterpret_cast<uint32_t*>(m_image->scanLine(ty));
        for (int sx = 0; sx < source.width(); ++sx) {
            const int tx = ox + sx;
            if (tx < 0 || tx >= m_image->width()) continue;
            const uint32_t s = source.format() == QImage::Format_RGB32 ? from[sx] | 0xff000000u : from[sx];
            auto part = [&](uint32_t c) { return Div255(int(c & 0xff) * m_state.opacity); };
            const int sa = part(s >> 24), sr = part(s >> 16), sg = part(s >> 8), sb = part(s);
            const uint32_t d = to[tx];
            const int keep = 255 - sa;
            const int a = opaqueImage ? 255 : sa + Div255(int(d >> 24) * keep);
            to[tx] = uint32_t(a) << 24 | uint32_t(sr + Div255(int((d >> 16) & 0xff) * keep)) << 16 |
                     uint32_t(sg + Div255(int((d >> 8) & 0xff) * keep)) << 8 | uint32_t(sb + Div255(int(d & 0xff) * keep));
        }
    }
}

}  // namespace datagen
