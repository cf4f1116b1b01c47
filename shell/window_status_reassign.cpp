// The status windows' binding to the party's members. The status windows
// are not built yet: there is nothing to rebind.
#include "shell/window_manager.h"

int CWindowManager::ReassignStatusWindows(const int oldParty[6], const int newParty[6], CWnd* skip) { return 0; }
