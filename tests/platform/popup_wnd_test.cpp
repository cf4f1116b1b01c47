#include "platform/popup_wnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/system_metrics.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/window_probe.h"
#include "platform/wait.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/support/run_data.h"

using namespace platform;

namespace {

// A captioned popup that keeps the commands its buttons send.
class ButtonPopup : public CPopupWnd {
public:
    std::vector<int> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(static_cast<int>(wParam & 0xFFFF));
        return 1;
    }
};

// A captioned popup's caption is drawn in the game's font, and its frame
// follows it.
struct PopupWndTest : platform_tests::FrameFixture {
    PopupWndTest() { testing_support::RequireGameFont(); }
};

TEST_F(PopupWndTest, ACaptionedPopupsFrameIsTheSystemMetricsBorderEdgeAndCaption)
{
    ButtonPopup popup;
    const RECT outer{40, 30, 40 + 238, 30 + 361};
    ASSERT_TRUE(popup.CreatePopupEx("詳細", WS_POPUP | WS_CAPTION, outer, &frame));
    popup.ShowWindow(SW_SHOW);
    RECT window{}, client{};
    popup.GetWindowRect(&window);
    popup.GetClientRect(&client);
    EXPECT_EQ(window.right - window.left, 238);
    EXPECT_EQ(window.bottom - window.top, 361);
    const int frameX = 2 * (GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXEDGE));
    const int frameY = 2 * (GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYEDGE)) + GetSystemMetrics(SM_CYCAPTION);
    EXPECT_EQ(client.right, 238 - frameX);
    EXPECT_EQ(client.bottom, 361 - frameY);
    EXPECT_EQ(popup.GetParent(), &frame);
}

TEST_F(PopupWndTest, PushButtonsOnAPopupSendItTheirCommandsAndGoWithIt)
{
    ButtonPopup popup;
    ASSERT_TRUE(popup.CreatePopupEx("詳細", WS_POPUP | WS_CAPTION, RECT{0, 0, 200, 120}, &frame));
    popup.ShowWindow(SW_SHOW);
    CButton first, second;
    ASSERT_TRUE(first.Create("STR", WS_CHILD | WS_VISIBLE, RECT{8, 60, 56, 84}, &popup, 100));
    ASSERT_TRUE(second.Create("CLOSE", WS_CHILD | WS_VISIBLE, RECT{64, 60, 112, 84}, &popup, 103));
    platform_testing::ClickButton(&popup, 103);
    platform_testing::ClickButton(&popup, 100);
    EXPECT_EQ(popup.commands, (std::vector<int>{103, 100}));
    // A disabled button sends nothing.
    first.EnableWindow(0);
    platform_testing::ClickButton(&popup, 100);
    EXPECT_EQ(popup.commands.size(), 2u);

    // The buttons go with the popup and can be made again on a new one.
    popup.DestroyWindow();
    EXPECT_EQ(first.GetSafeHwnd(), nullptr);
    ASSERT_TRUE(popup.CreatePopupEx("詳細", WS_POPUP | WS_CAPTION, RECT{0, 0, 200, 120}, &frame));
    EXPECT_TRUE(first.Create("STR", WS_CHILD | WS_VISIBLE, RECT{8, 60, 56, 84}, &popup, 100));
}

// A popup takes no activation: shown over a window of its owner's (a sheet,
// a dialog) it lies above that window, which the window manager then keeps
// it above when the window is activated again; shown with nothing of its
// owner's over it, above its owner.
TEST_F(PopupWndTest, APopupLiesAboveTheWindowOfItsOwnersItIsShownOver)
{
    CDialog dialog(9001);
    ASSERT_TRUE(dialog.Create(9001, &frame));
    platform_testing::ActivateWindow(&dialog);
    PumpPendingMessages();
    ASSERT_TRUE(platform_testing::IsActiveWindow(&dialog));
    CPopupWnd popup;
    ASSERT_TRUE(popup.CreatePopupEx("生日", WS_POPUP | WS_CAPTION, RECT{40, 30, 240, 150}, &frame));
    popup.ShowWindow(SW_SHOWNA);
    EXPECT_EQ(platform_testing::TransientOwner(&popup), &dialog);

    popup.ShowWindow(SW_HIDE);
    dialog.DestroyWindow();
    PumpPendingMessages();
    popup.ShowWindow(SW_SHOWNA);
    EXPECT_EQ(platform_testing::TransientOwner(&popup), &frame);
}

}  // namespace
