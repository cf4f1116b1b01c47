// The sprite and effect blitters of CDibSurface: run-length sprite sets,
// keyed pictures, sheet frames with their effects, fills and pixel reads.
// Everything but the picture draw is limited by the clip rectangle (edges
// inclusive), which is itself kept inside the surface; sprite data and sheets
// are read only within their bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "base/pixel_rows.h"
#include "platform/geometry.h"

namespace {

// The clip rectangle cut to the surface, edges inclusive.
struct Clip {
    int left, top, right, bottom;
};

// The surface's last column is width - 1, so a clip right edge of 623 on a surface 320 wide
// becomes 319. An empty surface gives right = -1, left of any left edge.
Clip ClipOf(const platform::RECT& r, int width, int height)
{
    return Clip{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width - 1), std::min(r.bottom, height - 1)};
}

// Reads the low byte first, one byte at a time, so p needs no alignment. The top byte is made
// unsigned before the shift, which could otherwise reach the sign bit.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// Moves the span + 1 values from..from + span to a range starting at to, and leaves other values
// alone: from 48, span 15, to 96 turns 50 into 98.
inline uint8_t Remap(uint8_t s, int from, int span, int to)
{
    return (s >= from && s <= from + span) ? static_cast<uint8_t>(to + (s - from)) : s;
}

// Moves an index toward the end of its ramp: ramps are 8 long in 32..95 and 16 long in 96..191.
// Target 34 at level 4 gains (8 - 2) * 4 / 8 = 3 and becomes 37. Levels 0 to 7 can't leave the
// ramp, and level 0 changes nothing.
inline uint8_t Shade(uint8_t target, int level)
{
    if (target >= 32 && target < 96) return static_cast<uint8_t>(target + (8 - target % 8) * level / 8);
    if (target >= 96 && target < 192) return static_cast<uint8_t>(target + (16 - target % 16) * level / 8);
    return target;
}

}  // namespace

// Keeps only the pointer, so the data must outlive the draws that use it. Null data leaves no set,
// and draws then do nothing.
void CDibSurface::SetRunLengthSet(const void* data, size_t size, int boxWidth, int boxHeight)
{
    m_runLengthSet = static_cast<const uint8_t*>(data);
    m_runLengthSize = data ? size : 0;
    m_boxWidth = boxWidth;
    m_boxHeight = boxHeight;
}

void CDibSurface::DrawRunLengthSprite(int frame, int x, int y) { DrawRunLength(frame, x, y, false); }

void CDibSurface::DrawRunLengthSpriteCheckered(int frame, int x, int y) { DrawRunLength(frame, x, y, true); }

// The set opens with one 4-byte offset per frame, counted from the set's start. A frame holds its
// first line and its row count, then for each row a start column, a pixel count, a flag and the
// pixels. Every read is preceded by a check of the bytes left, so a short set ends the draw early.
void CDibSurface::DrawRunLength(int frame, int x, int y, bool checkered)
{
    if (!m_runLengthSet || frame < 0 || !m_section.IsCreated()) return;
    const size_t tableEnd = (static_cast<size_t>(frame) + 1) * 4;
    if (tableEnd > m_runLengthSize) return;
    const size_t offset = ReadU32(m_runLengthSet + tableEnd - 4);
    // An offset past the data is pulled back to its end, where the length test below stops the
    // draw.
    const uint8_t* p = m_runLengthSet + std::min(offset, m_runLengthSize);
    const uint8_t* const end = m_runLengthSet + m_runLengthSize;

    const Clip c = ClipOf(m_rcClip, Width(), Height());
    if (x + m_boxWidth < c.left || y + m_boxHeight < c.top || x > c.right || y > c.bottom) return;
    // A first byte of 255 marks an empty frame, which needs no second byte.
    if (end - p < 1 || p[0] == 255 || end - p < 2) return;
    const int topRow = p[0];
    const int rowCount = p[1];
    p += 2;
    // The cuts are measured inside the frame box: x = -5 with a clip left of 0 cuts 5 columns.
    // endColumn and endLine are exclusive.
    const int cutLeft = std::max(0, c.left - x);
    const int cutTop = std::max(0, c.top - y);
    const int cutRight = std::max(0, x + m_boxWidth - 1 - c.right);
    const int cutBottom = std::max(0, y + m_boxHeight - 1 - c.bottom);
    const int firstColumn = cutLeft;
    const int endColumn = m_boxWidth - cutRight;
    const int endLine = m_boxHeight - cutBottom;
    // The checker's row counter starts at the first visible line and advances only with rows
    // drawn, so empty rows don't flip the pattern.
    int k = std::max(topRow, cutTop);

    for (int i = 0; i < rowCount; ++i) {
        if (end - p < 3) return;
        const int rowX = p[0];
        const int count = p[1];
        const bool opaque = p[2] == 0;
        p += 3;
        // An empty row has just its three header bytes, with no pixels to step over.
        if (rowX == 255) continue;
        if (end - p < count) return;
        const uint8_t* pixels = p;
        // Must come before the line test: rows are found only by walking, so a cut row's pixels
        // are stepped over too.
        p += count;
        const int line = topRow + i;
        if (line < cutTop || line >= endLine) continue;
        // Indexes into this row's pixels: with rowX = 10, count = 20 and visible columns 16 to 23,
        // pixels 6 to 13 are drawn.
        const int from = std::max(firstColumn - rowX, 0);
        const int to = std::min(endColumn - rowX, count);
        if (from >= to) continue;
        uint8_t* out = Row(y + line) + x + rowX;
        if (checkered) {
            for (int j = from; j < to; ++j)
                if (pixels[j] != 0 && ((rowX + j + k) & 1)) out[j] = pixels[j];
            ++k;
        } else if (opaque) {
            // Flag 0 rows are copied without a zero test, so index 0 would be written as well.
            std::copy(pixels + from, pixels + to, out + from);
        } else {
            CopyRowTransparent(out + from, pixels + from, to - from);
        }
    }
}

// A result of 1 means that the picture was loaded; DrawDib may still draw nothing, for example
// when it isn't 8-bit.
int CDibSurface::DrawBitmapKeyed(int x, int y, unsigned source, int key, bool sourceIsStringId)
{
    void* dib = LoadDibFromSource(source, sourceIsStringId);
    if (!dib) return 0;
    DrawDib(x, y, dib, key);
    FreeBlock(dib);
    return 1;
}

// Cuts to the surface alone and ignores m_rcClip. Pixel values are taken as indexes of this
// surface, without matching colours.
void CDibSurface::DrawDib(int x, int y, const void* dib, int key)
{
    if (!dib || !m_section.IsCreated()) return;
    const auto& h = *static_cast<const BITMAPINFOHEADER*>(dib);
    if (h.biBitCount != 8 || h.biWidth <= 0 || h.biHeight <= 0) return;
    const int width = h.biWidth;
    const int height = h.biHeight;
    // Stored rows are padded to a multiple of 4 bytes: a width of 30 takes 32.
    const size_t stride = static_cast<size_t>((width + 3) & ~3);
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(width, Width() - x);
    const int bottom = std::min(height, Height() - y);
    if (left >= right || top >= bottom) return;
    const uint8_t* bits = GetDibBits(dib);
    const uint8_t keyByte = static_cast<uint8_t>(key);
    for (int row = top; row < bottom; ++row) {
        const uint8_t* in = bits + static_cast<size_t>(height - 1 - row) * stride;
        uint8_t* out = Row(y + row) + x;
        // -1 means no key, tested on the whole int because its low byte, 255, is itself a valid
        // key.
        if (key == -1)
            std::copy(in + left, in + right, out + left);
        else
            CopyRowKeyed(out + left, in + left, right - left, keyByte);
    }
}

void CDibSurface::ClearClipRect()
{
    FillRect(m_rcClip, 0);
}

void CDibSurface::FillRect(const platform::RECT& rect, int colour)
{
    if (!m_section.IsCreated()) return;
    const Clip c = ClipOf(m_rcClip, Width(), Height());
    const int left = std::max(rect.left, c.left);
    const int top = std::max(rect.top, c.top);
    const int right = std::min(rect.right, c.right);
    const int bottom = std::min(rect.bottom, c.bottom);
    if (left > right || top > bottom) return;
    // Both edges belong to the rectangle, hence the + 1 for std::fill's exclusive end: left =
    // right = 10 fills one column.
    for (int yy = top; yy <= bottom; ++yy) std::fill(Row(yy) + left, Row(yy) + right + 1, static_cast<uint8_t>(colour));
}

int CDibSurface::GetPixel(int x, int y) const
{
    // -1 can't be confused with a pixel, which is 0 to 255.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
    return Row(y)[x];
}

// Makes the sheet current even when the frame turns out not to be drawable; later
// DrawCurrentSheetFrame calls use it, so it must stay in memory until replaced.
void CDibSurface::DrawSheetFrame(int frame, int x, int y, const void* sheet, int frameWidth, int frameHeight, int framesPerRow)
{
    m_sheet = sheet;
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_framesPerRow = framesPerRow;
    DrawCurrentSheetFrame(frame, x, y);
}

bool CDibSurface::SheetFrameOrigin(int frame, int& left, int& top) const
{
    if (!m_sheet || frame < 0 || m_framesPerRow <= 0 || m_frameWidth <= 0 || m_frameHeight <= 0) return false;
    const auto& h = *static_cast<const BITMAPINFOHEADER*>(m_sheet);
    if (h.biBitCount != 8 || h.biWidth <= 0 || h.biHeight <= 0) return false;
    // With 5 frames per row of 32 x 40, frame 7 starts at (64, 40). Both outputs are written
    // before the bounds test and count only when the result is true.
    left = (frame % m_framesPerRow) * m_frameWidth;
    top = (frame / m_framesPerRow) * m_frameHeight;
    // A frame that isn't wholly inside its sheet is not drawn.
    return left + m_frameWidth <= h.biWidth && top + m_frameHeight <= h.biHeight;
}

// Takes y from the top although rows are stored bottom first. It checks nothing: SheetFrameOrigin
// must have accepted the sheet and frame before.
const uint8_t* CDibSurface::SheetPixel(int x, int y) const
{
    const auto& h = *static_cast<const BITMAPINFOHEADER*>(m_sheet);
    const size_t stride = static_cast<size_t>((h.biWidth + 3) & ~3);
    return GetDibBits(m_sheet) + static_cast<size_t>(h.biHeight - 1 - y) * stride + x;
}

void CDibSurface::DrawCurrentSheetFrame(int frame, int x, int y)
{
    DrawSheetFrameEffect(frame, x, y, m_sheet, m_frameWidth, m_frameHeight, m_framesPerRow, 0, 0, 0, 0, 0);
}

// Effects 7 and 8 resize the frame about an anchor given by p1; the others keep its size and
// differ in which pixels they write and how. In the recolouring effects 4, 5 and 6, p2 is the
// first index, p3 its replacement and p4 the span. Index 0 in the sheet leaves the target alone
// throughout.
void CDibSurface::DrawSheetFrameEffect(int frame, int x, int y, const void* sheet, int frameWidth, int frameHeight,
                                       int framesPerRow, int effect, int p1, int p2, int p3, int p4)
{
    m_sheet = sheet;
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_framesPerRow = framesPerRow;
    int frameLeft = 0;
    int frameTop = 0;
    if (!m_section.IsCreated() || !SheetFrameOrigin(frame, frameLeft, frameTop)) return;
    const Clip c = ClipOf(m_rcClip, Width(), Height());
    const int fw = frameWidth;
    const int fh = frameHeight;

    if (effect == 7 || effect == 8) {
        if (p2 == 0 || p3 == 0) return;
        const bool down = effect == 7;
        // Target box size and placement by the anchor p1.
        const int bw = down ? fw / p2 : fw * p2;
        // p2 and p3 are whole factors for width and height: 48 wide with p2 = 4 becomes 12 when
        // shrinking, 192 when enlarging.
        const int bh = down ? fh / p3 : fh * p3;
        int bx = x;
        int by = y;
        // Anchor 1 holds the right edge, 2 the bottom, 3 both and 4 the centre; other values hold
        // the top left. Centring a width of 12 in 48 moves bx by 18.
        if (p1 == 1 || p1 == 3) bx = x + fw - bw;
        if (p1 == 2 || p1 == 3) by = y + fh - bh;
        if (p1 == 4) {
            bx = x + (fw - bw) / 2;
            by = y + (fh - bh) / 2;
        }
        if (bx + bw < c.left || by + bh < c.top || bx > c.right || by > c.bottom) return;
        // Tests each pixel against the clip, so the loops below run over the uncut frame.
        auto put = [&](int tx, int ty, uint8_t s) {
            if (s != 0 && tx >= c.left && tx <= c.right && ty >= c.top && ty <= c.bottom) Row(ty)[tx] = s;
        };
        if (down) {
            // Rows and columns aligned to the frame's bottom and right.
            const int r0 = (fh - 1) % p3;
            // Starting at the remainder makes the last sample fall on the frame's last column:
            // width 32 with p2 = 4 reads 3, 7, up to 31.
            const int c0 = (fw - 1) % p2;
            for (int r = r0, ty = by; r < fh; r += p3, ++ty)
                for (int col = c0, tx = bx; col < fw; col += p2, ++tx) put(tx, ty, *SheetPixel(frameLeft + col, frameTop + r));
        } else {
            for (int r = 0; r < fh; ++r) {
                // Each source pixel sets one target pixel, p2 and p3 apart, and the gaps keep the
                // target: with p2 = 2, columns 0 and 1 land on bx + 1 and bx + 3.
                const int ty = by + bh - 1 - (fh - 1 - r) * p3;
                for (int col = 0; col < fw; ++col) put(bx + bw - 1 - (fw - 1 - col) * p2, ty, *SheetPixel(frameLeft + col, frameTop + r));
            }
        }
        return;
    }

    if (x + fw < c.left || y + fh < c.top || x > c.right || y > c.bottom) return;
    const int cutLeft = std::max(0, c.left - x);
    const int cutTop = std::max(0, c.top - y);
    // Visible size after both cuts: x = -5, width 48 and a clip left of 0 give 42 + 5 - 5 + 1 = 43
    // columns.
    const int w = std::min(x + fw - 1, c.right) - x - cutLeft + 1;
    const int h = std::min(y + fh - 1, c.bottom) - y - cutTop + 1;
    if (w <= 0 || h <= 0) return;
    if ((effect == 3 || effect == 6) && (w & 1)) return;
    for (int r = 0; r < h; ++r) {
        const uint8_t* in = SheetPixel(frameLeft + cutLeft, frameTop + cutTop + r);
        uint8_t* out = Row(y + cutTop + r) + x + cutLeft;
        switch (effect) {
        // A silhouette: the frame's shape in the single colour p1.
        case 1:
            for (int j = 0; j < w; ++j)
                if (in[j]) out[j] = static_cast<uint8_t>(p1);
            break;
        // A checkerboard counted from the right visible edge and the first visible row: with w =
        // 8, row 0 writes columns 0, 2, 4, 6 and row 1 the odd ones.
        case 2:
        case 5:
            for (int j = 0; j < w; ++j)
                if (in[j] && ((w - 1 - j) & 1) != (r & 1)) out[j] = effect == 2 ? in[j] : Remap(in[j], p2, p4, p3);
            break;
        // One pixel in six, shifted by three on alternate rows: with w = 12, row 0 writes columns
        // 2 and 8, row 1 columns 5 and 11.
        case 3:
        case 6:
            for (int j = 0; j < w; ++j)
                if (in[j] && (w - 1 - j) % 6 == ((r & 1) ? 0 : 3)) out[j] = effect == 3 ? in[j] : Remap(in[j], p2, p4, p3);
            break;
        case 4:
            for (int j = 0; j < w; ++j)
                if (in[j]) out[j] = Remap(in[j], p2, p4, p3);
            break;
        case 9:
            for (int j = 0; j < w; ++j) {
                const uint8_t s = in[j];
                // Indexes 16 to 23 are not colours here but shading levels 0 to 7 for what is
                // already on the target: 20 over 34 leaves 37.
                if (s >= 16 && s <= 23) out[j] = Shade(out[j], s - 16);
                else if (s) out[j] = s;
            }
            break;
        default:
            CopyRowTransparent(out, in, w);
        }
    }
}
