// A shown frame is on the screen when ShowWindow returns: the window system
// has shown it and its client shows the workspace, nothing pumped after.
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/frame_wnd.h"
#include "platform/testing/frame_probe.h"
#include "platform/win_app.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"

using namespace platform;

namespace {

TEST(FrameShowTest, TheFrameIsOnTheScreenWhenShowWindowReturns)
{
    platform_tests::InstallTestDialogTemplates();
    for (const int command : {SW_SHOW, SW_SHOWNORMAL, SW_SHOWMAXIMIZED}) {
        CWinApp app;
        CMDIFrameWnd frame;
        frame.LoadFrame(1);
        app.m_pMainWnd = &frame;
        frame.ShowWindow(command);
        EXPECT_EQ(platform_testing::MainClientShownPixel(10, 10), 0x808080u) << "shown with " << command;
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
    }
}

}  // namespace
