#include "platform/gdi_objects.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/gdi_constants.h"
#include "platform/resources.h"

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

int CFont::GetLogFont(LOGFONT* logFont) const
{
    if (m_height == 0) return 0;
    logFont->lfHeight = m_height;
    logFont->lfWidth = HalfWidthAdvance(m_height);
    return 1;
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

bool CBitmap::LoadBitmap(unsigned resourceId)
{
    m_section.Delete();
    size_t size = 0;
    const auto* bytes = static_cast<const uint8_t*>(FindResource(resourceId, ResourceType::Bitmap, &size));
    if (!bytes || size < 40) return false;
    auto read32 = [bytes](size_t at) {
        int32_t v;
        std::memcpy(&v, bytes + at, 4);
        return v;
    };
    const int headerSize = read32(0);
    const int width = read32(4);
    const int rawHeight = read32(8);
    const int bitCount = bytes[14] | (bytes[15] << 8);
    if (headerSize < 40 || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || bitCount != 8) return false;
    const int height = std::abs(rawHeight);
    int colourCount = read32(32);
    if (colourCount <= 0 || colourCount > 256) colourCount = 256;
    const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    const size_t coloursAt = static_cast<size_t>(headerSize);
    const size_t pixelsAt = coloursAt + static_cast<size_t>(colourCount) * 4;
    if (pixelsAt > size || (size - pixelsAt) / stride < static_cast<size_t>(height)) return false;
    RGBQUAD colours[256];
    std::memcpy(colours, bytes + coloursAt, static_cast<size_t>(colourCount) * 4);
    if (!m_section.Create(width, height, 8, colours, colourCount)) return false;
    // Packed rows run bottom-up unless the height is negative.
    for (int y = 0; y < height; ++y) {
        const int from = rawHeight < 0 ? y : height - 1 - y;
        std::memcpy(m_section.Row(y), bytes + pixelsAt + stride * static_cast<size_t>(from), static_cast<size_t>(width));
    }
    return true;
}

}  // namespace platform
