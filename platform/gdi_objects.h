// Fonts, pens, brushes and bitmaps of the drawing layer.
#pragma once

#include "platform/dib_section.h"
#include "platform/gdi_types.h"

namespace platform {

// Text metrics of a font, in pixels.
struct TEXTMETRIC {
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
};

// The logical-font record of a font: its cell height and average character
// width in pixels.
struct LOGFONT {
    int lfHeight;
    int lfWidth;
};

class CFont {
public:
    // A font of a face at a height in pixels: negative for the character
    // height, positive for the cell height (the same in our cell fonts).
    // Every face is drawn with the installed Ming face (gdi_constants.h).
    bool CreateFont(int height, const char* faceName);
    // A font of pointSize tenths of a point at the display's pixels per inch.
    bool CreatePointFont(int pointSize, const char* faceName);
    int PixelHeight() const { return m_height; }
    void GetTextMetrics(TEXTMETRIC* metrics) const;
    // The font's record; 0 for a font not created.
    int GetLogFont(LOGFONT* logFont) const;

private:
    int m_height = 0;
};

// The stock system font (SYSTEM_FONT).
CFont* GetSystemFont();

enum : int { PS_SOLID = 0 };

// Pens are one pixel wide and solid: the only ones the program draws with.
class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
    bool CreatePen(int style, int width, COLORREF colour);
    COLORREF Colour() const { return m_colour; }

private:
    COLORREF m_colour = RGB(0, 0, 0);
};

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    bool CreateSolidBrush(COLORREF colour);
    COLORREF Colour() const { return m_colour; }

private:
    COLORREF m_colour = RGB(255, 255, 255);
};

// A bitmap resource, loaded into an 8-bit section that a device context can
// copy from (CDC over Section(), then BitBlt).
class CBitmap {
public:
    // Loads the bitmap resource (a packed 8-bit bitmap); false when there is
    // none or it is damaged.
    bool LoadBitmap(unsigned resourceId);
    DibSection* Section() { return &m_section; }

private:
    DibSection m_section;
};

}  // namespace platform
