// CWnd: a window as the target of messages. It gets its handle from
// CreateMessageTarget (the window classes built on it do this when they
// create their widget) and loses it in DestroyWindow. Every message, posted
// or sent, goes through WindowProc, which hands the ones the framework knows
// to their handlers; a class adds its own messages (WM_USER + n) by
// overriding WindowProc and passing the rest on.
//
// A window that shows on the screen (dialogs, controls, popups, frames)
// also has a widget; the operations below on its place, text, visibility and
// state then act on it, and do nothing for a window without one.
#pragma once

#include "platform/cmd_target.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"

namespace platform {

// The widget of a window on the screen: a handle that only platform's own
// sources open.
struct HWIDGET__;
using HWIDGET = HWIDGET__*;

enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
};

// Whether a placement's show command shows the window: neither SW_HIDE nor
// past the highest command there is (11).
inline bool IsShowingCommand(unsigned command) { return command != SW_HIDE && command <= 11; }

// Ends the mouse capture of whichever window holds it.
BOOL ReleaseCapture();

}  // namespace platform

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    // Gives the object a window handle; 0 when it has one already.
    platform::BOOL CreateMessageTarget();
    // Destroys the window: OnDestroy, the child windows, then OnNcDestroy,
    // after which the object may be gone. 0 when the window has no handle.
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
    bool IsInModalLoop() const { return m_pModalLoop != nullptr; }

    virtual platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

    // The window on the screen.
    platform::BOOL ShowWindow(int showCommand);
    // Shown, with every window that holds it shown too.
    bool IsWindowVisible() const;
    platform::BOOL EnableWindow(platform::BOOL enable = 1);
    // The top-level window's icon (its big and small one) from the program's
    // icon resource; 0 when there is no window or no such icon.
    platform::BOOL SetIcon(platform::UINT iconId);
    bool IsWindowEnabled() const;
    void SetWindowText(const char* text);
    CString GetWindowText() const;
    void GetWindowText(CString& text) const { text = GetWindowText(); }
    // The whole window's rectangle in screen coordinates.
    void GetWindowRect(platform::RECT* rect) const;
    // The client area, from 0, 0.
    void GetClientRect(platform::RECT* rect) const;
    void ClientToScreen(platform::POINT* point) const;
    void ClientToScreen(platform::RECT* rect) const;
    void ScreenToClient(platform::POINT* point) const;
    void ScreenToClient(platform::RECT* rect) const;
    // Places the whole window: in the parent's client coordinates for a
    // child, in screen coordinates for a top-level window.
    void MoveWindow(int x, int y, int width, int height, platform::BOOL repaint = 1);
    void MoveWindow(const platform::RECT& rect, platform::BOOL repaint = 1);
    void SetWindowPos(int x, int y);  // moves without resizing
    void Invalidate(platform::BOOL erase = 1);
    // A rectangle of the client area; the whole of it when rect is null.
    void InvalidateRect(const platform::RECT* rect, platform::BOOL erase = 1);
    // Paints the invalid part of the client area at once; nothing when no
    // part of it is invalid.
    void UpdateWindow();
    void SetFocus();
    void BringWindowToTop();
    // The program's active top-level window (the one that has the keyboard),
    // or null while another program's window is active.
    static CWnd* GetActiveWindow();
    // The mouse capture: the window that holds it is told of the cursor's
    // moves when it leaves the window too (CMDIChildWnd::OnMouseMove), until
    // ReleaseCapture or its end. Returns the window that held it, or null.
    CWnd* SetCapture();
    static CWnd* GetCapture();
    // The control id of a dialog's control; 0 for other windows.
    int GetDlgCtrlID() const { return m_nCtrlId; }
    platform::DWORD GetStyle() const { return m_dwStyle; }
    // The window that holds or owns this one, or null.
    CWnd* GetParent() const { return m_pParentWnd; }

    platform::HWIDGET Widget() const { return m_hWidget; }

protected:
    // WM_COMMAND: wParam holds the command id in its low word and the
    // notification in its high word. Returns 1 when the command was handled.
    virtual platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam);
    virtual void OnTimer(platform::UINT_PTR id);
    // WM_CLOSE: destroys the window.
    virtual void OnClose();
    // WM_QUERYENDSESSION: 1 lets the session end.
    virtual platform::BOOL OnQueryEndSession();
    // WM_ENDSESSION: ending 1 when the session ends; the program ends once
    // it returns, and no question can be answered any more. Nothing here.
    virtual void OnEndSession(platform::BOOL ending);
    // The answer to a message no handler took: 0.
    platform::LRESULT DefWindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);

public:
    // WM_SHOWWINDOW: the window is being shown or hidden by the program or
    // the player (not when it is destroyed).
    virtual void OnShowWindow(platform::BOOL show, platform::UINT status);
    // WM_DESTROY, before the child windows go.
    virtual void OnDestroy();
    // WM_NCDESTROY, the last message, while the window is still there: the
    // framework's handling drops the timers and the handle (messages still
    // queued for it are dropped) and the widget, ends the message loop for
    // the application's main window, then calls PostNcDestroy.
    virtual void OnNcDestroy();
    // After the window is gone; a class whose objects live on the heap
    // deletes itself here.
    virtual void PostNcDestroy();
    // For the window classes of platform: after the child windows are gone
    // and before the widget goes, objects over parts of the widget let go.
    virtual void ReleaseParts();

    // For the window classes of platform: the widget, the parent, the style
    // and the control id.
    // client is the widget of the client area when it isn't the window's
    // own widget (a window with a caption and border drawn around it).
    void AttachWidget(platform::HWIDGET widget, CWnd* parent, platform::DWORD style, int ctrlId = 0,
                      platform::HWIDGET client = nullptr);
    void SetStyle(platform::DWORD style) { m_dwStyle = style; }
    platform::HWIDGET ClientWidget() const;

private:
    struct ModalLoop;

    platform::HWND m_hWnd = nullptr;
    ModalLoop* m_pModalLoop = nullptr;
    platform::HWIDGET m_hWidget = nullptr;
    platform::HWIDGET m_hClientWidget = nullptr;
    CWnd* m_pParentWnd = nullptr;
    platform::DWORD m_dwStyle = 0;
    int m_nCtrlId = 0;
    bool m_bDestroying = false;
};
