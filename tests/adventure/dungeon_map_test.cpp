/*
 * Checks how a dungeon map file becomes the dungeon's floor planes, cell flags, room numbers and
 * explored cells. The tests start from a blank map, change a few cells, write it under a dungeon
 * number and load that number. Flags are derived in a separate step after loading, so the tests
 * that need boxes place them in between. What the party has explored lives in the dungeon's state
 * rather than in the map file, and so outlasts leaving and loading again.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/random.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_fixture.h"
#include "tests/support/recording_message_box.h"

namespace {

using testing_support::DungeonTest;
using testing_support::EmptyMap;
using testing_support::Fill;
using testing_support::MessageBoxes;

// A room (x 4-8, y 4-8) on floor 0 with a closed door at (9, 6) to a
// corridor running east, and a pillar and a curtain in the corridor.
std::unique_ptr<DungeonMapFile> RoomMap()
{
    // Planes are indexed as row * 64 + column, so the door at (9, 6) is cell 6 * 64 + 9 = 393.
    // Cells left untouched stay wall.
    auto map = EmptyMap();
    Fill(*map, 0, 4, 4, 8, 8, 32);
    map->Base[0][6 * 64 + 9] = 40;
    Fill(*map, 0, 10, 6, 20, 6, 24);
    map->Base[0][6 * 64 + 12] = 7;
    map->Base[0][6 * 64 + 14] = 5;
    map->Overlay[0][6 * 64 + 16] = 12;
    return map;
}

// The saved bitmap is set before the load, because loading merges it with the flags that come from
// the file.
TEST_F(DungeonTest, LoadMapCopiesPlanesHeaderAndPlaces)
{
    auto map = RoomMap();
    map->EntranceFloor = 1;
    map->ArrivalFloor = 1;
    map->SpecialFloor = 4;
    map->SpecialX = 30;
    map->SpecialY = 31;
    map->SizeClass = 4;
    map->BoxPlaces[3] = {0, 5, 5};
    map->GroupPlaces[31] = {2, 60, 61};
    map->TrapPlaces[0] = {0, 11, 6};
    // Cell 100 is x = 100 % 64 = 36, y = 100 / 64 = 1 on floor 2.
    map->Flags[2][100] = 0x20;
    WriteMap(12, *map);
    dungeon->GetState(12).Explored[0] = 0x05;  // cells (0, 0) and (2, 0) of floor 0

    Load(12);
    const DungeonState& state = dungeon->GetState(12);
    EXPECT_EQ(dungeon->GetFloorTile(0, 9, 6), 40);
    EXPECT_EQ(dungeon->GetOverlayTile(0, 16, 6), 12);
    // Nothing was put on this cell: 40 is what an empty overlay cell reads as.
    EXPECT_EQ(dungeon->GetOverlayTile(0, 0, 0), 40);
    // Columns run from 0 to 63. Without a range check, x = 64 would index the first cell of the
    // next row instead of giving -1.
    EXPECT_EQ(dungeon->GetFloorTile(0, 64, 0), -1);
    EXPECT_EQ(state.EntranceFloor, 1);
    EXPECT_EQ(state.EntranceFacing, 1);
    EXPECT_EQ(state.EntranceY, 10);
    EXPECT_EQ(state.SpecialX, 30);
    EXPECT_EQ(state.SizeClass, 4);
    EXPECT_EQ(dungeon->GetBoxPlace(12, 3).X, 5);
    EXPECT_EQ(dungeon->GetGroupPlace(12, 31).Y, 61);
    EXPECT_EQ(dungeon->GetTrapPlace(12, 0).X, 11);
    // The file's own flags count as explored, as does the saved bitmap.
    EXPECT_EQ(dungeon->TestCellFlags(2, 100 % 64, 100 / 64, 0xFF), 0x20 | CellExplored);
    // Explored cells are one bit each, lowest bit first: 0x05 has bits 0 and 2 set, so cell 1
    // between them must stay unexplored.
    EXPECT_TRUE(dungeon->TestCellFlags(0, 0, 0, CellExplored));
    EXPECT_FALSE(dungeon->TestCellFlags(0, 1, 0, CellExplored));
    EXPECT_TRUE(dungeon->TestCellFlags(0, 2, 0, CellExplored));
    EXPECT_TRUE(dungeon->IsFloorMapped(2));
    EXPECT_FALSE(dungeon->IsFloorMapped(3));
    EXPECT_TRUE(MessageBoxes().boxes.empty());
}

// A rejected file must leave no trace: floor cells read 0, overlay cells 40 and the entrance floor
// 0, although the map written has other values in the cells tested. Loading the same number again
// must not show a second message box.
TEST_F(DungeonTest, UnusableMapFilesLeaveWallsAndAreReportedOnce)
{
    auto map = RoomMap();
    map->SizeClass = 2;
    // The first two cases fail by size, the first by a single byte. The third has the full size
    // and fails only by its entrance floor, since floors are numbered 0 to 4.
    struct Case {
        const char* what;
        size_t size;
        int32_t entranceFloor;
    } cases[] = {{"truncated", sizeof(DungeonMapFile) - 1, 0},
                 {"header only", 808, 0},
                 {"entrance below the floors", sizeof(DungeonMapFile), 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxes().Reset();
        map->EntranceFloor = c.entranceFloor;
        // Each case needs its own dungeon, because a map already reported is not reported again.
        // After the swap the previous dungeon is held by fresh and is destroyed at the end of the
        // pass.
        auto fresh = std::make_unique<CDungeon>();
        dungeon.swap(fresh);
        WriteMap(20, *map, c.size);
        Load(20);
        // The file has room floor 32 here and object 12 in the overlay at (16, 6), so 0 and 40
        // show that neither plane was taken over.
        EXPECT_EQ(dungeon->GetFloorTile(0, 5, 5), 0);
        EXPECT_EQ(dungeon->GetOverlayTile(0, 16, 6), 40);
        EXPECT_EQ(dungeon->GetState(20).EntranceFloor, 0);
        EXPECT_EQ(MessageBoxes().boxes.size(), 1u);
        Load(20);
        EXPECT_EQ(MessageBoxes().boxes.size(), 1u);
    }
}

// Single bad cells are replaced, unlike a bad size or entrance, which rejects the whole file.
// Three bad values in one map still give one message box.
TEST_F(DungeonTest, ValuesBeyondTheTablesReadAsWallAndNothing)
{
    auto map = RoomMap();
    map->Base[0][5 * 64 + 5] = 64;
    map->Overlay[0][5 * 64 + 6] = 128;
    map->Overlay[0][5 * 64 + 7] = 255;
    WriteMap(21, *map);
    Load(21);
    EXPECT_EQ(dungeon->GetFloorTile(0, 5, 5), 0);
    EXPECT_EQ(dungeon->GetOverlayTile(0, 6, 5), 40);
    EXPECT_EQ(dungeon->GetOverlayTile(0, 7, 5), 40);
    EXPECT_EQ(dungeon->GetFloorTile(0, 6, 5), 32);  // the rest of the file is used
    EXPECT_EQ(MessageBoxes().boxes.size(), 1u);
}

// The boxes are written after the load and before the flags are derived, since the derivation
// reads them and also sets each box's Look.
TEST_F(DungeonTest, DerivedFlagsFollowTilesDoorsAndBoxes)
{
    auto map = RoomMap();
    WriteMap(64, *map);
    Load(64);
    DungeonState& state = dungeon->GetState(64);
    state.Boxes[0] = {1, 1000, 50, 0, 5, 5, 3, 1, -1, 0, 0, 1, 8};  // a chest, variant bit set
    state.Boxes[1] = {1, -1, 0, 0, 6, 6, 0, 0, -1, 0, 0, 0, -1};    // a loose item already taken
    dungeon->DeriveCellFlags();

    const struct {
        int x, y, flags;
    } cells[] = {
        {0, 0, CellBlocksSight | CellBlocksMovement | CellSolid},                  // wall
        {4, 4, 0},                                                                 // room floor
        {9, 6, CellBlocksSight | CellBlocksMovement | CellExaminable | CellLocked}, // closed door, not solid
        {12, 6, CellBlocksSight},                                                  // curtain
        {14, 6, CellBlocksMovement | CellSolid},                                   // fence
        {16, 6, CellBlocksMovement | CellSolid},                                   // an object on the floor
        {5, 5, CellBlocksMovement | CellSolid | CellExaminable},                   // the chest
        {6, 6, CellExaminable},                                                    // the taken item
    };
    // TestCellFlags returns the masked bits, not just yes or no, so a surplus flag fails here as
    // well as a missing one. The mask 0x7F leaves the 0x80 bit out of the comparison.
    for (const auto& c : cells)
        EXPECT_EQ(dungeon->TestCellFlags(0, c.x, c.y, 0x7F), c.flags) << c.x << "," << c.y;
    // The chest gets a look to draw, while the taken item gets -1, for nothing to draw.
    EXPECT_EQ(state.Boxes[0].Look, 2);
    EXPECT_EQ(state.Boxes[1].Look, -1);
}

// The same door is locked in the previous test. The only difference in the map is the flag on the
// cell beside it, which loading turns into an explored cell.
TEST_F(DungeonTest, DoorsNextToExploredCellsStayUnlocked)
{
    auto map = RoomMap();
    map->Flags[0][6 * 64 + 10] = 0x80;  // the corridor cell east of the door
    WriteMap(65, *map);
    Load(65);
    dungeon->DeriveCellFlags();
    EXPECT_FALSE(dungeon->TestCellFlags(0, 9, 6, CellLocked));
}

// Both doors have an explored cell beside them, which alone would keep them unlocked. The box at
// (31, 5) lies in the second room, so only the door at (29, 6) is locked, and the first room's
// door shows that the rule works room by room.
TEST_F(DungeonTest, BoxInARoomLocksThatRoomsDoors)
{
    auto map = RoomMap();
    // A second room with its own door, and the first room's door explored.
    Fill(*map, 0, 30, 4, 34, 8, 33);
    map->Base[0][6 * 64 + 29] = 42;
    Fill(*map, 0, 21, 6, 28, 6, 24);
    map->Flags[0][6 * 64 + 10] = 0x80;
    map->Flags[0][6 * 64 + 28] = 0x80;
    WriteMap(10, *map);
    Load(10);
    DungeonState& state = dungeon->GetState(10);
    state.Boxes[2] = {1, 1000, 50, 0, 31, 5, 0, 1, -1, 0, 0, 1, 8};
    // The seed is fixed so that any random draw made while deriving the flags is the same on every
    // run.
    SeedRandom(1);
    dungeon->DeriveCellFlags();
    EXPECT_TRUE(dungeon->TestCellFlags(0, 29, 6, CellLocked));
    EXPECT_FALSE(dungeon->TestCellFlags(0, 9, 6, CellLocked));
}

// Rooms are areas of touching cells, numbered from 1, with 0 for cells in no room. In a scan from
// the top row down, the arms of the U and the teeth of the comb look like separate rooms until row
// 5 joins them, so their numbers have to be merged.
TEST_F(DungeonTest, RoomsAreConnectedAreasWhateverTheirShape)
{
    auto map = EmptyMap();
    // A U whose arms meet only at the bottom row, a comb whose teeth join
    // at its back, a stair cell joining two rooms, and 400 one-cell rooms.
    Fill(*map, 0, 1, 1, 1, 5, 32);
    Fill(*map, 0, 5, 1, 5, 5, 32);
    Fill(*map, 0, 1, 5, 5, 5, 32);
    for (int x = 8; x <= 16; x += 2)
        Fill(*map, 0, x, 1, x, 4, 33);
    Fill(*map, 0, 8, 5, 16, 5, 33);
    Fill(*map, 0, 20, 1, 22, 3, 34);
    map->Base[0][2 * 64 + 23] = 52;
    Fill(*map, 0, 24, 1, 26, 3, 34);
    // Rows 10 to 48 and columns 0 to 38 in steps of two give 20 * 20 = 400 cells, none touching
    // another.
    for (int y = 10; y < 50; y += 2)
        for (int x = 0; x < 40; x += 2)
            map->Base[0][y * 64 + x] = 35;
    WriteMap(30, *map);
    Load(30);
    dungeon->BuildRoomMap(0);
    const int u = dungeon->GetRoomAt(1, 1);
    EXPECT_NE(u, 0);
    EXPECT_EQ(dungeon->GetRoomAt(5, 1), u);
    EXPECT_EQ(dungeon->GetRoomAt(3, 5), u);
    EXPECT_EQ(dungeon->GetRoomAt(3, 3), 0);
    const int comb = dungeon->GetRoomAt(8, 1);
    for (int x = 10; x <= 16; x += 2)
        EXPECT_EQ(dungeon->GetRoomAt(x, 1), comb);
    EXPECT_NE(comb, u);
    EXPECT_EQ(dungeon->GetRoomAt(20, 1), dungeon->GetRoomAt(26, 3));
    EXPECT_NE(dungeon->GetRoomAt(0, 10), dungeon->GetRoomAt(2, 10));
    // The U, the comb and the stair-joined pair take three numbers, and this is the last of the
    // 400 single cells, hence 403. Merging must therefore leave no gaps, and a room number does
    // not fit in one byte.
    EXPECT_EQ(dungeon->GetRoomAt(38, 48), 3 + 400);
    EXPECT_EQ(dungeon->GetRoomAt(-1, 0), 0);
}

// Leaving stores only the explored bits, so being visible is lost and a cell that was seen but
// never explored comes back blank. Cell (63, 63) is the last of its floor and tests the end of
// that floor's part of the bitmap.
TEST_F(DungeonTest, ExploredCellsSurviveLeavingSavingAndEntering)
{
    auto map = RoomMap();
    WriteMap(7, *map);
    Load(7);
    dungeon->SetCellFlags(0, 5, 5, CellVisible | CellExplored);
    dungeon->SetCellFlags(3, 63, 63, CellExplored);
    dungeon->SetCellFlags(0, 6, 6, CellVisible);  // seen in the dark only
    dungeon->Leave();
    Load(7);
    EXPECT_TRUE(dungeon->TestCellFlags(0, 5, 5, CellExplored));
    EXPECT_TRUE(dungeon->TestCellFlags(3, 63, 63, CellExplored));
    EXPECT_FALSE(dungeon->TestCellFlags(0, 6, 6, CellExplored | CellVisible));
    EXPECT_FALSE(dungeon->TestCellFlags(0, 5, 5, CellVisible));

    // The map file carries no flags of its own, so once the stored bitmaps are dropped nothing
    // marks the cell as explored.
    dungeon->ForgetAllMaps();
    Load(7);
    EXPECT_FALSE(dungeon->TestCellFlags(0, 5, 5, CellExplored));
}

}  // namespace
