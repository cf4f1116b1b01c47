// The real application object and main frame, started in a folder of their
// own (the settings file lies there), with timed waits that return at once
// and ticks handed to the frame one by one by the test alone (the frame's
// heartbeat timer is held: a test that wants it running releases it with
// platform_testing::ReleaseTimers(frame)), on a machine without an audio
// output (or with a recording one) and with a recording music disc.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/frame_wnd.h"
#include "platform/testing/timer_hold.h"
#include "platform/wait.h"
#include "platform/window_messages.h"
#include "resources/vg95_art.h"
#include "resources/vg95_menus.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "tests/support/call_log.h"
#include "tests/support/counting_wait.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/recording_sound.h"
#include "tests/support/run_data.h"
#include "tests/support/temp_folder.h"

class FrameTest : public testing::Test {
protected:
    explicit FrameTest(bool withOutput = false) : sound(withOutput) {}

    void Start(const std::string& ini = "")
    {
        if (!ini.empty()) folder.WriteFile("vg95.ini", ini);
        PrepareProgram();
        app = new CGameApp;
        ASSERT_TRUE(app->InitInstance());
        // The program seeds its draws by the clock; a test's are the same every run.
        SeedRandom(kStartSeed);
        frame = CMainFrame::Instance();
        ASSERT_NE(frame, nullptr);
        // The game goes on only by the test's own ticks, whatever the load.
        platform_testing::HoldTimers(frame);
    }

    static constexpr uint32_t kStartSeed = 1995;

    // What the program has before its application is made: its menus and
    // art, and the test's folder as its runtime folder (the single-instance
    // claim of this test program, apart from others running).
    void PrepareProgram()
    {
        setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
        resources::InstallVg95Menus();
        resources::InstallVg95Art();
    }

    void TearDown() override
    {
        if (app) {
            delete app->m_pGame;
            app->ExitInstance();
            delete app;
        }
    }

    void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) frame->SendMessage(platform::WM_TIMER, 1);
    }

    // Handles what was posted (the menu reloads among them).
    static void Pump() { PumpPendingMessages(); }

    // The game's data files, as the build wrote them, in the test's folder.
    void LinkGameData() { LinkRunFolder("res"); }
    // The movies too, for a test that plays them.
    void LinkMovies() { LinkRunFolder("avi"); }
    void LinkRunFolder(const char* data)
    {
        const std::filesystem::path link = folder.Path() / data;
        testing_support::RequireRunFiles();
        if (!std::filesystem::exists(link))
            std::filesystem::create_directory_symlink(testing_support::RunFile(data), link);
    }

    // The opening has run and a world is in town.
    void EnterTown()
    {
        LinkGameData();
        Tick();
        Pump();
        // The opening's notice of the missing sound device is not the world's.
        testing_support::MessageBoxes().Reset();
        new CGame(app, frame);
        // As a new world starts: no town has the party wanted, and the draws
        // follow one seed.
        for (int town = 0; town < kTownTotal; ++town) app->m_pGame->m_pTowns->SetWanted(town, -1, 0);
        SeedRandom(1995);
        frame->SetMode(ModeTown);
        testing_support::CallLog().clear();
    }

    int Count(const std::string& call) const
    {
        const auto& log = testing_support::CallLog();
        return static_cast<int>(std::count(log.begin(), log.end(), call));
    }

    testing_support::TempFolder folder;
    testing_support::CountingWait waits;
    testing_support::RecordingSound sound;
    testing_support::RecordingCdAudio disc;
    CGameApp* app = nullptr;
    CMainFrame* frame = nullptr;
};
