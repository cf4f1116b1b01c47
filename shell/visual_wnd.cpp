#include "shell/visual_wnd.h"

#include <cstdlib>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/wnd_sizer.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CVisualWnd, CObject)

namespace {

constexpr uint32_t kDissolveMs = 20;
constexpr POINT kViewCentre{312, 168};

}  // namespace

CVisualWnd::CVisualWnd()
{
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, this);
    if (m_pGame) {
        m_pGame->m_pVisualWnd = this;
        m_pGame->m_pVisualSurface = m_pSurface;
    }
}

CVisualWnd::~CVisualWnd()
{
    DestroyWindow();
    if (m_pGame && m_pGame->m_pVisualWnd == this) {
        m_pGame->m_pVisualWnd = nullptr;
        m_pGame->m_pVisualSurface = nullptr;
    }
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

int CVisualWnd::CreateFromLayout(CWndLayout* layout)
{
    if (!layout && !m_pLayout) {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    (layout ? layout : m_pLayout)->ArrowCursor = 0;
    if (!CBaseChildWnd::CreateFromLayout(layout)) return 0;
    const int mode = Screen().GetMode();
    if ((mode == ModeOutsideTown || mode == ModeTravelling) && m_pGame && m_pGame->m_pWorld) {
        CString name;
        m_pGame->m_pWorld->GetWorldName(name);
        SetWindowText(name);
    }
    return 1;
}

int CVisualWnd::Refresh()
{
    if (!GetSafeHwnd()) return 0;
    const bool townMode = Screen().GetMode() == ModeTown || m_bTownRefresh;
    m_bTownRefresh = 0;
    if (townMode && m_pGame && m_pGame->m_pTowns && m_pGame->m_pTowns->CurrentFacility != FACILITY_HOUSE)
        m_pGame->m_pTowns->RedrawTownView(0);
    return 1;
}

void CVisualWnd::DissolveTo(CDibSurface& surface, int composeTown)
{
    if (!m_pSurface) return;
    if (composeTown && m_pGame) {
        // The town view is drawn into the window's surface: the given one
        // stands in for it during one town refresh.
        CDibSurface* own = m_pSurface;
        m_pSurface = &surface;
        m_pGame->m_pVisualSurface = &surface;
        m_bTownRefresh = 1;
        if (m_pGame->m_pTowns && m_pGame->m_pTowns->CurrentFacility != FACILITY_HOUSE)
            m_pGame->m_pTowns->RedrawTownView(0);
        m_bTownRefresh = 0;
        m_pSurface = own;
        m_pGame->m_pVisualSurface = own;
    }
    m_pSurface->DissolveFrom(this, surface, kDissolveMs);
}

void CVisualWnd::FadeToFrame()
{
    if (!m_pSurface) return;
    CDibSurface frame;
    if (!frame.LoadBitmap(IDS_WI_VMAIN, true)) return;
    m_pSurface->DissolveFrom(this, frame, kDissolveMs);
}

void CVisualWnd::SaveSnapshot()
{
    if (!m_pSurface) return;
    m_pSnapshot = std::make_unique<CDibSurface>();
    if (!m_pSnapshot->Create(kWidth, kHeight)) {
        m_pSnapshot.reset();
        return;
    }
    m_pSnapshot->CopyFrom(*m_pSurface, nullptr);
}

void CVisualWnd::RestoreSnapshot()
{
    if (!m_pSnapshot || !m_pSurface) return;
    m_pSurface->CopyFrom(*m_pSnapshot, nullptr);
    m_pSnapshot.reset();
    if (GetSafeHwnd()) Invalidate(true);
}

int CVisualWnd::ClassifyPoint(POINT point, int* direction) const
{
    int zone;
    int dir;
    if (point.x >= kViewCentre.x) {
        zone = point.y <= kViewCentre.y ? 1 : 2;
        dir = point.y <= kViewCentre.y ? 0 : 1;
    } else {
        zone = point.y > kViewCentre.y ? 3 : 4;
        dir = point.y > kViewCentre.y ? 2 : 3;
    }
    if (direction) *direction = dir;
    const CDungeon* dungeon = m_pGame ? m_pGame->m_pDungeon : nullptr;
    if (!dungeon) return zone;
    const POINT cell = dungeon->ViewPointToCell(POINT{point.x, point.y + 12});
    const POINT party = dungeon->GetPositionXY();
    const int dx = cell.x - party.x;
    const int dy = cell.y - party.y;
    if (std::abs(dx) > 1 || std::abs(dy) > 1) return zone;
    if (dx == 0 && dy == 0) return 6;
    if ((dx == 0 || dy == 0) && dungeon->TestCellFlags(dungeon->GetFloor(), cell.x, cell.y, CellExaminable)) return 5;
    return 0;
}

int CVisualWnd::CommandForZone(int zone, int direction) const
{
    if (zone >= 1 && zone <= 4) return CommandWalkNorth + zone - 1;
    if (zone == 5) {
        const CDungeon* dungeon = m_pGame ? m_pGame->m_pDungeon : nullptr;
        return dungeon && dungeon->GetFacing() == direction ? CommandSearch : CommandFaceNorth + direction;
    }
    if (zone == 6) return CommandStop;
    return 0;
}

void CVisualWnd::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}

void CVisualWnd::OnLButtonDown(POINT point)
{
    if (Screen().GetMode() != ModeDungeon || !m_pGame || !m_pGame->m_pDungeon) return;
    CDungeon& dungeon = *m_pGame->m_pDungeon;
    int direction = 0;
    const int zone = ClassifyPoint(point, &direction);
    const int command = CommandForZone(zone, direction);
    dungeon.m_bWalkWhileHeld = 1;
    if (command == 0) return;
    dungeon.SetCommand(command);
    dungeon.Step();
}

void CVisualWnd::OnLButtonUp(POINT)
{
    if (Screen().GetMode() == ModeDungeon && m_pGame && m_pGame->m_pDungeon) m_pGame->m_pDungeon->m_bWalkWhileHeld = 0;
}

void CVisualWnd::OnRButtonDown(POINT)
{
    if (m_pGame && m_pGame->m_pDungeon) m_pGame->m_pDungeon->CancelLockPicking();
}
