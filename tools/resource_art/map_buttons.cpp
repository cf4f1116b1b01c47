// The map window's three buttons, 48 x 20, each up (321, 324, 327), pressed
// (322, 325, 328) and disabled (323, 326, 329): a stair going up to the
// floor above, a stair going down to the floor below, and a map sheet with a
// red cross for clearing the map.
#include <cstdint>
#include <vector>

#include "art.h"

namespace art {

namespace {

enum class Glyph { Up, Down, Clear };
enum class State { Raised, Pressed, Disabled };

Bitmap Button(unsigned id, Glyph glyph, State state)
{
    Bitmap b{id, 48, 20, std::vector<uint8_t>(48 * 20, Parchment), IconColours(), Kind::Bitmap};
    Canvas c(b);
    // The bevel: light above and left, dark below and right; reversed when pressed.
    const uint8_t light = state == State::Pressed ? DarkGrey : White;
    const uint8_t dark = state == State::Pressed ? White : DarkGrey;
    c.Frame(0, 0, 47, 19, Black);
    c.Line(1, 1, 46, 1, light), c.Line(1, 1, 1, 18, light);
    c.Line(1, 18, 46, 18, dark), c.Line(46, 1, 46, 18, dark);
    const int s = state == State::Pressed ? 1 : 0;  // the face sinks a pixel
    const bool off = state == State::Disabled;
    const uint8_t ink = off ? Grey : Brown;
    const uint8_t mark = off ? Grey : glyph == Glyph::Clear ? Red : Blue;
    switch (glyph) {
    case Glyph::Up:
    case Glyph::Down: {
        // Four steps rising to the right, and an arrow beside them.
        for (int i = 0; i < 4; ++i) c.Fill(8 + s + i * 5, 14 + s - i * 3, 12 + s + i * 5, 15 + s, ink);
        const bool up = glyph == Glyph::Up;
        for (int row = 0; row < 6; ++row) {
            const int y = (up ? 4 + row : 14 - row) + s;
            c.Line(37 - row + s, y, 37 + row + s, y, mark);
        }
        c.Fill(35 + s, (up ? 10 : 4) + s, 39 + s, (up ? 15 : 8) + s, mark);
        break;
    }
    case Glyph::Clear:
        // A map sheet with a road, crossed out.
        c.Fill(14 + s, 4 + s, 33 + s, 15 + s, off ? Parchment : White);
        c.Frame(14 + s, 4 + s, 33 + s, 15 + s, ink);
        c.Line(16 + s, 12 + s, 22 + s, 8 + s, ink), c.Line(22 + s, 8 + s, 31 + s, 10 + s, ink);
        c.Line(16 + s, 3 + s, 31 + s, 16 + s, mark, 2);
        c.Line(31 + s, 3 + s, 16 + s, 16 + s, mark, 2);
        break;
    }
    return b;
}

}  // namespace

std::vector<Bitmap> MapButtons()
{
    std::vector<Bitmap> out;
    const Glyph glyphs[3] = {Glyph::Up, Glyph::Down, Glyph::Clear};
    for (int g = 0; g < 3; ++g) {
        const unsigned first = 321 + 3 * static_cast<unsigned>(g);
        out.push_back(Button(first, glyphs[g], State::Raised));
        out.push_back(Button(first + 1, glyphs[g], State::Pressed));
        out.push_back(Button(first + 2, glyphs[g], State::Disabled));
    }
    return out;
}

}  // namespace art
