// The dungeon's small read-only queries and cell accessors.
#include "adventure/dungeon.h"

#include <cstdint>
#include <cstring>

#include "adventure/dungeon_records.h"
#include "platform/geometry.h"
#include "resources/dungeon_tables.h"

namespace {

// Answers questions about the current dungeon and about a chosen dungeon's saved record, and reads
// or changes the cell layers of the map. Single-cell access to the flags and tiles goes through
// InsideMap, so a cell outside the map reads as 0 or -1 and a write to it is dropped. Queries
// taking d read m_pStates[d]; the markers and the floor number use m_pState and cope with its
// being null.
constexpr int kFacingStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

int CDungeon::GetFloorNumber() const { return GetFloorNumberOf(m_nFloor); }

// The number falls as the index rises: with EntranceFloor 2, index 2 gives 0 and index 4 gives -2.
int CDungeon::GetFloorNumberOf(int floor) const { return m_pState ? m_pState->EntranceFloor - floor : -floor; }

platform::POINT CDungeon::GetPositionXY() const { return {m_nX, m_nY}; }

DungeonCell CDungeon::GetCellAhead(int facing) const
{
    // Keeps the index within 0 to 3, so 5 becomes 1 and -1 becomes 3. The cell returned may lie
    // off the map.
    const int f = facing & 3;
    return {m_nFloor, m_nX + kFacingStep[f][0], m_nY + kFacingStep[f][1]};
}

// Returns the matching bits themselves, not 0 or 1: mask 6 on a cell holding 5 gives 4.
int CDungeon::TestCellFlags(int floor, int x, int y, int mask) const
{
    if (!InsideMap(floor, x, y)) return 0;
    return m_Flags[floor][y * kDungeonSide + x] & mask;
}

void CDungeon::SetCellFlags(int floor, int x, int y, int bits)
{
    if (InsideMap(floor, x, y)) FlagsAt(floor, x, y) |= static_cast<uint8_t>(bits);
}

void CDungeon::ClearCellFlags(int floor, int x, int y, int bits)
{
    // ~bits is an int; the cast keeps its low byte, so bits 4 gives the mask 0xFB.
    if (InsideMap(floor, x, y)) FlagsAt(floor, x, y) &= static_cast<uint8_t>(~bits);
}

void CDungeon::SetCellFlagsEverywhere(int bits, int set)
{
    for (auto& floor : m_Flags)
        for (uint8_t& cell : floor)
            cell = set ? static_cast<uint8_t>(cell | bits) : static_cast<uint8_t>(cell & ~bits);
}

int CDungeon::GetFloorTile(int floor, int x, int y) const
{
    return InsideMap(floor, x, y) ? m_Base[floor][y * kDungeonSide + x] : -1;
}

int CDungeon::GetOverlayTile(int floor, int x, int y) const
{
    return InsideMap(floor, x, y) ? m_Overlay[floor][y * kDungeonSide + x] : -1;
}

bool CDungeon::IsFloorMapped(int floor) const
{
    if (floor < 0 || floor >= kDungeonFloors) return false;
    for (uint8_t cell : m_Flags[floor])
        if (cell & CellExplored) return true;
    return false;
}

int CDungeon::CountGroups(int d) const
{
    if (d < 0 || d >= kDungeonCount) return 0;
    int count = 0;
    for (const DungeonGroup& group : m_pStates[d]->Groups)
        if (group.InUse && group.Hostile) ++count;
    return count;
}

int CDungeon::CountGroupsHere() const { return CountGroups(m_nCurrentDungeon); }

// Looks at the first four group slots, skipping unused or non-hostile ones, so with none left the
// answer is true. d must be a valid index.
bool CDungeon::BossGroupsLack(int d, int type) const
{
    for (int i = 0; i < 4; ++i) {
        const DungeonGroup& group = m_pStates[d]->Groups[i];
        if (!group.InUse || !group.Hostile) continue;
        for (int32_t member : group.Formation)
            if (member == type) return false;
    }
    return true;
}

DungeonMarker CDungeon::GetBoxMarker(int floor, int i) const
{
    if (!m_pState || i < 0 || i >= kDungeonBoxes) return {-1, 0, 0};
    const DungeonTreasureBox& box = m_pState->Boxes[i];
    if (!box.Present || box.Floor != floor) return {-1, 0, 0};
    // The first value is a state here, 0 full and 1 taken, while the group and trap markers put
    // the floor there.
    return {box.Content == -1 ? 1 : 0, box.X, box.Y};
}

DungeonMarker CDungeon::GetGroupMarker(int floor, int i) const
{
    if (!m_pState || i < 0 || i >= kDungeonGroups) return {-1, 0, 0};
    const DungeonGroup& group = m_pState->Groups[i];
    if (!group.InUse || group.Floor != floor) return {-1, 0, 0};
    return {group.Floor, group.X, group.Y};
}

DungeonMarker CDungeon::GetTrapMarker(int floor, int i) const
{
    if (!m_pState || i < 0 || i >= kDungeonTraps) return {-1, 0, 0};
    const DungeonTrap& trap = m_pState->Traps[i];
    // A disarmed or sprung trap keeps Present set and has Kind -1, so it is still marked.
    if (!trap.Present || trap.Floor != floor) return {-1, 0, 0};
    return {trap.Floor, trap.X, trap.Y};
}

int CDungeon::GetTimedAction() const
{
    switch (m_nCommand) {
    case CommandRest: return 1;
    case CommandPickLock: return 2;
    case CommandDisarmTrap: return 3;
    default: return 0;
    }
}

bool CDungeon::IsRestForbiddenHere() const
{
    const int overlay = GetOverlayTile(m_nFloor, m_nX, m_nY);
    return (overlay >= 16 && overlay <= 35) || overlay == 38 || overlay == 39;
}

bool CDungeon::IsReserved(int d) const { return m_pStates[d]->ReservedForRequest != 0; }

bool CDungeon::HasMissionTarget(int d) const { return m_pStates[d]->MissionRecord != -1; }

// days goes into the same Countdown that OnDayPassed lowers: with 10, the tenth pass drops the
// mission and the reservation.
void CDungeon::SetMissionTarget(int d, int record, int days, int taker)
{
    DungeonState& state = *m_pStates[d];
    state.MissionRecord = record;
    state.Countdown = days;
    state.MissionTaker = taker;
    state.ReservedForRequest = 1;
}

int CDungeon::GetRoomAt(int x, int y) const
{
    if (x < 0 || x >= kDungeonSide || y < 0 || y >= kDungeonSide) return 0;
    return m_RoomMap[y * kDungeonSide + x];
}
