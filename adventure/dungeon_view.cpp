// The dungeon view: what the party sees, and the isometric picture of the
// 27 x 27 cells around it in the picture window.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "platform/geometry.h"
#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"

namespace {

// Neighbouring cells lie 24 pixels apart across and 12 down, so the 48 x 96 sprites overlap and
// the order of drawing matters.
constexpr int kCellWidth = 48;
constexpr int kCellHeight = 96;
constexpr int kViewRadius = 13;

// Per facing: first side, second side, forward, forward diagonals.
constexpr int kVisionTable[4][5][2] = {
    {{1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}},
    {{0, 1}, {0, -1}, {1, 0}, {1, 1}, {1, -1}},
    {{-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}},
    {{0, -1}, {0, 1}, {-1, 0}, {-1, -1}, {-1, 1}},
};

// Indexed by m_nPose. Poses 0 to 3 are the walking cycle, which passes through frame 1 twice; pose
// 4 serves for searching, picking locks, disarming and falling.
constexpr int kPoseFrames[5] = {0, 1, 2, 1, 3};

// The cells in front of an object that are drawn again over it.
constexpr int kFrontCells[11][2] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2},
                                    {2, 3}, {3, 2}, {3, 3}, {3, 4}, {4, 3}};
// For the 3 x 3 sprites of movement type 2. The lengths 11 and 29 are repeated in DrawObject and
// must change together with these tables.
constexpr int kLargeFrontCells[29][2] = {
    {-1, 2}, {0, 2}, {1, 2}, {2, -1}, {2, 0}, {2, 1}, {2, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {1, 4},
    {2, 4},  {3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 2}, {5, 3}, {5, 4}, {3, 6}, {6, 3}};

CDibSurface* PictureSurface()
{
    CGame* game = GetGame();
    return game ? game->m_pVisualSurface : nullptr;
}

// The edges are inclusive, hence the minus one: a 624 x 336 surface gives 8 to 615 across and 8 to
// 327 down.
platform::RECT ViewRect(const CDibSurface& surface)
{
    return {8, 8, std::min(surface.Width() - 1, 615), std::min(surface.Height() - 1, 327)};
}

// Frames beyond a set's offset table are not drawn.
int FrameCount(const void* set)
{
    if (!set || BlockSize(set) < 4) return 0;
    uint32_t first;
    std::memcpy(&first, set, sizeof first);
    // The first offset doubles as the size of the offset table, because the frame data starts
    // right behind it: a first offset of 400 means 100 frames. The block size caps a table that
    // claims more than was loaded.
    return static_cast<int>(std::min<size_t>(first, BlockSize(set)) / 4);
}

void DrawFrame(CDibSurface& surface, const void* set, int frame, int x, int y, bool checkered)
{
    // A set that is not loaded counts zero frames, so a null set or a tile of -1 draws nothing.
    if (frame < 0 || frame >= FrameCount(set)) return;
    surface.SetRunLengthSet(set, BlockSize(set), kCellWidth, kCellHeight);
    if (checkered)
        surface.DrawRunLengthSpriteCheckered(frame, x, y);
    else
        surface.DrawRunLengthSprite(frame, x, y);
}

// The see-through zone: the cells between the party and the viewer.
bool InSeeThroughZone(int dx, int dy)
{
    // Two joined rectangles: the offset 3, -4 falls in the first and -4, 1 in the second, while
    // the party's own cell 0, 0 is in neither.
    return (dx > 0 && dx <= 6 && dy > -5 && dy <= 6) || (dx > -5 && dx <= 6 && dy > 0 && dy <= 6);
}

unsigned LargeMonsterStringId(int d, int nation)
{
    static constexpr unsigned kByNation[4] = {IDS_DA_BIG_NATION0, IDS_DA_BIG_NATION1, IDS_DA_BIG_NATION2, IDS_DA_BIG_NATION3};
    // Dungeons 52 to 55 pick by their own number and ignore the nation, so 54 gives entry 2.
    // Dungeon 56, or a nation outside 0 to 3, falls through to the common set.
    const int n = d >= 52 && d <= 55 ? d - 52 : nation;
    return d != 56 && n >= 0 && n <= 3 ? kByNation[n] : IDS_DA_BIG_OTHER;
}

}  // namespace

// One thing to draw over the cells. The index counts within its kind, and the anchor lies 48
// pixels below the top of the tile sprite of the same cell.
struct CDungeon::Object {
    int kind;  // 0 group, 1 box, 2 the party
    int index;
    int cx, cy;
    int x, y;  // anchor
};

void CDungeon::LoadSprites()
{
    // The old sets go first, so an invalid dungeon number leaves the pointers null and the view
    // simply draws no sprites.
    FreeSprites();
    const int d = m_nCurrentDungeon;
    if (d < 0 || d >= kDungeonCount) return;
    const int floor = std::clamp(m_nFloor, 0, kDungeonFloors - 1);
    // The base set depends on the floor as well as the dungeon, so a change of m_nFloor has to be
    // followed by a new call.
    m_pBaseSprites = LoadSpriteSetById(BaseTileSetId(resources::kDungeonTileSetTable[d][floor]));
    const int nation = std::clamp(m_pStates[d]->Nation, 0, 3);
    for (int frame = 0; frame < 3; ++frame)
        m_pOverlaySprites[frame] = LoadSpriteSetById(d >= 52 && d <= 57 ? IDS_DUNO_LAIR_A + frame : IDS_DUNO_00A + 3 * nation + frame);
    bool female = false;
    if (CGame* game = GetGame(); game && game->m_pRoster) {
        const CCharRoster& roster = *game->m_pRoster;
        female = roster.PlayerIndex >= 0 && roster.Record(roster.PlayerIndex).Sex == 1;
    }
    m_pFigureSprites = LoadSpriteSetById(female ? IDS_DANC_W : IDS_DANC_M);
    m_pGroupSprites = LoadSpriteSetById(IDS_DA_MONW);
    // The nation goes in unclamped here, so that a value out of range selects the common set
    // instead of a neighbouring nation's.
    m_pLargeSprites = LoadSpriteSetById(LargeMonsterStringId(d, m_pStates[d]->Nation));
}

void CDungeon::FreeSprites()
{
    for (void** set : {&m_pBaseSprites, &m_pOverlaySprites[0], &m_pOverlaySprites[1], &m_pOverlaySprites[2],
                       &m_pFigureSprites, &m_pGroupSprites, &m_pLargeSprites}) {
        // The pointer is cleared after the release, so a draw between two loads finds no frames
        // rather than freed memory.
        FreeBlock(*set);
        *set = nullptr;
    }
}

// Marks what the party sees from its cell and facing. Rays run forward and, from each forward
// cell, along both diagonals until something blocks sight; with light, entering a room reveals it
// whole.
void CDungeon::MarkVisibleCells()
{
    const bool light = m_nLight > 0 || m_bPermanentLight;
    // Without light nothing seen earlier stays visible. With light the marks pile up and also
    // count as explored.
    if (!light) SetCellFlagsEverywhere(CellVisible, 0);
    const int depth = light ? m_nLightRadius : 3;
    const int marks = light ? CellVisible | CellExplored : CellVisible;
    const auto& vision = kVisionTable[m_nFacing & 3];

    for (int side = 0; side < 2; ++side)
        SetCellFlags(m_nFloor, m_nX + vision[side][0], m_nY + vision[side][1], marks);
    for (int i = 0; i < depth; ++i) {
        const int px = m_nX + i * vision[2][0];
        const int py = m_nY + i * vision[2][1];
        SetCellFlags(m_nFloor, px, py, marks);
        // The blocking cell is marked before the ray stops, so the wall itself can be seen.
        if (TestCellFlags(m_nFloor, px, py, CellBlocksSight)) break;
        for (int diagonal = 3; diagonal < 5; ++diagonal) {
            // The forward and diagonal steps share one depth: at depth 3 the party's own cell
            // sends out rays of two cells, the next cell rays of one, and the third none.
            for (int d = 1; i + d < depth; ++d) {
                const int x = px + d * vision[diagonal][0];
                const int y = py + d * vision[diagonal][1];
                SetCellFlags(m_nFloor, x, y, marks);
                if (TestCellFlags(m_nFloor, x, y, CellBlocksSight)) break;
            }
        }
    }

    if (!light) return;
    if (m_nRoomFloor != m_nFloor) BuildRoomMap(m_nFloor);
    const int room = GetRoomAt(m_nX, m_nY);
    // Room 0 is no room, and the current room has already been revealed, so the scan of the whole
    // floor runs just on entering another one.
    if (room == 0 || room == m_nCurrentRoom) return;
    m_nCurrentRoom = room;
    for (int y = 0; y < kDungeonSide; ++y) {
        for (int x = 0; x < kDungeonSide; ++x) {
            if (m_RoomMap[y * kDungeonSide + x] != room) continue;
            // The ring of neighbours takes in the walls around the room, which do not carry its
            // number.
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    SetCellFlags(m_nFloor, nx, ny, CellVisible | CellExplored);
        }
    }
}

// The base and overlay tiles of a visible cell with their sprite's top-left
// corner at x, y.
void CDungeon::DrawCell(CDibSurface& surface, int cx, int cy, int x, int y) const
{
    if (!TestCellFlags(m_nFloor, cx, cy, CellVisible)) return;
    const bool seeThrough = InSeeThroughZone(cx - m_nX, cy - m_nY);
    const int base = m_Base[m_nFloor][cy * kDungeonSide + cx];
    DrawFrame(surface, m_pBaseSprites, base, x, y, seeThrough && base <= 19);
    const int overlay = m_Overlay[m_nFloor][cy * kDungeonSide + cx];
    if (overlay == kOverlayNothing) return;
    const bool wallLike = overlay >= 64 && overlay <= 87 && m_nCurrentDungeon >= 52 && m_nCurrentDungeon <= 56;
    // The three overlay sets are the steps of one animation, so the same tile number must mean the
    // same thing in each.
    DrawFrame(surface, m_pOverlaySprites[m_nAnimationFrame % 3], overlay, x, y, seeThrough && wallLike);
}

// Paints the cells first, then the objects from back to front, each followed by the walls before
// it. The pose moves on as a side effect, so each drawing of a visible party is also a walking
// step.
void CDungeon::DrawView(int repaint)
{
    CDibSurface* target = PictureSurface();
    if (!m_pState || !target || m_nCommand == CommandRest) return;
    CDibSurface& surface = *target;
    const platform::RECT view = ViewRect(surface);
    surface.m_rcClip = view;
    surface.ClearClipRect();

    // Row by row is back to front here: the cells whose sprites overlap a given one from the front
    // have an equal or higher dx and dy, and so come later.
    for (int dy = -kViewRadius; dy <= kViewRadius; ++dy) {
        for (int dx = -kViewRadius; dx <= kViewRadius; ++dx) {
            const int cx = m_nX + dx;
            const int cy = m_nY + dy;
            // The party's cell lands at 288, 96. One cell further in x goes to 312, 108, and one
            // further in y to 264, 108.
            if (InsideMap(m_nFloor, cx, cy)) DrawCell(surface, cx, cy, 288 + 24 * (dx - dy), 96 + 12 * (dx + dy));
        }
    }

    // Room for each group, each box and the party at once, so add needs no bound check.
    Object objects[kDungeonGroups + kDungeonBoxes + 1];
    int count = 0;
    auto add = [&](int kind, int index, int cx, int cy) {
        const int rx = cx - m_nX;
        const int ry = cy - m_nY;
        objects[count++] = {kind, index, cx, cy, 24 * (rx - ry + 12), 12 * (rx + ry + 12)};
    };
    for (int i = 0; i < kDungeonGroups; ++i) {
        const DungeonGroup& group = m_pState->Groups[i];
        if (group.InUse && group.Floor == m_nFloor) add(0, i, group.X, group.Y);
    }
    for (int i = 0; i < kDungeonBoxes; ++i) {
        const DungeonTreasureBox& box = m_pState->Boxes[i];
        if (box.Present && box.Floor == m_nFloor) add(1, i, box.X, box.Y);
    }
    add(2, 0, m_nX, m_nY);
    // The sort is stable and the party was added last, so it is drawn over a group or box at the
    // same height.
    std::stable_sort(objects, objects + count, [](const Object& a, const Object& b) { return a.y < b.y; });

    // These commands override the pose that DrawObject left from the last drawing.
    if (m_nCommand == CommandSearch || m_nCommand == CommandPickLock || m_nCommand == CommandDisarmTrap)
        m_nPose = 4;
    else if (m_nCommand == CommandStop)
        m_nPose = 1;
    for (int i = 0; i < count; ++i)
        DrawObject(surface, objects[i]);

    // DrawObject narrows the clip to one sprite, so the full view is put back for later drawing.
    surface.m_rcClip = view;
    if (repaint) surface.RepaintOwner();
}

void CDungeon::DrawObject(CDibSurface& surface, const Object& object)
{
    if (!TestCellFlags(m_nFloor, object.cx, object.cy, CellVisible)) return;
    const int x = object.x;
    const int y = object.y;
    int movementType = 0;
    int look = 0;
    if (object.kind == 0) {
        const DungeonGroup& group = m_pState->Groups[object.index];
        movementType = std::clamp(group.MovementType, 0, 2);
        look = group.Frame;
    } else if (object.kind == 1) {
        look = m_pState->Boxes[object.index].Look;
    } else {
        // Four frames per facing: facing 2 in pose 4 gives 3 + 8 = frame 11.
        look = kPoseFrames[std::clamp(m_nPose, 0, 4)] + 4 * (m_nFacing & 3);
    }
    if (look == -1) return;

    // The bound of the anchor and the clip around the sprite.
    platform::RECT clip{x, y - 48, x + 47, y + 47};
    bool inside = x > -40 && x < 616 && y > -40 && y < 328;
    if (movementType == 1) {
        clip = {x, y - 144, x + 47, y + 47};
        // The lower bound grows with the sprite's height, since a tall figure anchored below the
        // picture still reaches into it.
        inside = x > -40 && x < 616 && y > -40 && y < 375;
    } else if (movementType == 2) {
        clip = {x - 48, y - 192, x + 95, y + 95};
        inside = x > -88 && x < 663 && y > -64 && y < 399;
    }
    if (!inside) return;
    const platform::RECT view = ViewRect(surface);
    // The clip also limits the front cells redrawn below. Without it they would paint over objects
    // beside this one that are already finished.
    surface.m_rcClip = {std::max(clip.left, view.left), std::max(clip.top, view.top),
                        std::min(clip.right, view.right), std::min(clip.bottom, view.bottom)};

    if (object.kind == 2) {
        DrawFrame(surface, m_pFigureSprites, look, 288, 96, false);
        // Pose 4 wraps to 1, so the walk resumes once the command no longer holds the pose.
        m_nPose = (m_nPose + 1) % 4;
    } else if (object.kind == 1) {
        // The look of a box is a tile number in the overlay sets, so it animates with them.
        DrawFrame(surface, m_pOverlaySprites[m_nAnimationFrame % 3], look, x, y - 48, false);
    } else if (movementType == 0) {
        DrawFrame(surface, m_pGroupSprites, look, x, y - 48, false);
    } else if (movementType == 1) {
        // Two frames stacked, the upper at look and the lower at look + 1.
        DrawFrame(surface, m_pGroupSprites, look, x, y - 144, false);
        DrawFrame(surface, m_pGroupSprites, look + 1, x, y - 48, false);
    } else {
        // Nine consecutive frames, left to right and top to bottom; look + 4 is the middle one, at
        // x, y - 96.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                DrawFrame(surface, m_pLargeSprites, look + 3 * row + column, x - 48 + 48 * column, y - 192 + 96 * row,
                          false);
    }

    // The walls in front hide what stands behind them.
    const int(*front)[2] = movementType == 2 ? kLargeFrontCells : kFrontCells;
    const int frontCount = movementType == 2 ? 29 : 11;
    for (int i = 0; i < frontCount; ++i) {
        const int dx = front[i][0];
        const int dy = front[i][1];
        const int cx = object.cx + dx;
        const int cy = object.cy + dy;
        // The anchor less 48 is the tile's top, so these cells land exactly where DrawView put
        // them, with the same checkering.
        if (InsideMap(m_nFloor, cx, cy)) DrawCell(surface, cx, cy, x + 24 * (dx - dy), y - 48 + 12 * (dx + dy));
    }
}

// Inverts the isometric projection of DrawView. With the party at the centre, 312, 180 gives 648 /
// 48 = 13 in both terms, its own cell, while 336, 180 gives 14 and 13, the next cell in x. Inside
// the view rectangle neither numerator is negative, so the division rounds down. The result is not
// checked against the map.
platform::POINT CDungeon::ViewPointToCell(platform::POINT point) const
{
    return {(point.x + 2 * point.y - 24) / 48 + m_nX - 13, (2 * point.y - point.x + 600) / 48 + m_nY - 13};
}
