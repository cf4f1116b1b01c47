// The movie window's rectangles by size mode, and the cursor hidden for the
// window's life.
#include <gtest/gtest.h>

#include "platform/cursor.h"
#include "platform/geometry.h"
#include "shell/avi_win.h"
#include "tests/shell/frame_fixture.h"

using namespace platform;

namespace {

using Box = CAviWin::Box;

TEST(MovieWindow, RectanglesBySizeModeAndScreen)
{
    const SIZE movie{320, 240};
    // The primary monitor, and one at its right with the frame on it.
    const RECT first{0, 0, 1024, 768}, second{800, 100, 1824, 868};
    const RECT onFirst{100, 50, 900, 650}, onSecond{900, 150, 1700, 750};
    const struct {
        int mode, fullScreen;
        const RECT& desktop;
        const RECT& frame;
        Box window, destination;
    } cases[] = {
        {2, 1, first, onFirst, {0, 0, 1024, 768}, {192, 144, 640, 480}},  // doubled, centred on the black screen
        {1, 1, first, onFirst, {0, 0, 1024, 768}, {352, 264, 320, 240}},
        {0, 1, first, onFirst, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {7, 1, first, onFirst, {0, 0, 1024, 768}, {192, 144, 640, 480}},  // clamped to 2
        {2, 0, first, onFirst, {180, 110, 640, 480}, {0, 0, 640, 480}},  // a window centred on the frame, filled
        {1, 0, first, onFirst, {340, 230, 320, 240}, {0, 0, 320, 240}},
        {0, 0, first, onFirst, {0, 0, 1024, 768}, {0, 0, 1024, 768}},    // the window back at the origin
        {-3, 0, first, onFirst, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        // The window covers the second monitor from its corner; the movie
        // lies within the window as on the first.
        {2, 1, second, onSecond, {800, 100, 1024, 768}, {192, 144, 640, 480}},
        {0, 1, second, onSecond, {800, 100, 1024, 768}, {0, 0, 1024, 768}},
        {1, 0, second, onSecond, {1140, 330, 320, 240}, {0, 0, 320, 240}},
        {0, 0, second, onSecond, {800, 100, 1024, 768}, {0, 0, 1024, 768}},
    };
    for (const auto& c : cases) {
        Box window{}, destination{};
        CAviWin::ComputeRects(c.mode, c.fullScreen, movie, c.desktop, c.frame, window, destination);
        const int at = static_cast<int>(&c - cases);
        EXPECT_TRUE(window == c.window) << "case " << at << ": " << window.x << "," << window.y;
        EXPECT_TRUE(destination == c.destination) << "case " << at << ": " << destination.x << "," << destination.y;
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
