// The battle scene drawn from the generated art of the run folder, at fixed
// steps of seeded battles in two terrains (a meadow laid over the picture on
// screen, and the forest), against the SHA-256 of its pixels. When the
// scene's drawing, a battle rule or the battle art changes on purpose, look
// at the pictures (tools/take_screenshots.sh writes them), then put the
// digests this test prints into kScenes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/battle/battle_runner.h"
#include "tests/support/sha256.h"

namespace {

struct Scene {
    const char* name;
    int terrain;
    int group;  // the encounter group
    int steps;
    const char* digest;
};

const Scene kScenes[] = {
    {"battle_meadow.png", 0, 7, 60, ""},
    {"battle_forest.png", 4, 41, 90, ""},
};

std::string PixelDigest(const CDibSurface& surface)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < surface.Height(); ++y) pixels.insert(pixels.end(), surface.Row(y), surface.Row(y) + surface.Width());
    return testing_support::Sha256Hex(pixels.data(), pixels.size());
}

TEST(BattleSceneGolden, SeededBattlesKeepTheirPixels)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(VG95_RUN_DIR);
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    for (const Scene& scene : kScenes) {
        testing_support::BattleRunner run(7);
        const int symbols[3] = {0, 19, 12};
        for (int i = 0; i < 3; ++i) run.AddCharacter(i, i, i % 2, 80).Symbol = symbols[i];
        run.MakeParty({0, 1, 2});
        run.keepTrace = false;
        run.battle->SetInputTime(10);
        CDibSurface picture;
        picture.Create(kBattleWidth, kBattleHeight);
        picture.FillRect({0, 0, kBattleWidth - 1, kBattleHeight - 1}, 212);  // the sky of the road's view
        run.game.m_pVisualSurface = &picture;
        run.StartEncounter(scene.group, scene.terrain);
        for (int i = 0; i < scene.steps && run.battle->IsRunning; ++i) run.Step();
        ASSERT_TRUE(run.battle->IsRunning) << scene.name;
        const std::string digest = PixelDigest(picture);
        EXPECT_EQ(digest, scene.digest) << scene.name << " " << digest;
        if (folder) {
            void* palette = LoadDibFromSource(IDS_PLT_BATT, true);
            ASSERT_NE(palette, nullptr);
            const auto* colours = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(palette) + 40);
            EXPECT_TRUE(platform_testing::SaveIndexedPicture(picture.Section(), colours, std::string(folder) + "/" + scene.name));
            FreeBlock(palette);
        }
        run.battle->IsRunning = 0;
        run.game.m_pVisualSurface = nullptr;
    }
    std::filesystem::current_path(previous);
}

}  // namespace
