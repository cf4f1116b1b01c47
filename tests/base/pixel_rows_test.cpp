/*
 * Compares the row copies, both the portable ones and those chosen at run time, with a plain loop
 * that decides pixel by pixel. One checker serves both families: a predicate says which pixels are
 * copied, and the parameter is the key or the phase.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/pixel_rows.h"
#include "base/random.h"

namespace {

using Bytes = std::vector<uint8_t>;
using RowCopy = void (*)(uint8_t*, const uint8_t*, int, int);

// Rows of every width up to 150 at every alignment up to 16, with runs of the
// key, of other values and mixtures, so that the 64-, 16-, 8- and 1-pixel
// steps all meet keys at every position.
void CheckAgainstPixelByPixel(RowCopy copy, bool (*copied)(int x, uint8_t pixel, int parameter), int parameter)
{
    SeedRandom(624);
    for (int width = 0; width <= 150; ++width) {
        for (int offset = 0; offset < 16; ++offset) {
            // The bytes before offset and the 16 behind the row are compared too, so a write
            // outside the row fails the test.
            Bytes in(offset + width + 16), out(offset + width + 16);
            for (size_t i = 0; i < in.size(); ++i) {
                // Runs of 20 bytes hold the key, values 0 to 3 or anything; width shifts their
                // order.
                const int kind = (static_cast<int>(i) / 20 + width) % 3;
                in[i] = static_cast<uint8_t>(kind == 0 ? parameter : kind == 1 ? NextRandom() % 4 : NextRandom());
                out[i] = static_cast<uint8_t>(NextRandom());
            }
            // Pixels left out must keep what the target held before, not become zero.
            Bytes expected = out;
            for (int x = 0; x < width; ++x)
                if (copied(x, in[offset + x], parameter)) expected[offset + x] = in[offset + x];
            copy(out.data() + offset, in.data() + offset, width, parameter);
            ASSERT_EQ(out, expected) << "width " << width << ", offset " << offset << ", parameter " << parameter;
        }
    }
}

bool NotKey(int, uint8_t pixel, int key) { return pixel != key; }
// The phase counts from the row's first pixel, whatever its address.
bool OnPhase(int x, uint8_t, int phase) { return (x & 1) == phase; }

// Narrows the key to a byte so that the function fits RowCopy.
void KeyedPortable(uint8_t* out, const uint8_t* in, int width, int key)
{
    CopyRowKeyedPortable(out, in, width, static_cast<uint8_t>(key));
}

void KeyedChosen(uint8_t* out, const uint8_t* in, int width, int key)
{
    CopyRowKeyed(out, in, width, static_cast<uint8_t>(key));
}

}  // namespace

TEST(PixelRows, KeyedCopiesLeaveTheKeyOut)
{
    for (int key : {0, 1, 7, 0x80, 0xFF}) {
        CheckAgainstPixelByPixel(KeyedPortable, NotKey, key);
        CheckAgainstPixelByPixel(KeyedChosen, NotKey, key);
    }
}

TEST(PixelRows, CheckeredCopiesTakeEveryOtherPixel)
{
    for (int phase : {0, 1}) {
        CheckAgainstPixelByPixel(CopyRowCheckeredPortable, OnPhase, phase);
        CheckAgainstPixelByPixel(CopyRowCheckered, OnPhase, phase);
    }
}
