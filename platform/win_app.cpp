#include "platform/win_app.h"

#include <QApplication>

#include "platform/event_loop_internal.h"
#include "platform/window_message_box.h"
#include "platform/wnd.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
}

platform::BOOL CWinApp::InitInstance() { return 1; }

int CWinApp::Run()
{
    platform::detail::EnsureApplication();
    QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance() { return platform::detail::QuitCode(); }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

int AfxWinMain(int argc, char** argv)
{
    platform::detail::EnsureApplication(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    platform::MessageBoxBackend* previous = platform::SetMessageBoxBackend(&platform::WindowMessageBoxes());
    int exitCode;
    if (app->InitInstance()) {
        exitCode = app->Run();
    } else {
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        exitCode = app->ExitInstance();
    }
    platform::SetMessageBoxBackend(previous);
    return exitCode;
}

namespace platform {

BOOL QueryEndSession()
{
    CWnd* mainWindow = AfxGetMainWnd();
    return mainWindow ? mainWindow->SendMessage(WM_QUERYENDSESSION) != 0 : 1;
}

}  // namespace platform
