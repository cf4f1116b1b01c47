// CMDIChildWnd: a window inside the main frame's MDI client area, with a
// caption, a close box and a minimise box, whose client area the program
// paints. Minimised, it shrinks to its caption at the bottom of the client
// area; a double click on the caption restores it. A placement may show it
// maximised: it then covers the whole client area until it is restored, and
// a minimised window that was maximised comes back maximised. Dragging it by its
// caption reports the start (OnSysCommand SC_MOVE) and every step
// (OnMoving, which may change the rectangle).
#pragma once

#include <vector>

#include "platform/dc.h"
#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/win_types.h"
#include "platform/wnd.h"

namespace platform {

enum : UINT { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
// The mouse buttons held, in the flags of a mouse move.
enum : UINT { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002 };

// The cursor in screen coordinates, as the last mouse event saw it.
void GetCursorPos(POINT* point);

}  // namespace platform

class CMDIChildWnd : public CWnd {
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // Creates the window, hidden, at the rectangle (the whole window, in
    // client coordinates of the MDI client area) of the frame.
    platform::BOOL Create(const char* caption, platform::DWORD style, const platform::RECT& rect, CMDIFrameWnd* frame);

    // Restores a minimised or maximised window; activates (brings to the
    // top) a window.
    void MDIRestore();
    void MDIActivate();
    void MDIMinimize();
    bool IsIconic() const { return m_bIconic; }
    bool IsZoomed() const { return m_bZoomed; }

    // The placement in client coordinates of the MDI client area; flags
    // WPF_RESTORETOMAXIMIZED while the window is maximised, or minimised
    // from maximised. Setting it moves the window (its size stays) to the
    // given corner, kept so that the window lies wholly within the area.
    platform::BOOL GetWindowPlacement(platform::WINDOWPLACEMENT* placement) const;
    platform::BOOL SetWindowPlacement(const platform::WINDOWPLACEMENT* placement);

    // The frame's MDI children with windows, topmost first.
    static std::vector<CMDIChildWnd*> GetChildren(CMDIFrameWnd* frame);
    // The MDI client area's rectangle in screen coordinates.
    static platform::RECT GetClientAreaRect(CMDIFrameWnd* frame);
    // The window menu's arrangements (CMDIFrameWnd::MDICascade, ...).
    // Cascade: the shown windows step down and right from the top left,
    // bottom first, each one caption lower than the one below it; Tile: they
    // lie side by side in rows, the topmost at the top left. Both line up the
    // minimised windows first. ArrangeIcons returns the height their rows
    // take at the bottom of the client area.
    static void Cascade(CMDIFrameWnd* frame);
    static void Tile(CMDIFrameWnd* frame);
    static int ArrangeIcons(CMDIFrameWnd* frame);

    virtual void OnPaint(platform::CDC& dc);
    // WM_SIZE: SIZE_MINIMIZED, SIZE_MAXIMIZED or SIZE_RESTORED with the
    // client size.
    virtual void OnSize(platform::UINT type, int cx, int cy);
    // WM_QUERYOPEN: a minimised window is to be restored; 0 keeps it minimised.
    virtual platform::BOOL OnQueryOpen();
    // WM_SYSCOMMAND: SC_MOVE (with the cursor, screen coordinates, in lParam),
    // SC_MINIMIZE, SC_CLOSE.
    virtual void OnSysCommand(platform::UINT id, platform::LPARAM lParam);
    // WM_MOVING: the window's proposed rectangle in screen coordinates.
    virtual void OnMoving(platform::RECT* rect);
    // Mouse buttons in the client area, client coordinates.
    virtual void OnLButtonDown(platform::POINT point);
    virtual void OnLButtonDblClk(platform::POINT point);
    virtual void OnLButtonUp(platform::POINT point);
    virtual void OnRButtonDown(platform::POINT point);
    // WM_MOUSEMOVE: the cursor moved over the client area, or, while a button
    // is held or the window holds the capture (CWnd::SetCapture), left it:
    // client coordinates (outside the client area then), and the buttons
    // held (MK_LBUTTON, MK_RBUTTON).
    virtual void OnMouseMove(platform::UINT flags, platform::POINT point);

private:
    class Client;
    class Hooks;
    void Minimize();
    void Maximize();
    // Gives the window its normal client size again after maximising.
    void LeaveZoom();
    void Restore();
    // Shows the window at its normal rectangle and size.
    void ShowNormal();
    // Moves a window that is not minimised to a new normal place (restoring
    // it first when it is maximised).
    void MoveNormal(int left, int top);

    static constexpr int kIconWidth = 160;  // a minimised window's width

    Hooks* m_pHooks;
    CMDIFrameWnd* m_pFrame = nullptr;
    platform::RECT m_rcNormal{0, 0, 0, 0};
    bool m_bIconic = false;
    bool m_bZoomed = false;
    bool m_bRestoreMaximized = false;  // minimised from maximised
    platform::SIZE m_szNormalClient{0, 0};
};

namespace platform {

inline LPARAM MAKELPARAM(int low, int high)
{
    return static_cast<LPARAM>((static_cast<unsigned>(low) & 0xFFFF) | ((static_cast<unsigned>(high) & 0xFFFF) << 16));
}
inline int GET_X_LPARAM(LPARAM value) { return static_cast<short>(value & 0xFFFF); }
inline int GET_Y_LPARAM(LPARAM value) { return static_cast<short>((value >> 16) & 0xFFFF); }

}  // namespace platform
