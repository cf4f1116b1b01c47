/*
 * Creates a popup window at the place its layout gives and, once the window is gone, settles who
 * frees the object. CreateFromLayout needs the sizer's outer size set beforehand; it makes the
 * window, then calls the virtual Refresh. PostNcDestroy goes by m_nRow: a negative row touches
 * nothing, row 0 deletes the object, and a table row frees an owned layout before acting on the
 * row's kind.
 */
#include "shell/base_popup_wnd.h"

#include "base/draw_helpers.h"
#include "base/wait_timer.h"
#include "base/wnd_sizer.h"
#include "game/game.h"
#include "platform/geometry.h"
#include "platform/string_table.h"
#include "platform/wait.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CBasePopupWnd, CObject)

CBasePopupWnd::CBasePopupWnd() : m_pGame(GetGame()), m_pSizer(new CWndSizer) {}

CBasePopupWnd::~CBasePopupWnd()
{
    m_nRow = -1;  // being deleted: the window's end neither deletes nor releases
    // PostNcDestroy runs inside this call and returns at once on the negative row, so the layout
    // is still there for the next line.
    if (GetSafeHwnd()) CWnd::DestroyWindow();
    if (m_pLayout && m_pLayout->Owned) delete m_pLayout;
    delete m_pSizer;
}

int CBasePopupWnd::CreateFromLayout(CWndLayout* layout)
{
    if (layout) m_pLayout = layout;
    if (!m_pLayout) {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    if (m_nCaptionId) m_pLayout->Caption = FindString(static_cast<unsigned>(m_nCaptionId));
    DWORD style = m_pLayout->Style | WS_POPUP | WS_CLIPCHILDREN | WS_BORDER;
    if (m_pLayout->Caption) style |= WS_CAPTION;
    // A default layout made above stays with the object when creation stops here.
    if (m_pSizer->m_nOuterWidth <= 0) return 0;
    RECT rect{0, 0, m_pSizer->m_nOuterWidth, m_pSizer->m_nOuterHeight};
    m_pLayout->PlaceWindow(rect);
    CWnd* owner = m_pLayout->OwnerWindow ? m_pLayout->OwnerWindow : AfxGetMainWnd();
    if (!CreatePopupEx(m_pLayout->Caption, style, rect, owner)) return 0;
    m_nState = 1;
    Refresh();
    if (m_pLayout->Style & WS_VISIBLE) ShowWindow(SW_SHOWNA);
    return 1;
}

int CBasePopupWnd::Refresh() { return 1; }

void CBasePopupWnd::WaitForClick()
{
    if (!m_pLayout || m_pLayout->WaitForClick != 1) return;
    PumpPendingMessages();
    const CWaitTimer wait(0, true, 1);
}

void CBasePopupWnd::DrawIconCell(CDibSurface& target, const CDibSurface& sheet, POINT point, int n)
{
    BlitIconCell(target, sheet, point, n, 8);
}

void CBasePopupWnd::PostNcDestroy()
{
    if (m_nRow < 0) return;
    if (!m_nRow) {
        delete this;
        return;
    }
    const int kind = WindowKindOf(m_nRow);
    if (m_pLayout && m_pLayout->Owned) {
        delete m_pLayout;
        // Cleared because the destructor, which may run next through the transient branch, would
        // delete the layout a second time.
        m_pLayout = nullptr;
    }
    if (kind == WND_KIND_POPUP) {
        CGame* game = GetGame();
        // Released only while the slot still holds this object, so a successor in the same row
        // keeps its slot.
        if (game && game->m_pWindowManager && game->m_pWindowManager->m_windows[m_nRow] == this) {
            game->m_pWindowManager->ReleaseSlot(m_nRow);
        }
    } else if (kind == WND_KIND_POPUP_TRANSIENT) {
        delete this;
    }
}
