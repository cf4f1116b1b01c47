// The battle scene drawn from the generated art of the run folder, at fixed
// steps of seeded battles in two terrains (a meadow laid over the picture on
// screen, and the forest) and of a guardian's battle, against the SHA-256 of its pixels. When the
// scene's drawing, a battle rule or the battle art changes on purpose, look
// at the pictures (tools/take_screenshots.sh writes them), then put the
// digests this test prints into kScenes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/battle/battle_runner.h"
#include "tests/support/in_folder.h"
#include "tests/support/surface_digest.h"

namespace {

struct Scene {
    const char* name;
    int terrain;
    int group;  // the encounter group
    int steps;
    const char* digest;
};

const Scene kScenes[] = {
    {"battle_meadow.png", 0, 7, 60, "2ec0a9d421a07206d0f912994bea0a58366ab5031e826b9f4350a38a84854e53"},
    {"battle_forest.png", 4, 41, 90, "54f83176abc80129e427d2458e6a1ae3ebd7268d519daf97711d1f9bb348e2f1"},
    {"battle_boss.png", 4, 192, 30, "606cbafc804bd719339b92ed908faa18c287193125dfca83327a6607ed239a92"},  // the winged lord in the centre cell, head and all
};

TEST(BattleSceneGolden, SeededBattlesKeepTheirPixels)
{
    const testing_support::InFolder runFolder(VG95_RUN_DIR);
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
        const std::string digest = testing_support::SurfaceDigest(picture);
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
}

}  // namespace
