// The map window: its background by mode, the town map's empty state, the
// dungeon map's cells drawn from the generated tile sheet on a small
// hand-made floor, its floor and clear buttons, the battle map's icons, and
// the golden digest of a town map.
//
// When the town map's drawing or its art changes on purpose, look at it
// (tools/take_screenshots.sh), then put the digest this test prints into
// kGoldenTownMap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "adventure/dungeon.h"
#include "base/dib_surface.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/window_messages.h"
#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"
#include "shell/map_wnd.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/surface_digest.h"

using namespace platform;

namespace {

const char kGoldenTownMap[] = "8165e98acf80026f29c4758765c87d44ccbd2a9ff4c92e3239bc3c7a652b856d";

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

// A dungeon with floors 0 (the entrance, where the party is) and 1 explored
// (floor numbers 0 and -1), floor 2 not.
class MapButtonsTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        frame->m_nMode = ModeDungeon;
        CDungeon& d = Dungeon();
        d.m_nCurrentDungeon = 3;
        d.m_nFloor = 0;
        d.m_nX = d.m_nY = 5;
        for (auto& floor : d.m_Flags) std::fill(std::begin(floor), std::end(floor), 0);
        d.SetCellFlags(0, 5, 5, CellExplored);
        d.SetCellFlags(1, 9, 9, CellExplored);
        window->Refresh();
    }
    void Command(unsigned id) { window->SendMessage(WM_COMMAND, id); }
};

TEST_F(MapButtonsTest, TheButtonsStepThroughTheExploredFloors)
{
    ASSERT_EQ(Dungeon().GetFloorNumberOf(1), -1);
    EXPECT_TRUE(window->Button(CMapWnd::kFloorDown).IsWindowEnabled());
    EXPECT_FALSE(window->Button(CMapWnd::kFloorUp).IsWindowEnabled());  // nothing above the entrance
    Command(CMapWnd::kFloorDown);
    EXPECT_EQ(window->GetShownFloor(), -1);
    EXPECT_FALSE(window->Button(CMapWnd::kFloorDown).IsWindowEnabled());  // the deepest explored floor
    EXPECT_TRUE(window->Button(CMapWnd::kFloorUp).IsWindowEnabled());

    // The floor below was forgotten meanwhile: the command falls back to the party's.
    Dungeon().SetCellFlags(1, 9, 9, CellExplored);
    Dungeon().SetCellFlags(2, 1, 1, CellExplored);
    window->Refresh();
    Dungeon().ClearCellFlags(2, 1, 1, CellExplored);
    Command(CMapWnd::kFloorDown);
    EXPECT_EQ(window->GetShownFloor(), 0);

    // Outside the dungeon the buttons are hidden.
    frame->m_nMode = ModeTown;
    window->Refresh();
    for (unsigned id : {CMapWnd::kFloorDown, CMapWnd::kFloorUp, CMapWnd::kClearMap})
        EXPECT_FALSE(window->Button(id).IsWindowVisible()) << id;
}

TEST_F(MapButtonsTest, ClearingTheMapAsksFirst)
{
    // The frame's tests answer every question no.
    Command(CMapWnd::kFloorDown);
    testing_support::CallLog().clear();
    Command(CMapWnd::kClearMap);
    EXPECT_EQ(std::count_if(testing_support::CallLog().begin(), testing_support::CallLog().end(),
                            [](const std::string& call) { return call.rfind("OpenWindow(18,", 0) == 0; }),
              1);
    EXPECT_TRUE(Dungeon().IsFloorMapped(1));
    EXPECT_EQ(window->GetShownFloor(), -1);
}

// Party members 5 and 7 on the party's side with an outsider, three
// monsters of two types on the enemy's.
class BattleMapTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        ASSERT_TRUE(icons.LoadBitmap(IDS_WP_MBICO, true));
        ASSERT_TRUE(background.LoadBitmap(IDS_WI_MAPC + 2, true));
        CCharRoster& roster = *app->m_pGame->m_pRoster;
        for (int id : {5, 7}) {
            roster.Record(id).Id = id;
            roster.Record(id).Flags = CharFlagAlive;
            roster.Record(id).PartyLink = id == 5 ? kPartyLeader : 5;
        }
        roster.PlayerIndex = 5;
        CBattle& b = Battle();
        b.Monsters.ResetSlots();
        for (auto* cells : {b.Formation[0], b.Formation[1]}) std::fill(cells, cells + 9, -1);
        const int wolf1 = b.Monsters.AddMonster(1001, 0, 1), wolf2 = b.Monsters.AddMonster(1001, 0, 1);
        const int other = b.Monsters.AddMonster(1002, 0, 1);
        ASSERT_GE(std::min({wolf1, wolf2, other}), PARTICIPANT_MONSTER_FIRST);
        b.Formation[1][0] = wolf1;
        b.Formation[1][1] = wolf2;
        b.Formation[1][4] = other;
        b.Formation[0][0] = 5;
        b.Formation[0][1] = 7;
        b.Formation[0][2] = 30;  // not of the party
        frame->m_nMode = ModeBattle;
    }
    CBattle& Battle() { return *app->m_pGame->m_pBattle; }

    // Whether the icon's opaque pixels are at the point of the window's picture.
    bool Shows(POINT at, int icon) const
    {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int pixel = icons.GetPixel(icon % 8 * 32 + x, icon / 8 * 32 + y);
                if (pixel != 0 && window->GetSurface()->GetPixel(at.x + x, at.y + y) != pixel) return false;
            }
        return true;
    }
    bool Empty(POINT at) const
    {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (window->GetSurface()->GetPixel(at.x + x, at.y + y) != background.GetPixel(at.x + x, at.y + y))
                    return false;
        return true;
    }

    CDibSurface icons;
    CDibSurface background;
};

TEST_F(BattleMapTest, TheFormationsShowAsIconsOnceTheBattleListsItsEnemies)
{
    window->FreezeBattleMap();
    window->Refresh();
    EXPECT_TRUE(Empty({224, 96}));  // frozen: the background only
    EXPECT_TRUE(Empty({160, 152}));

    window->SetBattleEnemies();
    const int wolf = Battle().Monsters.Slot(Battle().Formation[1][0])->TypeId;
    const int other = Battle().Monsters.Slot(Battle().Formation[1][4])->TypeId;
    EXPECT_EQ(window->GetEnemyKinds()[0], wolf);  // two of a type share one kind
    EXPECT_EQ(window->GetEnemyKinds()[1], other);
    EXPECT_EQ(window->GetEnemyKinds()[2], -1);
    EXPECT_EQ(window->HasBoss(), 0);
    EXPECT_TRUE(Shows({224, 96}, 6));
    EXPECT_TRUE(Shows({192, 96}, 6));
    EXPECT_TRUE(Shows({192, 64}, 7));
    EXPECT_TRUE(Empty({160, 96}));
    EXPECT_TRUE(Shows({160, 152}, 0));  // the leader
    EXPECT_TRUE(Shows({192, 152}, 1));
    EXPECT_TRUE(Empty({224, 152}));  // an outsider shows no icon

    EXPECT_EQ(window->EnemyKindOf(9999), -1);
    EXPECT_EQ(window->EnemyKindOf(42), 42);  // an adventurer stands for himself
}

TEST_F(BattleMapTest, ABossFillsTheEnemySideWithItsPicture)
{
    Battle().Monsters.Slot(Battle().Formation[1][4])->KindWord |= 5;
    window->SetBattleEnemies();
    EXPECT_EQ(window->HasBoss(), 1);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const int pixel = icons.GetPixel(x, 64 + y);
            if (pixel != 0) {
                ASSERT_EQ(window->GetSurface()->GetPixel(160 + x, 32 + y), pixel) << x << "," << y;
            }
        }
}

TEST_F(BattleMapTest, OnlyABattleEnteredAfreshLooksForTheMapToFreeze)
{
    const std::string lookUp = "CWindowManager::GetOpenWindow(" + std::to_string(WND_MAP) + ")";
    frame->m_nMode = ModeDungeon;
    testing_support::CallLog().clear();
    frame->SetMode(ModeBattle);
    EXPECT_EQ(Count(lookUp), 1);
    frame->SetMode(ModeModal);
    testing_support::CallLog().clear();
    frame->SetMode(-1);  // back from a box: the battle's map stays as it is
    EXPECT_EQ(frame->m_nMode, ModeBattle);
    EXPECT_EQ(Count(lookUp), 0);
}

}  // namespace
