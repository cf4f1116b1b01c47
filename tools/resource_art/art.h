// The pictures the resource_art tool draws, and a small canvas to draw them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace art {

enum class Kind { Bitmap, Icon, Cursor };

struct Bitmap {
    unsigned id;
    int width;
    int height;
    std::vector<uint8_t> pixels;    // top-down
    std::vector<uint32_t> colours;  // 0x00RRGGBB
    Kind kind = Kind::Bitmap;
    int hotX = 0;  // cursors: the point that the mouse position names
    int hotY = 0;
};

// Drawing on a bitmap by colour index; points outside are dropped.
class Canvas {
public:
    explicit Canvas(Bitmap& b) : m_b(b) {}

    void Put(int x, int y, uint8_t c)
    {
        if (x >= 0 && x < m_b.width && y >= 0 && y < m_b.height) m_b.pixels[static_cast<size_t>(y * m_b.width + x)] = c;
    }
    uint8_t At(int x, int y) const { return m_b.pixels[static_cast<size_t>(y * m_b.width + x)]; }
    // A line of the given thickness (1 or 2 pixels).
    void Line(int xa, int ya, int xb, int yb, uint8_t c, int thick = 1)
    {
        const int steps = std::max(std::abs(xb - xa), std::abs(yb - ya));
        for (int i = 0; i <= steps; ++i) {
            const int x = xa + (steps ? (xb - xa) * i / steps : 0);
            const int y = ya + (steps ? (yb - ya) * i / steps : 0);
            for (int t = 0; t < thick; ++t) Put(x + t, y, c);
        }
    }
    void Fill(int l, int t, int r, int b, uint8_t c)
    {
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) Put(x, y, c);
    }
    void Frame(int l, int t, int r, int b, uint8_t c)
    {
        Line(l, t, r, t, c), Line(l, b, r, b, c), Line(l, t, l, b, c), Line(r, t, r, b, c);
    }
    void Disc(int cx, int cy, int radius, uint8_t c)
    {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                if (x * x + y * y <= radius * radius + radius) Put(cx + x, cy + y, c);
    }
    void Ring(int cx, int cy, int radius, uint8_t c)
    {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x) {
                const int d = x * x + y * y;
                if (d <= radius * radius + radius && d >= (radius - 1) * (radius - 1) + radius - 1) Put(cx + x, cy + y, c);
            }
    }
    // A filled polygon (even-odd rule over pixel centres).
    void Polygon(const std::vector<std::pair<int, int>>& points, uint8_t c)
    {
        for (int y = 0; y < m_b.height; ++y) {
            for (int x = 0; x < m_b.width; ++x) {
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const double xi = points[i].first, yi = points[i].second;
                    const double xj = points[j].first, yj = points[j].second;
                    const double py = y + 0.5, px = x + 0.5;
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
                }
                if (inside) Put(x, y, c);
            }
        }
    }
    // Draws colour c on every clear pixel next to a pixel of colour inner.
    void Outline(uint8_t inner, uint8_t c)
    {
        auto touches = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && nx < m_b.width && ny >= 0 && ny < m_b.height && At(nx, ny) == inner) return true;
                }
            return false;
        };
        std::vector<std::pair<int, int>> edge;
        for (int y = 0; y < m_b.height; ++y)
            for (int x = 0; x < m_b.width; ++x)
                if (At(x, y) == 0 && touches(x, y)) edge.emplace_back(x, y);
        for (const auto& [x, y] : edge) Put(x, y, c);
    }

private:
    Bitmap& m_b;
};

// The colours of icons and cursors; index 0 is transparent.
enum : uint8_t { Clear, Black, White, Grey, DarkGrey, Blue, DarkBlue, Gold, Red, Green, Brown, Parchment, Sky,
                 DarkGreen, Skin };
const std::vector<uint32_t>& IconColours();

// Icons 128 (the program) and 132-136 (the child windows), 32 x 32.
std::vector<Bitmap> Icons();
// Cursors 103-105 (waiting for a click), 106-111 (the dungeon view's zones)
// and 113 (the movie window), 32 x 32.
std::vector<Bitmap> Cursors();
// The map window's buttons 321-329 (48 x 20): up, pressed and disabled for
// the floor above, the floor below and clearing the map.
std::vector<Bitmap> MapButtons();
// The symbol dialog's buttons 443-450 (104 x 40), up and pressed.
std::vector<Bitmap> SymbolButtons();
// The detailed status window's page tabs 300-311 and 318-320 (48 x 20) and
// children arrows 312-317 (16 x 16), up, pressed and disabled.
std::vector<Bitmap> StatusButtons();
// The personality chart's 4 x 4 marker, bitmap 129.
Bitmap ChartMarker();

}  // namespace art
