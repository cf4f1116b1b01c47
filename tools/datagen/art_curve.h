// Cubic curves as the raster engine takes them: arcs of ellipses made of
// quarter curves, curves cut into straight pieces until each piece lies
// within a tolerance of its curve, and the curves that run beside a curve
// at a pen's half width (an estimate checked at three points, cut in halves
// until it holds, as loose as the engine's: a wide pen's curved trace comes
// out a little thinner where it slopes).
#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace datagen {

struct Cubic {
    QPointF p0, c1, c2, p3;
};

// The curves of the arc of the ellipse inscribed in rect, angles in degrees
// counter-clockwise from three o'clock; start gets the arc's first point.
// A whole turn starting at 0 is the ellipse's four quarters.
std::vector<Cubic> ArcCurves(const QRectF& rect, double startAngle, double sweepLength);

// The curve's points after its first, its last included, each straight
// piece lying within tolerance of the curve (in the engine's measure).
void Flatten(const Cubic& curve, double tolerance, std::vector<QPointF>& out);

// The curve's points after its first, its last included, as a line a
// pixel wide follows it: halved (six times at most) until both control
// points lie within a quarter of the chord's length (in the engine's
// measure) of the chord.
void FlattenHairline(const Cubic& curve, std::vector<QPointF>& out);

// The curve's points after its first, its last included, as the engine
// cuts it to combine two paths: at equal steps of its parameter, more for a
// larger curve (three to sixty-four points in all).
void FlattenForCombining(const Cubic& curve, std::vector<QPointF>& out);

// The curves beside curve at offset (to the left of its way on the
// picture, that is to its right as seen with y up, for a positive offset),
// checked to tolerance (the engine's: the reciprocal of the pen's width, a
// quarter at most).
std::vector<Cubic> OffsetCurves(const Cubic& curve, double offset, double tolerance);

// A quadratic curve as the cubic that draws it.
Cubic FromQuadratic(const QPointF& p0, const QPointF& c, const QPointF& p3);

}  // namespace datagen
