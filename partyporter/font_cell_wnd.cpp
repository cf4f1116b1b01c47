/*
 * Provides a popup whose layout is measured in units of an eighth of the font cell's width and a
 * sixteenth of its height, and the drawing helpers for it. The constructor reads the system font,
 * Create sizes the outer window from that font and the system's frame metrics, and the helpers
 * convert units to pixels as they draw.
 */
#include "partyporter/font_cell_wnd.h"

#include "platform/dc.h"
#include "platform/system_metrics.h"
#include "platform/text_layout.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

// Multiplies before dividing to keep precision: 232 units with a 7 pixel cell give 203 pixels,
// plus the frame on both sides.
SIZE GetFontCellOuterSize(int width, int height, const FontCellFrame& frame)
{
    return SIZE{width * frame.cellWidth / 8 + 2 * (frame.borderWidth + frame.edgeWidth),
                frame.captionHeight + height * frame.cellHeight / 16 + 2 * (frame.borderHeight + frame.edgeHeight)};
}

CFontCellWnd::CFontCellWnd() { GetSystemFont()->GetLogFont(&m_logFont); }

// Opens at the owner's client origin, or at the screen's corner without an owner. UpdateWindow
// paints before this returns, so whatever OnPaint needs must be set beforehand.
BOOL CFontCellWnd::Create(CWnd* owner, int width, int height, const char* caption)
{
    m_pOwner = owner;
    POINT corner{0, 0};
    if (owner) owner->ClientToScreen(&corner);
    const SIZE outer = GetOuterSize(width, height);
    const RECT rect{corner.x, corner.y, corner.x + outer.cx, corner.y + outer.cy};
    if (!CreatePopupEx(caption, WS_POPUP | WS_VISIBLE | WS_CAPTION, rect, owner)) return 0;
    ShowWindow(SW_SHOW);
    UpdateWindow();
    return 1;
}

SIZE CFontCellWnd::GetOuterSize(int width, int height) const
{
    const FontCellFrame frame{m_logFont.lfWidth,
                              m_logFont.lfHeight,
                              GetSystemMetrics(SM_CXBORDER),
                              GetSystemMetrics(SM_CYBORDER),
                              GetSystemMetrics(SM_CXEDGE),
                              GetSystemMetrics(SM_CYEDGE),
                              GetSystemMetrics(SM_CYCAPTION)};
    return GetFontCellOuterSize(width, height, frame);
}

void CFontCellWnd::FrameBox(CDC& dc, COLORREF colour, int x, int y, int w, int h) const
{
    const int left = UnitsToPixelsX(x);
    const int top = UnitsToPixelsY(y);
    const int right = UnitsToPixelsX(x + w);
    const int bottom = UnitsToPixelsY(y + h);
    // The right and bottom of a rectangle are exclusive, so the one-pixel edges lie inside the
    // box.
    dc.FillSolidRect(RECT{left, top, right, top + 1}, colour);
    dc.FillSolidRect(RECT{left, bottom - 1, right, bottom}, colour);
    dc.FillSolidRect(RECT{left, top, left + 1, bottom}, colour);
    dc.FillSolidRect(RECT{right - 1, top, right, bottom}, colour);
}

void CFontCellWnd::FillBox(CDC& dc, COLORREF colour, int x, int y, int w, int h) const
{
    dc.FillSolidRect(RECT{UnitsToPixelsX(x), UnitsToPixelsY(y), UnitsToPixelsX(x + w), UnitsToPixelsY(y + h)}, colour);
}

void CFontCellWnd::DrawLine(CDC& dc, COLORREF colour, int x0, int y0, int x1, int y1) const
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(UnitsToPixelsX(x0), UnitsToPixelsY(y0));
    dc.LineTo(UnitsToPixelsX(x1), UnitsToPixelsY(y1));
    // LineTo leaves out its end point, so that pixel is set separately.
    dc.SetPixel(UnitsToPixelsX(x1), UnitsToPixelsY(y1), colour);
    dc.SelectObject(previous);
}

void CFontCellWnd::DrawLabel(CDC& dc, int x, int y, int right, int bottom, const char* text, BOOL emphasis)
{
    const int previous = dc.SetBkMode(TRANSPARENT);
    RECT rect{UnitsToPixelsX(x), UnitsToPixelsY(y), UnitsToPixelsX(right), UnitsToPixelsY(bottom)};
    dc.DrawText(text, -1, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    // Emphasis draws the text again one pixel to the right; the transparent mode keeps the first
    // copy visible.
    if (emphasis) {
        rect.left += 1;
        rect.right += 1;
        dc.DrawText(text, -1, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    }
    dc.SetBkMode(previous);
}
