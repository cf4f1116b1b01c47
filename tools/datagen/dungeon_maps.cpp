/*
 * Builds the map file of every dungeon from its number alone and writes those that pass the
 * checker. The number selects a plan (floors, sector grid, room sizes), a set of tile values and
 * the seed of the random sequence. The builder starts from solid wall, carves rooms, corridors,
 * stairs and the entrance floor by floor, and then places groups, boxes, the story point and traps
 * on what is open. Placing must come last, because it floods the finished map to see which cells
 * can be reached. All steps draw from one random sequence, so an added, dropped or moved draw
 * changes everything built after it.
 */
#include "tools/datagen/dungeon_maps.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"
#include "tools/datagen/dungeon_map_check.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

namespace {

constexpr int kSide = kDungeonSide;
// Side of the square of cells that holds one room and its margins. MakeRoom and Link depend on
// this size together.
constexpr int kSector = 15;

// The generator's own sequence, so that the maps depend on nothing else.
class Rng {
public:
    explicit Rng(uint32_t seed) : m_state(seed * 2654435761u + 12345u) {}
    // Both ends are included: Range(3, 9) takes a remainder of 0-6 and adds 3. high must not be
    // below low, as high = low - 1 would divide by zero.
    int Range(int low, int high)
    {
        // The state wraps at 32 bits on purpose. The low 8 bits are dropped because the low bits
        // of such a sequence repeat after few steps.
        m_state = m_state * 1664525u + 1013904223u;
        return low + static_cast<int>((m_state >> 8) % static_cast<uint32_t>(high - low + 1));
    }
    bool OneIn(int n) { return Range(0, n - 1) == 0; }

private:
    uint32_t m_state;
};

// All four bounds belong to the room, hence the + 1 in the sizes; a default room has size 0.
// Centres round down: x0 = 3 and x1 = 8 give 5.
struct Room {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int Width() const { return x1 - x0 + 1; }
    int Height() const { return y1 - y0 + 1; }
    int CentreX() const { return (x0 + x1) / 2; }
    int CentreY() const { return (y0 + y1) / 2; }
};

// The base values a dungeon is built of (each tile set draws its own look
// for every value).
struct Style {
    uint8_t wall, corridor, room, door, stairsOn, stairsBack, pillar;
};

enum class Family { Ordinary, Trial, Lair, Ruin, MonsterLair, Tower, Square, Prison };

struct Plan {
    Family family;
    int floors;        // floors in use
    bool tower;        // entered on floor 4, climbing to floor 0
    // The grid of sectors, one room in each, and the map cell where its north-west corner lies.
    int columns, rows;
    int originX, originY;
    int sizeClass;
    int bossRoomSize;  // smallest side of the rooms of group places 0-3
};

Family FamilyOf(int d)
{
    if (d < 48) return Family::Ordinary;
    if (d < 52) return Family::Trial;
    if (d < 57) return Family::Lair;
    if (d == 57) return Family::Ruin;
    if (d < 62) return Family::MonsterLair;
    if (d < 65) return Family::Tower;
    if (d == 65) return Family::Square;
    return Family::Prison;
}

// The values follow the field order of Plan. The last one is at most 9, the largest side MakeRoom
// can draw.
Plan PlanOf(int d)
{
    switch (FamilyOf(d)) {
    // Two to five floors: dungeon 0 gets 2 + 3 % 4 = 5, dungeon 3 gets 2 + 24 % 4 = 2.
    case Family::Ordinary: return {Family::Ordinary, 2 + (d * 7 + 3) % 4, false, 4, 4, 1, 1, 1 + d % 5, 5};
    case Family::Trial: return {Family::Trial, 3 + d % 2, false, 4, 4, 1, 1, 2 + (d - 48), 5};
    case Family::Lair: return {Family::Lair, d == 56 ? 4 : 3, false, 4, 4, 1, 1, d == 56 ? 5 : 4, 7};
    case Family::Ruin: return {Family::Ruin, 5, false, 4, 4, 1, 1, 5, 7};
    case Family::MonsterLair: return {Family::MonsterLair, 2 + d % 2, false, 4, 4, 1, 1, 3, 7};
    // Nine sectors of 15 cells from 9 on cover cells 9-53, which leaves a wide belt of rock around
    // the tower.
    case Family::Tower: return {Family::Tower, 5, true, 3, 3, 9, 9, 2, 5};
    case Family::Square: return {Family::Square, 1, false, 1, 1, 0, 0, 1, 5};
    case Family::Prison: return {Family::Prison, 1, false, 3, 2, 9, 16, 1, 5};
    }
    return {};
}

class MapBuilder {
public:
    // Fields the builder doesn't write, such as Flags, stay zero in the file. Overlay needs its
    // own fill, because an empty overlay cell is kOverlayNothing.
    MapBuilder(int d) : m_d(d), m_plan(PlanOf(d)), m_rng(static_cast<uint32_t>(d) + 1)
    {
        std::memset(&m_map, 0, sizeof m_map);
        std::memset(m_map.Overlay, kOverlayNothing, sizeof m_map.Overlay);
        // Each field stays within its own span of base values. Dungeon 57 gets wall 2, corridor
        // 25, room 36, door 42, stairs on 53, stairs back 49 and pillar 17.
        m_style = {static_cast<uint8_t>(d % 2 ? d % 5 : 8 + d % 5),
                   static_cast<uint8_t>(24 + d % 8),
                   static_cast<uint8_t>(32 + (d / 2) % 8),
                   static_cast<uint8_t>(40 + 2 * (d % 4)),
                   static_cast<uint8_t>(52 + d % 4),
                   static_cast<uint8_t>(48 + d % 4),
                   static_cast<uint8_t>(16 + d % 4)};
        // Map floors in the order the party walks them: 0, 1, 2 and so on, but 4, 3, 2, 1, 0 in a
        // tower. Code that counts floors by i means this order and has to go through m_order to
        // get the map floor.
        for (int i = 0; i < m_plan.floors; ++i)
            m_order.push_back(m_plan.tower ? kDungeonFloors - 1 - i : i);
    }

    // Meant to run once per builder, since the random state, the taken cells and the cached flood
    // carry on from it.
    DungeonMapFile Build()
    {
        // Floors the plan doesn't use stay solid wall, which the checker's border rule accepts.
        for (auto& floor : m_map.Base)
            std::fill(std::begin(floor), std::end(floor), m_style.wall);
        m_map.SizeClass = m_plan.sizeClass;
        m_map.EntranceFloor = m_order.front();
        m_map.ArrivalFloor = m_order.front();
        if (m_plan.family == Family::Square)
            BuildSquare();
        else
            BuildRooms();
        PlaceFeatures();
        return m_map;
    }

private:
    uint8_t& Base(int f, int x, int y) { return m_map.Base[f][y * kSide + x]; }
    uint8_t& Overlay(int f, int x, int y) { return m_map.Overlay[f][y * kSide + x]; }
    int Sectors() const { return m_plan.columns * m_plan.rows; }

    void FillRoom(int f, const Room& r, uint8_t value)
    {
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                Base(f, x, y) = value;
    }

    Room MakeRoom(int sector, int minSide)
    {
        const int sx = m_plan.originX + kSector * (sector % m_plan.columns);
        const int sy = m_plan.originY + kSector * (sector / m_plan.columns);
        // Never below 3, so that a wall has at least one cell between its corners for a door.
        const int w = m_rng.Range(std::max(3, minSide), 9);
        const int h = m_rng.Range(std::max(3, minSide), 9);
        Room r;
        // The room stays within cells 2-12 of its 15-cell sector: a side of 9 can shift by 0-2, a
        // side of 3 by 0-8. Neighbouring rooms are thus at least four cells apart, enough for a
        // door, two corridor cells and a door.
        r.x0 = sx + 2 + m_rng.Range(0, 11 - w);
        r.y0 = sy + 2 + m_rng.Range(0, 11 - h);
        r.x1 = r.x0 + w - 1;
        r.y1 = r.y0 + h - 1;
        return r;
    }

    // One door in four takes the odd value of its pair, such as 43 instead of 42. style.door is
    // even, so the result stays inside the pair.
    uint8_t DoorValue() { return static_cast<uint8_t>(m_style.door + (m_rng.OneIn(4) ? 1 : 0)); }

    // A corridor between the rooms of two neighbouring sectors, a door at
    // each room.
    void Link(int f, int a, int b)
    {
        // Afterwards A is the western or northern room, which the ranges below take for granted.
        if (a > b) std::swap(a, b);
        const Room& A = m_rooms[f][a];
        const Room& B = m_rooms[f][b];
        const uint8_t corridor = m_style.corridor;
        // A difference of 1 means side by side only because the grids built here have more than
        // one column.
        if (b == a + 1) {
            // Doors keep clear of the room's corners, so a box in a corner doesn't stand right in
            // front of one.
            const int ya = m_rng.Range(A.y0 + 1, A.y1 - 1);
            const int yb = m_rng.Range(B.y0 + 1, B.y1 - 1);
            // The column where the corridor changes rows. With the smallest gap, A.x1 = 12 and
            // B.x0 = 17, it is 14 or 15, so each door has a corridor cell outside it.
            const int m = m_rng.Range(A.x1 + 2, B.x0 - 2);
            Base(f, A.x1 + 1, ya) = DoorValue();
            Base(f, B.x0 - 1, yb) = DoorValue();
            for (int x = A.x1 + 2; x <= m; ++x) Base(f, x, ya) = corridor;
            for (int y = std::min(ya, yb); y <= std::max(ya, yb); ++y) Base(f, m, y) = corridor;
            for (int x = m; x <= B.x0 - 2; ++x) Base(f, x, yb) = corridor;
        } else {
            const int xa = m_rng.Range(A.x0 + 1, A.x1 - 1);
            const int xb = m_rng.Range(B.x0 + 1, B.x1 - 1);
            const int m = m_rng.Range(A.y1 + 2, B.y0 - 2);
            Base(f, xa, A.y1 + 1) = DoorValue();
            Base(f, xb, B.y0 - 1) = DoorValue();
            for (int y = A.y1 + 2; y <= m; ++y) Base(f, xa, y) = corridor;
            for (int x = std::min(xa, xb); x <= std::max(xa, xb); ++x) Base(f, x, m) = corridor;
            for (int y = m; y <= B.y0 - 2; ++y) Base(f, xb, y) = corridor;
        }
    }

    // The order of the results matters, because callers pick from the list by a random index.
    std::vector<int> Neighbours(int s) const
    {
        std::vector<int> out;
        const int c = s % m_plan.columns, r = s / m_plan.columns;
        if (c > 0) out.push_back(s - 1);
        if (c + 1 < m_plan.columns) out.push_back(s + 1);
        if (r > 0) out.push_back(s - m_plan.columns);
        if (r + 1 < m_plan.rows) out.push_back(s + m_plan.columns);
        return out;
    }

    // A spanning tree over the sectors and a few loops.
    void Corridors(int f)
    {
        std::set<std::pair<int, int>> links;
        std::vector<bool> joined(Sectors(), false);
        // Depth-first walk from a random sector. It goes on to a random sector not yet joined and
        // steps back when there is none, so each sector is joined once and the whole floor hangs
        // together: 16 sectors give 15 links.
        std::vector<int> stack{m_rng.Range(0, Sectors() - 1)};
        joined[stack.back()] = true;
        while (!stack.empty()) {
            const int s = stack.back();
            std::vector<int> open;
            for (int n : Neighbours(s))
                if (!joined[n]) open.push_back(n);
            if (open.empty()) {
                stack.pop_back();
                continue;
            }
            const int n = open[m_rng.Range(0, static_cast<int>(open.size()) - 1)];
            joined[n] = true;
            // The smaller number goes first, so a link found from either end is the same entry.
            // Carving it twice would cut a second pair of doors.
            links.insert({std::min(s, n), std::max(s, n)});
            stack.push_back(n);
        }
        // Four tries on a 4 x 4 grid, two on 3 x 3, one on 3 x 2. A try that hits an existing link
        // adds nothing.
        for (int extra = 0; extra < Sectors() / 4; ++extra) {
            const int s = m_rng.Range(0, Sectors() - 1);
            const std::vector<int> n = Neighbours(s);
            if (!n.empty()) {
                const int t = n[m_rng.Range(0, static_cast<int>(n.size()) - 1)];
                links.insert({std::min(s, t), std::max(s, t)});
            }
        }
        for (const auto& [a, b] : links)
            Link(f, a, b);
    }

    void BuildRooms()
    {
        const int n = m_plan.floors;
        // Has to run before Entrance, as it also chooses the side of the map that Entrance cuts
        // through.
        const int entranceSector = EntranceSector();
        // The sector of the stairs between walking floors i and i + 1.
        std::vector<int> stairs;
        for (int i = 0; i + 1 < n; ++i) {
            int k;
            // Stairs stand in the centre of their room, so two flights in one sector of a floor
            // would overwrite each other. The first flight also keeps out of the entrance room.
            do {
                k = m_rng.Range(0, Sectors() - 1);
            } while ((i == 0 && k == entranceSector) || (i > 0 && k == stairs.back()));
            stairs.push_back(k);
        }
        // The floors of group places 0-3: the deepest first.
        for (int j = 0; j < 4; ++j)
            m_bossFloor[j] = n - 1 - j % n;
        m_bossFloor[0] = n - 1;

        for (int i = 0; i < n; ++i) {
            const int f = m_order[i];
            // Sectors of this floor that already hold stairs, the entrance or a group, so that no
            // group shares a room with them or with another group.
            std::vector<bool> reserved(Sectors(), false);
            if (i > 0) reserved[stairs[i - 1]] = true;
            if (i + 1 < n) reserved[stairs[i]] = true;
            if (i == 0) reserved[entranceSector] = true;
            std::vector<int> bossHere;
            for (int j = 0; j < 4; ++j) {
                if (m_bossFloor[j] != i) continue;
                int s;
                // Ends only if a sector is left. The tightest case is the prison, with one floor
                // of six sectors: the entrance and four groups take five.
                do {
                    s = m_rng.Range(0, Sectors() - 1);
                } while (reserved[s]);
                reserved[s] = true;
                m_bossSector[j] = s;
                bossHere.push_back(s);
            }
            m_rooms[f].resize(Sectors());
            for (int s = 0; s < Sectors(); ++s) {
                const bool boss = std::find(bossHere.begin(), bossHere.end(), s) != bossHere.end();
                // The arrival room is copied from the floor walked before, so its centre has the
                // same x and y there and the two stairs line up.
                m_rooms[f][s] = (i > 0 && s == stairs[i - 1]) ? m_rooms[m_order[i - 1]][s]
                                                               : MakeRoom(s, boss ? m_plan.bossRoomSize : 3);
                FillRoom(f, m_rooms[f][s], static_cast<uint8_t>(m_style.room));
            }
            Corridors(f);
            if (i > 0) {
                const Room& r = m_rooms[f][stairs[i - 1]];
                const int x = r.CentreX(), y = r.CentreY();
                // In a tower the floor walked before has the higher number. Going from floor 4 to
                // floor 3, the stairs on belong to floor 3 and the stairs back to floor 4.
                const int upper = m_order[i - 1];
                // Stairs on lead to the next floor index, stairs back to the one before.
                Base(std::min(upper, f), x, y) = m_style.stairsOn;
                Base(std::max(upper, f), x, y) = m_style.stairsBack;
            }
            // Rooms with stairs or groups stay bare, except on the first floor walked. Pillars
            // there need a side of 5 and stand one cell in from the corners, so they never cover
            // the centre, where stairs and groups go.
            for (int s = 0; s < Sectors(); ++s)
                if (!reserved[s] || i == 0) Decorate(f, m_rooms[f][s], s == entranceSector && i == 0);
        }
        Entrance(entranceSector);
        // Comes after all other carving, so that the search can end at any walkable cell of the
        // finished floor.
        if (m_plan.family == Family::Ruin) ConnectWarningPoints();
    }

    int EntranceSector()
    {
        // As 5 leaves 1 when divided by 4, the side moves on by one with each dungeon: 0 gives 1,
        // east; 1 gives 2, south.
        m_side = m_plan.family == Family::Prison ? 3 : (m_d * 5 + 1) % 4;  // 0 north .. 3 west
        // Both numbers are drawn whatever the side, so the count of draws doesn't depend on it.
        const int c = m_rng.Range(0, m_plan.columns - 1), r = m_rng.Range(0, m_plan.rows - 1);
        switch (m_side) {
        case 0: return c;
        // The last sector of row r: with four columns and r = 2 that is 11.
        case 1: return r * m_plan.columns + m_plan.columns - 1;
        case 2: return (m_plan.rows - 1) * m_plan.columns + c;
        default: return r * m_plan.columns;
        }
    }

    // A corridor from the map's edge to the entrance room, with a door.
    void Entrance(int sector)
    {
        const int f = m_order.front();
        const Room& r = m_rooms[f][sector];
        const uint8_t corridor = m_style.corridor;
        int x = 0, y = 0;
        // The chosen sector lies in the outermost row or column on this side, so no other room is
        // in the corridor's way and no link has a door in this wall. The facing always points into
        // the map, as the checker demands.
        switch (m_side) {
        case 0:
            x = m_rng.Range(r.x0 + 1, r.x1 - 1);
            for (int i = 0; i <= r.y0 - 2; ++i) Base(f, x, i) = corridor;
            Base(f, x, r.y0 - 1) = m_style.door;
            y = 0;
            m_map.EntranceFacing = 2;
            break;
        case 1:
            y = m_rng.Range(r.y0 + 1, r.y1 - 1);
            for (int i = r.x1 + 2; i < kSide; ++i) Base(f, i, y) = corridor;
            Base(f, r.x1 + 1, y) = m_style.door;
            x = kSide - 1;
            m_map.EntranceFacing = 3;
            break;
        case 2:
            x = m_rng.Range(r.x0 + 1, r.x1 - 1);
            for (int i = r.y1 + 2; i < kSide; ++i) Base(f, x, i) = corridor;
            Base(f, x, r.y1 + 1) = m_style.door;
            y = kSide - 1;
            m_map.EntranceFacing = 0;
            break;
        default:
            y = m_rng.Range(r.y0 + 1, r.y1 - 1);
            for (int i = 0; i <= r.x0 - 2; ++i) Base(f, i, y) = corridor;
            Base(f, r.x0 - 1, y) = m_style.door;
            x = 0;
            m_map.EntranceFacing = 1;
            break;
        }
        m_map.EntranceX = x;
        m_map.EntranceY = y;
    }

    // Pillars in the inner corners of large rooms (wall-like idols in the
    // demons' lairs), scattered remains and moss that don't block anything.
    void Decorate(int f, const Room& r, bool entranceRoom)
    {
        // A room with a side below 5 would have its pillars touching or falling on one cell.
        if (r.Width() >= 5 && r.Height() >= 5 && !entranceRoom && m_rng.OneIn(2)) {
            const int corners[4][2] = {{r.x0 + 1, r.y0 + 1}, {r.x1 - 1, r.y0 + 1}, {r.x0 + 1, r.y1 - 1}, {r.x1 - 1, r.y1 - 1}};
            for (const auto& c : corners) {
                if (m_plan.family == Family::Lair)
                    Overlay(f, c[0], c[1]) = static_cast<uint8_t>(64 + m_rng.Range(0, 23));
                else
                    Base(f, c[0], c[1]) = m_style.pillar;
            }
        }
        for (int i = m_rng.Range(0, 2); i > 0; --i) {
            const int x = m_rng.Range(r.x0, r.x1), y = m_rng.Range(r.y0, r.y1);
            // A draw that hits a pillar, stairs or an earlier overlay is dropped and not repeated,
            // so a room gets two at most and may get none.
            if (Base(f, x, y) == m_style.room && Overlay(f, x, y) == kOverlayNothing)
                Overlay(f, x, y) = static_cast<uint8_t>(112 + m_rng.Range(0, 15));
        }
    }

    // Dungeon 57's warning points stand on fixed cells: each is joined to
    // the nearest walkable cell by a passage cut through the rock.
    void ConnectWarningPoints()
    {
        static constexpr int kPoints[4][3] = {{2, 18, 32}, {3, 17, 20}, {4, 17, 41}, {4, 46, 18}};
        for (const auto& p : kPoints) {
            const int f = p[0];
            if (IsWalkable(m_map, m_d, f, p[1], p[2])) continue;
            // For each cell the one it was reached from, with -1 for cells not seen. The start
            // points to itself, which marks the end of the way back.
            std::vector<int> from(kFloorCells, -1);
            std::deque<int> queue{p[2] * kSide + p[1]};
            from[queue.front()] = queue.front();
            int found = -1;
            while (!queue.empty() && found < 0) {
                const int c = queue.front();
                queue.pop_front();
                // Breadth first, so the first walkable cell met is among the nearest.
                const int steps[4] = {-kSide, 1, kSide, -1};
                for (int s : steps) {
                    const int n = c + s;
                    const int x = n % kSide, y = n / kSide;
                    // Adding 1 at the end of a row leads to the start of the next, and the jump in
                    // x gives that away. The limits 1-62 keep the passage off the border, where
                    // the checker allows no walkable cell but the entrance.
                    if (n < 0 || n >= kFloorCells || std::abs(x - c % kSide) > 1 || x < 1 || y < 1 || x > 62 || y > 62)
                        continue;
                    if (from[n] >= 0) continue;
                    from[n] = c;
                    if (IsWalkable(m_map, m_d, f, x, y)) {
                        found = n;
                        break;
                    }
                    queue.push_back(n);
                }
            }
            // Starts one cell before the walkable one, so a door or room floor found there keeps
            // its tile. The loop stops at the start cell without carving it, hence the line after
            // it. The ruin uses all five floors, so each of the four floors searched has rooms to
            // find.
            for (int c = from[found]; c != from[c]; c = from[c])
                Base(f, c % kSide, c / kSide) = m_style.corridor;
            Base(f, p[1], p[2]) = m_style.corridor;
        }
    }

    // The mountain-top square: one wide plaza open to the south edge, the
    // altar in its middle.
    void BuildSquare()
    {
        // 36 x 36 cells, kept as the only room of the floor so that the placing code can treat it
        // like the others.
        const Room plaza{14, 12, 49, 47};
        FillRoom(0, plaza, m_style.room);
        for (int y = 48; y < kSide; ++y)
            Base(0, 31, y) = m_style.corridor;
        m_rooms[0] = {plaza};
        m_map.EntranceX = 31;
        m_map.EntranceY = kSide - 1;
        m_map.EntranceFacing = 0;
        // BuildRooms doesn't run for this family, so the entrance, group floors and group rooms it
        // would set are set here.
        m_bossFloor[0] = m_bossFloor[1] = m_bossFloor[2] = m_bossFloor[3] = 0;
        for (int j = 0; j < 4; ++j) m_bossSector[j] = 0;
        for (int i = 0; i < 8; ++i) {
            // Pillars at x = 17, 21 and so on to 45, in rows 14 and 45, away from the group row
            // and the altar.
            const int x = plaza.x0 + 3 + i * 4;
            Base(0, x, plaza.y0 + 2) = m_style.pillar;
            Base(0, x, plaza.y1 - 2) = m_style.pillar;
        }
    }

    // Stricter than walkable: doors, stairs and cells with any overlay are refused, so a feature
    // neither hides a decoration nor blocks a passage tile.
    bool IsOpenFloor(int f, int x, int y)
    {
        const int tileClass = resources::TileClassOf(Base(f, x, y));
        return (tileClass == TileClassFloor || tileClass == TileClassRoom) && IsWalkable(m_map, m_d, f, x, y)
               && Overlay(f, x, y) == kOverlayNothing;
    }

    // The key counts column by column, unlike the map's own index. That does no harm as long as
    // Taken and Take use the same form.
    bool Taken(int f, int x, int y) const { return m_taken.count({f, x * kSide + y}) != 0; }
    void Take(int f, int x, int y) { m_taken.insert({f, x * kSide + y}); }
    // Counts steps along x and y and ignores walls. A cell three east and two north of the
    // entrance is 5 away and refused; at 6 it is accepted.
    bool NearEntrance(int f, int x, int y) const
    {
        return f == m_map.EntranceFloor && std::abs(x - m_map.EntranceX) + std::abs(y - m_map.EntranceY) < 6;
    }

    // The walkable cells reached from the entrance, the boxes blocking.
    std::vector<bool> Reach(const std::vector<DungeonPlace>& boxes)
    {
        std::vector<bool> blocked(kDungeonCells, false), seen(kDungeonCells, false);
        for (const DungeonPlace& b : boxes) blocked[b.Floor * kFloorCells + b.Y * kSide + b.X] = true;
        std::deque<DungeonPlace> queue{{m_map.EntranceFloor, m_map.EntranceX, m_map.EntranceY}};
        // The entrance counts as reached without a test, so a count is at least 1.
        seen[m_map.EntranceFloor * kFloorCells + m_map.EntranceY * kSide + m_map.EntranceX] = true;
        while (!queue.empty()) {
            const DungeonPlace p = queue.front();
            queue.pop_front();
            std::vector<DungeonPlace> next = {{p.Floor, p.X, p.Y - 1}, {p.Floor, p.X + 1, p.Y},
                                              {p.Floor, p.X, p.Y + 1}, {p.Floor, p.X - 1, p.Y}};
            const int tileClass = resources::TileClassOf(Base(p.Floor, p.X, p.Y));
            // The floor limit must hold here, because the loop below checks only x and y.
            if (tileClass == TileClassStairsOn && p.Floor < 4) next.push_back({p.Floor + 1, p.X, p.Y});
            if (tileClass == TileClassStairsBack && p.Floor > 0) next.push_back({p.Floor - 1, p.X, p.Y});
            for (const DungeonPlace& n : next) {
                if (n.X < 0 || n.Y < 0 || n.X >= kSide || n.Y >= kSide) continue;
                const int index = n.Floor * kFloorCells + n.Y * kSide + n.X;
                if (seen[index] || blocked[index] || !IsWalkable(m_map, m_d, n.Floor, n.X, n.Y)) continue;
                seen[index] = true;
                queue.push_back(n);
            }
        }
        return seen;
    }

    int ReachCount(const std::vector<DungeonPlace>& boxes)
    {
        const std::vector<bool> seen = Reach(boxes);
        return static_cast<int>(std::count(seen.begin(), seen.end(), true));
    }

    void PlaceFeatures()
    {
        // Group places 0-3 in the middle of their rooms, boxes 0-3 in a
        // corner of the same room.
        std::vector<DungeonPlace> boxes;
        // Taken before any box stands; each later count is compared with it.
        const int open = ReachCount({});
        auto tryBox = [&](int f, int x, int y) {
            if (!IsOpenFloor(f, x, y) || Taken(f, x, y) || NearEntrance(f, x, y)) return false;
            boxes.push_back({f, x, y});
            // A box may take away its own cell and nothing else. With 900 cells open, the third
            // box must leave 897: fewer means it cuts something off, while 898 means its cell
            // couldn't be reached in the first place.
            if (ReachCount(boxes) != open - static_cast<int>(boxes.size())) {
                boxes.pop_back();
                return false;
            }
            Take(f, x, y);
            return true;
        };
        // Groups claim their cells before any box is tried, so a box can't take a room's centre
        // from them.
        for (int j = 0; j < 4; ++j) {
            const int f = m_order[m_bossFloor[j]];
            const Room& r = m_rooms[f][m_bossSector[j]];
            int x = r.CentreX(), y = r.CentreY();
            if (m_plan.family == Family::Square) {
                // The four groups share the plaza and stand in a row at x = 20, 28, 36 and 44, y =
                // 20.
                x = r.x0 + 6 + 8 * j;
                y = r.y0 + 8;
            }
            m_map.GroupPlaces[j] = {f, x, y};
            Take(f, x, y);
        }
        // Box numbers come from the order of pushing, so this loop has to run before the random
        // one for boxes 0-3 to stand near groups 0-3.
        for (int j = 0; j < 4; ++j) {
            const DungeonPlace g = m_map.GroupPlaces[j];
            const Room& r = m_rooms[g.Floor][m_bossSector[j]];
            const int corners[4][2] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}};
            bool placed = false;
            // On the square all groups see the same four corners. A corner taken by an earlier box
            // is refused, and the next one is tried.
            for (int k = 0; k < 4 && !placed; ++k) placed = tryBox(g.Floor, corners[k][0], corners[k][1]);
            // If no corner will do, cells up to two away on each axis are tried, leaving out the
            // group's cell and its four direct neighbours.
            for (int dy = -2; dy <= 2 && !placed; ++dy)
                for (int dx = -2; dx <= 2 && !placed; ++dx)
                    if (std::abs(dx) + std::abs(dy) >= 2) placed = tryBox(g.Floor, g.X + dx, g.Y + dy);
        }
        // Boxes 4-15 in corners of rooms all over the dungeon.
        while (boxes.size() < kDungeonBoxes) {
            const int f = m_order[m_rng.Range(0, m_plan.floors - 1)];
            const Room& r = m_rooms[f][m_rng.Range(0, static_cast<int>(m_rooms[f].size()) - 1)];
            // Steps of 2 keep at least one free column or row between boxes that aren't in line: x
            // runs over 16-46, y over 26-44, even values only.
            if (m_plan.family == Family::Square)
                tryBox(f, r.x0 + 2 + 2 * m_rng.Range(0, 15), r.y0 + 14 + 2 * m_rng.Range(0, 9));
            else
                tryBox(f, m_rng.OneIn(2) ? r.x0 : r.x1, m_rng.OneIn(2) ? r.y0 : r.y1);
        }
        std::copy(boxes.begin(), boxes.end(), m_map.BoxPlaces);

        // The story point: an altar or the god's apparition on the last floor.
        if (m_plan.family == Family::Ruin || m_plan.family == Family::Tower || m_plan.family == Family::Square) {
            // The last floor walked, which is floor 0 in a tower and floor 4 in the ruin.
            const int f = m_order.back();
            int x, y;
            do {
                const Room& r = m_rooms[f][m_rng.Range(0, static_cast<int>(m_rooms[f].size()) - 1)];
                x = m_rng.Range(r.x0 + 1, r.x1 - 1);
                y = m_rng.Range(r.y0 + 1, r.y1 - 1);
                // The cell is fixed here, so the loop would never end if it were taken. It can't
                // be: the random boxes stand at even x, and the groups and their boxes keep to
                // other rows.
                if (m_plan.family == Family::Square) {
                    x = 31;
                    y = 29;
                }
            } while (!IsOpenFloor(f, x, y) || Taken(f, x, y));
            Take(f, x, y);
            // With an overlay on it the cell is no longer open floor, so no wandering group or
            // trap lands there.
            Overlay(f, x, y) = 120;
            m_map.SpecialFloor = f;
            m_map.SpecialX = x;
            m_map.SpecialY = y;
        } else {
            // The corner (0, 0) is rock in every plan, as the checker requires where there is no
            // story point.
            m_map.SpecialFloor = m_map.EntranceFloor;
            m_map.SpecialX = 0;
            m_map.SpecialY = 0;
        }

        // Wandering groups on every floor, traps in rooms and corridors.
        for (int i = 4; i < kDungeonGroups; ++i)
            m_map.GroupPlaces[i] = FreeCell(m_order[i % m_plan.floors]);
        // The shift by one starts the traps on the second floor walked, if there is one. With
        // three floors, traps 0, 1 and 2 go to the second, third and first.
        for (int i = 0; i < kDungeonTraps; ++i)
            m_map.TrapPlaces[i] = FreeCell(m_order[(i + 1) % m_plan.floors]);
    }

    // Draws until a cell passes, so the floor must still have a free one. The border is left out
    // of the draw.
    DungeonPlace FreeCell(int f)
    {
        for (;;) {
            const int x = m_rng.Range(1, kSide - 2), y = m_rng.Range(1, kSide - 2);
            // The reach test stands last, so its flood is first made when a cell has passed the
            // cheaper tests.
            if (IsOpenFloor(f, x, y) && !Taken(f, x, y) && !NearEntrance(f, x, y) && ReachableCell(f, x, y)) {
                Take(f, x, y);
                return {f, x, y};
            }
        }
    }

    bool ReachableCell(int f, int x, int y)
    {
        // Flooded once and kept. The first call must come after all boxes are in BoxPlaces, and
        // nothing may change what is walkable from then on.
        if (m_reach.empty()) m_reach = Reach(std::vector<DungeonPlace>(std::begin(m_map.BoxPlaces), std::end(m_map.BoxPlaces)));
        return m_reach[f * kFloorCells + y * kSide + x];
    }

    int m_d;
    Plan m_plan;
    Rng m_rng;
    Style m_style{};
    DungeonMapFile m_map;
    std::vector<int> m_order;
    // Indexed by map floor, while m_bossFloor holds positions in m_order.
    std::vector<Room> m_rooms[kDungeonFloors];
    int m_bossFloor[4] = {};
    int m_bossSector[4] = {};
    int m_side = 3;
    std::set<std::pair<int, int>> m_taken;
    std::vector<bool> m_reach;
};

}  // namespace

std::vector<uint8_t> MakeDungeonMap(int d)
{
    const DungeonMapFile map = MapBuilder(d).Build();
    // The file is the struct's memory as it stands, and the checker copies it back the same way.
    // Changing the struct's layout changes the file format.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&map);
    return std::vector<uint8_t>(bytes, bytes + sizeof map);
}

bool WriteDungeonMaps(Output& out)
{
    bool ok = true;
    for (int d = 0; d < kDungeonCount; ++d) {
        const std::vector<uint8_t> bytes = MakeDungeonMap(d);
        const std::string reason = CheckDungeonMap(d, bytes);
        // A map that breaks a rule isn't written, but the loop goes on, so one run reports every
        // failing dungeon.
        if (!reason.empty()) {
            std::fprintf(stderr, "dungeon %d: %s\n", d, reason.c_str());
            ok = false;
            continue;
        }
        // The write stands before && ok, so an earlier failure doesn't keep later files from being
        // written. The file ids must follow one another in dungeon order.
        ok = out.WriteFile(Output::FileNameOf(IDS_DUNG00 + d), bytes) && ok;
    }
    return ok;
}

}  // namespace datagen
