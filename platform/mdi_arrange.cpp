// The window menu's arrangements of the MDI children: cascade, tile and the
// row of minimised windows along the bottom of the client area. Children
// keep their sizes (none of the game's windows can be resized); a maximised
// child is restored first.
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/internal/widget_internal.h"
#include "platform/mdi_child.h"
#include "platform/system_metrics.h"

using namespace platform;

namespace {

// The frame's children with windows that are shown, bottom first.
std::vector<CMDIChildWnd*> ShownChildrenBottomFirst(CMDIFrameWnd* frame)
{
    std::vector<CMDIChildWnd*> children = CMDIChildWnd::GetChildren(frame);
    std::reverse(children.begin(), children.end());
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](CMDIChildWnd* child) { return !child->IsWindowVisible(); }),
                   children.end());
    return children;
}

}  // namespace

void CMDIChildWnd::MoveNormal(int left, int top)
{
    QWidget* window = detail::QtWidget(Widget());
    if (!window) return;
    if (m_bZoomed) {
        ShowNormal();
        RECT client;
        GetClientRect(&client);
        OnSize(SIZE_RESTORED, client.right, client.bottom);
    }
    window->move(left, top);
    m_rcNormal = RECT{left, top, left + window->width(), top + window->height()};
}

int CMDIChildWnd::ArrangeIcons(CMDIFrameWnd* frame)
{
    int rows = 0;
    int slot = 0;
    int height = 0;
    for (CMDIChildWnd* child : ShownChildrenBottomFirst(frame)) {
        if (!child->m_bIconic) continue;
        QWidget* window = detail::QtWidget(child->Widget());
        const QWidget* area = window->parentWidget();
        const int perRow = std::max(1, area->width() / kIconWidth);
        rows = slot / perRow + 1;
        height = window->height();
        window->move(slot % perRow * kIconWidth, area->height() - rows * window->height());
        ++slot;
    }
    return rows * height;
}

void CMDIChildWnd::Cascade(CMDIFrameWnd* frame)
{
    const int iconRows = ArrangeIcons(frame);
    const int step = GetSystemMetrics(SM_CYCAPTION) + 3;
    int offset = 0;
    for (CMDIChildWnd* child : ShownChildrenBottomFirst(frame)) {
        if (child->m_bIconic) continue;
        child->MoveNormal(offset, offset);  // a maximised window takes its own size again
        const QWidget* window = detail::QtWidget(child->Widget());
        const QWidget* area = window->parentWidget();
        // Back to the corner when the next window would leave the area.
        if (offset > 0 && (offset + window->width() > area->width() ||
                           offset + window->height() > area->height() - iconRows))
            offset = 0;
        child->MoveNormal(offset, offset);
        child->MDIActivate();
        offset += step;
    }
}

void CMDIChildWnd::Tile(CMDIFrameWnd* frame)
{
    const int iconRows = ArrangeIcons(frame);
    std::vector<CMDIChildWnd*> children = ShownChildrenBottomFirst(frame);
    std::reverse(children.begin(), children.end());  // the active window takes the top left
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (CMDIChildWnd* child : children) {
        if (child->m_bIconic) continue;
        child->MoveNormal(0, 0);  // a maximised window takes its own size again
        const QWidget* window = detail::QtWidget(child->Widget());
        const QWidget* area = window->parentWidget();
        if (x > 0 && x + window->width() > area->width()) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        // A row below the area's end stays inside it, over the one above.
        const int top = std::max(0, std::min(y, area->height() - iconRows - window->height()));
        child->MoveNormal(x, top);
        x += window->width();
        rowHeight = std::max(rowHeight, window->height());
    }
}

void CMDIFrameWnd::MDICascade() { CMDIChildWnd::Cascade(this); }

void CMDIFrameWnd::MDITile() { CMDIChildWnd::Tile(this); }

void CMDIFrameWnd::MDIIconArrange() { CMDIChildWnd::ArrangeIcons(this); }
