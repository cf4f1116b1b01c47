// The information window in its town and dungeon looks, drawn from the
// generated art of the run folder, with golden digests of both.
//
// When the window's drawing or its art changes on purpose, look at it
// (tools/take_screenshots.sh), then put the digests this test prints into
// kGoldenTown and kGoldenDungeon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "shell/info_wnd.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/run_data.h"
#include "tests/support/surface_digest.h"

namespace {

const char kGoldenTown[] = "122f12869f7d9744b8a2d4a18fc2fd1f5e46e8822e037f90b5c5bce20d5aeb01";
const char kGoldenDungeon[] = "f34e0bbb2c6dc764dbf26480b1f5f102eff7e84034fe4877e1e067bb050b673f";


class InfoWindowTest : public FrameTest {
protected:
    void SetUp() override
    {
        LinkGameData();  // the palettes too
        Start();
        EnterTown();
        CGame& game = *app->m_pGame;
        CharRecord& c = game.m_pRoster->Record(5);
        c.Id = 5;
        c.Flags = CharFlagAlive;
        c.PartyLink = kPartyLeader;
        c.CurrentTown = 2;
        c.TownStanding[2] = 70;
        game.m_pRoster->PlayerIndex = 5;
        game.m_pWorld->Date.Year = 975;
        game.m_pWorld->Date.Month = 4;
        game.m_pWorld->Date.Day = 9;
        game.m_pWorld->Date.Hour = 7;
        game.m_pWorld->Date.Minute = 5;
        TownRecord& town = game.m_pTowns->Town(2);
        town.Population = 4321;
        const int influence[4] = {800, 400, 200, 1000};  // tenths
        std::copy(influence, influence + 4, town.Influence);
        window = new CInfoWnd;
        window->m_nRow = WND_INFO;
        window->m_nResourceId = 135;
        ASSERT_EQ(window->CreateFromLayout(nullptr), 1);
    }
    void TearDown() override
    {
        delete window;
        FrameTest::TearDown();
    }

    CInfoWnd* window = nullptr;
};

TEST(InfoWindow, LooksFloorsAndDensities)
{
    EXPECT_EQ(CInfoWnd::LookOf(ModeTown, 0, 0), 0);
    EXPECT_EQ(CInfoWnd::LookOf(ModeDungeon, 0, 0), 1);
    EXPECT_EQ(CInfoWnd::LookOf(ModeDungeonHold, 0, 0), 1);
    EXPECT_EQ(CInfoWnd::LookOf(ModeBattle, ModeDungeon, 0), 1);
    EXPECT_EQ(CInfoWnd::LookOf(ModeBattle, ModeOutsideTown, 0), 0);  // a battle outside a dungeon
    EXPECT_EQ(CInfoWnd::LookOf(ModeDividingLoot, ModeTown, ModeDungeon), 1);
    EXPECT_EQ(std::string(CInfoWnd::FloorText(0)), "地上 1階");  // the entrance floor
    EXPECT_EQ(std::string(CInfoWnd::FloorText(-1)), "地下 1階");
    EXPECT_EQ(std::string(CInfoWnd::FloorText(2)), "地上 3階");
    EXPECT_EQ(CInfoWnd::DensityOf(0), 0);
    EXPECT_EQ(CInfoWnd::DensityOf(1), 1);  // not 0
    EXPECT_EQ(CInfoWnd::DensityOf(7), 1);
    EXPECT_EQ(CInfoWnd::DensityOf(8), 2);
    EXPECT_EQ(CInfoWnd::DensityOf(32), 9);
    EXPECT_EQ(CInfoWnd::DensityOf(100), 9);
}

TEST_F(InfoWindowTest, GoldenTown)
{
    testing_support::RequireGameFont();  // the picture holds texts in the game's font
    ASSERT_EQ(window->Refresh(), 1);
    const CDibSurface& s = *window->GetSurface();
    // The influence diagram: nation 3's 19 pixels to the right, in colour 251.
    EXPECT_EQ(s.GetPixel(38 + 19, 68), 251);
    EXPECT_EQ(s.GetPixel(38, 68 - 80 * 19 / 100), 251);
    const std::string digest = testing_support::SurfaceDigest(s);
    EXPECT_EQ(digest, kGoldenTown) << "the town look's digest now: " << digest;
}

TEST_F(InfoWindowTest, GoldenDungeon)
{
    testing_support::RequireGameFont();  // the picture holds texts in the game's font
    frame->m_nMode = ModeDungeon;
    CDungeon& dungeon = *app->m_pGame->m_pDungeon;
    dungeon.m_nCurrentDungeon = 3;
    ASSERT_EQ(window->Refresh(), 1);
    const std::string digest = testing_support::SurfaceDigest(*window->GetSurface());
    EXPECT_EQ(digest, kGoldenDungeon) << "the dungeon look's digest now: " << digest;
}

}  // namespace
