#include "tools/datagen/art_painter.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tools/datagen/art_angles.h"
#include "tools/datagen/art_brush.h"
#include "tools/datagen/art_curve.h"
#include "tools/datagen/art_dash.h"
#include "tools/datagen/art_hairline.h"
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

// A closed outline cut to the square of kFarthest around the origin (in
// pixels): inside it the area is the same.
std::vector<QPointF> CutToFarthest(std::vector<QPointF> points)
{
    auto cut = [&](auto inside, auto cross) {
        std::vector<QPointF> out;
        for (size_t i = 0; i < points.size(); ++i) {
            const QPointF& a = points[i];
            const QPointF& b = points[(i + 1) % points.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        points = std::move(out);
    };
    auto atX = [](double x) { return [x](const QPointF& a, const QPointF& b) { const double t = (x - a.x()) / (b.x() - a.x()); return QPointF(x, (1 - t) * a.y() + t * b.y()); }; };
    auto atY = [](double y) { return [y](const QPointF& a, const QPointF& b) { const double t = (y - a.y()) / (b.y() - a.y()); return QPointF((1 - t) * a.x() + t * b.x(), y); }; };
    cut([](const QPointF& p) { return p.x() >= -kFarthest; }, atX(-kFarthest));
    cut([](const QPointF& p) { return p.x() <= kFarthest; }, atX(kFarthest));
    cut([](const QPointF& p) { return p.y() >= -kFarthest; }, atY(-kFarthest));
    cut([](const QPointF& p) { return p.y() <= kFarthest; }, atY(kFarthest));
    return points;
}

// A pixel's coverage, 0 to kFullCover, as 0-255. The raster engine scans
// rectangles and straight lines with square or flat ends its own way, which
// takes its share of 255 (an exact half gives 127: halves down); every
// other outline (paths, polygons, ellipses, joined or round-ended strokes)
// it scans with its general converter, which takes its share of 256 and
// keeps it below 256 (an exact half gives 128: halves up).
int CoverOf(int cover, Halves halves)
{
    if (halves == Halves::Down) return static_cast<int>(int64_t(cover) * 255 / kFullCover);
    return static_cast<int>(std::min<int64_t>(255, int64_t(cover) * 256 / kFullCover));
}

// Whether a polygon is a rectangle with sides along the axes (four
// corners, or five with the first repeated), which the raster engine fills
// as a rectangle.
bool AxisRectangle(const QPolygonF& p)
{
    if (p.size() == 5 && p[4] != p[0]) return false;
    if (p.size() != 4 && p.size() != 5) return false;
    return (p[0].x() == p[1].x() && p[2].x() == p[3].x() && p[0].y() == p[3].y() && p[1].y() == p[2].y()) ||
           (p[0].x() == p[3].x() && p[1].x() == p[2].x() && p[0].y() == p[1].y() && p[2].y() == p[3].y());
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
    ArtPath path(ArcPoints(rect, startAngle / 16.0, 0).front());
    path.arcTo(rect, startAngle / 16.0, spanAngle / 16.0);
    return path;
}

// How much a transform enlarges, as the raster engine measures it to cut
// curves finely enough on the picture, and whether it enlarges alike in
// every direction (a move, a turn, a mirror and one scale for both axes),
// to about twelve digits.
struct Enlargement {
    double scale;
    bool uniform;
};

Enlargement EnlargementOf(const QTransform& t)
{
    auto near = [](double a, double b) { return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b)); };
    if (t.m12() == 0 && t.m21() == 0)
        return {std::max(std::fabs(t.m11()), std::fabs(t.m22())), near(std::fabs(t.m11()), std::fabs(t.m22()))};
    // Taken by columns (turned, then scaled) or by rows (scaled, then
    // turned), whichever the transform is nearer.
    const double columns[2] = {t.m11() * t.m11() + t.m21() * t.m21(), t.m12() * t.m12() + t.m22() * t.m22()};
    const double rows[2] = {t.m11() * t.m11() + t.m12() * t.m12(), t.m21() * t.m21() + t.m22() * t.m22()};
    const double* pair = std::fabs(columns[0] - columns[1]) > std::fabs(rows[0] - rows[1]) ? columns : rows;
    return {std::sqrt(std::max(pair[0], pair[1])), near(pair[0], pair[1])};
}

// The tolerance to which curves are cut into straight pieces: a quarter
// of a pixel on the picture.
double Flatness(const QTransform& t)
{
    const double scale = EnlargementOf(t).scale;
    return scale == 0 ? 0.25 : 0.25 / scale;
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
    const int width = m_image->width();
    auto mask = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width) * static_cast<size_t>(m_image->height()), 0);
    Rasterize(FixedShape{FillTerm(path, Halves::Up)}, m_state.antialiased, Halves::Up, PixelBox{0, 0, width, m_image->height()},
              [&](int y, int x0, const std::vector<int>& cover) {
                  for (size_t i = 0; i < cover.size(); ++i)
                      (*mask)[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x0) + i] = static_cast<uint8_t>(CoverOf(cover[i], Halves::Up));
              });
    m_state.clipMask = std::move(mask);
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

FixedArea ArtPainter::Fixed(const std::vector<Polyline>& lines, bool nonZero, Halves halves) const
{
    const QTransform& t = m_state.transform;
    // The general converter takes corners to a 64th of a pixel, the other
    // to a 256th.
    const int64_t grid = halves == Halves::Up ? 64 : kFixedOne;
    FixedArea area;
    area.nonZero = nonZero;
    for (const Polyline& line : lines) {
        if (line.points.size() < 2) continue;
        std::vector<QPointF> points;
        points.reserve(line.points.size());
        bool far = false;
        for (const QPointF& p : line.points) {
            const double x = t.m11() * p.x() + t.m21() * p.y() + t.dx();
            const double y = t.m12() * p.x() + t.m22() * p.y() + t.dy();
            if (!std::isfinite(x) || !std::isfinite(y)) {
                area.contours.clear();
                area.finite = false;
                return area;
            }
            far = far || std::fabs(x) > kFarthest || std::fabs(y) > kFarthest;
            points.emplace_back(x, y);
        }
        if (far) points = CutToFarthest(std::move(points));
        std::vector<FixedPoint> contour;
        contour.reserve(points.size());
        for (const QPointF& p : points)
            contour.push_back(FixedPoint{std::llround(p.x() * grid) * (kFixedOne / grid), std::llround(p.y() * grid) * (kFixedOne / grid)});
        if (contour.size() >= 2) area.contours.push_back(std::move(contour));
    }
    return area;
}

PixelBox ArtPainter::ClipBox() const
{
    PixelBox box{0, 0, m_image->width(), m_image->height()};
    if (m_state.clipped) {
        box.left = std::max(box.left, m_state.clipRect.left());
        box.top = std::max(box.top, m_state.clipRect.top());
        box.right = std::min(box.right, m_state.clipRect.right() + 1);
        box.bottom = std::min(box.bottom, m_state.clipRect.bottom() + 1);
    }
    return box;
}

void ArtPainter::Mix(const BrushColours& colours, int x, int y, int cover)
{
    if (m_state.clipMask) {
        const int clip = (*m_state.clipMask)[static_cast<size_t>(y) * static_cast<size_t>(m_image->width()) + static_cast<size_t>(x)];
        cover = Div255(cover * clip);
    }
    if (cover == 0) return;
    const Premultiplied s = colours.At(x, y);
    if (s.a == 0) return;
    const int f = cover * m_state.opacity;
    auto part = [&](int c) { return (c * f + 255 * 255 / 2) / (255 * 255); };
    const int sa = part(s.a), sr = part(s.r), sg = part(s.g), sb = part(s.b);
    auto* line = reinterpret_cast<uint32_t*>(m_image->scanLine(y));
    const uint32_t d = line[x];
    const int keep = 255 - sa;
    const int a = m_image->format() == QImage::Format_RGB32 ? 255 : sa + Div255(int(d >> 24) * keep);
    const int r = sr + Div255(int((d >> 16) & 0xff) * keep);
    const int g = sg + Div255(int((d >> 8) & 0xff) * keep);
    const int b = sb + Div255(int(d & 0xff) * keep);
    line[x] = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

void ArtPainter::Paint(const FixedShape& shape, const QBrush& brush, Halves halves)
{
    const BrushColours colours(brush, Inverse(m_state.transform));
    if (!colours.Paints()) return;
    Rasterize(shape, m_state.antialiased, halves, ClipBox(), [&](int y, int x0, const std::vector<int>& cover) {
        for (size_t i = 0; i < cover.size(); ++i)
            if (cover[i] != 0) Mix(colours, x0 + static_cast<int>(i), y, CoverOf(cover[i], halves));
    });
}

FixedTerm ArtPainter::FillTerm(const ArtPath& path, Halves halves) const
{
    FixedTerm term;
    for (const ArtPath::Part& part : path.Parts()) {
        const AreaOp op = part.combine == Combine::Union ? AreaOp::Union : AreaOp::Subtract;
        term.steps.emplace_back(op, Fixed(Flattened(part.area.lines, Flatness(m_state.transform)), part.area.rule == FillRule::NonZero, halves));
    }
    term.steps.front().first = AreaOp::Union;
    return term;
}

void ArtPainter::Fill(const ArtPath& path, const QBrush& brush, Halves halves)
{
    if (brush.style() == Qt::NoBrush) return;
    Paint(FixedShape{FillTerm(path, halves)}, brush, halves);
}

FixedShape ArtPainter::StrokeShape(const ArtPath& path, Halves halves) const
{
    const QPen& pen = m_state.pen;
    const QTransform& t = m_state.transform;
    // Not antialiased, a pen thinner than a pixel (or cosmetic) draws a
    // pixel wide; antialiased, it keeps its width (a pen of width 0, a
    // unit), the picture not being enlarged alike in every direction.
    const double unit = std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
    double width = pen.widthF() == 0 ? 1 : pen.widthF();
    const bool thin = !m_state.antialiased && pen.widthF() * unit <= 1;
    if (thin) width = unit > 0 ? 1 / unit : 1;
    const Join join = pen.joinStyle() == Qt::RoundJoin                                        ? Join::Round
                      : pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin ? Join::Miter
                                                                                                : Join::Bevel;
    const PenShape shape{width, CapOf(pen.capStyle()), join, thin, pen.miterLimit(), Flatness(t)};
    // Dashes measured in pen widths, each drawn with the pen's caps.
    std::vector<double> dashes = DashPatternOf(pen);
    for (double& piece : dashes) piece *= width;
    // Dashes are laid along the curves cut to half a pixel on the picture.
    const double dashFlatness = 2 * shape.flatness;
    auto traced = [&](const std::vector<Polyline>& lines) {
        return dashes.empty() ? StrokeOutline(lines, shape)
                              : StrokeOutline(Dashed(Flattened(lines, dashFlatness), dashes, pen.dashOffset() * width), shape);
    };
    const std::vector<ArtPath::Part>& parts = path.Parts();
    auto stroke = [&](const Outline& area) { return Fixed(traced(area.lines), true, halves); };
    if (parts.size() != 2) {
        std::vector<Polyline> all;
        for (const ArtPath::Part& part : parts) all.insert(all.end(), part.area.lines.begin(), part.area.lines.end());
        return FixedShape{FixedTerm{{{AreaOp::Union, Fixed(traced(all), true, halves)}}}};
    }
    // The outline of a union or difference of two areas: each area's trace
    // where it bounds the result.
    const Outline& a = parts[0].area;
    const Outline& b = parts[1].area;
    const double flatness = Flatness(t);
    const FixedArea insideA = Fixed(ClosedAll(Flattened(a.lines, flatness)), a.rule == FillRule::NonZero, halves);
    const FixedArea insideB = Fixed(ClosedAll(Flattened(b.lines, flatness)), b.rule == FillRule::NonZero, halves);
    const AreaOp bAgainstA = parts[1].combine == Combine::Union ? AreaOp::Subtract : AreaOp::Intersect;
    return FixedShape{FixedTerm{{{AreaOp::Union, stroke(a)}, {AreaOp::Subtract, insideB}}},
                      FixedTerm{{{AreaOp::Union, stroke(b)}, {bAgainstA, insideA}}}};
}

bool ArtPainter::Hairline() const
{
    // Antialiased, a pen a pixel wide or less (or cosmetic), on a picture
    // enlarged alike in every direction (turned or not), is drawn as a line
    // pixel by pixel.
    if (!m_state.antialiased) return false;
    const QPen& pen = m_state.pen;
    const QTransform& t = m_state.transform;
    if (pen.isCosmetic()) return pen.widthF() <= 1;
    const Enlargement enlargement = EnlargementOf(t);
    return enlargement.uniform && pen.widthF() * enlargement.scale <= 1;
}

void ArtPainter::PaintHairlines(const ArtPath& path)
{
    const QPen& pen = m_state.pen;
    const BrushColours colours(pen.brush(), Inverse(m_state.transform));
    if (!colours.Paints()) return;
    const QTransform& t = m_state.transform;
    // Curves are cut on the picture, as a line a pixel wide follows them.
    std::vector<Polyline> lines;
    const ArtPath mapped = path.Mapped(t);
    for (const ArtPath::Part& part : mapped.Parts()) {
        const std::vector<Polyline> cut = Flattened(part.area.lines, FlattenHairline);
        lines.insert(lines.end(), cut.begin(), cut.end());
    }
    // A pen thinner than a pixel draws its pixels that much fainter.
    const double scale = pen.isCosmetic() ? 1 : EnlargementOf(t).scale;
    const int strength = pen.widthF() == 0 ? 256 : std::clamp(static_cast<int>(256 * pen.widthF() * scale), 0, 256);
    const HairPen hair{pen.capStyle() != Qt::FlatCap, DashPatternOf(pen), pen.dashOffset()};
    DrawHairlines(lines, hair, ClipBox(), [&](int x, int y, int cover) { Mix(colours, x, y, cover * strength >> 8); });
}

void ArtPainter::Stroke(const ArtPath& path)
{
    if (m_state.pen.style() == Qt::NoPen) return;
    if (Hairline() && path.Parts().size() != 2) {
        PaintHairlines(path);
        return;
    }
    // A single straight line (dashed or not) without round ends is scanned
    // as a line.
    const std::vector<ArtPath::Part>& parts = path.Parts();
    const bool line = parts.size() == 1 && parts[0].area.lines.size() == 1 && parts[0].area.lines[0].points.size() == 2 &&
                      !parts[0].area.lines[0].closed && m_state.pen.capStyle() != Qt::RoundCap;
    const Halves halves = line ? Halves::Down : Halves::Up;
    Paint(StrokeShape(path, halves), m_state.pen.brush(), halves);
}

void ArtPainter::Draw(const ArtPath& path, Halves fill)
{
    Fill(path, m_state.brush, fill);
    Stroke(path);
}

void ArtPainter::drawPath(const ArtPath& path)
{
    Draw(path, Halves::Up);
}

void ArtPainter::fillPath(const ArtPath& path, const QBrush& brush)
{
    Fill(path, brush, Halves::Up);
}

void ArtPainter::drawEllipse(const QRectF& rect)
{
    ArtPath path;
    path.addEllipse(rect);
    Draw(path, Halves::Up);
}

void ArtPainter::drawEllipse(const QPointF& centre, double rx, double ry)
{
    drawEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
}

void ArtPainter::drawRect(const QRectF& rect)
{
    ArtPath path;
    path.addRect(rect);
    Fill(path, m_state.brush, Halves::Down);
    Stroke(path);
}

void ArtPainter::drawRoundedRect(const QRectF& rect, double rx, double ry)
{
    ArtPath path;
    path.addRoundedRect(rect, rx, ry);
    Draw(path, Halves::Up);
}

void ArtPainter::drawLine(const QPointF& a, const QPointF& b)
{
    // A line of no length is a point a pixel wide; of a wider pen, only a
    // square end's square shows.
    if (a == b && (Hairline() || m_state.pen.capStyle() == Qt::SquareCap)) {
        drawPoint(a);
        return;
    }
    if (a == b) return;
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
    Draw(path, AxisRectangle(polygon) ? Halves::Down : Halves::Up);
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
    Draw(path, Halves::Up);
}

void ArtPainter::drawPie(const QRectF& rect, int startAngle, int spanAngle)
{
    ArtPath path;
    path.moveTo(rect.center());
    path.arcTo(rect, startAngle / 16.0, spanAngle / 16.0);
    path.closeSubpath();
    Draw(path, Halves::Up);
}

void ArtPainter::drawPoint(const QPointF& p)
{
    if (m_state.pen.style() == Qt::NoPen) return;
    if (Hairline()) {
        // A point a pixel wide fills the pixel it falls in, never spread
        // over its neighbours.
        const BrushColours colours(m_state.pen.brush(), Inverse(m_state.transform));
        const QTransform& t = m_state.transform;
        const QPointF at(t.m11() * p.x() + t.m21() * p.y() + t.dx(), t.m12() * p.x() + t.m22() * p.y() + t.dy());
        int x = 0, y = 0;
        if (colours.Paints() && HairPoint(at, ClipBox(), &x, &y)) Mix(colours, x, y, 255);
        return;
    }
    ArtPath path;
    path.moveTo(p);
    Stroke(path);
}

void ArtPainter::fillRect(const QRectF& rect, const QBrush& brush)
{
    ArtPath path;
    path.addRect(rect);
    Fill(path, brush, Halves::Down);
}

bool ArtPainter::drawImage(int x, int y, const QImage& image)
{
    const QTransform& t = m_state.transform;
    if (t.m11() != 1 || t.m22() != 1 || t.m12() != 0 || t.m21() != 0 || t.m13() != 0 || t.m23() != 0) return false;
    if (!std::isfinite(t.dx()) || !std::isfinite(t.dy()) || std::fabs(t.dx()) > kFarthest || std::fabs(t.dy()) > kFarthest) return false;
    // A picture without alpha (Format_RGB32) holds 255 in its alpha byte.
    const int ox = x + static_cast<int>(std::lround(t.dx()));
    const int oy = y + static_cast<int>(std::lround(t.dy()));
    const PixelBox box = ClipBox();
    const bool opaqueImage = m_image->format() == QImage::Format_RGB32;
    for (int sy = std::max(0, box.top - oy); sy < image.height() && oy + sy < box.bottom; ++sy) {
        const int ty = oy + sy;
        const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(sy));
        auto* to = reinterpret_cast<uint32_t*>(m_image->scanLine(ty));
        for (int sx = std::max(0, box.left - ox); sx < image.width() && ox + sx < box.right; ++sx) {
            const int tx = ox + sx;
            int strength = m_state.opacity;
            if (m_state.clipMask)
                strength = Div255(strength * (*m_state.clipMask)[static_cast<size_t>(ty) * static_cast<size_t>(m_image->width()) + static_cast<size_t>(tx)]);
            if (strength == 0) continue;
            const uint32_t s = image.format() == QImage::Format_RGB32 ? from[sx] | 0xff000000u : from[sx];
            auto part = [&](uint32_t c) { return Div255(int(c & 0xff) * strength); };
            const int sa = part(s >> 24), sr = part(s >> 16), sg = part(s >> 8), sb = part(s);
            const uint32_t d = to[tx];
            const int keep = 255 - sa;
            const int a = opaqueImage ? 255 : sa + Div255(int(d >> 24) * keep);
            to[tx] = uint32_t(a) << 24 | uint32_t(sr + Div255(int((d >> 16) & 0xff) * keep)) << 16 |
                     uint32_t(sg + Div255(int((d >> 8) & 0xff) * keep)) << 8 | uint32_t(sb + Div255(int(d & 0xff) * keep));
        }
    }
    return true;
}

}  // namespace datagen
