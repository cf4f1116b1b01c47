/*
 * Holds the pixels and colour table of a bitmap. Create starts by calling Delete, so a refused
 * size or bit count leaves an empty section, not the old bitmap. The colour table calls work only
 * once Create has set 8 bits per pixel.
 */
#include "platform/dib_section.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {
constexpr int kMaxSide = 32767;
}

bool DibSection::Create(int width, int height, int bitCount, const RGBQUAD* colours, int colourCount)
{
    Delete();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    if (bitCount != 8 && bitCount != 32) return false;
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    // Rounds the row up to a multiple of 4: 5 pixels of 8 bits give (5 + 3) & ~3 = 8 bytes.
    m_stride = (width * (bitCount / 8) + 3) & ~3;
    m_bits.assign(static_cast<size_t>(m_stride) * static_cast<size_t>(height), 0);
    // Has to follow the m_bitCount assignment, as SetDIBColorTable refuses anything but 8 bits.
    if (bitCount == 8 && colours) SetDIBColorTable(0, colourCount, colours);
    return true;
}

void DibSection::Delete()
{
    m_width = m_height = m_bitCount = m_stride = 0;
    m_bits.clear();
    std::fill(std::begin(m_colours), std::end(m_colours), RGBQUAD{0, 0, 0, 0});
}

int DibSection::SetDIBColorTable(int start, int count, const RGBQUAD* colours)
{
    if (m_bitCount != 8 || start < 0 || start >= 256 || count <= 0) return 0;
    // Cuts the run at the table's end: start 250 with count 10 sets 6 entries.
    const int n = std::min(count, 256 - start);
    std::copy(colours, colours + n, m_colours + start);
    return n;
}

int DibSection::GetDIBColorTable(int start, int count, RGBQUAD* out) const
{
    if (m_bitCount != 8 || start < 0 || start >= 256 || count <= 0) return 0;
    const int n = std::min(count, 256 - start);
    std::copy(m_colours + start, m_colours + start + n, out);
    return n;
}

uint8_t DibSection::NearestIndex(int red, int green, int blue) const
{
    int best = 0;
    // -1 means no entry compared yet, so entry 0 is always taken first.
    long bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
        const long dr = m_colours[i].rgbRed - red;
        const long dg = m_colours[i].rgbGreen - green;
        const long db = m_colours[i].rgbBlue - blue;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace platform
