// F1 in a new world's town opens the help of the place the player is at,
// wherever the keyboard is: the picture window, the frame, a facility's
// sheet, a modeless and a modal dialog, a question, and the picture window
// again in a dungeon. Takes a
// picture of the help over the town when VG95_SCREENSHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogs/game_speed_dlg.h"
#include "game/screen.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"
#include "shell/yesno_dlg.h"
#include "tests/shell/program/new_game_fixture.h"
#include "tests/support/run_data.h"

namespace {

class HelpEverywhereTest : public NewGameTest {
protected:
    // The help texts beside the program, as the build copied them.
    void LinkHelp()
    {
        std::filesystem::create_directory_symlink(testing_support::RunFile("help"), folder.Path() / "help");
    }
    // F1 with the keyboard in the window: the first line of the help shown.
    std::string HelpFrom(CWnd* window, const char* picture = nullptr)
    {
        window->BringWindowToTop();
        window->SetFocus();
        Pump();
        platform_testing::PressKey(0x70);
        Pump();
        const platform_testing::HelpWindowView view = platform_testing::HelpWindow();
        EXPECT_TRUE(view.shown);
        EXPECT_EQ(view.text.find("(&"), std::string::npos) << "the menus' names as the player reads them";
        const char* folder = std::getenv("VG95_SCREENSHOTS");
        if (picture && folder) {
            EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/" + picture));
        }
        platform_testing::CloseHelpWindow();
        return view.text.substr(0, view.text.find('\n'));
    }
};

TEST_F(HelpEverywhereTest, F1OpensTheHelpOfThePlaceFromTheWindowThePlayerIsIn)
{
    LinkHelp();
    NewWorld(1995);
    ExpectInTownWithTheFramesWindows();
    CWindowManager* manager = Manager();
    EXPECT_EQ(HelpFrom(manager->GetOpenWindow(WND_VISUAL), "help_town.png"), u8"城鎮的廣場");
    EXPECT_EQ(HelpFrom(frame), u8"城鎮的廣場");

    frame->SendMessage(platform::WM_COMMAND, ID_INN);
    Pump();
    CWnd* sheet = manager->GetOpenWindow(WND_TOWN_FACILITY);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(HelpFrom(sheet->GetParent()), u8"旅館");
    frame->SendMessage(platform::WM_COMMAND, ID_KEY_SETTINGS);
    Pump();
    CWnd* keys = manager->GetOpenWindow(WND_KEY);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(HelpFrom(keys), u8"旅館");
    keys->SendMessage(platform::WM_CLOSE);
    std::string fromModal;
    answerFirst = [&](CWnd* dialog) {
        if (!dynamic_cast<CGameSpeedDlg*>(dialog)) return false;
        fromModal = HelpFrom(dialog);
        platform_testing::ClickButton(dialog, platform::IDCANCEL);
        return true;
    };
    frame->SendMessage(platform::WM_COMMAND, ID_GAME_SETTINGS);
    Pump();
    EXPECT_EQ(fromModal, u8"旅館");
    // A question holds every window of the program until it is answered.
    std::string fromQuestion;
    answerFirst = [&](CWnd* dialog) {
        if (!dynamic_cast<CYesnoDlg*>(dialog)) return false;
        fromQuestion = HelpFrom(dialog);
        platform_testing::ClickButton(dialog, platform::IDCANCEL);
        return true;
    };
    CWndLayout question;
    question.Caption = "?";
    int answer = -1;
    manager->OpenWindow(WND_YESNO, &question, &answer);
    Pump();
    EXPECT_EQ(answer, platform::IDCANCEL);
    EXPECT_EQ(fromQuestion, u8"旅館");
    manager->CloseTownWindows();
    Pump();

    EnterTheTownsDungeon();
    ASSERT_EQ(frame->m_nMode, ModeDungeon);
    EXPECT_EQ(HelpFrom(manager->GetOpenWindow(WND_VISUAL)), u8"洞窟");
}

}  // namespace
