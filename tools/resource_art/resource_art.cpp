// Draws the program's own resource pictures and writes them as a C++ source
// of packed 8-bit bitmaps with the function that installs them:
//   resource_art <output.cpp>
// Tool-bar strips 128 and 193-195 (24 x 24 images side by side, one per
// button, a simple sign on a coloured tile), the wallpapers 212-219 (64 x 64
// tiles whose pixels are game-palette indexes 10-245), the icons (icons.cpp),
// the cursors (cursors.cpp), the map window's buttons (map_buttons.cpp), the detailed status
// window's tabs and arrows (status_buttons.cpp) and the
// personality chart's marker (chart_marker.cpp). Icons and cursors are packed bitmaps whose
// colour index 0 is transparent; a cursor's bytes begin with its hot spot
// (x, y as 16-bit numbers).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "art.h"

namespace {

using art::Bitmap;
using art::Kind;

// The strips' colours: 0 black, 1 white, 2 grey, 3 dark grey, then tile colours.
const uint32_t kStripColours[] = {0x000000, 0xFFFFFF, 0xC0C0C0, 0x606060, 0x3060C0, 0x30A050,
                                  0xC08020, 0xB03040, 0x8040A0, 0x208080, 0xE0D040};

// The signs DrawSign can draw. The enum is unscoped so that the strip tables in main can name them
// bare; their numbers are not used, as an image's place in a strip comes from its place in the
// table. Give and East draw the same arrow.
enum Sign { Window, Info, People, Map, Detail, Close, Armour, Magic, Item, List, Talk, Give, Split,
            Approach, Formation, Key, Divide, Rest, Inn, Sword, Bag, Temple, Train, Broker, House,
            Cave, Road, West, North, South, East, Search, Stop, Skill, Turn, Attack, Defend, Flee, Greet };

// Draws one 24 x 24 image at column x0 of the strip.
void DrawSign(Bitmap& b, int x0, int tile, Sign sign)
{
    // Clips to the 24 x 24 cell, not to the whole strip, so a sign that reaches too far cannot
    // spill into the neighbouring image.
    auto put = [&](int x, int y, uint8_t c) {
        if (x >= 0 && x < 24 && y >= 0 && y < 24) b.pixels[static_cast<size_t>(y * b.width + x0 + x)] = c;
    };
    // The cell is grey first, then the 20 x 20 tile covers the middle, which leaves a border 2
    // pixels wide.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) put(x, y, 2);
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 22; ++x) put(x, y, static_cast<uint8_t>(tile));
    // Steps along the longer axis so the line has no gaps, and draws each point 2 pixels wide.
    // When both ends are the same point, steps is 0 and the test avoids a division by zero.
    auto line = [&](int xa, int ya, int xb, int yb, uint8_t c) {
        const int steps = std::max(std::abs(xb - xa), std::abs(yb - ya));
        for (int i = 0; i <= steps; ++i) {
            const int x = xa + (steps ? (xb - xa) * i / steps : 0);
            const int y = ya + (steps ? (yb - ya) * i / steps : 0);
            put(x, y, c);
            put(x + 1, y, c);
        }
    };
    auto box = [&](int l, int t, int r, int bo, uint8_t c) {
        line(l, t, r, t, c), line(l, bo, r, bo, c), line(l, t, l, bo, c), line(r, t, r, bo, c);
    };
    // Keeps to the plain radius, without the extra margin of Canvas::Disc: radius 1 gives a plus
    // of five pixels.
    auto disc = [&](int cx, int cy, int radius, uint8_t c) {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                if (x * x + y * y <= radius * radius) put(cx + x, cy + y, c);
    };
    // (dx, dy) is a unit step along one axis. Each barb runs from the tip 4 back and 4 to one
    // side: for (1, 0) the tip is (18, 12) and the barbs end at (14, 16) and (14, 8).
    auto arrow = [&](int dx, int dy) {
        line(12 - 6 * dx, 12 - 6 * dy, 12 + 6 * dx, 12 + 6 * dy, 1);
        line(12 + 6 * dx, 12 + 6 * dy, 12 + 6 * dx - 4 * dx - 4 * dy, 12 + 6 * dy - 4 * dy + 4 * dx, 1);
        line(12 + 6 * dx, 12 + 6 * dy, 12 + 6 * dx - 4 * dx + 4 * dy, 12 + 6 * dy - 4 * dy - 4 * dx, 1);
    };
    // Signs are drawn in white, index 1, except Magic and Skill in the last strip colour, index
    // 10, and the black mouth of Cave.
    switch (sign) {
    case Window: box(5, 5, 18, 18, 1), line(5, 8, 18, 8, 1); break;
    case Info: disc(12, 6, 2, 1), line(11, 10, 11, 18, 1); break;
    case People: disc(9, 8, 3, 1), disc(16, 8, 3, 1), box(6, 13, 18, 18, 1); break;
    case Map: box(5, 6, 18, 17, 1), line(8, 14, 12, 9, 1), line(12, 9, 16, 13, 1); break;
    case Detail: box(6, 4, 17, 19, 1), line(8, 8, 15, 8, 1), line(8, 12, 15, 12, 1), line(8, 16, 13, 16, 1); break;
    case Close: line(6, 6, 17, 17, 1), line(17, 6, 6, 17, 1); break;
    case Armour: box(7, 5, 16, 18, 1), line(7, 5, 11, 9, 1), line(16, 5, 12, 9, 1); break;
    case Magic: line(12, 4, 12, 19, 10), line(5, 12, 19, 12, 10), line(7, 7, 17, 17, 10), line(17, 7, 7, 17, 10); break;
    case Item: disc(12, 13, 5, 1), line(10, 5, 14, 5, 1); break;
    case List: for (int y = 7; y <= 17; y += 5) line(7, y, 17, y, 1); break;
    case Talk: box(5, 6, 18, 14, 1), line(8, 14, 7, 18, 1); break;
    case Give: arrow(1, 0); break;
    case Split: line(12, 5, 12, 18, 1), line(7, 8, 7, 15, 1), line(17, 8, 17, 15, 1); break;
    case Approach: disc(8, 12, 3, 1), arrow(1, 0); break;
    case Formation: for (int y = 7; y <= 17; y += 5) for (int x = 7; x <= 17; x += 5) disc(x, y, 1, 1); break;
    case Key: disc(8, 12, 3, 1), line(11, 12, 18, 12, 1), line(16, 12, 16, 15, 1); break;
    case Divide: line(12, 5, 12, 18, 1), disc(7, 12, 2, 1), disc(17, 12, 2, 1); break;
    case Rest: line(7, 7, 16, 7, 1), line(16, 7, 7, 16, 1), line(7, 16, 16, 16, 1); break;
    case Inn: box(6, 9, 17, 18, 1), line(5, 9, 12, 4, 1), line(12, 4, 18, 9, 1); break;
    case Sword: line(6, 17, 17, 6, 1), line(7, 12, 11, 16, 1); break;
    case Bag: disc(12, 14, 5, 1), line(9, 7, 15, 7, 1); break;
    case Temple: line(12, 4, 12, 19, 1), line(7, 9, 17, 9, 1); break;
    case Train: line(5, 12, 18, 12, 1), box(5, 9, 7, 15, 1), box(16, 9, 18, 15, 1); break;
    // A smaller disc in the tile's own colour cuts the hole that makes a ring; Search and Turn do
    // the same, so the larger disc must come first.
    case Broker: disc(12, 11, 5, 1), disc(12, 11, 2, static_cast<uint8_t>(tile)); break;
    case House: box(7, 11, 16, 18, 1), line(5, 11, 12, 5, 1), line(12, 5, 18, 11, 1); break;
    case Cave: disc(12, 14, 6, 0), line(4, 18, 19, 18, 1); break;
    case Road: line(6, 19, 10, 4, 1), line(17, 19, 13, 4, 1); break;
    case West: arrow(-1, 0); break;
    case North: arrow(0, -1); break;
    case South: arrow(0, 1); break;
    case East: arrow(1, 0); break;
    case Search: disc(10, 10, 5, 1), disc(10, 10, 3, static_cast<uint8_t>(tile)), line(13, 13, 18, 18, 1); break;
    case Stop: for (int y = 7; y <= 16; ++y) line(7, y, 16, y, 1); break;
    case Skill: line(12, 4, 8, 13, 10), line(8, 13, 15, 11, 10), line(15, 11, 11, 20, 10); break;
    case Turn: disc(12, 12, 6, 1), disc(12, 12, 4, static_cast<uint8_t>(tile)), line(16, 5, 18, 9, 1); break;
    case Attack: line(5, 18, 18, 5, 1), line(5, 5, 18, 18, 1); break;
    case Defend: box(7, 5, 16, 14, 1), line(7, 14, 12, 19, 1), line(16, 14, 12, 19, 1); break;
    case Flee: arrow(-1, 0), line(16, 6, 16, 18, 1); break;
    case Greet: disc(12, 9, 4, 1), line(7, 15, 17, 15, 1); break;
    }
}

Bitmap Strip(unsigned id, const std::vector<std::pair<int, Sign>>& images)
{
    // One cell per entry, so the 18 entries of strip 128 make it 432 pixels wide. In each pair the
    // first number is the tile's index in kStripColours.
    Bitmap b{id, 24 * static_cast<int>(images.size()), 24, {}, {}};
    // DrawSign writes straight into the pixels and does not resize them, so they must have their
    // full size here.
    b.pixels.assign(static_cast<size_t>(b.width * b.height), 2);
    b.colours.assign(std::begin(kStripColours), std::end(kStripColours));
    for (size_t i = 0; i < images.size(); ++i) DrawSign(b, static_cast<int>(i) * 24, images[i].first, images[i].second);
    return b;
}

// Wallpaper n (1-8): a 64 x 64 tile in the middle of the game palette.
Bitmap Wallpaper(int n)
{
    Bitmap b{static_cast<unsigned>(211 + n), 64, 64, {}, {}};
    b.pixels.resize(64 * 64);
    // For example n = 1 gives base 126, n = 4 the highest, 213, and n = 5 wraps round to the
    // lowest, 10.
    const int base = 10 + (n + 3) % 8 * 29;  // eight bands of the 236 middle colours, the first one mid-way
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            int shade = 0;
            switch (n) {
            // Courses are 16 high, with upright joints at x = 0 and 32, or at 16 and 48 in every
            // second course. These periods divide 64, so the wall repeats without a seam.
            case 1: shade = ((y % 16 == 0) || ((x + (y / 16 % 2) * 16) % 32 == 0)) ? 0 : 12; break;  // bricks
            case 2: shade = ((x / 16 + y / 16) % 2) ? 8 : 20; break;                                 // checks
            case 3: shade = ((x + y) % 16 < 8) ? 6 : 18; break;                                      // stripes
            // The inner sine bends the stripes from row to row; the shade stays between 8 and 20.
            case 4: shade = 14 + static_cast<int>(6 * std::sin((x + 8 * std::sin(y / 10.0)) / 5.0)); break;  // waves
            // Compares squared distances from the middle of each 16 x 16 cell, so the dot's radius
            // of 4 appears as 16.
            case 5: shade = ((x % 16 - 8) * (x % 16 - 8) + (y % 16 - 8) * (y % 16 - 8) < 16) ? 4 : 16; break;  // dots
            case 6: shade = (x % 8 == 0 || y % 8 == 0) ? 6 : 18; break;                              // grid
            case 7: shade = (std::abs(x % 32 - 16) + std::abs(y % 32 - 16) < 10) ? 22 : 9; break;   // diamonds
            // The remainder is 0 to 28, so halving it and adding 6 gives shades 6 to 20.
            default: shade = ((x * 7 + y * 13) % 29) / 2 + 6; break;                                 // grain
            }
            // The limit of 28 keeps a shade inside its band of 29 colours; the highest possible
            // index is 213 + 28 = 241, below the end of the middle colours at 245.
            b.pixels[static_cast<size_t>(y * 64 + x)] = static_cast<uint8_t>(base + std::min(shade, 28));
        }
    }
    // A grey ramp fills the colour table, so index 126 is listed as 0x7E7E7E. The pixels keep
    // their index values whatever the table says.
    b.colours.resize(256);
    for (int i = 0; i < 256; ++i) b.colours[static_cast<size_t>(i)] = static_cast<uint32_t>(i * 0x010101);
    return b;
}

// The packed bitmap: header, colour table, rows bottom-up padded to 4 bytes.
std::vector<uint8_t> Pack(const Bitmap& b)
{
    std::vector<uint8_t> out;
    // A cursor's hot spot takes the first 4 bytes, so its header starts at byte 4 instead of byte
    // 0.
    if (b.kind == Kind::Cursor) {
        for (int v : {b.hotX, b.hotY}) out.push_back(static_cast<uint8_t>(v)), out.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Numbers go out byte by byte, lowest first, so the result does not depend on the byte order
    // of the machine that runs the tool.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)), out.push_back(static_cast<uint8_t>(v >> 8)); };
    // Rounds the width up to a multiple of 4: a width of 6 would give 8, while 48 stays 48.
    const uint32_t stride = (static_cast<uint32_t>(b.width) + 3) & ~3u;
    // The 40-byte Windows bitmap header: its own size, width, height, one plane, 8 bits a pixel,
    // no compression. A positive height means that the rows run bottom-up, so the row loop below
    // must agree with it.
    u32(40), u32(static_cast<uint32_t>(b.width)), u32(static_cast<uint32_t>(b.height)), u16(1), u16(8), u32(0);
    u32(stride * static_cast<uint32_t>(b.height)), u32(0), u32(0);
    // The number of colours must match the table that follows, since a reader finds the pixels by
    // it. The chart marker has 3 colours, so it takes 40 + 12 + 16 = 68 bytes.
    u32(static_cast<uint32_t>(b.colours.size())), u32(0);
    // Lowest byte first turns 0x00RRGGBB into blue, green, red, zero, the order a Windows colour
    // table uses.
    for (uint32_t c : b.colours) u32(c);
    // Pixels are held top-down, so the last row is written first; columns past the width are
    // filled with 0.
    for (int y = b.height - 1; y >= 0; --y) {
        for (uint32_t x = 0; x < stride; ++x)
            out.push_back(x < static_cast<uint32_t>(b.width) ? b.pixels[static_cast<size_t>(y * b.width) + x] : 0);
    }
    return out;
}

}  // namespace

// Draws all pictures in memory before it opens the output, then writes one byte array per picture,
// a table of them and the installing function. Returns 2 for a wrong command line, 1 when the
// output cannot be written in full, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: resource_art <output.cpp>\n");
        return 2;
    }
    std::vector<Bitmap> bitmaps;
    // The order of the entries is the order of the images in the strip, so a new one put in the
    // middle shifts the index of those after it.
    bitmaps.push_back(Strip(128, {{4, Window}, {4, Info}, {4, Map}, {4, People}, {4, Detail}, {7, Close},
                                  {5, Armour}, {8, Magic}, {6, Item}, {9, List}, {5, Talk}, {6, Give},
                                  {7, Split}, {9, Approach}, {5, Formation}, {6, Key}, {6, Divide}, {9, Rest}}));
    bitmaps.push_back(Strip(193, {{4, Inn}, {7, Sword}, {6, Bag}, {8, Temple}, {5, Train}, {9, Broker},
                                  {6, House}, {3, Cave}, {5, Road}}));
    bitmaps.push_back(Strip(194, {{4, West}, {4, North}, {4, South}, {4, East}, {9, Search}, {7, Stop}}));
    bitmaps.push_back(Strip(195, {{8, Skill}, {9, Turn}, {7, Attack}, {8, Magic}, {6, Item}, {5, Defend},
                                  {3, Flee}, {6, Greet}}));
    for (int n = 1; n <= 8; ++n) bitmaps.push_back(Wallpaper(n));
    // The loop keeps the returned list alive until it ends, so its pictures can be moved out
    // instead of copied.
    for (Bitmap& icon : art::Icons()) bitmaps.push_back(std::move(icon));
    for (Bitmap& cursor : art::Cursors()) bitmaps.push_back(std::move(cursor));
    for (Bitmap& button : art::MapButtons()) bitmaps.push_back(std::move(button));
    for (Bitmap& button : art::SymbolButtons()) bitmaps.push_back(std::move(button));
    for (Bitmap& button : art::StatusButtons()) bitmaps.push_back(std::move(button));
    bitmaps.push_back(art::ChartMarker());

    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) return 1;
    std::fprintf(out, "// Generated by tools/resource_art: the program's own resource pictures.\n");
    std::fprintf(out, "#include <cstdint>\n#include <iterator>\n\n#include \"platform/resources.h\"\n");
    std::fprintf(out, "#include \"resources/vg95_art.h\"\n\nnamespace {\n\n");
    // The kind is part of the name because ids repeat between kinds: bitmap 128 and icon 128
    // become kBitmap128 and kIcon128. Within one kind an id must be unique, or the generated
    // source would define the same array twice.
    auto name = [](const Bitmap& b) {
        return std::string(b.kind == Kind::Icon ? "kIcon" : b.kind == Kind::Cursor ? "kCursor" : "kBitmap") +
               std::to_string(b.id);
    };
    // These words are pasted after platform::ResourceType:: in the output, so they must be spelled
    // like its enumerators.
    auto type = [](const Bitmap& b) {
        return b.kind == Kind::Icon ? "Icon" : b.kind == Kind::Cursor ? "Cursor" : "Bitmap";
    };
    for (const Bitmap& b : bitmaps) {
        const std::vector<uint8_t> bytes = Pack(b);
        std::fprintf(out, "const uint8_t %s[] = {", name(b).c_str());
        // Starts a new line before every 24th number, the first included.
        for (size_t i = 0; i < bytes.size(); ++i) std::fprintf(out, "%s%u,", i % 24 ? "" : "\n    ", bytes[i]);
        std::fprintf(out, "\n};\n\n");
    }
    std::fprintf(out, "const platform::ResourceEntry kArt[] = {\n");
    // A second pass, because the table names the arrays and takes their sizes, so they must all be
    // defined above it.
    for (const Bitmap& b : bitmaps)
        std::fprintf(out, "    {%u, platform::ResourceType::%s, %s, sizeof %s},\n", b.id, type(b), name(b).c_str(),
                     name(b).c_str());
    std::fprintf(out, "};\n\n}  // namespace\n\nnamespace resources {\n\n");
    std::fprintf(out, "void InstallVg95Art() { platform::InstallResources(kArt, std::size(kArt)); }\n\n");
    std::fprintf(out, "}  // namespace resources\n");
    // A file cut short by a write error would look up to date to the build.
    const bool written = !std::ferror(out);
    // Closing flushes what is still buffered, so a full disk may show up only here. The error flag
    // is read before this, as the stream cannot be used once closed, and the file is closed even
    // when that flag was set.
    if (std::fclose(out) == 0 && written) return 0;
    std::remove(argv[1]);
    return 1;
}
