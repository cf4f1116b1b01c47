/*
 * Fills and shows an 8-bit surface and copies rectangles of palette indexes between surfaces.
 * Creating and loading both drop the old bitmap, collect 256 colours from the game palette and
 * build a new section with them; loading then converts the picture row by row. The plain and
 * transparent rectangle copies share one path: the request becomes a Span, is cut to both
 * surfaces, and is copied by rows or as one run where rows touch. Painting without a given palette
 * first refreshes the colour table, because the pixels hold only indexes.
 */
#include "base/dib_surface.h"

#include <algorithm>
#include <cstring>

#include "base/dib.h"
#include "base/graphics_manager.h"
#include "base/memory_block.h"
#include "base/pixel_rows.h"
#include "base/repaint_target.h"
#include "platform/gdi_types.h"

namespace {

const platform::RECT kPictureArea{0, 0, 623, 335};

// A copy of w x h pixels from (sx, sy) to (dx, dy), cut to a source of
// sw x sh and a target of tw x th; false when nothing is left.
struct Span {
    int dx, dy, sx, sy, w, h;
};

// Moving a negative start to 0 moves the other side by the same amount, so pixels keep their
// partners. With dx = -5, sx = -2, w = 10, the source step gives dx = -3, w = 8, and the target
// step then gives sx = 3, dx = 0, w = 5. The far ends are cut last, because they depend on the
// final starts; w or h may end up negative, which counts as nothing left.
bool Cut(Span& s, int sw, int sh, int tw, int th)
{
    if (s.sx < 0) { s.dx -= s.sx; s.w += s.sx; s.sx = 0; }
    if (s.sy < 0) { s.dy -= s.sy; s.h += s.sy; s.sy = 0; }
    if (s.dx < 0) { s.sx -= s.dx; s.w += s.dx; s.dx = 0; }
    if (s.dy < 0) { s.sy -= s.dy; s.h += s.dy; s.dy = 0; }
    s.w = std::min({s.w, sw - s.sx, tw - s.dx});
    s.h = std::min({s.h, sh - s.sy, th - s.dy});
    return s.w > 0 && s.h > 0;
}

// Rows as long as both surfaces' rows lie back to back: the span is then
// copied as one long row.
bool IsOneRun(const CDibSurface& from, const CDibSurface& to, const Span& s)
{
    // The height test comes first so that the second row asked for belongs to the span. Equality
    // means w is the full row step on both sides, without padding: 624 x 336 pixels with rows 624
    // bytes apart become one run of 209664.
    return s.h > 1 && to.Row(s.dy + 1) == to.Row(s.dy) + s.w && from.Row(s.sy + 1) == from.Row(s.sy) + s.w;
}

void CopyOpaque(const CDibSurface& from, CDibSurface& to, Span s)
{
    if (!Cut(s, from.Width(), from.Height(), to.Width(), to.Height())) return;
    if (IsOneRun(from, to, s)) {
        s.w *= s.h;
        s.h = 1;
    }
    // memcpy needs source and target bytes that don't overlap, so this can't shift a picture
    // within its own surface.
    for (int y = 0; y < s.h; ++y) std::memcpy(to.Row(s.dy + y) + s.dx, from.Row(s.sy + y) + s.sx, static_cast<size_t>(s.w));
}

void CopyTransparent(const CDibSurface& from, CDibSurface& to, Span s)
{
    if (!Cut(s, from.Width(), from.Height(), to.Width(), to.Height())) return;
    if (IsOneRun(from, to, s)) {
        s.w *= s.h;
        s.h = 1;
    }
    for (int y = 0; y < s.h; ++y) CopyRowTransparent(to.Row(s.dy + y) + s.dx, from.Row(s.sy + y) + s.sx, s.w);
}

}  // namespace

// m_section is declared before m_dc, so it exists when the context takes its address and is
// destroyed after it.
CDibSurface::CDibSurface() : m_rcClip(kPictureArea), m_dc(&m_section) {}

CDibSurface::CDibSurface(int width, int height, CGraphicsManager* manager, RepaintTarget* owner)
    : m_rcClip(kPictureArea), m_dc(&m_section), m_manager(manager), m_owner(owner)
{
    Create(width, height);
}

CDibSurface::CDibSurface(unsigned source, CGraphicsManager* manager, RepaintTarget* owner, bool sourceIsStringId)
    : m_rcClip(kPictureArea), m_dc(&m_section), m_manager(manager), m_owner(owner)
{
    LoadBitmap(source, sourceIsStringId);
}

CDibSurface::~CDibSurface() = default;

// Manager and owner survive, but the clip rectangle, sprite set and sheet are reset, so callers
// set those after Create or LoadBitmap. The set and sheet are only pointed to: they are forgotten
// here, not freed.
void CDibSurface::Release()
{
    m_section.Delete();
    m_rcClip = kPictureArea;
    m_runLengthSet = nullptr;
    m_runLengthSize = 0;
    m_boxWidth = m_boxHeight = 0;
    m_sheet = nullptr;
    m_frameWidth = m_frameHeight = m_framesPerRow = 0;
}

void CDibSurface::GamePaletteColours(platform::RGBQUAD* colours) const
{
    // A blank bitmap's colours with the game palette over them.
    void* blank = CreateBlankDib(8, 4, 1);
    // A default-constructed surface has no manager and falls back to the shared instance, which
    // may be null too.
    const CGraphicsManager* manager = m_manager ? m_manager : CGraphicsManager::Instance();
    SetDibColorsFromPalette(blank, manager ? manager->GetGamePalette() : nullptr, 0);
    // The colour table directly follows the header; the caller's array must hold 256 entries of 4
    // bytes.
    std::memcpy(colours, static_cast<const uint8_t*>(blank) + sizeof(BITMAPINFOHEADER), 256 * 4);
    FreeBlock(blank);
}

bool CDibSurface::CreateSection(int width, int height, const platform::RGBQUAD* colours)
{
    return m_section.Create(width, height, 8, colours, 256);
}

bool CDibSurface::Create(int width, int height)
{
    Release();
    platform::RGBQUAD colours[256];
    GamePaletteColours(colours);
    return CreateSection(width, height, colours);
}

bool CDibSurface::LoadBitmap(unsigned source, bool sourceIsStringId)
{
    Release();
    void* dib = LoadDibFromSource(source, sourceIsStringId);
    if (!dib) return false;
    const BITMAPINFOHEADER h = *static_cast<const BITMAPINFOHEADER*>(dib);
    platform::RGBQUAD colours[256];
    GamePaletteColours(colours);
    if (!CreateSection(h.biWidth, h.biHeight, colours)) {
        FreeBlock(dib);
        return false;
    }
    // The picture's pixel values are game-palette indexes: its own colours
    // are ignored, except that a picture of more than 8 bits has no indexes
    // and takes the nearest colours.
    const uint8_t* bits = GetDibBits(dib);
    const size_t stride = DibImageBytes(h) / static_cast<size_t>(h.biHeight);
    for (int y = 0; y < h.biHeight; ++y) {
        // The picture is stored bottom row first and the surface top row first: with a height of
        // 10, surface row 0 reads stored row 9.
        const uint8_t* in = bits + static_cast<size_t>(h.biHeight - 1 - y) * stride;
        uint8_t* out = m_section.Row(y);
        for (int x = 0; x < h.biWidth; ++x) {
            switch (h.biBitCount) {
            case 8: out[x] = in[x]; break;
            // The left pixel of a pair is in the high half: byte 0xA3 gives 10, then 3.
            case 4: out[x] = (in[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F; break;
            case 1: out[x] = (in[x / 8] >> (7 - x % 8)) & 1; break;
            // Five bits each of red, green and blue, stretched from 0..31 to 0..255: 16 becomes
            // 131.
            case 16: {
                const unsigned v = in[2 * x] | (in[2 * x + 1] << 8);
                out[x] = m_section.NearestIndex(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
                break;
            }
            // With 24 or 32 bits a pixel takes 3 or 4 bytes, stored blue, green, red, hence the
            // falling offsets.
            default: {
                const int n = h.biBitCount / 8;
                out[x] = m_section.NearestIndex(in[n * x + 2], in[n * x + 1], in[n * x]);
            }
            }
        }
    }
    FreeBlock(dib);
    return true;
}

int CDibSurface::Paint(platform::CDC& dc, int x, int y, const platform::CPalette* palette)
{
    const platform::CPalette* previous = nullptr;
    if (!palette && m_manager) {
        // The table must be current before the blit, which turns indexes into colours through it.
        TakeCurrentColours();
        previous = dc.SelectPalette(m_manager->GetGamePalette(), m_manager->GetPaletteState() != 1);
    }
    // When the caller passes a palette, this realizes the one already selected in dc; the passed
    // one goes in after the blit.
    const int realized = dc.RealizePalette();
    dc.BitBlt(x, y, Width(), Height(), &m_dc, 0, 0, platform::SRCCOPY);
    if (palette) dc.SelectPalette(palette, false);
    else if (previous) dc.SelectPalette(previous, false);
    return realized;
}

void CDibSurface::TakeCurrentColours()
{
    if (!m_manager) return;
    // With 256 entries this sets 236 of them, 10 to 245; a palette of 20 or fewer has no middle
    // and changes nothing.
    if (const PaletteBlock* block = m_manager->GetCurrentPalette())
        if (block->count > 20) m_section.SetDIBColorTable(10, block->count - 20, block->Colours() + 10);
}

void CDibSurface::RepaintOwner()
{
    if (!m_owner) return;
    m_owner->Invalidate(false);
    // Paints at once instead of waiting for the message loop to reach the paint message.
    m_owner->UpdateWindow();
}

int CDibSurface::DrawBitmap(unsigned source, const platform::POINT* point, bool transparent, bool sourceIsStringId)
{
    CDibSurface picture;
    // The work surface must have the manager before loading, so that its colours, and any
    // nearest-colour matches, come from the same palette as this surface's.
    picture.m_manager = m_manager;
    if (!picture.LoadBitmap(source, sourceIsStringId)) return 0;
    const platform::POINT at = point ? *point : platform::POINT{0, 0};
    if (transparent) CopyTransparentFrom(picture, at);
    else CopyFrom(picture, &at);
    return 1;
}

void CDibSurface::CopyTo(CDibSurface& target, platform::POINT point) const
{
    CopyOpaque(*this, target, Span{point.x, point.y, 0, 0, Width(), Height()});
}

void CDibSurface::CopyFrom(const CDibSurface& source, const platform::POINT* point)
{
    const platform::POINT at = point ? *point : platform::POINT{0, 0};
    CopyOpaque(source, *this, Span{at.x, at.y, 0, 0, source.Width(), source.Height()});
}

void CDibSurface::CopyRectFrom(const CDibSurface& source, platform::POINT point, const platform::RECT& rect)
{
    CopyOpaque(source, *this, Span{point.x, point.y, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
}

void CDibSurface::CopyRectCheckeredTo(CDibSurface& target, platform::POINT point, const platform::RECT& rect) const
{
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    // The columns whose source and target pixels both exist.
    const int first = std::max({0, -rect.left, -point.x});
    const int end = std::min({w, Width() - rect.left, target.Width() - point.x});
    if (first >= end) return;
    for (int y = 0; y < h; ++y) {
        const int sy = rect.top + y;
        const int ty = point.y + y;
        if (sy < 0 || sy >= Height() || ty < 0 || ty >= target.Height()) continue;
        // Row y copies the columns x with x = w - 1 - y (mod 2).
        const int phase = ((w - 1 - y) ^ first) & 1;
        // phase is 0 when column first has the parity to copy: w = 32, y = 0, first = 3 gives (31
        // ^ 3) & 1 = 0. Using the uncut w keeps the pattern fixed to the rectangle when its sides
        // are cut.
        CopyRowCheckered(target.Row(ty) + point.x + first, Row(sy) + rect.left + first, end - first, phase);
    }
}

void CDibSurface::CopyTransparentFrom(const CDibSurface& source, platform::POINT point)
{
    CopyTransparent(source, *this, Span{point.x, point.y, 0, 0, source.Width(), source.Height()});
}

void CDibSurface::CopyRectTransparentFrom(const CDibSurface& source, platform::POINT point, const platform::RECT& rect)
{
    CopyTransparent(source, *this, Span{point.x, point.y, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
}

// Each target pixel takes the top left source pixel of its block: with blockSize 4, column 6 reads
// column 4. Positions are tested one by one, since cutting the rectangle first would shift the
// block grid. Both loops include the rect's right and bottom edges.
void CDibSurface::MosaicRectFrom(const CDibSurface& source, platform::POINT point, const platform::RECT& rect, int blockSize)
{
    if (blockSize < 1) return;
    for (int i = 0; i <= rect.bottom - rect.top; ++i) {
        const int ty = point.y + i;
        const int sy = rect.top + blockSize * (i / blockSize);
        if (ty < 0 || ty >= Height() || sy < 0 || sy >= source.Height()) continue;
        for (int j = 0; j <= rect.right - rect.left; ++j) {
            const int tx = point.x + j;
            const int sx = rect.left + blockSize * (j / blockSize);
            if (tx < 0 || tx >= Width() || sx < 0 || sx >= source.Width()) continue;
            Row(ty)[tx] = source.Row(sy)[sx];
        }
    }
}

void CDibSurface::CopyTileFrom(const CDibSurface& sheet, platform::POINT point, int tile)
{
    // Tiles are 4 x 4 pixels, numbered along the rows: on a sheet 64 wide, tile 18 starts at (8,
    // 4). An empty sheet gives perRow 0 and must stop before the division.
    const int perRow = sheet.Width() / 4;
    if (perRow <= 0 || tile < 0) return;
    CopyOpaque(sheet, *this, Span{point.x, point.y, (tile % perRow) * 4, (tile / perRow) * 4, 4, 4});
}
