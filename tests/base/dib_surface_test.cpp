/*
 * Tests the copying, dissolving and painting of 8-bit surfaces on patterns whose every pixel can
 * be worked out, then the palettes and surface slots of the graphics manager. Fill writes a
 * pattern and Pixels reads a surface back for whole comparisons, while single GetPixel checks sit
 * on the edges of what was copied. Many tests rely on a new surface being all 0, so that a pixel
 * left alone can be told from a copied one. The tests with pictures write a small bitmap to disk
 * and reach it by number through a string table, which is set up before each of them and replaced
 * after it.
 */
#include "base/dib_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "base/graphics_manager.h"
#include "platform/gdi_types.h"
#include "platform/string_table.h"
#include "resources/vg95_strings.h"
#include "tests/support/counting_wait.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/temp_folder.h"

using platform::POINT;
using platform::RECT;

namespace {

// A surface whose pixel at (x, y) is 1 + (x + 7y) mod 250, or all one value.
void Fill(CDibSurface& s, int value = -1)
{
    // The pattern runs from 1 to 250 and never gives 0, so index 0 appears only where a test
    // plants it. The 7 for each row makes a copy that is off by a row or a column show up as wrong
    // values.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = static_cast<uint8_t>(value >= 0 ? value : 1 + (x + 7 * y) % 250);
}

std::vector<uint8_t> Pixels(const CDibSurface& s)
{
    std::vector<uint8_t> out;
    for (int y = 0; y < s.Height(); ++y) out.insert(out.end(), s.Row(y), s.Row(y) + s.Width());
    return out;
}

}  // namespace

TEST(DibSurfaceCopies, OpaqueAndTransparentCopies)
{
    CDibSurface sprite(32, 32, nullptr, nullptr);
    Fill(sprite);
    sprite.Row(5)[20] = 0;
    CDibSurface target(64, 48, nullptr, nullptr);
    Fill(target, 200);

    // Placed at x = -10: the right 22 columns land at x 0-21; index 0 is skipped.
    target.CopyTransparentFrom(sprite, POINT{-10, 4});
    // A target pixel comes from the source at its place minus the point: (0, 4) from (0 + 10, 4 -
    // 4), and (21, 35) from (31, 31), the sprite's last pixel.
    EXPECT_EQ(target.GetPixel(0, 4), sprite.GetPixel(10, 0));
    EXPECT_EQ(target.GetPixel(21, 35), sprite.GetPixel(31, 31));
    EXPECT_EQ(target.GetPixel(22, 4), 200);
    EXPECT_EQ(target.GetPixel(10, 9), 200);  // the source's 0 at (20, 5)
    EXPECT_EQ(target.GetPixel(0, 3), 200);

    // Opaque copies keep index 0.
    target.CopyRectFrom(sprite, POINT{40, 0}, RECT{16, 4, 24, 8});
    // Source (16 + 4, 4 + 1) is (20, 5), the planted 0. The rectangle is 24 - 16 = 8 wide with its
    // right edge left out, so x 48 is the first pixel not written.
    EXPECT_EQ(target.GetPixel(44, 1), 0);
    EXPECT_EQ(target.GetPixel(40, 0), sprite.GetPixel(16, 4));
    EXPECT_EQ(target.GetPixel(48, 0), 200);

    // A rectangle partly outside both surfaces is cut, not overrun.
    target.CopyRectFrom(sprite, POINT{56, 40}, RECT{-4, -4, 40, 40});
    // The point belongs to the corner of the uncut rectangle, so cutting must not shift the
    // picture: x 63 is 7 pixels in, and -4 + 7 = 3.
    EXPECT_EQ(target.GetPixel(63, 47), sprite.GetPixel(3, 3));
    target.CopyRectTransparentFrom(sprite, POINT{50, 40}, RECT{0, 0, 32, 32});
    EXPECT_EQ(target.GetPixel(63, 47), sprite.GetPixel(13, 7));

    CDibSurface whole(32, 32, nullptr, nullptr);
    sprite.CopyTo(whole, POINT{0, 0});
    EXPECT_EQ(Pixels(whole), Pixels(sprite));
}

TEST(DibSurfaceCopies, SeeThroughPixelsAnywhereInARow)
{
    // Widths around the copy's 16- and 8-byte steps; in each row one more
    // see-through pixel from the right end, and a few scattered ones.
    for (int width : {1, 7, 8, 9, 15, 16, 17, 24, 31, 33, 40}) {
        // Row y ends in y zeros, so width + 1 rows go from a row without such an end to one that
        // is see-through throughout.
        CDibSurface sprite(width, width + 1, nullptr, nullptr);
        Fill(sprite);
        for (int y = 0; y < sprite.Height(); ++y) {
            for (int x = width - y; x < width; ++x)
                if (x >= 0) sprite.Row(y)[x] = 0;
            // In the sprite 24 wide, row 3 gets its hole at column 15, apart from the zeros at 21
            // to 23.
            if (y % 3 == 0) sprite.Row(y)[(y * 5) % width] = 0;
        }
        CDibSurface target(width, width + 1, nullptr, nullptr);
        Fill(target, 200);
        target.CopyTransparentFrom(sprite, POINT{0, 0});
        for (int y = 0; y < sprite.Height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const int source = sprite.GetPixel(x, y);
                ASSERT_EQ(target.GetPixel(x, y), source == 0 ? 200 : source) << width << ": " << x << "," << y;
            }
        }
    }
}

TEST(DibSurfaceCopies, CheckeredCopyStartsByTheRectangleWidth)
{
    struct Case {
        int width;
        std::vector<int> row0;  // 1 where row 0 is copied
        std::vector<int> row1;
    };
    // In row 0 a pixel is copied where width - 1 - x is even: x 1 and 3 at width 4, x 0 and 2 at
    // width 3. The rectangle's top right pixel is therefore always copied, and the next row takes
    // the other columns.
    const Case cases[] = {{4, {0, 1, 0, 1}, {1, 0, 1, 0}}, {3, {1, 0, 1}, {0, 1, 0}}};
    for (const Case& c : cases) {
        CDibSurface source(8, 4, nullptr, nullptr);
        Fill(source, 9);
        CDibSurface target(8, 4, nullptr, nullptr);
        source.CopyRectCheckeredTo(target, POINT{1, 1}, RECT{0, 0, c.width, 2});
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(target.GetPixel(1 + x, 1) == 9, c.row0[x] == 1) << c.width << " x " << x;
            EXPECT_EQ(target.GetPixel(1 + x, 2) == 9, c.row1[x] == 1) << c.width << " x " << x;
        }
    }
}

TEST(DibSurfaceCopies, CheckeredCopyCutToBothSurfaces)
{
    // Wide enough for the 64-pixel steps, cut on every side.
    struct Case {
        POINT point;
        RECT rect;
    };
    // In order: only the target's size cuts; the start lies left of and above the target; the
    // rectangle starts outside the source; only columns 90 to 96 fit; the whole rectangle ends
    // left of the target and nothing is copied.
    const Case cases[] = {{{0, 0}, {0, 0, 100, 6}}, {{-3, -1}, {2, 1, 99, 7}}, {{5, 2}, {-7, -2, 90, 5}},
                          {{90, 0}, {0, 0, 20, 3}}, {{-200, 0}, {0, 0, 100, 3}}};
    CDibSurface source(100, 6, nullptr, nullptr);
    Fill(source);
    for (const Case& c : cases) {
        CDibSurface target(97, 5, nullptr, nullptr);
        source.CopyRectCheckeredTo(target, c.point, c.rect);
        // The checker is counted from the uncut rectangle. In the second case w is 97 and target
        // (0, 0) is x 3, y 1: 96 - 1 - 3 = 92 is even, so it takes source (5, 2). Counting from
        // the cut edge instead could swap copied and skipped pixels.
        const int w = c.rect.right - c.rect.left;
        for (int ty = 0; ty < target.Height(); ++ty) {
            for (int tx = 0; tx < target.Width(); ++tx) {
                const int x = tx - c.point.x;
                const int y = ty - c.point.y;
                const bool copied = x >= 0 && x < w && y >= 0 && y < c.rect.bottom - c.rect.top && ((w - 1 - y - x) & 1) == 0;
                // A negative answer for a place outside the source becomes 0, the value of an
                // untouched target pixel.
                const int expected = copied ? std::max(source.GetPixel(c.rect.left + x, c.rect.top + y), 0) : 0;
                ASSERT_EQ(target.GetPixel(tx, ty), expected) << c.point.x << "," << c.point.y << " at " << tx << "," << ty;
            }
        }
    }
}

TEST(DibSurfaceCopies, MosaicAndTiles)
{
    CDibSurface source(16, 16, nullptr, nullptr);
    Fill(source);
    // d = 1 copies the rectangle with its right column and bottom row.
    CDibSurface plain(16, 16, nullptr, nullptr);
    // Here the rectangle covers 2 to 5 both ways, 4 x 4 pixels, so (3, 3) is the last one written
    // and (4, 4) stays 0.
    plain.MosaicRectFrom(source, POINT{0, 0}, RECT{2, 2, 5, 5}, 1);
    EXPECT_EQ(plain.GetPixel(3, 3), source.GetPixel(5, 5));
    EXPECT_EQ(plain.GetPixel(0, 0), source.GetPixel(2, 2));
    EXPECT_EQ(plain.GetPixel(4, 4), 0);
    // d = 2: blocks of their top-left pixel.
    CDibSurface blocks(16, 16, nullptr, nullptr);
    // Six pixels each way make three blocks. (3, 2) lies in the block that starts at (2, 2), and
    // (5, 5) in the one that starts at (4, 4).
    blocks.MosaicRectFrom(source, POINT{0, 0}, RECT{0, 0, 5, 5}, 2);
    EXPECT_EQ(blocks.GetPixel(1, 1), source.GetPixel(0, 0));
    EXPECT_EQ(blocks.GetPixel(3, 2), source.GetPixel(2, 2));
    EXPECT_EQ(blocks.GetPixel(5, 5), source.GetPixel(4, 4));

    // Tile n of a 16-wide sheet: 4 per row.
    CDibSurface tiles(4, 4, nullptr, nullptr);
    // Tile 6 is in column 6 % 4 = 2 and row 6 / 4 = 1, so with tiles of 4 x 4 it starts at (8, 4).
    tiles.CopyTileFrom(source, POINT{0, 0}, 6);
    EXPECT_EQ(tiles.GetPixel(0, 0), source.GetPixel(8, 4));
    EXPECT_EQ(tiles.GetPixel(3, 3), source.GetPixel(11, 7));
}

TEST(DibSurfaceDissolve, SixtyFourStepsEachRepaintedAndTimed)
{
    // It isn't passed to the dissolve; it only has to exist while the dissolve runs to record its
    // pauses.
    testing_support::CountingWait waits;
    testing_support::CountingWindow window;
    CDibSurface source(624, 336, nullptr, nullptr);
    Fill(source);
    CDibSurface target(624, 336, nullptr, nullptr);
    Fill(target, 3);

    target.DissolveFrom(&window, source, 20);
    EXPECT_EQ(Pixels(target), Pixels(source));
    EXPECT_EQ(waits.durations, std::vector<unsigned>(64, 20));
    EXPECT_EQ(window.erasing, 64);
    EXPECT_EQ(window.updates, 64);
    ASSERT_EQ(window.rects.size(), 64u);
    EXPECT_TRUE((window.rects.back() == RECT{0, 0, 624, 336}));
    // One change on and one off for the whole run, not a pair for each step.
    EXPECT_EQ(waits.cursorChanges, (std::vector<bool>{true, false}));
    // The same source again changes nothing.
    target.DissolveFrom(&window, source, 20);
    EXPECT_EQ(Pixels(target), Pixels(source));

    // Transparent: the source's 0 keeps the target.
    source.Row(10)[10] = 0;
    Fill(target, 3);
    target.DissolveTransparentFrom(nullptr, source, 0);
    EXPECT_EQ(target.GetPixel(10, 10), 3);
    EXPECT_EQ(target.GetPixel(11, 10), source.GetPixel(11, 10));
}

TEST(DibSurfaceDissolve, EachStepCopiesOnePixelOfEveryCell)
{
    testing_support::CountingWait waits;
    CDibSurface source(20, 12, nullptr, nullptr);  // cells cut at the right and bottom
    Fill(source, 7);
    // x 11 lies in the second cell, so the first cell, which is counted below, can still reach all
    // 64 pixels.
    source.Row(3)[11] = 0;
    CDibSurface target(20, 12, nullptr, nullptr);
    Fill(target, 1);
    std::vector<int> changed;
    // Runs at the pause of each step, when that step's pixels are already in the target.
    waits.onWait = [&] {
        int n = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) n += target.GetPixel(x, y) == 7;
        changed.push_back(n);
    };
    target.DissolveRectTransparentFrom(nullptr, source, POINT{0, 0}, RECT{0, 0, 20, 12}, 5);
    ASSERT_EQ(changed.size(), 64u);
    for (int s = 0; s < 64; ++s) EXPECT_EQ(changed[s], s + 1);
    // Step 1 takes position 23 of each cell: (7, 2).
    EXPECT_EQ(Pixels(target), [&] {
        std::vector<uint8_t> p(20 * 12, 7);
        p[3 * 20 + 11] = 1;
        return p;
    }());
}

TEST(GraphicsManager, StartsWithTheGreyRampAndRegistersTwentySurfaces)
{
    CGraphicsManager manager;
    const PaletteBlock* block = manager.GetCurrentPalette();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->count, 256);
    EXPECT_EQ(block->Colours()[77].rgbGreen, 77);
    EXPECT_EQ(manager.GetGamePalette()->GetEntryCount(), 256);
    EXPECT_EQ(manager.GetGamePalette()->GetEntry(255).peRed, 255);
    EXPECT_EQ(manager.GetGamePalette()->GetEntry(3).peFlags, platform::PC_NOCOLLAPSE);
    EXPECT_TRUE(manager.IsWindows4OrLater());
    EXPECT_FALSE(manager.IsWin32sOn16Bit());

    testing_support::CountingWindow windows[20];
    std::vector<CDibSurface*> surfaces;
    for (auto& w : windows) surfaces.push_back(manager.CreateSurface(8, 8, &w));
    for (CDibSurface* s : surfaces) ASSERT_NE(s, nullptr);
    // A blank surface has the game palette's colours.
    EXPECT_EQ(surfaces[0]->Section().ColorTable()[200].rgbBlue, 200);
    // All 20 slots are taken, so the next request gives null until a surface is deleted below.
    EXPECT_EQ(manager.CreateSurface(8, 8, nullptr), nullptr);

    manager.SetCurrentPalette(0);
    for (const auto& w : windows) {
        EXPECT_EQ(w.notErasing, 1);
        EXPECT_EQ(w.erasing, 0);
        EXPECT_EQ(w.updates, 1);
    }
    EXPECT_EQ(manager.DeleteSurface(surfaces[3]), 1);
    EXPECT_NE(manager.CreateSurface(8, 8, nullptr), nullptr);
    EXPECT_EQ(manager.DeleteSurface(new CDibSurface(4, 4, nullptr, nullptr)), 0);
}

namespace {

// A 4 x 2 8-bit bitmap file whose colour i is (i, 255 - i, 3i) and whose
// pixels read 10 11 12 13 on the top row and 20 21 22 23 below.
const char* WritePicture(const char* name)
{
    std::vector<uint8_t> b;
    auto u16 = [&](unsigned v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    // An info header of 40 bytes with no file header before it. The height is positive, which in a
    // bitmap means that the bottom row is stored first.
    u32(40); u32(4); u32(2); u16(1); u16(8); u32(0); u32(8); u32(0); u32(0); u32(256); u32(0);
    // A colour is stored as blue, green, red and a spare byte. The blue wraps at 256: colour 100
    // has 300 - 256 = 44.
    for (int i = 0; i < 256; ++i) { b.push_back(uint8_t(3 * i)); b.push_back(uint8_t(255 - i)); b.push_back(uint8_t(i)); b.push_back(0); }
    for (int v : {20, 21, 22, 23, 10, 11, 12, 13}) b.push_back(uint8_t(v));  // bottom row first
    std::FILE* f = std::fopen(name, "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    return name;
}

}  // namespace

// Each test in a folder of its own: CTest runs them side by side.
class PictureFiles : public testing::Test {
protected:
    void SetUp() override
    {
        WritePicture("palette_source.bmp");
        // 9002 names a file that is never written, for the tests of a missing picture. The entries
        // are static so that they outlast SetUp.
        static const platform::StringTableEntry entries[] = {{9001, "palette_source.bmp"}, {9002, "missing.bmh"}};
        platform::InstallStringTable(entries, 2);
    }
    void TearDown() override { resources::InstallVg95StringTable(); }

    // Being a member, the folder exists before SetUp writes the picture and goes only after
    // TearDown.
    testing_support::TempFolder m_folder;
};

TEST_F(PictureFiles, PalettesComeFromPicturesAndPaintRefreshesTheMiddleColours)
{
    CGraphicsManager manager;
    CDibSurface surface(4, 2, &manager, nullptr);  // made under the grey ramp
    ASSERT_EQ(manager.LoadPalette(9001, 2, true), 1);
    manager.SetCurrentPalette(2);
    EXPECT_EQ(manager.GetGamePalette()->GetEntry(5).peGreen, 250);

    // The picture's pixels are kept as indexes, its rows turned top-down.
    ASSERT_TRUE(surface.LoadBitmap(9001, true));
    EXPECT_EQ(Pixels(surface), (std::vector<uint8_t>{10, 11, 12, 13, 20, 21, 22, 23}));
    EXPECT_EQ(surface.Section().ColorTable()[5].rgbGreen, 250);

    CDibSurface older(4, 1, &manager, nullptr);
    manager.SetCurrentPalette(0);
    CDibSurface grey(4, 1, &manager, nullptr);
    // The four pixels are 5, 10, 245 and 246, so both ends of the refreshed range are tested from
    // inside and outside.
    Fill(grey, 5);
    grey.Row(0)[1] = 10;
    grey.Row(0)[2] = 245;
    grey.Row(0)[3] = 246;
    manager.LoadPalette(9001, 2, true);
    manager.SetCurrentPalette(2);
    platform::DibSection screen;
    // 32 bits a pixel, so that the painted colours can be read and not just their indexes.
    screen.Create(4, 1, 32);
    platform::CDC dc(&screen);
    grey.Paint(dc, 0, 0, nullptr);
    const auto* out = reinterpret_cast<const uint32_t*>(screen.Row(0));
    EXPECT_EQ(out[0], 0x050505u);  // entries 0-9 keep what they had
    // Colour 10 of the picture is red 10, green 255 - 10 = 245 and blue 3 * 10 = 30, which is
    // 0x0A, 0xF5, 0x1E.
    EXPECT_EQ(out[1], 0x0AF51Eu);  // 10-245 follow the game palette
    EXPECT_EQ(out[2], (245u << 16) | (10u << 8) | (3u * 245 % 256));
    EXPECT_EQ(out[3], 0xF6F6F6u);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
}

TEST_F(PictureFiles, DrawingPicturesAndAMissingOne)
{
    CGraphicsManager manager;
    CDibSurface target(8, 4, &manager, nullptr);
    Fill(target, 99);
    const POINT at{2, 1};
    EXPECT_EQ(target.DrawBitmap(9001, &at, true, true), 1);
    // The 4 x 2 picture covers x 2 to 5 and y 1 to 2, so (5, 2) is its last pixel and (6, 2) the
    // first beyond it.
    EXPECT_EQ(target.GetPixel(2, 1), 10);
    EXPECT_EQ(target.GetPixel(5, 2), 23);
    EXPECT_EQ(target.GetPixel(6, 2), 99);

    EXPECT_EQ(target.DrawBitmap(9002, nullptr, false, true), 0);
    CDibSurface missing(9002, &manager, nullptr, true);
    EXPECT_EQ(missing.Width(), 0);
    target.CopyFrom(missing, nullptr);  // an empty surface draws nothing
    EXPECT_EQ(target.GetPixel(0, 0), 99);
    EXPECT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);  // the same file is named once

    // A palette whose picture is missing is the grey ramp.
    manager.LoadPalette(9002, 3, true);
    manager.SetCurrentPalette(3);
    // Entry 40 of the ramp is 40 in each colour; the written picture's palette would also have red
    // 40, but this slot never had it.
    EXPECT_EQ(manager.GetCurrentPalette()->Colours()[40].rgbRed, 40);
}
