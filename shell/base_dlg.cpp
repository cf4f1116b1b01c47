/*
 * Runs the game's dialogs in two ways, chosen by the window-table row. Setup either creates a
 * modeless window at once or stores what a later modal run needs, so m_nRow must be set before it
 * is called. Showing places the window, and hiding or destroying it saves the placement through
 * the window manager.
 */
#include "shell/base_dlg.h"

#include "game/game.h"
#include "platform/geometry.h"
#include "platform/win_app.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CBaseDlg, CObject)

CBaseDlg::CBaseDlg() : m_pGame(GetGame()) {}

CBaseDlg::~CBaseDlg()
{
    m_nRow = -1;  // being deleted: the window's end releases no slot
    if (GetSafeHwnd()) CWnd::DestroyWindow();
    if (m_pLayout && m_pLayout->Owned) delete m_pLayout;
}

// Testing for a positive row first keeps the -1 set by the destructor, and 0 for no row, away from
// the table lookup.
bool CBaseDlg::IsModelessRow() const { return m_nRow > 0 && WindowKindOf(m_nRow) == WND_KIND_MODELESS_DIALOG; }

void CBaseDlg::Setup(UINT templateId, CWndLayout* layout)
{
    if (layout) {
        m_pLayout = layout;
    } else {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    // This branch returns before the layout's caption is taken, so OnInitDialog sets a title for a
    // modeless dialog only if m_pszCaption was filled in otherwise.
    if (IsModelessRow()) {
        Create(templateId, AfxGetMainWnd());
        return;
    }
    m_pParentWnd = AfxGetMainWnd();
    m_nTemplateId = templateId;
    m_nIDHelp = templateId;
    if (m_pLayout->Caption) m_pszCaption = m_pLayout->Caption;
}

void CBaseDlg::InitContents() {}

int CBaseDlg::Refresh(unsigned) { return 1; }

BOOL CBaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pszCaption) SetWindowText(m_pszCaption);
    InitContents();
    return 1;
}

void CBaseDlg::OnOK()
{
    // CDialog::OnOK ends a modal run, which a modeless dialog doesn't have; its window has to be
    // destroyed instead.
    if (IsModelessRow()) {
        DestroyWindow();
        return;
    }
    CDialog::OnOK();
}

void CBaseDlg::OnCancel()
{
    if (IsModelessRow()) {
        DestroyWindow();
        return;
    }
    CDialog::OnCancel();
}

void CBaseDlg::OnClose()
{
    CDialog::OnClose();
    if (IsModelessRow()) DestroyWindow();
}

void CBaseDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    CWindowManager* manager = Manager();
    if (!show) {
        if (manager) manager->SavePlacement(this, m_nRow);
        return;
    }
    RECT rect;
    GetWindowRect(&rect);
    if (IsModelessRow()) {
        m_pLayout->Placement = 2;
        m_pLayout->PlaceWindow(rect);
        SetWindowPos(rect.left, rect.top);
    }
    // This comes after the centring so that a remembered position wins over the default one.
    if (m_nRow > 0 && manager) manager->RestorePlacement(this, m_nRow, rect.right - rect.left, rect.bottom - rect.top);
    LayCornerPopupsBeside(this);
}

void CBaseDlg::OnNcDestroy()
{
    CWindowManager* manager = Manager();
    if (manager) manager->SavePlacement(this, m_nRow);
    // The kind and the row are read before the base call, and ReleaseSlot comes last because it
    // deletes this object; no member may be used after it.
    const bool release = IsModelessRow();
    const int row = m_nRow;
    CDialog::OnNcDestroy();
    if (release && manager) manager->ReleaseSlot(row);
}
