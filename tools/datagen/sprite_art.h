// Helpers for sheets of small transparent sprites (icons, markers): index 0
// around the art, a dark outline, and a pixel font for digits.
#pragma once

#include <QImage>

#include <cstdint>

#include "tools/datagen/indexed_image.h"

namespace datagen {

// Painted sprite art into interface indexes: pixels under half covered stay
// index 0.
IndexedImage SpriteToInterface(const QImage& image);
// Every transparent pixel next to (4-neighbour) an opaque one takes index.
void Outline(IndexedImage& image, uint8_t index);
// A digit 0-9 of a 5 x 7 pixel font at x, y, each font pixel scale x scale.
void DrawDigit(IndexedImage& image, int digit, int x, int y, int scale, uint8_t index);

}  // namespace datagen
