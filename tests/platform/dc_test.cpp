/*
 * Draws through device contexts onto small in-memory surfaces and checks the resulting pixels. A
 * test builds a surface, wraps its section in a context, draws, then reads single pixels, counts
 * or bounding boxes back from the section. Colours are turned into the nearest index of the
 * surface's table, so the checks name indexes rather than colours. The context refers to the
 * section, so both have to stay alive while drawing.
 */
#include "platform/dc.h"
#include "platform/dib_section.h"
#include "platform/gdi_objects.h"
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace platform;

namespace {

// An 8-bit section whose colour table is a grey ramp with a few pure colours.
struct Surface {
    DibSection section;
    Surface(int width, int height)
    {
        RGBQUAD colours[256];
        // Grey n sits at index n, so an index can be read as a grey level. Entries 10 and 11 are
        // then replaced, and those two greys are missing.
        for (int i = 0; i < 256; ++i) colours[i] = RGBQUAD{uint8_t(i), uint8_t(i), uint8_t(i), 0};
        // An RGBQUAD holds blue, green, red in that order, the reverse of RGB().
        colours[10] = RGBQUAD{0, 0, 255, 0};  // red
        colours[11] = RGBQUAD{0, 255, 0, 0};  // green
        section.Create(width, height, 8, colours, 256);
    }
    // Does not check its coordinates, and reads one byte for each pixel, so it suits 8-bit
    // sections alone.
    int At(int x, int y) const { return section.Row(y)[x]; }
    int Count(int value) const
    {
        int n = 0;
        for (int y = 0; y < section.Height(); ++y)
            for (int x = 0; x < section.Width(); ++x) n += At(x, y) == value;
        return n;
    }
    // The bounding box of pixels with this value; left > right when none.
    RECT Box(int value) const
    {
        // Starts inside out, so the first match sets all four sides. Right and bottom are the last
        // matching pixels, not one past them as in the rectangles given to the drawing calls.
        RECT box{section.Width(), section.Height(), -1, -1};
        for (int y = 0; y < section.Height(); ++y)
            for (int x = 0; x < section.Width(); ++x)
                if (At(x, y) == value) box = RECT{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        return box;
    }
};

}  // namespace

TEST(DibSection, NearestColourTakesTheClosestAndTheLowestOnATie)
{
    Surface s(4, 4);
    EXPECT_EQ(s.section.NearestIndex(250, 5, 5), 10);
    EXPECT_EQ(s.section.NearestIndex(90, 90, 90), 90);
    // Grey 90 is off by 1, 0 and 1; greys 89 and 91 are off by 1 and 2, so they are farther away.
    EXPECT_EQ(s.section.NearestIndex(91, 90, 89), 90);
    // Black is at 0 only.
    EXPECT_EQ(s.section.NearestIndex(0, 0, 0), 0);
    // Rows are padded to 4 bytes.
    DibSection odd;
    ASSERT_TRUE(odd.Create(5, 2, 8));
    // 5 bytes of pixels are rounded up to 8.
    EXPECT_EQ(odd.Stride(), 8);
    // An empty size is refused, and so is a depth of 16 bits.
    EXPECT_FALSE(odd.Create(0, 2, 8));
    EXPECT_FALSE(odd.Create(4, 4, 16));
}

TEST(CDC, FillsWriteTheNearestIndexAndPaletteIndexesGoThroughTheSelectedPalette)
{
    Surface s(16, 8);
    CDC dc(&s.section);
    dc.FillSolidRect(RECT{-4, -4, 4, 4}, RGB(255, 0, 0));
    // The part left of and above the surface is cut off, leaving 4 x 4 pixels. The right and
    // bottom edges are not filled.
    EXPECT_EQ(s.Count(10), 16);
    EXPECT_EQ(s.At(3, 3), 10);
    EXPECT_EQ(s.At(4, 3), 0);

    // Palette entries hold red, green, blue, so entry 2 is nearly pure green. The brush names it
    // by number: the context looks the colour up in the selected palette, then finds index 11 as
    // the nearest in the surface's own table.
    PALETTEENTRY entries[3] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 250, 0, 0}};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(entries, 3));
    dc.SelectPalette(&palette, true);
    const CBrush brush(PALETTEINDEX(2));
    dc.FillRect(RECT{8, 0, 16, 8}, &brush);
    EXPECT_EQ(s.At(8, 0), 11);
    EXPECT_EQ(s.At(15, 7), 11);
}

TEST(CDC, LinesLeaveOutTheirEndPoint)
{
    Surface s(10, 10);
    CDC dc(&s.section);
    CPen pen(PS_SOLID, 1, RGB(200, 200, 200));
    dc.SelectObject(&pen);
    const POINT diamond[5] = {{5, 1}, {8, 4}, {5, 7}, {2, 4}, {5, 1}};
    dc.Polyline(diamond, 5);
    // Each of the four sides takes 3 steps and leaves out its end, which the next side draws as
    // its start: 4 x 3 = 12 pixels.
    EXPECT_EQ(s.Count(200), 12);
    EXPECT_EQ(s.At(5, 1), 200);
    EXPECT_EQ(s.At(8, 4), 200);
    EXPECT_EQ(s.At(5, 5), 0);

    Surface t(10, 3);
    CDC line(&t.section);
    line.SelectObject(&pen);
    line.MoveTo(0, 1);
    line.LineTo(9, 1);
    EXPECT_EQ(t.Count(200), 9);
    EXPECT_EQ(t.At(9, 1), 0);
}

TEST(CDC, TextIsDrawnInTheNearestIndexWithinItsCells)
{
    Surface s(80, 40);
    CDC dc(&s.section);
    dc.FillSolidRect(RECT{0, 0, 80, 40}, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    CFont font;
    // A height of -14 asks for 14-pixel characters: a Chinese one is 14 wide and a Latin one 7.
    font.CreateFont(-14, "細明體 & 新細明體(TrueType)");
    dc.SelectObject(&font);
    // The grey-then-black shadow of the game's surfaces.
    dc.SetTextColor(RGB(90, 90, 90));
    dc.TextOut(11, 5, "中文", 4);
    dc.SetTextColor(RGB(0, 0, 0));
    // Drawn after the shadow and one pixel to its left, so the ink covers the shadow where they
    // overlap.
    dc.TextOut(10, 5, "中文", 4);
    // Only the background, the shadow and the ink: glyphs are not anti-aliased.
    EXPECT_EQ(s.Count(255) + s.Count(90) + s.Count(0), 80 * 40);
    EXPECT_GT(s.Count(0), 20);
    EXPECT_GT(s.Count(90), 5);
    const RECT ink = s.Box(0);
    EXPECT_GE(ink.left, 10);
    // Two cells of 14 pixels from x = 10 end at pixel 37.
    EXPECT_LE(ink.right, 10 + 28 - 1);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + 14 - 1);
    const RECT shadow = s.Box(90);
    EXPECT_LE(shadow.right, 11 + 28 - 1);
    EXPECT_GE(shadow.left, 11);

    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    EXPECT_EQ(metrics.tmHeight, 14);
    EXPECT_EQ(metrics.tmAveCharWidth, 7);
    // 2 x 14 + 2 x 7 = 42.
    EXPECT_EQ(dc.GetTextExtent("中文ab", 6).cx, 42);
}

TEST(CDC, OpaqueTextFillsItsCellsWithTheBackground)
{
    Surface s(40, 20);
    CDC dc(&s.section);
    dc.SetBkColor(RGB(255, 0, 0));
    dc.SetTextColor(RGB(0, 255, 0));
    dc.TextOut(2, 2, "A", 1);  // the system font: an 8 x 16 cell
    // No background mode was set, so the default is opaque: each of the cell's 128 pixels becomes
    // either background or ink.
    EXPECT_EQ(s.Count(10) + s.Count(11), 8 * 16);
    EXPECT_GT(s.Count(11), 0);
    EXPECT_EQ(s.Box(10).left, 2);
    EXPECT_EQ(s.Box(10).bottom, 17);
}

TEST(CDC, DrawTextCentresAndClipsToItsRectangle)
{
    Surface s(100, 40);
    CDC dc(&s.section);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    RECT rect{10, 0, 90, 40};
    // Single line, centred both ways: 2 cells of 16 in 80 x 40.
    EXPECT_EQ(dc.DrawText("中", 2, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 16);
    const RECT ink = s.Box(255);
    // Horizontally 10 + (80 - 16) / 2 = 42, to 57; vertically (40 - 16) / 2 = 12, to 27.
    EXPECT_GE(ink.left, 42);
    EXPECT_LE(ink.right, 57);
    EXPECT_GE(ink.top, 12);
    EXPECT_LE(ink.bottom, 27);

    // Word-broken text that runs out of its rectangle is cut at its bottom.
    Surface t(40, 40);
    CDC wrap(&t.section);
    wrap.SetBkMode(TRANSPARENT);
    wrap.SetTextColor(RGB(255, 255, 255));
    RECT box{0, 0, 32, 20};
    // Two characters fit in 32 pixels, so six make three lines of 16. The result is the full
    // height of 48, although drawing is cut at 20.
    EXPECT_EQ(wrap.DrawText("中文中文中文", -1, &box, DT_WORDBREAK), 48);
    EXPECT_GT(t.Count(255), 0);
    EXPECT_LT(t.Box(255).bottom, 20);
}

TEST(CDC, AnisotropicMappingScalesCoordinatesButNotTheFont)
{
    Surface s(100, 50);
    CDC dc(&s.section);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(200, 100);
    // 200 logical units span 100 pixels, so the square from 20 to 40 covers pixels 10 to 19 each
    // way.
    dc.SetViewportExt(100, 50);
    dc.FillSolidRect(RECT{20, 20, 40, 40}, RGB(255, 0, 0));
    EXPECT_EQ(s.Count(10), 100);
    EXPECT_EQ(s.Box(10).left, 10);
    EXPECT_EQ(s.Box(10).bottom, 19);
    // A 16-pixel line of text is 32 logical units high.
    RECT rect{0, 0, 200, 100};
    EXPECT_EQ(dc.DrawText("ab", 2, &rect, DT_LEFT), 32);
    // Two 8-pixel characters, reported as 32 logical units.
    EXPECT_EQ(dc.GetTextExtent("ab", 2).cx, 32);
}

TEST(CDC, BitBltCopiesIndexesOrColoursAndIsCut)
{
    Surface from(8, 8);
    from.section.Row(0)[0] = 10;
    from.section.Row(7)[7] = 11;
    CDC source(&from.section);

    Surface to8(8, 8);
    CDC target8(&to8.section);
    // Pixel (x, y) receives source (x + 1, y - 1). Both marked corners fall outside: (0, 0) lands
    // at x = -1 and (7, 7) at y = 8.
    target8.BitBlt(-1, 1, 8, 8, &source, 0, 0, SRCCOPY);
    EXPECT_EQ(to8.At(6, 7), 0);  // source (7, 6)
    EXPECT_EQ(to8.Count(10), 0);  // source column 0 fell off the left
    target8.BitBlt(0, 0, 8, 8, &source, 0, 0, SRCCOPY);
    EXPECT_EQ(to8.At(7, 7), 11);

    DibSection screen;
    ASSERT_TRUE(screen.Create(8, 8, 32));
    CDC window(&screen);
    // The depths differ, so indexes are turned into colours through the source's table instead of
    // being copied.
    window.BitBlt(0, 0, 8, 8, &source, 0, 0, SRCCOPY);
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(screen.Row(0))[0], 0xFF0000u);
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(screen.Row(7))[7], 0x00FF00u);
}

// A paint clipped to its invalid rectangle touches nothing outside it, with
// every kind of drawing, and copies the right source pixels into it.
TEST(CDC, TheClipRectangleCutsFillsPixelsLinesTextAndCopies)
{
    Surface from(16, 16);
    // Neighbouring pixels differ in value, so a copy shifted by one pixel in a row or column shows
    // up.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) from.section.Row(y)[x] = static_cast<uint8_t>(100 + x + y);
    CDC source(&from.section);

    Surface to(16, 16);
    CDC dc(&to.section);
    dc.IntersectClipRect(4, 5, 12, 10);
    dc.IntersectClipRect(2, 6, 11, 20);  // clips narrow one another: 4, 6 to 11, 10
    dc.FillSolidRect(RECT{0, 0, 16, 16}, RGB(255, 0, 0));
    // The common part is 7 wide and 4 high.
    EXPECT_EQ(to.Count(10), 7 * 4);
    EXPECT_TRUE((to.Box(10) == RECT{4, 6, 10, 9}));

    Surface cleared(16, 16);
    // The context still refers to this section, so assigning a blank one wipes the pixels while
    // the clip stays in force.
    to.section = cleared.section;
    // One pixel left of the clip. Were it drawn, the green box checked below would start at x = 3
    // and y = 7.
    dc.SetPixel(3, 7, RGB(0, 255, 0));
    CPen green(0, 1, RGB(0, 255, 0));
    dc.SelectObject(&green);
    dc.MoveTo(0, 8);
    dc.LineTo(16, 8);
    EXPECT_TRUE((to.Box(11) == RECT{4, 8, 10, 8}));
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(255, 0, 0));
    // Two 8 x 16 cells would cover the whole surface, so the edges of the box come from the clip.
    dc.TextOut(0, 0, "WW", 2);
    const RECT text = to.Box(10);
    EXPECT_GE(text.left, 4);
    EXPECT_GE(text.top, 6);
    EXPECT_LE(text.right, 10);

    to.section = cleared.section;
    dc.BitBlt(2, 3, 16, 16, &source, 1, 1, SRCCOPY);
    EXPECT_EQ(to.At(4, 6), 100 + 3 + 4);  // source (3, 4)
    // Source (9, 7): clipping must move the source start along with the destination, or the copy
    // would be shifted.
    EXPECT_EQ(to.At(10, 9), 100 + 9 + 7);
    // These three lie just outside the clip, on its left, right and bottom.
    EXPECT_EQ(to.At(3, 6), 0);
    EXPECT_EQ(to.At(11, 9), 0);
    EXPECT_EQ(to.At(4, 10), 0);
}
