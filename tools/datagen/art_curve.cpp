/*
 * Builds cubic curves for elliptical arcs, cuts curves into straight pieces and makes the curves
 * that run beside them at a given offset. The functions share no state: a curve from ArcCurves or
 * FromQuadratic can go straight to one of the three flatteners, or through OffsetCurves first.
 * Flatten, FlattenHairline and OffsetCurves halve a curve until a test on the piece holds or a
 * fixed limit stops them, while FlattenForCombining steps the parameter evenly. The flatteners
 * append to out without the curve's first point, so a caller puts that in once and can then chain
 * curves.
 */
#include "tools/datagen/art_curve.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/datagen/art_angles.h"

namespace datagen {

namespace {

// A quarter of a unit circle's control arm.
constexpr double kKappa = 0.5522847498;

QPointF Mid(const QPointF& a, const QPointF& b)
{
    return QPointF((a.x() + b.x()) * .5, (a.y() + b.y()) * .5);
}

// Repeated midpoints give both halves at once, and both hold the same middle, so the pieces still
// join exactly. Heights 0, 4, 4, 0 give 2, 4, 2, then 3, 3, then 3 for the middle.
std::pair<Cubic, Cubic> Halves(const Cubic& b)
{
    const QPointF a1 = Mid(b.p0, b.c1), centre = Mid(b.c1, b.c2), b2 = Mid(b.c2, b.p3);
    const QPointF a2 = Mid(a1, centre), b1 = Mid(centre, b2);
    const QPointF middle = Mid(a2, b1);
    return {Cubic{b.p0, a1, a2, middle}, Cubic{middle, b1, b2, b.p3}};
}

// The part of b between parameters t0 and t1.
Cubic Between(Cubic b, double t0, double t1)
{
    auto lerp = [](const QPointF& a, const QPointF& c, double t) { return QPointF(a.x() + t * (c.x() - a.x()), a.y() + t * (c.y() - a.y())); };
    auto left = [&](const Cubic& c, double t) {
        const QPointF ab = lerp(c.p0, c.c1, t), bc = lerp(c.c1, c.c2, t), cd = lerp(c.c2, c.p3, t);
        const QPointF abc = lerp(ab, bc, t), bcd = lerp(bc, cd, t);
        return std::pair<Cubic, Cubic>{Cubic{c.p0, ab, abc, lerp(abc, bcd, t)}, Cubic{lerp(abc, bcd, t), bcd, cd, c.p3}};
    };
    // The end is cut off first, so t0 has to be rescaled to what is left: for 0.25 to 0.5 the
    // first cut keeps the front half and the second cuts that at 0.25 / 0.5 = 0.5. A bound at 0 or
    // 1 makes no cut and leaves that end point untouched.
    if (t1 < 1) b = left(b, t1).first;
    if (t0 > 0) b = left(b, t0 / t1).second;
    return b;
}

QPointF PointAt(const Cubic& b, double t)
{
    const double u = 1 - t;
    auto along = [&](double p0, double c1, double c2, double p3) {
        double a = p0 * u + c1 * t, m = c1 * u + c2 * t;
        const double c = c2 * u + p3 * t;
        a = a * u + m * t;
        m = m * u + c * t;
        return a * u + m * t;
    };
    return QPointF(along(b.p0.x(), b.c1.x(), b.c2.x(), b.p3.x()), along(b.p0.y(), b.c1.y(), b.c2.y(), b.p3.y()));
}

// The engine's rough normal at t (its middle term unweighted).
QPointF RoughNormal(const Cubic& b, double t)
{
    // Only the direction counts, as ShiftOnce divides by the normal's size; the derivative's
    // common factor of 3 is therefore left out.
    const double u = 1 - t, a = u * u, m = t * u, c = t * t;
    return QPointF((b.c1.y() - b.p0.y()) * a + (b.c2.y() - b.c1.y()) * m + (b.p3.y() - b.c2.y()) * c,
                   -(b.c1.x() - b.p0.x()) * a - (b.c2.x() - b.c1.x()) * m - (b.p3.x() - b.c2.x()) * c);
}

// Two numbers equal to about twelve digits.
bool Near(double a, double b)
{
    // The tolerance scales with the smaller number, so zero is near nothing but zero; values
    // expected around 0 are compared with a fixed 1e-12 elsewhere.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

bool Near(const QPointF& a, const QPointF& b)
{
    return Near(a.x(), b.x()) && Near(a.y(), b.y());
}

// Going right, (1, 0), gives (0, -1), which is up on the picture. The points must differ, or the
// division by length fails.
QPointF UnitNormal(const QPointF& from, const QPointF& to)
{
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    return QPointF(dy / length, -dx / length);
}

// Tiny: a curve too small to move, to be cut further.
enum class Shift { Ok, Discard, Split, Tiny };

// The curve beside b at offset: each control point moved out along the
// normals of the control polygon's sides (where two sides meet, to where
// the two moved sides cross), then checked at a quarter, a half and three
// quarters of the way.
Shift ShiftOnce(const Cubic& b, double offset, double tolerance, Cubic* out)
{
    const QPointF given[4] = {b.p0, b.c1, b.c2, b.p3};
    QPointF points[4];
    int map[4];
    int count = 0;
    points[count++] = given[0];
    map[0] = 0;
    for (int i = 1; i < 4; ++i) {
        // Points that coincide with the one before are dropped, since a side without length has no
        // normal; map remembers which kept point stands for each given one. With c1 on p0 the map
        // is 0, 0, 1, 2, so the shifted curve has its first two points together again.
        if (!Near(given[i - 1], given[i])) points[count++] = given[i];
        map[i] = count - 1;
    }
    if (count == 1) return Shift::Discard;
    // A tiny curve turning back on itself: cut it further.
    const double left = std::min({b.p0.x(), b.c1.x(), b.c2.x(), b.p3.x()}), right = std::max({b.p0.x(), b.c1.x(), b.c2.x(), b.p3.x()});
    const double top = std::min({b.p0.y(), b.c1.y(), b.c2.y(), b.p3.y()}), bottom = std::max({b.p0.y(), b.c1.y(), b.c2.y(), b.p3.y()});
    if (count == 4 && right - left < .1 * offset && bottom - top < .1 * offset) {
        const double l = (b.p0.x() - b.c1.x()) * (b.p0.x() - b.c1.x()) +
                         (b.p0.y() - b.c1.y()) * (b.p0.y() - b.c1.y()) * (b.c2.x() - b.p3.x()) * (b.c2.x() - b.p3.x()) +
                         (b.c2.y() - b.p3.y()) * (b.c2.y() - b.p3.y());
        const double dot = (b.p0.x() - b.c1.x()) * (b.c2.x() - b.p3.x()) + (b.p0.y() - b.c1.y()) * (b.c2.y() - b.p3.y());
        if (dot < 0 && dot * dot < 0.8 * l) return Shift::Tiny;
    }
    // Qt compares points with a tolerance of its own, so this can catch a pair that Near kept
    // apart, before UnitNormal divides by their distance.
    if (points[1] == points[0]) return Shift::Discard;
    QPointF moved[4];
    QPointF before = UnitNormal(points[0], points[1]);
    moved[0] = points[0] + offset * before;
    for (int i = 1; i < count - 1; ++i) {
        const QPointF after = UnitNormal(points[i], points[i + 1]);
        // r is one plus the cosine of the turn between the sides. Straight on it is 2 and the
        // point moves by offset along the shared normal; at a right angle it is 1 and the point
        // moves by offset along both normals. Where the sides double back it nears 0 and the
        // crossing runs off to infinity, so the first normal alone is used.
        const double r = 1 + before.x() * after.x() + before.y() * after.y();
        if (std::fabs(r) <= 1e-12)
            moved[i] = points[i] + offset * before;
        else
            moved[i] = points[i] + (offset / r) * (before + after);
        before = after;
    }
    moved[count - 1] = points[count - 1] + offset * before;
    *out = Cubic{moved[map[0]], moved[map[1]], moved[map[2]], moved[map[3]]};
    // Two distinct points make a straight line, whose shift is exact. By now out is filled, and it
    // stays filled when a check below answers Split; OffsetCurves relies on that once it has given
    // up.
    if (count <= 2) return Shift::Ok;
    const double o2 = offset * offset;
    for (const double t : {0.25, 0.5, 0.75}) {
        const QPointF on = PointAt(b, t), beside = PointAt(*out, t);
        const double d2 = (on.x() - beside.x()) * (on.x() - beside.x()) + (on.y() - beside.y()) * (on.y() - beside.y());
        // Distances are compared squared: at offset 2 and tolerance 0.25, d2 may lie from 3 to 5.
        if (std::fabs(d2 - o2) > tolerance * o2) return Shift::Split;
        const QPointF n = RoughNormal(b, t);
        const double l = std::fabs(n.x()) + std::fabs(n.y());
        // The cross product measures how far the shifted point has slipped along the curve instead
        // of straight out from it; a zero normal gives no direction to check.
        if (l != 0 && std::fabs(n.x() * (on.y() - beside.y()) - n.y() * (on.x() - beside.x())) / l > tolerance * offset) return Shift::Split;
    }
    return Shift::Ok;
}

}  // namespace

std::vector<Cubic> ArcCurves(const QRectF& rect, double startAngle, double sweepLength)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const double w2 = w / 2, h2 = h / 2, w2k = w2 * kKappa, h2k = h2 * kKappa;
    // The quarters clockwise on the picture from three o'clock.
    const QPointF points[13] = {
        {x + w, y + h2},  {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},        {x + w2 - w2k, y + h},
        {x, y + h2 + h2k}, {x, y + h2},           {x, y + h2 - h2k},     {x + w2 - w2k, y},      {x + w2, y},
        {x + w2 + w2k, y}, {x + w, y + h2 - h2k}, {x + w, y + h2}};
    std::vector<Cubic> curves;
    // Only a rectangle empty both ways gives nothing; one that is flat in one direction still
    // yields curves.
    if (w == 0 && h == 0) return curves;
    sweepLength = std::clamp(sweepLength, -360.0, 360.0);
    if (startAngle == 0 && std::fabs(sweepLength) == 360) {
        for (int q = 0; q < 4; ++q) curves.push_back(Cubic{points[3 * q], points[3 * q + 1], points[3 * q + 2], points[3 * q + 3]});
        // The points run clockwise, which is a negative sweep. For a positive one both the order
        // of the quarters and the points in each are turned round.
        if (sweepLength > 0) {
            std::reverse(curves.begin(), curves.end());
            for (Cubic& c : curves) c = Cubic{c.p3, c.c2, c.c1, c.p0};
        }
        return curves;
    }
    // The parameter on a quarter's curve where it reaches the angle (0-90).
    auto parameterAt = [](double angle) {
        // The ends are returned exactly, so whole quarters stay uncut. At 0 the cosine step below
        // would also divide by zero.
        if (std::fabs(angle) <= 1e-12) return 0.0;
        if (Near(angle, 90)) return 1.0;
        const Turn turn = TurnOf(angle);
        // Newton's method, two steps from the angle's share of the quarter: tc fits the curve's x
        // to the cosine, ts its y to the sine, and the mean evens out their difference. For 45
        // degrees both stay at about 0.5.
        double tc = angle / 90;
        for (int i = 0; i < 2; ++i)
            tc -= ((((2 - 3 * kKappa) * tc + 3 * (kKappa - 1)) * tc) * tc + 1 - turn.cos) / (((6 - 9 * kKappa) * tc + 6 * (kKappa - 1)) * tc);
        double ts = tc;
        for (int i = 0; i < 2; ++i)
            ts -= ((((3 * kKappa - 2) * ts - 6 * kKappa + 3) * ts + 3 * kKappa) * ts - turn.sin) /
                  (((9 * kKappa - 6) * ts + 12 * kKappa - 6) * ts + 3 * kKappa);
        return 0.5 * (tc + ts);
    };
    int startSegment = static_cast<int>(std::floor(startAngle / 90));
    int endSegment = static_cast<int>(std::floor((startAngle + sweepLength) / 90));
    double startT = (startAngle - startSegment * 90) / 90;
    double endT = (startAngle + sweepLength - endSegment * 90) / 90;
    const int delta = sweepLength > 0 ? 1 : -1;
    // Going clockwise, each quarter is entered from its other end, so the fractions are counted
    // from there.
    if (delta < 0) {
        startT = 1 - startT;
        endT = 1 - endT;
    }
    // A start at the very end of a quarter belongs to the next one, and an end at the very
    // beginning of a quarter to the one before; otherwise empty curves would appear. From 0 over
    // 90 degrees the end is segment 1 at 0, which becomes segment 0 at 1: one quarter.
    if (std::fabs(startT - 1) <= 1e-12) {
        startT = 0;
        startSegment += delta;
    }
    if (std::fabs(endT) <= 1e-12) {
        endT = 1;
        endSegment -= delta;
    }
    startT = parameterAt(startT * 90);
    endT = parameterAt(endT * 90);
    const bool cutStart = std::fabs(startT) > 1e-12, cutEnd = std::fabs(endT - 1) > 1e-12;
    const int end = endSegment + delta;
    if (startSegment == end) return curves;
    for (int i = startSegment; i != end; i += delta) {
        // Segments count counter-clockwise and may be negative or above 3, while the points run
        // clockwise. Segment -1 wraps to 3 and starts at points[0], the lower right quarter.
        const int j = 3 * (3 - ((i % 4) + 4) % 4);
        Cubic b = delta > 0 ? Cubic{points[j + 3], points[j + 2], points[j + 1], points[j]}
                            : Cubic{points[j], points[j + 1], points[j + 2], points[j + 3]};
        // A sweep of nothing within a quarter. A full turn from 45 degrees has equal parameters
        // too, but its segments are 0 and 4, so it goes on and gives five curves.
        if (startSegment == endSegment && Near(startT, endT)) return {};
        if (i == startSegment) {
            if (i == endSegment && cutEnd)
                b = Between(b, startT, endT);
            else if (cutStart)
                b = Between(b, startT, 1);
        } else if (i == endSegment && cutEnd) {
            b = Between(b, 0, endT);
        }
        curves.push_back(b);
    }
    return curves;
}

void Flatten(const Cubic& curve, double tolerance, std::vector<QPointF>& out)
{
    // Ten entries are enough: each split lowers the level of both halves by one, so from 9 the
    // stack grows at most nine times. The first half lies on top, which keeps the points in order.
    Cubic stack[10];
    int levels[10];
    stack[0] = curve;
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        const Cubic& b = stack[top];
        const double dy = b.p3.y() - b.p0.y(), dx = b.p3.x() - b.p0.x();
        double l = std::fabs(dx) + std::fabs(dy);
        double d;
        // d / l estimates how far both control points together lie from the chord. A chord too
        // short to divide by gives way to their plain distance from p0.
        if (l > 1) {
            d = std::fabs(dx * (b.p0.y() - b.c1.y()) - dy * (b.p0.x() - b.c1.x())) +
                std::fabs(dx * (b.p0.y() - b.c2.y()) - dy * (b.p0.x() - b.c2.x()));
        } else {
            d = std::fabs(b.p0.x() - b.c1.x()) + std::fabs(b.p0.y() - b.c1.y()) + std::fabs(b.p0.x() - b.c2.x()) +
                std::fabs(b.p0.y() - b.c2.y());
            l = 1;
        }
        if (d < tolerance * l || levels[top] == 0) {
            out.push_back(b.p3);
            --top;
        } else {
            const std::pair<Cubic, Cubic> halves = Halves(b);
            stack[top] = halves.second;
            stack[top + 1] = halves.first;
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

namespace {

// A horizontal chord 8 long splits once a control point is 0.25 off it, as 8 * 0.25 reaches a
// quarter of 8. Where the ends coincide both sides are 0, and the >= still splits the loop.
void HairlinePieces(const Cubic& b, int level, std::vector<QPointF>& out)
{
    if (level > 0) {
        const double dx = b.p0.x() - b.p3.x(), dy = b.p0.y() - b.p3.y();
        const double quarter = .25 * (std::fabs(dx) + std::fabs(dy));
        if (std::fabs(dx * (b.p3.y() - b.c1.y()) - dy * (b.p3.x() - b.c1.x())) >= quarter ||
            std::fabs(dx * (b.p3.y() - b.c2.y()) - dy * (b.p3.x() - b.c2.x())) >= quarter) {
            const std::pair<Cubic, Cubic> halves = Halves(b);
            HairlinePieces(halves.first, level - 1, out);
            HairlinePieces(halves.second, level - 1, out);
            return;
        }
    }
    out.push_back(b.p3);
}

}  // namespace

void FlattenHairline(const Cubic& curve, std::vector<QPointF>& out)
{
    HairlinePieces(curve, 6, out);
}

void FlattenForCombining(const Cubic& b, std::vector<QPointF>& out)
{
    // Coinciding points that leave no bend need just the end point.
    const bool a01 = b.p0 == b.c1, a12 = b.c1 == b.c2, a23 = b.c2 == b.p3;
    const bool straight = (a01 && a12 && a23) || (b.p0 == b.p3 ? a01 || a23 : (a01 && a23) || (a01 && a12) || (a12 && a23));
    if (!straight) {
        const double width = std::max({b.p0.x(), b.c1.x(), b.c2.x(), b.p3.x()}) - std::min({b.p0.x(), b.c1.x(), b.c2.x(), b.p3.x()});
        const double height = std::max({b.p0.y(), b.c1.y(), b.c2.y(), b.p3.y()}) - std::min({b.p0.y(), b.c1.y(), b.c2.y(), b.p3.y()});
        const float size = static_cast<float>(std::max(width, height) * (2 * 3.14 / 6));
        // A curve 30 across gives 31.4, so 31 points with the first: 29 inside at steps of 1/30,
        // then p3 itself, free of rounding.
        const int points = std::max(3, static_cast<int>(std::min(64.0f, size)));
        const double step = 1.0 / (points - 1);
        for (int t = 1; t < points - 1; ++t) out.push_back(PointAt(b, t * step));
    }
    out.push_back(b.p3);
}

std::vector<Cubic> OffsetCurves(const Cubic& curve, double offset, double tolerance)
{
    std::vector<Cubic> out;
    if (Near(curve.p0, curve.c1) && Near(curve.p0, curve.c2) && Near(curve.p0, curve.p3)) return out;
    constexpr int kMost = 15;
    float loose = static_cast<float>(tolerance);
    Cubic stack[10];
    int top = 0;
    bool givenUp = false;
    for (bool again = true; again;) {
        again = false;
        out.clear();
        stack[0] = curve;
        top = 0;
        while (top >= 0) {
            const int held = top + 1;
            // Finished and waiting curves together have reached fifteen, or the stack is full. A
            // split raises that sum by one, so the equality can't be stepped over. All is begun
            // again with a looser tolerance: from 0.25 through 0.375 up to about 1.9, after which
            // the next passes 2 and ends the tries.
            if (held == 10 || static_cast<int>(out.size()) == kMost - held) {
                loose *= 1.5f;
                if (loose > 2.0f) {
                    givenUp = true;
                    break;
                }
                again = true;
                break;
            }
            Cubic beside;
            const Shift shift = ShiftOnce(stack[top], offset, loose, &beside);
            if (shift == Shift::Discard) {
                --top;
            } else if (shift == Shift::Ok) {
                out.push_back(beside);
                --top;
            } else {
                const std::pair<Cubic, Cubic> halves = Halves(stack[top]);
                stack[top] = halves.second;
                stack[top + 1] = halves.first;
                ++top;
            }
        }
    }
    // Out of room: what is left goes as it is.
    if (givenUp)
        for (; top >= 0; --top) {
            Cubic beside;
            // Split still counts here, as its curve is filled in; Tiny and Discard leave beside
            // unset.
            const Shift shift = ShiftOnce(stack[top], offset, loose, &beside);
            if (shift == Shift::Ok || shift == Shift::Split) out.push_back(beside);
        }
    return out;
}

Cubic FromQuadratic(const QPointF& p0, const QPointF& c, const QPointF& p3)
{
    // The inner points lie two thirds of the way to c: 0, 3, 6 gives 0, 2, 4, 6.
    return Cubic{p0, QPointF((p0.x() + 2 * c.x()) / 3, (p0.y() + 2 * c.y()) / 3), QPointF((p3.x() + 2 * c.x()) / 3, (p3.y() + 2 * c.y()) / 3), p3};
}

}  // namespace datagen
