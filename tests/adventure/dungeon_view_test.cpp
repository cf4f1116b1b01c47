/*
 * Checks which cells CDungeon marks as visible or explored around the party, in the dark and in
 * full light, and which cell a point of the view belongs to. Before each test a two-room map is
 * written, loaded and given its cell flags, and the party is put in room A facing east. The sight
 * tests then move the party by its fields, call MarkVisibleCells and read the flags back.
 */
#include <initializer_list>
#include <iterator>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "adventure/dungeon.h"
#include "platform/geometry.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_fixture.h"

namespace {

using testing_support::DungeonTest;
using testing_support::EmptyMap;
using testing_support::Fill;

using Cells = std::set<std::pair<int, int>>;

// Two rooms joined by an open door: room A x 4-14, y 4-14; room B x 16-20.
class DungeonViewTest : public DungeonTest {
protected:
    void SetUp() override
    {
        auto map = EmptyMap();
        Fill(*map, 0, 4, 4, 14, 14, 32);
        // Row 10, column 15 of floor 0, level with the party's starting row.
        map->Base[0][10 * 64 + 15] = 41;
        Fill(*map, 0, 16, 4, 20, 14, 33);
        WriteMap(5, *map);
        Load(5);
        dungeon->DeriveCellFlags();
        Place(8, 10, 1);
    }

    // Writes the fields directly, so no step of the game runs and the marks stay as they were
    // until MarkVisibleCells.
    void Place(int x, int y, int facing)
    {
        dungeon->m_nX = x;
        dungeon->m_nY = y;
        dungeon->m_nFacing = facing;
    }

    Cells Marked(int mask) const
    {
        Cells out;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (dungeon->TestCellFlags(0, x, y, mask)) out.insert({x, y});
        return out;
    }
};

TEST_F(DungeonViewTest, InTheDarkThePartySeesThreeCellsAheadAndForgets)
{
    dungeon->MarkVisibleCells();
    // Three cells across at x = 8 and x = 9, then five at x = 10; the party's own column counts as
    // the first of the three.
    const Cells cone = {{8, 9},  {8, 11}, {8, 10}, {9, 10}, {10, 10}, {9, 11},
                        {10, 12}, {9, 9},  {10, 8}, {10, 11}, {10, 9}};
    EXPECT_EQ(Marked(CellVisible), cone);
    EXPECT_TRUE(Marked(CellExplored).empty());

    Place(9, 10, 1);
    dungeon->MarkVisibleCells();
    // From x = 9 the cone covers columns 9 to 11, and in the dark the marks left behind are
    // dropped.
    EXPECT_FALSE(dungeon->TestCellFlags(0, 8, 9, CellVisible));
    EXPECT_TRUE(dungeon->TestCellFlags(0, 11, 10, CellVisible));
}

TEST_F(DungeonViewTest, SightStopsAtTheFirstBlockingCell)
{
    Place(12, 10, 1);
    dungeon->SetCellFlags(0, 13, 10, CellBlocksSight);
    dungeon->MarkVisibleCells();
    EXPECT_TRUE(dungeon->TestCellFlags(0, 13, 10, CellVisible));
    EXPECT_FALSE(dungeon->TestCellFlags(0, 14, 10, CellVisible));
    // Two ahead and one to the right, this cell would be in the open cone; the blocker hides more
    // than its own row.
    EXPECT_FALSE(dungeon->TestCellFlags(0, 14, 11, CellVisible));
}

TEST_F(DungeonViewTest, LightRevealsARoomOnceUntilAnotherRoomIsEntered)
{
    dungeon->m_nLight = CDungeon::kFullLight;
    dungeon->MarkVisibleCells();
    // The whole room and its walls, seen and mapped.
    for (const auto& cell : {std::pair{3, 3}, {15, 15}, {4, 14}, {14, 4}})
        EXPECT_TRUE(dungeon->TestCellFlags(0, cell.first, cell.second, CellVisible | CellExplored));
    EXPECT_FALSE(dungeon->TestCellFlags(0, 20, 4, CellVisible));

    dungeon->SetCellFlagsEverywhere(CellVisible, 0);
    dungeon->MarkVisibleCells();
    // Room A was the last room revealed, so the cleared marks are not set again.
    EXPECT_FALSE(dungeon->TestCellFlags(0, 4, 14, CellVisible));

    Place(18, 10, 1);
    dungeon->MarkVisibleCells();
    EXPECT_TRUE(dungeon->TestCellFlags(0, 20, 4, CellVisible));
    Place(8, 10, 1);
    dungeon->MarkVisibleCells();
    EXPECT_TRUE(dungeon->TestCellFlags(0, 4, 14, CellVisible));
}

TEST_F(DungeonViewTest, ViewPointsMapToCells)
{
    Place(20, 30, 0);
    // A cell east is 24 right and 12 down, a cell south 24 left and 12 down: 360, 204 is 48 right
    // and 24 down of 312, 180, hence two east.
    const struct {
        int px, py, x, y;
    } clicks[] = {
        {312, 180, 20, 30},  // the party's own cell
        {360, 204, 22, 30},  // two cells east: down the screen to the right
        {264, 204, 20, 32},  // two cells south: down the screen to the left
        {312, 156, 19, 29},  // one cell north-west: straight up
        {0, 0, 7, 29},
        {623, 335, 33, 30},
    };
    for (const auto& c : clicks) {
        const platform::POINT cell = dungeon->ViewPointToCell({c.px, c.py});
        EXPECT_EQ(cell.x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(cell.y, c.y) << c.px << "," << c.py;
    }
}

}  // namespace
