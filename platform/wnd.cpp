#include "platform/wnd.h"

#include <QEventLoop>
#include <cstdint>
#include <unordered_map>

#include "platform/event_loop_internal.h"
#include "platform/timers.h"
#include "platform/win_app.h"

using namespace platform;

struct CWnd::ModalLoop {
    QEventLoop loop;
};

namespace {

// Live windows by handle. Handles are numbers never given out twice, so a
// message queued for a destroyed window can't reach a later one.
std::unordered_map<std::uintptr_t, CWnd*>& Windows()
{
    static std::unordered_map<std::uintptr_t, CWnd*> windows;
    return windows;
}

std::uintptr_t g_lastHandle = 0;

}  // namespace

CWnd::~CWnd() { CWnd::DestroyWindow(); }

BOOL CWnd::CreateMessageTarget()
{
    if (m_hWnd) return 0;
    const std::uintptr_t handle = ++g_lastHandle;
    m_hWnd = reinterpret_cast<HWND>(handle);
    Windows()[handle] = this;
    return 1;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return 0;
    detail::KillWindowTimers(m_hWnd);
    Windows().erase(reinterpret_cast<std::uintptr_t>(m_hWnd));
    m_hWnd = nullptr;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    return 1;
}

CWnd* CWnd::FromHandle(HWND window)
{
    auto found = Windows().find(reinterpret_cast<std::uintptr_t>(window));
    return found != Windows().end() ? found->second : nullptr;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::SendMessage(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs) { return platform::SetTimer(m_hWnd, id, elapseMs); }

BOOL CWnd::KillTimer(UINT_PTR id) { return platform::KillTimer(m_hWnd, id); }

int CWnd::RunModalLoop()
{
    detail::EnsureApplication();
    ModalLoop modal;
    ModalLoop* outer = m_pModalLoop;
    m_pModalLoop = &modal;
    const int result = modal.loop.exec();
    m_pModalLoop = outer;
    return result;
}

void CWnd::EndModalLoop(int result)
{
    if (m_pModalLoop) m_pModalLoop->loop.exit(result);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (OnCommand(wParam, lParam)) return 0;
        break;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_QUERYENDSESSION:
        return OnQueryEndSession();
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return 0; }

void CWnd::OnTimer(UINT_PTR) {}

void CWnd::OnClose() { DestroyWindow(); }

BOOL CWnd::OnQueryEndSession() { return 1; }

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }
