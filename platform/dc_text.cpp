// A device context's text: its glyphs are drawn by Qt (glyph_raster.h), so
// these live in platform, apart from the rest of CDC in platform_core.
#include "platform/dc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/dbcs.h"
#include "platform/geometry.h"
#include "platform/glyph_raster.h"
#include "platform/text_layout.h"

namespace platform {

namespace {

RECT Intersect(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

// Draws the ink only, from x and y in device pixels, and leaves the background to the caller. The
// clip given here works together with the context's own, which PutPixel applies to each pixel.
void CDC::DrawTextRun(int x, int y, const char* text, int length, const RECT& clip, uint32_t value)
{
    const int height = m_font->PixelHeight();
    const RECT bounds = Intersect(clip, RECT{0, 0, m_target->Width(), m_target->Height()});
    for (int i = 0; i < length;) {
        // A lead byte takes its trail byte along, so a pair is drawn as one glyph: the bytes A4 40
        // 41 are a two-byte character and then 'A'.
        const int n = DbcsCharLength(text, i, length);
        const GlyphMask& glyph = GetGlyphMask(height, text + i, n);
        for (int gy = 0; gy < glyph.height; ++gy) {
            const int py = y + gy;
            if (py < bounds.top || py >= bounds.bottom) continue;
            for (int gx = 0; gx < glyph.width; ++gx) {
                const int px = x + gx;
                if (px < bounds.left || px >= bounds.right) continue;
                if (glyph.ink[static_cast<size_t>(gy * glyph.width + gx)]) PutPixel(px, py, value);
            }
        }
        // Advances also past glyphs that were cut away, so the later ones keep their places.
        x += glyph.width;
        i += n;
    }
}

bool CDC::TextOut(int x, int y, const char* text, int length)
{
    if (!m_target->IsCreated()) return false;
    POINT origin{x, y};
    LPtoDP(&origin);
    // The origin is mapped but the font's height is used as pixels, so the mapping moves text
    // without scaling it.
    const int height = m_font->PixelHeight();
    const int width = TextWidth(text, length, height);
    if (m_bkMode == OPAQUE)
        FillDeviceRect(RECT{origin.x, origin.y, origin.x + width, origin.y + height}, PixelValue(ResolveColour(m_bkColour)));
    DrawTextRun(origin.x, origin.y, text, length, RECT{origin.x, origin.y, origin.x + width, origin.y + height},
                PixelValue(ResolveColour(m_textColour)));
    return true;
}

// A negative length means the text ends at its zero byte. The height is returned even when there
// is no section to draw into.
int CDC::DrawText(const char* text, int length, RECT* rect, unsigned format)
{
    if (length < 0) length = static_cast<int>(std::strlen(text));
    RECT device = *rect;
    LPtoDP(&device);
    const int height = m_font->PixelHeight();
    const std::vector<TextLine> lines = BreakTextLines(text, length, height, device.right - device.left, format);
    const int textHeight = static_cast<int>(lines.size()) * height;
    int y = device.top;
    if (format & DT_SINGLELINE) {
        // Vertical placement applies to single-line text only. In a rectangle from 0 to 40 with a
        // 16-pixel font, y becomes (40 - 16) / 2 = 12.
        if (format & DT_VCENTER) y = device.top + (device.bottom - device.top - height) / 2;
        else if (format & DT_BOTTOM) y = device.bottom - height;
    }
    // DT_NOCLIP lifts only the limit of the rectangle; the section's bounds and the context's clip
    // still hold.
    const RECT clip = (format & DT_NOCLIP) ? RECT{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2} : device;
    const uint32_t ink = PixelValue(ResolveColour(m_textColour));
    const uint32_t background = PixelValue(ResolveColour(m_bkColour));
    if (m_target->IsCreated()) {
        for (const TextLine& line : lines) {
            int x = device.left;
            // A line wider than the rectangle starts left of it: 120 pixels centred in 100 start
            // at -10 and lose 10 at each end when clipped.
            if (format & DT_CENTER) x = device.left + (device.right - device.left - line.width) / 2;
            else if (format & DT_RIGHT) x = device.right - line.width;
            if (m_bkMode == OPAQUE) FillDeviceRect(Intersect(RECT{x, y, x + line.width, y + height}, clip), background);
            DrawTextRun(x, y, text + line.start, line.length, clip, ink);
            y += height;
        }
    }
    return static_cast<int>(std::lround(static_cast<double>(textHeight) * m_windowExt.cy / m_viewportExt.cy));
}

}  // namespace platform
