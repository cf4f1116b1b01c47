#include "shell/window_manager.h"

CWindowManager::CWindowManager(CGame*) {}

CWindowManager::~CWindowManager() = default;

CWnd* CWindowManager::GetOpenWindow(int) const { return nullptr; }

CVisualWnd* CWindowManager::GetVisualWnd() const { return nullptr; }

void CWindowManager::RefreshWindows(unsigned) {}
