// Which window is active, as the offscreen window system shows it: a window
// the program shows for the player stays the active one through a modal box
// or dialog that follows at once, with the keyboard on its first control; a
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

// A message box of the window system, answered by Return from inside its loop.
void AnsweredBox()
{
    MessageBoxBackend* recorder = SetMessageBoxBackend(&WindowMessageBoxes());
    platform_tests::RecordingWindow answer;
    answer.react = [](UINT message, WPARAM, LPARAM) {
        if (message == WM_USER) platform_testing::PressKey(0x0D);
        return message == WM_USER;
    };
    answer.PostMessage(WM_USER);
    MessageBox("?", nullptr, MB_OK);
    SetMessageBoxBackend(recorder);
}

// A modal dialog, answered by its OK button from inside its loop.
void AnsweredDialog(CWnd* owner)
{
    CDialog dialog(9001, owner);
    platform_tests::RecordingWindow answer;
    answer.react = [&dialog](UINT message, WPARAM, LPARAM) {
        if (message == WM_USER) platform_testing::ClickButton(&dialog, IDOK);
        return message == WM_USER;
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
