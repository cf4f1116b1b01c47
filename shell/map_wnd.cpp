#include "shell/map_wnd.h"

#include "adventure/dungeon.h"
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/wnd_sizer.h"
#include "resources/dungeon_tables.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "resources/data_file_ids.h"
#include "shell/window_manager.h"
#include "shell/window_texts.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CMapWnd, CObject)

namespace {

constexpr int kNoOverlay = 40;
constexpr int kTileBoxClosed = 128;
constexpr int kTileBoxOpened = 129;
constexpr int kTileGroup = 130;
constexpr int kTileParty = 131;
constexpr int kTileTrap = 132;

POINT CellPoint(int x, int y) { return POINT{12 + 4 * x, 12 + 4 * y}; }

}  // namespace

CMapWnd::CMapWnd()
{
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, this);
    m_pTiles = std::make_unique<CDibSurface>();
    m_pTiles->LoadBitmap(IDS_WP_MDICO, true);
}

CMapWnd::~CMapWnd()
{
    DestroyWindow();
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

unsigned CMapWnd::BackgroundOf(int mode)
{
    switch (mode) {
    case ModeTown:
    case ModeOutsideTown:
    case ModeTravelling:
    case ModeTournament:
    case ModeArena: return IDS_WI_MAPC;
    case ModeDungeon: return IDS_WI_MAPC + 1;
    case ModeBattle: return IDS_WI_MAPC + 2;
    default: return 0;
    }
}

int CMapWnd::CellTile(int base, int overlay) { return overlay == kNoOverlay ? base : 128 + overlay; }

CString CMapWnd::FloorText(int floorNumber)
{
    CString text;
    if (floorNumber < 0)
        text.Format("地下 %d層", -floorNumber);
    else
        text.Format("地上 %d層", floorNumber + 1);
    return text;
}

int CMapWnd::FloorIndex(int floorNumber) const
{
    const CDungeon& dungeon = *m_pGame->m_pDungeon;
    // The displayed number of a floor index is the entrance floor less it.
    return dungeon.GetFloorNumberOf(0) - floorNumber;
}

int CMapWnd::Refresh()
{
    if (!GetSafeHwnd() || !m_pSurface) return 0;
    if (!m_pGame) m_pGame = GetGame();
    if (!m_pGame) return 0;
    const int mode = Screen().GetMode();
    const unsigned background = BackgroundOf(mode);
    if (background == 0) return 1;  // the last picture stays
    if (mode != m_nBackgroundMode) {
        m_pBackground = std::make_unique<CDibSurface>();
        m_pBackground->LoadBitmap(background, true);
        m_nBackgroundMode = mode;
    }
    m_pSurface->FillRect(RECT{0, 0, kWidth, kHeight}, 0);
    if (m_pBackground->Width() > 0) m_pSurface->CopyFrom(*m_pBackground, nullptr);
    if (mode == ModeDungeon)
        DrawDungeonMap();
    else if (mode != ModeBattle)
        DrawTownMap();
    // The battle's formations. Not built yet. The battle map shows its
    // background only.
    return 1;
}

void CMapWnd::DrawTownMap()
{
    const CCharRoster& roster = *m_pGame->m_pRoster;
    const int player = roster.PlayerIndex;
    const int town = player >= 0 ? roster.Record(player).CurrentTown : -1;
    if (town < 0 || town > 16) return;
    CDibSurface map;
    // A town without its map file keeps the empty background.
    if (!map.LoadBitmap(IDS_WP_MC00 + static_cast<unsigned>(town), true)) return;
    const POINT at{12, 12};
    m_pSurface->CopyFrom(map, &at);
}

void CMapWnd::DrawDungeonMap()
{
    const CDungeon& dungeon = *m_pGame->m_pDungeon;
    if (dungeon.GetCurrentDungeon() < 0) return;
    const int current = dungeon.GetFloorNumber();
    int floor = FloorIndex(m_nShownFloor);
    if (floor < 0 || floor >= kDungeonFloors || !dungeon.IsFloorMapped(floor)) {
        m_nShownFloor = current;
        floor = dungeon.GetFloor();
    }
    if (m_pTiles->Width() > 0) {
        for (int y = 0; y < kDungeonSide; ++y) {
            for (int x = 0; x < kDungeonSide; ++x) {
                if (!dungeon.TestCellFlags(floor, x, y, CellExplored)) continue;
                m_pSurface->CopyTileFrom(*m_pTiles, CellPoint(x, y),
                                         CellTile(dungeon.GetFloorTile(floor, x, y), dungeon.GetOverlayTile(floor, x, y)));
            }
        }
        auto mark = [&](const DungeonMarker& marker, int tile) {
            if (marker.First != -1 && marker.X >= 0 && marker.X < kDungeonSide && marker.Y >= 0 &&
                marker.Y < kDungeonSide)
                m_pSurface->CopyTileFrom(*m_pTiles, CellPoint(marker.X, marker.Y), tile);
        };
        if (dungeon.IsTreasureRevealed()) {
            for (int i = 0; i < 16; ++i) {
                const DungeonMarker box = dungeon.GetBoxMarker(floor, i);
                mark(box, box.First == 1 ? kTileBoxOpened : kTileBoxClosed);
            }
        }
        if (dungeon.AreGroupsRevealed()) {
            for (int i = 0; i < 32; ++i) mark(dungeon.GetGroupMarker(floor, i), kTileGroup);
        }
        if (dungeon.AreTrapsRevealed()) {
            for (int i = 0; i < 16; ++i) mark(dungeon.GetTrapMarker(floor, i), kTileTrap);
        }
        if (floor == dungeon.GetFloor()) {
            const POINT party = dungeon.GetPositionXY();
            m_pSurface->CopyTileFrom(*m_pTiles, CellPoint(party.x, party.y), kTileParty);
        }
    }
    CDC& dc = PrepareWindowTexts(*m_pSurface);
    if (CWindowManager* manager = m_pGame->m_pWindowManager) dc.SelectObject(&manager->m_fontMedium);
    const CString text = FloorText(m_nShownFloor);
    dc.SetTextColor(RGB(90, 90, 90));
    dc.TextOut(203, 282, text, text.GetLength());
    dc.SetTextColor(m_nShownFloor == current ? PALETTEINDEX(0) : PALETTEINDEX(1));
    dc.TextOut(202, 282, text, text.GetLength());
}

void CMapWnd::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}
