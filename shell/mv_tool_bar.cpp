/*
 * Tracks which enabled button the left mouse button holds down, and breaks a tool palette into
 * rows.
 */
#include "shell/mv_tool_bar.h"

#include "platform/geometry.h"
#include "platform/win_types.h"

using namespace platform;

void CMVToolBar::OnLButtonDown(POINT point)
{
    int hit = -1;
    for (int i = 0; i < GetCount(); ++i) {
        RECT rect;
        GetItemRect(i, &rect);
        if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom) {
            hit = i;
            break;
        }
    }
    if (hit >= 0 && !(GetButtonStyle(hit) & (TBBS_SEPARATOR | TBBS_DISABLED))) m_nPressed = hit;
}

void CMVToolBar::OnLButtonUp(POINT) { m_nPressed = -1; }

void CToolPaletteBar::SetColumns(int n)
{
    m_nColumns = n;
    for (int i = 0; i < GetCount(); ++i) {
        const UINT style = GetButtonStyle(i);
        // With n = 3, buttons 2, 5 and 8 end their rows; the others lose a wrap left from an
        // earlier column count. n must not be 0.
        SetButtonStyle(i, (i + 1) % n == 0 ? (style | TBBS_WRAPPED) : (style & ~TBBS_WRAPPED));
    }
    Invalidate();
}
