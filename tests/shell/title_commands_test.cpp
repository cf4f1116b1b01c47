/*
 * Sends the title's menu commands to the frame and checks the recorded message boxes, the game
 * pointer and the frame mode afterwards. SendMessage returns only when the command is done, with
 * any dialog it ran, so answers have to be queued before the command is sent. Message boxes take
 * theirs from the recorder's answers, while dialogs take theirs from AnswerNextModal. The about
 * box is instead watched by a timer that fires inside the box's own loop.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/screen.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "shell/frame_mode.h"
#include "shell/main_frame.h"
#include "tests/platform/recording_window.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

// A box without a caption still gives an entry: a list holding one empty string means one box, and
// an empty list means none.
std::vector<std::string> Captions()
{
    std::vector<std::string> captions;
    for (const auto& box : testing_support::MessageBoxes().boxes) captions.push_back(box.caption);
    return captions;
}

class TitleCommandTest : public FrameTest {
protected:
    void StartAtTitle()
    {
        LinkGameData();
        Start();
        Tick();  // the opening
        Pump();
        // Drops whatever the opening showed, so that the tests count only the boxes of their own
        // commands.
        testing_support::MessageBoxes().Reset();
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id); }
};

// The world's creation cancelled: the player's way out of it.
void CancelTheWorldsCreation()
{
    // Only queues the answer, so it must be called before the command that opens the dialog.
    // Callers then check that no answer is pending, which proves that the dialog came up.
    platform_testing::AnswerNextModal([](CWnd* dialog) {
        EXPECT_EQ(platform_testing::CaptionText(dialog), "創造世界");
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
}

TEST_F(TitleCommandTest, NewWorldCancelledEndsAtTheTitleWithoutAWorld)
{
    StartAtTitle();
    CancelTheWorldsCreation();
    Command(ID_NEW_WORLD);
    EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
    EXPECT_TRUE(Captions().empty());
    EXPECT_EQ(app->m_pGame, nullptr);
    EXPECT_EQ(GetGame(), nullptr);
    EXPECT_EQ(frame->m_nMode, ModeNoGame);
}

TEST_F(TitleCommandTest, NewWorldDuringPlayAsksInTownAndDoesNothingElsewhere)
{
    StartAtTitle();
    EnterTown();
    CGame* world = app->m_pGame;
    // The mode is set directly, without a real dungeon: the command has to be ignored because of
    // the mode alone, with no question and the same world kept.
    frame->m_nMode = ModeDungeon;
    Command(ID_NEW_WORLD);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    EXPECT_EQ(app->m_pGame, world);

    frame->m_nMode = ModeTown;
    // Refusing the question must leave both the world and the mode as they were.
    testing_support::MessageBoxes().answers = {IDNO};
    Command(ID_NEW_WORLD);
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, "將世界廢棄可以嗎？");
    EXPECT_EQ(app->m_pGame, world);
    EXPECT_EQ(frame->m_nMode, ModeTown);

    // Forgets the first question, so that Captions below sees only the second. The yes and the
    // cancel are both queued now, because one command uses them in turn.
    testing_support::MessageBoxes().Reset();
    testing_support::MessageBoxes().answers = {IDYES};
    CancelTheWorldsCreation();
    Command(ID_NEW_WORLD);  // the world goes, and no new one is made
    EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{""}));
    EXPECT_EQ(app->m_pGame, nullptr);
    EXPECT_EQ(frame->m_nMode, ModeNoGame);
}

TEST_F(TitleCommandTest, LoadFromTheTitleStaysAtTheTitleWhenNothingWasChosenAndDoesNothingDuringPlay)
{
    StartAtTitle();
    const int mode = frame->m_nMode;
    std::string caption;
    platform_testing::AnswerNextModal([&](CWnd* dialog) {
        // Kept for a check after the command: had the dialog never opened, the caption would still
        // be empty and the test would fail.
        caption = platform_testing::CaptionText(dialog);
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    Command(ID_LOAD_GAME);
    EXPECT_EQ(caption, "載入資料");
    EXPECT_TRUE(Captions().empty());
    EXPECT_EQ(app->m_pGame, nullptr);
    EXPECT_EQ(frame->m_nMode, mode);

    EnterTown();
    testing_support::MessageBoxes().Reset();
    CGame* world = app->m_pGame;
    // No answer is queued this time, as no dialog may open during play.
    Command(ID_LOAD_GAME);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    EXPECT_EQ(app->m_pGame, world);
}

// The about box as the player sees it, looked at from inside its own loop
// once it is on screen and closed with Enter; the frame mode while it is shown.
struct AboutView {
    platform_testing::MessageBoxView box;
    // Stays -1 if the box was never seen.
    int modeDuring = -1;
};

AboutView ShowAbout(CMainFrame* frame)
{
    AboutView view;
    platform_tests::RecordingWindow looker;
    looker.react = [&](UINT message, WPARAM, LPARAM) {
        // Once the box has been seen, later ticks are ignored, so the view isn't overwritten and
        // Enter isn't pressed twice.
        if (message != WM_TIMER || view.box.shown) return true;
        view.box = platform_testing::ActiveMessageBox();
        // The box may not be up at the first tick; the next one looks again.
        if (!view.box.shown) return true;
        // Must be read before Enter closes the box, since the frame leaves the modal mode
        // afterwards.
        view.modeDuring = frame->m_nMode;
        platform_testing::PressKey(0x0D);
        return true;
    };
    // Set before the command, which doesn't return until the box is closed.
    looker.SetTimer(1, 5);
    frame->SendMessage(WM_COMMAND, ID_ABOUT);
    looker.KillTimer(1);
    return view;
}

TEST_F(TitleCommandTest, TheAboutBoxShowsVersionOneTwoAndWhetherMMXIsInUse)
{
    StartAtTitle();
    struct Case {
        int hasMMX;
        const char* mmxLine;
    };
    const int mode = frame->m_nMode;
    for (const Case& c : {Case{0, u8"不使用MMX (R) Technology"}, Case{1, u8"使用MMX (R) Technology "}}) {
        // Overrides what the start found, so both texts are checked on any processor.
        app->m_bHasMMX = c.hasMMX;
        const AboutView view = ShowAbout(frame);
        ASSERT_TRUE(view.box.shown);
        EXPECT_EQ(view.box.title, u8"版本資訊");
        EXPECT_EQ(view.box.text, std::string("VG95\nCopyright (C) 1995\nVersion 1.2\n") + c.mmxLine);
        EXPECT_EQ(view.box.buttons, u8"確定");
        EXPECT_TRUE(view.box.applicationModal);
        EXPECT_EQ(view.modeDuring, mode);  // no world: the mode stays
    }
}

TEST_F(TitleCommandTest, TheAboutBoxDuringPlayHoldsTheGameInTheModalMode)
{
    StartAtTitle();
    EnterTown();
    const AboutView view = ShowAbout(frame);
    EXPECT_TRUE(view.box.shown);
    EXPECT_EQ(view.modeDuring, ModeModal);
    // The mode from before the box is back once it has closed.
    EXPECT_EQ(frame->m_nMode, ModeTown);
}

}  // namespace
