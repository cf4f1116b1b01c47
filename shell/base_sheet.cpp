/*
 * Builds property sheets sized around their tab control, with one close button beneath it. Setup
 * comes first, because the button's text, the close command and the cleanup all go by m_nRow.
 * CreateAsChild and DoModal then create the window and share SizeToTabs, which ends by adding the
 * button. A modal sheet closes by ending its own loop, any other through the window manager.
 */
#include "shell/base_sheet.h"

#include "game/game.h"
#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/string_table.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/dialog_units.h"
#include "shell/sheet_frame_wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CBaseSheet, CObject)

CBaseSheet::CBaseSheet() : CPropertySheet(0xE000, nullptr, 0), m_pGame(GetGame()), m_strFontFace(kWindowFontFace)
{
    // The size is given in tenths of a point, so 12 points are passed as 120.
    m_font.CreatePointFont(m_nFontPoints * 10, m_strFontFace);
    SetTabFontHeight(m_font.PixelHeight());
}

CBaseSheet::~CBaseSheet()
{
    m_nRow = -1;  // being deleted: the window's end neither deletes nor releases
    if (GetSafeHwnd()) CWnd::DestroyWindow();
}

int CBaseSheet::Setup(CWndLayout* layout, int row, int startPage)
{
    if (layout) {
        if (layout->Id != 0) {
            m_strTitle.LoadString(static_cast<unsigned>(layout->Id));
        } else if (layout->Caption) {
            // A layout with neither an Id nor a Caption leaves the title as it was, as does a null
            // layout.
            m_strTitle = layout->Caption;
        }
    }
    m_nRow = row;
    if (WindowKindOf(row) == WND_KIND_MODAL_SHEET) SetTitle(m_strTitle);
    m_nStartPage = startPage;
    // The base class has a start page of the same name, hidden by this class's own, so both are
    // set.
    CPropertySheet::m_nStartPage = static_cast<UINT>(startPage);
    SetActivePage(startPage);
    return 1;
}

int CBaseSheet::CreateAsChild(CWnd* parent)
{
    // The child starts disabled; SizeToTabs enables it before it is shown.
    if (!Create(parent, WS_CHILD | WS_DISABLED)) return 0;
    SizeToTabs();
    ShowWindow(SW_SHOWNA);
    return 1;
}

void CBaseSheet::SizeToTabs()
{
    EnableWindow(1);
    const RECT tab = GetTabControlRect();
    RECT full{0, 0, tab.right - tab.left, tab.bottom - tab.top};
    AdjustTabRect(1, &full);
    int width = full.right - full.left + 14;
    int height = full.bottom - full.top + 14;
    // WS_CAPTION is made of two bits, one of them shared with WS_BORDER, so the whole mask is
    // compared: a border alone must not add a caption's height.
    if ((GetStyle() & WS_CAPTION) == WS_CAPTION) height += GetSystemMetrics(SM_CYCAPTION);
    if (GetStyle() & (WS_DLGFRAME | DS_MODALFRAME)) {
        width += 2 * GetSystemMetrics(SM_CXDLGFRAME);
        height += 2 * GetSystemMetrics(SM_CYDLGFRAME);
    }
    SetSheetSize(width, height);
    AddCloseButton();
}

void CBaseSheet::AddCloseButton()
{
    SIZE button;
    DialogUnitsToPixels(m_strFontFace, m_nFontPoints, 48, 14, &button, true);
    RECT window;
    GetWindowRect(&window);
    // The sheet grows by the button's height and a 7 pixel margin, and the button goes into that
    // strip. With a height of 20 it grows by 27, and the button runs from 27 to 7 pixels above the
    // client bottom.
    SetSheetSize(window.right - window.left, window.bottom - window.top + button.cy + 7);
    RECT client;
    GetClientRect(&client);
    const char* text = m_nRow == WND_TOWN_FACILITY ? "出去" : "關閉";
    const RECT rect{7, client.bottom - 7 - button.cy, 7 + button.cx, client.bottom - 7};
    m_closeButton.Create(text, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, rect, this, ID_SHEET_CLOSE);
    m_closeButton.SetFontHeight(m_font.PixelHeight());
}

int CBaseSheet::Refresh(unsigned) { return 1; }

int CBaseSheet::DoModal()
{
    if (!Create(AfxGetMainWnd(), WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) return -1;
    SizeToTabs();
    return RunModal();
}

BOOL CBaseSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == ID_SHEET_CLOSE) {
        // A modal sheet is running its own loop and must end that; any other is closed by its row.
        // The command counts as handled even without a manager.
        if (WindowKindOf(m_nRow) == WND_KIND_MODAL_SHEET) {
            EndDialog(1);
        } else if (CWindowManager* manager = Manager()) {
            manager->CloseWindow(m_nRow);
        }
        return 1;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

LRESULT CBaseSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The scope is a named local so that it lasts until the base call has returned.
    const CSheetFrameWnd::HandlerScope handler(this);
    return CPropertySheet::WindowProc(message, wParam, lParam);
}

LRESULT CBasePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CSheetFrameWnd::HandlerScope handler(GetParentSheet());
    return CPropertyPage::WindowProc(message, wParam, lParam);
}

void CBaseSheet::OnShowWindow(BOOL show, UINT status)
{
    CPropertySheet::OnShowWindow(show, status);
    if (!show || WindowKindOf(m_nRow) != WND_KIND_MODAL_SHEET) return;
    if (CWindowManager* manager = Manager()) {
        RECT rect;
        GetWindowRect(&rect);
        manager->RestorePlacement(this, m_nRow, rect.right - rect.left, rect.bottom - rect.top);
    }
}

void CBaseSheet::OnNcDestroy()
{
    CWindowManager* manager = Manager();
    if (WindowKindOf(m_nRow) == WND_KIND_MODAL_SHEET) {
        // Saved before the base handles the end of the window. The object is not deleted in this
        // branch, since DoModal may still be running on it.
        if (manager) manager->SavePlacement(this, m_nRow);
        CPropertySheet::OnNcDestroy();
        return;
    }
    // Row and manager are taken before the base call and used after it. The destructor's row of -1
    // matches neither branch below.
    const int row = m_nRow;
    CPropertySheet::OnNcDestroy();
    if (row > 0 && manager && manager->m_windows[row] == this) {
        manager->ReleaseSlot(row);
    } else if (row == 0) {
        delete this;
    }
}
