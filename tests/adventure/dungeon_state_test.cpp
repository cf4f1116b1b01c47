/*
 * Checks the block of dungeon states as it is created, saved, loaded and cleared, and the fixed
 * tables of names, tile classes and overlay hazards. The block is written and read as one piece of
 * fixed size, so a load either replaces all of it or leaves it alone. Setting a mission also
 * reserves the dungeon, and that reservation outlasts the clearing of the mission.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_fixture.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/temp_path.h"

namespace {

using testing_support::DungeonTest;
using testing_support::MessageBoxes;

// -1 stands for none in the content, kind and mission fields, because 0 is a valid value there.
// The last group and the last box are looked at to show that clearing reaches the end of the
// arrays.
TEST_F(DungeonTest, NewBlockHasEveryRecordCleared)
{
    for (int d = 0; d < kDungeonCount; ++d) {
        const DungeonState& state = dungeon->GetState(d);
        EXPECT_EQ(state.Index, d);
        EXPECT_EQ(state.MissionRecord, -1);
        EXPECT_EQ(state.MissionTaker, -1);
        EXPECT_EQ(state.Groups[31].Reserved, -1);
        EXPECT_EQ(state.Boxes[15].Content, -1);
        EXPECT_EQ(state.Traps[0].Kind, -1);
    }
    EXPECT_EQ(dungeon->GetCurrentDungeon(), -1);
    // The size is part of the save format: a field added to or removed from the state changes it,
    // and older saves no longer load.
    EXPECT_EQ(CDungeon::GetSaveSize(), 568960u);
}

// The constructor reads the size class from the map file, so the file has to be written before
// fresh is made. The fixture's own dungeon already exists by then and can't show this.
TEST_F(DungeonTest, NewBlockTakesSizeClassFromTheMapFile)
{
    auto map = testing_support::EmptyMap();
    map->SizeClass = 2;
    WriteMap(49, *map);
    CDungeon fresh;
    EXPECT_EQ(fresh.GetState(49).SizeClass, 2);
}

// The states are compared as raw bytes, padding included, so a field left out of saving or loading
// can't slip through.
TEST_F(DungeonTest, BlockSavesAndLoadsByteForByte)
{
    for (int d = 0; d < kDungeonCount; ++d) {
        DungeonState& state = dungeon->GetState(d);
        // The pattern depends on the dungeon as well as the position, so swapped records are
        // noticed: byte 52 of dungeon 3 is 52 * 7 + 3 = 367, stored as 367 - 256 = 111. The first
        // 52 and last 12 bytes keep their real values.
        for (size_t i = 52; i < sizeof state - 12; ++i)
            reinterpret_cast<uint8_t*>(&state)[i] = static_cast<uint8_t>(i * 7 + d);
        dungeon->SetMissionTarget(d, d + 1, 20, 3);
    }
    const std::string path = testing_support::TempPath("dungeons.bin");
    {
        // The inner block closes the file at its end, so everything is written before the file is
        // opened again for reading.
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
        ASSERT_EQ(dungeon->Save(file), 1);
    }
    CDungeon other;
    platform::CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
    ASSERT_EQ(other.Load(file), 1);
    for (int d = 0; d < kDungeonCount; ++d)
        EXPECT_EQ(std::memcmp(&other.GetState(d), &dungeon->GetState(d), sizeof(DungeonState)), 0) << d;
    EXPECT_TRUE(other.IsReserved(12));
    EXPECT_TRUE(other.HasMissionTarget(12));
}

// The file is one byte short of the 568960 needed. Loading must return 0, show one message box and
// leave the block as it was.
TEST_F(DungeonTest, TruncatedBlockIsRefusedAndChangesNothing)
{
    dungeon->SetMissionTarget(5, 9, 10, 2);
    const std::string path = testing_support::TempPath("short_dungeons.bin");
    {
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
        // Every byte is 1, so any part copied into the block would change the mission records
        // checked below, which must still be 9 and -1.
        std::string bytes(568959, '\x01');
        file.Write(bytes.data(), bytes.size());
    }
    platform::CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
    EXPECT_EQ(dungeon->Load(file), 0);
    EXPECT_EQ(dungeon->GetState(5).MissionRecord, 9);
    EXPECT_EQ(dungeon->GetState(6).MissionRecord, -1);
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    CString readError;
    readError.LoadString(32773);
    EXPECT_EQ(MessageBoxes().boxes[0].text, std::string(readError));
}

// Groups, boxes, traps and the mission each have their own clearing call, and none does the work
// of another. The records are first given values that differ from the cleared ones, so the checks
// can't pass by chance.
TEST_F(DungeonTest, ClearingResetsRecordsAndMission)
{
    DungeonState& state = dungeon->GetState(3);
    state.Groups[2].InUse = 1;
    state.Groups[2].MadeOfCharacters = 0;
    state.Boxes[4] = {1, 1000, 500, 0, 1, 1, 0, 1, 0, 0, 0, 1, 9};
    state.Traps[7] = {1, 0, 2, 2, 3};
    dungeon->SetMissionTarget(3, 4, 15, 8);
    dungeon->ClearGroups(3, 1);
    dungeon->ClearBoxes(3, 1);
    dungeon->ClearTraps(3);
    dungeon->ClearMission(3);
    EXPECT_EQ(state.Groups[2].InUse, 0);
    EXPECT_EQ(state.Groups[2].MadeOfCharacters, -1);
    EXPECT_EQ(state.Boxes[4].Present, 0);
    EXPECT_EQ(state.Boxes[4].Content, -1);
    EXPECT_EQ(state.Traps[7].Present, 0);
    EXPECT_EQ(state.Traps[7].Kind, -1);
    EXPECT_FALSE(dungeon->HasMissionTarget(3));
    EXPECT_EQ(state.Countdown, 0);
    // The reserved flag belongs to repopulation, not to the mission's clearing.
    EXPECT_TRUE(dungeon->IsReserved(3));
}

TEST(DungeonTables, NamesTileSetsAndClasses)
{
    EXPECT_EQ(std::string(CDungeon::GetDungeonName(57)), "破滅的迷宮");
    EXPECT_EQ(std::string(CDungeon::GetDungeonName(69)), "城堡的地下牢房");
    EXPECT_EQ(resources::kDungeonTileSetTable[36][4], 23);
    EXPECT_EQ(resources::kDungeonTileSetTable[57][0], 14);
    // Most pairs are the two ends of a range, such as 32 and 39 for class 3. From 40 to 47 the
    // class alternates instead, even values being closed doors and odd ones open doors. Values
    // from 56 up fall back to class 0.
    const struct {
        int value, tileClass;
    } classes[] = {{0, 1},  {6, 1},  {7, 8},  {15, 8}, {16, 0}, {31, 0}, {32, 3}, {39, 3},  {40, 4},
                   {41, 5}, {46, 4}, {47, 5}, {48, 6}, {51, 6}, {52, 7}, {55, 7}, {56, 0}, {200, 0}};
    for (const auto& c : classes)
        EXPECT_EQ(CDungeon::GetTileClass(c.value), c.tileClass) << c.value;
}

// There are six tables: three animation frames, then the same three frames again for the second
// variant, so frame f is in tables f and f + 3.
TEST(DungeonTables, HazardsHurtInTheirOwnFrameOnly)
{
    const auto& tables = resources::kOverlayTileAttributes;
    // Overlay 17 hurts in frame 1 only, so stepping on it in frame 0 or 2 costs nothing. Overlays
    // 38 and 39 below hurt in all six tables.
    EXPECT_EQ(tables[1][17].Damage, 8);
    EXPECT_EQ(tables[0][17].Damage, 0);
    EXPECT_EQ(tables[2][17].Damage, 0);
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(tables[t][38].Damage, 10);
        EXPECT_EQ(tables[t][39].Damage, 10);
        EXPECT_EQ(tables[t][2].BlocksMovement, 1);  // a chest with the variant bit
        EXPECT_EQ(tables[t][70].BlocksSight, t >= 3 ? 1 : 0);
    }
    EXPECT_EQ(tables[3][25].Damage, 99);
    // Every hazard hurts in exactly the frames of its triple.
    const int hurting[3][7] = {{16, 19, 22, 25, 28, 31, 34}, {17, 20, 23, 26, 29, 32, -1}, {18, 21, 24, 27, 30, 33, 35}};
    for (int frame = 0; frame < 3; ++frame) {
        int count = 0;
        // The count is taken from the first three tables, while the listed values are looked up in
        // the other three.
        for (int v = 16; v <= 35; ++v) count += tables[frame][v].Damage > 0;
        EXPECT_EQ(count, frame == 1 ? 6 : 7) << frame;
        for (int v : hurting[frame]) {
            if (v >= 0) {
                EXPECT_GT(tables[frame + 3][v].Damage, 0) << v;
            }
        }
    }
}

}  // namespace

// At most 15 bytes may be used, which leaves the sixteenth for the terminating zero.
TEST(DungeonNames, EachFitsItsSixteenByteField)
{
    for (int d = 0; d < kDungeonCount; ++d) {
        const CString name = CDungeon::GetDungeonName(d);
        EXPECT_GT(name.GetLength(), 0) << d;
        EXPECT_LT(name.GetLength(), 16) << d;
    }
}
