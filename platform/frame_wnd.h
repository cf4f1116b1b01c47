// The program's main window: an MDI frame with a menu bar, accelerators, a
// status bar with one prompt pane and an MDI client area whose background the
// program paints. Commands of menus, accelerators and tool bars reach the
// frame as WM_COMMAND; the frame asks OnUpdateCmdUI whether each is enabled
// or checked before a menu opens and in its idle pass.
#pragma once

#include "platform/dc.h"
#include "platform/geometry.h"
#include "platform/menu.h"
#include "platform/win_types.h"
#include "platform/wnd.h"

namespace platform {


enum : UINT { WPF_RESTORETOMAXIMIZED = 2 };
// The frame's own commands of the window menu.
enum : UINT { ID_WINDOW_CASCADE = 57649, ID_WINDOW_TILE_HORZ = 57650, ID_WINDOW_ARRANGE = 57651 };

// Where a top-level window lies: the normal rectangle in screen pixels, the
// show command and, as flags, whether it is maximised.
struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = SW_SHOWNORMAL;
    POINT ptMinPosition = {-1, -1};
    POINT ptMaxPosition = {-1, -1};
    RECT rcNormalPosition = {0, 0, 0, 0};
};

// The program's instance, and the instance of the active window: the
// program's own while one of its windows is active, else null.
struct HINSTANCE__;
using HINSTANCE = const HINSTANCE__*;
HINSTANCE AfxGetInstanceHandle();
HINSTANCE GetActiveWindowInstance();

// Repaints every window of the program now.
void RepaintAllWindows();

}  // namespace platform

// An update pass asks for one command's state.
struct CCmdUI {
    platform::UINT m_nID = 0;
    bool m_bEnabled = true;
    int m_nCheck = -1;  // -1: no check mark change, 0 or 1
    void Enable(bool on = true) { m_bEnabled = on; }
    void SetCheck(int check = 1) { m_nCheck = check; }
};

class CToolBar;

class CMDIFrameWnd : public CWnd {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // Creates the window from the resource id: title string, menu,
    // accelerators and icon of that id; then OnCreate. 0 when the menu is
    // missing or OnCreate returned -1 (the window is gone again).
    platform::BOOL LoadFrame(platform::UINT resourceId);
    platform::BOOL DestroyWindow() override;

    // Shown but not minimised, the frame is framed and in its place when this
    // returns: it waits (ticks dropped) until the window system shows it.
    void ShowWindow(int showCommand);
    void UpdateWindow();
    bool IsWindowVisible() const;
    bool IsZoomed() const;
    // Invalidates the MDI client area (and its background).
    void InvalidateClient();
    platform::SIZE GetWindowSize() const;

    // Shows the menu (null removes it). The frame keeps no copy: the menu
    // must live while installed, and SetMenu again shows changes.
    void SetMenu(CMenu* menu);
    CMenu* GetMenu() const { return m_pMenu; }
    // Shows the popup menu at the screen point; its command goes to the frame.
    void TrackPopupMenu(CMenu* popup, platform::POINT screenPoint);

    // The normal rectangle is the window's frame, title bar and borders
    // included; set, it is brought wholly within the work area of the
    // monitor that holds most of it (the primary one when none does).
    platform::BOOL GetWindowPlacement(platform::WINDOWPLACEMENT* placement) const;
    platform::BOOL SetWindowPlacement(const platform::WINDOWPLACEMENT* placement);

    // The status bar: shown or hidden, and its prompt.
    void ShowStatusBar(bool show);
    bool IsStatusBarVisible() const;
    void SetMessageText(const char* text);

    // The idle pass: every button of the frame's bars and the menu bar's
    // greying are brought up to date through OnUpdateCmdUI.
    void UpdateCommandUI();
    // Lays out the bars and the client again.
    void RecalcLayout();

    // The window menu's arrangements of the MDI children (CMDIChildWnd::Cascade).
    void MDICascade();
    void MDITile();
    void MDIIconArrange();

protected:
    // WM_CREATE: 0 goes on, -1 makes creation fail.
    virtual int OnCreate();
    // The background of the MDI client area, drawn into dc (a 32-bit section
    // of the client's size); 0 lets the frame fill it with the workspace colour.
    virtual platform::BOOL OnEraseMDIClient(platform::CDC& dc);
    // A right click on the MDI client area, at a screen point.
    virtual void OnMDIClientRButtonDown(platform::POINT screenPoint);
    // Whether a command is enabled or checked; the default enables it.
    virtual void OnUpdateCmdUI(CCmdUI* ui);
    // The frame's own commands: the window menu's cascade (57649), tile
    // (57650) and arrange icons (57651).
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    struct Impl;
    friend struct Impl;
    friend struct FrameAccess;
    Impl* m_pImpl = nullptr;
    CMenu* m_pMenu = nullptr;
};
