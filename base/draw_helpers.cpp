/*
 * Draws labels and gauge bars through a device context and copies numbered cells from picture
 * sheets onto a surface. The label scales its rectangle from the sizer's units to the client area;
 * the gauge paints a background and lays up to two bars over it. The cell functions turn a number
 * into a source rectangle and leave the cutting to the surface's transparent copy.
 */
#include "base/draw_helpers.h"

#include "base/wnd_sizer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "platform/dc.h"
#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/system_metrics.h"

void DrawTextLabel(platform::CDC& dc, const CWndSizer& sizer, const platform::RECT& rect, const char* text,
                   unsigned format, platform::COLORREF textColour, platform::COLORREF backgroundColour, int flags)
{
    // The mode must be set first, as fixed mapping modes ignore the extents. With 624 units over
    // 1248 client pixels, x = 100 lands on pixel 200. Mode and extents stay set in dc on return.
    dc.SetMapMode(platform::MM_ANISOTROPIC);
    dc.SetWindowExt(sizer.m_nUnitWidth, sizer.m_nUnitHeight);
    dc.SetViewportExt(sizer.m_nClientWidth, sizer.m_nClientHeight);
    const CGraphicsManager* manager = CGraphicsManager::Instance();
    const platform::CPalette* oldPalette = manager ? dc.SelectPalette(manager->GetGamePalette(), true) : nullptr;
    if (!(flags & LABEL_NO_BACKGROUND)) {
        const platform::CBrush brush(backgroundColour);
        dc.FillRect(rect, &brush);
    }
    platform::CFont* oldFont = dc.SelectObject(platform::GetSystemFont());
    dc.SetTextColor(textColour);
    const int oldMode = dc.SetBkMode(platform::TRANSPARENT);
    // DrawText may change its rectangle under some formats, so it gets a copy and the line below
    // still uses the original.
    platform::RECT textRect = rect;
    dc.DrawText(text, static_cast<int>(std::strlen(text)), &textRect, format);
    if (flags & LABEL_BOTTOM_LINE) {
        platform::CPen pen(platform::PS_SOLID, 1, platform::GetSysColor(platform::COLOR_WINDOW));
        platform::CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(rect.left, rect.bottom - 1);
        dc.LineTo(rect.right, rect.bottom - 1);
        // The pen must leave dc before it is destroyed at the end of this block.
        dc.SelectObject(oldPen);
    }
    dc.SelectObject(oldFont);
    dc.SetBkMode(oldMode);
    if (oldPalette) dc.SelectPalette(oldPalette, true);
}

namespace {

// A bar of percent from the rectangle's left, kept inside it.
void Bar(platform::CDC& dc, const platform::RECT& rect, int64_t percent, int colour)
{
    // Clamping keeps odd values inside the bar: 35 percent of a width of 200 fills 70, and a
    // negative percent fills nothing.
    percent = std::clamp<int64_t>(percent, 0, 100);
    const int right = rect.left + static_cast<int>((rect.right - rect.left) * percent / 100);
    dc.FillSolidRect(platform::RECT{rect.left, rect.top, right, rect.bottom}, platform::PALETTEINDEX(colour));
}

}  // namespace

// The products are taken in 64 bits: a damaged record may hand any int.
void DrawGaugeBar(platform::CDC& dc, const platform::RECT& rect, int value, int maximum, int mode, int second)
{
    dc.FillSolidRect(rect, platform::PALETTEINDEX(15));
    if (maximum <= 0) return;
    const int64_t p = int64_t{value} * 100 / maximum;
    if (mode <= 1) {
        // The warning threshold is a percentage that falls as maximum grows, down to 18: a maximum
        // of 40 warns at 20 or less (50 percent), one of 200 at 36 or less.
        const int64_t k = std::max<int64_t>(70 - maximum / 2, 18);
        const bool warn = mode == 1 && value <= int64_t{maximum} * k / 100;
        Bar(dc, rect, p, warn ? 11 : 10);
        return;
    }
    if (second > maximum) {
        dc.FillSolidRect(rect, platform::PALETTEINDEX(14));
        return;
    }
    const int64_t q = int64_t{second} * 100 / maximum;
    // The longer bar goes first and the shorter covers its left part, so the difference stays
    // visible: value 30, second 50 of 100 shows colour 10 up to 30 percent and 12 from there to
    // 50.
    if (second > value) {
        Bar(dc, rect, q, 12);
        Bar(dc, rect, p, 10);
    } else {
        Bar(dc, rect, p, 13);
        Bar(dc, rect, q, 10);
    }
}

void BlitIconCell(CDibSurface& target, const CDibSurface& sheet, platform::POINT point, int n, int perRow)
{
    if (perRow <= 0 || n < 0) return;
    // Cells are 32 x 32: n = 13 with 10 per row starts at (96, 32).
    const int left = (n % perRow) * 32;
    const int top = (n / perRow) * 32;
    target.CopyRectTransparentFrom(sheet, point, platform::RECT{left, top, left + 32, top + 32});
}

void BlitCardCell(CDibSurface& target, const CDibSurface& sheet, platform::POINT point, int n, int set, int perRow)
{
    if (perRow <= 0 || n < 0) return;
    const int left = (n % perRow) * 48;
    // A set takes two rows of cells: n = 5, 4 per row, set 1 gives top = (1 + 2) * 64 = 192.
    const int top = (n / perRow + 2 * set) * 64;
    target.CopyRectTransparentFrom(sheet, point, platform::RECT{left, top, left + 48, top + 64});
}

void BlitSmallCardCell(CDibSurface& target, const CDibSurface& sheet, platform::POINT point, int n, int set, int perRow)
{
    if (perRow <= 0 || n < 0) return;
    const int left = (n % perRow) * 16;
    // Here a set's two rows are 40 pixels high: n = 5, 4 per row, set 1 gives top = 20 + 40 = 60.
    const int top = (n / perRow) * 20 + 40 * set;
    target.CopyRectTransparentFrom(sheet, point, platform::RECT{left, top, left + 16, top + 20});
}

void BlitSymbolPicture(CDibSurface& target, const CDibSurface& sheet, platform::POINT point)
{
    target.CopyRectTransparentFrom(sheet, point, platform::RECT{0, 0, 64, 72});
}
