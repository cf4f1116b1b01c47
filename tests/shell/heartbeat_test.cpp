/*
 * Checks what one tick of the main frame does: the first shows the opening, and later ones run the
 * town step once per speed period unless a mode, a pause or a held tool bar button stops it. The
 * tests start the program with Start, make a world with EnterTown where they need one, and drive
 * the ticks by hand. Results are read from the frame's fields, the recorded waits and message
 * boxes, and the call log. Count covers the whole log, so a test clears it before counting a new
 * phase. Settings tests end the program and start it again in the same folder.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/screen.h"
#include "platform/cursor.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/testing/frame_probe.h"
#include "platform/window_messages.h"
#include "shell/frame_mode.h"
#include "shell/main_frame.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

// One flag for each top-level menu, from left to right. The tests compare with a vector of four,
// so a missing or extra menu fails them as well as a wrong state.
std::vector<bool> TopMenusEnabled()
{
    std::vector<bool> enabled;
    for (const auto& menu : platform_testing::MainMenuBar()) enabled.push_back(menu.enabled);
    return enabled;
}

// The state during the opening can only be seen from inside its wait, so the hook stores it and
// the checks follow after the tick. The single entry of 6000 milliseconds also proves that nothing
// else waited.
TEST_F(FrameTest, TheOpeningWaitsSixSecondsWithTheCursorHiddenAndTheTitleMenuGreyedUntilItEnds)
{
    Start();
    Pump();
    EXPECT_EQ(TopMenusEnabled(), std::vector<bool>(4, false));
    int cursorDuringWait = 0;
    std::vector<bool> menusDuringWait;
    waits.onWait = [&] {
        // ShowCursor returns the display counter after changing it, so adding one and subtracting
        // it again reads the value from before: -1 is hidden, 0 is shown. The ShowCursor(0) that
        // follows puts the counter back, or the opening's own hiding and showing would no longer
        // balance.
        cursorDuringWait = ShowCursor(1) - 1;
        ShowCursor(0);
        menusDuringWait = TopMenusEnabled();
    };
    Tick();
    EXPECT_EQ(waits.durations, std::vector<unsigned>{6000});
    EXPECT_EQ(cursorDuringWait, -1);
    EXPECT_EQ(menusDuringWait, std::vector<bool>(4, false));
    EXPECT_EQ(ShowCursor(1) - 1, 0);
    ShowCursor(0);
    Pump();
    EXPECT_EQ(TopMenusEnabled(), std::vector<bool>(4, true));
    Tick(3);  // the opening runs once
    EXPECT_EQ(waits.durations.size(), 1u);
}

// Records whether the main frame was on screen when each box came, while
// it is installed; the boxes go on to the recorder.
class FrameWatchingBoxes : public MessageBoxBackend {
public:
    // Installing returns the backend that was there before, and the destructor puts it back, so
    // the watcher must be a local that ends before that backend does.
    FrameWatchingBoxes() : m_previous(SetMessageBoxBackend(this)) {}
    ~FrameWatchingBoxes() override { SetMessageBoxBackend(m_previous); }
    // The frame is looked at before the call is passed on, and a frame that does not exist yet
    // counts as not shown. The recorder's answer is returned unchanged, so callers behave as
    // without the watcher.
    int Show(const char* text, const char* caption, unsigned type) override
    {
        CMainFrame* frame = CMainFrame::Instance();
        frameShown.push_back(frame && frame->IsWindowVisible());
        return testing_support::MessageBoxes().Show(text, caption, type);
    }
    std::vector<bool> frameShown;

private:
    MessageBoxBackend* m_previous;
};

TEST_F(FrameTest, WithoutASoundDeviceThePlayerIsToldOnceOverTheFrameBeforeTheOpening)
{
    FrameWatchingBoxes watching;
    const auto& boxes = testing_support::MessageBoxes().boxes;
    LinkGameData();
    Start();
    EXPECT_TRUE(boxes.empty());  // not while the frame is being made
    size_t boxesAtOpening = 0;
    // Stores how many boxes had come when the opening began to wait; 1 proves that the player was
    // told before it, not after.
    waits.onWait = [&] { boxesAtOpening = boxes.size(); };
    Tick(3);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "無法使用這台電腦的音效裝置，\n遊戲將不播放音效。");
    EXPECT_EQ(boxes[0].type, static_cast<unsigned>(MB_ICONWARNING));
    EXPECT_EQ(watching.frameShown, std::vector<bool>{true});
    EXPECT_EQ(boxesAtOpening, 1u);
    EXPECT_EQ(waits.durations, std::vector<unsigned>{6000});
    Pump();
    EXPECT_EQ(TopMenusEnabled(), std::vector<bool>(4, true));

    // The next start on the same machine says nothing.
    frame->SendMessage(WM_CLOSE);
    // The frame is closed first, then the instance is ended and deleted, and the pointer cleared
    // before Start makes a new one. The recorder is not reset in between, so the count of 1 below
    // still holds the first run's box.
    app->ExitInstance();
    delete app;
    app = nullptr;
    Start();
    Tick();
    Pump();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(TopMenusEnabled(), std::vector<bool>(4, true));
}

TEST_F(FrameTest, ADamagedSettingsFileIsToldAtTheOpeningAfterTheSoundDevice)
{
    FrameWatchingBoxes watching;
    const auto& boxes = testing_support::MessageBoxes().boxes;
    LinkGameData();
    // Movie=7 is out of range and is replaced by 2, the value the second box names. Both boxes
    // wait for the first tick, when the frame is visible, and the sound device comes first.
    Start("[Switch]\r\nMovie=7\r\n");
    EXPECT_TRUE(boxes.empty());  // not while the frame is being made
    size_t boxesAtOpening = 0;
    waits.onWait = [&] { boxesAtOpening = boxes.size(); };
    Tick();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "無法使用這台電腦的音效裝置，\n遊戲將不播放音效。");
    EXPECT_EQ(boxes[1].text, "設定檔 vg95.ini 有損壞的地方，這次使用預設或最接近的設定：\nMovie=2");
    EXPECT_EQ(watching.frameShown, (std::vector<bool>{true, true}));
    EXPECT_EQ(boxesAtOpening, 2u);
    Tick(3);
    Pump();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(TopMenusEnabled(), std::vector<bool>(4, true));
}

TEST_F(FrameTest, TheHeartbeatSleepsWithoutAWorldOnceTheOpeningHasRun)
{
    Start();
    EXPECT_TRUE(frame->m_bHeartbeatRunning);  // its first tick shows the opening
    Tick();
    Pump();
    EXPECT_FALSE(frame->m_bHeartbeatRunning);
    // KillTimer returns 0 when there is no such timer, so this checks the timer itself and not
    // just the flag.
    EXPECT_EQ(frame->KillTimer(1), 0);  // no timer left to stop
    // The new object puts itself into app->m_pGame, which is why the result is not kept, and wakes
    // the heartbeat at once. After the delete below it is a tick that finds no world and stops the
    // timer.
    new CGame(app, frame);
    EXPECT_TRUE(frame->m_bHeartbeatRunning);
    delete app->m_pGame;
    Tick();
    EXPECT_FALSE(frame->m_bHeartbeatRunning);
    EXPECT_EQ(frame->KillTimer(1), 0);
}

TEST_F(FrameTest, TheStepRunsEveryPeriodOfTheGameSpeed)
{
    Start();
    EnterTown();
    Tick(22);
    EXPECT_EQ(Count("CTownManager::TickTownAmbience(1)"), 22);
    testing_support::CallLog().clear();
    // Speed 10 gives a period of 11 ticks, the number logged with the call: 22 ticks make 22 / 11
    // = 2 steps.
    frame->SetGameSpeed(10);
    Tick(22);
    EXPECT_EQ(Count("CTownManager::TickTownAmbience(11)"), 2);
}

TEST_F(FrameTest, CtrlPPausesOnlyWhenTheSettingAllowsIt)
{
    Start();
    EnterTown();
    frame->SendMessage(WM_COMMAND, ID_PAUSE);
    Tick(3);
    EXPECT_EQ(frame->m_bPaused, 0);
    EXPECT_EQ(Count("CTownManager::TickTownAmbience(1)"), 3);

    app->m_bAllowPause = 1;  // as read from CheckGamePouse=1 (below)
    frame->SendMessage(WM_COMMAND, ID_PAUSE);
    testing_support::CallLog().clear();
    Tick(3);
    EXPECT_EQ(Count("CTownManager::TickTownAmbience(1)"), 0);
    // The same command toggles the pause off again. The log was not cleared after the paused
    // ticks, but they added 0, so the count is 3.
    frame->SendMessage(WM_COMMAND, ID_PAUSE);
    Tick(3);
    EXPECT_EQ(Count("CTownManager::TickTownAmbience(1)"), 3);
}

TEST_F(FrameTest, CheckGamePouseIsReadFromTheSettingsFile)
{
    Start("[Switch]\r\nCheckGamePouse=1\r\n");
    EXPECT_EQ(app->m_bAllowPause, 1);
}

TEST_F(FrameTest, AHeldToolBarButtonStopsTheStepAndTheTickHook)
{
    Start();
    EnterTown();
    platform_testing::PressToolBarButton(0);
    EXPECT_EQ(frame->m_wndToolBar.m_nPressed, 0);
    Tick(4);
    EXPECT_EQ(Count("CTownManager::TickTownAmbience(1)"), 0);
    platform_testing::ReleaseToolBarButton(0);
    EXPECT_EQ(frame->m_wndToolBar.m_nPressed, -1);
    Tick(2);
    EXPECT_EQ(Count("CTownManager::TickTownAmbience(1)"), 2);

    // Outside town there is no town step to count, so the tick hook's window lookup is counted
    // instead, one per tick. The log is cleared after SetMode to leave out calls made by the
    // change itself.
    frame->SetMode(ModeOutsideTown);  // the hook looks for the travel dialog every tick
    testing_support::CallLog().clear();
    platform_testing::PressToolBarButton(0);
    Tick(4);
    EXPECT_TRUE(testing_support::CallLog().empty());
    platform_testing::ReleaseToolBarButton(0);
    Tick(2);
    EXPECT_EQ(Count("CWindowManager::GetOpenWindow(22)"), 2);
}

TEST_F(FrameTest, ASeparatorOrADisabledButtonIsNeverTheHeldButton)
{
    Start();
    platform_testing::PressToolBarButton(0);  // disabled at the title
    EXPECT_EQ(frame->m_wndToolBar.m_nPressed, -1);
    platform_testing::ReleaseToolBarButton(0);
    EnterTown();
    platform_testing::PressToolBarButton(5);  // row 2's first separator
    EXPECT_EQ(frame->m_wndToolBar.m_nPressed, -1);
    platform_testing::ReleaseToolBarButton(5);
}

// SetMode returns 0 for the current mode and must leave the previous mode alone: -1 means going
// back to it, so overwriting it would lose the way back. The round trip through ModeModal has to
// keep the same menu object with the same number of items.
TEST_F(FrameTest, SetModeToTheCurrentModeChangesNothingAndModalAndBackKeepsTheMenu)
{
    Start();
    EnterTown();
    CMenu* menu = frame->GetMenu();
    const int items = menu->GetMenuItemCount();
    EXPECT_EQ(frame->SetMode(ModeTown), 0);
    EXPECT_EQ(Count("CTownManager::RefreshAllTowns"), 0);
    EXPECT_EQ(frame->m_nPrevMode, ModeTitle);

    EXPECT_EQ(frame->SetMode(ModeModal), 1);
    EXPECT_EQ(frame->m_nPaletteIndex, 2);
    EXPECT_EQ(frame->SetMode(-1), 1);
    EXPECT_EQ(frame->m_nMode, ModeTown);
    EXPECT_EQ(frame->m_nPaletteIndex, 2);
    EXPECT_EQ(frame->GetMenu(), menu);
    EXPECT_EQ(menu->GetMenuItemCount(), items);
    EXPECT_EQ(frame->m_nMenuVariant, 1);
}

TEST_F(FrameTest, TheStepDoesNothingInTheTitleStoppedAndModalModes)
{
    Start();
    EnterTown();
    for (int mode : {ModeModal, ModeStopped}) {
        frame->SetMode(mode);
        // Cleared after the mode change, so that only calls made by the two ticks can count.
        testing_support::CallLog().clear();
        Tick(2);
        EXPECT_EQ(Count("CTownManager::TickTownAmbience(1)"), 0) << mode;
    }
}

TEST_F(FrameTest, SettingsRoundTripThroughTheSettingsFile)
{
    Start("[Switch]\r\nMall=3\r\nMovie=2\r\n");
    EXPECT_EQ(app->m_nWallpaper, 3);
    EXPECT_EQ(frame->m_nMovieSize, 2);
    frame->SetWallpaper(5);
    // Changed in memory only; it reaches the file as ToolPalette=0 when the program ends.
    frame->m_bPaletteWanted = 0;
    frame->SendMessage(WM_CLOSE);
    app->ExitInstance();
    delete app;
    app = nullptr;
    const std::string ini = folder.ReadFile("vg95.ini");
    EXPECT_NE(ini.find("Mall=5"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ToolPalette=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Movie=2"), std::string::npos) << ini;
    EXPECT_NE(ini.find("FrameWindowPos="), std::string::npos) << ini;

    // Started without a text, so the file written by the first run is what gets read.
    Start();
    EXPECT_EQ(app->m_nWallpaper, 5);
    EXPECT_EQ(frame->m_bPaletteWanted, 0);
}

}  // namespace
