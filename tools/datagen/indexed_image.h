// 8-bit pictures whose pixels are palette indexes, and the conversion of a
// painted picture into one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/datagen/palettes.h"

class QImage;

namespace datagen {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // top-down, width x height

    IndexedImage() = default;
    IndexedImage(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint8_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct QuantizeOptions {
    // The indexes the picture may use; index 0 is written only for pixels
    // that are transparent.
    const std::vector<int>* indexes = nullptr;
    // Pixels with less alpha than this become index 0 (0: none).
    int transparentBelowAlpha = 128;
    // Strength of the 4 x 4 ordered dither, in colour steps (0: none).
    int dither = 0;
};

// Each pixel of a painted picture (premultiplied, as the generator paints)
// becomes the nearest allowed entry of the palette to its straight colour
// (red, green and blue weighted 3 : 4 : 2).
IndexedImage Quantize(const QImage& image, const Palette& palette, const QuantizeOptions& options);

// Copies a picture into another at x, y; index 0 of the source is skipped
// when transparent is set.
void Blit(IndexedImage& target, const IndexedImage& source, int x, int y, bool transparent);

}  // namespace datagen
