/*
 * Checks drawing by reading back the pixels it leaves in memory. A CDC draws straight into a
 * Canvas's 32-bit section, and the tests look at single pixels or count a colour. Bitmap loading
 * is fed by a packed bitmap built byte by byte and installed as a resource table, then copied to a
 * Canvas to show its colours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/dc.h"
#include "platform/dib_section.h"
#include "platform/gdi_constants.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_types.h"
#include "platform/resources.h"

using namespace platform;

namespace {

// A 32-bit section filled with one colour, read back as 0xRRGGBB.
struct Canvas {
    DibSection section;
    Canvas(int width, int height, uint32_t colour = 0)
    {
        section.Create(width, height, 32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) reinterpret_cast<uint32_t*>(section.Row(y))[x] = colour;
    }
    // Coordinates aren't checked, so they must lie inside the section.
    uint32_t At(int x, int y) const { return reinterpret_cast<const uint32_t*>(section.Row(y))[x]; }
    int Count(uint32_t colour) const
    {
        int n = 0;
        for (int y = 0; y < section.Height(); ++y)
            for (int x = 0; x < section.Width(); ++x) n += At(x, y) == colour;
        return n;
    }
};

// A packed 8-bit bitmap of the given rows (top first), stored bottom-up.
std::vector<uint8_t> PackedBitmap(int width, const std::vector<std::vector<uint8_t>>& rows,
                                  const std::vector<uint32_t>& colours)
{
    std::vector<uint8_t> out;
    // Appends the value low byte first, the order bitmap headers use.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    const int height = static_cast<int>(rows.size());
    // Rows are padded to a multiple of four bytes: a width of 3 gives 6 & ~3 = 4, a width of 5
    // gives 8.
    const int stride = (width + 3) & ~3;
    // The 40-byte header comes first: its own size, the width and a positive height, which marks
    // the rows as bottom-up.
    u32(40), u32(static_cast<uint32_t>(width)), u32(static_cast<uint32_t>(height));
    // Two 16-bit fields: one plane, 8 bits per pixel.
    out.push_back(1), out.push_back(0), out.push_back(8), out.push_back(0);
    u32(0), u32(static_cast<uint32_t>(stride * height)), u32(0), u32(0);
    u32(static_cast<uint32_t>(colours.size())), u32(0);
    // A colour given as 0xRRGGBB lands as blue, green, red, zero, the layout of a colour table
    // entry.
    for (uint32_t c : colours) u32(c);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < stride; ++x) out.push_back(x < width ? rows[static_cast<size_t>(y)][static_cast<size_t>(x)] : 0);
    return out;
}

}  // namespace

TEST(GdiShapes, TheSystemFontsRecordIsItsCell)
{
    LOGFONT record{};
    ASSERT_TRUE(GetSystemFont()->GetLogFont(&record));
    EXPECT_EQ(record.lfHeight, kSystemFontHeight);
    EXPECT_EQ(record.lfWidth, kSystemFontCharWidth);
    // A font that was never created has no record to give.
    EXPECT_FALSE(CFont().GetLogFont(&record));
}

TEST(GdiShapes, AnEllipseHasAOnePixelOutlineAroundItsFillInsideItsRectangle)
{
    Canvas c(20, 14, 0x00FF00);
    CDC dc(&c.section);
    CPen pen(PS_SOLID, 1, RGB(192, 192, 192));
    // RGB() keeps red in the low byte while the canvas reads as 0xRRGGBB, so this blue is expected
    // as 0x000080.
    CBrush brush(RGB(0, 0, 128));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // The right and bottom edges are exclusive: the last column drawn is 17 and the last row 11.
    ASSERT_TRUE(dc.Ellipse(2, 2, 18, 12));
    // The corners of the rectangle stay, the middle is filled, the widest row
    // and column end in the outline exactly at the rectangle's inner edge.
    EXPECT_EQ(c.At(2, 2), 0x00FF00u);
    EXPECT_EQ(c.At(10, 7), 0x000080u);
    EXPECT_EQ(c.At(2, 7), 0xC0C0C0u);
    EXPECT_EQ(c.At(17, 7), 0xC0C0C0u);
    EXPECT_EQ(c.At(18, 7), 0x00FF00u);
    EXPECT_EQ(c.At(10, 2), 0xC0C0C0u);
    EXPECT_EQ(c.At(10, 11), 0xC0C0C0u);
    EXPECT_EQ(c.At(10, 12), 0x00FF00u);
    // Every row inside has outline on both ends and fill between.
    for (int y = 3; y <= 10; ++y) {
        int first = -1, last = -1;
        // Finds the first and last pixel of the row that no longer have the background colour.
        for (int x = 0; x < 20; ++x)
            if (c.At(x, y) != 0x00FF00u) last = x, first = first < 0 ? x : first;
        EXPECT_EQ(c.At(first, y), 0xC0C0C0u) << y;
        EXPECT_EQ(c.At(last, y), 0xC0C0C0u) << y;
        EXPECT_EQ(c.At(10, y), 0x000080u) << y;
    }
    // Without a brush or pen selected: white inside a black outline.
    Canvas d(8, 8, 0x00FF00);
    CDC plain(&d.section);
    plain.Ellipse(0, 0, 8, 8);
    EXPECT_EQ(d.At(4, 4), 0xFFFFFFu);
    EXPECT_EQ(d.At(0, 4), 0u);
}

TEST(GdiShapes, SetPixelWritesOnePixelAndAnswersItsColour)
{
    Canvas c(4, 4);
    CDC dc(&c.section);
    EXPECT_EQ(dc.SetPixel(3, 1, RGB(255, 255, 0)), RGB(255, 255, 0));
    EXPECT_EQ(c.At(3, 1), 0xFFFF00u);
    // One of the 4 x 4 = 16 pixels changed, leaving 15.
    EXPECT_EQ(c.Count(0), 15);
    dc.SetPixel(4, 1, RGB(255, 255, 0));  // outside: nothing
    EXPECT_EQ(c.Count(0), 15);
}

TEST(GdiShapes, ABitmapResourceLoadsTopDownAndCopiesThroughItsColours)
{
    const std::vector<uint8_t> packed = PackedBitmap(3, {{1, 0, 0}, {0, 0, 2}}, {0x000000, 0xFF0000, 0x00FFFF});
    // The whole bitmap takes 40 + 3 * 4 + 2 * 4 = 60 bytes. Entry 78 claims only 50, so it ends
    // inside the colour table.
    const ResourceEntry table[] = {{77, ResourceType::Bitmap, packed.data(), packed.size()},
                                   {78, ResourceType::Bitmap, packed.data(), 50}};
    InstallResources(table, std::size(table));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(77));
    EXPECT_EQ(bitmap.Section()->Width(), 3);
    // Row 0 is the top row although it was stored last, so loading has turned the rows over.
    EXPECT_EQ(bitmap.Section()->Row(0)[0], 1);
    EXPECT_EQ(bitmap.Section()->Row(1)[2], 2);

    Canvas c(6, 6, 0x123456);
    CDC target(&c.section);
    CDC source(bitmap.Section());
    // Source pixel (0, 0) has index 1 and lands at (2, 3) as 0xFF0000; source pixel (2, 1) has
    // index 2 and lands at (4, 4) as 0x00FFFF.
    target.BitBlt(2, 3, 3, 2, &source, 0, 0, SRCCOPY);
    EXPECT_EQ(c.At(2, 3), 0xFF0000u);
    EXPECT_EQ(c.At(4, 4), 0x00FFFFu);
    EXPECT_EQ(c.At(1, 3), 0x123456u);

    // A short or missing one loads nothing.
    EXPECT_FALSE(bitmap.LoadBitmap(78));
    // A failed load also drops the bitmap loaded before it, while the section object itself
    // remains.
    EXPECT_FALSE(bitmap.Section()->IsCreated());
    EXPECT_FALSE(bitmap.LoadBitmap(79));
    // The table and its bytes are locals, so they are uninstalled before they go out of scope.
    InstallResources(nullptr, 0);
}
