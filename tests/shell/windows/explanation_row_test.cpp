// The explanation popup's row: opened by the screen for an item, shown
// until the click, then closed by the window manager.
#include <gtest/gtest.h>

#include <vector>

#include "game/item_record.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/wnd.h"
#include "shell/explanation_wnd.h"
#include "tests/shell/windows/test_windows.h"
#include "tests/support/counting_wait.h"

using namespace windows_tests;

namespace {

TEST_F(WindowsTest, AnExplanationIsOpenUntilTheClickThenClosed)
{
    testing_support::CountingWait waits;
    int shown = 0;
    waits.onWait = [&] {
        for (CWnd* window : platform_testing::VisibleTopLevelWindows()) {
            if (auto* popup = dynamic_cast<CExplanationWnd*>(window)) {
                ++shown;
                EXPECT_EQ(platform_testing::CaptionText(popup), "說明");
            }
        }
    };
    ItemRecord empty{};
    empty.Id = -1;
    Screen().ExplainItem(empty);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(waits.durations, std::vector<unsigned>{0u});  // no limit: until a key or a button
    EXPECT_EQ(windows->GetOpenWindow(WND_EXPLANATION), nullptr);
    PumpPendingMessages();
    for (CWnd* window : platform_testing::VisibleTopLevelWindows())
        EXPECT_EQ(dynamic_cast<CExplanationWnd*>(window), nullptr);
}

}  // namespace
