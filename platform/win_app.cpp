#include "platform/win_app.h"

#include <QApplication>
#include <QLatin1String>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <QtMessageHandler>
#include <thread>

#include "platform/internal/event_loop_internal.h"
#include "platform/internal/session_end.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/window_message_box.h"
#include "platform/window_messages.h"
#include "platform/window_system_end.h"
#include "platform/wnd.h"

namespace {

CWinApp* g_app = nullptr;
// The run of AfxWinMain in progress, until its end begins, and the thread
// that runs it.
bool g_running = false;
std::thread::id g_runThread;
QtMessageHandler g_previousMessages = nullptr;

// The end of the run when the connection to the display breaks. Qt's X11
// plugin then ends the process (exit) as soon as it has told so in a
// warning, from inside its event handling: the run ends at that warning as
// at the session's end, but with no loop to return to. No question is asked
// or waited for, the main window is told that the session ends, and the end
// hook runs (the game writes its settings and lets go of its claim). The
// warning is the only word Qt gives before it exits.
void EndRunWithTheDisplay()
{
    if (!g_running || std::this_thread::get_id() != g_runThread) return;
    g_running = false;
    CWinApp* app = AfxGetApp();
    if (!app) return;
    platform::detail::EndSession();
    if (app->m_pMainWnd) app->m_pMainWnd->SendMessage(platform::WM_ENDSESSION, 1);
    app->ExitInstance();
}

void WatchForTheDisplaysEnd(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousMessages) g_previousMessages(type, context, message);
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) EndRunWithTheDisplay();
}

}  // namespace

CWinApp::CWinApp() : m_pszProfileName("vg95.ini") { g_app = this; }

unsigned CWinApp::GetProfileInt(const char* section, const char* key, int defaultValue) const
{
    return platform::GetPrivateProfileInt(section, key, defaultValue, m_pszProfileName);
}

bool CWinApp::WriteProfileInt(const char* section, const char* key, int value) const
{
    CString text;
    text.Format("%d", value);
    return platform::WritePrivateProfileString(section, key, text, m_pszProfileName);
}

CString CWinApp::GetProfileString(const char* section, const char* key, const char* defaultValue) const
{
    char buffer[256];
    platform::GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, m_pszProfileName);
    return CString(buffer);
}

bool CWinApp::WriteProfileString(const char* section, const char* key, const char* value) const
{
    return platform::WritePrivateProfileString(section, key, value, m_pszProfileName);
}

CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
}

platform::BOOL CWinApp::InitInstance() { return 1; }

int CWinApp::Run()
{
    platform::detail::RunMainLoop();
    g_running = false;
    // The loop ended with the session: the main window is told, with no
    // loop of the program running any more.
    if (platform::detail::SessionEnding() && m_pMainWnd) m_pMainWnd->SendMessage(platform::WM_ENDSESSION, 1);
    return ExitInstance();
}

int CWinApp::ExitInstance() { return platform::detail::QuitCode(); }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

namespace {

int RunApplication(CWinApp& app)
{
    platform::MessageBoxBackend* previous = platform::SetMessageBoxBackend(&platform::WindowMessageBoxes());
    const platform::detail::SessionEndWatch session;
    g_previousMessages = qInstallMessageHandler(WatchForTheDisplaysEnd);
    g_running = true;
    g_runThread = std::this_thread::get_id();
    int exitCode = 1;
    if (app.InitInstance()) {
        exitCode = app.Run();
    } else {
        g_running = false;
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        exitCode = app.ExitInstance();
    }
    g_running = false;
    qInstallMessageHandler(g_previousMessages);
    platform::SetMessageBoxBackend(previous);
    return exitCode;
}

}  // namespace

int AfxWinMain(int argc, char** argv)
{
    platform::detail::EnsureApplication(argc, argv);
    platform::detail::ForgetEndOfMainLoop();
    CWinApp* app = AfxGetApp();
    if (!app) {
        platform::EndWindowSystem();
        return 1;
    }
    // The end signals are the run's until the window system has ended too
    // (an end that began goes on there), and after it to the exit once one
    // has come.
    const platform::detail::SessionEndSignals endSignals;
    const int exitCode = RunApplication(*app);
    platform::EndWindowSystem();
    return exitCode;
}

namespace platform {

BOOL QueryEndSession()
{
    CWnd* mainWindow = AfxGetMainWnd();
    return mainWindow ? mainWindow->SendMessage(WM_QUERYENDSESSION) != 0 : 1;
}

void EndProgramAfterWaits() { detail::EndSession(); }

}  // namespace platform
