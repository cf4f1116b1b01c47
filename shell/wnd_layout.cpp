#include "shell/wnd_layout.h"

#include <algorithm>

#include "game/game.h"
#include "game/screen.h"
#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"
#include "platform/wnd.h"
#include "shell/base_popup_wnd.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

const int kMargin = 8;

// The work area of the monitor the main frame stands on; the primary
// monitor's without a frame.
RECT WorkArea()
{
    RECT frame{0, 0, 0, 0};
    if (CWnd* main = AfxGetMainWnd()) main->GetWindowRect(&frame);
    return MonitorFromRect(frame).rcWork;
}

// The full-screen work area: the client of a window maximised on the frame's
// monitor.
RECT ScreenRect()
{
    const RECT work = WorkArea();
    return RECT{work.left, work.top, work.right, work.bottom - GetSystemMetrics(SM_CYCAPTION)};
}

RECT MdiClientRect()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return frame ? CMDIChildWnd::GetClientAreaRect(frame) : WorkArea();
}

// The picture window's rectangle, or the MDI client's while it has no window.
RECT PictureRect()
{
    CGame* game = GetGame();
    CWnd* picture = game && game->m_pWindowManager ? game->m_pWindowManager->m_windows[WND_VISUAL] : nullptr;
    if (picture && picture->GetSafeHwnd()) {
        RECT rect;
        picture->GetWindowRect(&rect);
        return rect;
    }
    return MdiClientRect();
}

// The part of the MDI client that lies on the screen; empty without a frame.
RECT VisibleClientRect()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!frame) return RECT{0, 0, 0, 0};
    const RECT client = CMDIChildWnd::GetClientAreaRect(frame);
    const RECT screen = ScreenRect();
    return RECT{std::max(client.left, screen.left), std::max(client.top, screen.top),
                std::min(client.right, screen.right), std::min(client.bottom, screen.bottom)};
}

// The window the popup is placed for: its owner, or the dialog or sheet the
// player is working in; null when that is the main frame.
CWnd* Opener(CWnd* owner)
{
    CWnd* opener = owner ? owner : CWnd::GetActiveWindow();
    return opener == AfxGetMainWnd() ? nullptr : opener;
}

// Lays the popup beside the opener within the columns of the area: to its
// left, else to its right, where it fits without moving the opener; else,
// when both fit side by side, the popup at one edge of the area and the
// opener moved beside it, on the side that moves the opener least. False
// when the two are wider than the area.
bool PlaceBesideIn(RECT& popup, RECT& opener, const RECT& area)
{
    const int width = popup.right - popup.left;
    const int openerWidth = opener.right - opener.left;
    int x = 0;
    int openerX = opener.left;
    if (opener.left - area.left >= width) {
        x = opener.left - width;
    } else if (area.right - opener.right >= width) {
        x = opener.right;
    } else if (width + openerWidth <= area.right - area.left) {
        const int right = area.left + width;                   // the popup at the left edge
        const int left = area.right - width - openerWidth;     // or at the right edge
        if (right - opener.left <= opener.left - left) {
            x = area.left;
            openerX = right;
        } else {
            x = area.right - width;
            openerX = left;
        }
    } else {
        return false;
    }
    popup.left = x;
    popup.right = x + width;
    opener.left = openerX;
    opener.right = openerX + openerWidth;
    return true;
}

// Lays the popup's rectangle and the window side by side within the
// visible client; the window moves when it must.
void LayBesideWindow(RECT& rect, CWnd* window)
{
    RECT beside;
    window->GetWindowRect(&beside);
    const RECT before = beside;
    PlaceBeside(rect, beside, VisibleClientRect());
    if (beside.left != before.left) window->SetWindowPos(beside.left, beside.top);
}

// Lays the popup's rectangle and its opener's window side by side.
void MoveBesideOpener(RECT& rect, CWnd* owner)
{
    CWnd* opener = Opener(owner);
    if (!opener || !opener->GetSafeHwnd() || !opener->IsWindowVisible()) return;
    LayBesideWindow(rect, opener);
}

// The main frame's tool palette while it shows; empty otherwise.
RECT ShownPaletteRect()
{
    CMainFrame* frame = CMainFrame::Instance();
    RECT rect{0, 0, 0, 0};
    if (frame && frame->m_wndToolPalette.IsWindowVisible()) frame->m_wndToolPalette.GetWindowRect(&rect);
    return rect;
}

}  // namespace

void LayClearOf(RECT& rect, const RECT& obstacle, const RECT& area)
{
    if (!RectsOverlap(rect, obstacle)) return;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const POINT places[] = {{obstacle.right + kMargin, rect.top},
                            {obstacle.left - kMargin - width, rect.top},
                            {rect.left, obstacle.bottom + kMargin},
                            {rect.left, obstacle.top - kMargin - height}};
    for (const POINT& at : places) {
        if (at.x < area.left || at.x + width > area.right || at.y < area.top || at.y + height > area.bottom) continue;
        rect = RECT{at.x, at.y, at.x + width, at.y + height};
        return;
    }
}

bool RectsOverlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void PlaceBeside(RECT& popup, RECT& opener, const RECT& visible)
{
    if (!RectsOverlap(popup, opener)) return;
    if (PlaceBesideIn(popup, opener, visible) || PlaceBesideIn(popup, opener, ScreenRect())) return;
    // Wider than the screen together: each at its own edge, the overlap as
    // small as it can be.
    const RECT screen = ScreenRect();
    const int width = popup.right - popup.left;
    const int openerWidth = opener.right - opener.left;
    popup.left = screen.left;
    popup.right = screen.left + width;
    opener.left = std::max(screen.left, screen.right - openerWidth);
    opener.right = opener.left + openerWidth;
}

void ShiftRectIntoFrame(RECT& rect)
{
    const RECT visible = VisibleClientRect();
    if (visible.right > visible.left && visible.bottom > visible.top) {
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        // The right and bottom edges in first, then the left and top, so that
        // a window larger than the client shows its caption.
        if (rect.right > visible.right) rect.left = visible.right - width;
        if (rect.left < visible.left) rect.left = visible.left;
        if (rect.bottom > visible.bottom) rect.top = visible.bottom - height;
        if (rect.top < visible.top) rect.top = visible.top;
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
    }
    ClampRectToScreen(rect);
}

void CWndLayout::PlaceWindow(RECT& rect) const
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    int x = rect.left;
    int y = rect.top;
    switch (Placement) {
    case 1: {
        const RECT work = WorkArea();
        x = work.left + (work.right - work.left - width) / 2;
        y = work.top + (work.bottom - work.top - height) / 2;
        break;
    }
    case 2: {
        const RECT client = MdiClientRect();
        x = client.left + (client.right - client.left - width) / 2;
        y = client.top + (client.bottom - client.top - height) / 2;
        break;
    }
    case 3: {
        const RECT client = MdiClientRect();
        x = client.left + kMargin;
        y = client.top + kMargin;
        break;
    }
    case 4:
    case 5:
    case 6:
    case 7: {
        const RECT picture = PictureRect();
        x = (Placement == 4 || Placement == 7) ? picture.right - kMargin - width : picture.left + kMargin;
        y = (Placement == 4 || Placement == 6) ? picture.top + caption + kMargin : picture.bottom - kMargin - height;
        break;
    }
    default: break;
    }
    rect = RECT{x, y, x + width, y + height};
    ShiftRectIntoFrame(rect);
    if (Placement == 3) MoveBesideOpener(rect, OwnerWindow);
    if (Placement >= 4 && Placement <= 7) LayClearOf(rect, ShownPaletteRect(), VisibleClientRect());
}

void LayCornerPopupsBeside(CWnd* window)
{
    CGame* game = GetGame();
    if (!window || !window->GetSafeHwnd() || !game || !game->m_pWindowManager) return;
    for (CWnd* slot : game->m_pWindowManager->m_windows) {
        auto* popup = dynamic_cast<CBasePopupWnd*>(slot);
        if (!popup || popup == window || !popup->m_pLayout || popup->m_pLayout->Placement != 3) continue;
        if (!popup->GetSafeHwnd() || !popup->IsWindowVisible()) continue;
        RECT rect;
        popup->GetWindowRect(&rect);
        LayBesideWindow(rect, window);
        popup->SetWindowPos(rect.left, rect.top);
    }
}

void ClampRectToScreen(RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const RECT screen = ScreenRect();
    if (rect.left < screen.left) rect.left = screen.left;
    if (rect.left + width > screen.right) rect.left = screen.right - width;
    if (rect.top < screen.top) rect.top = screen.top;
    if (rect.top + height > screen.bottom) rect.top = screen.bottom - height;
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
}
