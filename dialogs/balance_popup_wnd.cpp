/*
 * Draws the world map popup into an off-screen surface and plays its transitions there. SetMode
 * stores a mode and calls Refresh, which runs the matching animation to its end and returns the
 * mode to idle; OnPaint merely copies the surface to the window. The animations repaint through
 * the Invalidate and UpdateWindow overrides, which do nothing unless the window manager lists this
 * popup.
 */
#include "dialogs/balance_popup_wnd.h"

#include <memory>

#include "adventure/ui/travel_figure.h"
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/wait_timer.h"
#include "base/wnd_sizer.h"
#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CBalancePopupWnd, CBasePopupWnd)

namespace {

constexpr unsigned kFramePicture = 242;
constexpr unsigned kWorldMap = 206;
constexpr unsigned kMapOverlay = 521;
constexpr int kMapPalette = 1;
constexpr int kEdge = 8;
constexpr int kCoarsestBlock = 23;

}  // namespace

CBalancePopupWnd::CBalancePopupWnd()
{
    CGraphicsManager* graphics = CGraphicsManager::Instance();
    if (graphics) {
        graphics->SetCurrentPalette(kMapPalette);
        Surface = graphics->CreateSurface(kWidth, kHeight, this);
    }
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
}

CBalancePopupWnd::~CBalancePopupWnd()
{
    // The surface came from the graphics manager and goes back to it for deletion.
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && Surface) graphics->DeleteSurface(Surface);
}

int CBalancePopupWnd::CreateFromLayout(CWndLayout* layout)
{
    if (layout) m_pLayout = layout;
    if (!m_pLayout) {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    m_pLayout->Caption = "世界地圖";
    m_pLayout->Style = 0;
    m_pLayout->Placement = 3;
    if (Surface) Surface->TakeCurrentColours();
    if (!CBasePopupWnd::CreateFromLayout(m_pLayout)) return 0;
    // This has to follow the window's creation, because Refresh draws nothing without a window
    // handle.
    SetMode(BalanceModeFrame);
    ShowWindow(SW_SHOWNA);
    return 1;
}

void CBalancePopupWnd::SetMode(int mode)
{
    Mode = mode;
    Refresh();
    // The qualified calls skip the IsShown test, so the result is painted even if the manager
    // doesn't list the popup.
    CBasePopupWnd::Invalidate(1);
    CBasePopupWnd::UpdateWindow();
}

bool CBalancePopupWnd::IsShown() const
{
    CWindowManager* manager = Manager();
    return GetSafeHwnd() && manager && manager->GetOpenWindow(WND_BALANCE) == this;
}

void CBalancePopupWnd::Invalidate(bool erase)
{
    if (IsShown()) CBasePopupWnd::Invalidate(erase ? 1 : 0);
}

void CBalancePopupWnd::UpdateWindow()
{
    if (IsShown()) CBasePopupWnd::UpdateWindow();
}

void CBalancePopupWnd::Repaint()
{
    Invalidate(true);
    UpdateWindow();
}

int CBalancePopupWnd::Refresh()
{
    if (!GetSafeHwnd()) return 0;
    if (Surface) {
        switch (Mode) {
        case BalanceModeFrame:
            Surface->LoadBitmap(kFramePicture, true);
            Surface->TakeCurrentColours();
            break;
        case BalanceModeMap: {
            CDibSurface picture;
            picture.LoadBitmap(kWorldMap, true);
            Surface->DissolveFrom(this, picture, 20);
            // The overlay comes second, since its transparent parts let the map already on the
            // surface show through.
            picture.LoadBitmap(kMapOverlay, true);
            Surface->DissolveTransparentFrom(this, picture, 40);
            break;
        }
        case BalanceModeTowns: PlayTowns(); break;
        case BalanceModeClose: {
            CDibSurface picture;
            picture.LoadBitmap(kFramePicture, true);
            Surface->DissolveFrom(this, picture, 20);
            break;
        }
        default: break;
        }
    }
    // Back to idle, so that another Refresh doesn't play the transition again.
    Mode = BalanceModeIdle;
    return 1;
}

void CBalancePopupWnd::PlayTowns()
{
    CDibSurface frame;
    frame.LoadBitmap(kFramePicture, true);
    CDibSurface work;
    if (!work.Create(kWidth, kHeight)) return;
    work.CopyFrom(*Surface, nullptr);
    // The mosaic keeps 8 pixels away from each side: x runs from 8 to 616 and y from 8 to 328.
    const RECT inside{kEdge, kEdge, kWidth - kEdge, kHeight - kEdge};
    // Each step takes its blocks from the sharp picture in work, not from the previous step, so
    // the blur doesn't build up. The frame is then laid over the result.
    auto mosaicStep = [&](int block) {
        Surface->MosaicRectFrom(work, POINT{kEdge, kEdge}, inside, block);
        Surface->CopyTransparentFrom(frame, POINT{0, 0});
        Repaint();
        const CWaitTimer wait(1, false, 0);
    };
    for (int block = 2; block <= kCoarsestBlock; ++block) mosaicStep(block);
    {
        // The towns and emblems are drawn into work while the surface shows blocks of 23, so they
        // emerge as the blocks shrink.
        CTravelFigure figure(&work, nullptr);
        figure.DrawTownMarkers();
        figure.DrawNationEmblems();
    }
    for (int block = kCoarsestBlock - 1; block >= 2; --block) mosaicStep(block);
    // The last step still has blocks of 2; this copy brings the sharp picture.
    Surface->CopyFrom(work, nullptr);
    Repaint();
}

void CBalancePopupWnd::OnPaint(CDC& dc)
{
    if (Surface) Surface->Paint(dc, 0, 0, nullptr);
}
