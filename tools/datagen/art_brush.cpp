/*
 * Works out what a brush paints at each pixel. The constructor does the costly part once: it
 * reduces the brush to a single colour, a colour with an 8 by 8 dot pattern, or a table of
 * gradient colours with the numbers that place a point along it. At then only picks from these, so
 * it can be called for every pixel. Stops are premultiplied before they are mixed, and the mixing
 * is done in integers.
 */
#include "tools/datagen/art_brush.h"

#include <QColor>
#include <QGradient>
#include <QGradientStops>
#include <QLinearGradient>
#include <QPointF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace datagen {

namespace {

constexpr int kSteps = 1024;

// Nearest whole quotient for v of 0 or more: 127 gives 0 and 128 gives 1. As 255 is odd, there are
// no ties.
int Div255(int v)
{
    return (v + 127) / 255;
}

// Rows of the dense patterns, bit x set where the pattern paints.
std::array<uint8_t, 8> PatternOf(Qt::BrushStyle style)
{
    // Dense4 sets every other pixel, shifted by one on alternate rows; Dense6 sets 8 of the 64.
    switch (style) {
    case Qt::Dense4Pattern: return {0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55};
    case Qt::Dense6Pattern: return {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};
    default: return {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    }
}

// Each entry is the colour at the middle of its step. Without stops the whole table stays
// transparent.
std::vector<Premultiplied> TableOf(const QGradientStops& stops)
{
    std::vector<Premultiplied> table(kSteps);
    if (stops.isEmpty()) return table;
    const Premultiplied first = PremultipliedOf(stops.first().second), last = PremultipliedOf(stops.last().second);
    for (int i = 0; i < kSteps; ++i) {
        const double t = (i + 0.5) / kSteps;
        Premultiplied& entry = table[static_cast<size_t>(i)];
        if (t <= stops.first().first) {
            entry = first;
            continue;
        }
        if (t >= stops.last().first) {
            entry = last;
            continue;
        }
        // The two tests above leave t strictly between the first and last stops, so k + 1 stays in
        // range. Passing every stop at or below t also skips stops at equal positions, so the
        // division below is never by zero.
        int k = 0;
        while (stops[k + 1].first <= t) ++k;
        const Premultiplied a = PremultipliedOf(stops[k].second), b = PremultipliedOf(stops[k + 1].second);
        // The mix in 4096ths, rounded once.
        const int f = static_cast<int>(std::lround((t - stops[k].first) / (stops[k + 1].first - stops[k].first) * 4096));
        // Adding 2048 rounds to nearest: a quarter of the way from 0 to 255, f is 1024 and the
        // result is 64.
        auto mix = [f](int x, int y) { return (x * (4096 - f) + y * f + 2048) / 4096; };
        entry = Premultiplied{mix(a.a, b.a), mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
    }
    return table;
}

}  // namespace

// Converts to RGB first, as a QColor may hold another colour model. Red 200 at alpha 128 becomes
// 100.
Premultiplied PremultipliedOf(const QColor& colour)
{
    const QColor c = colour.toRgb();
    const int a = c.alpha();
    return Premultiplied{a, Div255(c.red() * a), Div255(c.green() * a), Div255(c.blue() * a)};
}

BrushColours::BrushColours(const QBrush& brush, const QTransform& toUser) : m_toUser(toUser)
{
    switch (brush.style()) {
    case Qt::NoBrush: return;
    case Qt::SolidPattern:
        m_kind = Kind::Solid;
        m_colour = PremultipliedOf(brush.color());
        return;
    case Qt::Dense4Pattern:
    case Qt::Dense6Pattern:
        m_kind = Kind::Pattern;
        m_colour = PremultipliedOf(brush.color());
        m_pattern = PatternOf(brush.style());
        return;
    case Qt::LinearGradientPattern: {
        const auto* g = static_cast<const QLinearGradient*>(brush.gradient());
        m_kind = Kind::Linear;
        m_table = TableOf(g->stops());
        m_x0 = g->start().x();
        m_y0 = g->start().y();
        m_dx = g->finalStop().x() - m_x0;
        m_dy = g->finalStop().y() - m_y0;
        const double length2 = m_dx * m_dx + m_dy * m_dy;
        // Dividing by the squared length makes t 0 at the start and 1 at the final stop: for a
        // line from (0, 0) to (10, 0), x = 2.5 gives 2.5 * 10 * 0.01 = 0.25. A line of no length
        // gets 0, so every pixel takes the first entry.
        m_scale = length2 > 0 ? 1 / length2 : 0;
        return;
    }
    case Qt::RadialGradientPattern: {
        const auto* g = static_cast<const QRadialGradient*>(brush.gradient());
        m_kind = Kind::Radial;
        m_table = TableOf(g->stops());
        m_x0 = g->center().x();
        m_y0 = g->center().y();
        m_scale = g->radius() > 0 ? 1 / g->radius() : 0;
        return;
    }
    default:
        // Any other brush paints its colour.
        m_kind = Kind::Solid;
        m_colour = PremultipliedOf(brush.color());
        return;
    }
}

Premultiplied BrushColours::At(int x, int y) const
{
    switch (m_kind) {
    case Kind::None: return Premultiplied();
    case Kind::Solid: return m_colour;
    // The pattern is fixed to device pixels and ignores m_toUser. The mask wraps negative
    // coordinates too: -1 becomes 7.
    case Kind::Pattern: return (m_pattern[static_cast<size_t>(y & 7)] >> (x & 7)) & 1 ? m_colour : Premultiplied();
    default: break;
    }
    const double px = x + 0.5, py = y + 0.5;
    const double ux = m_toUser.m11() * px + m_toUser.m21() * py + m_toUser.dx();
    const double uy = m_toUser.m12() * px + m_toUser.m22() * py + m_toUser.dy();
    double t;
    if (m_kind == Kind::Linear) {
        t = ((ux - m_x0) * m_dx + (uy - m_y0) * m_dy) * m_scale;
    } else {
        const double dx = ux - m_x0, dy = uy - m_y0;
        t = std::sqrt(dx * dx + dy * dy) * m_scale;
    }
    const double step = std::floor(t * kSteps);
    // Clamped while still a double, since converting an out-of-range double to int is undefined.
    // This is also the padding: t = 0.25 picks entry 256, and t = 1 or more picks 1023.
    const int i = step < 0 ? 0 : step >= kSteps ? kSteps - 1 : static_cast<int>(step);
    return m_table[static_cast<size_t>(i)];
}

}  // namespace datagen
