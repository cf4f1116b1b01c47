// The program's cursors, white shapes with a black outline: 103-105 a mouse
// whose left button is pressed step by step (the wait for a click shows them
// in turn), 106-109 arrows up-right, down-right, down-left and up-left (the
// four walking directions of the dungeon view, with the hot spot at the
// tip), 110 a magnifying glass (examine), 111 a stop sign (stop), 113 a film
// frame (the movie window).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "art.h"

namespace art {

namespace {

Bitmap NewCursor(unsigned id, int hotX, int hotY)
{
    Bitmap b{id, 32, 32, std::vector<uint8_t>(32 * 32, Clear), IconColours(), Kind::Cursor, hotX, hotY};
    return b;
}

// A mouse; step 0 plain, 1 with the left button pressed, 2 pressed with the
// click's rays.
Bitmap Mouse(unsigned id, int step)
{
    Bitmap b = NewCursor(id, 16, 8);
    Canvas c(b);
    c.Fill(11, 8, 24, 29, White);
    c.Fill(12, 7, 23, 7, White), c.Fill(12, 30, 23, 30, White);
    c.Outline(White, Black);
    c.Line(11, 16, 24, 16, Black);
    c.Line(17, 7, 17, 16, Black);
    if (step >= 1) c.Fill(11, 8, 16, 15, Gold), c.Fill(12, 7, 16, 7, Gold);
    if (step >= 2) {
        c.Line(3, 3, 7, 7, Black), c.Line(2, 11, 7, 11, Black), c.Line(10, 0, 10, 4, Black);
    }
    return b;
}

// An arrow turned clockwise from pointing up by the angle in degrees, its tip
// at the hot spot.
Bitmap Arrow(unsigned id, double degrees)
{
    const std::vector<std::pair<int, int>> up = {{16, 3}, {27, 14}, {20, 14}, {20, 29}, {12, 29}, {12, 14}, {5, 14}};
    const double a = degrees * 3.14159265358979 / 180.0;
    std::vector<std::pair<int, int>> turned;
    for (const auto& [x, y] : up) {
        const double dx = x - 16.0, dy = y - 16.0;
        turned.emplace_back(static_cast<int>(std::lround(16.0 + dx * std::cos(a) - dy * std::sin(a))),
                            static_cast<int>(std::lround(16.0 + dx * std::sin(a) + dy * std::cos(a))));
    }
    Bitmap b = NewCursor(id, std::clamp(turned[0].first, 0, 31), std::clamp(turned[0].second, 0, 31));
    Canvas c(b);
    c.Polygon(turned, White);
    c.Outline(White, Black);
    return b;
}

Bitmap Examine()
{
    Bitmap b = NewCursor(110, 12, 12);
    Canvas c(b);
    c.Disc(12, 12, 8, Black);
    c.Disc(12, 12, 6, Sky);
    c.Put(9, 9, White), c.Put(10, 9, White), c.Put(9, 10, White);
    c.Line(18, 18, 28, 28, Black, 2);
    c.Line(19, 18, 29, 28, Brown, 2);
    c.Line(20, 18, 30, 28, Black, 1);
    return b;
}

Bitmap Stop()
{
    Bitmap b = NewCursor(111, 16, 16);
    Canvas c(b);
    c.Polygon({{11, 3}, {21, 3}, {29, 11}, {29, 21}, {21, 29}, {11, 29}, {3, 21}, {3, 11}}, Red);
    c.Outline(Red, White);
    c.Outline(White, Black);
    c.Fill(8, 14, 24, 18, White);
    return b;
}

Bitmap Film()
{
    Bitmap b = NewCursor(113, 16, 16);
    Canvas c(b);
    c.Fill(4, 6, 27, 25, DarkGrey);
    c.Outline(DarkGrey, Black);
    for (int x = 6; x <= 24; x += 4) c.Fill(x, 8, x + 1, 9, White), c.Fill(x, 22, x + 1, 23, White);
    c.Fill(8, 12, 23, 19, Sky);
    return b;
}

}  // namespace

std::vector<Bitmap> Cursors()
{
    return {Mouse(103, 0), Mouse(104, 1), Mouse(105, 2), Arrow(106, 45), Arrow(107, 135), Arrow(108, 225),
            Arrow(109, 315), Examine(), Stop(), Film()};
}

}  // namespace art
