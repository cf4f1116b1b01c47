// A walk through a generated dungeon, headless: down to its deepest floor
// by the stairs and back out by the entrance, with the game's own step.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "tests/game/game_fixture.h"
#include "tests/support/in_folder.h"

namespace {

constexpr int kPlayer = 20;
constexpr int kDungeon = 2;
constexpr int kStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

struct WalkResult {
    std::array<int, kDungeonFloors> explored{};
    int deepest = 0;
    int hp = 0;
    int gold = 0;
    std::vector<int> items;
    int whereabouts = 0;

    bool operator==(const WalkResult& o) const
    {
        return explored == o.explored && deepest == o.deepest && hp == o.hp && gold == o.gold && items == o.items
               && whereabouts == o.whereabouts;
    }
};

class Walker {
public:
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

WalkResult WalkDungeonTwo()
{
    testing_support::TestGame test({}, 5);
    test.MakePlayer(kPlayer);
    CCharRoster& roster = *test.roster;
    roster.Record(kPlayer).Whereabouts = WhereaboutsTown;
    roster.SetHPMP(kPlayer, 100000, 100000);
    testing_support::InFolder run(VG95_RUN_DIR);
    CDungeon& dungeon = test.dungeon;
    test.screen.mode = ModeDungeon;
    dungeon.Enter(kDungeon);
    dungeon.RefillLight();
    Walker walker(dungeon);
    auto tileIs = [&](int tileClass) {
        return [&dungeon, tileClass](int x, int y) {
            return CDungeon::GetTileClass(dungeon.GetFloorTile(dungeon.GetFloor(), x, y)) == tileClass;
        };
    };

    WalkResult result;
    while (walker.WalkTo(tileIs(TileClassStairsOn)))
        result.deepest = std::max(result.deepest, dungeon.GetFloor());
    walker.Step(CommandStop);
    while (dungeon.GetFloor() > dungeon.GetState(kDungeon).ArrivalFloor && walker.WalkTo(tileIs(TileClassStairsBack))) {
    }
    const DungeonState& state = dungeon.GetState(kDungeon);
    walker.WalkTo([&state](int x, int y) { return x == state.EntranceX && y == state.EntranceY; });
    test.screen.answers = {false};  // asked to leave at the first try, the party stays
    walker.Step(CommandMoveWest);
    test.screen.answers = {true};
    walker.Step(CommandMoveWest);

    for (int n = 0; n < kDungeonCells; ++n)
        if (state.Explored[n / 8] & (1 << (n % 8))) ++result.explored[n / kFloorCells];
    int hpmp[2];
    roster.GetHPMP(hpmp, kPlayer);
    result.hp = hpmp[0];
    result.gold = roster.GetGold(kPlayer);
    for (const ItemRecord& item : roster.Record(kPlayer).Items)
        result.items.push_back(item.Id);
    result.whereabouts = roster.GetWhereabouts(kPlayer);
    test.screen.mode = ModeTown;
    return result;
}

}  // namespace

TEST(DungeonScriptedWalk, DownToTheDeepestFloorAndBackOutTheSameEveryRun)
{
    const WalkResult first = WalkDungeonTwo();
    EXPECT_EQ(first.deepest, 2);
    EXPECT_EQ(first.whereabouts, WhereaboutsTown);
    for (int floor = 0; floor <= 2; ++floor)
        EXPECT_GT(first.explored[floor], 50) << floor;
    EXPECT_EQ(first.explored[3] + first.explored[4], 0);
    EXPECT_GT(first.hp, 0);
    EXPECT_TRUE(first == WalkDungeonTwo());
}
