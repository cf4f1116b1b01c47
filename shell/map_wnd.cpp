/*
 * Shows a map of the town, dungeon or battle, depending on the frame's mode. Refresh composes the
 * picture on an off-screen surface and OnPaint merely copies that surface, so a change becomes
 * visible through Refresh followed by Invalidate, as ShowFloor, ClearMap and SetBattleEnemies do
 * it. The shown floor is kept as a displayed floor number, and FloorIndex turns it into the
 * dungeon's own index. For a battle, SetBattleEnemies has to run first: it settles which icon each
 * kind of enemy gets, and DrawBattleMap only looks that up.
 */
#include "shell/map_wnd.h"

#include <algorithm>
#include <iterator>

#include "adventure/dungeon.h"
#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "battle/battle.h"
#include "base/graphics_manager.h"
#include "base/wnd_sizer.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "platform/dc.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/dungeon_tables.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "resources/data_file_ids.h"
#include "shell/window_manager.h"
#include "shell/window_texts.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CMapWnd, CObject)

namespace {

// An overlay value of 40 means that a cell has none. The tiles from 128 on are addressed directly
// by the markers and, through CellTile, by the overlays.
constexpr int kNoOverlay = 40;
constexpr int kTileBoxClosed = 128;
constexpr int kTileBoxOpened = 129;
constexpr int kTileGroup = 130;
constexpr int kTileParty = 131;
constexpr int kTileTrap = 132;

// Cells are four pixels apart and start at (12, 12), so cell (3, 5) lies at (24, 32).
POINT CellPoint(int x, int y) { return POINT{12 + 4 * x, 12 + 4 * y}; }

// The battle map: the formations' cells, the party's side below the enemy's.
const POINT kPartyCells[9] = {{160, 152}, {192, 152}, {224, 152}, {160, 184}, {192, 184},
                              {224, 184}, {160, 216}, {192, 216}, {224, 216}};
// The order runs opposite to the party's: cell 0 is at the right end of the row nearest the party
// and cell 8 at the far left, so the two formations face each other.
const POINT kEnemyCells[9] = {{224, 96}, {192, 96}, {160, 96}, {224, 64}, {192, 64},
                              {160, 64}, {224, 32}, {192, 32}, {160, 32}};
// The height of a name goes by the member's place in the party, so the third member's name is at
// 134 wherever the member stands in the formation.
const int kNameRows[6] = {66, 100, 134, 168, 202, 236};
// Icons 0 to 5 belong to the six party members, so the enemy kind in slot k of m_nEnemyKinds uses
// icon 6 + k.
constexpr int kFirstEnemyIcon = 6;
// A piece of 96 by 96 pixels in the icon bitmap. Drawn from enemy cell 8 at (160, 32), it covers
// the whole block of nine cells, which are 32 pixels apart.
constexpr RECT kBossPicture{0, 64, 96, 160};

// The buttons: command, place and the up, down and disabled bitmaps.
const struct {
    unsigned id;
    RECT rect;
    unsigned bitmaps[3];
} kButtons[] = {
    {CMapWnd::kFloorUp, {6, 278, 54, 298}, {321, 322, 323}},
    {CMapWnd::kFloorDown, {58, 278, 106, 298}, {324, 325, 326}},
    {CMapWnd::kClearMap, {118, 278, 166, 298}, {327, 328, 329}},
};

}  // namespace

CMapWnd::CMapWnd()
{
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
    // Without a graphics manager there is no surface, which is why CreateFromLayout, Refresh and
    // OnPaint test for it.
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, this);
    m_pTiles = std::make_unique<CDibSurface>();
    m_pTiles->LoadBitmap(IDS_WP_MDICO, true);
    m_pBattleIcons = std::make_unique<CDibSurface>();
    m_pBattleIcons->LoadBitmap(IDS_WP_MBICO, true);
}

CMapWnd::~CMapWnd()
{
    // The window goes first, so that no paint can reach a surface already deleted. The surface
    // then goes back to the manager that created it.
    DestroyWindow();
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

int CMapWnd::CreateFromLayout(CWndLayout* layout)
{
    if (m_pSurface) m_pSurface->TakeCurrentColours();
    if (!CBaseChildWnd::CreateFromLayout(layout)) return 0;
    // The buttons are children of this window and can be created only once the base class has made
    // it.
    for (const auto& b : kButtons) {
        CBitmapButton& button = Button(b.id);
        button.LoadBitmaps(b.bitmaps[0], b.bitmaps[1], 0, b.bitmaps[2]);
        button.Create("", WS_CHILD | WS_VISIBLE, b.rect, this, static_cast<int>(b.id));
    }
    UpdateButtons();
    return 1;
}

// A result of 0 means that the mode has no map of its own; Refresh then leaves the surface
// untouched.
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

// An overlay replaces the base tile instead of being drawn over it: base 5 with overlay 40 gives
// tile 5, with overlay 10 it gives 138.
int CMapWnd::CellTile(int base, int overlay) { return overlay == kNoOverlay ? base : 128 + overlay; }

// Floor number 0 is the first floor above ground, so 0 and 2 read as floors 1 and 3 above, while
// -1 reads as floor 1 below.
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
    // Indexes grow downwards: with an entrance floor numbered 2, number 2 is index 0 and number -1
    // is index 3. The result may lie outside the dungeon, so callers check its range.
    const CDungeon& dungeon = *m_pGame->m_pDungeon;
    // The displayed number of a floor index is the entrance floor less it.
    return dungeon.GetFloorNumberOf(0) - floorNumber;
}

// Returns 0 when there is no window, surface or game, and the callers then skip the repaint.
int CMapWnd::Refresh()
{
    if (!GetSafeHwnd() || !m_pSurface) return 0;
    if (!m_pGame) m_pGame = GetGame();
    if (!m_pGame) return 0;
    const int mode = Screen().GetMode();
    const unsigned background = BackgroundOf(mode);
    if (background == 0) {  // the last picture stays
        UpdateButtons();
        return 1;
    }
    // The background is loaded again only when the mode has changed. One that failed to load has
    // no width, and the plain fill stays behind the map.
    if (mode != m_nBackgroundMode) {
        m_pBackground = std::make_unique<CDibSurface>();
        m_pBackground->LoadBitmap(background, true);
        m_nBackgroundMode = mode;
    }
    m_pSurface->FillRect(RECT{0, 0, kWidth, kHeight}, 0);
    if (m_pBackground->Width() > 0) m_pSurface->CopyFrom(*m_pBackground, nullptr);
    if (mode == ModeDungeon)
        DrawDungeonMap();
    else if (mode == ModeBattle)
        DrawBattleMap();
    else
        DrawTownMap();
    // The buttons come after the drawing, because DrawDungeonMap may move the shown floor back to
    // the party's and the buttons depend on it.
    UpdateButtons();
    return 1;
}

// Monsters of one type share a kind, whatever their ids. Another id below PARTICIPANT_SCENE is its
// own kind, and -1 means nothing to draw.
int CMapWnd::EnemyKindOf(int id) const
{
    if (id >= PARTICIPANT_MONSTER_FIRST && id <= PARTICIPANT_MONSTER_LAST) {
        const CBattle* battle = m_pGame ? m_pGame->m_pBattle : nullptr;
        const MonsterSlot* slot = battle ? battle->Monsters.Slot(id) : nullptr;
        return slot ? slot->TypeId : -1;
    }
    return id >= PARTICIPANT_SCENE ? -1 : id;
}

// Prepares the map for a battle and releases the frozen state, without which DrawBattleMap draws
// no formation.
void CMapWnd::SetBattleEnemies()
{
    if (!m_pGame) m_pGame = GetGame();
    m_bBattleFrozen = 0;
    m_bBoss = 0;
    std::fill(std::begin(m_nEnemyKinds), std::end(m_nEnemyKinds), -1);
    const CBattle* battle = m_pGame ? m_pGame->m_pBattle : nullptr;
    if (battle) {
        for (int cell = 0; cell < 9; ++cell) {
            const int id = battle->Formation[1][cell];
            const int kind = EnemyKindOf(id);
            if (kind < 0) continue;
            const int shadow = battle->GetShadowClass(id);
            // One enemy of these shadow classes is enough to switch the whole enemy side to the
            // single large picture.
            if (shadow == 5 || shadow == 7) m_bBoss = 1;
            int* end = std::end(m_nEnemyKinds);
            // Kinds take slots in the order they are met: 30, 12, 30 fills slot 0 with 30 and slot
            // 1 with 12. Once the slots are used up, a further kind gets none and DrawBattleMap
            // leaves it out.
            if (std::find(std::begin(m_nEnemyKinds), end, kind) != end) continue;
            int* free = std::find(std::begin(m_nEnemyKinds), end, -1);
            if (free != end) *free = kind;
        }
    }
    if (Refresh() && GetSafeHwnd()) {
        Invalidate(false);
        UpdateWindow();
    }
}

void CMapWnd::DrawTownMap()
{
    const CCharRoster& roster = *m_pGame->m_pRoster;
    const int player = roster.PlayerIndex;
    const int town = player >= 0 ? roster.Record(player).CurrentTown : -1;
    // Without a player or a town numbered 0 to 16 the background stays empty.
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
    // A floor that is out of range or not mapped gives way to the one the party is on. The number
    // and the index must change together, since the caption uses one and the tiles the other.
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
        // Markers are drawn over the cells without asking whether the cell is explored, so a
        // revealed box shows up on unexplored ground too. A First of -1 marks an unused entry.
        // Boxes, groups, traps and the party are drawn in that order, and the later one wins on a
        // shared cell.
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
    // The grey copy one pixel to the right serves as a shadow and must be drawn first. The colour
    // of the text above it tells whether the party is on the shown floor.
    dc.SetTextColor(RGB(90, 90, 90));
    dc.TextOut(203, 282, text, text.GetLength());
    dc.SetTextColor(m_nShownFloor == current ? PALETTEINDEX(0) : PALETTEINDEX(1));
    dc.TextOut(202, 282, text, text.GetLength());
}

void CMapWnd::DrawBattleMap()
{
    const CBattle* battle = m_pGame->m_pBattle;
    if (m_bBattleFrozen || !battle) return;
    PartyRecord party{};
    m_pGame->m_pRoster->GetPlayerParty(party);
    // Gives a participant's place in the party, or -1 for anyone else. The test of id keeps an
    // empty cell of -1 from matching an unused party place, which also holds -1.
    auto memberOf = [&](int id) {
        for (int i = 0; i < 6 && id >= 0; ++i)
            if (party.Members[i] == id) return i;
        return -1;
    };
    const bool icons = m_pBattleIcons->Width() > 0;
    for (int cell = 0; cell < 9; ++cell) {
        const int member = memberOf(battle->Formation[0][cell]);
        if (member >= 0 && icons) BlitIconCell(*m_pSurface, *m_pBattleIcons, kPartyCells[cell], member, 8);
    }
    if (m_bBoss) {
        if (icons) m_pSurface->CopyRectTransparentFrom(*m_pBattleIcons, kEnemyCells[8], kBossPicture);
    } else {
        for (int cell = 0; cell < 9 && icons; ++cell) {
            const int kind = EnemyKindOf(battle->Formation[1][cell]);
            if (kind < 0) continue;
            // The slot was settled by SetBattleEnemies, so a kind keeps its icon even when the
            // formation changes during the fight.
            const int* found = std::find(std::begin(m_nEnemyKinds), std::end(m_nEnemyKinds), kind);
            if (found == std::end(m_nEnemyKinds)) continue;
            const int k = static_cast<int>(found - std::begin(m_nEnemyKinds));
            BlitIconCell(*m_pSurface, *m_pBattleIcons, kEnemyCells[cell], kFirstEnemyIcon + k, 8);
        }
    }
    CDC& dc = PrepareWindowTexts(*m_pSurface);
    if (CWindowManager* manager = m_pGame->m_pWindowManager) dc.SelectObject(&manager->m_fontMedium);
    for (int cell = 0; cell < 9; ++cell) {
        const int id = battle->Formation[0][cell];
        const int member = memberOf(id);
        if (member < 0) continue;
        DrawShadowedText(dc, 48, kNameRows[member], m_pGame->m_pRoster->GetName(id));
    }
}

// Answers false without a game or a current dungeon, so the floor buttons are disabled then
// instead of reaching FloorIndex with nothing behind it.
bool CMapWnd::IsMapped(int floorNumber) const
{
    const CDungeon* dungeon = m_pGame ? m_pGame->m_pDungeon : nullptr;
    if (!dungeon || dungeon->GetCurrentDungeon() < 0) return false;
    const int floor = FloorIndex(floorNumber);
    return floor >= 0 && floor < kDungeonFloors && dungeon->IsFloorMapped(floor);
}

void CMapWnd::UpdateButtons()
{
    const bool dungeon = Screen().GetMode() == ModeDungeon;
    for (const auto& b : kButtons) {
        CBitmapButton& button = Button(b.id);
        if (!button.GetSafeHwnd()) continue;
        button.ShowWindow(dungeon ? SW_SHOW : SW_HIDE);
    }
    if (!dungeon) return;
    // Down means a lower floor number: from floor 0 the button asks for -1, and it works only if
    // that floor is mapped.
    if (m_btnDown.GetSafeHwnd()) m_btnDown.EnableWindow(IsMapped(m_nShownFloor - 1) ? 1 : 0);
    if (m_btnUp.GetSafeHwnd()) m_btnUp.EnableWindow(IsMapped(m_nShownFloor + 1) ? 1 : 0);
}

void CMapWnd::ShowFloor(int floorNumber)
{
    m_nShownFloor = floorNumber;
    // A floor that can't be shown brings the map back to the party's own.
    if (!IsMapped(floorNumber) && m_pGame && m_pGame->m_pDungeon) m_nShownFloor = m_pGame->m_pDungeon->GetFloorNumber();
    if (Refresh()) {
        Invalidate(false);
        UpdateWindow();
    }
}

void CMapWnd::ClearMap()
{
    if (!AskYesNo("清除地圖情報")) return;
    CDungeon* dungeon = m_pGame ? m_pGame->m_pDungeon : nullptr;
    if (!dungeon) return;
    // The explored mark is taken from the cells of all floors, not just the one shown, and the
    // view then returns to the party's floor.
    dungeon->SetCellFlagsEverywhere(CellExplored, 0);
    m_nShownFloor = dungeon->GetFloorNumber();
    ShowMessage("刪除地圖資料", "確定");
    if (Refresh()) {
        Invalidate(false);
        UpdateWindow();
    }
}

BOOL CMapWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kFloorDown: ShowFloor(m_nShownFloor - 1); return 1;
    case kFloorUp: ShowFloor(m_nShownFloor + 1); return 1;
    case kClearMap: ClearMap(); return 1;
    default: return CBaseChildWnd::OnCommand(wParam, lParam);
    }
}

void CMapWnd::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}
