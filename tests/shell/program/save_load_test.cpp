// A new world played a few days, saved in slot 1 through the save dialog,
// changed, and loaded from slot 1 through the load dialog during play: the
// world is as it was saved, and the game goes on in town.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "shell/load_data_dlg.h"
#include "shell/save_data_dlg.h"
#include "shell/window_manager.h"
#include "tests/shell/program/new_game_fixture.h"

using namespace platform;

namespace {

// What the test compares of a world.
struct Snapshot {
    int dayCount;
    int player;
    CharRecord record;
    std::string worldName;
};

Snapshot Take(const CGame& game)
{
    CString name;
    game.m_pWorld->GetWorldName(name);
    const int player = game.m_pRoster->PlayerIndex;
    return {game.m_pWorld->GetDayCount(), player, game.m_pRoster->Record(player), name.Bytes()};
}

// The row of a dialog's list 1025 that begins with text, or -1.
int RowBeginningWith(CWnd* dialog, const std::string& text)
{
    auto* list = dynamic_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(1025));
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CString line;
        list->GetText(i, line);
        if (line.Bytes().compare(0, text.size(), text) == 0) return i;
    }
    return -1;
}

TEST_F(NewGameTest, AWorldSavedInSlotOneLoadsAsItWasSaved)
{
    NewWorld();
    ExpectInTownWithTheFramesWindows();
    std::filesystem::create_directory(folder.Path() / "USR");
    GetGame()->m_pWorld->AdvanceDays(3, 1);
    const Snapshot saved = Take(*GetGame());

    std::vector<std::string> lines;
    answerFirst = [&](CWnd* dialog) {
        if (!dynamic_cast<CSaveDataDlg*>(dialog) && !dynamic_cast<CLoadDataDlg*>(dialog)) return false;
        const int row = RowBeginningWith(dialog, "001: ");
        if (row >= 0) {
            platform_testing::ChooseRow(dialog, 1025, row);
            lines.push_back(platform_testing::ControlText(dialog, 1016));
        }
        platform_testing::ClickButton(dialog, IDOK);
        return true;
    };
    frame->SendMessage(WM_COMMAND, ID_SAVE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "001: -未登錄--");
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "USR" / "VESPS001.VGP"));

    // The world goes on and changes.
    CGame* before = GetGame();
    before->m_pWorld->AdvanceDays(5, 1);
    before->m_pRoster->Record(saved.player).Gold += 1000;

    frame->SendMessage(WM_COMMAND, ID_LOAD_DURING_PLAY);  // no save first
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "001: " + std::string(CGame::ReadSaveDescription(
                                      ("USR\\" + std::string("VESPS001.VGP")).c_str())));
    ASSERT_NE(GetGame(), nullptr);
    EXPECT_NE(GetGame(), before);
    const Snapshot loaded = Take(*GetGame());
    EXPECT_EQ(loaded.dayCount, saved.dayCount);
    EXPECT_EQ(loaded.player, saved.player);
    EXPECT_EQ(loaded.worldName, saved.worldName);
    EXPECT_EQ(std::memcmp(&loaded.record, &saved.record, sizeof(CharRecord)), 0);
    EXPECT_EQ(frame->m_nMode, ModeTown);
    EXPECT_NE(Manager()->GetOpenWindow(WND_VISUAL), nullptr);
}

// A picture of the load dialog with a few saved games and a file of the
// older kind, taken only when VG95_SCREENSHOTS names a folder
// (tools/take_screenshots.sh).
TEST_F(NewGameTest, ScreenshotOfTheLoadDialog)
{
    const char* out = std::getenv("VG95_SCREENSHOTS");
    if (!out) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewWorld();
    std::filesystem::create_directory(folder.Path() / "USR");
    for (int slot : {0, 1, 4}) {
        ASSERT_EQ(GetGame()->SaveGame("USR" + CLoadDataDlg::MakeSlotFileName(slot, 0)), 1);
        GetGame()->m_pWorld->AdvanceDays(40, 1);
    }
    folder.WriteFile("USR/VESPS002.VGE", "an older saved game that can't be read");
    const std::string picture = std::string(out) + "/load_dialog.png";
    bool taken = false;
    answerFirst = [&](CWnd* dialog) {
        if (!dynamic_cast<CLoadDataDlg*>(dialog)) return false;
        platform_testing::ChooseRow(dialog, 1025, 1);
        taken = platform_testing::SaveWindowPicture(dialog, picture);
        platform_testing::ClickButton(dialog, IDCANCEL);
        return true;
    };
    frame->SendMessage(WM_COMMAND, ID_LOAD_DURING_PLAY);
    EXPECT_TRUE(taken);
}

}  // namespace
