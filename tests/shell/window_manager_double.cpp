// The window manager for the frame's tests: no window is open, and the tick
// hook's look for the minstrel is recorded.
#include "shell/window_manager.h"

#include <string>

#include "tests/support/call_log.h"

CWindowManager::CWindowManager(CGame*) {}

CWindowManager::~CWindowManager() = default;

CWnd* CWindowManager::GetOpenWindow(int row) const
{
    testing_support::RecordCall("CWindowManager::GetOpenWindow(" + std::to_string(row) + ")");
    return nullptr;
}

CVisualWnd* CWindowManager::GetVisualWnd() const { return nullptr; }

int CWindowManager::FindRow(const CWnd*) const { return -1; }

int CWindowManager::RefreshWindows(unsigned /*a*/, CWnd* /*skip*/)
{
    testing_support::RecordCall("CWindowManager::RefreshWindows");
    return 0;
}
