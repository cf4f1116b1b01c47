// Our own prologue played to its end through the platform's movie device,
// on a real display. Under the offscreen platform there is no display to
// play on, so the test skips there; CTest runs it again under Xvfb
// (tests/shell/CMakeLists.txt) where Xvfb is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/dib_surface.h"
#include "platform/geometry.h"
#include "platform/movie_device.h"
#include "platform/movie_file.h"
#include "platform/popup_wnd.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/movie_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/avi_win.h"
#include "shell/frame_mode.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/nested_movie.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/run_data.h"

namespace {

TEST_F(FrameTest, MoviePlayingOurPrologueToItsEnd)
{
    Start();
    if (!platform::MovieDeviceAvailable())
        GTEST_SKIP() << "no display to play a movie on (the offscreen platform has no movie device)";
    const std::string path = testing_support::RunFile("avi/OPENING.avi").string();
    platform::MovieFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    ASSERT_GT(file.FrameCount(), 0);
    CAviWin movie(1, 1, 0);
    platform_testing::MovieWatch watch;
    EXPECT_FALSE(movie.PlayMovie(path.c_str()));  // false: it played
    EXPECT_EQ(movie.GetState(), 2);
    // The play took the movie's length in its own steps: one a frame, and
    // the one that ends it once the last frame has stood its time. Each step
    // was due a frame's time after the one before, in the movie's time, and
    // its timer waited until then on the device's clock (not at all when
    // that time had passed).
    EXPECT_EQ(watch.Steps(), file.FrameCount() + 1);
    const std::vector<platform_testing::MovieWatch::Step> steps = watch.StepsTaken();
    ASSERT_EQ(steps.size(), static_cast<size_t>(file.FrameCount()) + 1);
    const double frameMs = file.FrameMicroseconds() / 1000.0;
    size_t kept = 0;
    for (; kept < steps.size(); ++kept) {
        const platform_testing::MovieWatch::Step& step = steps[kept];
        if (std::abs(static_cast<double>(step.due) - static_cast<double>(kept) * frameMs) > 1.0 ||
            step.waitMs != std::max(0LL, step.due - step.askedAt))
            break;
    }
    ASSERT_EQ(kept, steps.size()) << "step " << kept << " due at " << steps[kept].due << " ms, asked at "
                                  << steps[kept].askedAt << " ms to wait " << steps[kept].waitMs << " ms";
    EXPECT_EQ(steps.back().due, file.LengthMs());
    // The frames reached the screen, the last one too.
    EXPECT_GE(watch.PaintedFrames(), file.FrameCount() / 2);
    EXPECT_EQ(watch.LastPaintedFrame(), file.FrameCount());
}

TEST_F(FrameTest, MoviePlayingPassesOverAPrologueNestedTooDeep)
{
    // A player's movie of lists inside lists, 2,000,000 deep (24 MB): the
    // prologue is passed over without a box and the frame goes on.
    Start();
    if (!platform::MovieDeviceAvailable())
        GTEST_SKIP() << "no display to play a movie on (the offscreen platform has no movie device)";
    const std::vector<uint8_t> nested = testing_support::NestedMovieLists(2000000);
    std::filesystem::create_directory(folder.Path() / "avi");
    folder.WriteFile("avi/OPENING.avi", std::string(nested.begin(), nested.end()));
    testing_support::MessageBoxes().Reset();
    frame->SendMessage(platform::WM_COMMAND, ID_PROLOGUE);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    EXPECT_TRUE(frame->IsWindowVisible());
}

// A popup showing one decoded frame of a movie in the movie's colours.
class FramePopup : public CPopupWnd {
public:
    FramePopup(platform::MovieFile& movie, int frame) : m_surface(movie.Width(), movie.Height(), nullptr, nullptr)
    {
        std::vector<uint8_t> pixels;
        for (int i = 0; i <= frame; ++i) movie.DecodeNext(pixels);
        m_surface.Section().SetDIBColorTable(0, 256, movie.Colours());
        CreatePopup(nullptr, platform::POINT{0, 0}, platform::SIZE{movie.Width(), movie.Height()});
        ShowWindow(platform::SW_SHOWNA);
        if (pixels.size() != static_cast<size_t>(movie.Width()) * movie.Height()) return;
        for (int y = 0; y < movie.Height(); ++y)
            std::copy_n(&pixels[static_cast<size_t>(y) * movie.Width()], movie.Width(), m_surface.Row(y));
    }

protected:
    void OnPaint(platform::CDC& dc) override { m_surface.Paint(dc, 0, 0, nullptr); }

private:
    CDibSurface m_surface;
};

TEST_F(FrameTest, ScreenshotOfAFrameOfEachMovie)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    Start();
    const struct {
        const char* file;
        int frame;
        const char* picture;
    } shots[] = {{"OPENING.avi", 50, "movie_prologue.png"}, {"OPENING.avi", 200, "movie_prologue_late.png"},
                 {"sroll.avi", 160, "movie_ending_roll.png"}};
    for (const auto& shot : shots) {
        platform::MovieFile movie;
        ASSERT_TRUE(movie.Open(testing_support::RunFile(std::string("avi/") + shot.file).c_str()));
        FramePopup popup(movie, shot.frame);
        EXPECT_TRUE(platform_testing::SaveWindowPicture(&popup, std::string(folder) + "/" + shot.picture));
    }
}

}  // namespace
