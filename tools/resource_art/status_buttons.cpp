// The detailed status window's buttons. The five page tabs, 48 x 20, each up,
// pressed and disabled (the disabled tab is the page shown, so it is drawn
// lit rather than greyed): the bust of the basic values (300-302), the
// crossed swords of the battle values (318-320), the family (303-305), and
// the bag of the first (306-308) and the second eight carried items
// (309-311). The children list's arrows, 16 x 16, up, pressed and disabled:
// previous child (312-314) and next child (315-317).
#include <cstdint>
#include <vector>

#include "art.h"

namespace art {

namespace {

enum class Glyph { Bust, Swords, Family, BagOne, BagTwo, Up, Down };
enum class State { Raised, Pressed, Current };

void Bevel(Canvas& c, int w, int h, State state)
{
    const uint8_t light = state == State::Pressed ? DarkGrey : White;
    const uint8_t dark = state == State::Pressed ? White : DarkGrey;
    c.Frame(0, 0, w - 1, h - 1, state == State::Current ? Brown : Black);
    c.Line(1, 1, w - 2, 1, light), c.Line(1, 1, 1, h - 2, light);
    c.Line(1, h - 2, w - 2, h - 2, dark), c.Line(w - 2, 1, w - 2, h - 2, dark);
}

void Figure(Canvas& c, int x, int top, int size, uint8_t ink)
{
    c.Disc(x, top + size / 2, size / 2, ink);
    c.Fill(x - size / 2, top + size + 1, x + size / 2, top + 2 * size, ink);
}

void Bag(Canvas& c, int x, int y, int pips, uint8_t ink, uint8_t mark)
{
    c.Disc(x, y + 8, 6, ink);
    c.Fill(x - 2, y, x + 2, y + 2, ink);
    c.Line(x - 3, y + 3, x + 3, y + 3, mark);
    for (int i = 0; i < pips; ++i) c.Disc(x + 12 + 6 * i, y + 8, 2, mark);
}

void DrawGlyph(Canvas& c, Glyph glyph, int s, uint8_t ink, uint8_t mark)
{
    switch (glyph) {
    case Glyph::Bust: Figure(c, 24 + s, 3 + s, 7, ink); break;
    case Glyph::Swords:
        c.Line(16 + s, 16 + s, 30 + s, 3 + s, ink, 2);
        c.Line(32 + s, 16 + s, 18 + s, 3 + s, ink, 2);
        c.Line(17 + s, 10 + s, 22 + s, 14 + s, mark, 2);
        c.Line(26 + s, 14 + s, 31 + s, 10 + s, mark, 2);
        break;
    case Glyph::Family:
        Figure(c, 15 + s, 3 + s, 7, ink);
        Figure(c, 33 + s, 3 + s, 7, ink);
        Figure(c, 24 + s, 8 + s, 4, mark);
        break;
    case Glyph::BagOne: Bag(c, 20 + s, 3 + s, 1, ink, mark); break;
    case Glyph::BagTwo: Bag(c, 18 + s, 3 + s, 2, ink, mark); break;
    case Glyph::Up:
    case Glyph::Down:
        for (int row = 0; row < 5; ++row) {
            const int y = (glyph == Glyph::Up ? 5 + row : 10 - row) + s;
            c.Line(8 - row + s, y, 7 + row + s, y, ink);
        }
        break;
    }
}

Bitmap Tab(unsigned id, Glyph glyph, State state)
{
    Bitmap b{id, 48, 20, std::vector<uint8_t>(48 * 20, state == State::Current ? Gold : Parchment), IconColours(),
             Kind::Bitmap};
    Canvas c(b);
    Bevel(c, 48, 20, state);
    const bool current = state == State::Current;
    DrawGlyph(c, glyph, state == State::Pressed ? 1 : 0, current ? DarkBlue : Brown, current ? Red : Blue);
    return b;
}

Bitmap Arrow(unsigned id, Glyph glyph, int stateIndex)
{
    Bitmap b{id, 16, 16, std::vector<uint8_t>(16 * 16, Parchment), IconColours(), Kind::Bitmap};
    Canvas c(b);
    const State state = stateIndex == 1 ? State::Pressed : State::Raised;
    Bevel(c, 16, 16, state);
    DrawGlyph(c, glyph, stateIndex == 1 ? 1 : 0, stateIndex == 2 ? Grey : Brown, 0);
    return b;
}

}  // namespace

std::vector<Bitmap> StatusButtons()
{
    std::vector<Bitmap> out;
    const struct {
        unsigned first;
        Glyph glyph;
    } tabs[5] = {{300, Glyph::Bust}, {318, Glyph::Swords}, {303, Glyph::Family}, {306, Glyph::BagOne},
                 {309, Glyph::BagTwo}};
    for (const auto& tab : tabs) {
        out.push_back(Tab(tab.first, tab.glyph, State::Raised));
        out.push_back(Tab(tab.first + 1, tab.glyph, State::Pressed));
        out.push_back(Tab(tab.first + 2, tab.glyph, State::Current));
    }
    for (int state = 0; state < 3; ++state) {
        out.push_back(Arrow(312 + static_cast<unsigned>(state), Glyph::Up, state));
        out.push_back(Arrow(315 + static_cast<unsigned>(state), Glyph::Down, state));
    }
    return out;
}

}  // namespace art
