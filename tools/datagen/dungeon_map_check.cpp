/*
 * Decides whether the raw bytes of one dungeon map can be played from the entrance onward, and
 * names the first broken rule it finds. The bytes are copied into the map struct and checked in
 * two stages. Places and tile values come first, because the later checks use them as array
 * indexes. The second stage looks at the map's border, at stair pairs and doors, and at the cells
 * a flood from the entrance can reach. The map builder calls the same IsWalkable, so both sides
 * agree on what blocks the way.
 */
#include "tools/datagen/dungeon_map_check.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <set>
#include <tuple>

#include "resources/dungeon_tables.h"

namespace datagen {

namespace {

constexpr int kSide = kDungeonSide;
// North, east, south, west as x and y steps, with y growing southward. Opposite directions lie two
// entries apart, which the door check relies on.
constexpr int kSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// Floor, x and y of each point. The builder keeps the same four cells in a table of its own, so
// the two must change together.
constexpr int kWarningPoints[4][3] = {{2, 18, 32}, {3, 17, 20}, {4, 17, 41}, {4, 46, 18}};

bool Inside(int floor, int x, int y)
{
    return floor >= 0 && floor < kDungeonFloors && x >= 0 && x < kSide && y >= 0 && y < kSide;
}

// Counts floor by floor, then row by row. There is no range check, so the coordinates must have
// passed Inside first.
int Index(int floor, int x, int y) { return floor * kFloorCells + y * kSide + x; }

int BaseAt(const DungeonMapFile& map, int floor, int x, int y) { return map.Base[floor][y * kSide + x]; }
int OverlayAt(const DungeonMapFile& map, int floor, int x, int y) { return map.Overlay[floor][y * kSide + x]; }

std::string Where(const char* what, int floor, int x, int y)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s at floor %d (%d, %d)", what, floor, x, y);
    return text;
}

// Cells reached from the entrance; blocked cells are never entered.
std::vector<bool> Reach(const DungeonMapFile& map, int d, const std::vector<bool>& blocked)
{
    std::vector<bool> seen(kDungeonCells, false);
    std::deque<std::tuple<int, int, int>> queue;
    auto visit = [&](int f, int x, int y) {
        // Inside has to come first, since Index of an outside cell would read past the vectors.
        // The entrance takes the same test, so a blocked entrance gives an empty result.
        if (!Inside(f, x, y) || seen[Index(f, x, y)] || blocked[Index(f, x, y)] || !IsWalkable(map, d, f, x, y))
            return;
        // Marked when queued, not when taken out, so no cell enters the queue twice.
        seen[Index(f, x, y)] = true;
        queue.emplace_back(f, x, y);
    };
    visit(map.EntranceFloor, map.EntranceX, map.EntranceY);
    while (!queue.empty()) {
        auto [f, x, y] = queue.front();
        queue.pop_front();
        for (const auto& s : kSteps)
            visit(f, x + s[0], y + s[1]);
        const int tileClass = resources::TileClassOf(BaseAt(map, f, x, y));
        // Stairs keep x and y and change only the floor. The cell at the other end must still be
        // walkable to be entered.
        if (tileClass == TileClassStairsOn && f < kDungeonFloors - 1) visit(f + 1, x, y);
        if (tileClass == TileClassStairsBack && f > 0) visit(f - 1, x, y);
    }
    return seen;
}

// Searches just the first count entries. The box loop passes its own index, so a box is compared
// with the earlier boxes and not with itself.
bool IsPlace(const DungeonPlace* places, int count, int f, int x, int y)
{
    for (int i = 0; i < count; ++i)
        if (places[i].Floor == f && places[i].X == x && places[i].Y == y) return true;
    return false;
}

std::string CheckValues(const DungeonMapFile& map)
{
    for (int f = 0; f < kDungeonFloors; ++f) {
        for (int c = 0; c < kFloorCells; ++c) {
            const int x = c % kSide, y = c / kSide;
            if (map.Base[f][c] >= kBaseTileValues) return Where("base value beyond 63", f, x, y);
            const int overlay = map.Overlay[f][c];
            if (overlay >= kOverlayTileValues) return Where("overlay value beyond 127", f, x, y);
            // The builder fills empty cells with kOverlayNothing, so that value has to lie above
            // this limit or every map would fail.
            if (overlay <= kOverlayRemains) return Where("overlay value kept for boxes and remains", f, x, y);
            if (map.Flags[f][c] != 0 && map.Flags[f][c] != CellExplored) return Where("flag other than 0x80", f, x, y);
            // The cell below a pit has the same x and y, and the last floor can have no pit. No
            // dungeon number is known here; -1 selects overlay table 0. The floor below hasn't
            // been checked yet, but IsWalkable turns down values beyond the tables by itself.
            if (overlay >= 25 && overlay <= 27 && (f == kDungeonFloors - 1 || !IsWalkable(map, -1, f + 1, x, y)))
                return Where("pit without a floor below", f, x, y);
        }
    }
    return std::string();
}

// CheckReach later indexes the map with these places and doesn't test them again.
std::string CheckPlacesInside(const DungeonMapFile& map)
{
    const DungeonPlace* tables[3] = {map.TrapPlaces, map.BoxPlaces, map.GroupPlaces};
    const int counts[3] = {kDungeonTraps, kDungeonBoxes, kDungeonGroups};
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < counts[t]; ++i)
            if (!Inside(tables[t][i].Floor, tables[t][i].X, tables[t][i].Y)) return "a place outside the map";
    if (!Inside(map.EntranceFloor, map.EntranceX, map.EntranceY) || map.EntranceFacing < 0 || map.EntranceFacing > 3)
        return "entrance outside the map";
    if (!Inside(map.SpecialFloor, map.SpecialX, map.SpecialY)) return "special point outside the map";
    return std::string();
}

std::string CheckEdges(const DungeonMapFile& map, int d)
{
    const int x = map.EntranceX, y = map.EntranceY;
    // An entrance at y = 0 has to face 2, south; one at x = 0 has to face 1, east. In a corner,
    // either of its two edges will do.
    static constexpr int kFacingOfEdge[4] = {2, 3, 0, 1};  // north, east, south, west edge
    const bool onEdge[4] = {y == 0, x == kSide - 1, y == kSide - 1, x == 0};
    bool facingIn = false;
    for (int e = 0; e < 4; ++e)
        facingIn = facingIn || (onEdge[e] && map.EntranceFacing == kFacingOfEdge[e]);
    if (!facingIn) return "entrance not on an edge facing into the dungeon";
    if (!IsWalkable(map, d, map.EntranceFloor, x, y)) return "entrance not walkable";
    const int tileClass = resources::TileClassOf(BaseAt(map, map.EntranceFloor, x, y));
    if (tileClass != TileClassFloor && tileClass != TileClassRoom) return "entrance on a door or stairs";
    const int overlay = OverlayAt(map, map.EntranceFloor, x, y);
    if ((overlay >= 16 && overlay <= 39)) return "entrance on a hazard";
    for (int f = 0; f < kDungeonFloors; ++f) {
        for (int i = 0; i < kSide; ++i) {
            // One cell of each border per step, so corners are tested twice. On floors other than
            // the entrance's, the whole border must block.
            const int edge[4][2] = {{i, 0}, {i, kSide - 1}, {0, i}, {kSide - 1, i}};
            for (const auto& c : edge) {
                if (f == map.EntranceFloor && c[0] == x && c[1] == y) continue;
                if (IsWalkable(map, d, f, c[0], c[1])) return Where("walkable edge cell", f, c[0], c[1]);
            }
        }
    }
    return std::string();
}

std::string CheckStairsAndDoors(const DungeonMapFile& map, int d)
{
    for (int f = 0; f < kDungeonFloors; ++f) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const int tileClass = resources::TileClassOf(BaseAt(map, f, x, y));
                // Each half of a pair is tested from its own side, so a lone stairs tile of either
                // kind is found.
                if (tileClass == TileClassStairsOn
                    && (f == kDungeonFloors - 1
                        || resources::TileClassOf(BaseAt(map, f + 1, x, y)) != TileClassStairsBack))
                    return Where("stairs on without stairs back below", f, x, y);
                if (tileClass == TileClassStairsBack
                    && (f == 0 || resources::TileClassOf(BaseAt(map, f - 1, x, y)) != TileClassStairsOn))
                    return Where("stairs back without stairs on above", f, x, y);
                if (tileClass != TileClassClosedDoor && tileClass != TileClassOpenDoor) continue;
                bool good = false;
                // Axis 0 takes the cells north and south of the door, axis 1 those east and west.
                // Both cells of one axis must be walkable and at least one of them a room; a room
                // to the north with a corridor to the east isn't enough.
                for (int axis = 0; axis < 2; ++axis) {
                    const int ax = x + kSteps[axis][0], ay = y + kSteps[axis][1];
                    const int bx = x + kSteps[axis + 2][0], by = y + kSteps[axis + 2][1];
                    if (!Inside(f, ax, ay) || !Inside(f, bx, by)) continue;
                    if (!IsWalkable(map, d, f, ax, ay) || !IsWalkable(map, d, f, bx, by)) continue;
                    good = good || resources::TileClassOf(BaseAt(map, f, ax, ay)) == TileClassRoom
                           || resources::TileClassOf(BaseAt(map, f, bx, by)) == TileClassRoom;
                }
                if (!good) return Where("door not between a room and a walkable cell", f, x, y);
            }
        }
    }
    return std::string();
}

std::string CheckReach(const DungeonMapFile& map, int d)
{
    std::vector<bool> none(kDungeonCells, false);
    std::vector<bool> boxes(kDungeonCells, false);
    for (const DungeonPlace& p : map.BoxPlaces)
        boxes[Index(p.Floor, p.X, p.Y)] = true;
    // The difference between the two floods shows what the boxes cut off. Box cells are left out
    // of the comparison, since the second flood never enters them.
    const std::vector<bool> open = Reach(map, d, none);
    const std::vector<bool> withBoxes = Reach(map, d, boxes);
    for (int n = 0; n < kDungeonCells; ++n)
        if (open[n] && !boxes[n] && !withBoxes[n])
            return Where("a box cuts the way to the cell", n / kFloorCells, n % kSide, n % kFloorCells / kSide);
    for (int n = 0; n < kDungeonCells; ++n) {
        // Undoes Index: whole floors first, then the column and the row within the floor.
        const int f = n / kFloorCells, x = n % kSide, y = n % kFloorCells / kSide;
        const int tileClass = resources::TileClassOf(BaseAt(map, f, x, y));
        if ((tileClass == TileClassStairsOn || tileClass == TileClassStairsBack) && !withBoxes[n])
            return Where("unreachable stairs", f, x, y);
    }

    for (int i = 0; i < kDungeonBoxes; ++i) {
        const DungeonPlace& p = map.BoxPlaces[i];
        const int tileClass = resources::TileClassOf(BaseAt(map, p.Floor, p.X, p.Y));
        if ((tileClass != TileClassFloor && tileClass != TileClassRoom) || !IsWalkable(map, d, p.Floor, p.X, p.Y))
            return Where("box on a cell that isn't open floor", p.Floor, p.X, p.Y);
        if (IsPlace(map.BoxPlaces, i, p.Floor, p.X, p.Y)) return Where("two boxes on one cell", p.Floor, p.X, p.Y);
        bool reachable = false;
        // The box's own cell counts as blocked in withBoxes, so one of the four cells beside it
        // must be reached instead.
        for (const auto& s : kSteps) {
            const int x = p.X + s[0], y = p.Y + s[1];
            reachable = reachable || (Inside(p.Floor, x, y) && withBoxes[Index(p.Floor, x, y)]);
        }
        if (!reachable) return Where("box without a reachable neighbour", p.Floor, p.X, p.Y);
    }
    auto walkablePlace = [&](const DungeonPlace& p, const char* what) -> std::string {
        const int tileClass = resources::TileClassOf(BaseAt(map, p.Floor, p.X, p.Y));
        // Using withBoxes also turns down a place that shares its cell with a box.
        if (!withBoxes[Index(p.Floor, p.X, p.Y)]) return Where(what, p.Floor, p.X, p.Y);
        if (tileClass != TileClassFloor && tileClass != TileClassRoom) return Where(what, p.Floor, p.X, p.Y);
        return std::string();
    };
    for (const DungeonPlace& p : map.TrapPlaces) {
        if (std::string e = walkablePlace(p, "trap place not reachable open floor"); !e.empty()) return e;
        if (p.Floor == map.EntranceFloor && p.X == map.EntranceX && p.Y == map.EntranceY)
            return "trap on the entrance";
    }
    for (const DungeonPlace& p : map.GroupPlaces)
        if (std::string e = walkablePlace(p, "group place not reachable open floor"); !e.empty()) return e;

    // The same dungeons as the builder's Ruin, Tower and Square families, which are the ones that
    // get a story point there.
    const bool storyPoint = d == 57 || (d >= 62 && d <= 65);
    const DungeonPlace special{map.SpecialFloor, map.SpecialX, map.SpecialY};
    if (storyPoint) {
        if (std::string e = walkablePlace(special, "special point not reachable"); !e.empty()) return e;
    } else if (IsWalkable(map, d, special.Floor, special.X, special.Y)) {
        // Without a story point the coordinates must name a cell the party can't step on; the
        // builder uses the corner (0, 0).
        return Where("special point on a walkable cell", special.Floor, special.X, special.Y);
    }
    if (d == 57) {
        for (const auto& w : kWarningPoints)
            if (std::string e = walkablePlace({w[0], w[1], w[2]}, "warning point not reachable"); !e.empty()) return e;
    }
    return std::string();
}

}  // namespace

bool IsWalkable(const DungeonMapFile& map, int d, int floor, int x, int y)
{
    if (!Inside(floor, x, y)) return false;
    const int base = BaseAt(map, floor, x, y);
    const int overlay = OverlayAt(map, floor, x, y);
    // Ends here before the values are used as indexes into the attribute tables below.
    if (base >= kBaseTileValues || overlay >= kOverlayTileValues) return false;
    // Dungeons 52-57 read their overlay attributes from table 3, every other number from table 0.
    const int table = d >= 52 && d <= 57 ? 3 : 0;
    if (resources::kOverlayTileAttributes[table][overlay].BlocksMovement) return false;
    return !resources::kBaseTileAttributes[base].BlocksMovement
           || resources::TileClassOf(base) == TileClassClosedDoor;
}

std::string CheckDungeonMap(int d, const std::vector<uint8_t>& bytes)
{
    // The copy below reads exactly sizeof map bytes, so a shorter file has to be turned away
    // first.
    if (bytes.size() != sizeof(DungeonMapFile)) return "file size is not 62,248 bytes";
    DungeonMapFile map;
    std::memcpy(&map, bytes.data(), sizeof map);
    // The braces run both checks before the loop looks at a reason. Checks that index by places or
    // tile values therefore stand in a second list, built only after this one has come back empty.
    for (std::string reason : {CheckPlacesInside(map), CheckValues(map)})
        if (!reason.empty()) return reason;
    for (std::string reason : {CheckEdges(map, d), CheckStairsAndDoors(map, d), CheckReach(map, d)})
        if (!reason.empty()) return reason;
    return std::string();
}

}  // namespace datagen
