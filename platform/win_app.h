// CWinApp: the program's application object. The program derives its own
// class, makes one object of it and hands control to AfxWinMain, which starts
// the window system, calls InitInstance, runs the message loop (Run) while it
// returned 1, and ends with ExitInstance.
#pragma once

#include "platform/cmd_target.h"
#include "platform/cstring.h"
#include "platform/win_types.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // The start hook: 1 runs the program, 0 ends it at once. The framework's
    // own returns 1.
    virtual platform::BOOL InitInstance();
    // The message loop: runs until the end of the loop is posted
    // (PostQuitMessage, or the main window destroyed), then returns
    // ExitInstance's result.
    virtual int Run();
    // The end hook; its result is the program's exit code. The framework's
    // own returns the code given to PostQuitMessage.
    virtual int ExitInstance();

    // The main window: it is asked when the session ends, and destroying it
    // ends the message loop.
    CWnd* m_pMainWnd = nullptr;

    // The settings file that the profile calls below read and write (a
    // program path); the framework's own is "vg95.ini" in the current folder.
    const char* m_pszProfileName;
    unsigned GetProfileInt(const char* section, const char* key, int defaultValue) const;
    bool WriteProfileInt(const char* section, const char* key, int value) const;
    // The value, or defaultValue, as text.
    CString GetProfileString(const char* section, const char* key, const char* defaultValue) const;
    bool WriteProfileString(const char* section, const char* key, const char* value) const;

    // The show command the program was started with.
    int m_nCmdShow = 1;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Runs the application object: starts the window system with the program's
// arguments and installs its message boxes, then InitInstance, Run (when
// InitInstance returned 1) and ExitInstance, and ends the window system.
// Returns the exit code. While it runs, SIGTERM, SIGHUP (a logout without
// a session manager, a plain kill) and the session manager's end of the
// program end the session: every modal window, message box, wait and popup
// menu open ends as cancelled (a box with its most cautious answer) and
// none opens from then on, the message loop ends, the main window is sent
// WM_ENDSESSION, and the program ends as usual; the same signal again ends
// it at once. A signal ignored when the program started (nohup) stays
// ignored.
int AfxWinMain(int argc, char** argv);

namespace platform {

// The session ends (the user logs off): the main window is sent
// WM_QUERYENDSESSION. Returns its answer (1 when there is no main window);
// with 0 the program asks the session to go on.
BOOL QueryEndSession();

// Ends the program from inside a wait (IsWithinWait) as the end of the
// session ends it: every wait, modal window, message box and popup menu
// open ends as cancelled and none opens from then on, so that the code that
// waited returns; the message loop ends once control is back in it, and
// the main window is then sent WM_ENDSESSION.
void EndProgramAfterWaits();

}  // namespace platform
