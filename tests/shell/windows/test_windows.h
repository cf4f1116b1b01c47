// Window classes for the window manager's tests, in the rows whose own
// classes are not built yet (window_table_double.cpp), and
// a fixture with a main frame, a game object and its window manager.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/wnd_sizer.h"
#include "game/game.h"
#include "platform/frame_wnd.h"
#include "platform/object.h"
#include "platform/testing/dialog_probe.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "shell/base_child_wnd.h"
#include "shell/base_dlg.h"
#include "shell/base_popup_wnd.h"
#include "shell/base_sheet.h"
#include "shell/shell_screen.h"
#include "shell/window_manager.h"

namespace windows_tests {

// What the test windows were asked: "refresh <row>" and the like.
std::vector<std::string>& Log();
int Count(const std::string& entry);

class TestChildWnd : public CBaseChildWnd {
    DECLARE_DYNCREATE(TestChildWnd)

public:
    TestChildWnd() { m_pSizer->SetClientSize(200, 120, -1, -1, -1); }
    int Refresh() override;
};

class TestPopupWnd : public CBasePopupWnd {
    DECLARE_DYNCREATE(TestPopupWnd)

public:
    TestPopupWnd() { m_pSizer->SetClientSize(120, 60, -1, -1, -1); }
    int Refresh() override;
};

class TestModelessDlg : public CBaseDlg {
    DECLARE_DYNCREATE(TestModelessDlg)

public:
    int Refresh(unsigned mask) override;
};

class TestPage : public CBasePage {
public:
    TestPage(platform::UINT id, const char* caption) : CBasePage(id, 0) { SetTabCaption(caption); }
    // Run for every command the page gets, when set.
    std::function<void()> onCommand;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override
    {
        if (!onCommand) return CBasePage::OnCommand(wParam, lParam);
        onCommand();
        return 1;
    }
};

class TestSheet : public CBaseSheet {
    DECLARE_DYNCREATE(TestSheet)

public:
    TestSheet();
    int Refresh(unsigned mask) override;
    TestPage first{9102, "第一頁"};
    TestPage second{9103, "第二頁"};
};

// A main frame, a game object with its window manager, the program's screen
// in place and the test templates.
class WindowsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The layout of the windows saved, as a save writes it; then a new
    // game's manager, loaded with it, restores the windows.
    std::vector<unsigned char> SaveAndRestoreLayout();

    CWinApp app;
    CMDIFrameWnd frame;
    CShellScreen screen;
    CGame game;
    CWindowManager* windows = nullptr;
};

}  // namespace windows_tests
