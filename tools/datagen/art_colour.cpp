/*
 * Derives shades, blends and faded forms of a colour on 16-bit channels. Lighter and Darker
 * convert to hue, saturation and value, scale the value and convert back, keeping the alpha; each
 * hands factors below 100 to the other. Blend and WithAlpha work on the channels directly.
 */
#include "tools/datagen/art_colour.h"

#include <QRgba64>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace datagen {

namespace {

constexpr int kTop = 65535;
// Hues end at 36000, so this value can't be mistaken for one.
constexpr int kNoHue = 65535;  // grey: no hue

struct Hsv {
    int hue;  // hundredths of a degree, or kNoHue
    int saturation;
    unsigned value;
};

// Rounds half up, as the shades always have.
int Round(float d)
{
    // The negative branch shifts d up before the cast, which truncates toward zero: -1.5 gives -1
    // and -1.6 gives -2.
    return d >= 0.0f ? int(d + 0.5f) : int(d - float(int(d - 1)) + 0.5f) + int(d - 1);
}

// A fraction from 0 to 1 as a 16-bit channel.
quint16 Channel(float fraction) { return static_cast<quint16>(Round(fraction * kTop)); }

float Fraction(quint16 channel) { return channel / float(kTop); }

// Equal to about one part in 100000 of the smaller value, so zero matches only zero.
bool Same(float a, float b) { return std::fabs(a - b) * 100000.f <= std::min(std::fabs(a), std::fabs(b)); }

Hsv ToHsv(QRgba64 c)
{
    const float r = c.red() / float(kTop);
    const float g = c.green() / float(kTop);
    const float b = c.blue() / float(kTop);
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float delta = max - min;
    Hsv hsv{kNoHue, 0, static_cast<unsigned>(Round(max * kTop))};
    // Leaves greys without a hue. Past this line delta is above 0, so max is too, and both
    // divisions are defined.
    if (std::fabs(delta) <= 0.00001f) return hsv;
    hsv.saturation = Round((delta / max) * kTop);
    float hue = 0;
    if (Same(r, max))
        hue = (g - b) / delta;
    else if (Same(g, max))
        hue = 2.0f + (b - r) / delta;
    else
        hue = 4.0f + (r - g) / delta;
    // Sixths of the circle become degrees: pure green is 2, so 120 degrees, stored as 12000. Reds
    // that lean to blue come out negative and are wrapped.
    hue *= 60.0f;
    if (hue < 0.0f) hue += 360.0f;
    hsv.hue = Round(hue * 100.0f);
    return hsv;
}

QColor FromHsv(const Hsv& hsv, quint16 alpha)
{
    if (hsv.saturation == 0 || hsv.hue == kNoHue) {
        const auto v = static_cast<quint16>(hsv.value);
        return QColor::fromRgba64(v, v, v, alpha);
    }
    // A hue just under 360 degrees can round to 36000. Unwrapped it would be sector 6 with f = 0,
    // and the default case would turn red into magenta.
    const float h = hsv.hue == 36000 ? 0.0f : hsv.hue / 6000.0f;
    const float s = hsv.saturation / float(kTop);
    const float v = hsv.value / float(kTop);
    const int i = int(h);
    const float f = h - i;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    float r = 0, g = 0, b = 0;
    switch (i) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    return QColor::fromRgba64(static_cast<quint16>(Round(r * kTop)), static_cast<quint16>(Round(g * kTop)),
                              static_cast<quint16>(Round(b * kTop)), alpha);
}

}  // namespace

QColor Lighter(const QColor& colour, int factor)
{
    // Also keeps the division below from dividing by zero.
    if (factor <= 0) return colour;
    // Factor 50 becomes Darker by 200. The inverse of 1 to 99 is at least 101, so the two
    // functions can't call each other endlessly.
    if (factor < 100) return Darker(colour, 10000 / factor);
    const QRgba64 c = colour.rgba64();
    Hsv hsv = ToHsv(c);
    const unsigned v = static_cast<unsigned>(factor) * hsv.value / 100;
    if (v > kTop) {
        // What the value can't take comes off the saturation, moving the colour toward white:
        // 50000 at factor 150 is 75000, 9465 too much.
        hsv.saturation = std::max(0, hsv.saturation - static_cast<int>(v - kTop));
        hsv.value = kTop;
    } else {
        hsv.value = v;
    }
    return FromHsv(hsv, c.alpha());
}

QColor Darker(const QColor& colour, int factor)
{
    if (factor <= 0) return colour;
    if (factor < 100) return Lighter(colour, 10000 / factor);
    const QRgba64 c = colour.rgba64();
    Hsv hsv = ToHsv(c);
    hsv.value = hsv.value * 100 / static_cast<unsigned>(factor);
    return FromHsv(hsv, c.alpha());
}

// t must lie from 0 to 1, as nothing here clamps it. The result is opaque whatever the alphas of a
// and b.
QColor Blend(const QColor& a, const QColor& b, double t)
{
    const QRgba64 x = a.rgba64();
    const QRgba64 y = b.rgba64();
    const auto mix = [t](quint16 from, quint16 to) {
        const float f = Fraction(from);
        const float step = Fraction(to) - f;
        return Channel(static_cast<float>(f + step * t));
    };
    return QColor::fromRgba64(mix(x.red(), y.red()), mix(x.green(), y.green()), mix(x.blue(), y.blue()), kTop);
}

// Replaces the colour's own alpha rather than multiplying it; values outside 0 to 1 are clamped.
QColor WithAlpha(const QColor& colour, double alpha)
{
    const QRgba64 c = colour.rgba64();
    return QColor::fromRgba64(c.red(), c.green(), c.blue(), Channel(static_cast<float>(std::clamp(alpha, 0.0, 1.0))));
}

}  // namespace datagen
