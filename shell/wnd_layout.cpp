#include "shell/wnd_layout.h"

#include <algorithm>

#include "game/game.h"
#include "platform/mdi_child.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

const int kMargin = 8;

RECT MdiClientRect()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return frame ? CMDIChildWnd::GetClientAreaRect(frame) : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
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
    return RECT{std::max(client.left, 0), std::max(client.top, 0),
                std::min(client.right, GetSystemMetrics(SM_CXFULLSCREEN)),
                std::min(client.bottom, GetSystemMetrics(SM_CYFULLSCREEN))};
}

// The window the popup is placed for: its owner, or the dialog or sheet the
// player is working in; null when that is the main frame.
CWnd* Opener(CWnd* owner)
{
    CWnd* opener = owner ? owner : CWnd::GetActiveWindow();
    return opener == AfxGetMainWnd() ? nullptr : opener;
}

// Moves the rectangle beside the opener's window when it would cover it: to
// its left, else to its right, when it fits there inside the visible client;
// with room on neither side it stays where its placement put it.
void MoveBesideOpener(RECT& rect, CWnd* owner, const RECT& visible)
{
    CWnd* opener = Opener(owner);
    if (!opener || !opener->GetSafeHwnd() || !opener->IsWindowVisible()) return;
    RECT beside;
    opener->GetWindowRect(&beside);
    if (!RectsOverlap(rect, beside)) return;
    const int width = rect.right - rect.left;
    int x = rect.left;
    if (beside.left - visible.left >= width) {
        x = beside.left - width;
    } else if (visible.right - beside.right >= width) {
        x = beside.right;
    }
    rect.left = x;
    rect.right = x + width;
}

}  // namespace

bool RectsOverlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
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
    case 1:
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        break;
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
    default: return;
    }
    rect = RECT{x, y, x + width, y + height};
    if (Placement == 3) MoveBesideOpener(rect, OwnerWindow, VisibleClientRect());
    ShiftRectIntoFrame(rect);
}

void ClampRectToScreen(RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int screenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
    if (rect.left < 0) rect.left = 0;
    if (rect.left + width > screenWidth) rect.left = screenWidth - width;
    if (rect.top < 0) rect.top = 0;
    if (rect.top + height > screenHeight) rect.top = screenHeight - height;
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
}
