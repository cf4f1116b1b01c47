// A window the game opens by itself for the player to answer comes up as the
// active window with the keyboard on its first control, also when the game
// asks a question right after opening it: the share-out the game opens as
// the party enters a town, followed by the tall woman's question, under a
// window manager that gives the activation to the frame when the question
// goes away; the player's next key moves the share-out's list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "adventure/ui/travel_dlg.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/testing/window_probe.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"
#include "shell/yesno_dlg.h"
#include "tests/platform/recording_window.h"
#include "tests/shell/program/new_game_fixture.h"

namespace {

using namespace platform_testing;

constexpr uint32_t kSeed = 7;
constexpr int kDivideList = 1071;
constexpr int kTrackedItem = 425;  // one the tall woman asks for

class OpenedActiveTest : public NewGameTest {};

TEST_F(OpenedActiveTest, TheShareOutOpenedOnEnteringATownIsActiveAfterTheQuestionThatFollows)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    CGame& game = *GetGame();
    CWorld& world = *game.m_pWorld;
    CCharRoster& roster = *game.m_pRoster;
    for (int& pass : world.Passes) pass = 1;
    ItemRecord record;
    game.m_pItems->GetItemRecord(record, 0);
    ASSERT_TRUE(world.AddWonItem(record));
    ASSERT_TRUE(world.AddWonItem(record));  // two rows for the player's arrow key
    // The tall woman waits in the town for the item the player carries.
    ASSERT_GE(roster.AddItemById(roster.PlayerIndex, kTrackedItem, 0), 0);
    world.SetTrackedItemState(kTrackedItem, 1);

    frame->SendMessage(platform::WM_COMMAND, ID_GO_TO_OTHER_TOWN);
    Pump();
    CWnd* travel = Manager()->GetOpenWindow(WND_TRAVEL);
    ASSERT_NE(travel, nullptr);
    ActivateWindow(travel);
    Pump();
    seen.clear();
    // The window manager gives the activation to the frame as the question
    // goes away: the share-out is active after it only if the program asks.
    const ActivationFallingToMainWindow windowManager;
    // The question is answered from inside its loop, as the player does,
    // once the window system has made it active: its end gives the
    // activation back.
    CWnd* question = nullptr;
    bool questionActive = false;
    int turns = 0;
    constexpr int kTurns = 100;
    platform_tests::RecordingWindow player;
    player.react = [&](platform::UINT message, platform::WPARAM, platform::LPARAM) {
        if (message != platform::WM_USER) return false;
        // The window system's answers come in their turn among the messages.
        questionActive = IsActiveWindow(question);
        if (!questionActive && ++turns < kTurns) {
            player.PostMessage(platform::WM_USER);
            return true;
        }
        ClickButton(question, yes ? platform::IDOK : platform::IDCANCEL);
        return true;
    };
    answerFirst = [&](CWnd* dialog) {
        if (!dynamic_cast<CYesnoDlg*>(dialog)) return false;
        seen.push_back("ask " + CaptionText(dialog));
        question = dialog;
        player.PostMessage(platform::WM_USER);
        return true;
    };
    ClickButton(travel, platform::IDOK);  // enter the town
    Pump();
    CWnd* divide = Manager()->GetOpenWindow(WND_DIVIDE);
    ASSERT_NE(divide, nullptr);
    CString wanted;
    game.m_pItems->GetItemName(wanted, kTrackedItem);
    EXPECT_EQ(seen, std::vector<std::string>{"ask 要交付" + std::string(wanted) + "嗎?"});
    EXPECT_TRUE(questionActive);
    EXPECT_TRUE(IsActiveWindow(divide));
    EXPECT_TRUE(HasFocus(divide, kDivideList));
    // The player's next key goes to the share-out's list.
    const int rowBefore = FocusMarksOf(divide, kDivideList).row;
    PressKey(0x28);  // Down
    Pump();
    EXPECT_NE(FocusMarksOf(divide, kDivideList).row, rowBefore);
}

}  // namespace
