/*
 * Puts the same status pages into an MDI child and a popup. Each window class is a thin shell: its
 * base creates the window, and CExStatusPages makes the buttons, redraws, answers commands and
 * paints. The redraw and command calls are handed the window, its layout and its row, since the
 * pages are a second base and not a window themselves.
 */
#include "shell/ex_status_wnd.h"

#include "base/wnd_sizer.h"
#include "platform/mdi_child.h"
#include "platform/window_styles.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CExStatusWnd, CObject)
IMPLEMENT_DYNCREATE(CExStatusPopupWnd, CObject)

CExStatusWnd::CExStatusWnd() : CExStatusPages(m_pGame) { m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1); }

int CExStatusWnd::CreateFromLayout(CWndLayout* layout)
{
    BeforeCreate();
    if (!CBaseChildWnd::CreateFromLayout(layout)) return 0;
    CreateButtons(*this);
    return 1;
}

int CExStatusWnd::Refresh() { return RefreshPages(*this, m_pLayout, m_nRow); }

BOOL CExStatusWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The pages get the command id first; only what they leave goes to the window base.
    if (OnPagesCommand(*this, m_pLayout, m_nRow, LOWORD(wParam))) return 1;
    return CBaseChildWnd::OnCommand(wParam, lParam);
}

void CExStatusWnd::OnPaint(CDC& dc) { PaintPages(dc); }

void CExStatusWnd::OnSize(UINT type, int cx, int cy)
{
    CBaseChildWnd::OnSize(type, cx, cy);
    SetCaptionForSize(*this, m_pLayout, m_nRow, type);
}

// CBasePopupWnd precedes CExStatusPages in the base list, so m_pGame is ready to pass on.
CExStatusPopupWnd::CExStatusPopupWnd() : CExStatusPages(m_pGame)
{
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
}

int CExStatusPopupWnd::CreateFromLayout(CWndLayout* layout)
{
    BeforeCreate();
    if (!CBasePopupWnd::CreateFromLayout(layout)) return 0;
    CreateButtons(*this);
    return 1;
}

int CExStatusPopupWnd::Refresh() { return RefreshPages(*this, m_pLayout, m_nRow); }

BOOL CExStatusPopupWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (OnPagesCommand(*this, m_pLayout, m_nRow, LOWORD(wParam))) return 1;
    return CBasePopupWnd::OnCommand(wParam, lParam);
}

void CExStatusPopupWnd::OnPaint(CDC& dc) { PaintPages(dc); }
