// The map window: its background by mode, the town map's empty state, the
// dungeon map's cells drawn from the generated tile sheet on a small
// hand-made floor, and the golden digest of a town map.
//
// When the town map's drawing or its art changes on purpose, look at it
// (tools/take_screenshots.sh), then put the digest this test prints into
// kGoldenTownMap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "adventure/dungeon.h"
#include "base/dib_surface.h"
#include "game/char_roster.h"
#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"
#include "shell/map_wnd.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/surface_digest.h"

using namespace platform;

namespace {

const char kGoldenTownMap[] = "ae0799a3eec63983ae32916749e8bebf54bf103ad166e0d90dd014b5774026ef";

class MapWindowTest : public FrameTest {
protected:
    void SetUp() override
    {
        LinkGameData();
        Start();
        EnterTown();
        window = new CMapWnd;
        window->m_nRow = WND_MAP;
        window->m_nResourceId = 134;
        ASSERT_EQ(window->CreateFromLayout(nullptr), 1);
        ASSERT_TRUE(tiles.LoadBitmap(IDS_WP_MDICO, true));
    }
    void TearDown() override
    {
        delete window;
        FrameTest::TearDown();
    }
    CDungeon& Dungeon() { return *app->m_pGame->m_pDungeon; }

    // Whether the 4 x 4 pixels of cell x, y are the tile's of the sheet.
    bool CellShows(int x, int y, int tile) const
    {
        const int perRow = tiles.Width() / 4;
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx)
                if (window->GetSurface()->GetPixel(12 + 4 * x + dx, 12 + 4 * y + dy) !=
                    tiles.GetPixel((tile % perRow) * 4 + dx, (tile / perRow) * 4 + dy))
                    return false;
        return true;
    }

    CMapWnd* window = nullptr;
    CDibSurface tiles;
};

TEST(MapWindow, BackgroundsTilesAndFloors)
{
    EXPECT_EQ(CMapWnd::BackgroundOf(ModeTown), IDS_WI_MAPC);
    EXPECT_EQ(CMapWnd::BackgroundOf(ModeTravelling), IDS_WI_MAPC);
    EXPECT_EQ(CMapWnd::BackgroundOf(ModeArena), IDS_WI_MAPC);
    EXPECT_EQ(CMapWnd::BackgroundOf(ModeDungeon), IDS_WI_MAPC + 1u);
    EXPECT_EQ(CMapWnd::BackgroundOf(ModeBattle), IDS_WI_MAPC + 2u);
    EXPECT_EQ(CMapWnd::BackgroundOf(ModeModal), 0u);
    EXPECT_EQ(CMapWnd::CellTile(17, 40), 17);  // no overlay: the base tile
    EXPECT_EQ(CMapWnd::CellTile(17, 6), 134);
    EXPECT_EQ(std::string(CMapWnd::FloorText(0)), "地上 1層");
    EXPECT_EQ(std::string(CMapWnd::FloorText(-2)), "地下 2層");
}

TEST_F(MapWindowTest, TheDungeonMapShowsExploredCellsAndTheParty)
{
    frame->m_nMode = ModeDungeon;
    CDungeon& d = Dungeon();
    d.m_nCurrentDungeon = 3;
    d.m_nFloor = 0;
    d.m_nX = 5;
    d.m_nY = 5;
    std::fill(std::begin(d.m_Flags[0]), std::end(d.m_Flags[0]), 0);
    const struct {
        int x, y, base, overlay, tile;
    } cells[] = {{4, 5, 1, 40, 1}, {6, 5, 0, 40, 0}, {5, 4, 2, 12, 140}, {5, 6, 3, 40, 3}};
    for (const auto& c : cells) {
        d.m_Base[0][c.y * kDungeonSide + c.x] = static_cast<uint8_t>(c.base);
        d.m_Overlay[0][c.y * kDungeonSide + c.x] = static_cast<uint8_t>(c.overlay);
        d.SetCellFlags(0, c.x, c.y, CellExplored);
    }
    d.SetCellFlags(0, 5, 5, CellExplored);
    ASSERT_EQ(window->Refresh(), 1);
    for (const auto& c : cells) EXPECT_TRUE(CellShows(c.x, c.y, c.tile)) << c.x << "," << c.y;
    EXPECT_TRUE(CellShows(5, 5, 131));  // the party
    EXPECT_FALSE(CellShows(7, 5, 0));   // unexplored: the background
    EXPECT_EQ(window->GetShownFloor(), 0);

    window->SetShownFloor(-3);  // a floor without explored cells: back to the party's
    window->Refresh();
    EXPECT_EQ(window->GetShownFloor(), 0);
}

TEST_F(MapWindowTest, ATownWithoutItsMapShowsTheBackground)
{
    CCharRoster& roster = *app->m_pGame->m_pRoster;
    roster.Record(5).Id = 5;
    roster.Record(5).CurrentTown = 4;
    roster.PlayerIndex = 5;
    CDibSurface background;
    ASSERT_TRUE(background.LoadBitmap(IDS_WI_MAPC, true));
    ASSERT_EQ(window->Refresh(), 1);
    CDibSurface map;
    if (map.LoadBitmap(IDS_WP_MC00 + 4, true)) {
        EXPECT_EQ(window->GetSurface()->GetPixel(12, 12), map.GetPixel(0, 0));
    } else {
        EXPECT_EQ(window->GetSurface()->GetPixel(40, 40), background.GetPixel(40, 40));
    }
}

TEST_F(MapWindowTest, GoldenTownMap)
{
    CCharRoster& roster = *app->m_pGame->m_pRoster;
    roster.Record(5).Id = 5;
    roster.Record(5).CurrentTown = 2;
    roster.PlayerIndex = 5;
    ASSERT_EQ(window->Refresh(), 1);
    const CDibSurface& s = *window->GetSurface();
    CDibSurface map;
    ASSERT_TRUE(map.LoadBitmap(IDS_WP_MC00 + 2, true));
    EXPECT_EQ(s.GetPixel(12 + map.Width() / 2, 12 + map.Height() / 2), map.GetPixel(map.Width() / 2, map.Height() / 2));
    const std::string digest = testing_support::SurfaceDigest(s);
    EXPECT_EQ(digest, kGoldenTownMap) << "the town map's digest now: " << digest;
}

}  // namespace
