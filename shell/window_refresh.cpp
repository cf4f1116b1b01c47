// Refreshing windows. No window is opened yet, so no window is refreshed.
#include "shell/window_manager.h"

int CWindowManager::RefreshWindows(unsigned a, CWnd* skip) { return 0; }
