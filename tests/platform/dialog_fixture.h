// A main frame (shown, the application's main window) for the tests of
// dialogs, sheets and windows, and the test dialogs' templates.
#pragma once

#include <gtest/gtest.h>

#include "platform/dialog_template.h"
#include "platform/frame_wnd.h"
#include "platform/testing/dialog_probe.h"
#include "platform/win_app.h"
#include "platform/wnd.h"

namespace platform_tests {

// Templates 9001 (every kind of control), 9002 (a page), 9003 (a second,
// larger page) and 9004 (a system-modal yes/no question).
void InstallTestDialogTemplates();

class FrameFixture : public testing::Test {
protected:
    void SetUp() override
    {
        InstallTestDialogTemplates();
        frame.LoadFrame(1);
        app.m_pMainWnd = &frame;
        frame.ShowWindow(platform::SW_SHOW);
    }

    void TearDown() override
    {
        platform_testing::ClearModalAnswers();
        app.m_pMainWnd = nullptr;  // no end of the message loop for the next test
        frame.DestroyWindow();
    }

    CWinApp app;
    CMDIFrameWnd frame;
};

}  // namespace platform_tests
