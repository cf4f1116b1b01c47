// Our movie encoder: RIFF AVI files of one video stream of 8-bit pictures
// under one colour table, each frame run-length encoded (BI_RLE8) and
// skipping the pixels that are the same as in the frame before.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"

namespace datagen {

// A frame's RLE8 bytes; with a previous frame only the changed pixels.
std::vector<uint8_t> EncodeRle8(const IndexedImage& frame, const IndexedImage* previous);

// The whole file: frames of the given size at the given frame rate.
std::vector<uint8_t> WriteAvi(int width, int height, const Palette& palette, int framesPerSecond,
                              const std::vector<std::vector<uint8_t>>& frames);

}  // namespace datagen
