// The refresh of the game's windows. No window of the window table exists
// yet, so nothing is refreshed.
#include "shell/window_manager.h"

int CWindowManager::RefreshWindows(int rowOrMask, CWnd* skip) { return 0; }
