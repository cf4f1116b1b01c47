// The rules every dungeon map file must keep so that the game can use all of
// it: values within the tile tables, an entrance on the edge, every feature
// reachable from it across floors by stair pairs, boxes that never cut a
// path, and each family's own places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/dungeon_tables.h"

namespace datagen {

// A cell the party can walk on or through: no blocking base or overlay
// tile; closed doors count, they open.
bool IsWalkable(const DungeonMapFile& map, int d, int floor, int x, int y);

// The reason the file of dungeon d breaks a rule; empty when it keeps them all.
std::string CheckDungeonMap(int d, const std::vector<uint8_t>& bytes);

}  // namespace datagen
