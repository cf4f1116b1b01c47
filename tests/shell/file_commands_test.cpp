// Saving and loading from the frame's commands and before closing: the
// confirm-save, save and load dialogs answered as the player answers them.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "shell/frame_mode.h"
#include "shell/load_data_dlg.h"
#include "shell/save_confirm_dlg.h"
#include "shell/save_data_dlg.h"
#include "shell/window_manager.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/home_folder.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

class FileCommandTest : public FrameTest {
protected:
    void SetUp() override
    {
        home = std::make_unique<testing_support::HomeFolder>(folder.Path().c_str());
        Start();
        EnterTown();
        folder.WriteFile("USR/VESPS003.VGP", "not a saved game");
        folder.WriteFile("USR/VESPS001.VGE", "not a saved game either");
    }

    // The next modal dialog is of kind T and is answered by pressing a button
    // (0: the close box), after choosing the row of its list 1025 when row >= 0.
    template <class T>
    void Answer(int button, int row = -1)
    {
        platform_testing::AnswerNextModal([this, button, row](CWnd* dialog) {
            seen.push_back(dynamic_cast<T*>(dialog) ? platform_testing::CaptionText(dialog) : "another dialog");
            if (row >= 0) platform_testing::ChooseRow(dialog, 1025, row);
            if (button) {
                platform_testing::ClickButton(dialog, button);
            } else {
                platform_testing::ClickCloseBox(dialog);
            }
        });
    }

    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id); }

    std::unique_ptr<testing_support::HomeFolder> home;
    std::vector<std::string> seen;
};

TEST_F(FileCommandTest, LoadingDuringPlayAsksToSaveFirstAndCancellingKeepsTheWorld)
{
    CGame* world = app->m_pGame;
    struct Case {
        int confirm;  // the confirm-save dialog's button
        int load;     // the load dialog's button, or -1: not shown
        std::vector<std::string> seen;
    } cases[] = {
        {IDCANCEL, -1, {"確定要保存"}},
        {0, -1, {"確定要保存"}},
        {IDNO, IDCANCEL, {"確定要保存", "載入資料"}},
        {IDNO, IDOK, {"確定要保存", "載入資料"}},  // nothing chosen
        {IDOK, IDCANCEL, {"確定要保存", "儲存資料", "載入資料"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.confirm);
        seen.clear();
        Answer<CSaveConfirmDlg>(c.confirm);
        if (c.confirm == IDOK) Answer<CSaveDataDlg>(IDCANCEL);
        if (c.load != -1) Answer<CLoadDataDlg>(c.load);
        Command(ID_LOAD_DURING_PLAY);
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(app->m_pGame, world);
        EXPECT_EQ(GetGame(), world);
        EXPECT_EQ(frame->m_nMode, ModeTown);
    }
}

TEST_F(FileCommandTest, ASavedGameThatCantBeReadLeavesTheRunningWorldAsItWas)
{
    CGame* world = app->m_pGame;
    CWindowManager* windows = world->m_pWindowManager;
    const int player = world->m_pRoster->PlayerIndex;
    for (int row : {0, 1}) {  // the saved game, then the file of the older kind
        SCOPED_TRACE(row);
        seen.clear();
        testing_support::CallLog().clear();
        Answer<CSaveConfirmDlg>(IDNO);
        Answer<CLoadDataDlg>(IDOK, row);
        Command(ID_LOAD_DURING_PLAY);
        EXPECT_EQ(seen, (std::vector<std::string>{"確定要保存", "載入資料"}));
        EXPECT_EQ(app->m_pGame, world);
        EXPECT_EQ(GetGame(), world);
        EXPECT_EQ(world->m_pWindowManager, windows);
        EXPECT_EQ(Manager(), windows);
        EXPECT_EQ(world->m_pRoster->PlayerIndex, player);
        EXPECT_EQ(frame->m_nMode, ModeTown);
        EXPECT_EQ(Count("CloseAll"), 0);  // the running world's windows stay open
    }
}

TEST_F(FileCommandTest, ASavedGameThatCantBeReadFromTheTitleStaysAtTheTitle)
{
    delete app->m_pGame;
    ASSERT_EQ(frame->m_nMode, ModeNoGame);
    Answer<CLoadDataDlg>(IDOK, 0);
    Command(ID_LOAD_GAME);
    EXPECT_EQ(seen, std::vector<std::string>{"載入資料"});
    EXPECT_EQ(app->m_pGame, nullptr);
    EXPECT_EQ(GetGame(), nullptr);
    EXPECT_EQ(frame->m_nMode, ModeNoGame);
}

TEST_F(FileCommandTest, ClosingInTownOffersASaveFirst)
{
    struct Case {
        int confirm;  // the confirm-save dialog's button (0: its close box)
        int save;     // the save dialog's button, or -1: not shown
        int closes;
    } cases[] = {{IDCANCEL, -1, 0}, {0, -1, 0}, {IDOK, IDCANCEL, 0}, {IDOK, IDOK, 1}, {IDNO, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.confirm << " " << c.save);
        if (!app->m_pGame) EnterTown();
        CGame* world = app->m_pGame;
        seen.clear();
        Answer<CSaveConfirmDlg>(c.confirm);
        // OK is pressed with a slot chosen: without one the dialog stays.
        if (c.save != -1) Answer<CSaveDataDlg>(c.save, c.save == IDOK ? 0 : -1);
        EXPECT_EQ(frame->QueryClose(0), c.closes);
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
        EXPECT_EQ(seen.size(), c.save == -1 ? 1u : 2u);
        if (c.closes) {
            EXPECT_EQ(app->m_pGame, nullptr);
            EXPECT_EQ(frame->m_nMode, ModeNoGame);
        } else {
            EXPECT_EQ(app->m_pGame, world);
            EXPECT_EQ(frame->m_nMode, ModeTown);
        }
    }
}

// Slot 0 can't be written: its temporary file's name is taken by a folder.
TEST_F(FileCommandTest, ASaveFirstThatFailsKeepsTheWorldAndIsOfferedAgain)
{
    std::filesystem::create_directories(folder.Path() / "USR" / "VESPS000.VGP.new");
    CGame* world = app->m_pGame;
    const int player = world->m_pRoster->PlayerIndex;
    const std::vector<std::string> failedThenAskedAgain = {"確定要保存", "儲存資料", "確定要保存"};
    platform_testing::ClearModalAnswers();
    struct Case {
        const char* what;
        UINT command;  // 0: closing the frame (retiring asks the same way)
        int again;     // the confirm-save dialog's button the second time
        bool worldEnds;
    } cases[] = {
        {"closing, then staying", 0, IDCANCEL, false},
        {"loading, then staying", ID_LOAD_DURING_PLAY, IDCANCEL, false},
        {"closing, then quitting without a save", 0, IDNO, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        testing_support::MessageBoxes().Reset();
        Answer<CSaveConfirmDlg>(IDOK);
        Answer<CSaveDataDlg>(IDOK, 0);
        Answer<CSaveConfirmDlg>(c.again);
        if (c.command)
            Command(c.command);
        else
            EXPECT_EQ(frame->QueryClose(0), c.worldEnds ? 1 : 0);
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
        EXPECT_EQ(seen, failedThenAskedAgain);
        // The failed write was told.
        EXPECT_FALSE(testing_support::MessageBoxes().boxes.empty());
        if (c.worldEnds) {
            EXPECT_EQ(app->m_pGame, nullptr);
            continue;
        }
        EXPECT_EQ(app->m_pGame, world);
        EXPECT_EQ(world->m_pRoster->PlayerIndex, player);
        EXPECT_EQ(frame->m_nMode, ModeTown);
    }
}

TEST_F(FileCommandTest, SavingIsATownCommand)
{
    frame->SetMode(ModeDungeon);
    Command(ID_SAVE);
    EXPECT_TRUE(seen.empty());
    frame->SetMode(ModeTown);
    Answer<CSaveDataDlg>(IDCANCEL);
    Command(ID_SAVE);
    EXPECT_EQ(seen, std::vector<std::string>{"儲存資料"});
}

}  // namespace
