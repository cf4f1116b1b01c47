// CWnd: a window as the target of messages. It gets its handle from
// CreateMessageTarget (the window classes built on it do this when they
// create their widget) and loses it in DestroyWindow. Every message, posted
// or sent, goes through WindowProc, which hands the ones the framework knows
// to their handlers; a class adds its own messages (WM_USER + n) by
// overriding WindowProc and passing the rest on.
#pragma once

#include "platform/cmd_target.h"
#include "platform/window_messages.h"

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    // Gives the object a window handle; 0 when it has one already.
    platform::BOOL CreateMessageTarget();
    // Stops the window's timers, drops its handle (messages still queued for
    // it are dropped) and, for the application's main window, posts the end
    // of the message loop. 0 when the window has no handle.
    virtual platform::BOOL DestroyWindow();

    platform::HWND GetSafeHwnd() const { return m_hWnd; }
    // The object of a live window handle, or null.
    static CWnd* FromHandle(platform::HWND window);

    platform::BOOL PostMessage(platform::UINT message, platform::WPARAM wParam = 0, platform::LPARAM lParam = 0);
    platform::LRESULT SendMessage(platform::UINT message, platform::WPARAM wParam = 0, platform::LPARAM lParam = 0);
    platform::UINT_PTR SetTimer(platform::UINT_PTR id, platform::UINT elapseMs);
    platform::BOOL KillTimer(platform::UINT_PTR id);

    // Runs a message loop of the window's own until EndModalLoop and returns
    // the result given there. Messages and timer ticks go on as usual.
    int RunModalLoop();
    void EndModalLoop(int result);

    virtual platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

protected:
    // WM_COMMAND: wParam holds the command id in its low word. Returns 1 when
    // the command was handled.
    virtual platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam);
    virtual void OnTimer(platform::UINT_PTR id);
    // WM_CLOSE: destroys the window.
    virtual void OnClose();
    // WM_QUERYENDSESSION: 1 lets the session end.
    virtual platform::BOOL OnQueryEndSession();
    // The answer to a message no handler took: 0.
    platform::LRESULT DefWindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

private:
    struct ModalLoop;

    platform::HWND m_hWnd = nullptr;
    ModalLoop* m_pModalLoop = nullptr;
};
