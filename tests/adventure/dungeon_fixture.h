// A dungeon engine in a fresh current folder, and hand-made map files: a
// map starts as all wall with nothing on it, and a test carves what it needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "adventure/dungeon.h"
#include "base/random.h"
#include "resources/dungeon_tables.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

inline std::unique_ptr<DungeonMapFile> EmptyMap()
{
    auto map = std::make_unique<DungeonMapFile>();
    std::memset(map.get(), 0, sizeof(DungeonMapFile));
    std::memset(map->Overlay, kOverlayNothing, sizeof map->Overlay);
    map->SizeClass = 3;
    map->EntranceX = 0;
    map->EntranceY = 10;
    map->EntranceFacing = 1;
    return map;
}

// Fills the rectangle (inclusive) of a floor's base plane with value.
inline void Fill(DungeonMapFile& map, int floor, int x0, int y0, int x1, int y1, uint8_t value)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            map.Base[floor][y * kDungeonSide + x] = value;
}

class DungeonTest : public ::testing::Test {
protected:
    DungeonTest() { SeedRandom(7); }

    void WriteMap(int d, const DungeonMapFile& map, size_t size = sizeof(DungeonMapFile))
    {
        char name[32];
        std::snprintf(name, sizeof name, "res/DUNG%02d.DAT", d);
        folder.WriteFile(name, std::string(reinterpret_cast<const char*>(&map), size));
    }

    // Loads d's map and derives its flags, as entering does.
    void Load(int d)
    {
        dungeon->m_nCurrentDungeon = d;
        dungeon->m_pState = &dungeon->GetState(d);
        dungeon->LoadMap();
    }

    TempFolder folder;
    std::unique_ptr<CDungeon> dungeon = std::make_unique<CDungeon>();
};

}  // namespace testing_support
