#include "shell/start_popup_wnd.h"

#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "platform/geometry.h"
#include "resources/data_file_ids.h"
#include "shell/wnd_layout.h"

using namespace platform;

CStartPopupWnd::CStartPopupWnd()
{
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, this);
}

CStartPopupWnd::~CStartPopupWnd()
{
    DestroyWindow();
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

int CStartPopupWnd::CreateFromLayout(const CWndLayout* layout)
{
    RECT rect{0, 0, kWidth, kHeight};
    if (layout) layout->PlaceWindow(rect);
    if (!CreatePopup(nullptr, POINT{rect.left, rect.top}, SIZE{kWidth, kHeight})) return 0;
    Refresh();
    return 1;
}

int CStartPopupWnd::Refresh()
{
    if (!m_pSurface) return 0;
    m_pSurface->LoadBitmap(IDS_OP_TITLE, true);
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) {
        graphics->LoadPalette(IDS_OP_TITLE, 5, true);
        graphics->SetCurrentPalette(5);
    }
    return 1;
}

void CStartPopupWnd::Invalidate(bool) { CPopupWnd::Invalidate(); }

void CStartPopupWnd::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}
