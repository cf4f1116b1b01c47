#include "shell/visual_wnd.h"

#include <cstdint>
#include <cstdlib>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "adventure/ui/travel_figure.h"
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/wnd_sizer.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/cursor.h"
#include "platform/mdi_child.h"
#include "platform/wnd.h"
#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CVisualWnd, CObject)

namespace {

constexpr uint32_t kDissolveMs = 20;
constexpr uint32_t kRouteDissolveMs = 40;
constexpr int kFairyRealm = 16;
constexpr int kTravelEffect = 820;
constexpr int kFairyTravelEffect = 852;
constexpr int kTownPaletteSlot = 0;
constexpr int kMapPaletteSlot = 1;
constexpr unsigned kVisualCaption = 132;

void SelectPalette(int slot)
{
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) graphics->SetCurrentPalette(slot);
}
constexpr POINT kViewCentre{312, 168};
constexpr unsigned kZoneCursors[7] = {0, 106, 107, 108, 109, 110, 111};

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
    // The dungeon's cursor doesn't outlive the window.
    ShowCursorId(0);
    if (CWnd::GetCapture() == this) ReleaseCapture();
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
    DissolveFrame();
}

int CVisualWnd::DissolveFrame()
{
    if (!m_pSurface) return 0;
    CDibSurface frame;
    if (!frame.LoadBitmap(IDS_WI_VMAIN, true)) return 0;
    m_pSurface->DissolveFrom(this, frame, kDissolveMs);
    return 1;
}

void CVisualWnd::ReloadFrame()
{
    if (!m_pSurface) return;
    m_pSurface->TakeCurrentColours();
    m_pSurface->DrawBitmap(IDS_WI_VMAIN, nullptr, false, true);
}

void CVisualWnd::PlayTravelSound()
{
    Screen().StopCdMusic(0);
    const int player = m_pGame && m_pGame->m_pRoster ? m_pGame->m_pRoster->PlayerIndex : -1;
    const bool fairyRealm = player >= 0 && m_pGame->m_pRoster->Record(player).CurrentTown == kFairyRealm;
    Screen().PlayEffect(fairyRealm ? kFairyTravelEffect : kTravelEffect, 0);
}

void CVisualWnd::ShowTravelStart()
{
    if (!m_pSurface) return;
    PlayTravelSound();
    SelectPalette(kTownPaletteSlot);
    DissolveFrame();
    SelectPalette(kMapPaletteSlot);
    ReloadFrame();
    if (m_pGame && m_pGame->m_pWorld && GetSafeHwnd()) {
        CString name;
        m_pGame->m_pWorld->GetWorldName(name);
        SetWindowText(name);
    }
    CDibSurface map;
    if (map.LoadBitmap(IDS_F_MAP0, true)) m_pSurface->DissolveFrom(this, map, kDissolveMs);
    CDibSurface route;
    if (!route.LoadBitmap(IDS_F_MAP2, true)) return;
    CTravelFigure(&route, nullptr).DrawTownMarkers();
    m_pSurface->DissolveTransparentFrom(this, route, kRouteDissolveMs);
}

void CVisualWnd::ShowTravelArrival()
{
    if (!m_pSurface) return;
    PlayTravelSound();
    DissolveFrame();
    SelectPalette(kTownPaletteSlot);
    ReloadFrame();
    CDibSurface town;
    if (town.Create(kWidth, kHeight)) {
        town.CopyFrom(*m_pSurface, nullptr);
        CString caption;
        if (GetSafeHwnd() && caption.LoadString(kVisualCaption)) SetWindowText(caption);
        DissolveTo(town, 1);
    }
    Screen().SetMode(ModeTown);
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

unsigned CVisualWnd::CursorForZone(int zone) { return zone >= 0 && zone <= 6 ? kZoneCursors[zone] : 0; }

void CVisualWnd::ShowCursorId(unsigned id)
{
    if (id == m_nCursor) return;
    m_nCursor = id;
    if (id == 0)
        SetCursor(nullptr);
    else if (id == IDC_WAIT)
        SetCursor(LoadStandardCursor(IDC_WAIT));
    else
        SetCursor(LoadCursor(id));
}

void CVisualWnd::OnMouseMove(UINT flags, POINT point)
{
    CDungeon* dungeon = m_pGame ? m_pGame->m_pDungeon : nullptr;
    const bool inside = point.x >= 0 && point.x < kWidth && point.y >= 0 && point.y < kHeight;
    if (Screen().GetMode() != ModeDungeon || !dungeon || !inside) {
        // Outside the view, or outside the dungeon: the walk stops with the
        // mouse, and every other window shows its usual cursor again.
        if (CWnd::GetCapture() == this) ReleaseCapture();
        if (dungeon && Screen().GetMode() == ModeDungeon) dungeon->m_bWalkWhileHeld = 0;
        ShowCursorId(0);
        return;
    }
    SetCapture();
    if (dungeon->GetCommand() == CommandRest) {
        ShowCursorId(IDC_WAIT);
        return;
    }
    int direction = 0;
    const int zone = ClassifyPoint(point, &direction);
    ShowCursorId(CursorForZone(zone));
    if (zone >= 1 && zone <= 4 && (flags & MK_LBUTTON)) dungeon->SetCommand(CommandWalkNorth + zone - 1);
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
