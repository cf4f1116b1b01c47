// The colour a brush gives each pixel, premultiplied, in integers: a plain
// colour, Qt's dense dot patterns, linear and radial gradients (padded, the
// stops' premultiplied colours mixed along a table of 1024 steps).
#pragma once

#include <QBrush>
#include <QColor>
#include <QTransform>

#include <array>
#include <cstdint>
#include <vector>

namespace datagen {

// A premultiplied colour, each channel 0-255.
struct Premultiplied {
    int a = 0, r = 0, g = 0, b = 0;
};

Premultiplied PremultipliedOf(const QColor& colour);

class BrushColours {
public:
    // toUser maps a pixel's centre (device) into the brush's coordinates.
    BrushColours(const QBrush& brush, const QTransform& toUser);
    bool Paints() const { return m_kind != Kind::None; }
    // The colour at pixel (x, y); alpha 0 where a pattern leaves it.
    Premultiplied At(int x, int y) const;

private:
    enum class Kind { None, Solid, Pattern, Linear, Radial };
    Kind m_kind = Kind::None;
    Premultiplied m_colour;
    std::array<uint8_t, 8> m_pattern{};
    std::vector<Premultiplied> m_table;  // 1024 steps of a gradient
    QTransform m_toUser;
    double m_x0 = 0, m_y0 = 0, m_dx = 0, m_dy = 0, m_scale = 0;  // line start and direction, or centre and 1/r
};

}  // namespace datagen
