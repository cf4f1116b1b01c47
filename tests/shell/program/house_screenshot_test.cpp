// A picture of the frame at the player's house in a new world, taken only
// when VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh): the
// house's sheet opened by the town command on its storage page, and the
// picture window showing the ordinary house with the stored items.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/house_record.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/testing/frame_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"
#include "tests/shell/program/new_game_fixture.h"

namespace {

class HouseScreenshotTest : public NewGameTest {};

TEST_F(HouseScreenshotTest, ScreenshotOfTheStoragePageAtHome)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewWorld(1995);
    ExpectInTownWithTheFramesWindows();
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    // An ordinary house in the town, with nobody at home to greet him.
    HouseRecord& house = roster.Record(player).House;
    house = HouseRecord{roster.Record(player).CurrentTown, 0, 0, 1, 48, 4, 0, 0};
    for (int i = 0; i < 12; ++i) game.m_pItems->GetItemRecord(roster.Storage[i], 20 + i * 17);
    frame->SendMessage(platform::WM_COMMAND, ID_HOUSE);
    Pump();
    ASSERT_NE(Manager()->GetOpenWindow(WND_TOWN_FACILITY), nullptr);
    ArrangeWindowsForAPicture();
    // The sheet's frame against the client's right edge, so that as much of
    // the house as can shows beside it.
    if (CWnd* sheet = Manager()->GetOpenWindow(WND_TOWN_FACILITY); sheet && sheet->GetParent()) {
        platform::RECT rect;
        sheet->GetParent()->GetWindowRect(&rect);
        const platform::RECT client = CMDIChildWnd::GetClientAreaRect(frame);
        sheet->GetParent()->SetWindowPos(client.right - (rect.right - rect.left), client.top + 8);
    }
    roster.DrawHouseItems(0);
    frame->ForceRepaint();
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/frame_house_storage.png"));
}

}  // namespace
