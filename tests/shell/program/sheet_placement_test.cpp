// The facility's sheet opens inside the frame's client: the house's sheet in
// a frame 760 pixels wide, inside the screen, where the player left the inn's
// sheet half out of it on the right.
#include <gtest/gtest.h>

#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/house_record.h"
#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"
#include "tests/shell/program/new_game_fixture.h"

namespace {

using platform::RECT;

class SheetPlacementTest : public NewGameTest {};

TEST_F(SheetPlacementTest, TheHouseSheetOpensInsideTheFrameWhereTheInnsWasLeftHalfOut)
{
    NewWorld(1995);
    ExpectInTownWithTheFramesWindows();
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int player = roster.PlayerIndex;
    roster.Record(player).House = HouseRecord{roster.Record(player).CurrentTown, 0, 0, 1, 48, 4, 0, 0};
    frame->MoveWindow(0, 0, 760, 640);
    Pump();
    const RECT client = CMDIChildWnd::GetClientAreaRect(frame);

    frame->SendMessage(platform::WM_COMMAND, ID_INN);
    Pump();
    CWnd* inn = Manager()->GetOpenWindow(WND_TOWN_FACILITY);
    ASSERT_NE(inn, nullptr);
    RECT rect;
    inn->GetParent()->GetWindowRect(&rect);
    inn->GetParent()->SetWindowPos(client.right - (rect.right - rect.left) / 2, client.top + 52);

    frame->SendMessage(platform::WM_COMMAND, ID_HOUSE);
    Pump();
    CWnd* house = Manager()->GetOpenWindow(WND_TOWN_FACILITY);
    ASSERT_NE(house, nullptr);
    RECT houseRect;
    house->GetParent()->GetWindowRect(&houseRect);
    EXPECT_GE(GetGame()->m_pTowns->CurrentFacility, 7);  // at home
    EXPECT_GE(houseRect.left, client.left);
    EXPECT_EQ(houseRect.right, client.right);
    EXPECT_EQ(houseRect.top, client.top + 52);
    EXPECT_LE(houseRect.bottom, client.bottom);
}

}  // namespace
