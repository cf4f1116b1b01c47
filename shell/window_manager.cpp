#include "shell/window_manager.h"

CWindowManager::CWindowManager(CGame*) {}

CWindowManager::~CWindowManager() = default;

CWnd* CWindowManager::GetOpenWindow(int row) const
{
    return row >= 0 && row < kWindowRowCount ? m_windows[row] : nullptr;
}

CVisualWnd* CWindowManager::GetVisualWnd() const { return nullptr; }
