// The generator's straight colour of its premultiplied pictures: exact on
// every processor.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRgb>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/straight_colour.h"
#include "tools/datagen/ui_art.h"

namespace {

// The straight value v of the premultiplied channel c under alpha a: the v
// whose v * a / 255 lies nearest c, the larger on a tie.
int NearestStraight(int c, int a)
{
    int best = 0;
    for (int v = 1; v < 256; ++v)
        if (std::abs(v * a - c * 255) <= std::abs(best * a - c * 255)) best = v;
    return best;
}

TEST(StraightColour, EveryChannelUnderEveryAlphaIsTheNearestQuotient)
{
    for (int a = 1; a < 256; ++a)
        for (int c = 0; c <= a; ++c) {
            const int other = a - c, half = c / 2;
            const QRgb straight = datagen::StraightColour(qRgba(c, other, half, a));
            ASSERT_EQ(qRed(straight), NearestStraight(c, a)) << "channel " << c << ", alpha " << a;
            ASSERT_EQ(qGreen(straight), NearestStraight(other, a)) << "channel " << other << ", alpha " << a;
            ASSERT_EQ(qBlue(straight), NearestStraight(half, a)) << "channel " << half << ", alpha " << a;
            ASSERT_EQ(qAlpha(straight), a);
        }
}

TEST(StraightColour, ClearAndImpossiblePixels)
{
    EXPECT_EQ(datagen::StraightColour(qRgba(0, 0, 0, 0)), qRgba(0, 0, 0, 0));
    // A channel above its alpha is no premultiplied colour: full, not wrapped.
    EXPECT_EQ(datagen::StraightColour(qRgba(11, 10, 0, 10)), qRgba(255, 255, 0, 10));
}

// Colour 26 at alpha 10 is 1.02 premultiplied; back to straight colour it
// is 25.5, where an approximate reciprocal gives 25 on some processors.
TEST(StraightColour, AFaintFillOnTheCanvasQuantizesToItsOwnColour)
{
    QImage canvas = datagen::Canvas(16, 1);
    {
        QPainter p(&canvas);
        p.fillRect(canvas.rect(), QColor(26, 26, 26, 10));
    }
    datagen::Palette palette{};
    palette[1] = {25, 25, 25};
    palette[2] = {26, 26, 26};
    const std::vector<int> indexes{1, 2};
    datagen::QuantizeOptions options;
    options.indexes = &indexes;
    options.transparentBelowAlpha = 0;
    const datagen::IndexedImage out = datagen::Quantize(canvas, palette, options);
    EXPECT_EQ(out.pixels, std::vector<uint8_t>(16, 2));
}

}  // namespace
