// A picture of the travel dialog over the world map, the party's figure
// three days out on the road from town 0 to town 1. Taken only when
// VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "adventure/ui/travel_dlg.h"
#include "adventure/ui/travel_figure.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/testing/frame_probe.h"
#include "shell/visual_wnd.h"
#include "shell/window_manager.h"
#include "tests/shell/frame_fixture.h"

namespace {

TEST_F(FrameTest, ScreenshotOfTheTravelDialog)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    LinkGameData();
    Start();
    EnterTown();
    CGame& game = *app->m_pGame;
    CCharRoster& roster = *game.m_pRoster;
    CharRecord& player = roster.Record(5);
    player.Id = 5;
    player.Flags = CharFlagAlive;
    player.PartyLink = kPartyLeader;
    player.CurrentTown = 0;
    player.Gold = 1200;
    roster.SetName(5, "艾琳");
    roster.PlayerIndex = 5;

    auto* picture = new CVisualWnd;
    picture->m_nRow = WND_VISUAL;
    picture->m_nResourceId = 132;
    ASSERT_EQ(picture->CreateFromLayout(nullptr), 1);
    picture->SetWindowPos(0, 0);
    // The shell's tests hold a stand-in in the travel row: the dialog is made
    // here, with room for its placement.
    WindowPlacements placements{};
    Manager()->m_pPlacements = &placements;
    auto* dialog = new CTravelDlg;
    dialog->m_nRow = WND_TRAVEL;
    dialog->Setup(154, nullptr);
    ASSERT_NE(dialog->m_pFigure, nullptr);
    dialog->SetWindowPos(312, 236);
    dialog->m_nSelected = 0;
    dialog->m_pFigure->m_nDestination = 1;
    dialog->m_pFigure->MoveAlongRoad(0, CTravelFigure::MOVE_START);
    for (int step = 1; step <= 3; ++step) dialog->m_pFigure->MoveAlongRoad(step, CTravelFigure::MOVE_WALK);
    Pump();
    frame->ForceRepaint();
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/travel.png"));
    dialog->DestroyWindow();
    delete picture;
    Manager()->m_pPlacements = nullptr;
}

}  // namespace
