// The connection to the display breaks while the game runs with a world in
// town: Qt's window system plugin says so in a warning and ends the process
// as soon as that warning has been given. By then the game has written its
// settings (the frame's among them, nothing of the world) and let go of its
// claim and its channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/testing/session_probe.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "tests/platform/recording_window.h"
#include "tests/shell/claim_files.h"
#include "tests/shell/frame_fixture.h"
#include "tests/shell/program/started_game.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

class DisplayEndTest : public StartedGameTest {};

// Qt's two warnings of a broken connection (Qt 6's X11 plugin, as it gives
// them), each given from the top of the program's loop: once it returns, what
// the process leaves behind is what Qt's exit would find.
TEST_F(DisplayEndTest, TheSettingsAreWrittenAndTheClaimLetGoBeforeQtEndsTheProcess)
{
    const char* const warnings[] = {
        "The X11 connection broke (error 1). Did the X11 server die?",
        "The X11 connection broke: I/O error (code 1)",
    };
    for (const char* warning : warnings) {
        SCOPED_TRACE(warning);
        std::filesystem::remove(folder.Path() / "vg95.ini");
        platform_tests::RecordingWindow step;
        std::string ini;
        std::string claimBefore;
        std::string claimAfter = "the warning not given";
        StartedApp* started = NewStartedApp([&] {
            EnterTown();
            frame->m_pSoundManager->EnableMusic(0);  // written only by the frame's end
            claimBefore = GameFilesIn(folder.Path());
            step.PostMessage(WM_USER);
        });
        step.react = [&](UINT message, WPARAM, LPARAM) {
            if (message != WM_USER) return false;
            platform_testing::GiveQtWarning(warning);
            ini = folder.ReadFile("vg95.ini");
            claimAfter = GameFilesIn(folder.Path());
            // A run the warning didn't end ends here, without a question.
            platform_testing::SendSessionManagersEnd();
            return false;
        };
        RunProgram(started);
        for (const char* line : {"Music=0", "FrameWindowPos=", "ToolBar="})
            EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
        EXPECT_NE(claimBefore.find(".lock"), std::string::npos) << claimBefore;
        EXPECT_NE(claimBefore.find(".sock"), std::string::npos) << claimBefore;
        EXPECT_EQ(claimAfter, "");
        EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    }
}

}  // namespace
