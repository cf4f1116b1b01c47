// The frame's real heartbeat (timer 1 at 25 ms) in the loops the game opens:
// a modal loop opened from inside a tick keeps getting ticks, a timed wait
// drops them and the heartbeat goes on after it.
#include <gtest/gtest.h>

#include <set>

#include "base/wait_timer.h"
#include "platform/testing/timer_hold.h"
#include "platform/wait.h"
#include "tests/platform/recording_window.h"
#include "tests/shell/frame_fixture.h"
#include "tests/shell/town_tick_hook.h"
#include "tests/support/recording_message_box.h"

using platform_tests::RunMessagesUntil;

namespace {

class HeartbeatLoops : public FrameTest {
protected:
    void SetUp() override
    {
        Pump();  // what an earlier test's program left behind
        Start();
        platform_testing::ReleaseTimers(frame);  // the real heartbeat is what is tested
        EnterTown();
    }
    void TearDown() override
    {
        testing_support::TownTickHook() = nullptr;
        FrameTest::TearDown();
    }
};

TEST_F(HeartbeatLoops, TicksArriveInsideAModalLoopOpenedFromATick)
{
    // At speed 10 every tick moves the tick counter on; the step (every
    // eleventh) finds the game busy while the loop runs.
    frame->SetGameSpeed(10);
    std::set<int> countsInLoop;
    bool opened = false, closed = false;
    testing_support::TownTickHook() = [&] {
        if (opened) return;
        opened = true;
        const int before = frame->m_nTickCount;
        RunMessagesUntil([&] {
            if (frame->m_nTickCount != before) countsInLoop.insert(frame->m_nTickCount);
            return countsInLoop.size() >= 4;
        });
        closed = true;
    };
    RunMessagesUntil([&] { return closed; }, 10000);
    EXPECT_TRUE(opened);
    EXPECT_GE(countsInLoop.size(), 4u);
    EXPECT_EQ(Count("CTownManager::TickTownAmbience(11)"), 1);  // no step while the loop ran
}

TEST_F(HeartbeatLoops, ATimedWaitDropsTicksAndTheHeartbeatGoesOnAfterIt)
{
    platform::SetWaitBackend(nullptr);  // the real wait, a loop of its own
    const auto steps = [&] { return Count("CTownManager::TickTownAmbience(1)"); };
    RunMessagesUntil([&] { return steps() >= 2; });
    ASSERT_GE(steps(), 2);

    const int before = steps();
    { const CWaitTimer wait(300, false, 0); }
    EXPECT_EQ(steps(), before);
    PumpPendingMessages();  // lost, not queued: at most the tick due now
    EXPECT_LE(steps(), before + 1);
    RunMessagesUntil([&] { return steps() >= before + 4; });
    EXPECT_GE(steps(), before + 4);
    platform::SetWaitBackend(&waits);
}

}  // namespace
