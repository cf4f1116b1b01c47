#include "shell/wnd_layout.h"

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

}  // namespace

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
    ClampRectToScreen(rect);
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
