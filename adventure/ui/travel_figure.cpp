/*
 * Draws town markers, emblems and the walking figure straight onto the target surface, then
 * repaints the window if it is open. A journey starts with MoveAlongRoad in MOVE_START, which
 * copies the road into m_Path in the direction of travel; MOVE_WALK then animates one segment per
 * call, and MOVE_ARRIVE replaces the walker with the arrival picture. Between these calls m_pWork
 * holds the piece of map the figure covers, so each new position is drawn only after the old one
 * is restored and the new background saved.
 */
#include "adventure/ui/travel_figure.h"

#include <algorithm>
#include <cstdlib>

#include "adventure/town_manager.h"
#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "base/memory_block.h"
#include "base/repaint_target.h"
#include "base/wait_timer.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

using resources::MapPoint;
using resources::RoadPath;
using resources::RoadPathTable;

IMPLEMENT_DYNAMIC(CTravelFigure, CObject)

namespace {

constexpr unsigned kMarkerSheet = 385;
constexpr char kWalkingSheet[] = "res\\F_CHR.BMH";
constexpr int kCell = 32;
constexpr int kLandEffect = 950;
constexpr int kSeaEffect = 951;
constexpr int kWalkFrameLand = 8;
constexpr uint32_t kDissolveMs = 20;
constexpr uint32_t kPixelWaitMs = 2;

// Ranges of palette indexes that count as sea on the map picture. DrawFigure uses them to choose
// the frames and sound for the pixel under the figure.
bool IsSeaColour(int c)
{
    return (c >= 16 && c <= 31) || (c >= 128 && c <= 135) || (c >= 208 && c <= 245);
}

// The marker sheet has 16 cells of 32 pixels to a row: cell 18 is column 2 of row 1, so left 64
// and top 32.
platform::RECT CellRect(int cell)
{
    const int left = (cell % 16) * kCell;
    const int top = (cell / 16) * kCell;
    return platform::RECT{left, top, left + kCell, top + kCell};
}

}  // namespace

uint32_t IntegerSquareRoot(uint32_t value)
{
    int64_t lo = 0;
    int64_t hi = 0xFFFF;
    // Numbers above hi have squares greater than value, those below lo have smaller ones. When the
    // two cross, hi is the root rounded down: for 10 it ends at 3.
    while (lo <= hi) {
        const int64_t mid = (lo + hi) / 2;
        const uint64_t square = static_cast<uint64_t>(mid) * static_cast<uint64_t>(mid);
        if (square == value) return static_cast<uint32_t>(mid);
        if (value < square)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return static_cast<uint32_t>(hi);
}

CTravelFigure::CTravelFigure(CDibSurface* target, RepaintTarget* window) : m_pWindow(window), m_pTarget(target)
{
    if (CGame* game = GetGame()) m_pTowns = game->m_pTowns;
    m_pMarkers = std::make_unique<CDibSurface>();
    m_pMarkers->LoadBitmap(kMarkerSheet, true);
    m_pWork = std::make_unique<CDibSurface>();
    // SaveMapUnder and RestoreMapUnder use just the first 32 pixels of this strip.
    m_pWork->Create(640, kCell);
    m_pWalkSheet = LoadDib(kWalkingSheet);
}

CTravelFigure::~CTravelFigure()
{
    // The walking sheet is a raw block the figure owns; the target and window are borrowed and not
    // freed.
    if (m_pWalkSheet) FreeBlock(m_pWalkSheet);
}

void CTravelFigure::DrawTownMarkers()
{
    for (int town = 0; town < resources::kMapTowns; ++town) DrawTownMarker(LOOK_PLAIN, town);
}

void CTravelFigure::DrawNationEmblems()
{
    if (!m_pTarget || !m_pTowns) return;
    for (int town = 0; town < resources::kMapTowns; ++town) {
        if (!m_pTowns->HasCastle(town)) continue;
        const int nation = m_pTowns->GetTownNation(town);
        if (nation < 0 || nation > 3) continue;
        // The position comes from the town, the picture from the nation holding it. Town 8 held by
        // nation 3 shows the emblem from x 384 to 512 at position 2.
        const MapPoint at = resources::NationEmblemPositions[town / 4];
        m_pTarget->CopyRectTransparentFrom(*m_pMarkers, platform::POINT{at.x, at.y},
                                           platform::RECT{128 * nation, 32, 128 * nation + 128, 64});
    }
}

void CTravelFigure::DrawTownMarker(int look, int town)
{
    if (!m_pTarget || town < 0 || town >= resources::kMapTowns) return;
    const bool castle = m_pTowns && m_pTowns->HasCastle(town);
    // Towns without a castle use cells 4 to 9, castle towns 10 to 15. A castle of nation 2 is cell
    // 14 when plain and 13 when highlighted. A plain marker with no valid nation falls back to the
    // LOOK_OTHER cell.
    int cell = castle ? 10 : 4;
    if (look == LOOK_OTHER) {
        cell += 1;
    } else if (look == LOOK_HIGHLIGHT) {
        cell += 3;
    } else {
        static constexpr int kPlainByNation[4] = {2, 0, 4, 5};
        const int nation = m_pTowns ? m_pTowns->GetTownNation(town) : -1;
        cell += (nation >= 0 && nation < 4) ? kPlainByNation[nation] : 1;
    }
    const MapPoint at = resources::TownMarkerPositions[town];
    BlitIconCell(*m_pTarget, *m_pMarkers, platform::POINT{at.x, at.y}, cell, 16);
}

void CTravelFigure::BlinkMarkers()
{
    // Only a marker drawn anew is shown again, and only its cell. Most steps
    // draw none, and the window is looked up only when one is drawn.
    int open = -1;
    // Here -1 means not asked yet; the answer is kept for the rest of this call.
    auto windowOpen = [&] {
        if (open < 0) open = WindowIsOpen() ? 1 : 0;
        return open == 1;
    };
    auto draw = [&](int look, int town) {
        DrawTownMarker(look, town);
        if (!windowOpen() || town < 0 || town >= resources::kMapTowns) return;
        const MapPoint at = resources::TownMarkerPositions[town];
        m_pWindow->InvalidateRect(platform::RECT{at.x, at.y, at.x + kCell, at.y + kCell}, false);
    };
    bool drawn = false;
    if (m_nDeparture >= 0) {
        // The counter runs through 41 steps: highlighted from 1 to 20, plain from 21 round to 0.
        m_nDepartureBlink = (m_nDepartureBlink + 1) % 41;
        if (m_nDepartureBlink == 1 || m_nDepartureBlink == 21) {
            draw(m_nDepartureBlink == 1 ? LOOK_HIGHLIGHT : LOOK_PLAIN, m_nDeparture);
            drawn = true;
        }
    }
    if (m_nDestination >= 0) {
        m_nDestinationBlink = (m_nDestinationBlink + 1) % 41;
        const int c = m_nDestinationBlink;
        // Two short flashes a cycle, at steps 1 to 4 and 9 to 12, then plain until the counter
        // comes round to 1 again.
        if (c == 1 || c == 9 || c == 5 || c == 13) {
            draw(c == 1 || c == 9 ? LOOK_HIGHLIGHT : LOOK_PLAIN, m_nDestination);
            drawn = true;
        }
    }
    if (drawn && windowOpen()) m_pWindow->UpdateWindow();
}

int CTravelFigure::MoveAlongRoad(int step, int mode)
{
    if (mode == MOVE_START) {
        // Roads are looked up by their lower and higher town, so one table entry serves both
        // directions. An entry with both towns 0 ends the table.
        const int lower = std::min(m_nDeparture, m_nDestination);
        const int higher = std::max(m_nDeparture, m_nDestination);
        const RoadPath* road = nullptr;
        for (const RoadPath& r : RoadPathTable) {
            if (r.Lower == 0 && r.Higher == 0) break;
            if (r.Lower == lower && r.Higher == higher) road = &r;
        }
        // Cleared before the test, so a failed start does not leave the previous road loaded.
        m_Path = RoadPath{};
        if (!road) return 0;
        m_Path.Lower = road->Lower;
        m_Path.Higher = road->Higher;
        const int n = resources::RoadPathLength(*road);
        const bool forward = m_nDeparture < m_nDestination;
        for (int i = 0; i < n; ++i) {
            // Going from the higher town to the lower reads the points backwards: with five
            // points, the first comes from entry 4. The 16 pixels taken off turn a point on the
            // road into the top left corner of a 32-pixel figure centred on it.
            const int from = forward ? i : n - 1 - i;
            m_Path.Points[i] = MapPoint{road->Points[from].x - 16, road->Points[from].y - 16};
            m_Path.Terrain[i] = road->Terrain[from];
        }
        for (int i = 0; i < resources::kPathPoints; ++i)
            m_Path.Poses[i] = forward ? road->Poses[i] : road->Poses[i] ^ 1;
        m_bForceStepSound = false;
        DrawFigure(0, MOVE_START);
        return 1;
    }
    if (mode == MOVE_WALK) {
        const int n = GetPointCount();
        // Point 0 is where the figure already stands, so walking starts at step 1. With four
        // points, steps 1 and 2 return 1 and step 3 returns 2; a step out of range also returns 2,
        // which ends the walk.
        if (step < 1 || step >= n) return 2;
        Screen().BeginWaitCursor();
        if (m_Path.Poses[step] != m_Path.Poses[step - 1] || m_bForceStepSound) {
            const int effect = m_Path.Terrain[step] == resources::PATH_SEA ? kSeaEffect : kLandEffect;
            Screen().PlayEffect(effect, 0);
            // Recorded so that PlayStepSound does not restart the same sound on the first frame.
            m_nLastEffect = effect;
            m_bForceStepSound = false;
        }
        DrawFigure(step, MOVE_WALK);
        Screen().EndWaitCursor();
        return step + 1 < n ? 1 : 2;
    }
    DrawFigure(step, MOVE_ARRIVE);
    return -1;
}

void CTravelFigure::DrawFigure(int step, int mode)
{
    const int n = GetPointCount();
    if (!m_pTarget || n == 0) return;
    RepaintTarget* window = WindowIsOpen() ? m_pWindow : nullptr;
    if (mode == MOVE_START) {
        const MapPoint at = m_Path.Points[0];
        // The map must be saved before the figure dissolves in, or the copy would contain the
        // figure.
        SaveMapUnder(at);
        Screen().StopEffects();
        Screen().PlayEffect(kLandEffect, 0);
        m_nLastEffect = kLandEffect;
        m_pTarget->DissolveRectTransparentFrom(window, *m_pMarkers, platform::POINT{at.x, at.y},
                                               CellRect(m_Path.Poses[0]), kDissolveMs);
        return;
    }
    if (mode == MOVE_ARRIVE) {
        const MapPoint at = m_Path.Points[n - 1];
        // Removes the walker. This fits because the last frame of the last segment saved the map
        // at exactly this point.
        RestoreMapUnder(at);
        m_pTarget->DissolveRectTransparentFrom(window, *m_pMarkers, platform::POINT{at.x, at.y}, CellRect(0),
                                               kDissolveMs);
        Screen().StopEffects();
        return;
    }
    if (step < 1 || step >= n) return;
    const MapPoint from = m_Path.Points[step - 1];
    const MapPoint to = m_Path.Points[step];
    // Equal points would make a segment of no length: one frame at the end.
    const int frames = std::max(1, GetDistance(from.x, from.y, to.x, to.y));
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // Steps are kept in thousandths of a pixel, with about one frame per pixel of distance. From
    // (0,0) to (30,40) there are 50 frames with steps of 600 and 800, so frame 10 stands at (6,8).
    const int incX = std::abs(dx) * 1000 / frames;
    const int incY = std::abs(dy) * 1000 / frames;
    // 0 is up and right, 1 down and right, 2 down and left, 3 up and left. No movement on an axis
    // counts as right or down.
    const int direction = dx < 0 ? (dy < 0 ? 3 : 2) : (dy < 0 ? 0 : 1);
    const int signX = dx < 0 ? -1 : 1;
    const int signY = dy < 0 ? -1 : 1;
    MapPoint previous = from;
    for (int i = 0; i < frames; ++i) {
        RestoreMapUnder(previous);
        MapPoint at = to;
        // The last frame uses the end point itself, which absorbs the rounding and lets the next
        // segment restore from the right place.
        if (i + 1 < frames) at = MapPoint{from.x + signX * (i * incX / 1000), from.y + signY * (i * incY / 1000)};
        // Read at the figure's centre after the old figure is gone and before the new one is
        // drawn, so the colour is the map's own.
        const bool sea = IsSeaColour(m_pTarget->GetPixel(at.x + 16, at.y + 16));
        PlayStepSound(sea ? kSeaEffect : kLandEffect);
        SaveMapUnder(at);
        // Two alternating frames for each direction, sea in 0 to 7 and land in 8 to 15: on land,
        // direction 2 on an odd step gives 13.
        const int frame = (sea ? 0 : kWalkFrameLand) + 2 * direction + (i & 1);
        if (m_pWalkSheet) m_pTarget->DrawSheetFrame(frame, at.x, at.y, m_pWalkSheet, kCell, kCell, 8);
        if (window) Repaint();
        { const CWaitTimer wait(kPixelWaitMs, false, 0); }
        previous = at;
    }
}

int CTravelFigure::GetPointKind(int i) const
{
    return (i >= 0 && i < resources::kPathPoints) ? m_Path.Terrain[i] : 0;
}

int CTravelFigure::GetPointCount() const { return resources::RoadPathLength(m_Path); }

int CTravelFigure::GetDistance(int x1, int y1, int x2, int y2)
{
    const int64_t dx = x2 - x1;
    const int64_t dy = y2 - y1;
    // The squares are summed in 64 bits, and the root is rounded down: (1,1) away gives 1.
    return static_cast<int>(IntegerSquareRoot(static_cast<uint32_t>(dx * dx + dy * dy)));
}

bool CTravelFigure::WindowIsOpen() const
{
    if (!m_pWindow) return false;
    const CWindowManager* manager = Manager();
    // A repaint target that is not a CWnd, or has no row in the window manager, counts as closed;
    // drawing then goes to the surface alone.
    const auto* wnd = dynamic_cast<const CWnd*>(m_pWindow);
    if (!manager || !wnd) return false;
    const int row = manager->FindRow(wnd);
    return row >= 0 && manager->GetOpenWindow(row) != nullptr;
}

void CTravelFigure::Repaint()
{
    // Does not test for null, so callers check WindowIsOpen first.
    m_pWindow->Invalidate(false);
    m_pWindow->UpdateWindow();
}

void CTravelFigure::SaveMapUnder(MapPoint at)
{
    // There is room for one saved cell, and each save overwrites the last.
    m_pWork->CopyRectFrom(*m_pTarget, platform::POINT{0, 0}, platform::RECT{at.x, at.y, at.x + kCell, at.y + kCell});
}

void CTravelFigure::RestoreMapUnder(MapPoint at)
{
    // The point must be the one last saved, or a piece of map lands in the wrong place.
    m_pTarget->CopyRectFrom(*m_pWork, platform::POINT{at.x, at.y}, platform::RECT{0, 0, kCell, kCell});
}

void CTravelFigure::PlayStepSound(int effect)
{
    // The sound is cut and changed only when the figure crosses between land and sea.
    if (effect == m_nLastEffect) return;
    Screen().StopEffects();
    Screen().PlayEffect(effect, 0);
    m_nLastEffect = effect;
}
