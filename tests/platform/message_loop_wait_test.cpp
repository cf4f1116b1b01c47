#include "platform/wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "resources/vg95_art.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/platform/recording_window.h"

using namespace platform;
using platform_tests::RecordingWindow;
using platform_tests::RunMessagesFor;

namespace {

long MsSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

// Waits as the program does and returns the milliseconds it took. The wait
// counts whole milliseconds of the program's clock, so it may end up to one
// millisecond early by a finer clock: callers compare with the duration - 1.
long TimedWait(DWORD duration, BOOL showCursor, int mode)
{
    const auto start = std::chrono::steady_clock::now();
    WaitRequest request{duration, showCursor != 0, mode, 0};
    BeginWait(request);
    FinishWait(request);
    return MsSince(start);
}

TEST(WaitTimer, DropsTicksAndTheTimerResumesAfterIt)
{
    RecordingWindow heartbeat;
    heartbeat.SetTimer(1, 10);
    platform_tests::RunMessagesUntil([&] { return heartbeat.ticks >= 1; });
    const int before = heartbeat.ticks;
    EXPECT_GE(before, 1);

    RecordingWindow other;
    other.PostMessage(WM_USER + 1);
    EXPECT_GE(TimedWait(60, 0, 0), 59);
    EXPECT_EQ(heartbeat.ticks, before);  // dropped during the wait
    EXPECT_EQ(other.log.size(), 1u);     // other messages are handled

    PumpPendingMessages();
    EXPECT_LE(heartbeat.ticks, before + 1);  // lost, not queued up
    platform_tests::RunMessagesUntil([&] { return heartbeat.ticks >= before + 1; });
    EXPECT_GE(heartbeat.ticks, before + 1);  // and the heartbeat resumes
}

// A dialog whose button puts up a message that waits for the player (as an
// item's explain button does): the first press waits, any later one is only
// counted, so that a key passed on to the button shows as a second press.
class ExplainingDialog : public CDialog {
public:
    static constexpr int kExplain = 109;
    int explained = 0;
    int cancelled = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) != kExplain || HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
        if (++explained == 1) TimedWait(0, 0, 1);
        return 1;
    }
    void OnOK() override {}
    void OnCancel() override { ++cancelled; }
};

class WaitForThePlayer : public platform_tests::FrameFixture {};

TEST_F(WaitForThePlayer, AnyKeyOrButtonEndsTheWaitAndDoesNothingElse)
{
    using platform_testing::MouseButton;
    const struct {
        const char* what;
        std::function<void()> press;
    } inputs[] = {
        {"Return", [] { platform_testing::PressKey(0x0D); }},
        {"Enter on the keypad", [] { platform_testing::PressKey(0x0D, false, true); }},
        {"Escape", [] { platform_testing::PressKey(0x1B); }},
        {"Space", [] { platform_testing::PressKey(0x20); }},
        {"a letter", [] { platform_testing::PressKey('A'); }},
        {"a digit", [] { platform_testing::PressKey('7'); }},
        {"an arrow", [] { platform_testing::PressKey(0x28); }},
        {"F1", [] { platform_testing::PressKey(0x70); }},
        {"Tab", [] { platform_testing::PressKey(0x09); }},
        {"the left button", [] { platform_testing::ClickMouse(MouseButton::Left); }},
        {"the right button", [] { platform_testing::ClickMouse(MouseButton::Right); }},
        {"the middle button", [] { platform_testing::ClickMouse(MouseButton::Middle); }},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.what);
        ExplainingDialog dialog;
        ASSERT_TRUE(dialog.Create(9001, &frame));
        PumpPendingMessages();  // the window system makes it the active window
        platform_testing::FocusControl(&dialog, ExplainingDialog::kExplain);
        ASSERT_TRUE(platform_testing::HasFocus(&dialog, ExplainingDialog::kExplain));
        platform_testing::RunInNextWait(input.press);
        platform_testing::ClickButton(&dialog, ExplainingDialog::kExplain);  // returns once the wait has ended
        PumpPendingMessages();
        EXPECT_EQ(platform_testing::PendingWaitActions(), 0);
        EXPECT_EQ(dialog.explained, 1);  // not pressed again
        EXPECT_EQ(dialog.cancelled, 0);
        EXPECT_TRUE(platform_testing::HasFocus(&dialog, ExplainingDialog::kExplain));
        EXPECT_TRUE(dialog.IsWindowVisible());
    }
}

TEST(WaitTimer, NoLimitModeOneEndsOnAClickThatNoWindowGets)
{
    platform_testing::ShowInputProbe();
    platform_testing::RunInNextWait([] { platform_testing::ClickMouse(); });
    TimedWait(0, 0, 1);
    EXPECT_EQ(platform_testing::PendingWaitActions(), 0);
    EXPECT_EQ(platform_testing::InputProbeCounts().clicks, 0);  // the main frame holds the mouse

    platform_testing::ClickMouse();  // after the wait, clicks reach windows again
    EXPECT_EQ(platform_testing::InputProbeCounts().clicks, 1);
}

TEST(WaitTimer, KeysAndClicksDontShortenATimeOnlyWait)
{
    platform_testing::ShowInputProbe();
    platform_testing::RunInNextWait([] {
        platform_testing::PressKey('B');
        platform_testing::ClickMouse();
    });
    EXPECT_GE(TimedWait(400, 0, 0), 399);
    EXPECT_EQ(platform_testing::InputProbeCounts().keys, 1);  // handled all the same
    EXPECT_EQ(platform_testing::InputProbeCounts().clicks, 0);
}

TEST(WaitTimer, ShortcutsDontFireDuringAWait)
{
    platform_testing::ShowInputProbe();
    platform_testing::RunInNextWait([] { platform_testing::PressKey('P', true); });
    TimedWait(400, 0, 0);
    EXPECT_EQ(platform_testing::InputProbeCounts().shortcuts, 0);
    EXPECT_EQ(platform_testing::InputProbeCounts().keys, 2);  // Ctrl, then P as a plain key

    platform_testing::PressKey('P', true);
    EXPECT_EQ(platform_testing::InputProbeCounts().shortcuts, 1);
}

TEST(WaitTimer, WaitsNestAndAKeyEndsOnlyTheInnermost)
{
    platform_testing::ShowInputProbe();
    std::string order;
    RecordingWindow window;
    window.react = [&](UINT message, WPARAM, LPARAM) {
        if (message != WM_USER) return false;
        platform_testing::RunInNextWait([&] {
            order += "B ";
            platform_testing::PressKey('B');
        });
        TimedWait(0, 0, 1);
        order += "inner ";
        return true;
    };
    window.PostMessage(WM_USER);  // handled inside the outer wait, which then waits on
    platform_testing::RunInNextWait([&] {
        order += "A ";
        platform_testing::PressKey('A');
    });
    TimedWait(0, 0, 1);
    order += "outer";
    // The inner wait runs first at its own level and takes the first key;
    // each key is taken by the wait it ends.
    EXPECT_EQ(order, "A inner B outer");
    EXPECT_EQ(platform_testing::InputProbeCounts().keys, 0);
}

TEST(WaitTimer, AnOuterWaitPastItsTimeEndsWhenTheInnerOneDoes)
{
    RecordingWindow window;
    window.react = [](UINT message, WPARAM, LPARAM) {
        if (message == WM_USER) TimedWait(60, 0, 0);
        return false;
    };
    window.PostMessage(WM_USER);
    const long waited = TimedWait(20, 0, 0);
    EXPECT_GE(waited, 59);
    EXPECT_LT(waited, 5000);
}

TEST(WaitTimer, AWaitWhoseTimeHasPassedHandlesNothing)
{
    RecordingWindow window;
    WaitRequest request{10, false, 0, 0};
    BeginWait(request);
    window.PostMessage(WM_USER);
    RunMessagesFor(20);
    window.log.clear();
    window.PostMessage(WM_USER + 1);
    FinishWait(request);  // the time ran out while the loop above ran
    EXPECT_TRUE(window.log.empty());
    RunMessagesFor(10);
    EXPECT_EQ(window.log.size(), 1u);
}

// A clock that moves on 15 ms at every reading, as on a machine so busy that
// time passes between two looks at it.
uint32_t g_busyClock = 0;
uint32_t BusyClock() { return g_busyClock += 15; }

TEST(WaitTimer, EndsWhenItsTimeRunsOutBetweenTwoLooksAtTheClock)
{
    // Started at 15, 5 ms left at 30, none at 45 when the deadline is set.
    const ClockSource previous = SetClockSource(BusyClock);
    WaitRequest request{20, false, 0, 0};
    BeginWait(request);
    FinishWait(request);  // returns instead of waiting for a timer that never fires
    SetClockSource(previous);
    EXPECT_GE(g_busyClock, 45u);
}

TEST(WaitTimer, CursorDuringAndAfterTheWait)
{
    // A wait for the player shows cursor 103, any other the hourglass, from
    // the moment it is made; each gives the cursor back after it. (Read
    // between making and finishing the wait: a message posted into a 20 ms
    // wait is handled there only when the machine keeps up.)
    resources::InstallVg95Art();
    const HCURSOR before = LoadCursor(105);
    SetCursor(before);
    const struct {
        int mode;
        HCURSOR during;
    } cases[] = {{1, LoadCursor(103)}, {0, LoadStandardCursor(IDC_WAIT)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        WaitRequest request{20, true, c.mode, 0};
        BeginWait(request);
        EXPECT_EQ(GetCursor(), c.during);
        FinishWait(request);
        EXPECT_EQ(GetCursor(), before);
    }
    SetCursor(nullptr);
}

TEST(PumpPendingMessages, HandlesWhatIsWaitingAndReturns)
{
    RecordingWindow window;
    window.PostMessage(WM_USER + 1);
    window.PostMessage(WM_USER + 2);
    PumpPendingMessages();
    ASSERT_EQ(window.log.size(), 2u);
    EXPECT_EQ(window.log[0].message, WM_USER + 1u);
    EXPECT_EQ(window.log[1].message, WM_USER + 2u);
}

}  // namespace
