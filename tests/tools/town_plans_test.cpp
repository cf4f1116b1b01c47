// The 16 town plans the build wrote keep every rule, the checker names the
// rule a broken plan breaks, and every tile code of a plan grown to its
// most houses draws a frame inside its sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "base/dib.h"
#include "base/memory_block.h"
#include "resources/town_pictures.h"
#include "tests/support/run_data.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/town_plan_check.h"
#include "tools/datagen/town_plans.h"

namespace {

// Reads the whole file in binary, so that no byte is translated as a line end. A file that can't
// be opened gives an empty vector, which the size check in the first test catches.
std::vector<uint8_t> PlanFile()
{
    std::ifstream in(testing_support::RunFile(datagen::Output::FileNameOf(resources::IDS_TOWN_PLANS)),
                     std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies one town's record; town counts from 0. Nothing checks the range here, so the caller must
// know that the file holds at least town + 1 records.
std::vector<uint8_t> Record(const std::vector<uint8_t>& file, int town)
{
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(town) * datagen::kPlanBytes;
    return std::vector<uint8_t>(first, first + datagen::kPlanBytes);
}

// Frames of a written sheet, 8 to a row.
int Frames(unsigned id, int frameHeight)
{
    // Declared outside the block so that the run folder is in force only while the picture loads.
    void* dib = nullptr;
    {
        const testing_support::InRunFolder runFolder;
        dib = LoadDibFromSource(id, true);
    }
    // A sheet that can't be loaded counts as 0 frames, so the caller's comparison fails instead of
    // the test crashing.
    if (!dib) return 0;
    const auto& h = *static_cast<const BITMAPINFOHEADER*>(dib);
    // Whole columns times whole rows; both divisions drop a partial frame at the edge. The count
    // must be taken before FreeBlock, since h points into the block.
    const int frames = (h.biWidth / resources::kTownFrameWidth) * (h.biHeight / frameHeight);
    FreeBlock(dib);
    return frames;
}

TEST(TownPlans, EveryWrittenPlanKeepsTheRulesAndItsSheetsHoldItsFrames)
{
    const std::vector<uint8_t> file = PlanFile();
    // This has to stop the test on a wrong size, because Record below copies without a bounds
    // check.
    ASSERT_EQ(file.size(), 16u * 1812u);
    // The file on disk must also be what the generator makes now, so plans left by a different
    // generator fail here.
    EXPECT_EQ(file, datagen::MakeTownPlanFile());
    for (int nation = 0; nation < 4; ++nation) {
        for (int sheet = 0; sheet < 2; ++sheet)
            EXPECT_EQ(Frames(resources::TownGroundSheetId(nation, sheet), resources::kGroundFrameHeight), datagen::kGroundFrames);
        EXPECT_EQ(Frames(resources::TownBuildingSheetId(nation), resources::kTownFrameHeight), datagen::kBuildingFrames);
        for (int kind = 0; kind < 5; ++kind)
            EXPECT_EQ(Frames(resources::TownHouseSheetId(nation, kind), resources::kTownFrameHeight), 32);
    }
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(Frames(resources::TownSpecialSheetId(group), resources::kTownFrameHeight), 32);
    for (int town = 0; town < 16; ++town) EXPECT_EQ(datagen::CheckTownPlan(Record(file, town)), "") << "town " << town;
}

// The written picture's pixels; empty when it can't be read.
std::vector<uint8_t> PixelsOf(unsigned id)
{
    void* dib = nullptr;
    {
        const testing_support::InRunFolder runFolder;
        dib = LoadDibFromSource(id, true);
    }
    if (!dib) return {};
    const auto& h = *static_cast<const BITMAPINFOHEADER*>(dib);
    // Each row is padded to a multiple of four bytes: a width of 30 gives a stride of 32. The loop
    // steps by the stride but copies only biWidth bytes, so padding never reaches the index
    // checks.
    const size_t stride = static_cast<size_t>((h.biWidth + 3) & ~3);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h.biHeight; ++y) {
        const uint8_t* row = GetDibBits(dib) + stride * static_cast<size_t>(y);
        pixels.insert(pixels.end(), row, row + h.biWidth);
    }
    FreeBlock(dib);
    return pixels;
}

}  // namespace

// Allowed are 0 and 10 to 245; a single pixel of 1 to 9 or 246 to 255 fails the picture. For
// ground and houses only the first sheet of each nation is read.
TEST(TownPlans, TownPicturesUseTheIndexesThePaintRefreshes)
{
    std::vector<unsigned> ids = {resources::IDS_TOWN_LAIR_OVERLAY, resources::IDS_TOWN_FAIRY_OVERLAY};
    for (int nation = 0; nation < 4; ++nation) {
        ids.push_back(resources::TownGroundSheetId(nation, 0));
        ids.push_back(resources::TownHouseSheetId(nation, 0));
        ids.push_back(resources::TownBuildingSheetId(nation));
        // Special sheets go by group, not nation; there are four of each, so this loop's counter
        // covers all the groups.
        ids.push_back(resources::TownSpecialSheetId(nation));
    }
    // Runs to 16 inclusive, which makes 17 pictures, one more than there are plans.
    for (int town = 0; town <= 16; ++town) ids.push_back(resources::TownBackgroundId(town));
    for (int32_t id : resources::FacilityPictureTable) ids.push_back(static_cast<unsigned>(id));
    for (unsigned house : {435u, 436u, 437u}) ids.push_back(house);
    for (unsigned id : ids) {
        const std::vector<uint8_t> pixels = PixelsOf(id);
        // Needed because all_of is true for an empty range: a picture that can't be read would
        // otherwise pass.
        ASSERT_FALSE(pixels.empty()) << id;
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t p) { return p == 0 || (p >= 10 && p <= 245); }))
            << id;
    }
    // The town maps stay right under every palette: shared indexes only.
    for (int town = 0; town <= 16; ++town) {
        // The size check below also catches an unreadable map, which comes back empty. Here index
        // 0 is not allowed, unlike in the pictures above.
        const std::vector<uint8_t> pixels = PixelsOf(resources::TownMapPictureId(town));
        ASSERT_EQ(pixels.size(), 256u * 280u) << town;
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t p) { return datagen::IsSharedIndex(p) && p != 0; }))
            << town;
    }
}

TEST(TownPlans, TheCheckerNamesTheBrokenRule)
{
    const std::vector<uint8_t> good = datagen::MakeTownPlanFile();
    // One way to spoil a plan, with the exact text the checker must answer. The lambdas capture
    // nothing, so they convert to plain function pointers.
    struct Broken {
        const char* rule;
        void (*damage)(datagen::TownPlanData&);
    };
    // The checker answers with one rule, so each damage must not trip another rule that is
    // reported before its own. The last case clears the lots whose tile index is not a multiple of
    // three, leaving about a third of them.
    const Broken cases[] = {
        {"density", [](datagen::TownPlanData& p) { p.density = 250; }},
        {"anchor", [](datagen::TownPlanData& p) { p.anchors[2][0] = 255; }},
        {"tile code", [](datagen::TownPlanData& p) { p.At(15, 15) = 300; }},
        {"building outside the picture", [](datagen::TownPlanData& p) { p.At(0, 0) = datagen::kTileBuilding; }},
        {"lot outside the picture", [](datagen::TownPlanData& p) { p.At(29, 0) = datagen::kTileLot; }},
        {"ground frames", [](datagen::TownPlanData& p) { for (int i = 0; i < 200; ++i) p.tiles[i] = datagen::kTileStreet; }},
        {"lots", [](datagen::TownPlanData& p) { for (uint16_t& t : p.tiles) if (t == datagen::kTileLot && (&t - p.tiles) % 3) t = 0; }},
    };
    for (const Broken& b : cases) {
        datagen::TownPlanData plan;
        // Each case starts from a fresh copy of the first town's record, so damage doesn't add up.
        // Copying the bytes both ways avoids reading a byte buffer through a struct pointer.
        std::memcpy(&plan, good.data(), sizeof plan);
        b.damage(plan);
        std::vector<uint8_t> bytes(datagen::kPlanBytes);
        std::memcpy(bytes.data(), &plan, sizeof plan);
        EXPECT_EQ(datagen::CheckTownPlan(bytes), b.rule);
    }
}

TEST(TownPlans, EveryTownHasStreetsOfItsOwnAndItsSize)
{
    std::vector<uint8_t> file = datagen::MakeTownPlanFile();
    EXPECT_EQ(datagen::CheckTownPlansDiffer(file), "");
    // A town's plan copied over another's is named.
    std::memcpy(file.data() + 9 * datagen::kPlanBytes, file.data() + 2 * datagen::kPlanBytes, datagen::kPlanBytes);
    // The message gives the lower town first, though town 9 is the one overwritten.
    EXPECT_EQ(datagen::CheckTownPlansDiffer(file), "towns 2 and 9 share their streets");
    // Castle towns spread widest, the villages least.
    auto extent = [](int town) {
        // Built afresh rather than taken from file, where town 9 has just been overwritten.
        const std::vector<uint8_t> plans = datagen::MakeTownPlanFile();
        datagen::TownPlanData plan;
        std::memcpy(&plan, plans.data() + town * datagen::kPlanBytes, sizeof plan);
        int cells = 0;
        // Each comparison adds 0 or 1, so this counts streets, lots and every code from
        // kTileBuilding up.
        for (uint16_t t : plan.tiles) cells += t == datagen::kTileStreet || t == datagen::kTileLot || t >= datagen::kTileBuilding;
        return cells;
    };
    // All twelve pairs must be strictly greater: the smallest of these castle towns still beats
    // the largest of these villages.
    for (int castle : {0, 4, 8, 12})
        for (int village : {1, 5, 15}) EXPECT_GT(extent(castle), extent(village)) << castle << " " << village;
}
