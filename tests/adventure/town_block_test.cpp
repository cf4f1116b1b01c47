// The town block of the saved game: its layout, a round trip byte for byte,
// and broken files that are refused or brought into range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/block_files.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/run_data.h"
#include "tests/support/temp_path.h"

using namespace testing_support;

TEST_F(TownTest, TheBlockWritesAndReadsBackByteForByte)
{
    towns.AddNews({30, 5, 2, 10, 3, "這是一則消息。"});
    towns.FairyKingdomTown = 7;
    towns.CurrentFacility = FACILITY_INN;
    const std::string first = TempPath("towns_first.bin");
    ASSERT_EQ(SaveTo(towns, first), 1);
    const std::vector<char> bytes = ReadBytes(first);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(CTownManager::kSaveSize));
    EXPECT_EQ(IntAt(bytes, 246976), FACILITY_INN);
    EXPECT_EQ(IntAt(bytes, 247524), 7);
    EXPECT_EQ(IntAt(bytes, 261336), 1);  // the news count
    EXPECT_EQ(IntAt(bytes, 2152 + 14528 * 4), 1);  // town 4's weapon shop is present

    CTownManager loaded;
    ASSERT_EQ(LoadFrom(loaded, first), 1);
    EXPECT_EQ(loaded.CurrentFacility, FACILITY_NONE);  // a loaded game starts in the street
    EXPECT_EQ(loaded.FairyKingdomTown, 7);
    EXPECT_STREQ(loaded.NewsText[0], "這是一則消息。");
    loaded.CurrentFacility = FACILITY_INN;
    const std::string second = TempPath("towns_second.bin");
    ASSERT_EQ(SaveTo(loaded, second), 1);
    EXPECT_EQ(ReadBytes(second), bytes);
}

TEST_F(TownTest, ATruncatedBlockIsRefusedAndTheRunningTownsStayAsTheyWere)
{
    const std::string whole = TempPath("towns_whole.bin");
    ASSERT_EQ(SaveTo(towns, whole), 1);
    std::vector<char> bytes = ReadBytes(whole);
    bytes.resize(bytes.size() - 100);
    const std::string cut = TempPath("towns_cut.bin");
    WriteBytes(cut, bytes);

    CTownManager other;
    {
        const testing_support::InWorldFolder worldFolder;  // the towns' plans
        other.SetupTowns(0, 6);
    }
    ASSERT_EQ(SaveTo(other, whole), 1);
    const std::vector<char> before = ReadBytes(whole);
    EXPECT_EQ(LoadFrom(other, cut), 0);
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "無法正常讀入\n可能是磁碟機不對");
    ASSERT_EQ(SaveTo(other, whole), 1);
    EXPECT_EQ(ReadBytes(whole), before);
}

TEST_F(TownTest, BadValuesInALoadedBlockBecomeAbsent)
{
    const std::string path = TempPath("towns_bad.bin");
    ASSERT_EQ(SaveTo(towns, path), 1);
    std::vector<char> bytes = ReadBytes(path);
    PutInt(bytes, 4, 9);                        // town 0's nation
    PutInt(bytes, 2152 + 48, 5000);             // town 0's first weapon in stock
    PutInt(bytes, 12684, 99);                   // town 0's first dungeon
    PutInt(bytes, 247528, 40);                  // the bard's town
    PutInt(bytes, 247536, 50);                  // a news item the count left out
    std::fill(bytes.begin() + 248536, bytes.begin() + 248536 + 256, 'x');  // its text without an end
    PutInt(bytes, 261336, 0);
    WriteBytes(path, bytes);
    CTownManager loaded;
    ASSERT_EQ(LoadFrom(loaded, path), 1);
    EXPECT_GE(loaded.Town(0).Nation, 0);
    EXPECT_LE(loaded.Town(0).Nation, 3);
    EXPECT_EQ(loaded.Town(0).WeaponShop.Stock[0], -1);
    EXPECT_EQ(loaded.Town(0).DungeonSlots[0], -1);
    EXPECT_EQ(loaded.BardTown, -1);
    EXPECT_EQ(loaded.NewsCount, 1);
    EXPECT_EQ(std::string(loaded.NewsText[0]).size(), 255u);
}
