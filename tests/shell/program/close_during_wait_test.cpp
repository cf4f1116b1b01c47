// The frame closed by the window manager (its close box, Alt+F4) while the
// game's code waits for the player, in the whole program's run: the
// question comes as always; after its no the wait and the game go on; after
// its yes the wait ends, the code that waited goes on with its world, and
// only then does the world end, the settings are written and the program
// ends with status 0, its runtime files gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "base/wait_timer.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/testing/window_probe.h"
#include "platform/wait.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "shell/base_sheet.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "tests/platform/recording_window.h"
#include "tests/shell/claim_files.h"
#include "tests/shell/frame_fixture.h"
#include "tests/shell/program/started_game.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

// A kind of wait of the game's code: the code that waits, given the close
// the window manager sends meanwhile (set to come inside the wait), and what
// the player does after the no to end the wait (nothing for a timed one).
struct WaitKind {
    const char* name;
    std::function<void(const std::function<void()>& close)> wait;
    std::function<void()> finish;
};

// What the world does around the wait: the commands it posts inside it (the
// close otherwise), and its state set before the wait and after it.
struct Commands {
    std::vector<UINT> posted;
    std::function<void(CGame&)> before;
    std::function<void(CGame&)> after;
};

class CloseDuringWaitTest : public StartedGameTest {
protected:
    // Runs the program: a world outside town (the close then asks 強迫結束遊戲。),
    // and from the top of its message loop the game's code that waits; the
    // question answered in turn by answers (true 是, false 否; after a 否 the
    // program is closed again once the wait has returned). Returns the exit
    // code.
    // With commands, the world posts them inside the wait instead of the
    // close (the player ends the wait after them); once the wait has returned
    // the frame's heartbeat ticks at the top of the loop (the questions the
    // commands ask answered in turn by answers), and the program is closed.
    // A program still running once the test's last step is over (a question
    // or a command that never came) fails the test and is ended, at once.
    int RunWithWait(const WaitKind& kind, const std::vector<bool>& answers, const Commands& commands = {})
    {
        const bool posting = !commands.posted.empty();
        int turnsAfterTheLastStep = 0;
        platform_tests::RecordingWindow step;
        StartedApp* started = NewStartedApp([&] {
            Tick();  // the opening
            Pump();
            testing_support::MessageBoxes().Reset();
            SeedRandom(kStartSeed);
            new CGame(app, frame);
            for (int town = 0; town < kTownTotal; ++town) app->m_pGame->m_pTowns->SetWanted(town, -1, 0);
            frame->SetMode(ModeTown);
            frame->SetMode(ModeDungeon);
            frame->m_pSoundManager->EnableMusic(0);  // written only by the frame's close
            if (commands.before) commands.before(*app->m_pGame);
            step.PostMessage(WM_USER);
        });
        auto answer = [this](bool yes) {
            platform_testing::AnswerNextModal([this, yes](CWnd* question) {
                seen.push_back("asked " + platform_testing::CaptionText(question) + (yes ? " 是" : " 否"));
                platform_testing::ClickButton(question, yes ? IDOK : IDCANCEL);
            });
        };
        step.react = [&](UINT message, WPARAM, LPARAM) {
            if (message == WM_USER + 1 && kind.finish) kind.finish();
            // Back at the queue's end while the program's own messages (the
            // steps of its end) come before it; a program that goes on after
            // them all has nothing left that would end it.
            if (message == WM_USER + 2 && ++turnsAfterTheLastStep < kTurnsToEnd) step.PostMessage(WM_USER + 2);
            if (message == WM_USER + 2 && turnsAfterTheLastStep == kTurnsToEnd) {
                ADD_FAILURE() << "the program goes on after the test's last step";
                platform_testing::ClearModalAnswers();
                EndProgramAfterWaits();
            }
            if (message != WM_USER) return false;
            // The game's code, run from the top of the loop as a tick runs it.
            CGame* world = app->m_pGame;
            SetWaitBackend(nullptr);  // waits with loops of their own
            kind.wait([&] {
                if (posting) {
                    // Waits begun from now on return at once.
                    SetWaitBackend(&waits);
                    for (const UINT command : commands.posted) Screen().PostCommand(command);
                    step.PostMessage(WM_USER + 1);
                    return;
                }
                // The questions the close asks, answered in turn.
                for (const bool yes : answers) {
                    platform_testing::AnswerNextModal([this, yes, &step](CWnd* question) {
                        seen.push_back("asked " + platform_testing::CaptionText(question) + (yes ? " 是" : " 否"));
                        platform_testing::ClickButton(question, yes ? IDOK : IDCANCEL);
                        if (!yes) step.PostMessage(WM_USER + 1);  // the player ends the wait
                    });
                }
                platform_testing::CloseByWindowSystem(frame);
            });
            SetWaitBackend(&waits);
            const bool kept = app->m_pGame == world;
            seen.push_back(kept ? "the world after the wait" : "no world after the wait");
            // It goes on with the world it ran on.
            if (kept && world->m_pRoster->PlayerIndex < -1) seen.push_back("no player");
            seen.push_back(frame->m_nMode == ModeDungeon ? "in the dungeon" : "mode " + std::to_string(frame->m_nMode));
            if (kept && commands.after) commands.after(*world);
            if (posting) {
                for (const bool yes : answers) answer(yes);
                Tick();
                seen.push_back(app->m_pGame ? "the world after the tick" : "the world ended after the tick");
                // A world left is closed with the question answered 是.
                if (app->m_pGame) answer(true);
                platform_testing::CloseByWindowSystem(frame);
            }
            // A program that goes on is closed again, from the top of its loop.
            if (!posting && answers.size() > 1) platform_testing::CloseByWindowSystem(frame);
            step.PostMessage(WM_USER + 2);
            return false;
        };
        const int status = RunProgram(started);
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0) << "questions expected and never asked";
        platform_testing::ClearModalAnswers();
        return status;
    }

    // The messages the program may take to end after the test's last step.
    static constexpr int kTurnsToEnd = 100;

    std::vector<std::string> seen;
};

const std::vector<WaitKind>& Kinds()
{
    static CWnd* window = nullptr;  // the dialog or sheet waiting
    static const std::vector<WaitKind> kinds = {
        {"a message waiting for a click",
         [](const std::function<void()>& close) {
             platform_testing::RunInNextWait(close);
             ShowMessage("戰勝了!!", "勝利");
         },
         [] { platform_testing::PressKey(0x0D); }},
        {"a timed wait",
         [](const std::function<void()>& close) {
             platform_testing::RunInNextWait(close);
             const CWaitTimer wait(200, false, 0);
         },
         nullptr},
        {"messages handled while the game's code runs",
         [](const std::function<void()>& close) {
             close();
             PumpPendingMessages();
         },
         nullptr},
        {"a modal dialog",
         [](const std::function<void()>& close) {
             platform_testing::AnswerNextModal([close](CWnd* dialog) {
                 window = dialog;
                 close();
             });
             Screen().InputText("阿爾", 8, "名字");
         },
         [] { platform_testing::PressKeyIn(window, 0x1B); }},
        {"a modal sheet",
         [](const std::function<void()>& close) {
             platform_testing::AnswerNextModal([close](CWnd* sheet) {
                 window = sheet;
                 close();
             });
             Screen().OpenWindow(WND_HISTORY);  // the chronicle
         },
         [] { platform_testing::ClickButton(window, ID_SHEET_CLOSE); }},
    };
    return kinds;
}

TEST_F(CloseDuringWaitTest, YesEndsTheWorldOnlyAfterTheWaitHasReturned)
{
    for (const WaitKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        seen.clear();
        std::filesystem::remove(folder.Path() / "vg95.ini");
        EXPECT_EQ(RunWithWait(kind, {true}), 0);
        EXPECT_EQ(seen, (std::vector<std::string>{"asked 強迫結束遊戲。 是", "the world after the wait", "in the dungeon"}));
        EXPECT_EQ(worldLeft, nullptr);
        const std::string ini = folder.ReadFile("vg95.ini");
        for (const char* line : {"Music=0", "FrameWindowPos="})
            EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
        EXPECT_EQ(GameFilesIn(folder.Path()), "");
        EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    }
}

TEST_F(CloseDuringWaitTest, NoLetsTheWaitAndTheGameGoOn)
{
    for (const WaitKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        seen.clear();
        std::filesystem::remove(folder.Path() / "vg95.ini");
        // After the wait the program is closed again, from the top of its loop.
        EXPECT_EQ(RunWithWait(kind, {false, true}), 0);
        EXPECT_EQ(seen, (std::vector<std::string>{"asked 強迫結束遊戲。 否", "the world after the wait", "in the dungeon",
                                                  "asked 強迫結束遊戲。 是"}));
        EXPECT_EQ(worldLeft, nullptr);
        EXPECT_NE(folder.ReadFile("vg95.ini").find("Music=0"), std::string::npos);
        EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    }
}

// The player has fallen: the end of the life is pending, as a death.
void FallenPlayersEnd(CGame& game)
{
    game.m_pWorld->EndPending = 1;
    game.m_pWorld->EndingKind = 0;
}

// A world-ending command the world posts (or the menu sends) taken by the
// wait's loop runs only once the waiting code has returned with its world:
// the world's destruction, its close, and the end of a life (退休, here a
// fallen player's, whose end is pending, with the question whether to go on
// in the world answered 否).
TEST_F(CloseDuringWaitTest, AWorldEndingCommandTakenInsideAWaitRunsAfterIt)
{
    const struct {
        Commands commands;
        std::vector<bool> answers;
        std::vector<std::string> after;
    } cases[] = {
        {{{ID_WORLD_DESTRUCTION}, nullptr, nullptr}, {}, {"the world ended after the tick"}},
        {{{ID_CLOSE_WORLD}, nullptr, nullptr}, {true}, {"asked 強迫結束遊戲。 是", "the world ended after the tick"}},
        {{{ID_RETIRE}, FallenPlayersEnd, nullptr},
         {false},
         {"asked 要繼續在這個世界探險嗎？ 否", "the world ended after the tick"}},
    };
    for (const auto& c : cases) {
        for (const WaitKind& kind : Kinds()) {
            SCOPED_TRACE(std::string(kind.name) + ", command " + std::to_string(c.commands.posted[0]));
            seen.clear();
            testing_support::MessageBoxes().Reset();
            EXPECT_EQ(RunWithWait(kind, c.answers, c.commands), 0);
            std::vector<std::string> expected = {"the world after the wait", "in the dungeon"};
            expected.insert(expected.end(), c.after.begin(), c.after.end());
            EXPECT_EQ(seen, expected);
            EXPECT_EQ(worldLeft, nullptr);
            EXPECT_EQ(GameFilesIn(folder.Path()), "");
        }
    }
}

// Each command taken inside the wait runs after it as if taken then, under
// the rule of that moment: 退休 taken while the fallen player's end was
// pending, no longer pending once the wait has returned, does nothing.
TEST_F(CloseDuringWaitTest, ADeferredCommandRunsOnlyIfItsRuleStillAllowsIt)
{
    const Commands retire{{ID_RETIRE}, FallenPlayersEnd, [](CGame& game) { game.m_pWorld->EndPending = 0; }};
    EXPECT_EQ(RunWithWait(Kinds()[0], {}, retire), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"the world after the wait", "in the dungeon", "the world after the tick",
                                              "asked 強迫結束遊戲。 是"}));
    EXPECT_EQ(worldLeft, nullptr);
}

// Two world-ending commands taken inside one wait both run after it, in the
// order taken, each under its rule then: the close answered 否 leaves the
// world to its destruction; answered 是 it leaves nothing to destroy.
TEST_F(CloseDuringWaitTest, TwoWorldEndingCommandsInOneWaitRunInOrderAfterIt)
{
    const Commands both{{ID_CLOSE_WORLD, ID_WORLD_DESTRUCTION}, nullptr, nullptr};
    for (const WaitKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        for (const bool yes : {false, true}) {
            seen.clear();
            testing_support::MessageBoxes().Reset();
            EXPECT_EQ(RunWithWait(kind, {yes}, both), 0);
            EXPECT_EQ(seen, (std::vector<std::string>{"the world after the wait", "in the dungeon",
                                                      yes ? "asked 強迫結束遊戲。 是" : "asked 強迫結束遊戲。 否",
                                                      "the world ended after the tick"}));
            EXPECT_EQ(worldLeft, nullptr);
            EXPECT_EQ(GameFilesIn(folder.Path()), "");
        }
    }
}

}  // namespace
