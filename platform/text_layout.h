// Line breaking of code page 950 text in cell fonts, as DrawText does it: a
// line ends at a line feed (unless single-line) and, with word breaking, before
// a character that would pass the rectangle's edge, at the last space or
// between the last two double-byte characters.
#pragma once

#include <vector>

namespace platform {

// DrawText formats.
enum : unsigned {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_NOCLIP = 0x0100,
};

// Width in pixels of text in the cell font of this height.
int TextWidth(const char* text, int length, int fontHeight);

struct TextLine {
    int start;   // byte offset in the text
    int length;  // bytes
    int width;   // pixels
};

// The lines DrawText draws of text in a rectangle maxWidth pixels wide.
std::vector<TextLine> BreakTextLines(const char* text, int length, int fontHeight, int maxWidth, unsigned format);

}  // namespace platform
