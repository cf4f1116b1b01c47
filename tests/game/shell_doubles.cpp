// A recording window refresh and frame repaint, linked into the game tests in
// place of the shell's own.
#include <string>

#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "tests/support/call_log.h"

using testing_support::RecordCall;

// Records the row or mask, and the row of the window skipped, if any.
int CWindowManager::RefreshWindows(unsigned a, CWnd* skip)
{
    std::string call = "CWindowManager::RefreshWindows(" + std::to_string(a);
    for (int row = 0; skip && row < kWindowRowCount; ++row) {
        if (m_windows[row] == skip)
            call += ",skip " + std::to_string(row);
    }
    RecordCall(call + ")");
    return 0;
}

void CMainFrame::Invalidate(platform::BOOL erase) { RecordCall("CMainFrame::Invalidate"); }

void CMainFrame::UpdateWindow() { RecordCall("CMainFrame::UpdateWindow"); }
