// The dungeon map's sheet of 4 x 4 tiles and markers.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

// String 289: tiles 0-63 the base tiles by their class, 128 + n the cells
// with overlay n, and the markers 128 (closed box), 129 (opened box), 130
// (group), 131 (party), 132 (trap).
void WriteMapTiles(Output& out);

}  // namespace datagen
