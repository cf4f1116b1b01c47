// The composed town picture of a fixed town (town 4 of a created world with
// its influence, population and owner set, the plan regrown from seed 1 on
// the first day of the second month) against the SHA-256 of its pixels.
// When the view's drawing, the plans or the town art change on purpose,
// look at the pictures (tools/take_town_screenshots.sh writes all 17 towns),
// then put the digest this test prints into kDigest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "adventure/town_manager.h"
#include "base/dib.h"
#include "base/memory_block.h"
#include "base/random.h"
#include "platform/testing/picture_probe.h"
#include "resources/data_file_ids.h"
#include "tests/adventure/town_scene.h"
#include "tests/support/surface_digest.h"

namespace {

const char kDigest[] = "84ab49547f24aeaa3937f3608529b697021b1a4c222bae71e72be34e2be8d423";
constexpr int kTown = 4;

}  // namespace

TEST_F(TownSceneTest, TheComposedTownKeepsItsPixels)
{
    test.SetDate(1, 2, 1);
    TownRecord& record = towns.Town(kTown);
    const int influence[4] = {300, 520, 130, 50};
    std::copy(influence, influence + 4, record.Influence);
    record.Population = 6400;
    record.Nation = 1;
    record.Castle = 1;
    towns.FairyKingdomTown = -1;
    towns.TownDungeonTable[kTown][5] = -1;
    SeedRandom(1);
    towns.LoadTownPlan(kTown);
    Enter(kTown);
    towns.RedrawTownView(0);
    EXPECT_EQ(testing_support::SurfaceDigest(surface), kDigest);

    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) return;
    void* palette = LoadDibFromSource(IDS_PLT_CITY, true);
    ASSERT_NE(palette, nullptr);
    const auto* colours = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(palette) + 40);
    for (int town = 0; town <= 16; ++town) {
        if (town != kTown) towns.LoadTownPlan(town);
        Enter(town);
        towns.RedrawTownView(0);
        char name[32];
        std::snprintf(name, sizeof name, "/town_%02d.png", town);
        EXPECT_TRUE(platform_testing::SaveIndexedPicture(surface.Section(), colours, std::string(folder) + name));
    }
    FreeBlock(palette);
}
