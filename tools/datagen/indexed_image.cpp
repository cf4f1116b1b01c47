/*
 * Turns painted true-colour pictures into palette indexes and copies indexed pictures into one
 * another. Quantize undoes the premultiplied alpha, leaves transparent pixels at index 0, shifts
 * the rest by an ordered dither and looks up the nearest allowed entry through a cache that lasts
 * for one call.
 */
#include "tools/datagen/indexed_image.h"

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <unordered_map>

#include "tools/datagen/straight_colour.h"

namespace datagen {

namespace {

// Each of 0-15 occurs once, so the dither offsets cancel out over a 4 x 4 block.
const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Dithering can push a channel past its ends; unclamped, the packed key would mix up the channels.
int Clamp(int v)
{
    return std::clamp(v, 0, 255);
}

}  // namespace

IndexedImage Quantize(const QImage& source, const Palette& palette, const QuantizeOptions& options)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    IndexedImage out(image.width(), image.height(), 0);
    // Options must name at least one index other than 0, since the search starts from the first
    // candidate.
    std::vector<int> candidates;
    for (int i : *options.indexes)
        if (i != 0) candidates.push_back(i);
    std::unordered_map<uint32_t, uint8_t> nearest;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = StraightColour(row[x]);
            if (options.transparentBelowAlpha > 0 && qAlpha(c) < options.transparentBelowAlpha) continue;
            // The cell becomes an odd number from -15 to 15, scaled to about half the strength
            // either way: with dither 8 and cell 15, 15 * 8 / 32 gives 3.
            const int offset = options.dither ? ((kBayer[y & 3][x & 3] * 2 - 15) * options.dither) / 32 : 0;
            const int r = Clamp(qRed(c) + offset), g = Clamp(qGreen(c) + offset), b = Clamp(qBlue(c) + offset);
            // The key is the colour after dithering, so a cached answer holds at any position in
            // the picture.
            const uint32_t key = static_cast<uint32_t>((r << 16) | (g << 8) | b);
            auto found = nearest.find(key);
            if (found == nearest.end()) {
                int best = candidates.front();
                long bestDistance = -1;
                for (int i : candidates) {
                    const long dr = palette[i].r - r, dg = palette[i].g - g, db = palette[i].b - b;
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    // The strict comparison lets the earlier candidate win a tie.
                    if (bestDistance < 0 || d < bestDistance) {
                        best = i;
                        bestDistance = d;
                    }
                }
                found = nearest.emplace(key, static_cast<uint8_t>(best)).first;
            }
            out.At(x, y) = found->second;
        }
    }
    return out;
}

// Parts of the source that fall outside the target are clipped, so negative positions are allowed.
void Blit(IndexedImage& target, const IndexedImage& source, int x0, int y0, bool transparent)
{
    for (int y = 0; y < source.height; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= target.height) continue;
        for (int x = 0; x < source.width; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= target.width) continue;
            const uint8_t v = source.At(x, y);
            if (transparent && v == 0) continue;
            target.At(tx, ty) = v;
        }
    }
}

}  // namespace datagen
