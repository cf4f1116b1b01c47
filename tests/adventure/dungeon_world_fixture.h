// A created, peopled world with adventurer 20 as the player in a town, and
// a fresh current folder for hand-made dungeon maps (dungeon_fixture.h's
// EmptyMap and Fill carve them).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "adventure/dungeon.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "resources/dungeon_tables.h"
#include "tests/adventure/dungeon_fixture.h"
#include "tests/game/game_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/temp_folder.h"

class DungeonWorldTest : public testing::Test {
protected:
    explicit DungeonWorldTest(uint32_t seed = 1) : test({}, seed)
    {
        test.MakePlayer(kPlayer);
        CharRecord& player = roster.Record(kPlayer);
        player.Whereabouts = WhereaboutsTown;
        player.Lifespan = 120;
        folder = std::make_unique<testing_support::TempFolder>();
        testing_support::CallLog().clear();
    }

    void WriteMap(int d, const DungeonMapFile& map)
    {
        char name[32];
        std::snprintf(name, sizeof name, "res/DUNG%02d.DAT", d);
        folder->WriteFile(name, std::string(reinterpret_cast<const char*>(&map), sizeof map));
    }

    // d's map is loaded and its flags derived, the party standing at x, y of
    // floor 0, with nothing in the dungeon.
    void LoadEmpty(const DungeonMapFile& map, int x, int y, int facing = 0, int d = kDungeon)
    {
        WriteMap(d, map);
        dungeon.ClearGroups(d, 0);
        dungeon.ClearBoxes(d, 0);
        dungeon.ClearTraps(d);
        dungeon.m_nCurrentDungeon = d;
        dungeon.m_pState = &dungeon.GetState(d);
        dungeon.LoadMap();
        dungeon.DeriveCellFlags();
        dungeon.m_nFloor = 0;
        dungeon.m_nX = x;
        dungeon.m_nY = y;
        dungeon.m_nFacing = facing;
    }

    // A corridor along row 10 of floor 0 from the west edge to x = 30,
    // the party entering at its west end facing east.
    static std::unique_ptr<DungeonMapFile> CorridorMap()
    {
        auto map = testing_support::EmptyMap();
        testing_support::Fill(*map, 0, 0, 10, 30, 10, 24);
        for (DungeonPlace& place : map->GroupPlaces)
            place = {0, 30, 10};
        for (DungeonPlace& place : map->BoxPlaces)
            place = {0, 30, 10};
        for (DungeonPlace& place : map->TrapPlaces)
            place = {0, 20, 10};
        return map;
    }

    static int Count(const std::string& entry)
    {
        int count = 0;
        for (const std::string& call : testing_support::CallLog())
            count += call == entry ? 1 : 0;
        return count;
    }

    static constexpr int kPlayer = 20;
    static constexpr int kDungeon = 5;
    testing_support::TestGame test;
    CCharRoster& roster = *test.roster;
    CDungeon& dungeon = test.dungeon;
    std::unique_ptr<testing_support::TempFolder> folder;
};
