/*
 * Works out a window's outer size from its client size. Both public setters fill the client size
 * in pixels and in font units, then call SetFrame, which adds caption, borders and edges and so
 * depends on the client size being set first.
 */
#include "base/wnd_sizer.h"

#include "base/graphics_manager.h"
#include "platform/gdi_objects.h"
#include "platform/system_metrics.h"

using namespace platform;

namespace {

// The system font's average character width and height.
void SystemFontCell(int& width, int& height)
{
    TEXTMETRIC metrics;
    GetSystemFont()->GetTextMetrics(&metrics);
    width = metrics.tmAveCharWidth;
    height = metrics.tmHeight;
}

// Without a graphics manager the answer is yes, so the edges are counted.
bool IsWindows4OrLater()
{
    const CGraphicsManager* graphics = CGraphicsManager::Instance();
    return graphics ? graphics->IsWindows4OrLater() : true;
}

}  // namespace

CWndSizer::CWndSizer(int style)
    : m_nUnitLeft(-1), m_nUnitTop(-1), m_nUnitWidth(-1), m_nUnitHeight(-1),
      m_nClientLeft(-1), m_nClientTop(-1), m_nClientWidth(-1), m_nClientHeight(-1),
      m_nOuterLeft(-1), m_nOuterTop(-1), m_nOuterWidth(-1), m_nOuterHeight(-1), m_nStyle(style)
{
}

void CWndSizer::SetFrame(int caption, int borderWidth, int borderHeight)
{
    // Resolved before the borders, whose edges depend on whether the caption is 0.
    if (caption == -1) caption = GetSystemMetrics(SM_CYCAPTION);
    const int edges = m_nStyle == 1 ? 2 : 1;
    int edgeWidth = 0;
    int edgeHeight = 0;
    if (borderWidth == -1) {
        borderWidth = GetSystemMetrics(SM_CXBORDER);
        if (IsWindows4OrLater() && caption != 0) edgeWidth = edges * GetSystemMetrics(SM_CXEDGE);
    }
    if (borderHeight == -1) {
        borderHeight = GetSystemMetrics(SM_CYBORDER);
        if (IsWindows4OrLater() && caption != 0) edgeHeight = edges * GetSystemMetrics(SM_CYEDGE);
    }
    m_nUnitLeft = m_nUnitTop = m_nClientLeft = m_nClientTop = m_nOuterLeft = m_nOuterTop = 0;
    // With a client of 640 by 480, caption 18, borders of 1 and edges of 2, style 0 gives 646 by
    // 504 and style 1, with doubled edges, 650 by 508.
    m_nOuterWidth = m_nClientWidth + 2 * (borderWidth + edgeWidth);
    m_nOuterHeight = caption + 2 * (borderHeight + edgeHeight) + m_nClientHeight;
}

void CWndSizer::SetClientSizeInFontUnits(int widthUnits, int heightUnits, int caption, int borderWidth, int borderHeight)
{
    int charWidth = 0;
    int charHeight = 0;
    SystemFontCell(charWidth, charHeight);
    m_nUnitWidth = widthUnits;
    m_nUnitHeight = heightUnits;
    // For a character 8 pixels wide, 40 units give 8 * 40 / 16 = 20 pixels; fractions are dropped.
    m_nClientWidth = charWidth * widthUnits / 16;
    m_nClientHeight = charHeight * heightUnits / 32;
    SetFrame(caption, borderWidth, borderHeight);
}

void CWndSizer::SetClientSize(int width, int height, int caption, int borderWidth, int borderHeight)
{
    int charWidth = 0;
    int charHeight = 0;
    SystemFontCell(charWidth, charHeight);
    m_nClientWidth = width;
    m_nClientHeight = height;
    // Dividing first counts whole characters: 100 pixels at 8 each are 12 characters, or 192
    // units.
    m_nUnitWidth = width / charWidth * 16;
    m_nUnitHeight = height / charHeight * 32;
    SetFrame(caption, borderWidth, borderHeight);
}
