/*
 * Gives the MDI children their window, state and edge snapping. CreateFromLayout takes the
 * position from the window manager by m_nRow, the size from m_pSizer and the caption from the
 * string table by m_nResourceId, so these have to be set before it runs. Snapping takes two steps:
 * OnSysCommand gathers the edges when a move begins, and OnMoving then corrects each rectangle
 * proposed during the drag.
 */
#include "shell/base_child_wnd.h"

#include <vector>

#include "base/edge_snap.h"
#include "base/wnd_sizer.h"
#include "game/game.h"
#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/string_table.h"
#include "platform/win_app.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CBaseChildWnd, CObject)

CBaseChildWnd::CBaseChildWnd() : m_pGame(GetGame()), m_pSizer(new CWndSizer(1)) {}

CBaseChildWnd::~CBaseChildWnd()
{
    if (GetSafeHwnd()) CWnd::DestroyWindow();
    delete m_pSizer;
    if (m_pLayout && m_pLayout->Owned) delete m_pLayout;
}

int CBaseChildWnd::CreateFromLayout(CWndLayout* layout)
{
    // Null or the layout already held keeps the current one; without the comparison an owned
    // layout would be deleted and then used again.
    if (layout && layout != m_pLayout) {
        if (m_pLayout && m_pLayout->Owned) delete m_pLayout;
        m_pLayout = layout;
    }
    if (!m_pLayout) {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    // A negative outer width ends the call before a window is made, with the layout already taken
    // over.
    if (!frame || m_pSizer->m_nOuterWidth < 0) return 0;
    const char* caption = FindString(static_cast<unsigned>(m_nResourceId));
    CWindowManager* manager = m_pGame ? m_pGame->m_pWindowManager : nullptr;
    const POINT at = manager ? manager->DefaultChildPosition(m_nRow) : POINT{0, 0};
    const RECT rect{at.x, at.y, at.x + m_pSizer->m_nOuterWidth, at.y + m_pSizer->m_nOuterHeight};
    const DWORD style = m_pLayout->Style | WS_CHILD | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    if (!Create(caption ? caption : "", style, rect, frame)) return 0;
    m_nState = 1;
    Refresh();
    if (m_pLayout->Style & WS_VISIBLE) {
        ShowWindow(SW_SHOW);
        MDIActivate();
    }
    return 1;
}

int CBaseChildWnd::RestoreAndActivate()
{
    MDIRestore();
    MDIActivate();
    m_nState = 1;
    return 1;
}

int CBaseChildWnd::Refresh() { return 1; }

void CBaseChildWnd::SetPartySlot(int) {}

void CBaseChildWnd::SetCharacter(int) {}

void CBaseChildWnd::OnSize(UINT type, int cx, int cy)
{
    CMDIChildWnd::OnSize(type, cx, cy);
    // Only minimising is noted here; OnQueryOpen and RestoreAndActivate set the state back to 1.
    if (type == SIZE_MINIMIZED) m_nState = 2;
}

BOOL CBaseChildWnd::OnQueryOpen()
{
    m_nState = 1;
    return CMDIChildWnd::OnQueryOpen();
}

void CBaseChildWnd::OnSysCommand(UINT id, LPARAM lParam)
{
    // Windows uses the low four bits of a system command itself, so a drag by the caption arrives
    // as 0xF012 and has to be masked to match SC_MOVE, 0xF010.
    if ((id & 0xFFF0) == SC_MOVE) {
        CGame* game = GetGame();
        auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        std::vector<RECT> others;
        if (game && game->m_pWindowManager) others = game->m_pWindowManager->GetChildWindowRects(this);
        RECT dragged;
        GetWindowRect(&dragged);
        BeginEdgeSnap(CMDIChildWnd::GetClientAreaRect(frame), others, dragged, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    }
    // The base call runs the move itself, so the snap data must be ready before it.
    CMDIChildWnd::OnSysCommand(id, lParam);
}

void CBaseChildWnd::OnMoving(RECT* rect)
{
    POINT cursor;
    GetCursorPos(&cursor);
    SnapMovingRect(*rect, cursor);
}

void CBaseChildWnd::PostNcDestroy()
{
    // The object isn't deleted with its window, so CreateFromLayout can open it again.
    if ((WindowTable[m_nRow].kind & WND_KIND_MASK) == WND_KIND_CHILD) m_nState = 0;
}
