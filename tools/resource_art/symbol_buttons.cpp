// The symbol dialog's four picture buttons (104 x 40), each up and pressed:
// 443/444 OK (a check mark), 445/446 cancel (a cross), 447/448 the next page
// (an arrow right), 449/450 the previous page (an arrow left). A pressed
// button's bevel is turned in and its sign lies one pixel lower right.
#include <cstdint>
#include <vector>

#include "art.h"

namespace art {

namespace {

constexpr int kWidth = 104;
constexpr int kHeight = 40;

enum class Sign { Check, Cross, Right, Left };

void DrawSign(Canvas& c, Sign sign, int dx)
{
    const int cx = kWidth / 2 + dx;
    const int cy = kHeight / 2 + dx;
    switch (sign) {
    case Sign::Check:
        c.Line(cx - 12, cy, cx - 4, cy + 8, DarkGreen, 2);
        c.Line(cx - 4, cy + 8, cx + 12, cy - 9, DarkGreen, 2);
        c.Line(cx - 11, cy - 1, cx - 4, cy + 6, Green, 2);
        c.Line(cx - 4, cy + 6, cx + 11, cy - 10, Green, 2);
        break;
    case Sign::Cross:
        c.Line(cx - 9, cy - 9, cx + 9, cy + 9, Red, 2);
        c.Line(cx - 9, cy + 9, cx + 9, cy - 9, Red, 2);
        break;
    case Sign::Right:
    case Sign::Left: {
        const int s = sign == Sign::Right ? 1 : -1;
        if (s > 0)
            c.Fill(cx - 14, cy - 3, cx + 4, cy + 3, DarkBlue);
        else
            c.Fill(cx - 4, cy - 3, cx + 14, cy + 3, DarkBlue);
        c.Polygon({{cx + s * 2, cy - 10}, {cx + s * 16, cy}, {cx + s * 2, cy + 10}}, Blue);
        break;
    }
    }
}

Bitmap Button(unsigned id, Sign sign, bool pressed)
{
    Bitmap b{id, kWidth, kHeight, std::vector<uint8_t>(kWidth * kHeight, Parchment), IconColours()};
    Canvas c(b);
    const uint8_t light = pressed ? DarkGrey : White;
    const uint8_t shade = pressed ? White : DarkGrey;
    c.Frame(0, 0, kWidth - 1, kHeight - 1, Black);
    c.Line(1, 1, kWidth - 2, 1, light);
    c.Line(1, 1, 1, kHeight - 2, light);
    c.Line(1, kHeight - 2, kWidth - 2, kHeight - 2, shade);
    c.Line(kWidth - 2, 1, kWidth - 2, kHeight - 2, shade);
    c.Line(2, kHeight - 3, kWidth - 3, kHeight - 3, Grey);
    c.Line(kWidth - 3, 2, kWidth - 3, kHeight - 3, Grey);
    c.Frame(5, 5, kWidth - 6, kHeight - 6, Brown);
    DrawSign(c, sign, pressed ? 1 : 0);
    return b;
}

}  // namespace

std::vector<Bitmap> SymbolButtons()
{
    std::vector<Bitmap> buttons;
    const Sign signs[4] = {Sign::Check, Sign::Cross, Sign::Right, Sign::Left};
    for (int n = 0; n < 4; ++n) {
        buttons.push_back(Button(443 + 2 * n, signs[n], false));
        buttons.push_back(Button(444 + 2 * n, signs[n], true));
    }
    return buttons;
}

}  // namespace art
