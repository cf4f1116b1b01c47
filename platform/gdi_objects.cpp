/*
 * Creates the drawing layer's fonts, pens, brushes and bitmaps. A font comes down to one height,
 * from which its metrics and record are worked out on request, while a bitmap resource is unpacked
 * into an 8-bit section.
 */
#include "platform/gdi_objects.h"

#include <cstdlib>
#include <cstring>

#include "platform/gdi_constants.h"
#include "platform/packed_bitmap.h"
#include "platform/resources.h"

namespace platform {

bool CFont::CreateFont(int height, const char* /*faceName*/)
{
    // Height 0 takes the system font's 16 pixels, so a created font has a non-zero height;
    // GetLogFont relies on 0 meaning not created.
    if (height == 0) height = kSystemFontHeight;
    m_height = std::abs(height);
    return true;
}

bool CFont::CreatePointFont(int pointSize, const char* faceName)
{
    // Adding 360, half of 720, rounds to the nearest pixel: 100 tenths of a point give 9960 / 720
    // = 13.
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
    // The colour is kept even when another style makes this return false.
    return style == PS_SOLID;
}

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    m_colour = colour;
    return true;
}

bool CBitmap::LoadBitmap(unsigned resourceId)
{
    // The old section goes first, so a failed load doesn't leave the previous picture behind.
    m_section.Delete();
    size_t size = 0;
    const void* bytes = FindResource(resourceId, ResourceType::Bitmap, &size);
    PackedBitmapView bitmap;
    if (!ReadPackedBitmap(bytes, size, &bitmap) || bitmap.bitCount != 8) return false;
    RGBQUAD colours[256];
    std::memcpy(colours, bitmap.colours, static_cast<size_t>(bitmap.colourCount) * 4);
    if (!m_section.Create(bitmap.width, bitmap.height, 8, colours, bitmap.colourCount)) return false;
    // Rows are copied one by one through Row(), as the two bitmaps need not store their rows
    // alike.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(m_section.Row(y), bitmap.Row(y), static_cast<size_t>(bitmap.width));
    return true;
}

}  // namespace platform
