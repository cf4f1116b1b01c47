// Glyphs of the cell fonts as ink masks, drawn by the installed Ming face
// without anti-aliasing and kept once drawn.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct GlyphMask {
    int width;                 // the character's advance
    int height;                // the font's height
    std::vector<uint8_t> ink;  // width x height, row by row: 1 where the glyph has ink
};

// The glyph of one code page 950 character (1 or 2 bytes) at a font height.
const GlyphMask& GetGlyphMask(int fontHeight, const char* character, int length);

}  // namespace platform
