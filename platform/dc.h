// A device context over a DIB section: the drawing state (palette, font, pen,
// brush, text colour, background mode, mapping) and the drawing operations
// the program uses. Coordinates are logical units, mapped to the section's
// pixels by the mapping mode; everything is cut to the section's bounds.
// Colours are written as the nearest entry of an 8-bit section's colour
// table, or as they are into a 32-bit section.
#pragma once

#include <cstdint>

#include "platform/dib_section.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/palette.h"
#include "platform/text_layout.h"

namespace platform {

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { MM_TEXT = 1, MM_ANISOTROPIC = 8 };
enum : uint32_t { SRCCOPY = 0x00CC0020 };

class CDC {
public:
    explicit CDC(DibSection* target) : m_target(target) {}
    DibSection* GetTarget() const { return m_target; }

    // The palette through which PALETTEINDEX colours are read; the previous one.
    const CPalette* SelectPalette(const CPalette* palette, bool forceBackground);
    // The number of system-palette entries changed: none on a display deeper
    // than 8 bits.
    int RealizePalette();

    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    // The brush that fills shapes (none: the stock white brush).
    CBrush* SelectObject(CBrush* brush);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    int SetBkMode(int mode);

    int SetMapMode(int mode);
    SIZE SetWindowExt(int cx, int cy);
    SIZE SetViewportExt(int cx, int cy);
    POINT SetWindowOrg(int x, int y);
    POINT SetViewportOrg(int x, int y);
    void LPtoDP(POINT* point) const;
    void LPtoDP(RECT* rect) const;
    // Narrows the clip rectangle (logical units, right and bottom outside)
    // that every drawing operation is cut to; a window's paint starts clipped
    // to its invalid rectangle.
    void IntersectClipRect(int left, int top, int right, int bottom);

    void FillSolidRect(const RECT& rect, COLORREF colour);
    void FillRect(const RECT& rect, const CBrush* brush);

    // One-pixel lines with the selected pen; the end point is not drawn.
    POINT MoveTo(int x, int y);
    bool LineTo(int x, int y);
    bool Polyline(const POINT* points, int count);
    // One pixel of a colour; the colour it got.
    COLORREF SetPixel(int x, int y, COLORREF colour);
    // The ellipse inscribed in the rectangle (right and bottom outside it):
    // a one-pixel outline with the selected pen around an inside filled with
    // the selected brush.
    bool Ellipse(int left, int top, int right, int bottom);

    // Text with the selected font at its top-left corner.
    bool TextOut(int x, int y, const char* text, int length);
    // Text laid out in a rectangle; the height of the text in logical units.
    int DrawText(const char* text, int length, RECT* rect, unsigned format);
    SIZE GetTextExtent(const char* text, int length) const;
    bool GetTextMetrics(TEXTMETRIC* metrics) const;

    // Copies pixels from another context's section (SRCCOPY): indexes from
    // 8 to 8 bits, colours through the source's colour table to 32 bits.
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, uint32_t rop);

private:
    // The colour a COLORREF stands for, as red, green and blue.
    COLORREF ResolveColour(COLORREF colour) const;
    // The pixel value of a resolved colour in the target section.
    uint32_t PixelValue(COLORREF rgb) const;
    // The pixels drawing may touch: the section cut to the clip rectangle.
    RECT DrawableRect() const;
    void PutPixel(int x, int y, uint32_t value);
    void FillDeviceRect(RECT rect, uint32_t value);
    void DrawLine(POINT from, POINT to, uint32_t value);
    void DrawTextRun(int x, int y, const char* text, int length, const RECT& clip, uint32_t value);
    int ScaleX(int dx) const;
    int ScaleY(int dy) const;

    DibSection* m_target;
    const CPalette* m_palette = &GetDefaultPalette();
    CFont* m_font = GetSystemFont();
    CPen* m_pen = nullptr;  // none: the stock black pen
    CBrush* m_brush = nullptr;  // none: the stock white brush
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    int m_mapMode = MM_TEXT;
    SIZE m_windowExt{1, 1};
    SIZE m_viewportExt{1, 1};
    POINT m_windowOrg{0, 0};
    POINT m_viewportOrg{0, 0};
    POINT m_position{0, 0};
    RECT m_clip{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};  // device pixels
};

}  // namespace platform
