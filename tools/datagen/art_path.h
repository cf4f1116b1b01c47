// Outlines for the generator's own painter: straight lines, quadratic and
// cubic curves, arcs, ellipses and rectangles, kept as polylines (curves are
// cut into short straight pieces when they are added, each keeping the
// cubic curves it was cut from), and the union or difference of two
// outlines.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <cstddef>
#include <functional>
#include <vector>

#include "tools/datagen/art_curve.h"

namespace datagen {

struct Polyline {
    std::vector<QPointF> points;
    bool closed = false;
    // The points first to last were cut from these curves, one after
    // another (last may be the count of points on a closed line: the curves
    // end at its first point). Lines a pixel wide and dashes follow the
    // points; fills and wider pens follow the curves, cut as the raster
    // engine cuts them.
    struct Curve {
        size_t first, last;
        std::vector<Cubic> cubics;
    };
    std::vector<Curve> curves;
};

enum class FillRule { OddEven, NonZero };
enum class Combine { Union, Subtract };

// One filled area: its outlines under a fill rule.
struct Outline {
    std::vector<Polyline> lines;
    FillRule rule = FillRule::OddEven;
};

class ArtPath {
public:
    ArtPath() = default;
    explicit ArtPath(const QPointF& start) { moveTo(start); }
    void moveTo(const QPointF& p);
    void moveTo(double x, double y) { moveTo(QPointF(x, y)); }
    void lineTo(const QPointF& p);
    void lineTo(double x, double y) { lineTo(QPointF(x, y)); }
    void quadTo(const QPointF& c, const QPointF& end);
    void quadTo(double cx, double cy, double x, double y) { quadTo(QPointF(cx, cy), QPointF(x, y)); }
    void cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& end);
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
    {
        cubicTo(QPointF(c1x, c1y), QPointF(c2x, c2y), QPointF(x, y));
    }
    // The arc of the ellipse inscribed in rect, angles in degrees counter-
    // clockwise from three o'clock, joined to the current point by a line.
    void arcTo(const QRectF& rect, double startAngle, double sweepLength);
    void closeSubpath();
    void addEllipse(const QRectF& rect);
    void addEllipse(const QPointF& centre, double rx, double ry);
    void addRect(const QRectF& rect);
    void addRoundedRect(const QRectF& rect, double rx, double ry);
    void addPolygon(const QPolygonF& polygon);
    void translate(double dx, double dy);
    void translate(const QPointF& d) { translate(d.x(), d.y()); }

    // The union or difference, its curves cut into straight pieces.
    ArtPath united(const ArtPath& other) const { return Combined(Combine::Union, other); }
    ArtPath subtracted(const ArtPath& other) const { return Combined(Combine::Subtract, other); }
    // The path with each point mapped (only exact maps: moves, scales, turns
    // by quarters and mirrors keep the curves' pieces where they were).
    ArtPath Mapped(const QTransform& transform) const;

    // The area is the first part's, each further part combined into it in
    // turn.
    struct Part {
        Combine combine = Combine::Union;
        Outline area;
    };
    const std::vector<Part>& Parts() const { return m_parts; }

private:
    ArtPath Combined(Combine combine, const ArtPath& other) const;
    Polyline& Open();

    std::vector<Part> m_parts{Part()};
    bool m_open = false;  // the last polyline takes further lines
};

// The points of an elliptic arc (as ArtPath::arcTo), first and last
// included.
std::vector<QPointF> ArcPoints(const QRectF& rect, double startAngle, double sweepLength);

// The lines with their curves cut into straight pieces by cut (which adds
// a curve's points after its first).
using CurveCut = std::function<void(const Cubic& curve, std::vector<QPointF>& out)>;
std::vector<Polyline> Flattened(const std::vector<Polyline>& lines, const CurveCut& cut);

// The lines with their curves cut as the raster engine cuts them for a
// fill, each piece within tolerance of its curve.
std::vector<Polyline> Flattened(const std::vector<Polyline>& lines, double tolerance);

}  // namespace datagen
