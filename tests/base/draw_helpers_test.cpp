#include "base/draw_helpers.h"
#include "base/wnd_sizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/system_info.h"
#include "platform/dc.h"
#include "platform/dib_section.h"
#include "platform/geometry.h"
#include "platform/palette.h"
#include "platform/text_layout.h"

using platform::POINT;
using platform::RECT;

namespace {

// An 8-bit section whose colour table is a grey ramp except for the gauge
// colours 10-15, each a distinct pure colour, as a game palette has them.
struct GaugeSurface {
    platform::DibSection section;
    platform::CPalette palette;
    GaugeSurface()
    {
        platform::RGBQUAD colours[256];
        platform::PALETTEENTRY entries[256];
        for (int i = 0; i < 256; ++i) colours[i] = platform::RGBQUAD{uint8_t(i), uint8_t(i), uint8_t(i), 0};
        const platform::RGBQUAD gauge[6] = {{0, 200, 0, 0}, {0, 0, 200, 0}, {200, 0, 0, 0}, {200, 200, 0, 0}, {0, 200, 200, 0}, {200, 0, 200, 0}};
        for (int i = 0; i < 6; ++i) colours[10 + i] = gauge[i];
        for (int i = 0; i < 256; ++i) entries[i] = platform::PALETTEENTRY{colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue, 0};
        section.Create(100, 1, 8, colours, 256);
        palette.CreatePalette(entries, 256);
    }
    // The colour index at each tenth of the bar.
    std::vector<int> Tenths() const
    {
        std::vector<int> out;
        for (int x = 5; x < 100; x += 10) out.push_back(section.Row(0)[x]);
        return out;
    }
    std::vector<int> Draw(int value, int maximum, int mode, int second)
    {
        platform::CDC dc(&section);
        dc.SelectPalette(&palette, true);
        DrawGaugeBar(dc, RECT{0, 0, 100, 1}, value, maximum, mode, second);
        return Tenths();
    }
};

std::vector<int> Bar(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> out;
    for (auto [count, colour] : runs) out.insert(out.end(), static_cast<size_t>(count), colour);
    return out;
}

}  // namespace

TEST(DrawGaugeBar, ModesAndTheWarningThreshold)
{
    GaugeSurface g;
    // Half of a maximum of 40 warns; one more doesn't.
    EXPECT_EQ(g.Draw(20, 40, 1, 0), Bar({{5, 11}, {5, 15}}));
    EXPECT_EQ(g.Draw(21, 40, 1, 0), Bar({{5, 10}, {5, 15}}));
    EXPECT_EQ(g.Draw(20, 40, 0, 0), Bar({{5, 10}, {5, 15}}));
    // From a maximum of 104 on the threshold is 18 %.
    EXPECT_EQ(g.Draw(18, 100, 1, 0)[0], 11);
    EXPECT_EQ(g.Draw(21, 120, 1, 0)[0], 11);
    EXPECT_EQ(g.Draw(22, 120, 1, 0)[0], 10);
    // A limit above the value: the limit's bar under the value's.
    EXPECT_EQ(g.Draw(30, 100, 2, 70), Bar({{3, 10}, {4, 12}, {3, 15}}));
    // At or below the value: the value's bar under the limit's.
    EXPECT_EQ(g.Draw(70, 100, 2, 30), Bar({{3, 10}, {4, 13}, {3, 15}}));
    EXPECT_EQ(g.Draw(70, 100, 2, 101), Bar({{10, 14}}));
    // Values out of range stay inside the rectangle; a maximum of 0 is empty.
    EXPECT_EQ(g.Draw(300, 100, 0, 0), Bar({{10, 10}}));
    EXPECT_EQ(g.Draw(-5, 100, 0, 0), Bar({{10, 15}}));
    EXPECT_EQ(g.Draw(5, 0, 1, 0), Bar({{10, 15}}));
    // Whatever a damaged record hands over, at the integer limits.
    EXPECT_EQ(g.Draw(INT_MIN, 100, 0, 0), Bar({{10, 15}}));
    EXPECT_EQ(g.Draw(INT_MAX, 100, 0, 0), Bar({{10, 10}}));
    EXPECT_EQ(g.Draw(INT_MAX, INT_MAX, 1, 0), Bar({{10, 10}}));
    EXPECT_EQ(g.Draw(INT_MAX / 2, INT_MAX, 1, 0), Bar({{5, 10}, {5, 15}}));
    EXPECT_EQ(g.Draw(INT_MIN, INT_MAX, 1, 0), Bar({{10, 15}}));
    EXPECT_EQ(g.Draw(INT_MAX, 1, 2, INT_MIN), Bar({{10, 13}}));
    EXPECT_EQ(g.Draw(INT_MIN, 100, 2, 100), Bar({{10, 12}}));
}

TEST(DrawTextLabel, FontUnitsBackgroundAndBottomLine)
{
    CGraphicsManager manager;  // the grey ramp: RGB colours find their grey
    platform::DibSection section;
    platform::RGBQUAD colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = platform::RGBQUAD{uint8_t(i), uint8_t(i), uint8_t(i), 0};
    section.Create(200, 64, 8, colours, 256);
    platform::CDC dc(&section);
    // 400 x 128 font units over 200 x 64 pixels: the rectangle {16, 16, 384, 112}
    // is {8, 8, 192, 56} in pixels.
    CWndSizer sizer;
    sizer.SetClientSizeInFontUnits(400, 128, 0, 0, 0);  // 200 x 64 pixels of the 8 x 16 system font
    DrawTextLabel(dc, sizer, RECT{16, 16, 384, 112}, "中文 text", platform::DT_WORDBREAK, platform::PALETTEINDEX(0),
                  platform::RGB(128, 128, 128), LABEL_BOTTOM_LINE);
    auto at = [&](int x, int y) { return section.Row(y)[x]; };
    EXPECT_EQ(at(7, 8), 0);
    EXPECT_EQ(at(191, 54), 128);
    EXPECT_EQ(at(192, 54), 0);
    // The window colour along the bottom row: logical 111 is pixel 55.5, rounded on.
    EXPECT_EQ(at(8, 56), 255);
    EXPECT_EQ(at(191, 56), 255);
    EXPECT_EQ(at(192, 56), 0);
    int ink = 0;
    for (int y = 8; y < 8 + 16; ++y)
        for (int x = 8; x < 8 + 72; ++x) ink += at(x, y) == 0;
    EXPECT_GT(ink, 20);

    // Flag 2: no background.
    platform::DibSection clean;
    clean.Create(200, 64, 8, colours, 256);
    platform::CDC cleanDc(&clean);
    DrawTextLabel(cleanDc, sizer, RECT{16, 16, 384, 112}, "", platform::DT_LEFT, platform::PALETTEINDEX(0),
                  platform::RGB(128, 128, 128), LABEL_NO_BACKGROUND);
    EXPECT_EQ(clean.Row(30)[100], 0);
}

TEST(CellBlits, CellsOfEachSheetKind)
{
    CDibSurface sheet(480, 256, nullptr, nullptr);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 480; ++x) sheet.Row(y)[x] = static_cast<uint8_t>(1 + (x / 16 + 30 * (y / 20)) % 250);
    struct Case {
        const char* name;
        int sourceX, sourceY;  // the cell's top-left in the sheet
        int width, height;
        void (*blit)(CDibSurface&, const CDibSurface&);
    };
    const Case cases[] = {
        {"icon 11 of 8 per row", 96, 32, 32, 32, [](CDibSurface& t, const CDibSurface& s) { BlitIconCell(t, s, POINT{0, 0}, 11, 8); }},
        {"card 12 of 10 per row, set 1", 96, 192, 48, 64, [](CDibSurface& t, const CDibSurface& s) { BlitCardCell(t, s, POINT{0, 0}, 12, 1, 10); }},
        {"small card 10 of 9 per row, set 1", 16, 60, 16, 20, [](CDibSurface& t, const CDibSurface& s) { BlitSmallCardCell(t, s, POINT{0, 0}, 10, 1, 9); }},
        {"symbol", 0, 0, 64, 72, [](CDibSurface& t, const CDibSurface& s) { BlitSymbolPicture(t, s, POINT{0, 0}); }},
    };
    for (const Case& c : cases) {
        CDibSurface target(80, 80, nullptr, nullptr);
        c.blit(target, sheet);
        EXPECT_EQ(target.GetPixel(0, 0), sheet.GetPixel(c.sourceX, c.sourceY)) << c.name;
        EXPECT_EQ(target.GetPixel(c.width - 1, c.height - 1), sheet.GetPixel(c.sourceX + c.width - 1, c.sourceY + c.height - 1)) << c.name;
        EXPECT_EQ(target.GetPixel(c.width, c.height - 1), 0) << c.name;
        EXPECT_EQ(target.GetPixel(c.width - 1, c.height), 0) << c.name;
    }
    // Index 0 of the sheet is transparent.
    sheet.Row(32)[96] = 0;
    CDibSurface target(32, 32, nullptr, nullptr);
    target.FillRect(RECT{0, 0, 31, 31}, 77);
    BlitIconCell(target, sheet, POINT{0, 0}, 11, 8);
    EXPECT_EQ(target.GetPixel(0, 0), 77);
}

TEST(SystemInfo, AWindows95LikeSystem)
{
    CSystemInfo info;
    EXPECT_EQ(info.m_isWindowsNT, 0);
    EXPECT_EQ(info.m_isWin32s, 0);
    EXPECT_EQ(info.m_majorVersion, 4u);
    EXPECT_EQ(info.m_versionInfo.dwOSVersionInfoSize, 148u);
    EXPECT_EQ(info.m_languageId, 0x0C04);
    EXPECT_EQ(info.m_windowsFolder.Right(1), "\\");
    EXPECT_EQ(WithTrailingBackslash("C:\\WINDOWS"), "C:\\WINDOWS\\");
    EXPECT_EQ(WithTrailingBackslash("C:\\"), "C:\\");
}
