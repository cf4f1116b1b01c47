// The movie window's rectangles by size mode, and the cursor hidden for the
// window's life.
#include <gtest/gtest.h>

#include "platform/cursor.h"
#include "shell/avi_win.h"
#include "tests/shell/frame_fixture.h"

using namespace platform;

namespace {

using Box = CAviWin::Box;

TEST(MovieWindow, RectanglesBySizeModeAndScreen)
{
    const SIZE movie{320, 240}, desktop{1024, 768};
    const RECT frame{100, 50, 900, 650};
    const struct {
        int mode, fullScreen;
        Box window, destination;
    } cases[] = {
        {2, 1, {0, 0, 1024, 768}, {192, 144, 640, 480}},  // doubled, centred on the black screen
        {1, 1, {0, 0, 1024, 768}, {352, 264, 320, 240}},
        {0, 1, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {7, 1, {0, 0, 1024, 768}, {192, 144, 640, 480}},  // clamped to 2
        {2, 0, {180, 110, 640, 480}, {0, 0, 640, 480}},  // a window centred on the frame, filled
        {1, 0, {340, 230, 320, 240}, {0, 0, 320, 240}},
        {0, 0, {0, 0, 1024, 768}, {0, 0, 1024, 768}},    // the window back at the origin
        {-3, 0, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
    };
    for (const auto& c : cases) {
        Box window{}, destination{};
        CAviWin::ComputeRects(c.mode, c.fullScreen, movie, desktop, frame, window, destination);
        EXPECT_TRUE(window == c.window) << c.mode << "," << c.fullScreen << ": " << window.x << "," << window.y;
        EXPECT_TRUE(destination == c.destination)
            << c.mode << "," << c.fullScreen << ": " << destination.x << "," << destination.y;
    }
}

TEST_F(FrameTest, TheCursorIsHiddenForTheMovieWindowsLife)
{
    Start();
    const int shown = ShowCursor(1) - 1;
    ShowCursor(0);
    {
        CAviWin movie(1, 1, 0);
        EXPECT_EQ(movie.GetSizeMode(), 1);
        EXPECT_EQ(ShowCursor(1), shown);  // one below while it lives
        ShowCursor(0);
    }
    EXPECT_EQ(ShowCursor(1), shown + 1);
    ShowCursor(0);
}

}  // namespace
