// Which window is active, as the offscreen window system shows it: a window
// the program shows for the player stays the active one through a modal box
// or dialog that follows at once, with the keyboard on its first control, and
// one shown while a modal loop runs is asked to be active after it; a
// popup shown and closed leaves the activation where it was; a window that
// goes away while active gives the activation back to the one before it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/popup_wnd.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/wait.h"
#include "platform/win_types.h"
#include "platform/window_message_box.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/platform/recording_window.h"

using namespace platform;
using platform_testing::IsActiveWindow;

namespace {

constexpr int kFirstControl = 100;  // template 9001's edit, the first to take the keyboard

class ActivationTest : public platform_tests::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        PumpPendingMessages();
        ASSERT_TRUE(IsActiveWindow(&frame));
    }
};

// A message box of the window system, answered by Return from inside its
// loop, where `during` runs first.
void AnsweredBox(const std::function<void()>& during = {})
{
    MessageBoxBackend* recorder = SetMessageBoxBackend(&WindowMessageBoxes());
    platform_tests::RecordingWindow answer;
    answer.react = [&during](UINT message, WPARAM, LPARAM) {
        if (message != WM_USER) return false;
        if (during) during();
        platform_testing::PressKey(0x0D);
        return true;
    };
    answer.PostMessage(WM_USER);
    MessageBox("?", nullptr, MB_OK);
    SetMessageBoxBackend(recorder);
}

// A modal dialog, answered by its OK button from inside its loop, where
// `during` runs first.
void AnsweredDialog(CWnd* owner, const std::function<void()>& during = {})
{
    CDialog dialog(9001, owner);
    platform_tests::RecordingWindow answer;
    answer.react = [&dialog, &during](UINT message, WPARAM, LPARAM) {
        if (message != WM_USER) return false;
        if (during) during();
        platform_testing::ClickButton(&dialog, IDOK);
        return true;
    };
    platform_testing::AnswerNextModal([&answer](CWnd*) { answer.PostMessage(WM_USER); });
    dialog.DoModal();
}

TEST_F(ActivationTest, AWindowShownForThePlayerStaysActiveThroughAModalWindowThatFollows)
{
    const struct {
        const char* what;
        std::function<void()> run;
    } modals[] = {
        {"a message box", [] { AnsweredBox(); }},
        {"a modal dialog", [this] { AnsweredDialog(&frame); }},
    };
    for (const auto& modal : modals) {
        SCOPED_TRACE(modal.what);
        CDialog shown;
        ASSERT_TRUE(shown.Create(9001, &frame));  // the window system has not answered yet
        modal.run();
        PumpPendingMessages();
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
        EXPECT_TRUE(IsActiveWindow(&shown));
        EXPECT_TRUE(platform_testing::HasFocus(&shown, kFirstControl));
        shown.DestroyWindow();
        PumpPendingMessages();
    }
}

// A window the program shows while a modal loop runs is the one the loop's
// end asks to make active, not the window active before the loop. What is
// looked at is the program's request: the offscreen window system makes a
// window it shows active whatever the program asks.
TEST_F(ActivationTest, AWindowShownDuringAModalLoopIsAskedToBeActiveAfterIt)
{
    const struct {
        const char* what;
        std::function<void(const std::function<void()>&)> run;
    } modals[] = {
        {"a message box", [](const std::function<void()>& during) { AnsweredBox(during); }},
        {"a modal dialog", [this](const std::function<void()>& during) { AnsweredDialog(&frame, during); }},
    };
    for (const auto& modal : modals) {
        SCOPED_TRACE(modal.what);
        CDialog shown;
        // The window system answers each request before the next step.
        modal.run([&] {
            ASSERT_TRUE(shown.Create(9001, &frame));
            PumpPendingMessages();
        });
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
        EXPECT_TRUE(platform_testing::IsLatestActivationRequest(&shown));
        shown.DestroyWindow();
        PumpPendingMessages();
    }
}

TEST_F(ActivationTest, APopupShownAndClosedLeavesTheActivationWhereItWas)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(9001, &frame));
    PumpPendingMessages();
    for (CWnd* active : {static_cast<CWnd*>(&dialog), static_cast<CWnd*>(&frame)}) {
        platform_testing::ActivateWindow(active);
        PumpPendingMessages();
        ASSERT_TRUE(IsActiveWindow(active));
        CPopupWnd popup;
        ASSERT_TRUE(popup.CreatePopup(nullptr, POINT{40, 40}, SIZE{64, 32}));
        popup.ShowWindow(SW_SHOW);
        PumpPendingMessages();
        EXPECT_TRUE(IsActiveWindow(active)) << (active == &frame ? "the frame" : "the dialog");
        popup.DestroyWindow();
        PumpPendingMessages();
        EXPECT_TRUE(IsActiveWindow(active)) << (active == &frame ? "the frame" : "the dialog");
    }
}

TEST_F(ActivationTest, AWindowGoingAwayWhileActiveGivesTheActivationBack)
{
    CDialog first;
    ASSERT_TRUE(first.Create(9001, &frame));
    PumpPendingMessages();
    ASSERT_TRUE(IsActiveWindow(&first));
    const struct {
        const char* what;
        std::function<void(CDialog&)> away;
    } ways[] = {
        {"hidden", [](CDialog& second) { second.ShowWindow(SW_HIDE); }},
        {"destroyed", [](CDialog& second) { second.DestroyWindow(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        CDialog second;
        ASSERT_TRUE(second.Create(9001, &frame));
        PumpPendingMessages();
        ASSERT_TRUE(IsActiveWindow(&second));
        way.away(second);
        PumpPendingMessages();
        EXPECT_TRUE(IsActiveWindow(&first));
    }
}

}  // namespace
