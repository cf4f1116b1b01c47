// A walker through a dungeon with the game's own step: the shortest way on
// the current floor to a cell a test names, through doors (picking their
// locks) and past the stairs it is not looking for.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "adventure/dungeon.h"
#include "resources/dungeon_tables.h"

namespace testing_support {

class Walker {
public:
    // A step north, east, south and west.
    static constexpr int kStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

    explicit Walker(CDungeon& dungeon) : m_dungeon(dungeon) {}

    // One step of the game, then the steps of any timed command it started.
    void Step(int command)
    {
        m_dungeon.SetCommand(command);
        m_dungeon.Step();
        for (int guard = 0; m_dungeon.GetTimedAction() != 0 && guard < 200; ++guard)
            m_dungeon.Step();
    }

    // Walks on the current floor to the nearest cell the target accepts,
    // through doors, passing no other stairs; false when no way leads there.
    bool WalkTo(const std::function<bool(int, int)>& target)
    {
        const std::vector<int> path = FindPath(target);
        if (path.empty()) return false;
        for (int direction : path) {
            const DungeonCell from = m_dungeon.GetPosition();
            // A locked door takes a pick, or several.
            for (int tries = 0; tries < 60 && SameCell(from); ++tries)
                Step(CommandMoveNorth + direction);
            if (SameCell(from)) return false;
        }
        return true;
    }

private:
    bool SameCell(const DungeonCell& c) const
    {
        const DungeonCell now = m_dungeon.GetPosition();
        return now.Floor == c.Floor && now.X == c.X && now.Y == c.Y;
    }

    bool Passable(int floor, int x, int y) const
    {
        if (!InsideMap(floor, x, y)) return false;
        const int tileClass = CDungeon::GetTileClass(m_dungeon.GetFloorTile(floor, x, y));
        if (tileClass == TileClassClosedDoor) return true;
        return !m_dungeon.TestCellFlags(floor, x, y, CellBlocksMovement);
    }

    std::vector<int> FindPath(const std::function<bool(int, int)>& target) const
    {
        const DungeonCell start = m_dungeon.GetPosition();
        std::vector<int> from(kFloorCells, -1);
        std::deque<int> queue{start.Y * kDungeonSide + start.X};
        from[queue.front()] = 4;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const int x = cell % kDungeonSide;
            const int y = cell / kDungeonSide;
            if (target(x, y) && !(x == start.X && y == start.Y)) {
                std::vector<int> path;
                for (int c = cell; from[c] != 4;) {
                    path.insert(path.begin(), from[c]);
                    c -= kStep[from[c]][1] * kDungeonSide + kStep[from[c]][0];
                }
                return path;
            }
            for (int d = 0; d < 4; ++d) {
                const int nx = x + kStep[d][0];
                const int ny = y + kStep[d][1];
                if (!Passable(start.Floor, nx, ny) || from[ny * kDungeonSide + nx] != -1) continue;
                const int tileClass = CDungeon::GetTileClass(m_dungeon.GetFloorTile(start.Floor, nx, ny));
                const bool stairs = tileClass == TileClassStairsBack || tileClass == TileClassStairsOn;
                if (stairs && !target(nx, ny)) continue;
                from[ny * kDungeonSide + nx] = d;
                queue.push_back(ny * kDungeonSide + nx);
            }
        }
        return {};
    }

    CDungeon& m_dungeon;
};

}  // namespace testing_support
