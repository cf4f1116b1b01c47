// CWndSizer: the size of a game window from the size of its client area,
// given in pixels or in units of the system font (1/16 of its average
// character width across, 1/32 of its height down), with the caption, the
// borders and, on Windows 4 and later, the 3-D edges (twice for style 1, the
// child windows' frames).
#pragma once

#include "platform/object.h"

class CWndSizer : public CObject {
public:
    CWndSizer() : CWndSizer(0) {}
    explicit CWndSizer(int style);

    // −1 for the caption height or a border means the system metric; a
    // border of the system metric gets the 3-D edge on its side when the
    // caption height isn't 0 (on Windows 4 and later).
    void SetClientSizeInFontUnits(int widthUnits, int heightUnits, int caption, int borderWidth, int borderHeight);
    void SetClientSize(int width, int height, int caption, int borderWidth, int borderHeight);

    // Client rectangle in font units and in pixels; the outer rectangle
    // (left and top always 0). Every field is −1 until a size is set.
    int m_nUnitLeft, m_nUnitTop, m_nUnitWidth, m_nUnitHeight;
    int m_nClientLeft, m_nClientTop, m_nClientWidth, m_nClientHeight;
    int m_nOuterLeft, m_nOuterTop, m_nOuterWidth, m_nOuterHeight;
    int m_nStyle;

private:
    void SetFrame(int caption, int borderWidth, int borderHeight);
};
