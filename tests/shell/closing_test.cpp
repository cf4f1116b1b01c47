#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system_metrics.h"

#include "tests/shell/frame_fixture.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

class ClosingTest : public FrameTest {
protected:
    // Exits through the menu's command, ends the application and reads the
    // settings file it left.
    std::string ExitAndReadSettings()
    {
        frame->SendMessage(WM_COMMAND, ID_EXIT);
        Pump();
        app->ExitInstance();
        delete app;
        app = nullptr;
        return folder.ReadFile("vg95.ini");
    }
};

TEST_F(ClosingTest, ExitWithoutAWorldWritesEverySettingAndAsksNothing)
{
    Start();
    Tick();
    Pump();
    frame->m_pSoundManager->EnableMusic(0);
    frame->m_pSoundManager->m_bEffectsOn = 0;
    frame->m_wndToolBar.ShowWindow(false);
    frame->ShowStatusBar(false);
    testing_support::MessageBoxes().Reset();
    const std::string ini = ExitAndReadSettings();
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    for (const char* line : {"Music=0", "SE=0", "Movie=1", "ToolBar=0", "StatusBar=0", "ToolPalette=1", "Mall=1",
                             "[Settings]", "FrameWindowPos=0,"}) {
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
    }

    Start();
    EXPECT_EQ(frame->m_pSoundManager->m_bMusicOn, 0);
    EXPECT_EQ(frame->m_pSoundManager->m_bEffectsOn, 0);
    EXPECT_FALSE(frame->m_wndToolBar.IsWindowVisible());
    EXPECT_FALSE(frame->IsStatusBarVisible());
}

TEST_F(ClosingTest, AMaximisedFrameIsWrittenWithFlagsTwoAndComesBackMaximised)
{
    Start();
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    const std::string ini = ExitAndReadSettings();
    EXPECT_NE(ini.find("FrameWindowPos=2,3,"), std::string::npos) << ini;
    Start();
    EXPECT_TRUE(frame->IsZoomed());
}

TEST_F(ClosingTest, APlacementWithoutTenNumbersIsIgnored)
{
    Start("[Settings]\r\nFrameWindowPos=0,1,-1,-1,-1,-1,10,20\r\n");
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_FALSE(frame->IsZoomed());
}

TEST_F(ClosingTest, AnyPlacementKeepsTheFrameWithinTheScreen)
{
    const char* positions[] = {
        "0,1,-1,-1,-1,-1,-2147483648,-2147483648,2147483647,2147483647",
        "0,1,-1,-1,-1,-1,2147483647,2147483647,-2147483648,-2147483648",
        "0,1,-1,-1,-1,-1,99999999999,-99999999999,99999999999,99999999999",
        "0,1,-1,-1,-1,-1,0,0,60000,60000",
        "0,1,-1,-1,-1,-1,5000,-5000,5640,-4520",
    };
    for (const char* position : positions) {
        SCOPED_TRACE(position);
        Start(std::string("[Settings]\r\nFrameWindowPos=") + position + "\r\n");
        WINDOWPLACEMENT placement;
        ASSERT_TRUE(frame->GetWindowPlacement(&placement));
        const RECT& r = placement.rcNormalPosition;
        // Wholly on the screen, but for the frame the window system adds.
        const int edge = 2;
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_GT(r.right, r.left);
        EXPECT_GT(r.bottom, r.top);
        EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN) + edge);
        EXPECT_LE(r.bottom, GetSystemMetrics(SM_CYSCREEN) + edge);
        app->ExitInstance();
        delete app;
        app = nullptr;
    }
}

TEST_F(ClosingTest, SettingsThatCantBeKeptAreSaidOnceAndTheGameGoesOn)
{
    // A settings file that is a folder, then one that is read-only.
    std::filesystem::create_directory(folder.Path() / "vg95.ini");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Start();
        EXPECT_TRUE(frame->IsWindowVisible());
        testing_support::MessageBoxes().Reset();
        frame->SendMessage(WM_COMMAND, ID_EXIT);
        Pump();
        app->ExitInstance();
        delete app;
        app = nullptr;
        ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
        EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, "無法正常寫入\n可能是容量不足或是磁碟機不對");

        std::filesystem::remove(folder.Path() / "vg95.ini");
        folder.WriteFile("vg95.ini", "[Switch]\r\nMall=2\r\n");
        std::filesystem::permissions(folder.Path() / "vg95.ini", std::filesystem::perms::owner_read);
    }
    EXPECT_EQ(folder.ReadFile("vg95.ini"), "[Switch]\r\nMall=2\r\n");
}

TEST_F(ClosingTest, ClosingOutsideTownAsksAndNoGoesBackToTheGame)
{
    Start();
    EnterTown();
    frame->SetMode(ModeDungeon);
    CGame* world = app->m_pGame;
    testing_support::MessageBoxes().Reset();
    testing_support::MessageBoxes().answers = {IDNO};
    EXPECT_EQ(frame->QueryClose(0), 0);
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, "強迫結束遊戲。");
    EXPECT_EQ(frame->m_nMode, ModeDungeon);
    EXPECT_EQ(app->m_pGame, world);

    testing_support::MessageBoxes().answers = {IDYES};
    EXPECT_EQ(frame->QueryClose(0), 1);
    EXPECT_EQ(app->m_pGame, nullptr);
    EXPECT_EQ(frame->m_nMode, ModeNoGame);
}

}  // namespace
