/*
 * Draws lines, filled shapes and copied pixels into a DIB section, using the mapping and colour
 * state kept in the context. Shapes and lines go the same way: LPtoDP maps the logical
 * coordinates, ResolveColour turns the COLORREF into plain red, green and blue, and PixelValue
 * turns that into the value stored in the section. From there on PutPixel and FillDeviceRect work
 * in device pixels only and cut their output to DrawableRect. The setters return what they
 * replace, so that a caller can put it back afterwards.
 */
#include "platform/dc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/dib_section.h"
#include "platform/text_layout.h"


namespace platform {

namespace {

// Rectangles that do not meet give a result turned inside out, which IsEmpty recognises:
// {0,0,10,10} with {20,0,30,10} gives {20,0,10,10}, where left is beyond right.
RECT Intersect(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

}  // namespace

// Null selects the default palette, so m_palette is never null and ResolveColour can use it
// untested. Only the pointer is kept: a palette must live as long as it is selected.
const CPalette* CDC::SelectPalette(const CPalette* palette, bool /*forceBackground*/)
{
    const CPalette* previous = m_palette;
    m_palette = palette ? palette : &GetDefaultPalette();
    return previous;
}

int CDC::RealizePalette() { return 0; }

// Null brings back the system font; the text methods use m_font without a test.
CFont* CDC::SelectObject(CFont* font)
{
    CFont* previous = m_font;
    m_font = font ? font : GetSystemFont();
    return previous;
}

// Null is kept as it is, and LineTo and Ellipse then draw in black.
CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pen;
    m_pen = pen;
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* previous = m_brush;
    m_brush = brush;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_textColour;
    m_textColour = colour;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    const COLORREF previous = m_bkColour;
    m_bkColour = colour;
    return previous;
}

int CDC::SetBkMode(int mode)
{
    const int previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

int CDC::SetMapMode(int mode)
{
    const int previous = m_mapMode;
    m_mapMode = mode;
    // Back to one pixel per unit. The origins are not touched and go on shifting the coordinates.
    if (mode == MM_TEXT) m_windowExt = m_viewportExt = SIZE{1, 1};
    return previous;
}

SIZE CDC::SetWindowExt(int cx, int cy)
{
    const SIZE previous = m_windowExt;
    // Zero is refused because ScaleX and ScaleY divide by the window extent, and GetTextExtent by
    // the viewport extent. The returned size is the old one whether or not the new one was taken.
    if (m_mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0) m_windowExt = SIZE{cx, cy};
    return previous;
}

SIZE CDC::SetViewportExt(int cx, int cy)
{
    const SIZE previous = m_viewportExt;
    if (m_mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0) m_viewportExt = SIZE{cx, cy};
    return previous;
}

POINT CDC::SetWindowOrg(int x, int y)
{
    const POINT previous = m_windowOrg;
    m_windowOrg = POINT{x, y};
    return previous;
}

POINT CDC::SetViewportOrg(int x, int y)
{
    const POINT previous = m_viewportOrg;
    m_viewportOrg = POINT{x, y};
    return previous;
}

int CDC::ScaleX(int dx) const
{
    // Worked out in double, so the product cannot overflow an int, and rounded with halves away
    // from zero: with a window extent of 2 and a viewport extent of 3, 5 gives 7.5 and so 8, and
    // -5 gives -8.
    return static_cast<int>(std::lround(static_cast<double>(dx) * m_viewportExt.cx / m_windowExt.cx));
}

int CDC::ScaleY(int dy) const
{
    return static_cast<int>(std::lround(static_cast<double>(dy) * m_viewportExt.cy / m_windowExt.cy));
}

void CDC::LPtoDP(POINT* point) const
{
    // Only the distance from the window origin is scaled; the viewport origin is already in
    // pixels. With window origin 100 and extent 200, viewport origin 10 and extent 400, x = 150
    // becomes 50 * 2 + 10 = 110.
    point->x = ScaleX(point->x - m_windowOrg.x) + m_viewportOrg.x;
    point->y = ScaleY(point->y - m_windowOrg.y) + m_viewportOrg.y;
}

void CDC::LPtoDP(RECT* rect) const
{
    // The corners are mapped, not the width and height, so rectangles that share a logical edge
    // also share the pixel edge, with no gap from rounding.
    POINT a{rect->left, rect->top};
    POINT b{rect->right, rect->bottom};
    LPtoDP(&a);
    LPtoDP(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

// The corners are mapped with the mapping in force now and kept as device pixels, so a later
// change of mapping does not move the clip. Each call can only make it smaller.
void CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    RECT device{left, top, right, bottom};
    LPtoDP(&device);
    m_clip = Intersect(m_clip, device);
}

RECT CDC::DrawableRect() const { return Intersect(m_clip, RECT{0, 0, m_target->Width(), m_target->Height()}); }

COLORREF CDC::ResolveColour(COLORREF colour) const
{
    // A plain colour only loses its top byte. A palette index sits in the low 16 bits, and one
    // beyond the palette's entries reads entry 0.
    if (!IsPaletteIndex(colour)) return colour & 0xFFFFFF;
    const int index = static_cast<int>(colour & 0xFFFF);
    const PALETTEENTRY& entry = m_palette->GetEntry(index < m_palette->GetEntryCount() ? index : 0);
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}

uint32_t CDC::PixelValue(COLORREF rgb) const
{
    // An 8-bit section stores a table index, a 32-bit one 0x00RRGGBB. A COLORREF has red in its
    // lowest byte, so the order turns round: RGB(255, 128, 0) is 0x0080FF and is stored as
    // 0xFF8000.
    if (m_target->BitCount() == 8) return m_target->NearestIndex(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    return (static_cast<uint32_t>(GetRValue(rgb)) << 16) | (static_cast<uint32_t>(GetGValue(rgb)) << 8) |
           static_cast<uint32_t>(GetBValue(rgb));
}

// Takes device pixels and drops those outside the drawable rectangle. The section must exist; the
// callers test that before they draw.
void CDC::PutPixel(int x, int y, uint32_t value)
{
    const RECT bounds = DrawableRect();
    if (x < bounds.left || y < bounds.top || x >= bounds.right || y >= bounds.bottom) return;
    if (m_target->BitCount() == 8) m_target->Row(y)[x] = static_cast<uint8_t>(value);
    else reinterpret_cast<uint32_t*>(m_target->Row(y))[x] = value;
}

void CDC::FillDeviceRect(RECT rect, uint32_t value)
{
    if (!m_target->IsCreated()) return;
    rect = Intersect(rect, DrawableRect());
    // Needed before the fill: a rectangle turned inside out would hand std::fill an end that lies
    // before its start.
    if (IsEmpty(rect)) return;
    for (int y = rect.top; y < rect.bottom; ++y) {
        if (m_target->BitCount() == 8) {
            std::fill(m_target->Row(y) + rect.left, m_target->Row(y) + rect.right, static_cast<uint8_t>(value));
        } else {
            uint32_t* row = reinterpret_cast<uint32_t*>(m_target->Row(y));
            std::fill(row + rect.left, row + rect.right, value);
        }
    }
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    RECT device = rect;
    LPtoDP(&device);
    FillDeviceRect(device, PixelValue(ResolveColour(colour)));
}

void CDC::FillRect(const RECT& rect, const CBrush* brush)
{
    if (brush) FillSolidRect(rect, brush->Colour());
}

// The position is kept in logical units and mapped only when LineTo draws, so a change of mapping
// in between also moves the start of the line.
POINT CDC::MoveTo(int x, int y)
{
    const POINT previous = m_position;
    m_position = POINT{x, y};
    return previous;
}

void CDC::DrawLine(POINT from, POINT to, uint32_t value)
{
    // Bresenham's line, every pixel but the last.
    const int dx = std::abs(to.x - from.x);
    // Kept negative, so that error can hold the sum of both distances and each step adds its own
    // share.
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    while (x != to.x || y != to.y) {
        PutPixel(x, y, value);
        // Taken once so that both tests see the same value; when both hold, the step is diagonal.
        // From (0,0) to (3,1), dx is 3, dy is -1 and error starts at 2; the pixels are (0,0),
        // (1,0) and (2,1), and the loop stops at (3,1) without drawing it.
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

bool CDC::LineTo(int x, int y)
{
    if (!m_target->IsCreated()) return false;
    POINT from = m_position;
    POINT to{x, y};
    LPtoDP(&from);
    LPtoDP(&to);
    DrawLine(from, to, PixelValue(ResolveColour(m_pen ? m_pen->Colour() : RGB(0, 0, 0))));
    // The next line starts on the pixel this one left out, so joined lines draw each joint once.
    m_position = POINT{x, y};
    return true;
}

bool CDC::Polyline(const POINT* points, int count)
{
    if (count < 2) return false;
    // The segments are drawn with MoveTo and LineTo, which move the current position; it is put
    // back at the end, so the caller's own position survives.
    const POINT saved = m_position;
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
    m_position = saved;
    return true;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    if (!m_target->IsCreated()) return static_cast<COLORREF>(-1);
    POINT at{x, y};
    LPtoDP(&at);
    const COLORREF rgb = ResolveColour(colour);
    const uint32_t value = PixelValue(rgb);
    PutPixel(at.x, at.y, value);
    if (m_target->BitCount() != 8) return rgb;
    // On an 8-bit section value is a table index, so the colour reported is the table's nearest
    // one and may differ from the colour asked for.
    const RGBQUAD& entry = m_target->ColorTable()[value];
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

bool CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (!m_target->IsCreated()) return false;
    RECT box{left, top, right, bottom};
    LPtoDP(&box);
    // A negative extent or swapped arguments can turn the box round; the width and height below
    // must come out positive.
    if (box.left > box.right) std::swap(box.left, box.right);
    if (box.top > box.bottom) std::swap(box.top, box.bottom);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width <= 0 || height <= 0) return true;
    // A pixel is inside when its centre is; the outline is every inside pixel
    // next to one outside (left, right, above or below).
    const double a = width / 2.0;
    const double b = height / 2.0;
    auto inside = [&](int x, int y) {
        // Everything beyond the box counts as outside, so inside pixels on the box's rim become
        // outline. In a 4 by 4 box, pixel (0,0) has u = v = -0.75 and a sum of 1.125, so it is
        // outside; (1,0) has 0.0625 + 0.5625 = 0.625 and is inside.
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const double u = (x + 0.5 - a) / a;
        const double v = (y + 0.5 - b) / b;
        return u * u + v * v <= 1.0;
    };
    const uint32_t outline = PixelValue(ResolveColour(m_pen ? m_pen->Colour() : RGB(0, 0, 0)));
    const uint32_t fill = PixelValue(ResolveColour(m_brush ? m_brush->Colour() : RGB(255, 255, 255)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            PutPixel(box.left + x, box.top + y, edge ? outline : fill);
        }
    }
    return true;
}

// Measures in pixels, then applies the inverse of ScaleX and ScaleY: with a window extent of 2
// over a viewport extent of 1, a text 30 pixels wide is 60 units wide. The height is that of one
// line.
SIZE CDC::GetTextExtent(const char* text, int length) const
{
    const int height = m_font->PixelHeight();
    const int width = TextWidth(text, length, height);
    return SIZE{static_cast<int>(std::lround(static_cast<double>(width) * m_windowExt.cx / m_viewportExt.cx)),
                static_cast<int>(std::lround(static_cast<double>(height) * m_windowExt.cy / m_viewportExt.cy))};
}

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    m_font->GetTextMetrics(metrics);
    return true;
}

// Only the target origin is mapped. Width, height and the source position are taken as pixels, so
// the copy is never stretched.
bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, uint32_t rop)
{
    if (rop != SRCCOPY || !source || !m_target->IsCreated() || !source->m_target->IsCreated()) return false;
    POINT origin{x, y};
    LPtoDP(&origin);
    const DibSection& from = *source->m_target;
    // Cut the copy to the source section and the drawable part of the target.
    const RECT bounds = DrawableRect();
    int dx = origin.x, dy = origin.y, sx = sourceX, sy = sourceY, w = width, h = height;
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    // A cut at the left or top moves the source along by the same amount, so the remaining pixels
    // keep their place: dx = -3 with w = 10 and bounds.left = 0 gives sx raised by 3, w = 7 and dx
    // = 0.
    if (dx < bounds.left) { sx += bounds.left - dx; w -= bounds.left - dx; dx = bounds.left; }
    if (dy < bounds.top) { sy += bounds.top - dy; h -= bounds.top - dy; dy = bounds.top; }
    w = std::min({w, from.Width() - sx, bounds.right - dx});
    h = std::min({h, from.Height() - sy, bounds.bottom - dy});
    // A copy that is cut away entirely still counts as done.
    if (w <= 0 || h <= 0) return true;
    // An 8-bit source's colours as the target's 32-bit pixels, looked up once.
    uint32_t colours[256];
    if (from.BitCount() == 8 && m_target->BitCount() == 32) {
        const RGBQUAD* table = from.ColorTable();
        for (int i = 0; i < 256; ++i)
            colours[i] = (static_cast<uint32_t>(table[i].rgbRed) << 16) | (static_cast<uint32_t>(table[i].rgbGreen) << 8)
                         | table[i].rgbBlue;
    }
    for (int row = 0; row < h; ++row) {
        const uint8_t* in = from.Row(sy + row);
        uint8_t* out = m_target->Row(dy + row);
        if (from.BitCount() == 8 && m_target->BitCount() == 8) {
            // Indexes are copied without a look at either colour table, so the picture keeps its
            // colours only when both tables agree.
            std::copy(in + sx, in + sx + w, out + dx);
        } else if (from.BitCount() == 8) {
            uint32_t* out32 = reinterpret_cast<uint32_t*>(out) + dx;
            for (int i = 0; i < w; ++i) out32[i] = colours[in[sx + i]];
        } else if (m_target->BitCount() == 32) {
            const uint32_t* in32 = reinterpret_cast<const uint32_t*>(in) + sx;
            std::copy(in32, in32 + w, reinterpret_cast<uint32_t*>(out) + dx);
        } else {
            const uint32_t* in32 = reinterpret_cast<const uint32_t*>(in) + sx;
            for (int i = 0; i < w; ++i)
                out[dx + i] = m_target->NearestIndex((in32[i] >> 16) & 0xFF, (in32[i] >> 8) & 0xFF, in32[i] & 0xFF);
        }
    }
    return true;
}

}  // namespace platform
