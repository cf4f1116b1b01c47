#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "platform/message_box.h"
#include "platform/testing/input_probe.h"
#include "platform/testing/timer_hold.h"
#include "platform/timers.h"
#include "platform/win_types.h"
#include "platform/window_message_box.h"
#include "platform/window_messages.h"
#include "tests/platform/recording_window.h"

using namespace platform;
using platform_tests::RecordingWindow;
using platform_tests::RunMessagesFor;

namespace {

TEST(Timers, TicksArriveAsTimerMessagesUntilKilled)
{
    RecordingWindow window;
    ASSERT_NE(window.SetTimer(7, 10), 0u);
    platform_tests::RunMessagesUntil([&] { return window.ticks >= 3; });
    EXPECT_GE(window.ticks, 3);
    for (const auto& message : window.log) EXPECT_EQ(message.wParam, 7u);

    EXPECT_TRUE(window.KillTimer(7));
    EXPECT_FALSE(window.KillTimer(7));
    const int ticks = window.ticks;
    RunMessagesFor(50);
    EXPECT_EQ(window.ticks, ticks);
}

TEST(Timers, DestroyingTheWindowStopsItsTimersAndNoTimerForAWindowThatIsGone)
{
    RecordingWindow window;
    window.SetTimer(1, 10);
    const HWND handle = window.GetSafeHwnd();
    window.DestroyWindow();
    RunMessagesFor(40);
    EXPECT_EQ(window.ticks, 0);
    EXPECT_EQ(SetTimer(handle, 1, 10), 0u);
    EXPECT_FALSE(KillTimer(handle, 1));
}

TEST(Timers, AHeldWindowTicksOnlyWhenSentATickUntilReleased)
{
    RecordingWindow held, other;
    held.SetTimer(1, 10);
    platform_testing::HoldTimers(&held);
    held.SetTimer(2, 10);  // set again while held: held too
    other.SetTimer(1, 10);
    platform_tests::RunMessagesUntil([&] { return other.ticks >= 5; });
    ASSERT_GE(other.ticks, 5);
    EXPECT_EQ(held.ticks, 0);
    held.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(held.ticks, 1);

    platform_testing::ReleaseTimers(&held);
    platform_tests::RunMessagesUntil([&] { return held.ticks >= 3; });
    EXPECT_GE(held.ticks, 3);
}

// Ends the nested loop should its ticks not come at all, so that the test
// fails instead of hanging; long enough for ticks on a machine under load.
struct Guard : RecordingWindow {
    explicit Guard(std::function<void()> rescue)
    {
        react = [rescue](UINT message, WPARAM, LPARAM) {
            if (message == WM_TIMER) rescue();
            return false;
        };
        SetTimer(1, 30000);
    }
};

TEST(Timers, TicksGoOnInAModalLoopOpenedByTheTickHandler)
{
    RecordingWindow window;
    const Guard guard([&window] { window.EndModalLoop(-1); });
    int nested = 0;
    bool inLoop = false;
    window.react = [&](UINT message, WPARAM, LPARAM) {
        if (message != WM_TIMER) return false;
        if (inLoop) {
            if (++nested == 4) window.EndModalLoop(5);
            return true;
        }
        inLoop = true;
        EXPECT_EQ(window.RunModalLoop(), 5);
        inLoop = false;
        window.KillTimer(1);
        window.EndModalLoop(0);  // the outer loop of the test
        return true;
    };
    window.SetTimer(1, 10);
    window.RunModalLoop();
    EXPECT_EQ(nested, 4);
}

// While a tick's handler runs a loop, its window timer killed or set again
// from inside that loop ticks as it was left: killed, no more; set to a
// longer period, one tick a period (not also at the old pace).
TEST(Timers, ATimerKilledOrSetAgainInsideTheLoopItsHandlerOpensTicksAsLeft)
{
    for (const bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "killed" : "set again");
        RecordingWindow window, pacer;
        const Guard guard([&window] { window.EndModalLoop(-1); });
        int nested = 0, nestedWhenChanged = -1, pacerTicks = 0;
        pacer.react = [&](UINT message, WPARAM, LPARAM) {
            if (message != WM_TIMER) return true;
            ++pacerTicks;
            if (nestedWhenChanged < 0 && nested > 0) {  // once the loop has had a tick
                nestedWhenChanged = nested;
                if (kill) {
                    window.KillTimer(1);
                } else {
                    window.SetTimer(1, 60);
                }
            }
            if (pacerTicks == 13) window.EndModalLoop(5);
            return true;
        };
        bool inLoop = false;
        window.react = [&](UINT message, WPARAM, LPARAM) {
            if (message != WM_TIMER) return false;
            if (inLoop) {
                ++nested;
                return true;
            }
            inLoop = true;
            pacer.SetTimer(1, 20);
            EXPECT_EQ(window.RunModalLoop(), 5);
            inLoop = false;
            window.KillTimer(1);
            pacer.KillTimer(1);
            window.EndModalLoop(0);  // the outer loop of the test
            return true;
        };
        window.SetTimer(1, 10);
        window.RunModalLoop();
        ASSERT_GE(nestedWhenChanged, 1);
        const int after = nested - nestedWhenChanged;
        if (kill) {
            EXPECT_EQ(after, 0);
        } else {
            // At least 200 ms pass after the change: at the old 10 ms pace
            // that would be twenty ticks, at 60 ms at most four.
            EXPECT_LE(after, 5);
        }
    }
}

TEST(Timers, TicksGoOnWhileAMessageBoxOpenedByTheTickHandlerIsShown)
{
    MessageBoxBackend* recorder = SetMessageBoxBackend(&WindowMessageBoxes());
    RecordingWindow window;
    const Guard guard([] { platform_testing::PressKey(0x1B); });
    int ticksUnderBox = 0;
    int answer = 0;
    bool boxShown = false;
    window.react = [&](UINT message, WPARAM, LPARAM) {
        if (message != WM_TIMER) return false;
        if (boxShown) {
            if (++ticksUnderBox == 3) platform_testing::PressKey(0x0D);
            return true;
        }
        boxShown = true;
        answer = MessageBox("busy", nullptr, MB_OKCANCEL);
        window.KillTimer(1);
        window.EndModalLoop(0);
        return true;
    };
    window.SetTimer(1, 10);
    window.RunModalLoop();
    SetMessageBoxBackend(recorder);
    EXPECT_EQ(ticksUnderBox, 3);
    EXPECT_EQ(answer, IDOK);
}

}  // namespace
