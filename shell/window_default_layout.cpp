// Where a child window first opens when no saved layout places it: the
// picture window at the left of the client area, beside the column where
// the tool palette first floats (at the client area's top left corner: it
// would cover the picture window's corner, where the battle's prompt opens
// its balloon), the information window
// beside it with the map window below, the party's status cards in rows of
// three under the picture, and the detailed status windows stepping down from
// the picture's right edge. Every window is kept within the client area;
// where one has no room beside the picture, the picture stays in front of it.
#include <algorithm>

#include "base/wnd_sizer.h"
#include "game/screen.h"
#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"
#include "shell/base_child_wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

constexpr int kStatusCardsPerRow = 3;

}  // namespace

SIZE CWindowManager::ChildOuterSize(int row) const
{
    const auto* child = row >= 0 && row < kWindowRowCount ? dynamic_cast<const CBaseChildWnd*>(m_windows[row]) : nullptr;
    if (!child || child->m_pSizer->m_nOuterWidth < 0) return SIZE{0, 0};
    return SIZE{child->m_pSizer->m_nOuterWidth, child->m_pSizer->m_nOuterHeight};
}

POINT CWindowManager::DefaultChildPosition(int row) const
{
    const SIZE picture = ChildOuterSize(WND_VISUAL);
    const SIZE info = ChildOuterSize(WND_INFO);
    const SIZE status = ChildOuterSize(WND_STATUS_FIRST);
    POINT at{0, 0};
    if (row == WND_VISUAL) {
        at = POINT{kPaletteColumn, 0};
    } else if (row == WND_INFO) {
        at = POINT{kPaletteColumn + picture.cx, 0};
    } else if (row == WND_MAP) {
        at = POINT{kPaletteColumn + picture.cx, info.cy};
    } else if (row >= WND_STATUS_FIRST && row < WND_STATUS_FIRST + 6) {
        const int slot = row - WND_STATUS_FIRST;
        at = POINT{kPaletteColumn + slot % kStatusCardsPerRow * status.cx,
                   picture.cy + slot / kStatusCardsPerRow * status.cy};
    } else if (row >= WND_EXSTATUS_FIRST && row < WND_EXSTATUS_FIRST + 6) {
        const int step = (row - WND_EXSTATUS_FIRST) * (GetSystemMetrics(SM_CYCAPTION) + 3);
        at = POINT{kPaletteColumn + picture.cx + step, step};
    }
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    const RECT area = CMDIChildWnd::GetClientAreaRect(frame);
    const SIZE own = ChildOuterSize(row);
    at.x = std::max(0, std::min<int>(at.x, area.right - area.left - own.cx));
    at.y = std::max(0, std::min<int>(at.y, area.bottom - area.top - own.cy));
    return at;
}

void CWindowManager::UncoverPicture()
{
    auto* picture = dynamic_cast<CMDIChildWnd*>(GetOpenWindow(WND_VISUAL));
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!picture || !frame) return;
    RECT scene;
    picture->GetWindowRect(&scene);
    for (CMDIChildWnd* child : CMDIChildWnd::GetChildren(frame)) {
        if (child == picture) return;  // every window above it is clear of it
        RECT over;
        child->GetWindowRect(&over);
        if (!child->IsIconic() && RectsOverlap(over, scene)) {
            picture->MDIActivate();
            return;
        }
    }
}
