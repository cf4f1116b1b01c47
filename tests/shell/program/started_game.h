// The whole program run by AfxWinMain in the test's process, in the frame
// test's folder with the game's data: the game's application with a step of
// the test once it has started, before its message loop runs.
#pragma once

#include <functional>

#include "game/game.h"
#include "platform/message_box.h"
#include "platform/testing/timer_hold.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/recording_message_box.h"

class StartedApp : public CGameApp {
public:
    std::function<void()> started;
    platform::BOOL InitInstance() override
    {
        if (!CGameApp::InitInstance()) return 0;
        started();
        return 1;
    }
};

class StartedGameTest : public FrameTest {
protected:
    // The application of a run about to start (the test's `app` until the
    // run ends), its program prepared as a player's start finds it. Once it
    // has started, its boxes are recorded (as in every test, not shown), its
    // main frame is the test's `frame` with the heartbeat held, and `step`
    // runs.
    StartedApp* NewStartedApp(const std::function<void()>& step)
    {
        LinkGameData();
        PrepareProgram();
        auto* started = new StartedApp;
        started->started = [this, step] {
            platform::SetMessageBoxBackend(&testing_support::MessageBoxes());
            frame = CMainFrame::Instance();
            platform_testing::HoldTimers(frame);
            step();
        };
        app = started;
        return started;
    }

    // Runs the program of the application until it ends: its exit code.
    // The application is gone after; `worldLeft` is the world it left.
    int RunProgram(StartedApp* started)
    {
        static char name[] = "vg95";
        char* argv[] = {name, nullptr};
        const int status = AfxWinMain(1, argv);
        app = nullptr;
        worldLeft = started->m_pGame;
        delete started;
        return status;
    }

    CGame* worldLeft = nullptr;
};
