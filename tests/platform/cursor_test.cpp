/*
 * Drives the process-wide cursor state: the current cursor, the nesting of wait cursors and the
 * display counter. Each test sets a cursor or counter, reads it back, and leaves no cursor set or
 * the counter at zero, because the state outlives the test. The last one inspects the installed
 * pictures through a probe of the shown cursor.
 */
#include "platform/cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cmd_target.h"
#include "platform/testing/cursor_probe.h"
#include "resources/vg95_art.h"

using namespace platform;

namespace {

TEST(Cursor, WaitCursorNestsAndPutsBackTheCursorSetBeforeIt)
{
    resources::InstallVg95Art();
    const HCURSOR wait = LoadStandardCursor(IDC_WAIT);
    ASSERT_NE(wait, nullptr);
    SetCursor(LoadCursor(104));
    CCmdTarget target;
    target.BeginWaitCursor();
    target.BeginWaitCursor();
    EXPECT_EQ(GetCursor(), wait);
    target.EndWaitCursor();
    // The first end only undoes the inner begin; the second one restores cursor 104.
    EXPECT_EQ(GetCursor(), wait);
    target.EndWaitCursor();
    EXPECT_EQ(GetCursor(), LoadCursor(104));
    target.EndWaitCursor();  // one end too many changes nothing
    EXPECT_EQ(GetCursor(), LoadCursor(104));
    // SetCursor returns the cursor it replaces, and null leaves none set for the tests that
    // follow.
    EXPECT_EQ(SetCursor(nullptr), LoadCursor(104));
}

TEST(Cursor, DisplayCounterGoesBothWays)
{
    // Expects the counter to start at 0; the two shows at the end bring it back there.
    EXPECT_EQ(ShowCursor(0), -1);
    EXPECT_EQ(ShowCursor(0), -2);
    EXPECT_EQ(ShowCursor(1), -1);
    EXPECT_EQ(ShowCursor(1), 0);
}

TEST(Cursor, TheProgramsCursorsAreDrawnPicturesWithTheirHotSpots)
{
    resources::InstallVg95Art();
    struct Case {
        UINT id;
        int hotX, hotY;
    };
    // The wait for the player, the dungeon view's four walking arrows (hot
    // spot at the tip: up-right, down-right, down-left, up-left), examine,
    // stop and the movie window.
    const Case cases[] = {{103, 16, 8}, {104, 16, 8}, {105, 16, 8}, {106, 26, 6},  {107, 26, 26},
                          {108, 6, 26}, {109, 6, 6},  {110, 12, 12}, {111, 16, 16}, {113, 16, 16}};
    std::vector<HCURSOR> loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const HCURSOR cursor = LoadCursor(c.id);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(LoadCursor(c.id), cursor);  // the same handle every time
        // Two ids must not share a handle.
        for (HCURSOR other : loaded) EXPECT_NE(other, cursor);
        loaded.push_back(cursor);
        // The probe looks at the cursor being shown, so each one has to be set first.
        SetCursor(cursor);
        const platform_testing::CursorView view = platform_testing::ShownCursor();
        EXPECT_TRUE(view.overriding);
        EXPECT_EQ(view.width, 32);
        EXPECT_EQ(view.height, 32);
        EXPECT_NEAR(view.hotX, c.hotX, 1);
        EXPECT_NEAR(view.hotY, c.hotY, 1);
        // Out of 32 x 32 = 1024 pixels.
        EXPECT_GT(view.opaquePixels, 60);   // a picture ...
        EXPECT_LT(view.opaquePixels, 900);  // ... with a transparent surround
    }
    SetCursor(nullptr);
    EXPECT_FALSE(platform_testing::ShownCursor().overriding);
    // An id without a picture, skipped in the table above, loads as null.
    EXPECT_EQ(LoadCursor(112), nullptr);
}

}  // namespace
