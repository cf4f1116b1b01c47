// Records refreshes of the game's windows, with their row or mask in hex, in
// place of the window manager's own.
#include <cstdio>

#include "shell/window_manager.h"
#include "tests/support/call_log.h"

int CWindowManager::RefreshWindows(int rowOrMask, CWnd* skip)
{
    char call[64];
    std::snprintf(call, sizeof call, "CWindowManager::RefreshWindows(0x%X)", static_cast<unsigned>(rowOrMask));
    testing_support::RecordCall(call);
    return 0;
}
