#include "platform/gdi_objects.h"

#include <cstdlib>

#include "platform/gdi_constants.h"

namespace platform {

bool CFont::CreateFont(int height, const char* /*faceName*/)
{
    if (height == 0) height = kSystemFontHeight;
    m_height = std::abs(height);
    return true;
}

bool CFont::CreatePointFont(int pointSize, const char* faceName)
{
    return CreateFont(-(pointSize * kLogPixels + 360) / 720, faceName);
}

void CFont::GetTextMetrics(TEXTMETRIC* metrics) const
{
    metrics->tmHeight = m_height;
    metrics->tmAscent = FontAscent(m_height);
    metrics->tmDescent = FontDescent(m_height);
    metrics->tmInternalLeading = 0;
    metrics->tmExternalLeading = 0;
    metrics->tmAveCharWidth = HalfWidthAdvance(m_height);
    metrics->tmMaxCharWidth = FullWidthAdvance(m_height);
}

CFont* GetSystemFont()
{
    static CFont font = [] {
        CFont f;
        f.CreateFont(kSystemFontHeight, "System");
        return f;
    }();
    return &font;
}

bool CPen::CreatePen(int style, int /*width*/, COLORREF colour)
{
    m_colour = colour;
    return style == PS_SOLID;
}

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    m_colour = colour;
    return true;
}

}  // namespace platform
