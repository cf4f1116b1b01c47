#include "platform/cursor.h"

#include <gtest/gtest.h>

#include "platform/cmd_target.h"

using namespace platform;

namespace {

TEST(Cursor, WaitCursorNestsAndPutsBackTheCursorSetBeforeIt)
{
    const HCURSOR wait = LoadStandardCursor(IDC_WAIT);
    ASSERT_NE(wait, nullptr);
    SetCursor(LoadCursor(104));
    CCmdTarget target;
    target.BeginWaitCursor();
    target.BeginWaitCursor();
    EXPECT_EQ(GetCursor(), wait);
    target.EndWaitCursor();
    EXPECT_EQ(GetCursor(), wait);
    target.EndWaitCursor();
    EXPECT_EQ(GetCursor(), LoadCursor(104));
    target.EndWaitCursor();  // one end too many changes nothing
    EXPECT_EQ(GetCursor(), LoadCursor(104));
    EXPECT_EQ(SetCursor(nullptr), LoadCursor(104));
}

TEST(Cursor, DisplayCounterGoesBothWays)
{
    EXPECT_EQ(ShowCursor(0), -1);
    EXPECT_EQ(ShowCursor(0), -2);
    EXPECT_EQ(ShowCursor(1), -1);
    EXPECT_EQ(ShowCursor(1), 0);
}

TEST(Cursor, TheWaitForThePlayerHasThreeCursors)
{
    const HCURSOR steps[] = {LoadCursor(103), LoadCursor(104), LoadCursor(105)};
    for (HCURSOR step : steps) EXPECT_NE(step, nullptr);
    EXPECT_NE(steps[0], steps[1]);
    EXPECT_NE(steps[1], steps[2]);
    EXPECT_NE(steps[0], steps[2]);
}

}  // namespace
