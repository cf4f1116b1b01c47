// The groups walking the dungeon: their behaviour classes, sight, steps and
// turns, and their sprite frames.
#include <algorithm>
#include <cstdlib>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/random.h"
#include "resources/dungeon_tables.h"

namespace {

// Moves the groups of the current dungeon and picks the sprite frame each one shows. On each call
// of MoveGroups a group gathers speed, and for every 20 points it gets one action: it turns toward
// or away from a party it sees, or wanders, and then steps ahead unless it turned while wandering.
// Directions run 0 to 3 as up, right, down and left, so adding 1 turns right, 3 turns left and 2
// turns about, always masked with 3.
constexpr int kStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// The cell beside a target that a side turn looks at, by the target's direction.
constexpr int kDiagonal[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr int kWalkFrames[4] = {0, 1, 2, 1};
constexpr int kRight = 1;
constexpr int kLeft = 3;

int RandomSide() { return RandomRange(0, 1) == 0 ? kRight : kLeft; }

}  // namespace

int CDungeon::BehaviourClassOf(int kindMask, int boss)
{
    // The tests run from the highest bit down, so the highest known bit decides: 0x18 gives class
    // 3, not 1. Bit 0x01 alone, or no bit, gives class 0.
    if (kindMask & 0x100) return 8;
    if (kindMask & 0x80) return 7;
    if (kindMask & 0x60) return boss ? 6 : 5;
    if (kindMask & 0x10) return 3;
    if (kindMask & 0x08) return 1;
    if (kindMask & 0x04) return 2;
    if (kindMask & 0x02) return 4;
    return 0;
}

int CDungeon::GroupFrame(const DungeonGroup& group)
{
    const int facing = group.Facing & 3;
    const int step = kWalkFrames[group.WalkStep & 3];
    switch (group.MovementType) {
    // Each facing has three walking frames here, and the result is doubled. Class 2 starts at 0,
    // so class 2 with facing 1 and step 2 gives (2 + 1 * 3) * 2 = 10.
    case 1: return (step + (facing + 4 * group.BehaviourClass - 8) * 3) * 2;
    // The walking step plays no part in this type; class 6 with facing 3 gives 3 * 9 = 27.
    case 2: return (facing + 4 * group.BehaviourClass - 24) * 9;
    default: return (facing + 4 * group.BehaviourClass) * 3 + step;
    }
}

// Class 3 passes closed doors: it is stopped only by what is solid.
bool CDungeon::CellFreeFor(int behaviourClass, int floor, int x, int y) const
{
    if (!InsideMap(floor, x, y)) return false;
    return !TestCellFlags(floor, x, y, behaviourClass == 3 ? CellSolid : CellBlocksMovement);
}

bool CDungeon::CanStep(int i, int turn, int diagonal) const
{
    const DungeonGroup& group = m_pState->Groups[i];
    const int direction = (group.Facing + turn) & 3;
    const int x = group.X + kStep[direction][0];
    const int y = group.Y + kStep[direction][1];
    if (!CellFreeFor(group.BehaviourClass, group.Floor, x, y)) return false;
    if (!diagonal) return true;
    // With diagonal set, the cell beside the target must be blocked. Facing 0 with a right turn
    // needs (x + 1, y) free and (x + 1, y - 1) blocked, so a group on open floor does not keep
    // turning aside.
    return !CellFreeFor(group.BehaviourClass, group.Floor, group.X + kDiagonal[direction][0],
                        group.Y + kDiagonal[direction][1]);
}

bool CDungeon::GroupSeesParty(int i) const
{
    const DungeonGroup& group = m_pState->Groups[i];
    if (group.Floor != m_nFloor || (group.X != m_nX && group.Y != m_nY)) return false;
    const int dx = m_nX - group.X;
    const int dy = m_nY - group.Y;
    if (std::abs(dx) + std::abs(dy) > group.SightRange) return false;
    // The group shares a row or column with the party, so at least one of these signs is 0 and the
    // line checked below is straight.
    const int sx = (dx > 0) - (dx < 0);
    const int sy = (dy > 0) - (dy < 0);
    if (sx == 0 && sy == 0) return true;
    for (int k = 1; k <= group.SightRange; ++k)
        if (TestCellFlags(group.Floor, group.X + k * sx, group.Y + k * sy, CellSolid)) return false;
    return true;
}

void CDungeon::MoveGroups()
{
    if (!m_pState) return;
    for (int i = 0; i < kDungeonGroups; ++i) {
        DungeonGroup& group = m_pState->Groups[i];
        if (!group.InUse) continue;
        const int dx = group.X - m_nX;
        const int dy = group.Y - m_nY;
        const bool onFloor = group.Floor == m_nFloor;
        if (group.Awake) {
            group.SpeedAccumulator += group.Speed;
        } else {
            // A sleeper gets a full 20 points each time, so it acts on every call but only turns.
            // A boss wakes when the party is in its row or column within 3 cells, walls or not.
            group.SpeedAccumulator = 20;
            if (group.Boss && group.MovementType != 2 && onFloor && std::abs(dx) <= 3 && std::abs(dy) <= 3
                && (dx == 0 || dy == 0))
                group.Awake = 1;
        }
        if (onFloor && std::abs(dx) > 1 && std::abs(dy) > 1) group.Met = 0;
        if (group.SpeedAccumulator < 20) continue;
        group.SpeedAccumulator -= 20;

        bool pursued = false;
        bool facingChanged = false;
        if (GroupSeesParty(i)) {
            int mode = group.MovementMode;
            if (!group.Boss && m_bIgnore) mode = 2;
            // This comes after the ignore test, so for class 1 fleeing wins over ignoring.
            if (!group.Boss && m_bFlee && group.BehaviourClass == 1) mode = 1;
            if (mode == 0 || mode == 1) {
                const int before = group.Facing;
                group.PreviousFacing = group.Facing;
                int toward = group.Facing;
                // dx and dy run from the party to the group, so a negative dy means the group is
                // above and must face down, 2.
                if (dx == 0 && dy != 0) toward = dy < 0 ? 2 : 0;
                else if (dy == 0 && dx != 0) toward = dx < 0 ? 1 : 3;
                group.Facing = mode == 0 ? toward : (toward + 2) & 3;
                pursued = true;
                facingChanged = group.Facing != before;
            }
        }

        const int side = RandomSide();
        bool turned = false;
        if (!pursued || facingChanged) {
            if (RandomRange(0, 8) == 0) {
                group.PreviousFacing = group.Facing;
                const int t = RandomSide();
                // If the drawn side is blocked the group turns about instead.
                group.Facing = (group.Facing + (CanStep(i, t, 0) ? t : 2)) & 3;
                turned = true;
            } else if (CanStep(i, side, 1) && group.Facing == group.PreviousFacing) {
                group.PreviousFacing = group.Facing;
                group.Facing = (group.Facing + side) & 3;
                turned = true;
            } else {
                group.PreviousFacing = group.Facing;
                if (!CanStep(i, 0, 0)) {
                    // Adding 2 turns the group to the side opposite the one tried above: right, 1,
                    // becomes 3, left.
                    group.Facing = (group.Facing + side + 2) & 3;
                    turned = true;
                }
            }
        }
        if (!turned && group.Awake) {
            const int x = group.X + kStep[group.Facing & 3][0];
            const int y = group.Y + kStep[group.Facing & 3][1];
            if (CellFreeFor(group.BehaviourClass, group.Floor, x, y)) {
                group.X = x;
                group.Y = y;
            }
        }
        group.WalkStep = group.Awake ? (group.WalkStep + 1) % 4 : 1;
        group.Frame = GroupFrame(group);
    }
}
