/*
 * Fills shapes by computing which pixels they cover and writing palette indexes straight into the
 * image the canvas refers to, which must outlive it. Colours usually come from a ramp's Shade, and
 * the plain-colour shapes hand a constant shader to the shaded ones. Parts outside the image are
 * clipped. In polygons and ellipses an index of 0 leaves the pixel as it was, while Pixel, and so
 * Rect and Line, writes 0 like any other index.
 */
#include "tools/datagen/dungeon_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace datagen {

uint8_t Ramp::Shade(double darkness) const
{
    // Darkness outside 0 to 1 is clamped, so the result stays within the ramp. For a ramp starting
    // at 232 with 8 entries, 0.45 gives 3.15, rounded to 3, hence index 235.
    const int level = static_cast<int>(std::lround(std::clamp(darkness, 0.0, 1.0) * (count - 1)));
    return static_cast<uint8_t>(start + level);
}

uint32_t Noise(int x, int y, int seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u
                 + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (h ^ (h >> 16)) & 255u;
}

void Canvas::Pixel(int x, int y, uint8_t index)
{
    if (x >= 0 && y >= 0 && x < m_image.width && y < m_image.height) m_image.At(x, y) = index;
}

void Canvas::Polygon(const std::vector<PointF>& points, const Shader& shader)
{
    if (points.size() < 3) return;
    double top = points[0].y, bottom = points[0].y;
    for (const PointF& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    for (int y = std::max(0, static_cast<int>(std::floor(top))); y <= std::min(m_image.height - 1, static_cast<int>(bottom)); ++y) {
        const double cy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % points.size()];
            // An end exactly on the scan line counts for only one of the two edges meeting there,
            // so crossings come in pairs. Level edges fail both tests, which also keeps the
            // division from meeting zero.
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Each pair of crossings bounds one filled span: 10.2 and 14.6 fill pixels 10 to 14, whose
        // centres run from 10.5 to 14.5.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
                if (x >= 0 && x < m_image.width) {
                    const uint8_t v = shader(x, y);
                    if (v) m_image.At(x, y) = v;
                }
    }
}

void Canvas::Polygon(const std::vector<PointF>& points, uint8_t index)
{
    Polygon(points, [index](int, int) { return index; });
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, const Shader& shader)
{
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            // Both radii must be non-zero, since the offsets are divided by them.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0 && x >= 0 && y >= 0 && x < m_image.width && y < m_image.height) {
                const uint8_t v = shader(x, y);
                if (v) m_image.At(x, y) = v;
            }
        }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, uint8_t index)
{
    Ellipse(cx, cy, rx, ry, [index](int, int) { return index; });
}

void Canvas::Rect(int x0, int y0, int x1, int y1, uint8_t index)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Pixel(x, y, index);
}

void Canvas::Line(double x0, double y0, double x1, double y1, uint8_t index)
{
    // The added 1 keeps the divisor above zero when both ends coincide, and makes steps short
    // enough to leave no gaps.
    const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        Pixel(static_cast<int>(std::floor(x0 + (x1 - x0) * t)), static_cast<int>(std::floor(y0 + (y1 - y0) * t)), index);
    }
}

std::vector<PointF> Canvas::Diamond(double height, double inset)
{
    const double h = height;
    // The corners run left, top, right, bottom. The inset moves the side corners in fully and the
    // other two by half, keeping the two-to-one shape: an inset of 4 gives 40 x 20.
    return {{0 + inset, 84 - h}, {24, 72 - h + inset / 2}, {48 - inset, 84 - h}, {24, 96 - h - inset / 2}};
}

}  // namespace datagen
