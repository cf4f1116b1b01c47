// The 70 dungeon map files (strings 9000-9069), laid out for each dungeon's
// family: ordinary dungeons, king's trials, demons' lairs, the ruin, the
// returned monsters' lairs, the towers, the mountain-top square and the
// castle prisons. Every map is checked against the map rules before it is
// written.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/picture_files.h"

namespace datagen {

// The bytes of dungeon d's map file.
std::vector<uint8_t> MakeDungeonMap(int d);

// Writes all 70; false (with the reason on stderr) when a map breaks a rule.
bool WriteDungeonMaps(Output& out);

}  // namespace datagen
