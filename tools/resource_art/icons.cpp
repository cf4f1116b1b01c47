// The program's icons: 128 the program (a shield with a sword), 132 the
// picture window (a framed landscape), 133 the status window (a face with
// its two gauges), 134 the map window (a map with a road), 135 the
// information window (a sign with "i"), 136 the detailed status (a face
// beside a written page).
#include <cstdint>
#include <vector>

#include "art.h"

namespace art {

// Draws six 32 x 32 icons as colour indexes into one shared table and returns them as a list. Each
// icon starts from a sheet of clear pixels, is painted back to front through a Canvas, and is
// returned by value with its own copy of the colours. The order of painting matters: later shapes
// cover earlier ones, and an outline goes on clear pixels alone. The table's entries stand in the
// order of the colour names in art.h, so the two must change together.
const std::vector<uint32_t>& IconColours()
{
    static const std::vector<uint32_t> colours = {0xFF00FF, 0x000000, 0xFFFFFF, 0xC0C0C0, 0x606060,
                                                  0x3060C0, 0x182860, 0xE0B030, 0xC03030, 0x30A040,
                                                  0x805020, 0xF0E0B0, 0x80C0F0, 0x206020, 0xF0C8A0};
    return colours;
}

namespace {

Bitmap NewIcon(unsigned id)
{
    // The sheet starts all Clear, index 0, which is both the transparent colour and the one
    // Canvas::Outline may paint over.
    Bitmap b{id, 32, 32, std::vector<uint8_t>(32 * 32, Clear), IconColours(), Kind::Icon};
    return b;
}

Bitmap ProgramIcon()
{
    Bitmap b = NewIcon(128);
    Canvas c(b);
    c.Polygon({{4, 3}, {28, 3}, {28, 16}, {16, 30}, {4, 16}}, Gold);
    c.Polygon({{6, 5}, {26, 5}, {26, 15}, {16, 27}, {6, 15}}, Blue);
    // The blue field is not clear, so the black goes round the outside of the gold rim alone.
    c.Outline(Gold, Black);
    c.Line(16, 7, 16, 22, White, 2);           // the blade
    c.Line(11, 11, 21, 11, Gold, 1);           // the guard
    c.Line(11, 12, 21, 12, Gold, 1);
    c.Fill(16, 7, 17, 7, Grey);
    return b;
}

Bitmap PictureIcon()
{
    Bitmap b = NewIcon(132);
    Canvas c(b);
    c.Fill(2, 5, 29, 26, Brown);
    c.Fill(5, 8, 26, 23, Sky);
    c.Polygon({{5, 23}, {12, 12}, {18, 19}, {21, 15}, {27, 23}}, DarkGreen);
    c.Disc(21, 11, 2, Gold);
    c.Outline(Brown, Black);
    return b;
}

void Face(Canvas& c, int cx, int cy)
{
    // The polygon covers pixels whose centres lie inside, so the shoulders fill columns cx - 7 to
    // cx + 6 and rows cy + 6 to cy + 12.
    c.Polygon({{cx - 7, cy + 13}, {cx - 7, cy + 9}, {cx - 3, cy + 6}, {cx + 3, cy + 6}, {cx + 7, cy + 9},
               {cx + 7, cy + 13}},
              Blue);
    c.Disc(cx, cy, 4, Skin);
    c.Put(cx - 2, cy - 1, Black), c.Put(cx + 2, cy - 1, Black);
}

Bitmap StatusIcon()
{
    Bitmap b = NewIcon(133);
    Canvas c(b);
    c.Fill(1, 4, 30, 27, Grey);
    c.Frame(1, 4, 30, 27, Black);
    Face(c, 9, 11);
    c.Fill(18, 10, 28, 12, Red);     // hit points
    c.Fill(18, 16, 25, 18, Blue);    // magic points
    c.Frame(17, 9, 29, 13, DarkGrey);
    c.Frame(17, 15, 29, 19, DarkGrey);
    return b;
}

Bitmap MapIcon()
{
    Bitmap b = NewIcon(134);
    Canvas c(b);
    c.Polygon({{2, 6}, {11, 3}, {21, 6}, {30, 3}, {30, 26}, {21, 29}, {11, 26}, {2, 29}}, Parchment);
    c.Outline(Parchment, Black);
    c.Line(11, 4, 11, 26, Grey), c.Line(21, 6, 21, 28, Grey);
    c.Line(5, 24, 9, 18, Red), c.Line(9, 18, 15, 16, Red), c.Line(15, 16, 19, 10, Red), c.Line(19, 10, 26, 8, Red);
    c.Line(24, 19, 28, 23, Black, 2), c.Line(28, 19, 24, 23, Black, 2);  // the goal
    return b;
}

Bitmap InfoIcon()
{
    Bitmap b = NewIcon(135);
    Canvas c(b);
    // The post comes first, so that the board and its black frame cover its top.
    c.Fill(15, 20, 17, 30, Brown);
    c.Fill(3, 3, 28, 21, Parchment);
    c.Frame(3, 3, 28, 21, Brown);
    c.Frame(2, 2, 29, 22, Black);
    c.Disc(16, 7, 1, Blue);
    c.Fill(15, 10, 17, 18, Blue);
    c.Fill(13, 18, 19, 18, Blue);
    return b;
}

Bitmap DetailIcon()
{
    Bitmap b = NewIcon(136);
    Canvas c(b);
    c.Fill(13, 2, 29, 29, White);
    c.Frame(13, 2, 29, 29, Black);
    // Lines at rows 7, 11, 15, 19 and 23; rows 11 and 19 leave 3 when divided by 8 and end short,
    // at column 23.
    for (int y = 7; y <= 25; y += 4) c.Line(16, y, y % 8 == 3 ? 23 : 26, y, DarkGrey);
    Face(c, 8, 15);
    c.Outline(Blue, Black);
    return b;
}

}  // namespace

std::vector<Bitmap> Icons()
{
    return {ProgramIcon(), PictureIcon(), StatusIcon(), MapIcon(), InfoIcon(), DetailIcon()};
}

}  // namespace art
