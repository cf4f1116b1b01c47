#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "platform/geometry.h"

using platform::RECT;

namespace {

using Bytes = std::vector<uint8_t>;

struct TilRow {
    int x;  // 255: empty row
    int flag;
    Bytes pixels;
};
struct TilFrame {
    int top;  // 255: empty frame
    std::vector<TilRow> rows;
};

Bytes Til(const std::vector<TilFrame>& frames)
{
    Bytes data(frames.size() * 4);
    for (size_t n = 0; n < frames.size(); ++n) {
        const uint32_t offset = static_cast<uint32_t>(data.size());
        std::memcpy(&data[n * 4], &offset, 4);
        data.push_back(uint8_t(frames[n].top));
        if (frames[n].top == 255) continue;
        data.push_back(uint8_t(frames[n].rows.size()));
        for (const TilRow& r : frames[n].rows) {
            data.push_back(uint8_t(r.x));
            data.push_back(uint8_t(r.pixels.size()));
            data.push_back(uint8_t(r.flag));
            if (r.x != 255) data.insert(data.end(), r.pixels.begin(), r.pixels.end());
        }
    }
    return data;
}

std::vector<uint8_t> Pixels(const CDibSurface& s)
{
    std::vector<uint8_t> out;
    for (int y = 0; y < s.Height(); ++y) out.insert(out.end(), s.Row(y), s.Row(y) + s.Width());
    return out;
}

void Fill(CDibSurface& s, int v)
{
    for (int y = 0; y < s.Height(); ++y) std::memset(s.Row(y), v, static_cast<size_t>(s.Width()));
}

// An 8-bit sheet whose pixel at (x, y from the top) is given by f.
template <typename F>
void* Sheet(int width, int height, F f)
{
    void* dib = CreateBlankDib(8, width, height);
    const int stride = (width + 3) & ~3;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) GetDibBits(dib)[(height - 1 - y) * stride + x] = static_cast<uint8_t>(f(x, y));
    return dib;
}

}  // namespace

// A 6 x 4 frame: row 0 empty, row 1 opaque with a 0 in it, row 2 transparent.
const std::vector<TilFrame> kFrames = {
    {1, {{255, 0, {}}, {1, 0, {5, 0, 6}}, {0, 1, {7, 0, 8, 9}}}},
    {255, {}},
};

TEST(RunLengthSprites, ClippedAndUnclippedDrawsAgree)
{
    const Bytes set = Til(kFrames);
    CDibSurface s(16, 16, nullptr, nullptr);
    s.SetRunLengthSet(set.data(), set.size(), 6, 4);
    Fill(s, 3);
    // The box lies exactly on the clip rectangle's edges.
    s.m_rcClip = RECT{4, 4, 9, 7};
    s.DrawRunLengthSprite(0, 4, 4);
    EXPECT_EQ(s.GetPixel(4, 5), 3);  // row 0 empty
    EXPECT_EQ(s.GetPixel(5, 6), 5);
    EXPECT_EQ(s.GetPixel(6, 6), 0);  // flag 0 copies index 0
    EXPECT_EQ(s.GetPixel(7, 6), 6);
    EXPECT_EQ(s.GetPixel(4, 7), 7);  // row 2 is frame line 3, the box's last

    // One pixel further out: the visible part is the same.
    CDibSurface t(16, 16, nullptr, nullptr);
    t.SetRunLengthSet(set.data(), set.size(), 6, 4);
    Fill(t, 3);
    t.m_rcClip = RECT{4, 4, 9, 6};
    t.DrawRunLengthSprite(0, 4, 4);
    Fill(s, 3);
    s.m_rcClip = RECT{4, 4, 9, 6};
    s.DrawRunLengthSprite(0, 4, 4);
    EXPECT_EQ(Pixels(t), Pixels(s));

    // Cut on the left: frame columns from 2 on.
    Fill(s, 3);
    s.m_rcClip = RECT{6, 0, 15, 15};
    s.DrawRunLengthSprite(0, 4, 4);
    EXPECT_EQ(s.GetPixel(5, 6), 3);
    EXPECT_EQ(s.GetPixel(6, 6), 0);
    EXPECT_EQ(s.GetPixel(6, 7), 8);
    EXPECT_EQ(s.GetPixel(7, 7), 9);
    EXPECT_EQ(s.GetPixel(5, 7), 3);  // transparent row: the 0 at column 1 is skipped anyway

    // An empty frame draws nothing.
    Fill(s, 3);
    s.m_rcClip = RECT{0, 0, 15, 15};
    s.DrawRunLengthSprite(1, 0, 0);
    EXPECT_EQ(Pixels(s), Bytes(256, 3));
}

TEST(RunLengthSprites, CheckeredDrawCountsDrawnRows)
{
    const Bytes set = Til({{0, {{0, 0, {1, 1, 1, 1}}, {255, 0, {}}, {0, 0, {2, 2, 2, 2}}}}});
    CDibSurface s(8, 8, nullptr, nullptr);
    s.SetRunLengthSet(set.data(), set.size(), 4, 3);
    s.m_rcClip = RECT{0, 0, 7, 7};
    s.DrawRunLengthSpriteCheckered(0, 0, 0);
    // k starts at 0: odd columns on line 0; the empty row doesn't count, so
    // line 2 takes k = 1: even columns.
    EXPECT_EQ(Bytes(s.Row(0), s.Row(0) + 4), (Bytes{0, 1, 0, 1}));
    EXPECT_EQ(Bytes(s.Row(2), s.Row(2) + 4), (Bytes{2, 0, 2, 0}));
}

TEST(RunLengthSprites, BrokenSetsDrawNothingOutsideTheirData)
{
    Bytes set = Til(kFrames);
    CDibSurface s(16, 16, nullptr, nullptr);
    s.m_rcClip = RECT{0, 0, 15, 15};
    // A row whose pixels run past the data, an offset past the end, a frame
    // past the table, a row past the frame box.
    const Bytes truncated(set.begin(), set.end() - 2);
    Bytes farOffset = set;
    const uint32_t far = 100000;
    std::memcpy(farOffset.data(), &far, 4);
    const Bytes longRows = Til({{2, {{0, 0, {1}}, {0, 0, {1}}, {0, 0, {1}}, {0, 0, {1}}}}});
    const Bytes wideRow = Til({{0, {{3, 0, Bytes(200, 4)}}}});
    for (const Bytes* b : std::vector<const Bytes*>{&truncated, &farOffset, &longRows, &wideRow}) {
        Fill(s, 3);
        s.SetRunLengthSet(b->data(), b->size(), 6, 4);
        s.DrawRunLengthSprite(0, 12, 14);
        s.DrawRunLengthSprite(5, 0, 0);
        s.DrawRunLengthSpriteCheckered(0, 12, 14);
    }
    // Rows 2 and 3 of the 4-row frame lie on lines 2-5 of a box 4 high: only
    // lines 2 and 3 are drawn.
    Fill(s, 3);
    s.SetRunLengthSet(longRows.data(), longRows.size(), 6, 4);
    s.DrawRunLengthSprite(0, 0, 0);
    EXPECT_EQ(s.GetPixel(0, 3), 1);
    EXPECT_EQ(s.GetPixel(0, 4), 3);
    // A row wider than its box stops at the box.
    Fill(s, 3);
    s.SetRunLengthSet(wideRow.data(), wideRow.size(), 6, 4);
    s.DrawRunLengthSprite(0, 0, 0);
    EXPECT_EQ(s.GetPixel(5, 0), 4);
    EXPECT_EQ(s.GetPixel(6, 0), 3);
}

namespace {

// Draws frame 1 of a 2-frame 4 x 2 sheet with an effect over a target of 100.
Bytes Effect(int effect, int p1, int p2, int p3, int p4, int width = 4)
{
    void* sheet = Sheet(2 * width, 2, [&](int x, int y) {
        if (x < width) return 250;
        const int values[2][4] = {{0, 17, 30, 23}, {40, 41, 0, 16}};
        return values[y][(x - width) % 4];
    });
    CDibSurface s(width, 2, nullptr, nullptr);
    Fill(s, 100);
    s.m_rcClip = RECT{0, 0, width - 1, 1};
    s.DrawSheetFrameEffect(1, 0, 0, sheet, width, 2, 2, effect, p1, p2, p3, p4);
    FreeBlock(sheet);
    return Pixels(s);
}

}  // namespace

TEST(SheetFrames, EveryEffectMode)
{
    struct Case {
        int effect, p1, p2, p3, p4;
        Bytes expected;  // row 0 then row 1
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, {100, 17, 30, 23, 40, 41, 100, 16}},
        {1, 0x105, 0, 0, 0, {100, 5, 5, 5, 5, 5, 100, 5}},
        // Columns whose (w - 1 - j) parity differs from the row's.
        {2, 0, 0, 0, 0, {100, 100, 30, 100, 100, 41, 100, 16}},
        // 3, 4 or 0 from the right on even and odd rows (w = 4: columns 0 and 3).
        {3, 0, 0, 0, 0, {100, 100, 100, 100, 100, 100, 100, 16}},
        // 16-30 mapped onto 200 on: 17 -> 201, 30 -> 214, 23 -> 207, 16 -> 200.
        {4, 0, 16, 200, 14, {100, 201, 214, 207, 40, 41, 100, 200}},
        {5, 0, 16, 200, 14, {100, 100, 214, 100, 100, 41, 100, 200}},
        {6, 0, 16, 200, 14, {100, 100, 100, 100, 100, 100, 100, 200}},
        // 17 and 23 shade the target (level 1 and 7 on a 16-ramp from 96); 16 leaves it.
        {9, 0, 0, 0, 0, {100, 101, 30, 110, 40, 41, 100, 100}},
        {12, 0, 0, 0, 0, {100, 17, 30, 23, 40, 41, 100, 16}},
    };
    for (const Case& c : cases) EXPECT_EQ(Effect(c.effect, c.p1, c.p2, c.p3, c.p4), c.expected) << "effect " << c.effect;
    // A visible width that is odd: the sparse modes draw nothing.
    EXPECT_EQ(Effect(3, 0, 0, 0, 0, 3), Bytes(6, 100));
}

TEST(SheetFrames, ShadingRamps)
{
    struct Case {
        int target, source, result;
    };
    const Case cases[] = {{100, 23, 110}, {31, 23, 31}, {32, 20, 36}, {95, 23, 95}, {192, 23, 192}, {191, 23, 191}, {40, 16, 40}};
    for (const Case& c : cases) {
        void* sheet = Sheet(4, 1, [&](int, int) { return c.source; });
        CDibSurface s(4, 1, nullptr, nullptr);
        Fill(s, c.target);
        s.DrawSheetFrameEffect(0, 0, 0, sheet, 4, 1, 1, 9, 0, 0, 0, 0);
        EXPECT_EQ(s.GetPixel(0, 0), c.result) << c.target << " " << c.source;
        FreeBlock(sheet);
    }
}

TEST(SheetFrames, ScalingModes)
{
    // A 4 x 4 frame numbered 1 + x + 4y.
    void* sheet = Sheet(4, 4, [](int x, int y) { return 1 + x + 4 * y; });
    CDibSurface s(16, 16, nullptr, nullptr);
    s.m_rcClip = RECT{0, 0, 15, 15};
    // Halved: rows and columns aligned to the bottom right: 1 and 3 of each.
    s.DrawSheetFrameEffect(0, 4, 4, sheet, 4, 4, 1, 7, 0, 2, 2, 0);
    EXPECT_EQ(s.GetPixel(4, 4), 6);
    EXPECT_EQ(s.GetPixel(5, 5), 16);
    EXPECT_EQ(s.GetPixel(6, 4), 0);
    // Anchored at the right: the box moves by the width it lost.
    Fill(s, 0);
    s.DrawSheetFrameEffect(0, 4, 4, sheet, 4, 4, 1, 7, 1, 2, 2, 0);
    EXPECT_EQ(s.GetPixel(6, 4), 6);
    // Spread twice over: every second target pixel from the bottom right.
    Fill(s, 0);
    s.DrawSheetFrameEffect(0, 0, 0, sheet, 4, 4, 1, 8, 0, 2, 2, 0);
    EXPECT_EQ(s.GetPixel(7, 7), 16);
    EXPECT_EQ(s.GetPixel(1, 1), 1);
    EXPECT_EQ(s.GetPixel(0, 0), 0);
    EXPECT_EQ(s.GetPixel(6, 7), 0);
    // A divisor of 0 draws nothing.
    Fill(s, 0);
    s.DrawSheetFrameEffect(0, 0, 0, sheet, 4, 4, 1, 7, 0, 0, 2, 0);
    s.DrawSheetFrameEffect(0, 0, 0, sheet, 4, 4, 1, 8, 0, 2, 0, 0);
    EXPECT_EQ(Pixels(s), Bytes(256, 0));
    FreeBlock(sheet);
}

TEST(SheetFrames, ClippingAndFramesOutsideTheSheet)
{
    void* sheet = Sheet(8, 8, [](int x, int y) { return 1 + x + 8 * y; });
    CDibSurface s(8, 8, nullptr, nullptr);
    s.m_rcClip = RECT{2, 2, 5, 5};
    // Frame 3 of 4 x 4 frames, two per row: the sheet's bottom-right quarter.
    s.DrawSheetFrame(3, 1, 1, sheet, 4, 4, 2);
    EXPECT_EQ(s.GetPixel(1, 1), 0);
    EXPECT_EQ(s.GetPixel(2, 2), 1 + 5 + 8 * 5);
    EXPECT_EQ(s.GetPixel(4, 4), 1 + 7 + 8 * 7);
    EXPECT_EQ(s.GetPixel(5, 5), 0);
    // Frames beyond the sheet's rows or columns, or a missing sheet: nothing.
    Fill(s, 0);
    s.m_rcClip = RECT{0, 0, 7, 7};
    s.DrawSheetFrame(4, 0, 0, sheet, 4, 4, 2);
    s.DrawSheetFrame(0, 0, 0, sheet, 12, 4, 1);
    s.DrawSheetFrame(0, 0, 0, nullptr, 4, 4, 1);
    EXPECT_EQ(Pixels(s), Bytes(64, 0));
    FreeBlock(sheet);
}

TEST(SurfaceFills, FillsPixelsAndKeyedPictures)
{
    CDibSurface s(20, 10, nullptr, nullptr);
    s.m_rcClip = RECT{2, 3, 6, 7};
    s.FillRect(RECT{-5, -5, 100, 100}, 9);
    int filled = 0;
    for (uint8_t p : Pixels(s)) filled += p == 9;
    EXPECT_EQ(filled, 5 * 5);
    EXPECT_EQ(s.GetPixel(6, 7), 9);
    EXPECT_EQ(s.GetPixel(20, 0), -1);
    EXPECT_EQ(s.GetPixel(0, -1), -1);
    s.ClearClipRect();
    EXPECT_EQ(s.GetPixel(6, 7), 0);

    // A 30-pixel-wide picture with key -1: all 30 columns, cut to the surface.
    CDibSurface wide(40, 4, nullptr, nullptr);
    void* picture = Sheet(30, 2, [](int x, int) { return x % 3 == 0 ? 0 : 50; });
    wide.DrawDib(5, 1, picture, -1);
    EXPECT_EQ(wide.GetPixel(34, 1), 50);
    EXPECT_EQ(wide.GetPixel(5, 1), 0);
    Fill(wide, 7);
    wide.DrawDib(5, 1, picture, 0);
    EXPECT_EQ(wide.GetPixel(5, 1), 7);
    EXPECT_EQ(wide.GetPixel(6, 2), 50);
    wide.DrawDib(25, -1, picture, 50);
    EXPECT_EQ(wide.GetPixel(25, 0), 0);
    EXPECT_EQ(wide.GetPixel(26, 0), 7);
    FreeBlock(picture);
}
