// The scene tests' fixture: a battle on a ground of one colour whose sheets
// are hand-made, every frame one colour (so a pixel tells which sheet and
// frame was drawn there).
#pragma once

#include <cstdint>
#include <cstring>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "battle/battle.h"
#include "tests/battle/battle_test.h"

namespace scene_sheets {

inline constexpr int kGround = 77;
inline constexpr int kNone = -1;

// A packed 8-bit picture of frames w x h, perRow x rows, frame f painted in
// colour base + f (colour 0 is transparent, so base is above 0); with a
// mark size, only a square of that size at (markX, markY) of every frame
// is painted.
inline void* MakeSheet(int w, int h, int perRow, int rows, int base, int mark = 0, int markX = 0, int markY = 0)
{
    const int width = w * perRow;
    const int height = h * rows;
    const int stride = (width + 3) & ~3;
    const size_t size = sizeof(BITMAPINFOHEADER) + 256 * 4 + static_cast<size_t>(stride) * height;
    auto* block = static_cast<uint8_t*>(AllocBlock(size));
    std::memset(block, 0, size);
    auto& header = *reinterpret_cast<BITMAPINFOHEADER*>(block);
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biClrUsed = 256;
    uint8_t* bits = block + sizeof(BITMAPINFOHEADER) + 256 * 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int fx = x % w - markX;
            const int fy = y % h - markY;
            if (mark && (fx < 0 || fy < 0 || fx >= mark || fy >= mark)) continue;
            bits[static_cast<size_t>(height - 1 - y) * stride + x] =
                static_cast<uint8_t>(base + (y / h) * perRow + x / w);
        }
    return block;
}

}  // namespace scene_sheets

class SceneTest : public BattleTest {
protected:
    void SetUp() override
    {
        picture.Create(kBattleWidth, kBattleHeight);
        run.game.m_pVisualSurface = &picture;
    }
    void TearDown() override
    {
        battle.IsRunning = 0;
        run.game.m_pVisualSurface = nullptr;
    }
    // A battle on a ground of colour 77 whose sheets are the hand-made ones:
    // shadows 20-24, digits 100-119, the player's body 140-151, monsters'
    // bodies 160-171 (first sheet) and 180-191 (second).
    void Stand(const int monsters[9])
    {
        run.Start(monsters);
        battle.PauseTicks = 0;
        battle.SceneFlags = 0;
        battle.BackgroundSurface->FillRect({0, 0, kBattleWidth - 1, kBattleHeight - 1}, scene_sheets::kGround);
        battle.ReleaseAllPictures();
        battle.FixedSheets[0] = scene_sheets::MakeSheet(96, 144, 5, 1, 20);
        battle.FixedSheets[1] = scene_sheets::MakeSheet(288, 216, 3, 2, 30);
        battle.FixedSheets[2] = scene_sheets::MakeSheet(8, 16, 10, 2, 100);
        Cache(0, roster.GetBattleSpriteId(0), scene_sheets::MakeSheet(96, 144, 6, 2, 140));
        int base = 160;
        for (int cell = 0, entry = 1; cell < 9; ++cell) {
            const int id = battle.Formation[1][cell];
            if (id == scene_sheets::kNone) continue;
            Cache(entry++, battle.Monsters.Slot(id)->BodySheet[0], scene_sheets::MakeSheet(96, 144, 6, 2, base));
            base += 20;
        }
    }
    void Cache(int entry, int id, void* sheet)
    {
        FreeBlock(battle.PictureCache[entry]);
        battle.PictureCacheIds[entry] = id;
        battle.PictureCache[entry] = sheet;
    }
    int At(int x, int y) const { return picture.GetPixel(x, y); }

    CDibSurface picture;
};

