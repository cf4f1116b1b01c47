// A dungeon scene drawn from the generated data in the run folder: the
// party at a fixed cell of a dungeon with light, a wandering group, a chest
// and (in the lairs) the boss, drawn into a 624 x 336 picture surface.
#pragma once

#include <memory>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/dib_surface.h"
#include "base/random.h"
#include "game/game.h"
#include "resources/dungeon_tables.h"
#include "tests/support/run_data.h"

namespace testing_support {

class DungeonScene {
public:
    // The party stands dx, dy from group place 0 of dungeon d, facing east.
    DungeonScene(int d, int dx, int dy)
    {
        SetGame(&m_game);
        m_dungeon = std::make_unique<CDungeon>();
        m_game.m_pDungeon = m_dungeon.get();
        m_game.m_pVisualSurface = &m_surface;

        CDungeon& dungeon = *m_dungeon;
        dungeon.m_nCurrentDungeon = d;
        dungeon.m_pState = &dungeon.GetState(d);
        dungeon.LoadMap();
        const DungeonPlace boss = dungeon.GetGroupPlace(d, 0);
        const DungeonPlace chest = dungeon.GetBoxPlace(d, 0);
        DungeonState& state = *dungeon.m_pState;
        state.Boxes[0] = {1, 1000, 300, chest.Floor, chest.X, chest.Y, 1, 1, -1, 0, 0, 1, 8};
        DungeonGroup& wanderer = state.Groups[4];
        wanderer.InUse = 1;
        wanderer.Floor = boss.Floor;
        wanderer.X = boss.X + dx + 2;
        wanderer.Y = boss.Y + dy + 1;
        wanderer.Frame = 13;
        if (d >= 52 && d <= 56) {
            DungeonGroup& demon = state.Groups[0];
            demon.InUse = 1;
            demon.MovementType = 2;
            demon.Floor = boss.Floor;
            demon.X = boss.X;
            demon.Y = boss.Y;
            demon.Frame = 9;
        }
        SeedRandom(1);
        dungeon.DeriveCellFlags();
        dungeon.m_nFloor = boss.Floor;
        dungeon.m_nX = boss.X + dx;
        dungeon.m_nY = boss.Y + dy;
        dungeon.m_nFacing = 1;
        dungeon.m_nLight = CDungeon::kFullLight;
        dungeon.BuildRoomMap(boss.Floor);
        dungeon.MarkVisibleCells();
        dungeon.LoadSprites();
    }
    ~DungeonScene()
    {
        m_dungeon.reset();
        SetGame(nullptr);
    }
    DungeonScene(const DungeonScene&) = delete;
    DungeonScene& operator=(const DungeonScene&) = delete;

    CDungeon& Dungeon() { return *m_dungeon; }
    CDibSurface& Surface() { return m_surface; }

private:
    InRunFolder m_runFolder;  // first: the scene is drawn from its data
    CGame m_game;
    CDibSurface m_surface{624, 336, nullptr, nullptr};
    std::unique_ptr<CDungeon> m_dungeon;
};

}  // namespace testing_support
