// The map of the dungeon the party is in: loading its file, the cell flags
// derived from it, the locked doors, the rooms and the explored marks.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/error_boxes.h"
#include "base/file_block.h"
#include "base/memory_block.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"

namespace {

// Builds the working map of the current dungeon from its file and from what the party has done
// there before. LoadMap fills the tiles, the starting flags and the place tables, then adds saved
// exploration and fallen adventurers. Once the boxes have their places, DeriveCellFlags adds
// blocking and examinable flags and ends by locking doors, which relies on the explored flags and
// on the room map. WriteExploredBits stores the explored cells for the next visit; opened doors
// are not stored, since the tiles are read anew each time.
bool ValidPlace(const DungeonPlace& place) { return InsideMap(place.Floor, place.X, place.Y); }

// A file whose header or places point outside the five floors can't be used.
bool ValidHeader(const DungeonMapFile& file)
{
    // The entrance becomes the party's position and the places become those of traps, boxes and
    // groups, so one bad coordinate rejects the whole file.
    if (!InsideMap(file.EntranceFloor, file.EntranceX, file.EntranceY)) return false;
    if (file.EntranceFacing < 0 || file.EntranceFacing > 3) return false;
    if (!InsideMap(file.SpecialFloor, file.SpecialX, file.SpecialY)) return false;
    return std::all_of(std::begin(file.TrapPlaces), std::end(file.TrapPlaces), ValidPlace)
           && std::all_of(std::begin(file.BoxPlaces), std::end(file.BoxPlaces), ValidPlace)
           && std::all_of(std::begin(file.GroupPlaces), std::end(file.GroupPlaces), ValidPlace);
}

const FallenAdventurerEntry* FallenAdventurers()
{
    CGame* game = GetGame();
    // The result is null without a game or world, and the callers then skip the fallen
    // adventurers.
    return game && game->m_pWorld ? game->m_pWorld->FallenAdventurers : nullptr;
}

}  // namespace

const TileAttributes& CDungeon::OverlayAttributes(int value, int frame) const
{
    static constexpr TileAttributes kNothing{0, 0, 0};
    if (value < 0 || value >= kOverlayTileValues) return kNothing;
    // Dungeons 52 to 57 use a second set of tables that starts at 3: frame 1 reads table 4 there
    // and table 1 elsewhere.
    const int table = (m_nCurrentDungeon >= 52 && m_nCurrentDungeon <= 57 ? 3 : 0) + frame;
    return resources::kOverlayTileAttributes[table][value];
}

int CDungeon::LoadMap()
{
    // Clearing comes first, so that a file that can't be used leaves an empty map and nothing of
    // the last dungeon.
    std::memset(m_Base, 0, sizeof m_Base);
    std::memset(m_Overlay, kOverlayNothing, sizeof m_Overlay);
    std::memset(m_Flags, 0, sizeof m_Flags);
    const int d = m_nCurrentDungeon;
    if (d < 0 || d >= kDungeonCount) return 0;
    DungeonState& state = *m_pStates[d];

    void* block = LoadFileBlockById(IDS_DUNG00 + d);
    const DungeonMapFile* file = static_cast<const DungeonMapFile*>(block);
    // The size is checked before the header is read, so a short block is never read past its end.
    bool sound = block && BlockSize(block) >= sizeof(DungeonMapFile) && ValidHeader(*file);
    if (sound) {
        for (int f = 0; f < kDungeonFloors; ++f) {
            for (int cell = 0; cell < kFloorCells; ++cell) {
                // Values beyond the tile tables read as a wall and as nothing.
                uint8_t base = file->Base[f][cell];
                uint8_t overlay = file->Overlay[f][cell];
                if (base >= kBaseTileValues) {
                    base = 0;
                    // A bad tile value is replaced and the rest of the map is still used, but the
                    // method then reports the file and returns 0.
                    sound = false;
                }
                if (overlay >= kOverlayTileValues) {
                    overlay = kOverlayNothing;
                    sound = false;
                }
                m_Base[f][cell] = base;
                m_Overlay[f][cell] = overlay;
                const uint8_t flags = file->Flags[f][cell];
                // Any flag set in the file also makes the cell explored from the start.
                m_Flags[f][cell] = flags ? static_cast<uint8_t>(flags | CellExplored) : 0;
            }
        }
        std::memcpy(m_TrapPlaces[d], file->TrapPlaces, sizeof file->TrapPlaces);
        std::memcpy(m_BoxPlaces[d], file->BoxPlaces, sizeof file->BoxPlaces);
        std::memcpy(m_GroupPlaces[d], file->GroupPlaces, sizeof file->GroupPlaces);
        state.SizeClass = file->SizeClass;
        state.EntranceFloor = file->EntranceFloor;
        state.EntranceFacing = file->EntranceFacing;
        state.ArrivalFloor = file->ArrivalFloor;
        state.EntranceX = file->EntranceX;
        state.EntranceY = file->EntranceY;
        state.SpecialFloor = file->SpecialFloor;
        state.SpecialX = file->SpecialX;
        state.SpecialY = file->SpecialY;
    }
    FreeBlock(block);
    // Each dungeon's bad file is reported once, not on every entry.
    if (!sound && !m_ReportedBadMaps[d]) {
        m_ReportedBadMaps[d] = true;
        CString name;
        name.LoadString(IDS_DUNG00 + d);
        ShowPictureReadError(name);
    }

    for (int n = 0; n < kDungeonCells; ++n)
        if (state.Explored[n / 8] & (1 << (n % 8))) m_Flags[n / kFloorCells][n % kFloorCells] |= CellExplored;

    if (const FallenAdventurerEntry* fallen = FallenAdventurers()) {
        for (int i = 0; i < 8; ++i) {
            const int32_t* place = fallen[i].Place;
            // Place holds dungeon, floor, x and y, while the cell index is y * kDungeonSide + x.
            if (place[0] == d && InsideMap(place[1], place[2], place[3]))
                m_Overlay[place[1]][place[3] * kDungeonSide + place[2]] = kOverlayRemains;
        }
    }
    return sound ? 1 : 0;
}

int CDungeon::BoxLook(const DungeonTreasureBox& box)
{
    switch (box.Kind) {
    case 1:
        // Kind 1 has two designs of two pictures each: variant 3 when opened gives 1 + 2 * 1 = 3.
        return (box.Opened ? 1 : 0) + 2 * (box.Variant & 1);
    case 2: {
        // For kind 2 the content is a roster index, and the look tells a living captive, 9, from a
        // dead one, 10. -1 means that nothing is drawn.
        if (box.Content < 0 || box.Content >= kRosterSize) return -1;
        CGame* game = GetGame();
        const bool dead = game && game->m_pRoster && (game->m_pRoster->Record(box.Content).Flags & CharFlagDead) != 0;
        return dead ? 10 : 9;
    }
    default: {
        if (box.Content == -1) return -1;
        // PlaceGoldBox stores 1000 as the content of a box that holds gold and no item.
        if (box.Content == 1000) return 8;
        ItemRecord item{};
        // The preset category matches none of the tests below, so an item that can't be looked up
        // gets the general look 7.
        item.Category = 200;
        if (CGame* game = GetGame(); game && game->m_pItems) game->m_pItems->GetItemRecord(item, box.Content);
        if (item.Category >= 0 && item.Category <= 2) return 4;
        if (item.Category == 10) return 6;
        if (item.Category == 30) return 5;
        return 7;
    }
    }
}

void CDungeon::DeriveCellFlags()
{
    for (int f = 0; f < kDungeonFloors; ++f) {
        for (int cell = 0; cell < kFloorCells; ++cell) {
            const TileAttributes& base = resources::kBaseTileAttributes[m_Base[f][cell] % kBaseTileValues];
            const TileAttributes& overlay = OverlayAttributes(m_Overlay[f][cell], 0);
            uint8_t& flags = m_Flags[f][cell];
            // Flags are only added here, apart from CellSolid on doors, so the explored marks set
            // by LoadMap survive.
            if (base.BlocksSight || overlay.BlocksSight) flags |= CellBlocksSight;
            if (base.BlocksMovement || overlay.BlocksMovement) flags |= CellBlocksMovement | CellSolid;
            const int tileClass = GetTileClass(m_Base[f][cell]);
            // A closed door still blocks movement but is not solid, which is why class 3 groups
            // can pass it and other groups can see through it.
            if (tileClass == TileClassClosedDoor) flags &= static_cast<uint8_t>(~CellSolid);
            if (tileClass == TileClassClosedDoor || tileClass == TileClassOpenDoor) flags |= CellExaminable;
        }
    }
    if (m_pState) {
        for (DungeonTreasureBox& box : m_pState->Boxes) {
            if (!box.Present || !InsideMap(box.Floor, box.X, box.Y)) continue;
            box.Look = BoxLook(box);
            // The look doubles as an overlay tile value, so the box blocks the way just as that
            // tile would.
            if (box.Look >= 0 && OverlayAttributes(box.Look, 0).BlocksMovement)
                SetCellFlags(box.Floor, box.X, box.Y, CellBlocksMovement | CellSolid);
            SetCellFlags(box.Floor, box.X, box.Y, CellExaminable);
        }
    }
    if (const FallenAdventurerEntry* fallen = FallenAdventurers()) {
        for (int i = 0; i < 8; ++i) {
            const int32_t* place = fallen[i].Place;
            if (place[0] == m_nCurrentDungeon) SetCellFlags(place[1], place[2], place[3], CellExaminable);
        }
    }
    LockDoors();
}

void CDungeon::LockDoors()
{
    static constexpr int kNeighbours[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const bool allLocked = m_nCurrentDungeon == 64 || m_nCurrentDungeon == 65;
    for (int f = 0; f < kDungeonFloors; ++f) {
        for (int y = 0; y < kDungeonSide; ++y) {
            for (int x = 0; x < kDungeonSide; ++x) {
                if (GetTileClass(GetFloorTile(f, x, y)) != TileClassClosedDoor) continue;
                // In other dungeons a door is considered only when the draw gives 0; in 64 and 65
                // every closed door is.
                if (!allLocked && RandomRange(0, 9) != 0) continue;
                bool seen = false;
                for (const auto& n : kNeighbours)
                    seen = seen || TestCellFlags(f, x + n[0], y + n[1], CellExplored);
                // A door beside an explored cell is left unlocked, so ways the party already knows
                // stay open in this pass. The pass for boxes below does not make that exception.
                if (!seen) SetCellFlags(f, x, y, CellLocked);
            }
        }
    }
    LockDoorsNearBoxes();
}

// A box lying in a room locks that room's doors.
void CDungeon::LockDoorsNearBoxes()
{
    static constexpr int kNeighbours[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    if (!m_pState) return;
    for (const DungeonTreasureBox& box : m_pState->Boxes) {
        if (!box.Present || !InsideMap(box.Floor, box.X, box.Y)) continue;
        // This overwrites m_RoomMap, which afterwards describes the floor of the last box handled.
        BuildRoomMap(box.Floor);
        const int room = GetRoomAt(box.X, box.Y);
        // Room 0 means the box stands outside any room, for example in a corridor, and it locks
        // nothing.
        if (room == 0) continue;
        for (int y = 0; y < kDungeonSide; ++y) {
            for (int x = 0; x < kDungeonSide; ++x) {
                if (GetTileClass(GetFloorTile(box.Floor, x, y)) != TileClassClosedDoor) continue;
                for (const auto& n : kNeighbours) {
                    if (GetRoomAt(x + n[0], y + n[1]) == room) {
                        SetCellFlags(box.Floor, x, y, CellLocked);
                        // One neighbour in the room is enough.
                        break;
                    }
                }
            }
        }
    }
}

// Rooms are the 4-connected areas of room floor and stairs, labelled 1, 2,
// ... in the order their first cell comes row by row.
void CDungeon::BuildRoomMap(int floor)
{
    std::memset(m_RoomMap, 0, sizeof m_RoomMap);
    m_nRoomFloor = floor;
    // For a floor out of range the map stays all 0, so no cell belongs to a room.
    if (floor < 0 || floor >= kDungeonFloors) return;
    std::vector<uint16_t> parent(kFloorCells);
    auto find = [&parent](int cell) {
        while (parent[cell] != cell) {
            // Each search also shortens the chain it follows, which keeps later searches fast.
            parent[cell] = parent[parent[cell]];
            cell = parent[cell];
        }
        return cell;
    };
    auto inRoom = [this, floor](int cell) {
        const int tileClass = GetTileClass(m_Base[floor][cell]);
        // Doors are not in this list, so they divide one room from the next.
        return tileClass == TileClassRoom || tileClass == TileClassStairsBack || tileClass == TileClassStairsOn;
    };
    for (int cell = 0; cell < kFloorCells; ++cell) {
        parent[cell] = static_cast<uint16_t>(cell);
        if (!inRoom(cell)) continue;
        const int x = cell % kDungeonSide;
        // The x > 0 test keeps the first cell of a row from joining the last cell of the row
        // above.
        if (x > 0 && inRoom(cell - 1)) parent[find(cell)] = static_cast<uint16_t>(find(cell - 1));
        if (cell >= kDungeonSide && inRoom(cell - kDungeonSide)) {
            const int a = find(cell);
            const int b = find(cell - kDungeonSide);
            // This joins areas that first looked separate, such as the two arms of a U that meet
            // in a lower row. The smaller cell number always becomes the root.
            if (a != b) parent[std::max(a, b)] = static_cast<uint16_t>(std::min(a, b));
        }
    }
    std::vector<uint16_t> label(kFloorCells, 0);
    uint16_t next = 0;
    for (int cell = 0; cell < kFloorCells; ++cell) {
        if (!inRoom(cell)) continue;
        const int root = find(cell);
        // Labels are given in a second pass, when all joins are done; labels given earlier could
        // differ within one room.
        if (label[root] == 0) label[root] = ++next;
        m_RoomMap[cell] = label[root];
    }
}

void CDungeon::WriteExploredBits()
{
    if (!m_pState) return;
    for (int n = 0; n < kDungeonCells; ++n)
        if (m_Flags[n / kFloorCells][n % kFloorCells] & CellExplored)
            m_pState->Explored[n / 8] |= static_cast<uint8_t>(1 << (n % 8));
}
