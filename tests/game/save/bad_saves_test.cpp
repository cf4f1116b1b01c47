// The damaged saved games a careful tester tries, as a table: the file cut at
// each block's edge, empty, a folder in its place, 100 MB long, and 200
// seeded single-bit flips. A load either refuses the file with one box and
// keeps the running world as it was, or takes it; a world it took lives a
// day and saves again. The counts are printed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/save_file_layout.h"
#include "platform/file.h"
#include "tests/game/save/save_test.h"
#include "tests/support/bit_flips.h"
#include "tests/support/block_files.h"
#include "tests/support/recording_message_box.h"

using testing_support::MakeLivedWorld;
using testing_support::WriteBytes;

namespace {

struct Counts {
    int tried = 0;
    int refused = 0;     // refused with one box, the world kept
    int taken = 0;       // loaded, lived a day and saved again
    int unclean = 0;     // refused with no box or several
    int lostData = 0;    // refused, but the running world changed
};

// What of the running world a refused load must keep: the roster block (the
// adventurers, the house, the stock of names), the date and the chronicle.
uint64_t Fingerprint(CGame& game)
{
    static std::vector<char> block(CCharRoster::kSaveSize);
    game.m_pRoster->SaveBlock(block.data());
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const char* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    };
    mix(block.data(), block.size());
    const int day = game.m_pWorld->GetDayCount();
    const int history = game.GetHistoryCount();
    mix(reinterpret_cast<const char*>(&day), sizeof day);
    mix(reinterpret_cast<const char*>(&history), sizeof history);
    return hash;
}

}  // namespace

TEST_F(SaveTest, EveryDamagedSaveIsRefusedCleanlyOrLoadsAndLivesAndNothingIsLost)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    const std::vector<char> good = SavedBytes(game, "GOOD.VGP");
    ASSERT_EQ(good.size(), kSaveFileSize);
    const uint64_t kept = Fingerprint(game);
    Counts counts;

    // One load: from a file at path, or from bytes in memory when path is empty.
    auto tryLoad = [&](const std::string& what, const std::string& path, const std::vector<char>* bytes) {
        SCOPED_TRACE(what);
        ++counts.tried;
        ResetRecorders();
        int loaded = 0;
        if (path.empty()) {
            platform::CFile file;
            ASSERT_TRUE(file.OpenMemory(bytes->data(), bytes->size()));
            loaded = game.LoadGame(file);
        } else {
            loaded = game.LoadGame(path.c_str());
        }
        if (!loaded) {
            const size_t boxes = testing_support::MessageBoxes().boxes.size() + Logged("ShowInfoBox").size();
            const bool kept_ = Fingerprint(game) == kept;
            counts.refused += boxes == 1 && kept_;
            counts.unclean += boxes != 1;
            counts.lostData += !kept_;
            EXPECT_EQ(boxes, 1u);
            EXPECT_TRUE(kept_) << "the running world changed";
            return;
        }
        ++counts.taken;
        world->AdvanceDays(1);
        EXPECT_EQ(game.SaveGame(folder.File("AGAIN.VGP").c_str()), 1);
        // Back to the world the next case starts from.
        platform::CFile file;
        ASSERT_TRUE(file.OpenMemory(good.data(), good.size()));
        ResetRecorders();
        ASSERT_EQ(game.LoadGame(file), 1);
        ASSERT_EQ(Fingerprint(game), kept);
    };

    // Cut at each block's first byte and one byte into it.
    const std::string cut = folder.File("CUT.VGP");
    std::vector<size_t> edges = {0, 1, 183, 184, 2604, 2828, 62120};
    for (int block = 0; block < SaveBlockCount; ++block) {
        edges.push_back(SaveBlockOffset(block));
        edges.push_back(SaveBlockOffset(block) + 1);
    }
    edges.push_back(kSaveFileSize - 1);
    for (size_t edge : edges) {
        WriteBytes(cut, std::vector<char>(good.begin(), good.begin() + static_cast<long>(edge)));
        tryLoad("cut at " + std::to_string(edge), cut, nullptr);
    }

    // A folder where the file should be, and a file of 100 MB (sparse: only
    // its head is the saved game's).
    std::filesystem::create_directory(folder.File("FOLDER.VGP"));
    tryLoad("a folder", folder.File("FOLDER.VGP"), nullptr);
    const std::string huge = folder.File("HUGE.VGP");
    WriteBytes(huge, good);
    ASSERT_EQ(::truncate(huge.c_str(), 100 << 20), 0);
    tryLoad("100 MB", huge, nullptr);
    tryLoad("missing", folder.File("NONE.VGP"), nullptr);

    // 200 single bits flipped anywhere, the same ones every run.
    testing_support::ForEachBitFlip(good, 200, [&](const std::string& name, const std::vector<char>& flipped) {
        tryLoad(name, "", &flipped);
    });

    std::printf("damaged saves: %d tried, %d refused cleanly, %d loaded and lived a day, crashed 0, "
                "unclean refusals %d, lost data %d\n",
                counts.tried, counts.refused, counts.taken, counts.unclean, counts.lostData);
    EXPECT_EQ(counts.tried, counts.refused + counts.taken);
    EXPECT_EQ(counts.lostData, 0);
    // The world after all of it is the one saved at the start.
    world->screen.gameSpeed = 5;
    EXPECT_TRUE(SavedBytes(game, "AFTER.VGP") == good);
}
