/*
 * Fits a mini frame around its sheet, carries its placement from one opening to the next, and
 * holds back a close that would come too early. OnCreate makes the sheet first and then sizes the
 * frame to it. OnShowWindow restores the placement that OnNcDestroy saved under the same m_nRow.
 * OnClose and HandlerScope share m_nHandlers and m_bCloseDeferred: while the count is above zero a
 * close is only noted, and the scope that brings it to zero sends WM_CLOSE again.
 */
#include "shell/sheet_frame_wnd.h"

#include "game/game.h"
#include "platform/geometry.h"
#include "platform/win_app.h"
#include "platform/wnd.h"
#include "shell/base_sheet.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

int CSheetFrameWnd::OnCreate()
{
    if (!m_pSheet || !m_pSheet->CreateAsChild(this)) return -1;
    RECT rect;
    m_pSheet->GetWindowRect(&rect);
    // The sheet's size is taken as the client area wanted, and CalcWindowRect adds the borders and
    // caption. A 300 by 200 sheet so gets a larger frame with 300 by 200 left inside.
    RECT client{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    CalcWindowRect(&client);
    RECT frame;
    GetWindowRect(&frame);
    MoveWindow(frame.left, frame.top, client.right - client.left, client.bottom - client.top, 0);
    m_pSheet->MoveWindow(0, 0, rect.right - rect.left, rect.bottom - rect.top, 0);
    return 0;
}

void CSheetFrameWnd::CenterOnOwner()
{
    RECT frame;
    GetWindowRect(&frame);
    RECT owner{0, 0, 0, 0};
    if (CWnd* main = AfxGetMainWnd()) main->GetWindowRect(&owner);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // An owner from 100 to 740 and a frame 240 wide give 100 + (640 - 240) / 2 = 300. Without a
    // main window the owner is an empty rectangle at 0,0.
    const int left = owner.left + (owner.right - owner.left - width) / 2;
    const int top = owner.top + (owner.bottom - owner.top - height) / 2;
    RECT rect{left, top, left + width, top + height};
    ShiftRectIntoFrame(rect);
    SetWindowPos(rect.left, rect.top);
}

void CSheetFrameWnd::OnSetFocus()
{
    if (m_pSheet && m_pSheet->GetSafeHwnd()) m_pSheet->SetFocus();
}

void CSheetFrameWnd::OnActivate(BOOL active)
{
    CMiniFrameWnd::OnActivate(active);
    if (m_pSheet && m_pSheet->GetSafeHwnd()) m_pSheet->SendMessage(WM_ACTIVATE, active);
}

void CSheetFrameWnd::OnShowWindow(BOOL show, UINT status)
{
    CMiniFrameWnd::OnShowWindow(show, status);
    if (!show) return;
    if (CWindowManager* manager = Manager()) {
        RECT rect;
        GetWindowRect(&rect);
        manager->RestorePlacement(this, m_nRow, rect.right - rect.left, rect.bottom - rect.top);
    }
}

void CSheetFrameWnd::OnNcDestroy()
{
    // This has to come before the base call, which ends in PostNcDestroy and so deletes the frame.
    // The refresh is posted, not sent, so that it runs after the destruction is over.
    if (CWindowManager* manager = Manager()) manager->SavePlacement(this, m_nRow);
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, ID_REFRESH_ALL_WINDOWS);
    CMiniFrameWnd::OnNcDestroy();
}

void CSheetFrameWnd::PostNcDestroy() { delete this; }

void CSheetFrameWnd::OnClose()
{
    if (m_nHandlers > 0) {
        m_bCloseDeferred = 1;
        return;
    }
    CMiniFrameWnd::OnClose();
}

CSheetFrameWnd::HandlerScope::HandlerScope(CWnd* sheet)
{
    // If the parent isn't such a frame, m_hFrame stays null and the destructor does nothing.
    auto* frame = sheet ? dynamic_cast<CSheetFrameWnd*>(sheet->GetParent()) : nullptr;
    if (!frame || !frame->GetSafeHwnd()) return;
    m_hFrame = frame->GetSafeHwnd();
    ++frame->m_nHandlers;
}

CSheetFrameWnd::HandlerScope::~HandlerScope()
{
    // Looked up again by handle: the frame may have been destroyed outright.
    auto* frame = m_hFrame ? dynamic_cast<CSheetFrameWnd*>(CWnd::FromHandle(m_hFrame)) : nullptr;
    // The count drops only when the frame is found. Of two nested scopes the inner one goes from 2
    // to 1 and returns; the outer one reaches 0 and looks at the held close.
    if (!frame || --frame->m_nHandlers > 0 || !frame->m_bCloseDeferred) return;
    // Cleared before sending, so that a scope ending during the close doesn't send it a second
    // time.
    frame->m_bCloseDeferred = 0;
    frame->SendMessage(WM_CLOSE);
}
