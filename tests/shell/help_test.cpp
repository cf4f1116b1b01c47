// Help by place: the text of the place the player is at, in the help window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "adventure/town_manager.h"
#include "game/screen.h"
#include "platform/testing/frame_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/wnd.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/run_data.h"

namespace {

// Reads the help window through the probe. The help folder is linked only by tests that call
// LinkHelp, so that one test can check the answer when no text is there.
class HelpTest : public FrameTest {
protected:
    // The help texts beside the program, as the build copied them.
    void LinkHelp()
    {
        std::filesystem::create_directory_symlink(testing_support::RunFile("help"), folder.Path() / "help");
    }
    // The help command's first line in the help window.
    std::string HelpTitle()
    {
        // The call returns with the window still open, so it can be read and must then be closed,
        // or the next call would meet the old one. A text without a line break is returned whole,
        // since find then gives npos.
        app->WinHelp(0, 3);
        const platform_testing::HelpWindowView view = platform_testing::HelpWindow();
        EXPECT_TRUE(view.shown);
        EXPECT_EQ(view.caption, u8"VG95 說明");
        platform_testing::CloseHelpWindow();
        return view.text.substr(0, view.text.find('\n'));
    }
};

TEST_F(HelpTest, EveryPlaceShowsItsOwnText)
{
    LinkHelp();
    Start();
    testing_support::MessageBoxes().Reset();
    EXPECT_EQ(HelpTitle(), u8"VG95 說明");  // no world yet
    EnterTown();
    struct Case {
        int mode;
        int facility;
        const char* title;
    };
    const Case cases[] = {
        {ModeTown, 0, u8"城鎮的廣場"}, {ModeTown, 1, u8"旅館"},    {ModeTown, 2, u8"武器店"},
        {ModeTown, 3, u8"道具店"},     {ModeTown, 4, u8"神殿"},    {ModeTown, 5, u8"訓練所"},
        {ModeTown, 6, u8"情報屋"},     {ModeTown, 7, u8"自宅"},    {ModeTown, 8, u8"自宅"},
        {ModeOutsideTown, 3, u8"旅行"}, {ModeTravelling, 0, u8"旅行"}, {ModeBattle, 1, u8"戰鬥"},
        {ModeDungeon, 0, u8"洞窟"},    {ModeTournament, 0, u8"VG95 說明"}, {ModeArena, 0, u8"VG95 說明"},
    };
    // The mode is written directly instead of through SetMode, so only the choice of text is
    // tested, without the effects of a mode change. The facility counts only in ModeTown: 3 is the
    // item shop there, but outside town the same 3 gives the travel text.
    for (const Case& c : cases) {
        frame->m_nMode = c.mode;
        app->m_pGame->m_pTowns->CurrentFacility = c.facility;
        EXPECT_EQ(HelpTitle(), c.title) << c.mode << " " << c.facility;
    }
    // A text that is not found is told in a message box, so an empty list means that each case
    // found its file.
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
}

TEST_F(HelpTest, F1OpensTheHelpOfThePlace)
{
    LinkHelp();
    Start();
    EnterTown();
    frame->ShowWindow(platform::SW_SHOW);
    app->m_pGame->m_pTowns->CurrentFacility = 2;
    // 0x70 is the virtual key code of F1.
    platform_testing::PressKey(0x70);
    const platform_testing::HelpWindowView view = platform_testing::HelpWindow();
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.text.substr(0, view.text.find('\n')), u8"武器店");
    platform_testing::CloseHelpWindow();
}

TEST_F(HelpTest, APlaceWithoutATextSaysSo)
{
    Start();  // no help texts in this folder
    testing_support::MessageBoxes().Reset();
    // No world exists yet, so the general text is looked for; its file is the one named in the
    // message. The box replaces the help window, which must not open empty.
    app->WinHelp(0, 3);
    EXPECT_FALSE(platform_testing::HelpWindow().shown);
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, "找不到這裡的說明（help\\4.txt）。");
    EXPECT_EQ(testing_support::MessageBoxes().boxes[0].caption, "說明");
}

}  // namespace
