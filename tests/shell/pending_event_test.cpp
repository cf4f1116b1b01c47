// A posted scripted event and the frame: it starts once the frame is idle in
// town, in a dungeon or on the road, never inside a dialog's loop, a day or
// another mode, and always before the game's next step, whichever of its
// message and the next tick comes first. The event here is a fight with an
// adventurer who has left the world meanwhile: running it only clears it,
// so what the tests see is when it ran.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "tests/platform/recording_window.h"
#include "tests/shell/frame_fixture.h"
#include "tests/shell/town_tick_hook.h"

using namespace platform;

namespace {

constexpr int kPlayer = 5;
constexpr int kGone = 200;  // nobody: the fight lapses when it runs

class PendingEventTest : public FrameTest {
protected:
    void SetUp() override
    {
        Start();
        EnterTown();
        CharRecord& player = Roster().Record(kPlayer);
        player.Id = kPlayer;
        player.Flags = CharFlagAlive;
        player.CurrentTown = 3;
        player.House.State = -1;
        Roster().PlayerIndex = kPlayer;
        ASSERT_FALSE(Roster().IsUsed(kGone));
    }
    void TearDown() override
    {
        testing_support::TownTickHook() = nullptr;
        FrameTest::TearDown();
    }

    CCharRoster& Roster() { return *app->m_pGame->m_pRoster; }
    void Post() { Roster().PostPendingEvent(kGone, 0); }
    bool Ran() const { return app->m_pGame->m_pRoster->GetPendingEvent() == -1; }
    int TownSteps() const { return Count("CTownManager::TickTownAmbience(1)"); }

    // Runs f inside a modal loop of another window, as a dialog's loop would.
    static void InsideAModalLoop(const std::function<void()>& f)
    {
        platform_tests::RecordingWindow dialog;
        constexpr UINT kInside = WM_USER + 40;
        dialog.react = [&](UINT message, WPARAM, LPARAM) {
            if (message != kInside) return false;
            f();
            dialog.EndModalLoop(0);
            return true;
        };
        dialog.PostMessage(kInside);
        dialog.RunModalLoop();
    }
};

TEST_F(PendingEventTest, AnIdleFrameRunsTheEventWhenItsMessageArrivesInEveryModeThatCanFight)
{
    for (int mode : {ModeTown, ModeDungeon, ModeTravelling}) {
        frame->m_nMode = mode;
        Post();
        EXPECT_FALSE(Ran()) << mode;  // posted, not run from inside the caller
        EXPECT_EQ(app->m_pGame->m_pTowns->EventPending, 1);
        Pump();
        EXPECT_TRUE(Ran()) << mode;
        EXPECT_EQ(app->m_pGame->m_pTowns->EventPending, 0);
    }
}

TEST_F(PendingEventTest, ATickBeforeTheMessageRunsTheEventBeforeItsStepAndTheMessageThenDoesNothing)
{
    bool ranBeforeTheStep = false;
    testing_support::TownTickHook() = [&] { ranBeforeTheStep = Ran(); };
    Post();
    Tick();
    EXPECT_EQ(TownSteps(), 1);
    EXPECT_TRUE(ranBeforeTheStep);

    // The message comes late: the event is not run a second time, even when
    // another was stored meanwhile without a message of its own.
    Roster().PendingEvent = kGone;
    Pump();
    EXPECT_EQ(Roster().GetPendingEvent(), kGone);
    Roster().PendingEvent = -1;
}

TEST_F(PendingEventTest, TheEventWaitsOutADialogsLoopAndStartsAtTheFirstTickAfter)
{
    Post();
    InsideAModalLoop([&] {
        Pump();  // the message arrives inside the loop
        Tick();  // and so does the heartbeat
        EXPECT_FALSE(Ran());
    });
    EXPECT_FALSE(Ran());
    Pump();
    EXPECT_FALSE(Ran());  // the message was spent: the heartbeat asks again

    bool ranBeforeTheStep = false;
    testing_support::TownTickHook() = [&] { ranBeforeTheStep = Ran(); };
    const int steps = TownSteps();
    Tick();
    EXPECT_EQ(TownSteps(), steps + 1);
    EXPECT_TRUE(ranBeforeTheStep);
}

TEST_F(PendingEventTest, AnEventPostedByTheDayStartsAsSoonAsTheDayIsOver)
{
    bool ranInTheDay = false;
    testing_support::TownTickHook() = [&] {
        testing_support::TownTickHook() = nullptr;
        Post();
        Pump();  // the message arrives while the day runs
        ranInTheDay = Ran();
    };
    Tick();
    EXPECT_FALSE(ranInTheDay);
    EXPECT_TRUE(Ran());  // the same tick, after its step
}

TEST_F(PendingEventTest, TheEventWaitsInAModeThatCannotFightAndStartsBackInTown)
{
    for (int mode : {ModeModal, ModeBattle, ModeStopped}) {
        frame->m_nMode = mode;
        Post();
        Pump();
        Tick(3);
        EXPECT_FALSE(Ran()) << mode;
        frame->m_nMode = ModeTown;
        Tick();
        EXPECT_TRUE(Ran()) << mode;
    }
}

TEST_F(PendingEventTest, AnEventClearedBeforeItRanLeavesNothingWaiting)
{
    // As a load does: the stored event is gone, the frame stops asking.
    frame->m_nMode = ModeModal;
    Post();
    Pump();
    Roster().PendingEvent = -1;
    app->m_pGame->m_pTowns->EventPending = 0;
    Tick();
    EXPECT_FALSE(frame->m_bEventWaiting);
    frame->m_nMode = ModeTown;
    Roster().PendingEvent = kGone;  // stored without being posted
    Tick(2);
    Pump();
    EXPECT_EQ(Roster().GetPendingEvent(), kGone);
    Roster().PendingEvent = -1;
}

}  // namespace
