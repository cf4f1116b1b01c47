// The composed town picture of a fixed world (seed 1, town 4 on the first
// day of the second month, its plans regrown) against the SHA-256 of its
// pixels. When the view's drawing, the plans or the town art change on
// purpose, look at the pictures (tools/take_town_screenshots.sh writes all
// 17), then put the digest this test prints into kDigest.
#include <cstdlib>

#include "base/dib.h"
#include "base/memory_block.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/adventure/town_scene.h"

namespace {

const char kDigest[] = "9a017d98afe9ddc08addabde95f29ba6cc967aef6527671c365df699ecb94fae";

}  // namespace

TEST_F(TownSceneTest, TheComposedTownKeepsItsPixels)
{
    test.SetDate(1, 2, 1);
    towns.RebuildTownPlans();
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    for (int town = 0; town <= 16; ++town) {
        Enter(town);
        towns.RedrawTownView(0);
        if (town == 4) {
            EXPECT_EQ(Digest(surface), kDigest);
        }
        if (!folder) continue;
        void* palette = LoadDibFromSource(IDS_PLT_CITY, true);
        ASSERT_NE(palette, nullptr);
        const auto* colours = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(palette) + 40);
        char name[32];
        std::snprintf(name, sizeof name, "/town_%02d.png", town);
        EXPECT_TRUE(platform_testing::SaveIndexedPicture(surface.Section(), colours, std::string(folder) + name));
        FreeBlock(palette);
    }
}
