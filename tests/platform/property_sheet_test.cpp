/*
 * Exercises property sheets and their pages: which page is active, how pages join and leave a
 * living sheet, the Enter key, the modal loop, and a sheet inside a mini frame. The test pages
 * append to one shared log whenever they are activated or left, so a test clears the log, performs
 * one step and compares the exact order of calls. Page objects are declared before their sheet and
 * so outlive it; their windows come and go separately, which the handle checks follow.
 */
#include "platform/property_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/mini_frame.h"
#include "platform/popup_wnd.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "tests/platform/clicked_popup.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "tests/platform/dialog_fixture.h"

using namespace platform;

namespace {

// Shared by all pages so that calls on different pages can be compared in one order. It outlives a
// single test, so SetUp empties it.
std::vector<std::string> g_log;

// A page that logs its activation calls and can refuse to be left: with keep set, OnKillActive
// returns 0 and the sheet must stay on this page.
class TestPage : public CPropertyPage {
public:
    TestPage(const char* name, UINT templateId) : CPropertyPage(templateId), m_name(name) {}
    bool keep = false;
    int okCount = 0;
    int remembered = 0;  // state of the page object, kept across tab switches

    BOOL OnSetActive() override
    {
        // Logged before the base class runs, so the suffix tells whether the page's window was
        // already visible when the call came.
        g_log.push_back(m_name + " set" + (IsWindowVisible() ? " visible" : ""));
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        g_log.push_back(m_name + " kill");
        return keep ? 0 : 1;
    }

protected:
    // Counts without calling the base class, so Enter has no other effect through this handler.
    void OnOK() override { ++okCount; }

private:
    std::string m_name;
};

// A sheet that ends its modal loop with 1 from its close button 34000.
class TestSheet : public CPropertySheet {
public:
    CButton close;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The low word of wParam holds the control's number. Other commands go on to the base
        // class, so the sheet's own handling still works.
        if (LOWORD(wParam) == 34000) {
            EndDialog(1);
            return 1;
        }
        return CPropertySheet::OnCommand(wParam, lParam);
    }
};

class SheetTest : public platform_tests::FrameFixture {
protected:
    void SetUp() override
    {
        // The fixture's own setup comes first; the log is emptied last, so a test starts with no
        // entries.
        FrameFixture::SetUp();
        g_log.clear();
    }
    int Count(const std::string& entry) { return static_cast<int>(std::count(g_log.begin(), g_log.end(), entry)); }
};

TEST_F(SheetTest, ActivationRunsOnFirstShowTabSwitchAndReselection)
{
    TestPage one("one", 9002);
    TestPage two("two", 9003);
    CPropertySheet sheet;
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    EXPECT_EQ(sheet.GetActiveIndex(), -1);
    CMiniFrameWnd host;
    ASSERT_TRUE(host.Create("框", WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{0, 0, 0, 0}, &frame));
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(g_log, (std::vector<std::string>{"one set"}));  // made active while still hidden
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_NE(one.GetDlgItem(201), nullptr);
    EXPECT_EQ(two.GetDlgItem(300), nullptr);  // its controls come with its first show
    host.ShowWindow(SW_SHOW);
    EXPECT_TRUE(one.IsWindowVisible());
    EXPECT_FALSE(two.IsWindowVisible());

    g_log.clear();
    one.remembered = 5;
    // The page being left is asked first, and the new one is activated before its window is shown,
    // hence "two set" without the visible suffix.
    platform_testing::ClickTab(&sheet, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"one kill", "two set"}));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(two.IsWindowVisible());
    EXPECT_FALSE(one.IsWindowVisible());

    g_log.clear();
    sheet.SetActivePage(1);  // the active page again: rebuild
    // The same page gets both calls, and its window stays visible between them, unlike in a switch
    // between pages.
    EXPECT_EQ(g_log, (std::vector<std::string>{"two kill", "two set visible"}));

    g_log.clear();
    // The refusal must stop the switch before the other page hears of it: the index stays 1 and
    // page one logs no activation.
    two.keep = true;
    platform_testing::ClickTab(&sheet, 0);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(Count("one set"), 0);
    two.keep = false;
    sheet.SetActivePage(&one);
    EXPECT_EQ(one.remembered, 5);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
}

TEST_F(SheetTest, PagesComeAndGoWhileTheSheetLives)
{
    TestPage one("one", 9002);
    TestPage two("two", 9003);
    // Uses the same template as page one, so without a caption of its own its tab would carry the
    // same text.
    TestPage three("three", 9002);
    three.SetTabCaption("立方體");
    CPropertySheet sheet;
    sheet.AddPage(&one);
    ASSERT_TRUE(sheet.Create(&frame, WS_POPUP | WS_CAPTION));
    sheet.AddPage(&two);
    sheet.AddPage(&three);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(one.GetTabCaption(), "頁一 ");  // the template's caption, trailing blank kept
    EXPECT_EQ(three.GetTabCaption(), "立方體");
    sheet.SetActivePage(2);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);

    // Removing a page before the active one moves the index from 2 to 1, while the active page
    // stays the same. The removed page loses its window, but its object remains.
    sheet.RemovePage(&one);
    EXPECT_EQ(one.GetSafeHwnd(), nullptr);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &three);
    g_log.clear();
    sheet.RemovePage(&three);  // the active one: another becomes active
    EXPECT_EQ(sheet.GetActivePage(), &two);
    // The removed page logs no kill entry, so removal doesn't ask it for permission as a tab
    // switch does.
    EXPECT_EQ(g_log, (std::vector<std::string>{"two set"}));
    // Removes the last page, after which neither an active page nor an index for the removed one
    // exists.
    sheet.RemovePage(0);
    EXPECT_EQ(sheet.GetActiveIndex(), -1);
    EXPECT_EQ(sheet.GetPageIndex(&two), -1);
    sheet.DestroyWindow();
}

TEST_F(SheetTest, EnterInAPageRunsItsOnOK)
{
    TestPage one("one", 9002);
    CPropertySheet sheet;
    sheet.AddPage(&one);
    ASSERT_TRUE(sheet.Create(&frame, WS_POPUP | WS_CAPTION | WS_VISIBLE));
    platform_testing::FocusControl(&one, 201);
    // 0x0D is the virtual key code of Enter.
    platform_testing::PressKeyIn(&one, 0x0D);
    EXPECT_EQ(one.okCount, 1);  // although the template's default button is 202
    platform_testing::ClickButton(&one, 202);
    EXPECT_EQ(one.okCount, 1);
}

TEST_F(SheetTest, ModalSheetEndsWithItsCloseButton)
{
    TestPage one("one", 9002);
    TestSheet sheet;
    sheet.AddPage(&one);
    sheet.SetTitle("歷史");
    // Must be set up before DoModal, which doesn't return until the sheet ends; the function runs
    // while the sheet is shown.
    platform_testing::AnswerNextModal([&](CWnd* shown) {
        EXPECT_EQ(shown, &sheet);
        EXPECT_FALSE(platform_testing::IsMainFrameUsable());
        EXPECT_EQ(platform_testing::CaptionText(&sheet), "歷史");
        RECT client;
        sheet.GetClientRect(&client);
        // The button can be made only now that the sheet has a window. It is placed from the
        // client area's lower edge, 96 wide and 23 high.
        ASSERT_TRUE(sheet.close.Create("關閉", WS_CHILD | WS_VISIBLE, RECT{7, client.bottom - 30, 103, client.bottom - 7},
                                       &sheet, 34000));
        // The click reaches TestSheet::OnCommand, whose EndDialog(1) supplies the result that
        // DoModal returns below.
        platform_testing::ClickButton(&sheet, 34000);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_TRUE(platform_testing::IsMainFrameUsable());
    // Ending the sheet destroys its window along with the button and page windows in it, although
    // all three objects still exist.
    EXPECT_EQ(sheet.close.GetSafeHwnd(), nullptr);
    EXPECT_EQ(one.GetSafeHwnd(), nullptr);
}

// A modal sheet holds every other window of the program, as a modal dialog
// does: a popup beside the frame takes no click until the sheet ends.
TEST_F(SheetTest, AModalSheetHoldsEveryOtherWindowUntilItEnds)
{
    ClickedPopup popup;
    // Created without an owner, so it isn't tied to the frame and must be held by the modal sheet
    // itself.
    ASSERT_TRUE(popup.CreatePopupEx("狀態", WS_CAPTION | WS_BORDER, RECT{300, 10, 400, 110}, nullptr));
    popup.ShowWindow(SW_SHOW);
    TestPage one("one", 9002);
    TestSheet sheet;
    sheet.AddPage(&one);
    platform_testing::AnswerNextModal([&](CWnd*) {
        EXPECT_FALSE(platform_testing::IsWindowUsable(&popup));
        platform_testing::ClickClient(&popup, 20, 20);
        EXPECT_EQ(popup.clicks, 0);
        sheet.EndDialog(1);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_TRUE(platform_testing::IsWindowUsable(&popup));
    // Repeats the very click that was ignored before, to show that the popup takes input again.
    platform_testing::ClickClient(&popup, 20, 20);
    EXPECT_EQ(popup.clicks, 1);
}

TEST_F(SheetTest, ClosingTheMiniFrameDestroysTheSheetInside)
{
    TestPage one("one", 9002);
    CPropertySheet sheet;
    sheet.AddPage(&one);
    CMiniFrameWnd host;
    ASSERT_TRUE(host.Create("框", WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{0, 0, 0, 0}, &frame));
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    // The host was created with an empty rectangle. CalcWindowRect widens the sheet's rectangle by
    // the host's frame and caption, so that the sheet fits inside.
    RECT rect;
    sheet.GetWindowRect(&rect);
    host.CalcWindowRect(&rect);
    host.MoveWindow(rect);
    host.ShowWindow(SW_SHOW);
    platform_testing::ClickCloseBox(&host);
    EXPECT_EQ(host.GetSafeHwnd(), nullptr);
    EXPECT_EQ(sheet.GetSafeHwnd(), nullptr);
    EXPECT_EQ(one.GetSafeHwnd(), nullptr);
    // Handles messages still waiting while the host, sheet and page objects are alive.
    PumpPendingMessages();
}

}  // namespace
