/*
 * Sets a battle up to draw into a caller's picture and later writes that picture to a file. The
 * picture holds palette indices, so saving first loads the battle palette for the colours.
 */
#include "tests/battle/battle_picture.h"

#include <cstdint>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "battle/battle.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/battle/battle_runner.h"

namespace testing_support {

void DrawBattleInto(BattleRunner& run, CDibSurface& picture)
{
    run.keepTrace = false;
    run.battle->SetInputTime(10);
    picture.Create(kBattleWidth, kBattleHeight);
    picture.FillRect({0, 0, kBattleWidth - 1, kBattleHeight - 1}, 212);
    // The game keeps just the address, so the picture has to outlive the run's drawing.
    run.game.m_pVisualSurface = &picture;
}

bool SaveBattlePicture(CDibSurface& picture, const std::string& path)
{
    void* palette = LoadDibFromSource(IDS_PLT_BATT, true);
    if (!palette) return false;
    const auto* colours = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(palette) + 40);
    const bool saved = platform_testing::SaveIndexedPicture(picture.Section(), colours, path);
    FreeBlock(palette);
    return saved;
}

}  // namespace testing_support
