// CFontCellWnd: a captioned popup laid out in units of the system font's
// character cell. A horizontal unit u is u x cell width / 8 pixels, a
// vertical unit v is v x cell height / 16 pixels, so one character is
// 8 x 16 units whatever the font. The drawing helpers take units.
#pragma once

#include "platform/dc.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/popup_wnd.h"
#include "platform/win_types.h"

// What a window's outer size is made of: the font's cell and the frame's
// parts (system metrics), in pixels.
struct FontCellFrame {
    int cellWidth;
    int cellHeight;
    int borderWidth;
    int borderHeight;
    int edgeWidth;
    int edgeHeight;
    int captionHeight;
};

// The outer size of a captioned window whose client area is width x height
// units.
platform::SIZE GetFontCellOuterSize(int width, int height, const FontCellFrame& frame);

class CFontCellWnd : public CPopupWnd {
public:
    CFontCellWnd();

    // Creates the visible captioned popup, owned by owner, with its top-left
    // corner at the top-left corner of the owner's client area and a client
    // area of width x height units, and paints it.
    platform::BOOL Create(CWnd* owner, int width, int height, const char* caption);
    // The outer size for a client area of width x height units, from the
    // system metrics.
    platform::SIZE GetOuterSize(int width, int height) const;

    // Units to pixels.
    int UnitsToPixelsX(int u) const { return u * m_logFont.lfWidth / 8; }
    int UnitsToPixelsY(int v) const { return v * m_logFont.lfHeight / 16; }

protected:
    // A one-pixel frame of the colour around the box (x, y) to (x + w, y + h).
    void FrameBox(platform::CDC& dc, platform::COLORREF colour, int x, int y, int w, int h) const;
    void FillBox(platform::CDC& dc, platform::COLORREF colour, int x, int y, int w, int h) const;
    // A line of the colour, its end pixel included.
    void DrawLine(platform::CDC& dc, platform::COLORREF colour, int x0, int y0, int x1, int y1) const;
    // Text with a transparent background, top-left at (x, y), not clipped;
    // with emphasis drawn a second time one pixel further right.
    virtual void DrawLabel(platform::CDC& dc, int x, int y, int right, int bottom, const char* text,
                           platform::BOOL emphasis);

    CWnd* m_pOwner = nullptr;
    platform::LOGFONT m_logFont{};
    // A layout of rows: the rows' x, the first row's y and the gap between rows.
    int m_nRowX = 0;
    int m_nRowTop = 0;
    int m_nRowGap = 0;
};
