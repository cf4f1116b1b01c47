#include "tools/datagen/house_pictures.h"

#include "tools/datagen/dungeon_canvas.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/town_iso.h"

namespace datagen {

using namespace town_ramps;

namespace {

// The picture lies at (16, 152) of the picture area; the icons at
// x = (n mod 16) x 36 + 26, y = (n / 16) x 36 + 164 fall on it from (10, 12).
constexpr int kWidth = 592;
constexpr int kHeight = 176;
constexpr int kFirstIconX = 10;
constexpr int kFirstIconY = 12;
constexpr int kPitch = 36;
constexpr int kIcon = 32;
constexpr unsigned kHousePictureIds[3] = {435, 436, 437};

struct RoomLook {
    Ramp wall;
    double wallDark;
    Ramp shelf;
    Ramp trim;
    int shelves;  // rows of sixteen icons: the house's item capacity / 16
};

constexpr RoomLook kLooks[3] = {
    {kTimber, 0.55, kTimber, kEarth, 2},    // rough boards, bare shelves
    {kPlaster, 0.25, kTimber, kTimber, 3},  // whitewash, a timber frame
    {kReds, 0.45, kTimber, kGolds, 4},      // red silk, gilded cornices
};

}  // namespace

IndexedImage HousePicture(int size)
{
    const RoomLook& look = kLooks[size];
    IndexedImage picture(kWidth, kHeight);
    Canvas c(picture);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int grain = static_cast<int>(Noise(x / (size == 0 ? 1 : 2), y / 3, 435 + size)) - 128;
            double dark = look.wallDark + grain / 1500.0 + y / 1200.0;
            if (size == 0 && x % 24 == 0) dark += 0.2;  // the gaps between the boards
            if (size == 2 && (x / 12 + y / 12) % 2 == 0) dark += 0.04;  // a damask pattern
            picture.At(x, y) = look.wall.Shade(dark);
        }
    // Frame and cornice.
    c.Rect(0, 0, kWidth - 1, 3, look.trim.Shade(0.35));
    c.Rect(0, kHeight - 6, kWidth - 1, kHeight - 1, look.trim.Shade(0.6));
    if (size >= 1)
        for (int x = 0; x < kWidth; x += 148) c.Rect(x, 0, x + 3, kHeight - 1, look.trim.Shade(0.55));
    // A shelf under each row of icons the house holds.
    for (int row = 0; row < look.shelves; ++row) {
        const int top = kFirstIconY + row * kPitch;
        const int board = top + kIcon + 1;
        for (int slot = 0; slot < 16; ++slot) {
            const int x = kFirstIconX + slot * kPitch;
            // The niche each item stands in, a shade darker than the wall.
            c.Rect(x - 1, top - 1, x + kIcon, board - 1, look.wall.Shade(look.wallDark + 0.12));
        }
        c.Rect(kFirstIconX - 4, board, kFirstIconX + 15 * kPitch + kIcon + 3, board + 2, look.shelf.Shade(0.35));
        c.Rect(kFirstIconX - 4, board + 3, kFirstIconX + 15 * kPitch + kIcon + 3, board + 3, look.shelf.Shade(0.75));
        if (size == 2) c.Rect(kFirstIconX - 4, board, kFirstIconX + 15 * kPitch + kIcon + 3, board, kGolds.Shade(0.2));
    }
    // Below the shelves: the floor, with a rug in the finer houses.
    const int floorTop = kFirstIconY + look.shelves * kPitch + 4;
    if (floorTop < kHeight - 6) {
        for (int y = floorTop; y < kHeight - 6; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int plank = ((x + (y - floorTop) * 3) / 40) % 2;
                picture.At(x, y) = kTimber.Shade(0.5 + plank * 0.08 + (Noise(x, y, 438) % 16) / 200.0);
            }
        if (size == 1) {
            c.Rect(200, floorTop + 6, 392, kHeight - 10, kBlues.Shade(0.45));
            c.Rect(206, floorTop + 9, 386, kHeight - 13, kBlues.Shade(0.3));
        } else {
            for (int i = 0; i < 5; ++i) c.Ellipse(60 + i * 118, floorTop + 14, 10, 6, kEarth.Shade(0.45));
        }
    }
    return picture;
}

void WriteHousePictures(Output& out)
{
    const Palette city = ScenePalette(Scene::City);
    for (int size = 0; size < 3; ++size) out.WritePicture(kHousePictureIds[size], HousePicture(size), city);
}

}  // namespace datagen
