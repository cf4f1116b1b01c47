/*
 * Checks that a main frame receives WM_ACTIVATE both when it loses and when it regains activation.
 * A frame subclass records each message's wParam on its way to the base class, and the test
 * compares the record after switching away and back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_wnd.h"
#include "platform/testing/frame_probe.h"
#include "platform/wait.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"

using namespace platform;

namespace {

class ActivationFrame : public CMDIFrameWnd {
public:
    std::vector<WPARAM> activations;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ACTIVATE) activations.push_back(wParam);
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(FrameActivationTest, TheFrameHearsWhenItStopsAndStartsBeingTheActiveWindow)
{
    platform_tests::InstallTestDialogTemplates();
    CWinApp app;
    ActivationFrame frame;
    frame.LoadFrame(1);
    app.m_pMainWnd = &frame;
    frame.ShowWindow(SW_SHOW);
    PumpPendingMessages();
    // Drops what showing the frame recorded so far.
    frame.activations.clear();

    ASSERT_TRUE(platform_testing::SwitchAwayFromMainWindowAndBack());
    PumpPendingMessages();
    // (The frame's own activation when shown may come first.)
    ASSERT_GE(frame.activations.size(), 2u);
    // Compares just the last two; the assertion above keeps end() - 2 within the vector.
    EXPECT_EQ(std::vector<WPARAM>(frame.activations.end() - 2, frame.activations.end()),
              (std::vector<WPARAM>{WA_INACTIVE, WA_ACTIVE}));

    // The app must not keep pointing at a frame that is about to be destroyed.
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

}  // namespace
