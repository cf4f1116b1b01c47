// The dungeon view drawn from the generated maps and art, at fixed places in
// three differently built dungeons, against the SHA-256 of its pixels. When
// the view's drawing, a map or the dungeon art changes on purpose, look at
// the pictures (tools/take_screenshots.sh writes them), then put the digests
// this test prints into kScenes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/dib.h"
#include "base/memory_block.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/adventure/dungeon_scene.h"
#include "tests/support/surface_digest.h"

namespace {

struct Scene {
    const char* name;
    int d, dx, dy;
    const char* digest;
};

const Scene kScenes[] = {
    {"dungeon_court.png", 0, 0, 0, "98428e1fac49a7257e3aae3463645318a83d34d15e6f2aa8898e5a99eb1ff046"},
    {"dungeon_lair.png", 52, -2, 3, "ab7a3ea2076e5be13522f52d6a2dcb09b9c88ac473bfafb7fcc46540d48386cd"},
    {"dungeon_tower.png", 63, -1, 0, "cfbb4eeee008eb798890a678373a3b38a02ee074a400bedd5aca268083018193"},
};

TEST(DungeonViewGolden, ViewsAtFixedPlacesKeepTheirPixels)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    for (const Scene& scene : kScenes) {
        testing_support::DungeonScene view(scene.d, scene.dx, scene.dy);
        view.Dungeon().DrawView(0);
        EXPECT_EQ(testing_support::SurfaceDigest(view.Surface()), scene.digest) << scene.name;
        if (folder) {
            void* palette = LoadDibFromSource(IDS_PLT_DUNG, true);
            ASSERT_NE(palette, nullptr);
            const auto* colours = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(palette) + 40);
            EXPECT_TRUE(platform_testing::SaveIndexedPicture(view.Surface().Section(), colours,
                                                             std::string(folder) + "/" + scene.name));
            FreeBlock(palette);
        }
    }
}

}  // namespace
