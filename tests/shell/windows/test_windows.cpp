#include "tests/shell/windows/test_windows.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "game/screen.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/dialog_styles.h"
#include "shell/window_manager.h"
#include "tests/support/run_data.h"

using namespace platform;
using namespace resources::dialog_styles;

namespace windows_tests {

IMPLEMENT_DYNCREATE(TestChildWnd, CBaseChildWnd)
IMPLEMENT_DYNCREATE(TestPopupWnd, CBasePopupWnd)
IMPLEMENT_DYNCREATE(TestModelessDlg, CBaseDlg)
IMPLEMENT_DYNCREATE(TestSheet, CBaseSheet)

namespace {

// For the controls the Tab key should reach; the plain texts get WS_VISIBLE alone.
const DWORD V = WS_VISIBLE | WS_TABSTOP;

const DialogControlTemplate kModeless[] = {
    {1000, ControlKind::Static, "旅行中", 7, 7, 80, 8, WS_VISIBLE},
    {IDOK, ControlKind::Button, "確定", 7, 24, 40, 14, V | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::Button, "取消", 52, 24, 40, 14, V},
};
const DialogControlTemplate kPageOne[] = {
    {1001, ControlKind::Static, "金錢：", 7, 7, 120, 8, WS_VISIBLE},
    {1002, ControlKind::ListBox, "", 7, 20, 150, 60, V | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS},
};
const DialogControlTemplate kPageTwo[] = {
    {1003, ControlKind::Button, "使用", 7, 7, 40, 14, V},
};
const DialogTemplate kTemplates[] = {
    {9101, "旅行", 100, 44, 14, "FixedSys", kDialogStyle, kModeless, std::size(kModeless)},
    {9102, "頁一", 170, 90, 12, "細明體", kPageStyle, kPageOne, std::size(kPageOne)},
    {9103, "頁二", 170, 90, 12, "細明體", kPageStyle, kPageTwo, std::size(kPageTwo)},
};

}  // namespace

// One log for the whole program, created at first use. It outlives a test, so the fixture's SetUp
// empties it.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// Counts whole entries only: "refresh 1" does not count "refresh 12".
int Count(const std::string& entry) { return static_cast<int>(std::count(Log().begin(), Log().end(), entry)); }

int TestChildWnd::Refresh()
{
    Log().push_back("refresh " + std::to_string(m_nRow));
    return 1;
}

int TestPopupWnd::Refresh()
{
    Log().push_back("refresh " + std::to_string(m_nRow));
    return 1;
}

int TestModelessDlg::Refresh(unsigned /*mask*/)
{
    Log().push_back("refresh " + std::to_string(m_nRow));
    return 1;
}

// The pages are members of the sheet, handed over by address, so they live exactly as long as the
// sheet does.
TestSheet::TestSheet()
{
    AddPage(&first);
    AddPage(&second);
}

int TestSheet::Refresh(unsigned /*mask*/)
{
    Log().push_back("refresh " + std::to_string(m_nRow));
    return 1;
}

void WindowsTest::SetUp()
{
    // The windows' captions and texts are drawn in the game's font, and
    // their frames follow them.
    testing_support::RequireGameFont();
    InstallDialogTemplates(kTemplates, std::size(kTemplates));
    Log().clear();
    frame.LoadFrame(1);
    app.m_pMainWnd = &frame;
    frame.ShowWindow(SW_SHOW);
    SetScreen(&screen);
    SetGame(&game);
    // The manager is made once the frame, the screen and the game are in place, and the game is
    // then told of it.
    windows = new CWindowManager(&game);
    game.m_pWindowManager = windows;
}

void WindowsTest::TearDown()
{
    // An answer left by a failed test would otherwise be given to a dialog of the next one.
    platform_testing::ClearModalAnswers();
    // Deleted while the screen, the game and the frame are still there for the windows it may have
    // open.
    delete windows;
    game.m_pWindowManager = nullptr;
    SetGame(nullptr);
    SetScreen(nullptr);
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
    // Works off the messages still waiting, so that none reaches the next test.
    PumpPendingMessages();
}

}  // namespace windows_tests

std::vector<unsigned char> windows_tests::WindowsTest::SaveAndRestoreLayout()
{
    std::vector<unsigned char> saved(sizeof(WindowPlacements));
    // The placements and the open rows are copied out first, because the manager that holds them
    // is deleted below.
    std::memcpy(saved.data(), windows->CollectPlacements(), saved.size());
    OpenRowsState rows{windows->m_nOpenCount, {}};
    std::memcpy(rows.openRows, windows->m_nOpenRows, sizeof rows.openRows);
    delete windows;
    windows = new CWindowManager(&game);
    game.m_pWindowManager = windows;
    std::memcpy(windows->m_pPlacements, saved.data(), saved.size());
    windows->m_nOpenCount = rows.openCount;
    std::memcpy(windows->m_nOpenRows, rows.openRows, sizeof rows.openRows);
    // Comes last: the new manager needs the placements, the count and the open rows before it can
    // open the windows again. The saved bytes are returned for the caller to examine.
    windows->RestorePlacements();
    return saved;
}
