/*
 * Turns painted art into palette indexes and adds details directly to them. Outline and DrawDigit
 * change an IndexedImage in place, so SpriteToInterface has to run first. Outline treats index 0
 * as empty and anything else as art, so digits drawn before it get an edge too.
 */
#include "tools/datagen/sprite_art.h"

#include "tools/datagen/palettes.h"

namespace datagen {

IndexedImage SpriteToInterface(const QImage& image)
{
    QuantizeOptions options;
    options.indexes = &SharedIndexes();
    options.transparentBelowAlpha = 128;
    return Quantize(image, SharedOnlyPalette(), options);
}

void Outline(IndexedImage& image, uint8_t index)
{
    // Neighbours are read from an untouched copy. Read from the image itself, each new outline
    // pixel would count as art and the edge would spread right and down.
    const IndexedImage before = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (before.At(x, y) != 0) continue;
            const bool next = (x > 0 && before.At(x - 1, y)) || (x + 1 < image.width && before.At(x + 1, y)) ||
                              (y > 0 && before.At(x, y - 1)) || (y + 1 < image.height && before.At(x, y + 1));
            if (next) image.At(x, y) = index;
        }
}

// digit indexes the font unchecked, so it must be 0-9.
void DrawDigit(IndexedImage& image, int digit, int x, int y, int scale, uint8_t index)
{
    static const char* const kFont[10][7] = {
        {"01110", "10001", "10011", "10101", "11001", "10001", "01110"}, {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
        {"01110", "10001", "00001", "00110", "01000", "10000", "11111"}, {"11110", "00001", "00001", "01110", "00001", "00001", "11110"},
        {"00010", "00110", "01010", "10010", "11111", "00010", "00010"}, {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
        {"00110", "01000", "10000", "11110", "10001", "10001", "01110"}, {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
        {"01110", "10001", "10001", "01110", "10001", "10001", "01110"}, {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},
    };
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
            if (kFont[digit][row][col] != '1') continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    // At scale 2 and x = 10, font column 3 fills pixels 16 and 17.
                    const int px = x + col * scale + dx, py = y + row * scale + dy;
                    // Clipped pixel by pixel, so a digit may overlap the border.
                    if (px >= 0 && py >= 0 && px < image.width && py < image.height) image.At(px, py) = index;
                }
        }
}

}  // namespace datagen
