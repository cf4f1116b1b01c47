// The generator's own shades: exact 16-bit channels for a table of colours,
// greys and full whites, a lightening whose value overflows (the saturation
// gives way), a factor below 100 (the other way), a colour not on the 8-bit
// grid, and the alpha kept; blends of two colours and fractions of alpha
// rounded to 16-bit channels, ends and halves included.
#include <gtest/gtest.h>

#include <ostream>

#include <QColor>
#include <QRgba64>
#include <QtGlobal>

#include "tools/datagen/art_colour.h"

namespace {

struct Channels {
    quint16 red, green, blue, alpha;
    bool operator==(const Channels& o) const { return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha; }
};

std::ostream& operator<<(std::ostream& out, const Channels& c)
{
    return out << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha;
}

struct Case {
    Channels colour;
    int factor;
    bool lighter;
    Channels shaded;
};

TEST(ArtColour, ShadesAreTheExpectedSixteenBitChannels)
{
    const Case cases[] = {
        {{32896, 32896, 32896, 65535}, 150, true, {49344, 49344, 49344, 65535}},  // grey
        {{51400, 12850, 12850, 65535}, 150, true, {65535, 27949, 27949, 65535}},  // value overflows
        {{61166, 51400, 41120, 65535}, 160, false, {38228, 32124, 25699, 65535}},
        {{61166, 51400, 41120, 65535}, 135, true, {65535, 63372, 61096, 65535}},
        {{15420, 30840, 51400, 23130}, 190, false, {8115, 16230, 27052, 23130}},   // alpha kept
        {{2570, 51400, 61680, 65535}, 50, false, {60556, 64669, 65535, 65535}},    // darker by 50: lighter by 200
        {{12345, 54321, 33333, 65535}, 125, true, {17259, 65535, 41397, 65535}},   // off the 8-bit grid
        {{65535, 65535, 65535, 65535}, 110, true, {65535, 65535, 65535, 65535}},
        {{64250, 2570, 2570, 65535}, 220, true, {65535, 65535, 65535, 65535}},     // saturation gone
        {{64250, 2570, 2570, 65535}, 0, true, {64250, 2570, 2570, 65535}},         // no factor
    };
    for (const Case& c : cases) {
        const QColor colour = QColor::fromRgba64(c.colour.red, c.colour.green, c.colour.blue, c.colour.alpha);
        const QRgba64 got = (c.lighter ? datagen::Lighter(colour, c.factor) : datagen::Darker(colour, c.factor)).rgba64();
        SCOPED_TRACE(testing::Message() << (c.lighter ? "lighter " : "darker ") << c.factor << " of " << c.colour.red << ", "
                                        << c.colour.green << ", " << c.colour.blue);
        EXPECT_EQ(got.red(), c.shaded.red);
        EXPECT_EQ(got.green(), c.shaded.green);
        EXPECT_EQ(got.blue(), c.shaded.blue);
        EXPECT_EQ(got.alpha(), c.shaded.alpha);
    }
}

TEST(ArtColour, BlendsAndAlphaFractionsRoundToSixteenBits)
{
    const QColor a(30, 90, 200);
    const QColor b(240, 220, 10);
    const struct {
        double t;
        Channels blend;
    } blends[] = {{0.0, {7710, 23130, 51400, 65535}},
                  {0.3, {23901, 33153, 36751, 65535}},
                  {0.5, {34695, 39835, 26985, 65535}},
                  {1.0, {61680, 56540, 2570, 65535}}};
    for (const auto& c : blends) {
        const QRgba64 got = datagen::Blend(a, b, c.t).rgba64();
        EXPECT_EQ((Channels{got.red(), got.green(), got.blue(), got.alpha()}), c.blend) << "at " << c.t;
    }
    const QColor colour = QColor::fromRgba64(12345, 54321, 33333, 65535);
    const struct {
        double fraction;
        quint16 alpha;
    } alphas[] = {{-0.2, 0}, {0.0, 0}, {0.35, 22937}, {0.5, 32768}, {1.0, 65535}, {1.7, 65535}};
    for (const auto& c : alphas) {
        const QRgba64 got = datagen::WithAlpha(colour, c.fraction).rgba64();
        EXPECT_EQ((Channels{got.red(), got.green(), got.blue(), got.alpha()}), (Channels{12345, 54321, 33333, c.alpha}))
            << "alpha " << c.fraction;
    }
}

}  // namespace
